/*
 * Tells the save system how one branch's customer record is laid out, binding a text name to each
 * of its six members.
 */
#include "data/records/UserBranchAnimInfo.h"

#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

const SaveClass<UserBranchAnimInfo>& UserBranchAnimInfo::SaveClassInfo() {
    // Built once, on the first call, and shared by later ones; C++ makes that first initialisation
    // thread-safe.
    static const SaveClass<UserBranchAnimInfo> d =
        SaveClass<UserBranchAnimInfo>("Nq.Game.Data.UserBranchAnimInfo", SaveLibrary::Game)
            .Field("MapId", &UserBranchAnimInfo::MapId)
            .Field("BranchId", &UserBranchAnimInfo::BranchId)
            .Field("AnimRentInfo_List", &UserBranchAnimInfo::AnimRentInfo_List)
            .Field("WaitAnimInfo_Que", &UserBranchAnimInfo::WaitAnimInfo_Que)
            .Field("NormalWaitCount", &UserBranchAnimInfo::NormalWaitCount)
            .Field("AnimalInfo_List", &UserBranchAnimInfo::AnimalInfo_List);
    return d;
}

} // namespace Nq::Game::Data
