// The ant windows' rules on the packaged tables, without their views: the merge of each level and
// every selection it refuses, the grid's order, the prices of the ant places at the price table's
// edges and what an unlock refuses, the order of a purchase (the grant first, the diamonds only
// then), the black ants, and the distribution, whose counts always add up to the map's ants.
#include <algorithm>
#include <set>

#include "WindowFixture.h"
#include "ants/manager/AntPlacement.h"
#include "data/records/NormalAntInfo.h"
#include "data/records/UserAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBackPackInfo.h"
#include "data/records/UserInfo.h"
#include "data/records/UserPropInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserBackPackData.h"
#include "data/stores/UserData.h"
#include "data/tables/ShopBaseInfos.h"
#include "data/tables/ShopData.h"
#include "windows/ants/AntDistributionRules.h"
#include "windows/ants/MergeAntRules.h"
#include "world/prop/PropManager.h"

namespace windows_test {
namespace {

using Nq::Game::AntPlacement;
using Unlock = MergeAntRules::Unlock;
using Purchase = MergeAntRules::Purchase;

class AntWindowRulesTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartScene();
        Nq::Game::Prop::PropManager::Instance()->Reset();
    }
    static UserAntInfos& Ants(int map = 1) { return *StoreOf<UserAllAntData>().GetInfo(map); }
    static UserInfo& User() { return *StoreOf<UserData>().GetInfo(-1); }
    // Owned ants of the given levels, in the ant branch, as hires leave them.
    static std::vector<std::string> Own(std::initializer_list<int> levels, int map = 1) {
        std::vector<std::string> ids;
        for (int lv : levels) {
            auto a = std::make_shared<NormalAntInfo>(1, lv, AntType::Normal);
            Ants(map).CurTotalAntInfoList.push_back(a);
            ids.push_back(a->Uid.str());
        }
        AntPlacement::Settle(Ants(map));
        return ids;
    }
    static int OwnedOfLevel(int level) {
        const auto& l = Ants().CurTotalAntInfoList;
        return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const auto& a) { return a->AntLv == level; }));
    }
    static int Backpack(int propId) {
        int n = 0;
        for (const auto& p : StoreOf<UserBackPackData>().GetInfo(-1)->UserPropInfos)
            if (p && p->PropId == propId) n += p->PropNum;
        return n;
    }
    static void ExpectCountsAddUp(const UserAntInfos& a) {
        EXPECT_EQ(AntPlacement::CountedTotal(a), a.CurTotalAntNum());
        EXPECT_TRUE(AntPlacement::IsSettled(a));
    }
};

// --- the merge ---

TEST_F(AntWindowRulesTest, ThreeAntsOfEachLevelBelowTheTopMergeIntoOneOfTheNextLevelInTheShownBranch) {
    Gm()->UnlockMapBranch(1, 2);
    for (int level = 1; level < MergeAntRules::kTopLevel; ++level) {
        SCOPED_TRACE(level);
        Ants().CurTotalAntInfoList.clear();
        const auto three = Own({level, level, level});
        Own({level});  // a fourth of the level stays
        auto merged = MergeAntRules::Merge(Ants(), three, /*shown branch*/ 2);
        ASSERT_NE(merged, nullptr);
        EXPECT_EQ(merged->AntLv, level + 1);
        EXPECT_EQ(merged->CurBranchId, 2);
        EXPECT_GT(merged->isNew, 0) << "new until the window closes";
        EXPECT_EQ(Ants().CurTotalAntNum(), 2);
        EXPECT_EQ(OwnedOfLevel(level), 1);
        for (const auto& id : three)
            for (const auto& a : Ants().CurTotalAntInfoList) EXPECT_NE(a->Uid.str(), id);
        EXPECT_EQ(Ants().GetAntInfoByBanchId(2)->CurAntNum, 1);
        ExpectCountsAddUp(Ants());
    }
}

