/*
 * Starts a gift offer by giving it an id, a length in seconds and an end stamp, and describes
 * those fields for saving. The length depends on the gift id alone for ordinary gifts, and also on
 * the time of day for daily ones.
 */
#include "data/records/UserStageGiftInfo.h"

#include <chrono>

#include "core/time/DateTimeTool.h"
#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"
#include "engine/base/Guid.h"
#include "engine/loop/RealClock.h"

namespace Nq::Game::Data {

using Nq::Tools::DateTimeTool;

// Created at exactly 08:00:00, a daily gift on an ordinary 24-hour day runs 28 hours, so LastTime
// is 100800.
UserStageGiftInfo::UserStageGiftInfo(int giftId)
    : Guid(TesselEngine::Guid::NewGuid().ToString(TesselEngine::Guid::Format::N)), GiftId(giftId) {
    if (giftId == 11 || giftId == 12) {
        isDailyGift = true;
        // Tomorrow 12:00 local (today's midnight + 1 day + 12 hours) from the real now, whole
        // seconds with the fraction of now dropped: at 13:00:00.7 that is 82799, not 82800.
        const TesselEngine::RealClock::TimePoint now = TesselEngine::RealClock::Now();
        const TesselEngine::RealClock::TimePoint noon{std::chrono::seconds(DateTimeTool::GetNowRealDayHourTimeStamp(36))};
        LastTime = std::chrono::duration_cast<std::chrono::seconds>(noon - now).count();
    } else {
        // 4 × 3600 seconds; isDailyGift keeps its default of false.
        LastTime = 14400;
    }
    // Both branches must have set LastTime by now, since the end stamp is counted from it.
    EndTime = DateTimeTool::GetNowTimeStamp() + LastTime;
}

const SaveClass<UserStageGiftInfo>& UserStageGiftInfo::SaveClassInfo() {
    static const SaveClass<UserStageGiftInfo> d =
        SaveClass<UserStageGiftInfo>("Nq.Game.Data.UserStageGiftInfo", SaveLibrary::Game)
            .Field("Guid", &UserStageGiftInfo::Guid)
            .Field("GiftId", &UserStageGiftInfo::GiftId)
            .Field("isDailyGift", &UserStageGiftInfo::isDailyGift)
            .Field("LastTime", &UserStageGiftInfo::LastTime)
            .Field("EndTime", &UserStageGiftInfo::EndTime);
    return d;
}

} // namespace Nq::Game::Data
