/*
 * Lists the saved ant state of one branch, including its special and waiter ants.
 */
#include "data/records/UserAntInfo.h"

#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

const SaveClass<UserAntInfo>& UserAntInfo::SaveClassInfo() {
    // There is no Base line because this record does not derive from UserBaseInfo; it is held
    // inside the list of UserAntInfos. The two nested lists hold records, and the special ants
    // bring their own table.
    static const SaveClass<UserAntInfo> d =
        SaveClass<UserAntInfo>("Nq.Game.Data.UserAntInfo", SaveLibrary::Game)
            .Field("MapId", &UserAntInfo::MapId)
            .Field("BranchId", &UserAntInfo::BranchId)
            .Field("CurAntNum", &UserAntInfo::CurAntNum)
            .Field("IsOpenZhaoDaiAnt", &UserAntInfo::IsOpenZhaoDaiAnt)
            .Field("IsActiveAddSpeed", &UserAntInfo::IsActiveAddSpeed)
            .Field("AddSpeedStartTime", &UserAntInfo::AddSpeedStartTime)
            .Field("AddSpeedEndTime", &UserAntInfo::AddSpeedEndTime)
            .Field("SpecialAntInfo_List", &UserAntInfo::SpecialAntInfo_List)
            .Field("WaiterAntInfo_List", &UserAntInfo::WaiterAntInfo_List)
            .Field("CurBookNum", &UserAntInfo::CurBookNum)
            .Field("DigStoneCount", &UserAntInfo::DigStoneCount);
    return d;
}

} // namespace Nq::Game::Data
