/*
 * Holds the animal rows of one map and answers lookups by animal id and by level. A row mixes
 * single settings with three per-level arrays, and its level getters turn a 1-based level into an
 * index. Row and level lookups both return pointers into the stored vectors, so a result is valid
 * only while those vectors are left unchanged.
 */
#pragma once
// The animal customers of a map.
#include <string_view>
#include <vector>

#include "core/num/IdleNum.h"
#include "data/persist/FixedBaseInfo.h"
#include "data/persist/JsonField.h"
#include "data/persist/RowSearch.h"

namespace Nq::Game::Data {

struct AnimalBaseInfo {
    int MapId = 0;
    int AnimId = 0;
    int ModelId = 0;
    int AnimName = 0;
    int Introduction = 0;
    int UnlockHouseId = 0;
    int UnlockHouseLv = 0;
    int AnimApperaWeight = 0;
    float MaxWaitRentTime = 0.0f;
    float MoveSpeed = 0.0f;
    bool IsWealthy = false;
    // 1 gold, 2 diamonds; 641 + WealthyType is the text id of its caption.
    int WealthyType = 0;
    float ClickGiveMoneyRate = 0.0f;
    int MaxLevel = 0;
    // Index = level - 1.
    std::vector<NQ::Core::Num::IdleNum> RentTips;
    std::vector<NQ::Core::Num::IdleNum> AddEarnings;
    std::vector<NQ::Core::Num::IdleNum> UpgradePieces;
    int DiamondPrice = 0;

    // Bounds-checked reads by level (1-based); null outside the array.
    const NQ::Core::Num::IdleNum* GetRentTip(int level) const { return At(RentTips, level - 1LL); }
    // Each getter checks the length of its own array, not MaxLevel, so one level may have a tip
    // and yet no earning. Level 1 reads index 0, and level 0 becomes index -1 and gives null. The
    // 1LL makes the subtraction 64-bit, so even the lowest int cannot overflow.
    const NQ::Core::Num::IdleNum* GetAddEarning(int level) const { return At(AddEarnings, level - 1LL); }
    const NQ::Core::Num::IdleNum* GetUpgradePiece(int level) const { return At(UpgradePieces, level - 1LL); }
};
TW_DATA_FIELDS(AnimalBaseInfo, MapId, AnimId, ModelId, AnimName, Introduction, UnlockHouseId, UnlockHouseLv,
               AnimApperaWeight, MaxWaitRentTime, MoveSpeed, IsWealthy, WealthyType, ClickGiveMoneyRate, MaxLevel,
               RentTips, AddEarnings, UpgradePieces, DiamondPrice)

class AnimalBaseInfos : public FixedBaseInfo {
public:
    static constexpr std::string_view kTypeName = "AnimalBaseInfos";
    static constexpr std::string_view kFullName = "Nq.Game.Data.AnimalBaseInfos";

    std::vector<AnimalBaseInfo> AnimalBaseInfo_List;

    // Linear search on AnimId alone; the row's MapId is not compared. The first of duplicate ids
    // wins, and null means no match.
    const AnimalBaseInfo* GetAnimalBaseInfo(int animalId) const {
        return FindFirst(AnimalBaseInfo_List, [&](const AnimalBaseInfo& r) { return r.AnimId == animalId; });
    }
};
TW_DATA_FIELDS(AnimalBaseInfos, AnimalBaseInfo_List)

} // namespace Nq::Game::Data
