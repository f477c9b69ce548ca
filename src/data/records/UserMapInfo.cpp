/*
 * Stamps a newly reached map with the present time and describes the record's fields for saving.
 */
#include "data/records/UserMapInfo.h"

#include "core/time/DateTimeTool.h"
#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

// The stamp keeps a new map from looking as if it was left at time 0, which the default
// constructor gives.
UserMapInfo::UserMapInfo(int mapId) : MapId(mapId), OfflineTime(Nq::Tools::DateTimeTool::GetNowRealTimeStamp()) {}

const SaveClass<UserMapInfo>& UserMapInfo::SaveClassInfo() {
    static const SaveClass<UserMapInfo> d =
        SaveClass<UserMapInfo>("Nq.Game.Data.UserMapInfo", SaveLibrary::Game)
            .Field("MapId", &UserMapInfo::MapId)
            .Field("CurOpenBranchs", &UserMapInfo::CurOpenBranchs)
            .Field("OfflineTime", &UserMapInfo::OfflineTime);
    return d;
}

} // namespace Nq::Game::Data
