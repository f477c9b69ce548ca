/*
 * Holds the ant tables of one map: general properties, ants by type and level, and waiter ants by
 * branch and type. The two ant tables treat levels differently: a normal ant has a row for each
 * level, while a waiter ant has one row whose arrays are indexed by level. Lookups are linear
 * searches that return pointers into these lists, so results last only while the lists are
 * unchanged.
 */
#pragma once
// The levels and bonuses of the normal ant and the waiter ants of every branch of a map.
#include <string_view>
#include <vector>

#include "data/tables/DataEnums.h"
#include "data/persist/FixedBaseInfo.h"
#include "data/persist/JsonField.h"
#include "data/persist/RowSearch.h"

namespace Nq::Game::Data {

// The enum type is written with its full path because the member has the same name and would
// otherwise hide it inside the struct. AntEntity and AntWaiterEntity do the same.
struct AntProperty {
    int MapId = 0;
    ::Nq::Game::Data::AntPropertyEnem AntPropertyEnem = ::Nq::Game::Data::AntPropertyEnem::None;
    int PropertyDescId = 0;
    float PropertyValue = 0.0f;
};
TW_DATA_FIELDS(AntProperty, MapId, AntPropertyEnem, PropertyDescId, PropertyValue)

struct AntEntity {
    int MapId = 0;
    ::Nq::Game::Data::AntType AntType = ::Nq::Game::Data::AntType::Normal;
    int AntLv = 0;
    int AntNameId = 0;
    int AntDescId = 0;
    std::vector<AntProperty> AntPropertysList;
};
TW_DATA_FIELDS(AntEntity, MapId, AntType, AntLv, AntNameId, AntDescId, AntPropertysList)

struct AntWaiterEntity {
    int MapId = 0;
    int BranchId = 0;
    ::Nq::Game::Data::WaiterAntType WaiterAntType = ::Nq::Game::Data::WaiterAntType::None;
    int AntNameId = 0;
    int AntDescId = 0;
    int MaxLv = 0;
    // Index = level - 1.
    std::vector<int> WorkTime;
    std::vector<int> RestTime;
    std::vector<int> UnlockNeedBook;
    int UnlockMedalNum = 0;
    int UnlockDiamondNum = 0;

    // Bounds-checked reads by level (1-based); null outside the array.
    const int* GetWorkTime(int level) const { return At(WorkTime, level - 1LL); }
    // Level 1 reads index 0 and level 0 gives null. The array's own length is the limit, not
    // MaxLv, so the three arrays may end at different levels.
    const int* GetRestTime(int level) const { return At(RestTime, level - 1LL); }
    const int* GetUnlockNeedBook(int level) const { return At(UnlockNeedBook, level - 1LL); }
};
TW_DATA_FIELDS(AntWaiterEntity, MapId, BranchId, WaiterAntType, AntNameId, AntDescId, MaxLv, WorkTime, RestTime,
               UnlockNeedBook, UnlockMedalNum, UnlockDiamondNum)

class AntBaseInfos : public FixedBaseInfo {
public:
    static constexpr std::string_view kTypeName = "AntBaseInfos";
    static constexpr std::string_view kFullName = "Nq.Game.Data.AntBaseInfos";

    int MapId = 0;
    std::vector<AntProperty> AntProperty_List;
    std::vector<AntEntity> AntEntity_List;
    std::vector<AntWaiterEntity> AntWaiterEntity_List;

    // AntLv is compared as stored, with no shift by one, because the level is part of the row's
    // key here. Null when no row has both the type and the level.
    const AntEntity* GetAntEntity(AntType antType, int antLv) const {
        return FindFirst(AntEntity_List, [&](const AntEntity& r) { return r.AntType == antType && r.AntLv == antLv; });
    }
    // The row found covers every level of the waiter; pass the level to its getters afterwards.
    const AntWaiterEntity* GetAntWaiterEntity(int branchId, WaiterAntType waiterAntType) const {
        return FindFirst(AntWaiterEntity_List, [&](const AntWaiterEntity& r) {
            return r.BranchId == branchId && r.WaiterAntType == waiterAntType;
        });
    }
    // Empty, never null, when the branch has no waiter rows. The elements point into
    // AntWaiterEntity_List and do not own the rows.
    std::vector<const AntWaiterEntity*> GetAllAntWaiterEntity(int branchId) const {
        return FindAll(AntWaiterEntity_List, [&](const AntWaiterEntity& r) { return r.BranchId == branchId; });
    }
    // Searches the document-wide list only; the AntPropertysList inside each ant entity is
    // separate and is not looked at.
    const AntProperty* GetAntProperty(AntPropertyEnem antPropertyEnem) const {
        return FindFirst(AntProperty_List,
                         [&](const AntProperty& r) { return r.AntPropertyEnem == antPropertyEnem; });
    }
};
TW_DATA_FIELDS(AntBaseInfos, MapId, AntProperty_List, AntEntity_List, AntWaiterEntity_List)

} // namespace Nq::Game::Data
