/*
 * Fills a rent record from the room and the customer kind it joins, and lists the fields that are
 * saved. The rent keeps copies, so later changes to the room or the kind do not reach it.
 */
#include "data/records/AnimRentInfo.h"

#include "core/num/IdleNumSave.h"
#include "data/tables/AnimalBaseInfos.h"
#include "data/records/UserHouseInfo.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

// The end time and both flags are not set here, so a new rent is neither started nor over.
AnimRentInfo::AnimRentInfo(const UserHouseInfo& userHouse, const AnimalBaseInfo& animBaseInfo)
    : BranchId(userHouse.BranchId),
      HouseId(userHouse.HouseId),
      AnimId(animBaseInfo.AnimId),
      ModelId(animBaseInfo.ModelId),
      HouseType(userHouse.CurHouseType),
      MoveSpeed(animBaseInfo.MoveSpeed) {}

const SaveClass<AnimRentInfo>& AnimRentInfo::SaveClassInfo() {
    // Built on the first call and shared by all later ones.
    static const SaveClass<AnimRentInfo> d =
        SaveClass<AnimRentInfo>("Nq.Game.Data.AnimRentInfo", SaveLibrary::Game)
            .Field("BranchId", &AnimRentInfo::BranchId)
            .Field("HouseId", &AnimRentInfo::HouseId)
            .Field("AnimId", &AnimRentInfo::AnimId)
            .Field("ModelId", &AnimRentInfo::ModelId)
            .Field("HouseType", &AnimRentInfo::HouseType)
            .Field("MoveSpeed", &AnimRentInfo::MoveSpeed)
            .Field("RentOverTime", &AnimRentInfo::RentOverTime)
            .Field("IsRentStart", &AnimRentInfo::IsRentStart)
            .Field("IsRentOver", &AnimRentInfo::IsRentOver);
    return d;
}

} // namespace Nq::Game::Data
