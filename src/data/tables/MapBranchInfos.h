#pragma once
// The branches of every map with their prices and income rates (one document for all maps).
#include <string_view>
#include <vector>

#include "core/num/IdleNum.h"
#include "data/tables/DataEnums.h"
#include "data/persist/FixedBaseInfo.h"
#include "data/persist/JsonField.h"
#include "data/persist/RowSearch.h"

namespace Nq::Game::Data {

class MapBranchData;

struct MapBranchBaseInfo {
    int SeqId = 0;
    int MapId = 0;
    int BranchId = 0;
    int BranchNameNo = 0;
    GameResType UnlockResType = GameResType::Gold;
    int UnlockResNum = 0;
    float BuyAntRate = 0.0f;
    float HouseUpgradeRate = 0.0f;
    float HouseOtherUpgradeRate = 0.0f;
    float HouseRentRate = 0.0f;
    float SuperAntDigRate = 0.0f;
    float AnimRentTipRate = 0.0f;
    float AnimAddEarnRate = 0.0f;
    float AnimUpgradeRate = 0.0f;
    NQ::Core::Num::IdleNum AnimUpdBaseGold;
    NQ::Core::Num::IdleNum AntBuyBaseGold;
};
TW_DATA_FIELDS(MapBranchBaseInfo, SeqId, MapId, BranchId, BranchNameNo, UnlockResType, UnlockResNum, BuyAntRate,
               HouseUpgradeRate, HouseOtherUpgradeRate, HouseRentRate, SuperAntDigRate, AnimRentTipRate,
               AnimAddEarnRate, AnimUpgradeRate, AnimUpdBaseGold, AntBuyBaseGold)

class MapBranchInfos : public FixedBaseInfo {
public:
    static constexpr std::string_view kTypeName = "MapBranchInfos";
    static constexpr std::string_view kFullName = "Nq.Game.Data.MapBranchInfos";

    std::vector<MapBranchBaseInfo> MapBranchBaseInfo_List;

private:
    friend class MapBranchData;
    // Not part of the file: set once the list has been sorted by SeqId in this run.
    bool IsSorted = false;
};
TW_DATA_FIELDS(MapBranchInfos, MapBranchBaseInfo_List)

} // namespace Nq::Game::Data
