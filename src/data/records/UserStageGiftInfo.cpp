#include "data/records/UserStageGiftInfo.h"

#include "core/time/DateTimeTool.h"
#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"
#include "engine/base/Guid.h"

namespace Nq::Game::Data {

using Nq::Tools::DateTimeTool;

UserStageGiftInfo::UserStageGiftInfo(int giftId)
    : Guid(TesselEngine::Guid::NewGuid().ToString(TesselEngine::Guid::Format::N)), GiftId(giftId) {
    if (giftId == 11 || giftId == 12) {
        isDailyGift = true;
        // Tomorrow 12:00 local: today's midnight + 1 day + 12 hours.
        LastTime = DateTimeTool::GetNowRealDayHourTimeStamp(36) - DateTimeTool::GetNowRealTimeStamp();
    } else {
        LastTime = 14400;
    }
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
