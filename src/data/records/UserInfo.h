#pragma once
// The player's global state (store UserData, key -1): tutorial progress, gift-pack flags,
// the daily diamonds and their cool-downs, the diamond-drop and ad-hire windows, sound
// settings and the account. The rules here change the record in memory only; their
// callers call UpdateInfo.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/save/SharedString.h"
#include "data/tables/MainMenuViewTipType.h"
#include "data/tables/MainViewHireType.h"
#include "data/persist/UserBaseInfo.h"
#include "data/persist/UserBlankRecord.h"
#include "engine/platform/SystemLanguage.h"

namespace Nq::Game::Data {

class UserInfo : public UserBaseInfo {
public:
    SharedString LoginDate;
    TesselEngine::SystemLanguage Language = TesselEngine::SystemLanguage::English;
    bool isEndGuide = false;
    int GuideValue = 1;
    std::vector<int> GuideList;
    bool isPubblicityActive = false;
    bool isMergeAntActive = false;
    bool isFirstPay = true;
    bool isFirstPay_antlibao1 = true;
    bool isFirstPay_antlibao2 = true;
    bool isFirstPay_antlibao3 = true;
    bool isFirstPay_antlibao4 = true;
    bool antlibao3 = true;
    bool antlibao4 = true;
    std::int64_t shopGiftTime = 0;
    float Money = 0;
    int RandomId = 0;
    bool isFirstShowDoubleProfits = false;
    bool IsFirstShowWealthyAnim = false;
    int LastChooseWaiterAntIndex = -1;
    int GetBaoxiangCount = 0;
    std::int64_t NextGetDaimondTime = 0;
    bool IsBgmMute = false;
    bool IsEffectMute = false;
    std::vector<int> UnlockDiamondArray{10, 20, 30, 40, 50, 60, 70, 80, 100};
    int UnlockDiamondIndex = 0;
    int dialyDiomond = 5;
    int ReceiveDailyDimond = 10;
    int curDialyDiomond = 5;
    std::vector<int> diomondCold{5, 10, 30, 60};
    std::int64_t nextDialyDiomond = 0;
    std::vector<MainMenuViewTipType> UnlockTipTypeList{MainMenuViewTipType::Main};
    std::int64_t NextAdHireTime = 0;
    int CurAdHireTime = 0;
    MainViewHireType HireType = MainViewHireType::Price;
    int StageGiftGardenNum = 0;
    int StageGiftBookNum = 0;
    static constexpr int StageGiftBookNumIndex = 200; // not stored
    bool StageGiftBranch2 = false;
    bool StageGiftBranch3 = false;
    bool isFirstLogin = true;
    SharedString UserId;
    SharedString DeviceId;
    SharedString PassportId;
    SharedString Password; // cipher text only (UserPasswordCipher)
    int VersionCode = 0;

    // A new player record: defaults, then the daily diamonds, the tab list, the version
    // code and the diamond-drop window.
    UserInfo();
    // Plain defaults only, for reading the record back from its file.
    explicit UserInfo(UserBlankRecord);

    // Daily diamonds renewed at 12:00 local (real clock); true when renewed.
    bool ResetDialyDimond();
    // After a daily collection: the cool-down to the next one, and one fewer left today.
    void SetNextDailyDimond();
    // NextGetDaimondTime = the next of today 10:00, today 22:00, tomorrow 10:00 after now.
    void Init();
    // Gift type of the shop button: 0 none, 2 gift pack C, 3 gift pack D. The open rooms
    // are those of map 1 branch 1.
    int CheckShopGift();
    int CheckShopGift(int openHouseNum);
    // Renews the ad hires when the real now has passed NextAdHireTime; true when renewed.
    // Call it before the hire button reads CurAdHireTime.
    bool CheckAdHire();

    // The next of today 10:00, today 22:00 and tomorrow 10:00 after the real now.
    static std::int64_t NextTenOrTwentyTwo();

    // Enciphers and keeps the register reply's password; false (and nothing kept) when no
    // key could be had.
    bool SetPassword(const std::string& plain);
    // The plain password, for the login request only; none when there is none or it
    // cannot be deciphered on this install.
    std::optional<std::string> GetLoginPassword() const;

    static const SaveClass<UserInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
