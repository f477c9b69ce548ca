/*
 * Keeps three separate dig-time counters for a branch, of which AddDigTime changes one.
 */
#pragma once
// The dig-time counters of one branch.
#include "core/save/SaveClass.h"

namespace Nq::Game::Data {

class UserBuildTime {
public:
    int MapId = 0;
    int BranchId = 0;
    int CurBranchDigTime = 0;
    int CurBranchTotalDigTime = 0;
    int DigTime_SuperAnt = 0;

    UserBuildTime() = default;
    UserBuildTime(int mapId, int branchId) : MapId(mapId), BranchId(branchId) {}

    // Adds to DigTime_SuperAnt alone; the two CurBranch counters are untouched, and a negative
    // digTime lowers the total.
    void AddDigTime(int digTime) { DigTime_SuperAnt += digTime; }

    static const SaveClass<UserBuildTime>& SaveClassInfo();
};

} // namespace Nq::Game::Data
