#pragma once
// The customers of one branch: who rents which room, the waiting line (first in, first
// out) and the kinds unlocked there.
#include <deque>
#include <memory>
#include <vector>

#include "core/save/SaveClass.h"
#include "data/records/AnimRentInfo.h"
#include "data/records/UserAnimInfo.h"

namespace Nq::Game::Data {

class UserBranchAnimInfo {
public:
    int MapId = 0;
    int BranchId = 0;
    std::vector<std::shared_ptr<AnimRentInfo>> AnimRentInfo_List;
    std::deque<int> WaitAnimInfo_Que;
    int NormalWaitCount = 0;
    std::vector<std::shared_ptr<UserAnimInfo>> AnimalInfo_List;

    UserBranchAnimInfo() = default;
    UserBranchAnimInfo(int mapId, int branchId) : MapId(mapId), BranchId(branchId) {}

    static const SaveClass<UserBranchAnimInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
