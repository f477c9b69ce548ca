/*
 * Finds a backpack item by its unique id and describes the saved item list.
 */
#include "data/records/UserBackPackInfo.h"

#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

// Compares the whole id text and returns the first match, or null. The item stays owned by the
// list, so do not keep the pointer past its removal.
UserPropInfo* UserBackPackInfo::GetUserPropInfo(std::string_view porpUid) const {
    for (const auto& p : UserPropInfos)
        if (p && p->PropUid == porpUid) return p.get();
    return nullptr;
}

const SaveClass<UserBackPackInfo>& UserBackPackInfo::SaveClassInfo() {
    static const SaveClass<UserBackPackInfo> d =
        SaveClass<UserBackPackInfo>("Nq.Game.Data.UserBackPackInfo", SaveLibrary::Game)
            .Field("UserPropInfos", &UserBackPackInfo::UserPropInfos)
            .Base(UserBaseInfo::SaveClassInfo());
    return d;
}

} // namespace Nq::Game::Data
