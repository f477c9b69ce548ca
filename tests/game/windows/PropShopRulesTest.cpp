// The prop and shop windows' rules without their views, on hand-set clocks: the daily diamonds'
// waits on the game clock and their refill at noon on the real clock, gold pack values, stage
// gift paging and countdown text, the offers a pack may still be taken from, the backpack's
// order and grid, the use-prop count and the props received panel.
#include <gtest/gtest.h>

#include <chrono>

#include "../GameSceneSupport.h"
#include "core/time/DateTimeTool.h"
#include "core/time/GameClock.h"
#include "data/records/UserAllShopInfo.h"
#include "data/records/UserBackPackInfo.h"
#include "data/records/UserInfo.h"
#include "data/records/UserPropInfo.h"
#include "data/records/UserResInfo.h"
#include "data/records/UserStageGiftInfo.h"
#include "data/tables/ShopBaseInfos.h"
#include "windows/props/BackpackRules.h"
#include "windows/props/GetPropRules.h"
#include "windows/props/UsePropRules.h"
#include "windows/shop/GiftPackRules.h"
#include "windows/shop/ShopSceneRules.h"
#include "windows/shop/StageGiftRules.h"

namespace game_test {
namespace {

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;
using Nq::Tools::DateTimeTool;

// The scene's clocks without the scene: the real clock at `now` (10:30 UTC, the tests' zone), the
// game clock started at the same moment and moved by hand.
class PropShopRulesTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        GameClock::StartAt(now);
        GameClock::SetEngineTimeSource([this] { return engineSeconds; });
    }
    // The game clock alone moves (the real clock stands still).
    void AdvanceGame(double seconds) { engineSeconds += seconds; }
    // Both clocks move together, as while the game runs.
    void AdvanceBoth(double seconds) {
        engineSeconds += seconds;
        now += std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    }
    // The real clock at that hour of a day after today (the game clock follows).
    void RealDayHour(int daysLater, int hour) {
        const std::int64_t midnight = NowStamp() - NowStamp() % 86400;
        const std::int64_t target = midnight + daysLater * 86400 + hour * 3600;
        AdvanceBoth(static_cast<double>(target - NowStamp()));
    }
    static std::shared_ptr<UserStageGiftInfo> Offer(int giftId, std::int64_t secondsLeft = 3600) {
        auto g = std::make_shared<UserStageGiftInfo>(giftId);
        g->EndTime = DateTimeTool::GetNowTimeStamp() + secondsLeft;
        return g;
    }

    double engineSeconds = 0;
};

// --- the daily diamonds ---

TEST_F(PropShopRulesTest, AFreshPlayerClaimsOnceFreeThenByAdAfterEachWaitUntilTheDayIsUsedUp) {
    UserInfo user;
    UserResInfo res;
    ShopSceneRules::Daily d = ShopSceneRules::DailyState(user);
    EXPECT_EQ(d.status, ShopSceneRules::kDailyFree);
    EXPECT_EQ(d.curDialyDiomond, 5);
    EXPECT_EQ(d.diamond, 10);
    ASSERT_EQ(ShopSceneRules::PressKind(user, false), ShopSceneRules::Press::Free);
    ShopSceneRules::Claim(user, res);
    EXPECT_EQ(res.Diamond, 10);
    // Each later claim waits its minutes on the game clock, then is offered for an ad.
    const int waits[] = {5, 10, 30, 60};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        d = ShopSceneRules::DailyState(user);
        ASSERT_EQ(d.status, ShopSceneRules::kDailyWait);
        EXPECT_EQ(d.second, waits[i] * 60);
        EXPECT_EQ(d.curDialyDiomond, 4 - i);
        EXPECT_EQ(ShopSceneRules::PressKind(user, false), ShopSceneRules::Press::Nothing);
        AdvanceGame(waits[i] * 60 - 1);
        EXPECT_EQ(ShopSceneRules::DailyState(user).second, 1);
        EXPECT_EQ(ShopSceneRules::PressKind(user, false), ShopSceneRules::Press::Nothing) << "one second early";
        AdvanceGame(1);
        EXPECT_EQ(ShopSceneRules::DailyState(user).status, ShopSceneRules::kDailyAd);
        EXPECT_EQ(ShopSceneRules::PressKind(user, true), ShopSceneRules::Press::Nothing) << "an ad is on";
        ASSERT_EQ(ShopSceneRules::PressKind(user, false), ShopSceneRules::Press::Ad);
        ShopSceneRules::Claim(user, res);
        EXPECT_EQ(res.Diamond, 20 + 10 * i);
    }
    d = ShopSceneRules::DailyState(user);
    EXPECT_EQ(d.status, ShopSceneRules::kDailyUsedUp);
    EXPECT_EQ(d.curDialyDiomond, 0);
    EXPECT_EQ(ShopSceneRules::PressKind(user, false), ShopSceneRules::Press::Nothing);
}

