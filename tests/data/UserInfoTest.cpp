// The player record's own rules on a fixed zone (UTC+8) and hand-set clocks.
#include <gtest/gtest.h>

#include <string>

#include "StoreTestClock.h"
#include "core/app/GameConfig.h"
#include "data/records/UserDateText.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"

using namespace Nq::Game::Data;

namespace {

class UserInfoTest : public store_test::ClockTest {};

TEST_F(UserInfoTest, FreshRecordBeforeNoonHasNoLoginDateAndFiveCollections) {
    SetLocal(2026, 3, 10, 11, 59, 0);
    UserInfo u;
    EXPECT_TRUE(u.LoginDate.IsNull());
    EXPECT_EQ(u.curDialyDiomond, 5);
    EXPECT_EQ(u.dialyDiomond, 5);
    ASSERT_EQ(u.UnlockTipTypeList.size(), 1u);
    EXPECT_EQ(u.UnlockTipTypeList[0], MainMenuViewTipType::Main);
    EXPECT_EQ(u.VersionCode, GameConfig::VersionCode);
    EXPECT_EQ(u.NextGetDaimondTime, Local(2026, 3, 10, 22, 0, 0));

    u.curDialyDiomond = 2;
    SetLocal(2026, 3, 10, 12, 0, 1);
    EXPECT_TRUE(u.ResetDialyDimond());
    EXPECT_EQ(u.LoginDate, "2026-03-10 00:00:00");
    EXPECT_EQ(u.curDialyDiomond, 5);
    u.curDialyDiomond = 1;
    EXPECT_FALSE(u.ResetDialyDimond()); // same day
    EXPECT_EQ(u.curDialyDiomond, 1);
}

TEST_F(UserInfoTest, FreshRecordAfterNoonTakesTodaysDate) {
    SetLocal(2026, 3, 10, 12, 30, 0);
    UserInfo u;
    EXPECT_EQ(u.LoginDate, "2026-03-10 00:00:00");
}

TEST_F(UserInfoTest, DailyDiamondsRenewOnceAfterDaysAwayAndOnlyFromNoon) {
    SetLocal(2026, 3, 10, 13, 0, 0);
    UserInfo u;
    u.curDialyDiomond = 0;
    SetLocal(2026, 3, 14, 11, 0, 0);
    EXPECT_FALSE(u.ResetDialyDimond());
    SetLocal(2026, 3, 14, 12, 0, 0);
    EXPECT_TRUE(u.ResetDialyDimond());
    EXPECT_EQ(u.curDialyDiomond, 5);
    EXPECT_FALSE(u.ResetDialyDimond());
}

TEST_F(UserInfoTest, UnreadableLoginDateCountsAsNever) {
    SetLocal(2026, 3, 10, 13, 0, 0);
    UserInfo u;
    for (const char* bad : {"garbage", "2026-13-40", "31/31/2026", ""}) {
        u.LoginDate = bad;
        u.curDialyDiomond = 0;
        EXPECT_TRUE(u.ResetDialyDimond()) << bad;
        EXPECT_EQ(u.curDialyDiomond, 5) << bad;
    }
    // Other readable forms of today are today.
    for (const char* same : {"2026/03/10", "3/10/2026 12:00:00 AM", "2026-03-10T00:00:00"}) {
        u.LoginDate = same;
        EXPECT_FALSE(u.ResetDialyDimond()) << same;
    }
}

TEST_F(UserInfoTest, CollectionsCoolDownOnTheGameClockThenWaitForTomorrowNoon) {
    SetLocal(2026, 3, 10, 14, 0, 0);
    UserInfo u;
    const int expectedMinutes[] = {5, 10, 30, 60};
    for (int i = 0; i < 4; ++i) {
        AdvanceGame(100);
        u.SetNextDailyDimond();
        EXPECT_EQ(u.nextDialyDiomond, GameNow() + expectedMinutes[i] * 60) << i;
        EXPECT_EQ(u.curDialyDiomond, 4 - i);
    }
    u.SetNextDailyDimond();
    EXPECT_EQ(u.nextDialyDiomond, Local(2026, 3, 11, 12, 0, 0));
    EXPECT_EQ(u.curDialyDiomond, 0);
    std::int64_t before = u.nextDialyDiomond;
    u.SetNextDailyDimond(); // none left: nothing changes
    EXPECT_EQ(u.nextDialyDiomond, before);
    EXPECT_EQ(u.curDialyDiomond, 0);
}

TEST_F(UserInfoTest, CoolDownIndexOutsideTheListIsClampedNotReadPast) {
    SetLocal(2026, 3, 10, 14, 0, 0);
    UserInfo u;
    u.diomondCold = {7};
    u.curDialyDiomond = 3; // index 2 of a one-entry list
    u.SetNextDailyDimond();
    EXPECT_EQ(u.nextDialyDiomond, GameNow() + 7 * 60);
    u.diomondCold.clear();
    std::int64_t before = u.nextDialyDiomond;
    u.SetNextDailyDimond();
    EXPECT_EQ(u.nextDialyDiomond, before);
    EXPECT_EQ(u.curDialyDiomond, 1);
    EXPECT_GE(Errors(), 1);
}

struct WindowCase {
    int h, m, s;
    int expectDayOffset, expectHour;
};

TEST_F(UserInfoTest, DiamondDropAndAdHireWindowsAreTenAndTwentyTwo) {
    const WindowCase cases[] = {
        {0, 0, 0, 0, 10}, {9, 59, 59, 0, 10}, {10, 0, 0, 0, 22}, {21, 59, 59, 0, 22}, {22, 0, 0, 1, 10}, {23, 59, 59, 1, 10},
    };
    for (const auto& c : cases) {
        SetLocal(2026, 3, 10, c.h, c.m, c.s);
        UserInfo u;
        std::int64_t expected = Local(2026, 3, 10 + c.expectDayOffset, c.expectHour, 0, 0);
        EXPECT_EQ(u.NextGetDaimondTime, expected) << c.h << ":" << c.m;
        u.CurAdHireTime = 4;
        EXPECT_TRUE(u.CheckAdHire());
        EXPECT_EQ(u.NextAdHireTime, expected);
        EXPECT_EQ(u.CurAdHireTime, 0);
    }
}

TEST_F(UserInfoTest, AdHiresAreKeptUntilTheWindowPasses) {
    SetLocal(2026, 3, 10, 9, 0, 0);
    UserInfo u;
    EXPECT_TRUE(u.CheckAdHire());
    EXPECT_EQ(u.NextAdHireTime, Local(2026, 3, 10, 10, 0, 0));
    u.CurAdHireTime = 3;
    SetLocal(2026, 3, 10, 10, 0, 0); // at the renewal time itself: not yet past it
    EXPECT_FALSE(u.CheckAdHire());
    EXPECT_EQ(u.CurAdHireTime, 3);
    SetLocal(2026, 3, 10, 10, 0, 1);
    EXPECT_TRUE(u.CheckAdHire());
    EXPECT_EQ(u.CurAdHireTime, 0);
    EXPECT_EQ(u.NextAdHireTime, Local(2026, 3, 10, 22, 0, 0));
}

class ShopGiftTest : public store_test::ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        UserRecordSources::Events() = [this](const std::string& e) { events.push_back(e); };
    }
    std::vector<std::string> events;
};

