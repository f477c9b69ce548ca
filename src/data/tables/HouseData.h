#pragma once
#include <string_view>
#include <vector>

#include "data/persist/FixedBaseData.h"
#include "data/tables/HouseBaseInfos.h"

namespace Nq::Game::Data {

// Rooms of a map and the numbers by opening order (document HouseBaseInfos, key = map id).
class HouseData : public FixedBaseData<HouseBaseInfos> {
public:
    static constexpr std::string_view kTypeName = "HouseData";

    // Logs "获取单个房间基础信息错误 ： ..." on a miss.
    const HouseBaseInfo* GetHouseBaseInfo(int mapId, int branchId, int houseId);
    // The third argument is an opening order (HouseNumId), not a room id. Logs on a miss.
    const HouseBaseNumInfo* GetHouseBaseNumInfo(int mapId, int branchId, int houseId);
    // The number row of the room the branch opens after its `openRooms` open ones; none, without a
    // lookup or a log line, once the branch has no room left to open.
    const HouseBaseNumInfo* GetNextHouseBaseNumInfo(int mapId, int branchId, int openRooms);
    // Rows of the branch whose MapId also matches, in document order.
    std::vector<const HouseBaseInfo*> GetAllHouseBaseInfo(int mapId, int branchId);
};

} // namespace Nq::Game::Data
