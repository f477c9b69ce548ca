// Customer-kind levels, garden purchase steps and snack-stand earnings.
#include <gtest/gtest.h>

#include <cmath>

#include "StoreTestClock.h"
#include "data/tables/AnimalBaseInfos.h"
#include "data/tables/AntBaseInfos.h"
#include "data/records/UserAntInfos.h"
#include "data/tables/GardenBaseInfo.h"
#include "data/tables/GardenData.h"
#include "data/tables/MapBranchData.h"
#include "data/persist/ModelDataRoot.h"
#include "data/tables/SnackStandInfos.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserGardenInfo.h"
#include "data/records/UserMapInfos.h"
#include "data/records/UserSnackStandInfos.h"

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

namespace {

// Adds one branch row and one customer kind to the hand-set clocks. The three branch rates differ
// (2, 3 and 0.5), so a value scaled by the wrong rate shows up in the results.
class RecordRulesTest : public store_test::ClockTest {
protected:
    // The base set-up runs first to install the clocks; the root is then cleared so that tables
    // from an earlier test cannot mix with the row added here.
    void SetUp() override {
        ClockTest::SetUp();
        ModelDataRoot::Instance().Clear();
        auto branches = std::make_shared<MapBranchInfos>();
        MapBranchBaseInfo b;
        b.MapId = 1;
        b.BranchId = 2;
        b.AnimRentTipRate = 2.0f;
        b.AnimAddEarnRate = 3.0f;
        b.AnimUpgradeRate = 0.5f;
        b.AnimUpdBaseGold = IdleNum(100);
        branches->MapBranchBaseInfo_List = {b};
        ModelDataRoot::Instance().GetData<MapBranchData>().UpdateInfo(branches, -1);
        kind.MapId = 1;
        kind.AnimId = 7;
        kind.MaxLevel = 3;
        kind.IsWealthy = true;
        kind.AnimApperaWeight = 9;
        kind.DiamondPrice = 40;
        // Each list is indexed by level - 1 and has three entries to match MaxLevel 3. The upgrade
        // price for reaching level 2 is thus the second entry, 50.
        kind.RentTips = {IdleNum(10), IdleNum(15), IdleNum(25)};
        kind.AddEarnings = {IdleNum(1), IdleNum(2), IdleNum(3)};
        kind.UpgradePieces = {IdleNum(0), IdleNum(50), IdleNum(80)};
    }
    // Undoes the set-up in reverse: the tables go while the test clocks are still installed, then
    // the base restores the real ones.
    void TearDown() override {
        ModelDataRoot::Instance().Clear();
        ClockTest::TearDown();
    }
    AnimalBaseInfo kind;
};

TEST_F(RecordRulesTest, CustomerLevelsScaleByTheBranchRates) {
    UserAnimInfo a(2, kind);
    // A new customer of this kind first appears five seconds after the current game time; a kind
    // left at its defaults gets 0 instead, as the next test shows.
    EXPECT_EQ(a.NextAppearTime, GameNow() + 5);
    EXPECT_TRUE(a.IsNewFlag);
    EXPECT_EQ(a.MaxLevel, 3);
    ASSERT_TRUE(a.SetInfoByLv(kind, 1));
    // Level 1 rent is 10 x 2 = 20, and the earnings on the next line are 1 x 3 = 3.
    EXPECT_EQ(*a.CurRentValue, IdleNum(20));
    EXPECT_EQ(*a.CurEarnValue, IdleNum(3));
    EXPECT_EQ(*a.NextAddRent, IdleNum(10));   // (15 - 10) x 2
    EXPECT_EQ(*a.NextUpdPiece, IdleNum(75));  // (100 + 50) x 0.5
    // At the top level the rent is 25 x 2 = 50 and there is no next level to read, so the next
    // rent and next price become zero.
    ASSERT_TRUE(a.SetInfoByLv(kind, 3));
    EXPECT_EQ(*a.CurRentValue, IdleNum(50));
    EXPECT_EQ(*a.NextAddRent, IdleNum::zero);
    EXPECT_EQ(*a.NextUpdPiece, IdleNum::zero);
}

TEST_F(RecordRulesTest, CustomerLevelsOutsideTheRangeOrDataChangeNothing) {
    UserAnimInfo a(2, kind);
    ASSERT_TRUE(a.SetInfoByLv(kind, 2));
    // Covers both sides of the range 1 to 3. A refused level must leave the earlier state whole:
    // level 2 with rent 15 x 2 = 30.
    for (int bad : {0, -1, 4}) {
        EXPECT_FALSE(a.SetInfoByLv(kind, bad)) << bad;
        EXPECT_EQ(a.CurLevel, 2);
        EXPECT_EQ(*a.CurRentValue, IdleNum(30));
    }
    AnimalBaseInfo shortKind = kind;
    shortKind.UpgradePieces.resize(2); // level 3's price is missing
    EXPECT_TRUE(a.SetInfoByLv(shortKind, 1));
    // Level 2 has its own rent, but the price of the step to level 3 is gone, so the whole change
    // is refused and the level stays 1.
    EXPECT_FALSE(a.SetInfoByLv(shortKind, 2));
    EXPECT_EQ(a.CurLevel, 1);
    UserAnimInfo lost(5, kind); // no branch row
    EXPECT_FALSE(lost.SetInfoByLv(kind, 1));
    // The value can be dereferenced even after the refusal, since it starts as zero and not as
    // null.
    EXPECT_EQ(*lost.CurRentValue, IdleNum::zero);
    UserAnimInfo plain(2, AnimalBaseInfo{});
    EXPECT_EQ(plain.NextAppearTime, 0);
}

TEST_F(RecordRulesTest, LookupsThroughAMissingBranchReturnNull) {
    UserAnimInfos infos;
    auto branch = std::make_shared<UserBranchAnimInfo>(1, 2);
    auto rent = std::make_shared<AnimRentInfo>();
    rent->HouseId = 4;
    branch->AnimRentInfo_List.push_back(rent);
    infos.UserBranchAnimInfo_List.push_back(branch);
    // The lookup returns the stored object itself, so the pointer is valid only while the record's
    // list keeps that entry alive.
    EXPECT_EQ(infos.GetUserAnimRentInfo(2, 4), rent.get());
    EXPECT_EQ(infos.GetUserAnimRentInfo(3, 4), nullptr);
    // Here branch 2 exists but has no rent for house 5, which gives the same null as a missing
    // branch.
    EXPECT_EQ(infos.GetUserAnimRentInfo(2, 5), nullptr);
    EXPECT_EQ(infos.GetAnimalInfo(3, 7), nullptr);
}

class GardenTest : public RecordRulesTest {
protected:
    void SetUp() override {
        RecordRulesTest::SetUp();
        item.MapId = 1;
        item.ItemId = 30;
        item.ItemType = GardenItemType::Plant;
        item.MaxBuyNum = 5;
        // Branch 1 offers three purchases and branch 2 two, which adds up to MaxBuyNum 5, with one
        // step id for each purchase.
        item.BranchAddNum = {3, 2};
        item.ItemSeqIds = {301, 302, 303, 304, 305};
    }
    GardenItemBaseInfo item;
};

TEST_F(GardenTest, PurchasesWalkTheBranchesAndSteps) {
    UserGardenItemInfo g(item);
    EXPECT_EQ(g.MaxBuyNum, 5);
    // The count is the number already bought and selects the next step: counts 0 to 2 fall in the
    // first branch's three, 3 and 4 in the second's two, and the step id is the entry at that
    // index.
    const int expectBranch[] = {1, 1, 1, 2, 2};
    for (int n = 0; n < 5; ++n) {
        ASSERT_TRUE(g.SetBuyNum(item, n));
        EXPECT_EQ(g.CurBranchId, expectBranch[n]) << n;
        EXPECT_EQ(g.CurSeqId, 301 + n) << n;
    }
    ASSERT_TRUE(g.SetBuyNum(item, 5)); // sold out: only the count moves
    EXPECT_EQ(g.CurBuyNum, 5);
    EXPECT_EQ(g.CurSeqId, 305);
    EXPECT_EQ(g.CurBranchId, 2);
}

TEST_F(GardenTest, ShortStepListsAndNegativeCountsAreRefused) {
    item.ItemSeqIds = {301};
    UserGardenItemInfo g(item);
    // Count 2 needs a third step id and only one exists. The call returns false and keeps step
    // 301, yet the count is already stored, as the check for 2 below shows; -1 is refused before
    // it reaches the count.
    EXPECT_FALSE(g.SetBuyNum(item, 2));
    EXPECT_EQ(g.CurSeqId, 301);
    EXPECT_FALSE(g.SetBuyNum(item, -1));
    EXPECT_EQ(g.CurBuyNum, 2);
    item.BranchAddNum = {1};
    item.ItemSeqIds = {301, 302, 303, 304, 305};
    ASSERT_TRUE(g.SetBuyNum(item, 3)); // beyond every branch: only the step moves
    EXPECT_EQ(g.CurSeqId, 304);
}

TEST_F(GardenTest, PricesStopAtSoldOutAndStepsNeedTheirPrerequisites) {
    ::GardenSeqBaseInfo step;
    step.MapId = 1;
    step.SeqId = 302;
    step.BuyNeedResType = GameResType::Diamond;
    step.DiamondBuyPiece = 12;
    step.BuyPiece = IdleNum(500);
    step.AddEarn = IdleNum(6);
    // An id of 0 means no prerequisite: unlocking 301 alone is enough further down.
    step.UnlockPrepIds = {0, 301};
    auto doc = std::make_shared<GardenBaseInfo>();
    doc->GardenSeqBaseInfo_List = {step};
    ModelDataRoot::Instance().GetData<GardenData>().UpdateInfo(doc, 1);

    UserGardenItemInfo g(item);
    // One purchase makes 302 the current step, the same id as the row placed in the garden table
    // above.
    g.SetBuyNum(item, 1);
    g.SetPiece(step);
    EXPECT_EQ(g.CurDiamondBuyPiece, 12);
    EXPECT_EQ(*g.CurBuyPiece, IdleNum(500));
    UserGardenInfo garden(1);
    EXPECT_FALSE(g.IsCanUnlock(&garden));
    garden.UnlockGardenSeq_List = {301};
    EXPECT_TRUE(g.IsCanUnlock(&garden));
    // The overload without arguments gets its garden from this source. The lambda holds a
    // reference to a local object, so it must not be called after the test body ends.
    UserRecordSources::GardenInfo() = [&](int) { return &garden; };
    EXPECT_TRUE(g.IsCanUnlock());

    UserMapInfos maps;
    // Buying depends on the item's current branch being open; with one purchase made that is
    // branch 1, which is opened below.
    EXPECT_FALSE(g.IsCanBuy(&maps));
    auto m = std::make_shared<UserMapInfo>(1);
    auto b = std::make_shared<UserBanchInfo>();
    b->MapId = 1;
    b->BranchId = 1;
    m->CurOpenBranchs.push_back(b);
    maps.UserMapInfo_List.push_back(m);
    EXPECT_TRUE(g.IsCanBuy(&maps));

    // Once the item is sold out, SetPiece still takes over the currency type but leaves the price
    // alone: 12 stays and 99 is ignored.
    g.SetBuyNum(item, 5);
    ::GardenSeqBaseInfo other = step;
    other.DiamondBuyPiece = 99;
    other.BuyNeedResType = GameResType::Gold;
    g.SetPiece(other);
    EXPECT_EQ(g.BuyNeedResType, GameResType::Gold);
    EXPECT_EQ(g.CurDiamondBuyPiece, 12);
}

// The two amounts are earnings per minute before and after the addition is made; show is the sum
// paid each time and interval the seconds between payments.
struct EarnCase {
    int start, add;
    IdleNum show;
    float interval;
};

TEST_F(RecordRulesTest, SnackEarningsAtAndBelowTwelveAMinute) {
    // From 12 a minute upwards there is a payment every 5 seconds, each a twelfth of the total:
    // 100 + 20 = 120 pays 10. Below that each payment is 1 and the interval stretches to 60 /
    // total, so 6 gives 10 seconds.
    const EarnCase cases[] = {
        {0, 12, IdleNum(1), 5.0f}, {0, 6, IdleNum(1), 10.0f}, {6, 6, IdleNum(1), 5.0f},
        {0, 1, IdleNum(1), 60.0f}, {100, 20, IdleNum(10), 5.0f}, {0, 11, IdleNum(1), 60.0f / 11.0f},
    };
    for (const auto& c : cases) {
        SnackStandBaseInfo row;
        row.MapId = 1;
        row.BranchId = 2;
        row.SnackStandType = SnackStandType::PizzaShop;
        row.BasicEarnings = IdleNum(c.start);
        UserSnackStandInfo s(row);
        s.AddEarning(IdleNum(c.add));
        EXPECT_EQ(*s.CurEarnings, IdleNum(c.start + c.add)) << c.start << "+" << c.add;
        EXPECT_EQ(*s.ShowEarnings, c.show) << c.start << "+" << c.add;
        EXPECT_FLOAT_EQ(s.EarningIntervalTime, c.interval) << c.start << "+" << c.add;
        EXPECT_FALSE(s.IsUnlock);
    }
}

TEST_F(RecordRulesTest, ZeroEarningsNeverPayAndNullChangesNothing) {
    SnackStandBaseInfo row;
    UserSnackStandInfo s(row);
    // Zero earnings give an infinite interval, so code that uses it must cope with a value that is
    // not finite.
    EXPECT_TRUE(std::isinf(s.EarningIntervalTime));
    s.AddEarning(IdleNum(30));
    s.AddEarning(nullptr);
    EXPECT_EQ(*s.CurEarnings, IdleNum(30));
    EXPECT_FLOAT_EQ(s.EarningIntervalTime, 5.0f);
}

TEST_F(RecordRulesTest, NewAntsGetIdsAndTheRealClockStamp) {
    NormalAntInfo a, b(3, 2, AntType::Normal);
    AdvanceGame(0.9); // the game clock plays no part
    // Despite its name, isNew holds a time stamp in whole seconds, so two ants made at the same
    // moment have equal values.
    EXPECT_EQ(a.isNew, b.isNew);
    EXPECT_EQ(a.isNew, RealNow());
    // 36 characters is the length of a UUID in text form: 32 hex digits and four hyphens.
    EXPECT_EQ(a.Uid.str().size(), 36u);
    EXPECT_NE(a.Uid, b.Uid);
    EXPECT_EQ(a.AntLv, 1);
    EXPECT_EQ(b.CurBranchId, 3);
    EXPECT_EQ(b.AntLv, 2);

    WaiterAntInfo none;
    EXPECT_EQ(none.WaiterAntType, WaiterAntType::None);
    EXPECT_EQ(none.CurBranchId, 1);
    AntWaiterEntity row;
    row.WaiterAntType = WaiterAntType::CollectMoney;
    row.MaxLv = 4;
    WaiterAntInfo noTimes(2, row); // rows without work and rest lengths log and read 0
    EXPECT_EQ(noTimes.MaxAntLv, 4);
    EXPECT_EQ(noTimes.CurWorkTime, 0);
    EXPECT_GE(Errors(), 1);

    UserAntInfos ants;
    ants.CurMaxHaveAntNum = 5;
    ants.CurBuyHaveAntNum = 2;
    ants.CurTotalAntInfoList = {std::make_shared<NormalAntInfo>(a)};
    EXPECT_EQ(ants.CurTotalAntNum(), 1);
    // The limit is the sum of the two allowances, 5 + 2 = 7, and does not depend on how many ants
    // are held.
    EXPECT_EQ(ants.CurTotalMaxAntNum(), 7);
    EXPECT_EQ(ants.GetAntInfoByBanchId(1), nullptr);
}

} // namespace
