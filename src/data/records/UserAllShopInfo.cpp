/*
 * Renews the daily gift offers and drops the ended ones. RefreshOnRead runs both steps and is the
 * one place here that marks the record changed; the steps called alone only report what they did.
 */
#include "data/records/UserAllShopInfo.h"

#include "core/time/DateTimeTool.h"
#include "core/num/IdleNumSave.h"
#include "data/records/UserDateText.h"
#include "data/records/UserHouseInfos.h"
#include "data/persist/UserRecordSources.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

using Nq::Tools::DateTimeTool;

// With no house record the count is 0, so nothing is added.
bool UserAllShopInfo::ResetDialyGift() {
    UserHouseInfos* houses = UserRecordSources::GetHouseInfos(1);
    return ResetDialyGift(houses ? houses->GetOpenHouseNum(1) : 0);
}

bool UserAllShopInfo::ResetDialyGift(int openHouseNum) {
    if (openHouseNum < 2) return false;
    if (!LoginDate.IsNullOrEmpty()) {
        // The noon limit applies only once a date is stored.
        if (DateTimeTool::GetNowRealTimeStamp() < DateTimeTool::GetNowRealDayHourTimeStamp(12)) return false;
        // An unreadable date counts as "never".
        auto last = UserDateText::ParseDayIndex(LoginDate.str());
        // Day 100 stored and day 101 today gives 1, so it renews; the same day, or a stored date
        // in the future, is refused.
        if (last && UserDateText::TodayDayIndex() - *last < 1) return false;
    }
    LoginDate = UserDateText::TodayText();
    UserStageGiftInfoList.push_back(std::make_shared<UserStageGiftInfo>(11));
    UserStageGiftInfoList.push_back(std::make_shared<UserStageGiftInfo>(12));
    return true;
}

bool UserAllShopInfo::Check() {
    bool removed = false;
    // Walks backwards so that an erase does not shift entries still to be visited. Null entries
    // are kept.
    for (size_t i = UserStageGiftInfoList.size(); i-- > 0;) {
        auto& gift = UserStageGiftInfoList[i];
        if (!gift) continue;
        gift->LastTime = DateTimeTool::GetNowDiffTime(gift->EndTime);
        if (gift->LastTime <= 0) {
            UserStageGiftInfoList.erase(UserStageGiftInfoList.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        }
    }
    return removed;
}

bool UserAllShopInfo::RefreshOnRead() {
    bool changed = ResetDialyGift();
    // Check stands first in the expression so that it runs even when gifts were just added, which
    // also gives those their LastTime.
    changed = Check() || changed;
    if (changed) MarkChanged();
    return changed;
}

const SaveClass<UserAllShopInfo>& UserAllShopInfo::SaveClassInfo() {
    static const SaveClass<UserAllShopInfo> d =
        SaveClass<UserAllShopInfo>("Nq.Game.Data.UserAllShopInfo", SaveLibrary::Game)
            .Field("LoginDate", &UserAllShopInfo::LoginDate)
            .Field("UserStageGiftInfoList", &UserAllShopInfo::UserStageGiftInfoList)
            .Base(UserBaseInfo::SaveClassInfo());
    return d;
}

} // namespace Nq::Game::Data
