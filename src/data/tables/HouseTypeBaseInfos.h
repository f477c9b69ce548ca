#pragma once
// The room types of a map (prices, rent and upgrade factors) and the upgrade tracks of a room.
#include <string>
#include <string_view>
#include <vector>

#include "core/num/IdleNum.h"
#include "data/tables/DataEnums.h"
#include "data/persist/FixedBaseInfo.h"
#include "data/persist/JsonField.h"
#include "data/persist/RowSearch.h"

namespace Nq::Game::Data {

struct HouseTypeBaseInfo {
    int MapId = 0;
    ::Nq::Game::Data::HouseType HouseType = ::Nq::Game::Data::HouseType::HouseType_CG;
    int HouseTypeNameNo = 0;
    std::string Icon;
    std::string Introduction;
    float Addition = 0.0f;
    ::Nq::Game::Data::GameResType GameResType = ::Nq::Game::Data::GameResType::Gold;
    NQ::Core::Num::IdleNum GoldPrice = NQ::Core::Num::IdleNum::zero;
    int DiamondPrice = 0;
    float UpdExtAddition = 0.0f;
    // Indexed by HouseUpgradeType.
    std::vector<NQ::Core::Num::IdleNum> UpdExtBaseValue;
    float BaseMovementTime = 0.0f;
    float ReduceMovTimeRate = 0.0f;
    float MinSpawnAnimTime = 0.0f;
    float MaxSpawnAnimTime = 0.0f;
    int UnlockMedalNum = 0;

    // Element of UpdExtBaseValue for a track, or null when the array is too short.
    const NQ::Core::Num::IdleNum* GetUpdExtBaseValue(::Nq::Game::Data::HouseUpgradeType track) const {
        return At(UpdExtBaseValue, static_cast<int>(track));
    }
};
TW_DATA_FIELDS(HouseTypeBaseInfo, MapId, HouseType, HouseTypeNameNo, Icon, Introduction, Addition, GameResType,
               GoldPrice, DiamondPrice, UpdExtAddition, UpdExtBaseValue, BaseMovementTime, ReduceMovTimeRate,
               MinSpawnAnimTime, MaxSpawnAnimTime, UnlockMedalNum)

struct HouseUpgradeBaseInfo {
    ::Nq::Game::Data::HouseUpgradeType HouseUpgradeType = ::Nq::Game::Data::HouseUpgradeType::Price;
    std::string Name;
    std::string Explain;
    int MaxLevel = 0;
    // Index = level - 1.
    std::vector<float> ValueArr;
    // Index n: cost of raising the track from level n to n + 1.
    std::vector<NQ::Core::Num::IdleNum> CostArr;

    // Bounds-checked reads by level (1-based); null outside the array.
    const float* GetValue(int level) const { return At(ValueArr, static_cast<long long>(level) - 1); }
    const NQ::Core::Num::IdleNum* GetCost(int level) const { return At(CostArr, static_cast<long long>(level) - 1); }
};
TW_DATA_FIELDS(HouseUpgradeBaseInfo, HouseUpgradeType, Name, Explain, MaxLevel, ValueArr, CostArr)

class HouseTypeBaseInfos : public FixedBaseInfo {
public:
    static constexpr std::string_view kTypeName = "HouseTypeBaseInfos";
    static constexpr std::string_view kFullName = "Nq.Game.Data.HouseTypeBaseInfos";

    std::vector<HouseTypeBaseInfo> HouseTypeBaseInfoList;
    std::vector<HouseUpgradeBaseInfo> HouseUpgradeBaseInfoList;

    const HouseTypeBaseInfo* GetHouseTypeBaseInfo(HouseType type) const {
        return FindFirst(HouseTypeBaseInfoList, [&](const HouseTypeBaseInfo& r) { return r.HouseType == type; });
    }
    const HouseUpgradeBaseInfo* GetHouseUpgradeBaseInfo(HouseUpgradeType type) const {
        return FindFirst(HouseUpgradeBaseInfoList,
                         [&](const HouseUpgradeBaseInfo& r) { return r.HouseUpgradeType == type; });
    }
};
TW_DATA_FIELDS(HouseTypeBaseInfos, HouseTypeBaseInfoList, HouseUpgradeBaseInfoList)

} // namespace Nq::Game::Data
