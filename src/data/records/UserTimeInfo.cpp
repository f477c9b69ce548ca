/*
 * Describes a timed boost for saving: its stamps, counters and flags, and the cool-down.
 */
#include "data/records/UserTimeInfo.h"

#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

// CoolingTime is text while StartTime and EndTime are 64-bit integers, so the cool-down cannot be
// compared with them directly. The description is built once and then shared.
const SaveClass<UserTimeInfo>& UserTimeInfo::SaveClassInfo() {
    static const SaveClass<UserTimeInfo> d =
        SaveClass<UserTimeInfo>("Nq.Game.Data.UserTimeInfo", SaveLibrary::Game)
            .Field("StartTime", &UserTimeInfo::StartTime)
            .Field("EndTime", &UserTimeInfo::EndTime)
            .Field("ContinuedCount", &UserTimeInfo::ContinuedCount)
            .Field("AccumulationCount", &UserTimeInfo::AccumulationCount)
            .Field("IsActive", &UserTimeInfo::IsActive)
            .Field("CoolingTime", &UserTimeInfo::CoolingTime)
            .Field("IsCooling", &UserTimeInfo::IsCooling);
    return d;
}

} // namespace Nq::Game::Data
