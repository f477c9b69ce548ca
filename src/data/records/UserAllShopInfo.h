#pragma once
// The timed gift offers (store UserShopData, key -1) and the date of the last daily-gift
// renewal. Every read of the store runs RefreshOnRead.
#include <memory>
#include <vector>

#include "core/save/SaveClass.h"
#include "core/save/SharedString.h"
#include "data/persist/UserBaseInfo.h"
#include "data/records/UserStageGiftInfo.h"

namespace Nq::Game::Data {

class UserAllShopInfo : public UserBaseInfo {
public:
    SharedString LoginDate;
    std::vector<std::shared_ptr<UserStageGiftInfo>> UserStageGiftInfoList;

    // Adds the daily gifts 11 and 12 once a day (from 12:00 local, the very first time as soon
    // as two rooms are open); true when added. The open rooms are those of map 1 branch 1.
    bool ResetDialyGift();
    bool ResetDialyGift(int openHouseNum);
    // Refreshes LastTime of every offer and removes the ended ones; true when any was removed.
    bool Check();
    // What every read of the store runs: ResetDialyGift, then Check. A change marks the
    // record changed (MarkChanged) so that it reaches the file.
    bool RefreshOnRead();

    static const SaveClass<UserAllShopInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
