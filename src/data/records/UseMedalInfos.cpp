/*
 * Finds a medal record by its source and describes the saved list.
 */
#include "data/records/UseMedalInfos.h"

#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

// Null entries are skipped and the first match wins. The list keeps ownership, so the pointer is
// valid only while the entry stays in it.
UserMedalInfo* UseMedalInfos::GetUserMedalInfo(::Nq::Game::MedalGetWay getWay) const {
    for (const auto& m : UseMedalInfo_List)
        if (m && m->MedalGetWay == getWay) return m.get();
    return nullptr;
}

const SaveClass<UseMedalInfos>& UseMedalInfos::SaveClassInfo() {
    static const SaveClass<UseMedalInfos> d =
        SaveClass<UseMedalInfos>("Nq.Game.Data.UseMedalInfos", SaveLibrary::Game)
            .Field("UseMedalInfo_List", &UseMedalInfos::UseMedalInfo_List)
            .Base(UserBaseInfo::SaveClassInfo());
    return d;
}

} // namespace Nq::Game::Data
