// The garden catalogue's rules on the packaged garden of map 1, without a view: the state of an
// item's card, the item the list scrolls to, the grid's position for an item, the press on a
// card, the paid purchase and its step, and the stage gift of every 30th step.
//
// Map 1's garden: items 1 to 4 (one of each type), three steps each, step k in branch k after
// step k - 1; gold prices 100 / 10000 / 200000 (item 1), 1000 / 20000 / ... (item 2), 1500 (item
// 3), 2000 (item 4), whose last step costs 50 diamonds.
#include "GardenWindowFixture.h"

namespace windows_test {
namespace {

using State = ItemShowState;
using R = GardenCatalogueRules;

class GardenRulesTest : public GardenWindowTest {
protected:
    void SetUp() override {
        GardenWindowTest::SetUp();
        StartScene();
    }
};

TEST_F(GardenRulesTest, ACardShowsWhetherItsBranchIsOpenItsStepsAreBoughtOrItIsSoldOut) {
    struct Case {
        const char* what;
        int bought;       // steps of item 1 bought before
        int branches;     // branches of map 1 open
        bool dropPrereq;  // the step before the next one taken off the bought list
        State expected;
    } cases[] = {
        {"a new item in the open first branch", 0, 1, false, State::CanBuy},
        {"its second step waits for branch 2", 1, 1, false, State::UnCanBuy},
        {"branch 2 open: on sale", 1, 2, false, State::CanBuy},
        {"branch 2 open, the step before not bought", 1, 2, true, State::UnCanUnlock},
        {"bought out: sold out, whatever the branches", 3, 1, false, State::SellOut},
        {"bought out with every branch open", 3, 3, false, State::SellOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh item each case.
        UserGardenItemInfo& item = Item(1);
        const GardenItemBaseInfo* row =
            Nq::Game::Data::ModelDataRoot::Instance().GetData<GardenData>().GetGardenItemBaseInfo(1, 1);
        ASSERT_NE(row, nullptr);
        Garden().UnlockGardenSeq_List.clear();
        item.SetBuyNum(*row, 0);
        for (int b = 2; b <= c.branches; ++b) OpenBranch(b);
        Bought(1, c.bought);
        if (c.dropPrereq) Garden().UnlockGardenSeq_List.clear();
        EXPECT_EQ(R::State(item), c.expected);
        // The branches opened stay open for the next cases only as far as they ask: reset.
        auto maps = StoreOf<UserMapData>().GetInfo(-1);
        auto& open = maps->GetUserMapInfo(1)->CurOpenBranchs;
        open.erase(std::remove_if(open.begin(), open.end(), [](const auto& b) { return b->BranchId > 1; }), open.end());
    }
}

TEST_F(GardenRulesTest, TheFocusIsTheCheapestGoldItemOnSaleTheEarlierOnATieAndNeverADiamondItem) {
    EXPECT_EQ(R::FocusItem(nullptr), nullptr) << "no garden";
    UserGardenInfo empty(1);
    EXPECT_EQ(R::FocusItem(&empty), nullptr) << "no items";
    ASSERT_NE(R::FocusItem(&Garden()), nullptr);
    EXPECT_EQ(R::FocusItem(&Garden())->ItemId, 1) << "100 gold";
    // On a tie the earlier item of the list stays the focus.
    *Item(2).CurBuyPiece = IdleNum(100);
    EXPECT_EQ(R::FocusItem(&Garden())->ItemId, 1);
    // Item 1's next step waits for branch 2: the next cheapest on sale.
    Bought(1);
    EXPECT_EQ(R::FocusItem(&Garden())->ItemId, 2);
    // A diamond price is never the focus, however low.
    Item(2).BuyNeedResType = GameResType::Diamond;
    Item(2).CurDiamondBuyPiece = 1;
    EXPECT_EQ(R::FocusItem(&Garden())->ItemId, 3);
    // Nothing on sale: no focus.
    for (int id : {3, 4}) Item(id).CurBuyNum = Item(id).MaxBuyNum;
    EXPECT_EQ(R::FocusItem(&Garden()), nullptr);
}

TEST_F(GardenRulesTest, TheGridStandsOneRowAboveTheItemsRowAndNeverBelowTheTop) {
    struct Case {
        float before;
        int index;
        float height;
        float expected;
    } cases[] = {
        {0.0f, 0, 3000.0f, 0.0f},                                    // the first row: -388, held at the top
        {0.0f, 3, 3000.0f, 0.0f},                                    // the second row: 0
        {0.0f, 5, 3000.0f, 0.0f},       {0.0f, 6, 3000.0f, 388.0f},  // the third row
        {1000.0f, 0, 3000.0f, 612.0f},                               // after the blocks before the item's type
        {1000.0f, -1, 3000.0f, 224.0f},                              // not among its type's cards: -776
        {3000.0f, 6, 3000.0f, 1706.3f},                              // held where the list's end shows
        {500.0f, 3, 1000.0f, 0.0f},  // a list shorter than the view never scrolls up past its top
        {-100.0f, 3, 1000.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(R::GridPosition(c.before, c.index, c.height), c.expected, 0.01f)
            << c.before << " / " << c.index << " / " << c.height;
    EXPECT_FLOAT_EQ(R::ScrollSeconds(0.0f, 500.0f), 0.5f);
    EXPECT_FLOAT_EQ(R::ScrollSeconds(700.0f, 200.0f), 0.5f);
    EXPECT_FLOAT_EQ(R::ScrollSeconds(200.0f, 200.0f), 0.0f);
}

TEST_F(GardenRulesTest, ThePriceExactlyPaysAndOneShortChangesNothing) {
    // Gold: the panel opens at the price exactly, and the purchase leaves nothing.
    SetGold(IdleNum(99));
    EXPECT_EQ(R::PressItem(Item(1), Res()), R::Press::ShortGold);
    EXPECT_EQ(R::Purchase(Garden(), Item(1)), R::Buy::Short);
    EXPECT_EQ(Gold(), IdleNum(99));
    EXPECT_EQ(Item(1).CurBuyNum, 0);
    EXPECT_TRUE(Garden().UnlockGardenSeq_List.empty());
    EXPECT_EQ(rec->Count(GameMessageDefine::Update_User_Res_Gold), 0u);
    SetGold(IdleNum(100));
    EXPECT_EQ(R::PressItem(Item(1), Res()), R::Press::OpenPanel);
    EXPECT_EQ(R::Purchase(Garden(), Item(1)), R::Buy::Bought);
    EXPECT_EQ(Gold(), IdleNum::zero);
    ASSERT_EQ(rec->Count(GameMessageDefine::Update_User_Res_Gold), 1u);
    EXPECT_FALSE(rec->Of(GameMessageDefine::Update_User_Res_Gold)[0].bvalue) << "the counter only, no flight";
    // Diamonds: item 4's last step.
    OpenBranch(2);
    OpenBranch(3);
    Bought(4, 2);
    ASSERT_EQ(Item(4).BuyNeedResType, GameResType::Diamond);
    ASSERT_EQ(Item(4).CurDiamondBuyPiece, 50);
    SetDiamonds(49);
    EXPECT_EQ(R::PressItem(Item(4), Res()), R::Press::ShortDiamond);
    EXPECT_EQ(R::Purchase(Garden(), Item(4)), R::Buy::Short);
    EXPECT_EQ(Diamonds(), 49);
    EXPECT_EQ(Item(4).CurBuyNum, 2);
    SetDiamonds(50);
    EXPECT_EQ(R::PressItem(Item(4), Res()), R::Press::OpenPanel);
    EXPECT_EQ(R::Purchase(Garden(), Item(4)), R::Buy::Bought);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(rec->Count(GameMessageDefine::Update_User_Res_Diamond), 1u);
    // Sold out: nothing to press, nothing to buy.
    SetDiamonds(1000);
    EXPECT_EQ(R::PressItem(Item(4), Res()), R::Press::Nothing);
    EXPECT_EQ(R::Purchase(Garden(), Item(4)), R::Buy::Nothing);
    EXPECT_EQ(Diamonds(), 1000);
}

TEST_F(GardenRulesTest, EachPurchaseBuysTheNextStepAndTheLastLeavesTheItemOnItsLastStep) {
    OpenBranch(2);
    OpenBranch(3);
    SetGold(IdleNum(1, 2));  // a million
    const int steps[] = {1, 2, 3};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("purchase " + std::to_string(k + 1));
        EXPECT_EQ(Item(1).CurSeqId, steps[k]);
        EXPECT_EQ(Item(1).CurBranchId, k + 1);
        EXPECT_EQ(R::State(Item(1)), State::CanBuy);
        ASSERT_EQ(R::Purchase(Garden(), Item(1)), R::Buy::Bought);
        EXPECT_EQ(Item(1).CurBuyNum, k + 1);
        EXPECT_EQ(Garden().UnlockGardenSeq_List.back(), steps[k]);
    }
    EXPECT_EQ(Garden().UnlockGardenSeq_List, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Item(1).CurSeqId, 3) << "the last step stays";
    EXPECT_EQ(Item(1).CurBranchId, 3);
    EXPECT_EQ(R::State(Item(1)), State::SellOut);
    EXPECT_FALSE(R::Advance(Garden(), Item(1))) << "nothing past the last step";
    EXPECT_EQ(Garden().UnlockGardenSeq_List.size(), 3u);
}

TEST_F(GardenRulesTest, EveryThirtiethStepOfTheMapPlayedGrantsOneStageGiftOnOnePlayerCounter) {
    auto steps = [](UserGardenInfo& g, int n) {
        g.UnlockGardenSeq_List.clear();
        for (int i = 0; i < n; ++i) g.UnlockGardenSeq_List.push_back(i + 1);
    };
    struct Case {
        int steps;
        bool due;
        int counter;
    } cases[] = {{29, false, 0}, {30, true, 1}, {30, false, 1}, {31, false, 1},
                 {59, false, 1}, {60, true, 2}, {90, true, 3}};
    for (const Case& c : cases) {
        steps(Garden(), c.steps);
        EXPECT_EQ(R::TakeGiftDue(User(), Garden()), c.due) << c.steps;
        EXPECT_EQ(User().StageGiftGardenNum, c.counter) << c.steps;
    }
    // The counter is the player's, compared with the steps of the map being played.
    UserGardenInfo other(2);
    steps(other, 60);
    EXPECT_FALSE(R::TakeGiftDue(User(), other));
    EXPECT_EQ(User().StageGiftGardenNum, 3);
}

}  // namespace
}  // namespace windows_test