TEST_F(PropShopRulesTest, TheClaimsRefillFromNoonOfALaterDayOnTheRealClockAndTheFreeClaimCanBeTaken) {
    // The day's five claims are all taken in the morning (10:30), after yesterday's refill.
    UserInfo user;
    UserResInfo res;
    user.LoginDate = "2026-12-25 00:00:00";
    for (int i = 0; i < 5; ++i) {
        user.nextDialyDiomond = 0;
        ShopSceneRules::Claim(user, res);
    }
    ASSERT_EQ(user.curDialyDiomond, 0);
    // The last claim waits for tomorrow noon ...
    EXPECT_EQ(user.nextDialyDiomond, DateTimeTool::GetNowRealDayHourTimeStamp(12) + 86400);
    struct Case {
        int days, hour;
        int status;
    } cases[] = {
        {0, 11, ShopSceneRules::kDailyUsedUp},  // not before noon
        {0, 12, ShopSceneRules::kDailyFree},    // ... but the claims come back at today's noon
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        RealDayHour(c.days, c.hour);
        const ShopSceneRules::Daily d = ShopSceneRules::DailyState(user);
        EXPECT_EQ(d.status, c.status);
    }
    EXPECT_EQ(user.curDialyDiomond, 5);
    // The free face shown is a press that gives: the refill cleared the wait for tomorrow noon.
    EXPECT_EQ(user.nextDialyDiomond, 0);
    ASSERT_EQ(ShopSceneRules::PressKind(user, false), ShopSceneRules::Press::Free);
    ShopSceneRules::Claim(user, res);
    EXPECT_EQ(res.Diamond, 60);
    // The same day gives no second refill.
    AdvanceBoth(3 * 3600);
    EXPECT_FALSE(ShopSceneRules::Refill(user));
    EXPECT_EQ(user.curDialyDiomond, 4);
    // Days away refill once, at noon.
    RealDayHour(2, 11);
    EXPECT_FALSE(ShopSceneRules::Refill(user));
    RealDayHour(0, 12);
    EXPECT_TRUE(ShopSceneRules::Refill(user));
    EXPECT_EQ(user.curDialyDiomond, 5);
}

TEST_F(PropShopRulesTest, ARefillDuringAWaitShowsTheFreeClaimAndItsPressTakesIt) {
    // Yesterday's claims, two left, the next one not before 12:30.
    UserInfo user;
    user.LoginDate = "2026-12-25 00:00:00";
    user.curDialyDiomond = 3;
    user.nextDialyDiomond = DateTimeTool::GetNowTimeStamp() + 2 * 3600;
    EXPECT_EQ(ShopSceneRules::DailyState(user).status, ShopSceneRules::kDailyWait);
    // Noon refills today's five; the entry shows the free claim, and the press takes it.
    RealDayHour(0, 12);
    EXPECT_EQ(ShopSceneRules::DailyState(user).status, ShopSceneRules::kDailyFree);
    EXPECT_EQ(ShopSceneRules::PressKind(user, false), ShopSceneRules::Press::Free);
}

// --- gold packs ---

TEST_F(PropShopRulesTest, AGoldPackIsWorthItsRentBundlesAndPlainGoldOnly) {
    struct Case {
        std::vector<int> ids, nums;
        IdleNum rent;
        IdleNum value;
    } cases[] = {
        {{15}, {60}, IdleNum(25), IdleNum(1500)},                   // 60 rent bundles of 25
        {{11}, {999}, IdleNum(25), IdleNum(999)},                   // plain gold
        {{15, 11}, {2, 5}, IdleNum(7), IdleNum(19)},                // both, in order
        {{12, 51, 210}, {5, 1, 1800}, IdleNum(25), IdleNum::zero},  // neither kind: nothing
        {{15}, {60}, IdleNum::zero, IdleNum::zero},                 // no rooms yet
        {{15, 11}, {-3, 0}, IdleNum(25), IdleNum::zero},            // no amount
        {{15, 11}, {4}, IdleNum(25), IdleNum(100)},                 // an amount missing
        {{99999}, {10}, IdleNum(25), IdleNum::zero},                // no such prop
        {{15}, {1000000}, IdleNum(5, 3), IdleNum(5, 5)},            // big numbers carry
    };
    for (const Case& c : cases) {
        GoldBaseInfo row;
        row.PropIds = c.ids;
        row.PropNums = c.nums;
        EXPECT_EQ(ShopSceneRules::GoldValue(row, c.rent), c.value) << c.ids.size() << " " << c.rent.ToString();
    }
}

