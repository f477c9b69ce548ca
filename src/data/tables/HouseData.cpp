/*
 * Serves room rows and opening-order numbers from the document of a map. The single lookups log an
 * error on a miss and return null, while the lookup for the next room first checks that the branch
 * has one left, so a fully opened branch is not reported as an error.
 */
#include "data/tables/HouseData.h"

#include "engine/base/Debug.h"

namespace Nq::Game::Data {

using TesselEngine::Debug;
using TesselEngine::LogKind;

const HouseBaseInfo* HouseData::GetHouseBaseInfo(int mapId, int branchId, int houseId) {
    const HouseBaseInfo* row = GetInfo(mapId)->GetHouseBaseInfo(branchId, houseId);
    if (!row)
        Debug::LogFormat(LogKind::Error, "获取单个房间基础信息错误 ： 地图[{0}]  分店编号[{1}]  房间编号[{2}]", mapId,
                         branchId, houseId);
    return row;
}

const HouseBaseNumInfo* HouseData::GetHouseBaseNumInfo(int mapId, int branchId, int houseId) {
    const HouseBaseNumInfo* row = GetInfo(mapId)->GetHouseBaseNumInfo(branchId, houseId);
    if (!row)
        Debug::LogFormat(LogKind::Error, "获取单个房间基础数值信息错误 ： 地图[{0}] 分店编号[{1}] 房间编号[{2}]", mapId,
                         branchId, houseId);
    return row;
}

const HouseBaseNumInfo* HouseData::GetNextHouseBaseNumInfo(int mapId, int branchId, int openRooms) {
    // The limit is the number of room rows of the branch. With 5 rooms, 0 open gives number row 1,
    // 4 open gives row 5, and 5 open gives null. A negative count is refused before the cast,
    // which would turn it into a huge value.
    if (openRooms < 0 || static_cast<size_t>(openRooms) >= GetAllHouseBaseInfo(mapId, branchId).size()) return nullptr;
    return GetHouseBaseNumInfo(mapId, branchId, openRooms + 1);
}

std::vector<const HouseBaseInfo*> HouseData::GetAllHouseBaseInfo(int mapId, int branchId) {
    // A row whose MapId differs from the document's key is left out here, and so is not counted as
    // a room of the branch.
    return FindAll(GetInfo(mapId)->HouseBaseInfo_List,
                   [&](const HouseBaseInfo& r) { return r.MapId == mapId && r.BranchId == branchId; });
}

} // namespace Nq::Game::Data
