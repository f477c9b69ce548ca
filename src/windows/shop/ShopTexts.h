#pragma once
// The text ids of the shop windows' own labels (the text table holds both languages).
class ShopTexts {
public:
    static constexpr int ShopTitle = 127;
    static constexpr int DailyTitle = 19740;
    static constexpr int DailyFree = 19741;
    static constexpr int DailyAd = 19742;
    // "Refresh in", a line break and the time left ("{0}").
    static constexpr int DailyRefresh = 19743;
    static constexpr int DailyLeft = 19744;
    static constexpr int DailyUsedUp = 19745;
    static constexpr int GiftSection = 19746;
    static constexpr int StarterPackage = 19747;
    static constexpr int AdvancePackage = 19748;
    static constexpr int Minutes = 19749;
    static constexpr int DailyGiftTitle = 19750;
    static constexpr int StageGiftTitle = 19751;
    static constexpr int GiftCoin = 19752;
    static constexpr int GiftCollect = 19753;
    static constexpr int GiftDouble = 19754;
    static constexpr int GiftClean = 19755;
    static constexpr int GiftTaken = 19756;
};
