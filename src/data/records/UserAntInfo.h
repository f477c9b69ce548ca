#pragma once
// The ant state of one branch: placed ants, the speed-up, special and waiter ants, books.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/save/SaveClass.h"
#include "data/records/SpecialAntInfo.h"
#include "data/records/WaiterAntInfo.h"

namespace Nq::Game::Data {

class UserAntInfo {
public:
    int MapId = 0;
    int BranchId = 0;
    int CurAntNum = 0;
    bool IsOpenZhaoDaiAnt = false;
    bool IsActiveAddSpeed = false;
    std::int64_t AddSpeedStartTime = 0;
    std::int64_t AddSpeedEndTime = 0;
    std::vector<std::shared_ptr<SpecialAntInfo>> SpecialAntInfo_List;
    std::vector<std::shared_ptr<WaiterAntInfo>> WaiterAntInfo_List;
    int CurBookNum = 0;
    int DigStoneCount = 0;

    UserAntInfo() = default;
    UserAntInfo(int mapId, int branchId) : MapId(mapId), BranchId(branchId) {}

    static const SaveClass<UserAntInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