TEST_F(AntWindowRulesTest, AnythingButThreeOwnedNormalAntsOfOneLevelBelowTheTopIsRefusedUnchanged) {
    const auto ids = Own({1, 1, 1, 2, 7, 7, 7});
    auto visitor = std::make_shared<NormalAntInfo>(1, 1, AntType::AntTeam);
    Ants().CurTotalAntInfoList.push_back(visitor);
    struct Case {
        const char* what;
        std::vector<std::string> uids;
    };
    const Case cases[] = {
        {"two", {ids[0], ids[1]}},
        {"four", {ids[0], ids[1], ids[2], ids[0]}},
        {"one twice", {ids[0], ids[0], ids[1]}},
        {"one not owned", {ids[0], ids[1], "no-such-ant"}},
        {"two levels", {ids[0], ids[1], ids[3]}},
        {"the top level", {ids[4], ids[5], ids[6]}},
        {"a visitor among them", {ids[0], ids[1], visitor->Uid.str()}},
        {"none", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(MergeAntRules::SelectionLevel(Ants(), c.uids).has_value());
        EXPECT_EQ(MergeAntRules::Merge(Ants(), c.uids, 1), nullptr);
        EXPECT_EQ(Ants().CurTotalAntNum(), 8);
    }
    EXPECT_EQ(MergeAntRules::SelectionLevel(Ants(), {ids[2], ids[0], ids[1]}), 1);
}

TEST_F(AntWindowRulesTest, TheGridListsTheNewestFirstThenTheHighestLevelAndClosingClearsTheNewMarks) {
    Own({2, 5, 1, 3});
    auto& l = Ants().CurTotalAntInfoList;
    for (const auto& a : l) a->isNew = -1;
    l[2]->isNew = 500;  // the level-1 ant is new
    auto sorted = l;
    MergeAntRules::SortForGrid(sorted);
    std::vector<int> levels;
    for (const auto& a : sorted) levels.push_back(a->AntLv);
    EXPECT_EQ(levels, (std::vector<int>{1, 5, 3, 2}));
    EXPECT_TRUE(MergeAntRules::ClearNewMarks(Ants()));
    for (const auto& a : l) EXPECT_EQ(a->isNew, -1);
    EXPECT_FALSE(MergeAntRules::ClearNewMarks(Ants())) << "nothing left to clear";
}

// --- ant places ---

TEST_F(AntWindowRulesTest, APlaceCostsItsEntryOfThePriceTableAndOneOutsideTheTableHasNoPrice) {
    const int init = 3;
    struct Case {
        int index;
        std::optional<int> price;
    };
    for (const Case c : {Case{-1, std::nullopt}, Case{init - 1, std::nullopt}, Case{init, 10}, Case{init + 1, 20},
                         Case{init + 8, 100}, Case{init + 9, std::nullopt}, Case{1 << 30, std::nullopt}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(MergeAntRules::PlacePrice(User(), c.index, init), c.price);
    }
}

TEST_F(AntWindowRulesTest, OnlyTheFirstLockedPlaceIsSoldAtItsPriceAndARefusalTakesNothing) {
    auto& a = Ants();
    a.CurMaxHaveAntNum = 3;
    a.CurBuyHaveAntNum = 0;
    a.CurWaitUnlockAntNum = 0;
    Res().Diamond = 10;
    // Not the first locked place, or no diamonds enough, or no price: nothing changes.
    EXPECT_EQ(MergeAntRules::UnlockPlace(User(), a, 4, 3, 12), Unlock::NotFirst);
    Res().Diamond = 9;
    EXPECT_EQ(MergeAntRules::UnlockPlace(User(), a, 3, 3, 12), Unlock::Short);
    EXPECT_EQ(Res().Diamond, 9);
    EXPECT_EQ(a.CurMaxHaveAntNum, 3);
    // Exactly the price: bought, nothing left.
    Res().Diamond = 10;
    EXPECT_EQ(MergeAntRules::UnlockPlace(User(), a, 3, 3, 12), Unlock::Done);
    EXPECT_EQ(Res().Diamond, 0);
    EXPECT_EQ(a.CurMaxHaveAntNum, 4);
    EXPECT_EQ(a.CurWaitUnlockAntNum, 1);
    EXPECT_EQ(User().UnlockDiamondIndex, 1);
    EXPECT_GE(rec->Count(GameMessageDefine::Update_User_Res_Diamond), 1u);
    // Places from props push the first locked place past the table's last entry: no price, no sale.
    a.CurMaxHaveAntNum = 11;
    a.CurBuyHaveAntNum = 2;
    Res().Diamond = 1000;
    EXPECT_EQ(MergeAntRules::UnlockPlace(User(), a, 13, 3, 12), Unlock::NoPrice);
    EXPECT_EQ(Res().Diamond, 1000);
    EXPECT_EQ(a.CurMaxHaveAntNum, 11);
    // Every place of the grid open: none left to sell.
    a.CurMaxHaveAntNum = 12;
    EXPECT_EQ(MergeAntRules::UnlockPlace(User(), a, 14, 3, 12), Unlock::AllOpen);
    EXPECT_EQ(Res().Diamond, 1000);
}

TEST_F(AntWindowRulesTest, TheCountOfPlacesBoughtStopsAtTheLastEntryOfTheTable) {
    auto& a = Ants();
    a.CurMaxHaveAntNum = 3;
    a.CurBuyHaveAntNum = 0;
    Res().Diamond = 100000;
    User().UnlockDiamondArray = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int i = 0; i < 9; ++i)
        ASSERT_EQ(MergeAntRules::UnlockPlace(User(), a, a.CurMaxHaveAntNum, 3, 12), Unlock::Done);
    EXPECT_EQ(MergeAntRules::UnlockPlace(User(), a, a.CurMaxHaveAntNum, 3, 12), Unlock::AllOpen) << "12 places";
    EXPECT_EQ(User().UnlockDiamondIndex, 9);
    User().UnlockDiamondArray = {10, 20, 30, 40, 50, 60, 70, 80, 100};
    User().UnlockDiamondIndex = 7;
    a.CurMaxHaveAntNum = 3;
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(MergeAntRules::UnlockPlace(User(), a, a.CurMaxHaveAntNum, 3, 12), Unlock::Done);
    EXPECT_EQ(User().UnlockDiamondIndex, 8);
}

// --- purchases ---

TEST_F(AntWindowRulesTest, AHighLevelAntIsGivenFirstAndPaidOnlyWhenItWasGiven) {
    auto& a = Ants();
    a.CurMaxHaveAntNum = 3;
    Own({1, 1});
    const int price = ModelDataRoot::Instance().GetData<ShopData>().GetPropBaseInfo(36)->Price;
    ASSERT_GT(price, 0);
    // Too few diamonds: nothing given, nothing taken.
    Res().Diamond = price - 1;
    EXPECT_EQ(MergeAntRules::BuyShopAnt(36, 1), Purchase::Short);
    EXPECT_EQ(a.CurTotalAntNum(), 2);
    // Exactly the price with the last free place: the ant of level 6, then the diamonds.
    Res().Diamond = price;
    EXPECT_EQ(MergeAntRules::BuyShopAnt(36, 1), Purchase::Done);
    EXPECT_EQ(Res().Diamond, 0);
    EXPECT_EQ(OwnedOfLevel(6), 1);
    // No free place: toast 121's case, nothing taken.
    Res().Diamond = price;
    EXPECT_EQ(MergeAntRules::BuyShopAnt(36, 1), Purchase::Full);
    EXPECT_EQ(Res().Diamond, price);
    // A prop without a row.
    EXPECT_EQ(MergeAntRules::BuyShopAnt(39, 1), Purchase::NoRow);
    // The places of the map asked about are free, but the ant would go to the map on screen,
    // which is full: the grant is refused and no diamond is taken.
    Ants(2).CurMaxHaveAntNum = 5;
    GameGlobal::MapId = 1;
    EXPECT_EQ(MergeAntRules::BuyShopAnt(36, 2), Purchase::Refused);
    EXPECT_EQ(Res().Diamond, price);
    EXPECT_EQ(a.CurTotalAntNum(), 3);
}

TEST_F(AntWindowRulesTest, FiveBlackAntsGoToTheBackpackForTheirPriceAndShortDiamondsBuyNothing) {
    const auto cost = MergeAntRules::BlackAntCost();
    ASSERT_TRUE(cost.has_value());
    EXPECT_EQ(*cost, 5 * ModelDataRoot::Instance().GetData<ShopData>().GetPropBaseInfo(52)->Price);
    Res().Diamond = *cost - 1;
    EXPECT_EQ(MergeAntRules::BuyBlackAnts(), Purchase::Short);
    EXPECT_EQ(Backpack(52), 0);
    Res().Diamond = *cost;
    EXPECT_EQ(MergeAntRules::BuyBlackAnts(), Purchase::Done);
    EXPECT_EQ(Res().Diamond, 0);
    EXPECT_EQ(Backpack(52), 5);
}

TEST_F(AntWindowRulesTest, TheMergeRewardIsDueUntilItsMarkIsInTheTutorialList) {
    EXPECT_TRUE(MergeAntRules::MergeRewardDue(User()));
    MergeAntRules::MarkMergeRewardGiven(User());
    EXPECT_FALSE(MergeAntRules::MergeRewardDue(User()));
}

// --- the distribution ---

TEST_F(AntWindowRulesTest, TheDistributionsCountsAddUpToTheMapsAntsWhateverIsPressedAndOnlyExitWritesThem) {
    Gm()->UnlockMapBranch(1, 2);
    Own({1, 2, 3, 4, 5});
    AntDistributionRules d;
    d.Open(Ants());
    ASSERT_EQ(d.Rows(), 2);
    EXPECT_EQ(d.Shown(0), 5) << "every ant starts in the ant branch";
    EXPECT_EQ(d.Shown(1), 0);
    EXPECT_EQ(d.Pool(), 0);
    // Nothing to take from an empty pool or an empty branch.
    EXPECT_FALSE(d.Add(1));
    EXPECT_FALSE(d.Sub(1));
    EXPECT_FALSE(d.Add(7));
    EXPECT_FALSE(d.Sub(-1));
    // Presses in every order keep the sum.
    const std::pair<bool, int> presses[] = {{false, 0}, {false, 0}, {true, 1}, {false, 0},
                                            {true, 1},  {false, 1}, {true, 0}, {false, 0}};
    for (const auto& [add, row] : presses) {
        add ? d.Add(row) : d.Sub(row);
        EXPECT_EQ(d.Shown(0) + d.Shown(1) + d.Pool(), 5);
    }
    EXPECT_EQ(d.Shown(0), 2);
    EXPECT_EQ(d.Shown(1), 1);
    EXPECT_EQ(d.Pool(), 2);
    // Until Exit the record is as it was (a save in between keeps it whole).
    EXPECT_EQ(Ants().GetAntInfoByBanchId(1)->CurAntNum, 5);
    EXPECT_EQ(Ants().CurRemainAntNum, 0);
    ExpectCountsAddUp(Ants());
    ASSERT_TRUE(d.Commit(Ants()));
    EXPECT_EQ(AntDistributionRules::CountsText(Ants()), "2_1_2");
    ExpectCountsAddUp(Ants());
    // The weakest went to rest, the strongest resting one to branch 2.
    std::set<int> resting, second;
    for (const auto& a : Ants().CurTotalAntInfoList) {
        if (a->CurBranchId == 0) resting.insert(a->AntLv);
        if (a->CurBranchId == 2) second.insert(a->AntLv);
    }
    EXPECT_EQ(second, (std::set<int>{3}));
    EXPECT_EQ(resting, (std::set<int>{1, 2}));
    // A window opened again starts with nothing pending.
    d.Open(Ants());
    EXPECT_EQ(d.Shown(0), 2);
    EXPECT_EQ(d.Pool(), 2);
}

TEST_F(AntWindowRulesTest, ADistributionWhoseAntsChangedWhileItWasOpenWritesNothing) {
    Own({1, 1, 1});
    AntDistributionRules d;
    d.Open(Ants());
    ASSERT_TRUE(d.Sub(0));
    Own({2});  // an ant arrives meanwhile
    EXPECT_FALSE(d.Commit(Ants()));
    EXPECT_EQ(Ants().GetAntInfoByBanchId(1)->CurAntNum, 4);
    EXPECT_EQ(Ants().CurRemainAntNum, 0);
    ExpectCountsAddUp(Ants());
}

// --- where the ants work ---

TEST_F(AntWindowRulesTest, ThePlacementCountsTheAntsWhereTheyWorkAndMovesThemWhereTheCountsSay) {
    Gm()->UnlockMapBranch(1, 2);
    auto& a = Ants();
    // An older save: no placement yet, the records name the branch each ant was hired in.
    for (int b : {1, 2, 2}) a.CurTotalAntInfoList.push_back(std::make_shared<NormalAntInfo>(b, 1, AntType::Normal));
    a.CurAntInBranchId = 2;
    ASSERT_TRUE(AntPlacement::Settle(a));
    EXPECT_EQ(a.GetAntInfoByBanchId(2)->CurAntNum, 3) << "together in the ant branch";
    for (const auto& r : a.CurTotalAntInfoList) EXPECT_EQ(r->CurBranchId, 2);
    EXPECT_FALSE(AntPlacement::Settle(a)) << "settled";
    // An ant of a branch the map does not have joins the ant branch.
    a.CurTotalAntInfoList.push_back(std::make_shared<NormalAntInfo>(9, 4, AntType::Normal));
    AntPlacement::Settle(a);
    EXPECT_EQ(a.CurTotalAntInfoList.back()->CurBranchId, 2);
    // Counts that cannot be had are corrected: more than there are, below zero.
    a.GetAntInfoByBanchId(1)->CurAntNum = 9;
    a.GetAntInfoByBanchId(2)->CurAntNum = -3;
    AntPlacement::Apply(a);
    EXPECT_EQ(a.GetAntInfoByBanchId(1)->CurAntNum, 4) << "all there are";
    EXPECT_EQ(a.GetAntInfoByBanchId(2)->CurAntNum, 0);
    EXPECT_EQ(a.CurRemainAntNum, 0);
    for (const auto& r : a.CurTotalAntInfoList) EXPECT_EQ(r->CurBranchId, 1);
    ExpectCountsAddUp(a);
}

}  // namespace
}  // namespace windows_test
