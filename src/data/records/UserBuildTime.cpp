/*
 * Registers one branch's ids and its three dig-time counters with the save system.
 */
#include "data/records/UserBuildTime.h"

#include "core/save/SaveField.h"

namespace Nq::Game::Data {

const SaveClass<UserBuildTime>& UserBuildTime::SaveClassInfo() {
    // The returned reference stays valid while the program runs, since the description is a static
    // built on the first call. Each string repeats its member's spelling, DigTime_SuperAnt
    // included.
    static const SaveClass<UserBuildTime> d = SaveClass<UserBuildTime>("Nq.Game.Data.UserBuildTime", SaveLibrary::Game)
                                                  .Field("MapId", &UserBuildTime::MapId)
                                                  .Field("BranchId", &UserBuildTime::BranchId)
                                                  .Field("CurBranchDigTime", &UserBuildTime::CurBranchDigTime)
                                                  .Field("CurBranchTotalDigTime", &UserBuildTime::CurBranchTotalDigTime)
                                                  .Field("DigTime_SuperAnt", &UserBuildTime::DigTime_SuperAnt);
    return d;
}

} // namespace Nq::Game::Data
