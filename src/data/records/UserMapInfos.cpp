/*
 * Finds maps and their opened branches by id, the branch lookup going through the map lookup. The
 * first match wins, and the returned pointers stay owned by the lists.
 */
#include "data/records/UserMapInfos.h"

#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

UserMapInfo* UserMapInfos::GetUserMapInfo(int mapId) const {
    for (const auto& m : UserMapInfo_List)
        if (m && m->MapId == mapId) return m.get();
    return nullptr;
}

// Null means either that the map has no entry or that the branch is not among its opened ones;
// callers cannot tell which.
UserBanchInfo* UserMapInfos::GetUserBanchInfo(int mapId, int branchId) const {
    UserMapInfo* map = GetUserMapInfo(mapId);
    if (!map) return nullptr;
    for (const auto& b : map->CurOpenBranchs)
        if (b && b->BranchId == branchId) return b.get();
    return nullptr;
}

const SaveClass<UserMapInfos>& UserMapInfos::SaveClassInfo() {
    static const SaveClass<UserMapInfos> d =
        SaveClass<UserMapInfos>("Nq.Game.Data.UserMapInfos", SaveLibrary::Game)
            .Field("LastInfoMapId", &UserMapInfos::LastInfoMapId)
            .Field("LastInfoBranchId", &UserMapInfos::LastInfoBranchId)
            .Field("UserMapInfo_List", &UserMapInfos::UserMapInfo_List)
            .Base(UserBaseInfo::SaveClassInfo());
    return d;
}

} // namespace Nq::Game::Data
