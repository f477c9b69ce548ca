/*
 * Starts a dig-and-build job by copying what it needs from a room and two table rows, then
 * describes the job to the save system. The skills, stone count and build time are held as copies,
 * so a job under way keeps the values it started with even when the tables change. The progress
 * fields are saved beside them, the indexes of the chunks already dug included.
 */
#include "data/records/UserBuildInfo.h"

#include "data/tables/HouseBaseInfos.h"
#include "data/records/UserHouseInfo.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

// The ids come from the room, both skills from houseBaseInfo, and the stone count and build time
// from houseBaseNumInfo. Nothing here checks that the rows belong to that room, so the caller must
// pass matching ones. BuildType, BuildHouseType, the two index lists, BuildOverTime and CurDigTime
// keep their in-class defaults.
UserBuildInfo::UserBuildInfo(const UserHouseInfo& userHouseInfo, const HouseBaseInfo& houseBaseInfo,
                             const HouseBaseNumInfo& houseBaseNumInfo)
    : MapId(userHouseInfo.MapId),
      BranchId(userHouseInfo.BranchId),
      HouseId(userHouseInfo.HouseId),
      NumHouseId(userHouseInfo.NumHouseId),
      DigHouseSkill(houseBaseInfo.DepondSkill),
      DigRoadSkill(houseBaseInfo.DepondRoadSkill),
      DigOnceStoneTimes(houseBaseNumInfo.DigOnceStoneTimes),
      BuildNeedTime(houseBaseNumInfo.BuildNeedTime) {}

const SaveClass<UserBuildInfo>& UserBuildInfo::SaveClassInfo() {
    static const SaveClass<UserBuildInfo> d = SaveClass<UserBuildInfo>("Nq.Game.Data.UserBuildInfo", SaveLibrary::Game)
                                                  .Field("MapId", &UserBuildInfo::MapId)
                                                  .Field("BranchId", &UserBuildInfo::BranchId)
                                                  .Field("HouseId", &UserBuildInfo::HouseId)
                                                  .Field("NumHouseId", &UserBuildInfo::NumHouseId)
                                                  .Field("BuildType", &UserBuildInfo::BuildType)
                                                  .Field("BuildHouseType", &UserBuildInfo::BuildHouseType)
                                                  .Field("DigRoadIndex", &UserBuildInfo::DigRoadIndex)
                                                  .Field("DigHouseIndex", &UserBuildInfo::DigHouseIndex)
                                                  .Field("DigHouseSkill", &UserBuildInfo::DigHouseSkill)
                                                  .Field("DigRoadSkill", &UserBuildInfo::DigRoadSkill)
                                                  .Field("DigOnceStoneTimes", &UserBuildInfo::DigOnceStoneTimes)
                                                  .Field("BuildOverTime", &UserBuildInfo::BuildOverTime)
                                                  .Field("BuildNeedTime", &UserBuildInfo::BuildNeedTime)
                                                  .Field("CurDigTime", &UserBuildInfo::CurDigTime);
    return d;
}

} // namespace Nq::Game::Data