TEST_F(PropShopRulesTest, TextsTakeTheirValueForEveryPlaceholderAndNoOtherBrace) {
    EXPECT_EQ(ShopSceneRules::Fill("{0} diamonds", "60"), "60 diamonds");
    EXPECT_EQ(ShopSceneRules::Fill("{0}+{0}", "{0}"), "{0}+{0}");
    EXPECT_EQ(ShopSceneRules::Fill("{1} {}", "x"), "{1} {}");
    EXPECT_EQ(ShopSceneRules::Fill("Refresh in\r\n{0}", "05:00"), "Refresh in\r\n05:00");
}

// --- stage gifts ---

TEST_F(PropShopRulesTest, PagingPassesOverDailyOffersAndStopsAtTheEnds) {
    const StageGiftRules::OfferList list = {Offer(11), Offer(7), Offer(12), Offer(9), nullptr, Offer(10), Offer(12)};
    struct Case {
        int from, left, right;
    } cases[] = {
        {1, -1, 3},   // gift 7: nothing stage to its left; right skips daily 12
        {3, 1, 5},    // gift 9: back to 7; forward over the missing record to 10
        {5, 3, -1},   // gift 10: only a daily offer after it
        {0, -1, 1},   // a daily offer shown: left is the start
        {-1, -1, 1},  // the shown offer is not in the list: right starts from place 0
        {6, 5, -1},   // the last place
        {9, 5, -1},   // beyond the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(StageGiftRules::StepLeft(list, c.from), c.left);
        EXPECT_EQ(StageGiftRules::StepRight(list, c.from), c.right);
    }
    EXPECT_EQ(StageGiftRules::StepRight({}, -1), -1);
    EXPECT_EQ(StageGiftRules::IndexOf(list, list[3]->Guid.str()), 3);
    EXPECT_EQ(StageGiftRules::IndexOf(list, "no-such-offer"), -1);
}

TEST_F(PropShopRulesTest, TheTimeLeftIsCutToWholeSecondsAndShownAsHoursMinutesSeconds) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{30, "00:00:30"},    {14400, "04:00:00"}, {3599, "00:59:59"},
                 {90061, "01:01:01"}, {0, "00:00:00"},     {-5, "00:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(StageGiftRules::TimeText(c.seconds), c.text) << c.seconds;
    // A new offer of a stage gift has four hours.
    EXPECT_EQ(StageGiftRules::TimeText(StageGiftRules::SecondsLeft(UserStageGiftInfo(7).EndTime)), "04:00:00");
    const std::int64_t end = DateTimeTool::GetNowTimeStamp() + 30;
    EXPECT_EQ(StageGiftRules::SecondsLeft(end), 30);
    AdvanceGame(0.6);
    EXPECT_EQ(StageGiftRules::SecondsLeft(end), 29) << "cut toward zero";
    AdvanceGame(30);
    EXPECT_LE(StageGiftRules::SecondsLeft(end), 0);
}

TEST_F(PropShopRulesTest, OnlyTheShownOfferWhilePendingAndUnexpiredMayBeTakenAndItIsTheOneRemoved) {
    UserAllShopInfo shop;
    auto first = Offer(7);
    auto second = Offer(7);
    auto ended = Offer(9, 5);
    shop.UserStageGiftInfoList = {first, second, ended};
    // The second of two offers of one pack is found and removed by its own id.
    EXPECT_EQ(StageGiftRules::Pending(shop, second->Guid.str()), second);
    EXPECT_TRUE(StageGiftRules::Remove(shop, second->Guid.str()));
    ASSERT_EQ(shop.UserStageGiftInfoList.size(), 2u);
    EXPECT_EQ(shop.UserStageGiftInfoList[0], first);
    EXPECT_FALSE(StageGiftRules::Remove(shop, second->Guid.str()));
    EXPECT_EQ(StageGiftRules::Pending(shop, second->Guid.str()), nullptr) << "already taken";
    // An offer whose time is up is not pending, even while still listed.
    EXPECT_NE(StageGiftRules::Pending(shop, ended->Guid.str()), nullptr);
    AdvanceGame(5);
    EXPECT_EQ(StageGiftRules::Pending(shop, ended->Guid.str()), nullptr);
}

// --- gift packs ---

