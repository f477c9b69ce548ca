/*
 * Finds a branch's build job or dig-time record inside one map's data and registers that data,
 * with the fields of UserBaseInfo, for saving.
 */
#include "data/records/UserBuildInfos.h"

#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

// Returns the first entry of that branch, passing over null ones, or null when there is none. The
// pointer does not own the record and is valid only while some shared_ptr holds it, so do not keep
// it across changes to the list.
UserBuildInfo* UserBuildInfos::GetUserBuildInfo(int branchId) const {
    for (const auto& b : UserBuildInfo_List)
        if (b && b->BranchId == branchId) return b.get();
    return nullptr;
}

UserBuildTime* UserBuildInfos::GetUserBuildTime(int branchId) const {
    for (const auto& t : UserBuildTime_List)
        if (t && t->BranchId == branchId) return t.get();
    return nullptr;
}

const SaveClass<UserBuildInfos>& UserBuildInfos::SaveClassInfo() {
    static const SaveClass<UserBuildInfos> d = SaveClass<UserBuildInfos>("Nq.Game.Data.UserBuildInfos", SaveLibrary::Game)
                                                   .Field("MapId", &UserBuildInfos::MapId)
                                                   .Field("UserBuildInfo_List", &UserBuildInfos::UserBuildInfo_List)
                                                   .Field("UserBuildTime_List", &UserBuildInfos::UserBuildTime_List)
                                                   .Field("CurAccDigTime", &UserBuildInfos::CurAccDigTime)
                                                   .Base(UserBaseInfo::SaveClassInfo());
    return d;
}

} // namespace Nq::Game::Data
