/*
 * Finds the branch, rent and customer-kind entries of one map. The rent and kind lookups first go
 * through the branch lookup, then search that branch's own list. They hand out plain pointers to
 * entries the lists own.
 */
#include "data/records/UserAnimInfos.h"

#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

UserBranchAnimInfo* UserAnimInfos::GetUserBranchAnimInfo(int branchId) const {
    for (const auto& b : UserBranchAnimInfo_List)
        if (b && b->BranchId == branchId) return b.get();
    return nullptr;
}

// Matches on the room id alone, so if a branch held several rents for one room, the first in the
// list would be returned.
AnimRentInfo* UserAnimInfos::GetUserAnimRentInfo(int branchId, int houseId) const {
    UserBranchAnimInfo* branch = GetUserBranchAnimInfo(branchId);
    if (!branch) return nullptr;
    for (const auto& r : branch->AnimRentInfo_List)
        if (r && r->HouseId == houseId) return r.get();
    return nullptr;
}

// Null means either that the branch has no entry or that the kind is not in its list.
UserAnimInfo* UserAnimInfos::GetAnimalInfo(int branchId, int animId) const {
    UserBranchAnimInfo* branch = GetUserBranchAnimInfo(branchId);
    if (!branch) return nullptr;
    for (const auto& a : branch->AnimalInfo_List)
        if (a && a->AnimId == animId) return a.get();
    return nullptr;
}

const SaveClass<UserAnimInfos>& UserAnimInfos::SaveClassInfo() {
    static const SaveClass<UserAnimInfos> d =
        SaveClass<UserAnimInfos>("Nq.Game.Data.UserAnimInfos", SaveLibrary::Game)
            .Field("MapId", &UserAnimInfos::MapId)
            .Field("UserBranchAnimInfo_List", &UserAnimInfos::UserBranchAnimInfo_List)
            .Base(UserBaseInfo::SaveClassInfo());
    return d;
}

} // namespace Nq::Game::Data
