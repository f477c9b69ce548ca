#pragma once
#include <string_view>
#include <vector>

#include "data/persist/FixedBaseData.h"
#include "data/tables/HouseTypeBaseInfos.h"

namespace Nq::Game::Data {

// Room types and upgrade tracks of a map (document HouseTypeBaseInfos, key = map id).
class HouseTypeData : public FixedBaseData<HouseTypeBaseInfos> {
public:
    static constexpr std::string_view kTypeName = "HouseTypeData";

    // Both log on a miss, with the member name of the enumeration.
    const HouseTypeBaseInfo* GetHouseTypeBaseInfo(int mapId, HouseType type);
    const HouseUpgradeBaseInfo* GetHouseUpgradeBaseInfo(int mapId, HouseUpgradeType type);
    // The document's own lists.
    const std::vector<HouseTypeBaseInfo>& GetAllHouseTypeBaseInfo(int mapId);
    const std::vector<HouseUpgradeBaseInfo>& GetAllHouseUpgradeBaseInfo(int mapId);
};

} // namespace Nq::Game::Data