TEST_F(ShopGiftTest, OneOpenRoomGivesNothingAndChangesNothing) {
    UserInfo u;
    EXPECT_EQ(u.CheckShopGift(1), 0);
    EXPECT_TRUE(u.isFirstPay_antlibao3);
    EXPECT_EQ(u.shopGiftTime, 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(ShopGiftTest, OpenRoomsComeFromMapOneBranchOne) {
    UserHouseInfos houses;
    for (int branch : {1, 1, 2}) {
        auto h = std::make_shared<UserHouseInfo>();
        h->BranchId = branch;
        h->CurHouseLevel = UserHouseLevel::UHL_BaiPei;
        houses.UserHouseInfo_List.push_back(h);
    }
    UserRecordSources::HouseInfos() = [&](int mapId) { return mapId == 1 ? &houses : nullptr; };
    UserInfo u;
    EXPECT_EQ(u.CheckShopGift(), 2);
    EXPECT_EQ(u.shopGiftTime, RealNow() + 86400);
    EXPECT_FALSE(u.isFirstPay_antlibao3);
    EXPECT_EQ(events, std::vector<std::string>{"libao_099_popup"});
}

TEST_F(ShopGiftTest, PackCOfferRunningReturnsTwoWhateverTheRooms) {
    UserInfo u;
    u.isFirstPay_antlibao3 = false;
    u.shopGiftTime = GameNow() + 100;
    for (int rooms : {0, 3, 9}) EXPECT_EQ(u.CheckShopGift(rooms), 2) << rooms;
    EXPECT_TRUE(u.isFirstPay_antlibao4);
}

struct ShopCase {
    const char* name;
    bool first3, first4, sale3, sale4;
    int windowLeft; // seconds of the offer window left on the game clock
    int rooms;
    int expect;
    bool expectFirst4;
    const char* expectEvent;
};

TEST_F(ShopGiftTest, PackDOfferSteps) {
    const ShopCase cases[] = {
        {"C unsold, clears flag, C gone", true, true, false, true, 0, 2, 0, true, "libao_099_popup"},
        {"ended, too few rooms", false, true, true, true, 0, 4, 0, true, nullptr},
        {"ended, five rooms opens D", false, true, true, true, 0, 5, 3, false, nullptr},
        {"ended, five rooms, D sold", false, true, true, false, -5, 5, 0, false, nullptr},
        {"running, C gone, six rooms", false, true, false, true, 50, 6, 0, true, nullptr},
        {"running, C gone, seven rooms", false, true, false, true, 50, 7, 3, false, "libao_299_popup"},
        {"both opened, ended", false, false, true, true, 0, 9, 0, false, nullptr},
        {"both opened, running", false, false, true, true, 30, 0, 3, false, nullptr},
        {"both opened, running, D sold", false, false, true, false, 30, 0, 0, false, nullptr},
    };
    for (const auto& c : cases) {
        events.clear();
        UserInfo u;
        u.isFirstPay_antlibao3 = c.first3;
        u.isFirstPay_antlibao4 = c.first4;
        u.antlibao3 = c.sale3;
        u.antlibao4 = c.sale4;
        u.shopGiftTime = GameNow() + c.windowLeft;
        EXPECT_EQ(u.CheckShopGift(c.rooms), c.expect) << c.name;
        EXPECT_EQ(u.isFirstPay_antlibao4, c.expectFirst4) << c.name;
        if (c.first4 && !c.expectFirst4) {
            EXPECT_EQ(u.shopGiftTime, GameNow() + 86400) << c.name;
        }
        if (c.expectEvent) {
            EXPECT_EQ(events, std::vector<std::string>{c.expectEvent}) << c.name;
        } else {
            EXPECT_TRUE(events.empty()) << c.name;
        }
    }
}

TEST_F(UserInfoTest, StageGiftThresholdIsAConstant) { EXPECT_EQ(UserInfo::StageGiftBookNumIndex, 200); }

} // namespace
