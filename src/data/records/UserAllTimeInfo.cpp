/*
 * Looks up a branch's boosts by map and branch together and describes the saved list.
 */
#include "data/records/UserAllTimeInfo.h"

#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

// Both ids must match, since one list covers all maps. Returns null when there is no entry, and
// creates none.
UserBranchTimeInfo* UserAllTimeInfo::GetUserBranchTimeInfo(int mapId, int branchId) const {
    for (const auto& t : UserBranchTimeInfoList)
        if (t && t->MapId == mapId && t->BranchId == branchId) return t.get();
    return nullptr;
}

const SaveClass<UserAllTimeInfo>& UserAllTimeInfo::SaveClassInfo() {
    static const SaveClass<UserAllTimeInfo> d =
        SaveClass<UserAllTimeInfo>("Nq.Game.Data.UserAllTimeInfo", SaveLibrary::Game)
            .Field("UserBranchTimeInfoList", &UserAllTimeInfo::UserBranchTimeInfoList)
            .Base(UserBaseInfo::SaveClassInfo());
    return d;
}

} // namespace Nq::Game::Data
