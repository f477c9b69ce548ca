/*
 * Holds the state of one room's job: the ids that place it, its phase, the settings copied at the
 * start and the progress made since. Digging progress is kept as lists of indexes, and the counts
 * are read from their lengths.
 */
#pragma once
// The dig-and-build job of one room: its phase, the chunks already dug and the build timer.
#include <cstdint>
#include <vector>

#include "core/save/SaveClass.h"
#include "data/tables/BuildType.h"
#include "data/tables/DataEnums.h"

namespace Nq::Game::Data {

// Names are enough here because the constructor takes references; the .cpp includes the full
// definitions.
struct HouseBaseInfo;
struct HouseBaseNumInfo;
class UserHouseInfo;

class UserBuildInfo {
public:
    int MapId = 0;
    int BranchId = 0;
    int HouseId = 0;
    int NumHouseId = 0;
    ::Nq::Game::Data::BuildType BuildType = ::Nq::Game::Data::BuildType::BT_DigComp;
    HouseType BuildHouseType = HouseType::HouseType_CG;
    std::vector<int> DigRoadIndex;
    std::vector<int> DigHouseIndex;
    AntSkillType DigHouseSkill = AntSkillType::AntSkillType_PT;
    AntSkillType DigRoadSkill = AntSkillType::AntSkillType_PT;
    int DigOnceStoneTimes = 0;
    std::int64_t BuildOverTime = 0;
    int BuildNeedTime = 0;
    int CurDigTime = 0;

    UserBuildInfo() = default;
    UserBuildInfo(const UserHouseInfo& userHouseInfo, const HouseBaseInfo& houseBaseInfo,
                  const HouseBaseNumInfo& houseBaseNumInfo);

    // An index entered twice would count twice, since this is the plain length of the list.
    int HaveDigRoadCount() const { return static_cast<int>(DigRoadIndex.size()); }
    int HaveDigHouseCount() const { return static_cast<int>(DigHouseIndex.size()); }

    static const SaveClass<UserBuildInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
