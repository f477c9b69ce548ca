/*
 * Fills an opened branch's record from its table row and registers both ids, which are its whole
 * state, with the save system under the type name Nq.Game.Data.UserBanchInfo in the Game library.
 */
#include "data/records/UserBanchInfo.h"

#include "core/num/IdleNumSave.h"
#include "data/tables/MapBranchInfos.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

UserBanchInfo::UserBanchInfo(const MapBranchBaseInfo& info) : MapId(info.MapId), BranchId(info.BranchId) {}

const SaveClass<UserBanchInfo>& UserBanchInfo::SaveClassInfo() {
    static const SaveClass<UserBanchInfo> d =
        SaveClass<UserBanchInfo>("Nq.Game.Data.UserBanchInfo", SaveLibrary::Game)
            .Field("MapId", &UserBanchInfo::MapId)
            .Field("BranchId", &UserBanchInfo::BranchId);
    return d;
}

} // namespace Nq::Game::Data
