#include "data/tables/HouseTypeData.h"

#include "engine/base/Debug.h"

namespace Nq::Game::Data {

using TesselEngine::Debug;
using TesselEngine::LogKind;

const HouseTypeBaseInfo* HouseTypeData::GetHouseTypeBaseInfo(int mapId, HouseType type) {
    const HouseTypeBaseInfo* row = GetInfo(mapId)->GetHouseTypeBaseInfo(type);
    if (!row)
        Debug::LogFormat(LogKind::Error, "获取单种类型的房间信息错误 ： 地图[{0}] 房间类型[{1}]", mapId, ToName(type));
    return row;
}

const HouseUpgradeBaseInfo* HouseTypeData::GetHouseUpgradeBaseInfo(int mapId, HouseUpgradeType type) {
    const HouseUpgradeBaseInfo* row = GetInfo(mapId)->GetHouseUpgradeBaseInfo(type);
    if (!row)
        Debug::LogFormat(LogKind::Error, "获取单种升级属性的房间信息错误 ： 地图[{0}] 房间升级属性类型[{1}]", mapId,
                         ToName(type));
    return row;
}

const std::vector<HouseTypeBaseInfo>& HouseTypeData::GetAllHouseTypeBaseInfo(int mapId) {
    return GetInfo(mapId)->HouseTypeBaseInfoList;
}

const std::vector<HouseUpgradeBaseInfo>& HouseTypeData::GetAllHouseUpgradeBaseInfo(int mapId) {
    return GetInfo(mapId)->HouseUpgradeBaseInfoList;
}

} // namespace Nq::Game::Data
