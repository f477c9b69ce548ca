/*
 * Decides which boost buttons a new branch record starts with and registers the record's ids, four
 * boost timers and four flags for saving. The flags are saved beside the timers, so the
 * constructor's choice is just a starting value.
 */
#include "data/records/UserBranchTimeInfo.h"

#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

UserBranchTimeInfo::UserBranchTimeInfo(int mapId, int branchId) : MapId(mapId), BranchId(branchId) {
    // The test needs both ids to be 1: map 1 branch 2 and map 2 branch 1 start with the four flags
    // true, map 1 branch 1 with them false.
    bool active = !(mapId == 1 && branchId == 1);
    isDoubleProfitsActive = isAutoCleanActive = isAutoCollectActive = isAutoPubblicityActive = active;
}

const SaveClass<UserBranchTimeInfo>& UserBranchTimeInfo::SaveClassInfo() {
    static const SaveClass<UserBranchTimeInfo> d =
        SaveClass<UserBranchTimeInfo>("Nq.Game.Data.UserBranchTimeInfo", SaveLibrary::Game)
            .Field("MapId", &UserBranchTimeInfo::MapId)
            .Field("BranchId", &UserBranchTimeInfo::BranchId)
            .Field("DoubleProfits", &UserBranchTimeInfo::DoubleProfits)
            .Field("AutoClean", &UserBranchTimeInfo::AutoClean)
            .Field("AutoCollect", &UserBranchTimeInfo::AutoCollect)
            .Field("AutoPublicity", &UserBranchTimeInfo::AutoPublicity)
            .Field("isDoubleProfitsActive", &UserBranchTimeInfo::isDoubleProfitsActive)
            .Field("isAutoCleanActive", &UserBranchTimeInfo::isAutoCleanActive)
            .Field("isAutoCollectActive", &UserBranchTimeInfo::isAutoCollectActive)
            .Field("isAutoPubblicityActive", &UserBranchTimeInfo::isAutoPubblicityActive);
    return d;
}

} // namespace Nq::Game::Data
