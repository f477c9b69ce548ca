// Daily gift offers and the removal of ended offers.
#include <gtest/gtest.h>

#include "StoreTestClock.h"
#include "data/records/UserAllShopInfo.h"
#include "data/records/UserHouseInfos.h"

using namespace Nq::Game::Data;

namespace {

class UserShopInfoTest : public store_test::ClockTest {
protected:
    static std::vector<int> Gifts(const UserAllShopInfo& s) {
        std::vector<int> out;
        for (const auto& g : s.UserStageGiftInfoList) out.push_back(g->GiftId);
        return out;
    }
};

TEST_F(UserShopInfoTest, FirstDailyGiftsComeWithTwoRoomsEvenBeforeNoonThenOncePerDay) {
    SetLocal(2026, 3, 10, 9, 0, 0);
    UserAllShopInfo s;
    EXPECT_FALSE(s.ResetDialyGift(1));
    EXPECT_TRUE(s.UserStageGiftInfoList.empty());
    EXPECT_TRUE(s.ResetDialyGift(2));
    EXPECT_EQ(Gifts(s), (std::vector<int>{11, 12}));
    EXPECT_EQ(s.LoginDate, "2026-03-10 00:00:00");

    SetLocal(2026, 3, 10, 13, 0, 0);
    EXPECT_FALSE(s.ResetDialyGift(2));
    SetLocal(2026, 3, 11, 11, 59, 59);
    EXPECT_FALSE(s.ResetDialyGift(2));
    SetLocal(2026, 3, 11, 12, 0, 0);
    EXPECT_TRUE(s.ResetDialyGift(2));
    EXPECT_EQ(s.UserStageGiftInfoList.size(), 4u);
}

TEST_F(UserShopInfoTest, DailyOffersRunToTomorrowNoonOthersFourHours) {
    SetLocal(2026, 3, 10, 9, 30, 15);
    UserStageGiftInfo daily(11), other(3);
    EXPECT_TRUE(daily.isDailyGift);
    EXPECT_EQ(daily.LastTime, Local(2026, 3, 11, 12, 0, 0) - RealNow());
    EXPECT_EQ(daily.EndTime, GameNow() + daily.LastTime);
    EXPECT_FALSE(other.isDailyGift);
    EXPECT_EQ(other.LastTime, 14400);
    EXPECT_EQ(other.EndTime, GameNow() + 14400);
    EXPECT_EQ(daily.Guid.str().size(), 32u);
    EXPECT_NE(daily.Guid, other.Guid);
}

TEST_F(UserShopInfoTest, DailyOfferTimeDropsTheFractionOfNow) {
    const struct {
        int hour, ms;
        std::int64_t expected;
    } cases[] = {{13, 0, 82800}, {13, 700, 82799}, {13, 1, 82799}, {23, 999, 46799}};
    for (const auto& c : cases) {
        SetLocal(2026, 3, 10, c.hour, 0, 0);
        AdvanceRealMs(c.ms);
        UserStageGiftInfo daily(12);
        EXPECT_EQ(daily.LastTime, c.expected) << c.hour << ":00:00." << c.ms;
    }
}

TEST_F(UserShopInfoTest, CheckRemovesOffersAtTheirEndAndRefreshesTheRest) {
    UserAllShopInfo s;
    for (int left : {10, 0, 3600, -5}) {
        auto g = std::make_shared<UserStageGiftInfo>(5);
        g->EndTime = GameNow() + left;
        g->LastTime = 1;
        s.UserStageGiftInfoList.push_back(g);
    }
    AdvanceGame(0.5);
    EXPECT_TRUE(s.Check());
    ASSERT_EQ(s.UserStageGiftInfoList.size(), 2u);
    EXPECT_EQ(s.UserStageGiftInfoList[0]->LastTime, 10); // 9.5 s left reads 10
    EXPECT_EQ(s.UserStageGiftInfoList[1]->LastTime, 3600);
    AdvanceGame(10);
    EXPECT_TRUE(s.Check());
    EXPECT_EQ(s.UserStageGiftInfoList.size(), 1u);
    EXPECT_FALSE(s.Check());
}

TEST_F(UserShopInfoTest, ReadRefreshMarksTheRecordChangedOnlyWhenItChanged) {
    UserHouseInfos houses;
    UserRecordSources::HouseInfos() = [&](int) { return &houses; };
    UserAllShopInfo s;
    EXPECT_FALSE(s.RefreshOnRead()); // no open rooms, no offers
    EXPECT_FALSE(s.IsChangeMarked());
    for (int i = 0; i < 2; ++i) {
        auto h = std::make_shared<UserHouseInfo>();
        h->BranchId = 1;
        h->CurHouseLevel = UserHouseLevel::UHL_BaiPei;
        houses.UserHouseInfo_List.push_back(h);
    }
    EXPECT_TRUE(s.RefreshOnRead());
    EXPECT_TRUE(s.IsChangeMarked());
    EXPECT_EQ(s.UserStageGiftInfoList.size(), 2u);

    UserAllShopInfo ended;
    ended.LoginDate = "2026-03-10 00:00:00";
    auto g = std::make_shared<UserStageGiftInfo>(7);
    g->EndTime = GameNow();
    ended.UserStageGiftInfoList.push_back(g);
    EXPECT_TRUE(ended.RefreshOnRead());
    EXPECT_TRUE(ended.IsChangeMarked());
    EXPECT_TRUE(ended.UserStageGiftInfoList.empty());
}

} // namespace
