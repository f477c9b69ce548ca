#pragma once
// One running gift offer: daily gifts (packs 11 and 12) run to tomorrow 12:00, the others
// four hours.
#include <cstdint>

#include "core/save/SaveClass.h"
#include "core/save/SharedString.h"

namespace Nq::Game::Data {

class UserStageGiftInfo {
public:
    SharedString Guid;
    int GiftId = 0;
    bool isDailyGift = false;
    std::int64_t LastTime = 0;
    std::int64_t EndTime = 0;

    UserStageGiftInfo() = default;
    explicit UserStageGiftInfo(int giftId);

    static const SaveClass<UserStageGiftInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
