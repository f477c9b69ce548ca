/*
 * Keeps two tables for the rooms of a map, both searched within a branch. One describes a room by
 * its id, with its skills, prerequisites and model paths; the other gives the timings and unlock
 * condition by opening order. The two keys are independent: the third room opened takes the
 * numbers of HouseNumId 3 whatever its HouseId is. Lookups return pointers into the lists, or
 * null.
 */
#pragma once
// The rooms of every branch of a map, and the numbers of the n-th room opened on a branch.
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/DataEnums.h"
#include "data/persist/FixedBaseInfo.h"
#include "data/persist/JsonField.h"
#include "data/persist/RowSearch.h"

namespace Nq::Game::Data {

struct HouseBaseInfo {
    int MapId = 0;
    int BranchId = 0;
    int HouseId = 0;
    int HouseNameNo = 0;
    // Both skills default to ordinal 0, which is a real skill, so the value alone does not show
    // that none was set.
    AntSkillType DepondSkill = AntSkillType::AntSkillType_PT;
    AntSkillType DepondRoadSkill = AntSkillType::AntSkillType_PT;
    // Rooms of the branch that must be open first; 0 entries are ignored.
    std::vector<int> DepondHouses;
    std::string HouseModelPath;
    std::string RoadModelPath;
    std::string SpecialHouseModelPath;
    std::string SpecialRoadModelPath;
};
TW_DATA_FIELDS(HouseBaseInfo, MapId, BranchId, HouseId, HouseNameNo, DepondSkill, DepondRoadSkill, DepondHouses,
               HouseModelPath, RoadModelPath, SpecialHouseModelPath, SpecialRoadModelPath)

// Selected by opening order (HouseNumId), not by room id.
struct HouseBaseNumInfo {
    int MapId = 0;
    int BranchId = 0;
    int HouseNumId = 0;
    int BuildNeedTime = 0;
    int DigOnceStoneTimes = 0;
    int TeamAntEffectTime = 0;
    int SuperAntEffectTime = 0;
    int SuperAntDigNum = 0;
    ::Nq::Game::Data::HouseUnlockType HouseUnlockType = ::Nq::Game::Data::HouseUnlockType::None;
    // The default is ordinal 0, itself a real room type. HouseUnlockType, not this field, tells
    // whether there is a condition and of which kind.
    HouseType NeedHouseType = HouseType::HouseType_CG;
    int NeedTotalLevel = 0;
    float RandomAppAnimTime = 0.0f;
    float AppearDoubleAnimRate = 0.0f;
};
TW_DATA_FIELDS(HouseBaseNumInfo, MapId, BranchId, HouseNumId, BuildNeedTime, DigOnceStoneTimes, TeamAntEffectTime,
               SuperAntEffectTime, SuperAntDigNum, HouseUnlockType, NeedHouseType, NeedTotalLevel, RandomAppAnimTime,
               AppearDoubleAnimRate)

class HouseBaseInfos : public FixedBaseInfo {
public:
    static constexpr std::string_view kTypeName = "HouseBaseInfos";
    static constexpr std::string_view kFullName = "Nq.Game.Data.HouseBaseInfos";

    std::vector<HouseBaseInfo> HouseBaseInfo_List;
    std::vector<HouseBaseNumInfo> HouseBaseNumInfo_List;

    // Room ids are matched together with the branch, so the same id may occur in several branches.
    // The row's MapId is not compared.
    const HouseBaseInfo* GetHouseBaseInfo(int BranchId, int houseId) const {
        return FindFirst(HouseBaseInfo_List,
                         [&](const HouseBaseInfo& r) { return r.BranchId == BranchId && r.HouseId == houseId; });
    }
    // Takes the opening order, counted from 1 by HouseData, and not a room id; both are plain
    // ints, so the compiler will not catch a mix-up.
    const HouseBaseNumInfo* GetHouseBaseNumInfo(int BranchId, int houseNumId) const {
        return FindFirst(HouseBaseNumInfo_List, [&](const HouseBaseNumInfo& r) {
            return r.BranchId == BranchId && r.HouseNumId == houseNumId;
        });
    }
};
TW_DATA_FIELDS(HouseBaseInfos, HouseBaseInfo_List, HouseBaseNumInfo_List)

} // namespace Nq::Game::Data
