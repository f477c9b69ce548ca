/*
 * Finds a map's snack stand by branch id and describes the map's list for saving.
 */
#include "data/records/UserSnackStandInfos.h"

#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

// Null entries are skipped and the first match wins. The list keeps ownership, so the returned
// pointer must not be deleted or kept beyond the stand's life; an unknown branch gives null.
UserSnackStandInfo* UserSnackStandInfos::GetUserSnackStandInfo(int branchId) const {
    for (const auto& s : UserSnackStandInfo_List)
        if (s && s->BranchId == branchId) return s.get();
    return nullptr;
}

const SaveClass<UserSnackStandInfos>& UserSnackStandInfos::SaveClassInfo() {
    static const SaveClass<UserSnackStandInfos> d =
        SaveClass<UserSnackStandInfos>("Nq.Game.Data.UserSnackStandInfos", SaveLibrary::Game)
            .Field("MapId", &UserSnackStandInfos::MapId)
            .Field("UserSnackStandInfo_List", &UserSnackStandInfos::UserSnackStandInfo_List)
            .Base(UserBaseInfo::SaveClassInfo());
    return d;
}

} // namespace Nq::Game::Data