TEST_F(PropShopRulesTest, ADailyPackIsPendingOnlyWhileAnUnexpiredOfferOfItIsListed) {
    UserAllShopInfo shop;
    EXPECT_FALSE(GiftPackRules::IsPending(shop, 11));
    shop.UserStageGiftInfoList = {Offer(11, 10), Offer(12), Offer(11), Offer(7)};
    EXPECT_TRUE(GiftPackRules::IsPending(shop, 11));
    EXPECT_TRUE(GiftPackRules::IsPending(shop, 12));
    EXPECT_FALSE(GiftPackRules::IsPending(shop, 13));
    EXPECT_EQ(GiftPackRules::RemoveOffers(shop, 11), 2u) << "every offer of the pack goes";
    ASSERT_EQ(shop.UserStageGiftInfoList.size(), 2u);
    EXPECT_EQ(shop.UserStageGiftInfoList[0]->GiftId, 12);
    EXPECT_EQ(shop.UserStageGiftInfoList[1]->GiftId, 7);
    shop.UserStageGiftInfoList = {Offer(12, 2)};
    AdvanceGame(3);
    EXPECT_FALSE(GiftPackRules::IsPending(shop, 12)) << "its time is up";
}

// --- the prop windows ---

TEST_F(PropShopRulesTest, TheBackpackShowsNewPropsFirstThenByKindAndIdInWholeRowsOfAtLeastNineCells) {
    auto prop = [](int id, PropType type, bool isNew) {
        auto p = std::make_shared<UserPropInfo>();
        p->PropUid = "uid" + std::to_string(id);
        p->PropId = id;
        p->PropType = type;
        p->IsNewGet = isNew;
        return p;
    };
    std::vector<std::shared_ptr<UserPropInfo>> list = {
        prop(211, PropType::AutoDoubleProfits, false), nullptr,
        prop(51, PropType::SpecialAnt, false),         prop(241, PropType::AutoAntSpeed, true),
        prop(52, PropType::SpecialAnt, false),         prop(201, PropType::InstantGold, true)};
    BackpackRules::Sort(list);
    std::vector<int> order;
    for (const auto& p : list) order.push_back(p ? p->PropId : 0);
    EXPECT_EQ(order, (std::vector<int>{201, 241, 51, 52, 211, 0}));
    const std::pair<int, int> cells[] = {{0, 9}, {1, 9}, {9, 9}, {10, 12}, {12, 12}, {13, 15}, {-1, 9}};
    for (auto [n, shown] : cells) EXPECT_EQ(BackpackRules::CellCount(n), shown) << n;
    UserBackPackInfo pack;
    pack.UserPropInfos = list;
    EXPECT_TRUE(BackpackRules::ClearNewMarks(pack));
    for (const auto& p : pack.UserPropInfos) EXPECT_TRUE(!p || !p->IsNewGet);
    EXPECT_FALSE(BackpackRules::ClearNewMarks(pack)) << "nothing left to clear";
}

TEST_F(PropShopRulesTest, TheUseCountStaysBetweenOneAndTheCountOwnedAndAUsedUpPropLeavesTheBackpack) {
    struct Case {
        int count, owned, held;
        bool reduce, add;
    } cases[] = {{1, 1, 1, false, false},
                 {0, 3, 1, false, true},
                 {4, 3, 3, true, false},
                 {2, 3, 2, true, true},
                 {5, 0, 1, false, false}};
    for (const Case& c : cases) {
        const int held = UsePropRules::Clamp(c.count, c.owned);
        EXPECT_EQ(held, c.held) << c.count << "/" << c.owned;
        EXPECT_EQ(UsePropRules::CanReduce(held), c.reduce) << c.count << "/" << c.owned;
        EXPECT_EQ(UsePropRules::CanAdd(held, c.owned), c.add) << c.count << "/" << c.owned;
    }
    EXPECT_FALSE(UsePropRules::IsValid(0, 3));
    EXPECT_FALSE(UsePropRules::IsValid(4, 3));
    EXPECT_TRUE(UsePropRules::IsValid(3, 3));
    UserBackPackInfo pack;
    auto a = std::make_shared<UserPropInfo>();
    a->PropNum = 3;
    auto b = std::make_shared<UserPropInfo>();
    b->PropNum = 1;
    pack.UserPropInfos = {a, b};
    EXPECT_FALSE(UsePropRules::TakeUsed(pack, *a, 2));
    EXPECT_EQ(a->PropNum, 1);
    EXPECT_TRUE(UsePropRules::TakeUsed(pack, *a, 1));
    ASSERT_EQ(pack.UserPropInfos.size(), 1u);
    EXPECT_EQ(pack.UserPropInfos[0], b);
}

TEST_F(PropShopRulesTest, ThePropsReceivedPanelIsSevenHundredHighUpToFourPropsThenGrowsByRowsOfFour) {
    const std::pair<int, float> cases[] = {{0, 700}, {1, 700},  {4, 700},   {5, 900},
                                           {8, 900}, {9, 1100}, {12, 1100}, {13, 1300}};
    for (auto [n, h] : cases) {
        EXPECT_EQ(GetPropRules::PanelSize(n).x, 1080.0f) << n;
        EXPECT_EQ(GetPropRules::PanelSize(n).y, h) << n;
    }
}

}  // namespace
}  // namespace game_test
