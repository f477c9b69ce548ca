/*
 * Applies the time and progress rules of the player's record: daily diamonds, the drop and ad-hire
 * windows, the gift offers and the stored password. The rules compare clock stamps with fields of
 * the record and move those fields on when a window has passed, so several of the checks also
 * change state. Daily collection renews the count before spending from it, and the drop and
 * ad-hire windows share one schedule.
 */
#include "data/records/UserInfo.h"

#include <algorithm>

#include "core/time/DateTimeTool.h"
#include "core/app/GameConfig.h"
#include "data/records/UserDateText.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserPasswordCipher.h"
#include "data/persist/UserRecordSources.h"
#include "data/persist/UserSaveEnums.h"
#include "engine/base/Debug.h"

namespace Nq::Game::Data {

using Nq::Tools::DateTimeTool;

// Reads no clock and computes no windows; the in-class defaults stand until saved fields replace
// them.
UserInfo::UserInfo(UserBlankRecord) {}

// LoginDate is still empty here, so after 12:00 the reset stamps today and no second renewal
// happens that day. Before 12:00 it stays empty and the first check after noon renews.
UserInfo::UserInfo() {
    ResetDialyDimond();
    dialyDiomond = 5;
    curDialyDiomond = 5;
    UnlockTipTypeList = {MainMenuViewTipType::Main};
    VersionCode = GameConfig::VersionCode;
    Init();
}

// Renewal needs both the noon mark and a new calendar day. Last renewed on day 100, a call later
// that day sees a difference of 0 and does nothing; day 101 renews from 12:00 on. A stored date
// ahead of today gives a negative difference and also waits.
bool UserInfo::ResetDialyDimond() {
    if (DateTimeTool::GetNowRealTimeStamp() < DateTimeTool::GetNowRealDayHourTimeStamp(12)) return false;
    if (!LoginDate.IsNullOrEmpty()) {
        // An unreadable date counts as "never": the renewal is due.
        auto last = UserDateText::ParseDayIndex(LoginDate.str());
        if (last && UserDateText::TodayDayIndex() - *last < 1) return false;
    }
    LoginDate = UserDateText::TodayText();
    curDialyDiomond = dialyDiomond;
    return true;
}

// The wait grows with each collection. With 5 a day and the default list, counts 5, 4, 3 and 2
// pick indexes 0 to 3 and wait 5, 10, 30 and 60 minutes; count 1 uses the noon mark instead.
void UserInfo::SetNextDailyDimond() {
    // Renew first, so a collection after the renewal time is taken from the refilled count, not
    // from yesterday's remainder.
    ResetDialyDimond();
    if (curDialyDiomond < 1) return;
    if (curDialyDiomond == 1) {
        nextDialyDiomond = DateTimeTool::GetNowRealDayHourTimeStamp(12) + 86400;
    } else if (diomondCold.empty()) {
        TesselEngine::Debug::LogError("获取参数信息错误 ： diomondCold");
    } else {
        // A count outside the cool-down list takes its nearest end rather than reading past it.
        long long index = static_cast<long long>(dialyDiomond) - curDialyDiomond;
        long long last = static_cast<long long>(diomondCold.size()) - 1;
        // For example, a count of 7 with 5 a day gives index -2, which becomes 0.
        if (index < 0 || index > last) {
            TesselEngine::Debug::LogWarning(fmt::format("获取参数信息错误 ： diomondCold[{0}]", index));
            index = std::clamp(index, 0LL, last);
        }
        nextDialyDiomond = DateTimeTool::GetNowTimeStamp() + static_cast<std::int64_t>(diomondCold[index]) * 60;
    }
    --curDialyDiomond;
}

// The comparisons are strict, so the result is later than now: 09:00 gives 10:00, exactly 10:00
// gives 22:00, and 22:00 gives tomorrow's 10:00.
std::int64_t UserInfo::NextTenOrTwentyTwo() {
    std::int64_t now = DateTimeTool::GetNowRealTimeStamp();
    std::int64_t ten = DateTimeTool::GetNowRealDayHourTimeStamp(10);
    if (now < ten) return ten;
    std::int64_t twentyTwo = DateTimeTool::GetNowRealDayHourTimeStamp(22);
    if (now < twentyTwo) return twentyTwo;
    return ten + 24 * 3600;
}

void UserInfo::Init() { NextGetDaimondTime = NextTenOrTwentyTwo(); }

// A map record that cannot be had counts as no open rooms.
int UserInfo::CheckShopGift() {
    UserHouseInfos* houses = UserRecordSources::GetHouseInfos(1);
    return CheckShopGift(houses ? houses->GetOpenHouseNum(1) : 0);
}

// Works as a sequence kept in the two isFirstPay flags, each cleared once when its offer starts.
// Both offers share shopGiftTime, so starting the second overwrites the first one's end. Asking
// for the type can therefore start a window and send an event.
int UserInfo::CheckShopGift(int openHouseNum) {
    auto windowEnded = [&] { return DateTimeTool::GetNowDiffTime(shopGiftTime) <= 0; };
    if (isFirstPay_antlibao3) {
        if (openHouseNum < 2) return 0;
        isFirstPay_antlibao3 = false;
        shopGiftTime = DateTimeTool::GetNowRealTimeStamp() + 86400;
        UserRecordSources::SendEvent("libao_099_popup");
        return antlibao3 ? 2 : 0;
    }
    if (isFirstPay_antlibao4) {
        // Once the first window has ended, 5 open rooms start the second offer. While it still
        // runs, antlibao3 keeps the first on show, and without it 7 rooms are needed: 6 rooms give
        // 0 now and start the offer after the window ends.
        if (windowEnded()) {
            if (openHouseNum < 5) return 0;
            shopGiftTime = DateTimeTool::GetNowTimeStamp() + 86400;
            isFirstPay_antlibao4 = false;
        } else {
            if (antlibao3) return 2;
            if (openHouseNum < 7) return 0;
            shopGiftTime = DateTimeTool::GetNowTimeStamp() + 86400;
            isFirstPay_antlibao4 = false;
            UserRecordSources::SendEvent("libao_299_popup");
        }
    } else if (windowEnded()) {
        return 0;
    }
    // Reached when the second window has just been started or is still running.
    return antlibao4 ? 3 : 0;
}

// The exact moment of NextAdHireTime does not renew yet. The default of 0 makes the first check
// renew.
bool UserInfo::CheckAdHire() {
    if (DateTimeTool::GetNowRealTimeStamp() <= NextAdHireTime) return false;
    NextAdHireTime = NextTenOrTwentyTwo();
    CurAdHireTime = 0;
    return true;
}

// On failure an earlier password is dropped too, so a stale one is not used for the next login.
bool UserInfo::SetPassword(const std::string& plain) {
    auto sealed = UserPasswordCipher::Encipher(plain);
    if (!sealed) {
        Password = nullptr;
        return false;
    }
    Password = *sealed;
    return true;
}

// No stored password returns silently; only one that fails to decipher is logged, without its
// text.
std::optional<std::string> UserInfo::GetLoginPassword() const {
    if (Password.IsNullOrEmpty()) return std::nullopt;
    auto plain = UserPasswordCipher::Decipher(Password.str());
    if (!plain) TesselEngine::Debug::LogWarning("[UserInfo] the saved password cannot be deciphered on this install");
    return plain;
}

// The factory builds the blank form, so loading does not run the new-player setup.
const SaveClass<UserInfo>& UserInfo::SaveClassInfo() {
    static const SaveClass<UserInfo> d =
        SaveClass<UserInfo>("Nq.Game.Data.UserInfo", SaveLibrary::Game)
            .Field("LoginDate", &UserInfo::LoginDate)
            .Field("Language", &UserInfo::Language)
            .Field("isEndGuide", &UserInfo::isEndGuide)
            .Field("GuideValue", &UserInfo::GuideValue)
            .Field("GuideList", &UserInfo::GuideList)
            .Field("isPubblicityActive", &UserInfo::isPubblicityActive)
            .Field("isMergeAntActive", &UserInfo::isMergeAntActive)
            .Field("isFirstPay", &UserInfo::isFirstPay)
            .Field("isFirstPay_antlibao1", &UserInfo::isFirstPay_antlibao1)
            .Field("isFirstPay_antlibao2", &UserInfo::isFirstPay_antlibao2)
            .Field("isFirstPay_antlibao3", &UserInfo::isFirstPay_antlibao3)
            .Field("isFirstPay_antlibao4", &UserInfo::isFirstPay_antlibao4)
            .Field("antlibao3", &UserInfo::antlibao3)
            .Field("antlibao4", &UserInfo::antlibao4)
            .Field("shopGiftTime", &UserInfo::shopGiftTime)
            .Field("Money", &UserInfo::Money)
            .Field("RandomId", &UserInfo::RandomId)
            .Field("isFirstShowDoubleProfits", &UserInfo::isFirstShowDoubleProfits)
            .Field("IsFirstShowWealthyAnim", &UserInfo::IsFirstShowWealthyAnim)
            .Field("LastChooseWaiterAntIndex", &UserInfo::LastChooseWaiterAntIndex)
            .Field("GetBaoxiangCount", &UserInfo::GetBaoxiangCount)
            .Field("NextGetDaimondTime", &UserInfo::NextGetDaimondTime)
            .Field("IsBgmMute", &UserInfo::IsBgmMute)
            .Field("IsEffectMute", &UserInfo::IsEffectMute)
            .ArrayField("UnlockDiamondArray", &UserInfo::UnlockDiamondArray)
            .Field("UnlockDiamondIndex", &UserInfo::UnlockDiamondIndex)
            .Field("dialyDiomond", &UserInfo::dialyDiomond)
            .Field("ReceiveDailyDimond", &UserInfo::ReceiveDailyDimond)
            .Field("curDialyDiomond", &UserInfo::curDialyDiomond)
            .ArrayField("diomondCold", &UserInfo::diomondCold)
            .Field("nextDialyDiomond", &UserInfo::nextDialyDiomond)
            .Field("UnlockTipTypeList", &UserInfo::UnlockTipTypeList)
            .Field("NextAdHireTime", &UserInfo::NextAdHireTime)
            .Field("CurAdHireTime", &UserInfo::CurAdHireTime)
            .Field("HireType", &UserInfo::HireType)
            .Field("StageGiftGardenNum", &UserInfo::StageGiftGardenNum)
            .Field("StageGiftBookNum", &UserInfo::StageGiftBookNum)
            .Field("StageGiftBranch2", &UserInfo::StageGiftBranch2)
            .Field("StageGiftBranch3", &UserInfo::StageGiftBranch3)
            .Field("isFirstLogin", &UserInfo::isFirstLogin)
            .Field("UserId", &UserInfo::UserId)
            .Field("DeviceId", &UserInfo::DeviceId)
            .Field("PassportId", &UserInfo::PassportId)
            .Field("Password", &UserInfo::Password)
            .Field("VersionCode", &UserInfo::VersionCode)
            .Base(UserBaseInfo::SaveClassInfo())
            .Factory([] { return std::make_shared<UserInfo>(UserBlankRecord{}); });
    return d;
}

} // namespace Nq::Game::Data
