// The garden's windows in the real game scene, pressed as a player presses them: the garden tab
// shows the garden menu, whose button opens one catalogue built once and whose back button
// returns to the colony; a card answers by its state; the confirmation's close button buys
// nothing and its OK pays, places the piece in the garden and hides the list until the piece has
// been shown; the list starts at and scrolls to the item to buy next.
#include <cmath>

#include "GardenWindowFixture.h"
#include "data/records/UserSnackStandInfo.h"
#include "data/records/UserSnackStandInfos.h"
#include "data/stores/UserSnackStandData.h"
#include "engine/ui/Text.h"
#include "windows/garden/GardenItemView.h"
#include "windows/garden/GardenView.h"
#include "world/GardenManager.h"

namespace windows_test {
namespace {

constexpr const char* kMenuView = "UIRoot/UIManager/Container/Center/GardenMenuView(Clone)/AnimGo/";
constexpr const char* kShop = "UIRoot/UIManager/Container/Center/GardenView(Clone)/Parent/";
constexpr const char* kPanel = "UIRoot/UIManager/Container/Center/GardenView(Clone)/Parent/BuyItemSuccPanel/BG/";

std::string Card(const char* type, int item) {
    return std::string(kShop) + "BG/Scroll/Grid/" + type + "/TypeItemGrid/" + std::to_string(item);
}

class GardenWindowsTest : public GardenWindowTest {
protected:
    void SetUp() override {
        GardenWindowTest::SetUp();
        CopyAsset("Prefab/Map/Garden_1.json");
    }
    static Nq::Game::GardenManager* Gm2() { return TesselEngine::Object::FindObjectOfType<Nq::Game::GardenManager>(); }
    // The scene with the garden open and its tab unlocked, entered from the tab.
    void IntoGarden() {
        StartMain();
        ASSERT_NE(Gm2(), nullptr);
        Gm2()->UnclockGarden();
        Send(GameMessageDefine::Unlock_Main_Menu_Msg, 0, 0, std::any(MainMenuViewTipType::Garden));
        Run(0.3f);
        ASSERT_TRUE(Tap(std::string(kMenu) + "Grid/Garden"));
        ASSERT_TRUE(WaitTab(UISceneType::Garden));
        ASSERT_TRUE(driver->WaitForView("GardenMenuView(Clone)", 3.0f));
        Run(1.0f);
        EXPECT_TRUE(Gm2()->IsIntoGarden());
    }
    void OpenShop() {
        ASSERT_TRUE(Tap(std::string(kMenuView) + "Btn_OpenBuy"));
        ASSERT_TRUE(driver->WaitForView("GardenView(Clone)", 3.0f));
        Run(1.0f);
    }
    static GardenView* Shop() {
        auto* g = TesselEngine::GameObject::Find("GardenView(Clone)");
        return g ? g->GetComponent<GardenView>() : nullptr;
    }
    static GardenItemView* CardView(int item) {
        GardenView* shop = Shop();
        if (!shop) return nullptr;
        for (GardenItemView* c : shop->Cards())
            if (c->GardenItemId() == item) return c;
        return nullptr;
    }
    static TesselEngine::GameObject* Piece(const std::string& name) {
        Nq::Game::GardenManager* g = Gm2();
        TesselEngine::Transform* parent = g ? g->ItemParent() : nullptr;
        TesselEngine::Transform* t = parent ? parent->Find("Garden/" + name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static IdleNum SnackEarnings() {
        auto stands = StoreOf<UserSnackStandData>().GetInfo(1);
        const auto* s = stands ? stands->GetUserSnackStandInfo(1) : nullptr;
        return s && s->CurEarnings ? *s->CurEarnings : IdleNum::zero;
    }
};

TEST_F(GardenWindowsTest, TheGardenTabShowsTheMenuWhoseButtonOpensOneCatalogueBuiltOnce) {
    ASSERT_NO_FATAL_FAILURE(IntoGarden());
    OpenShop();
    EXPECT_EQ(EventCount("Garden_click"), 1u);
    GardenView* first = Shop();
    ASSERT_NE(first, nullptr);
    const auto cards = first->Cards();
    ASSERT_EQ(cards.size(), 4u) << "one card per item";
    EXPECT_EQ(first->BlockTitle(GardenItemType::House), Text(2690) + " (0/3)");
    // Closed and opened again: the same view, the same cards.
    ASSERT_TRUE(Tap(std::string(kShop) + "BG/Btn_Exit"));
    Run(1.0f);
    EXPECT_FALSE(Shown("GardenView(Clone)"));
    EXPECT_EQ(EventCount("Branch_close"), 1u);
    OpenShop();
    EXPECT_EQ(Shop(), first);
    EXPECT_EQ(first->Cards(), cards);
    EXPECT_EQ(EventCount("Garden_click"), 2u);
    ASSERT_TRUE(Tap(std::string(kShop) + "BG/Btn_Exit"));
    Run(1.0f);
    // The back button returns to the colony: the main tab, the garden left.
    ASSERT_TRUE(Tap(std::string(kMenuView) + "Btn_BackMain"));
    ASSERT_TRUE(WaitTab(UISceneType::Main));
    Run(1.0f);
    EXPECT_FALSE(Gm2()->IsIntoGarden());
    EXPECT_GE(ms->Count(GameMessageDefine::Close_Garden_Scene), 1u);
    EXPECT_FALSE(Shown("GardenMenuView(Clone)"));
    EXPECT_TRUE(Shown(std::string(kMain) + "Hire"));
}

TEST_F(GardenWindowsTest, TheConfirmationsCloseButtonBuysNothingAndItsOkPlacesThePieceInTheGarden) {
    ASSERT_NO_FATAL_FAILURE(IntoGarden());
    SetGold(IdleNum(100));
    OpenShop();
    ASSERT_NE(Piece("Item_1_1"), nullptr) << "the mushroom cottage is in the garden model";
    EXPECT_FALSE(Piece("Item_1_1")->activeSelf()) << "hidden until bought";
    // The card opens the confirmation; its close button buys nothing.
    ASSERT_TRUE(Tap(Card("House", 1)));
    Run(0.6f);
    ASSERT_TRUE(Shown(std::string(kPanel) + "Btn_Ok"));
    EXPECT_EQ(TextAt(std::string(kPanel) + "DescInfo/Txt_AddEarn"), "Income +5");
    ASSERT_TRUE(Tap(std::string(kPanel) + "Btn_Close"));
    Run(0.2f);
    EXPECT_FALSE(Shown(std::string(kPanel) + "Btn_Ok"));
    EXPECT_EQ(Gold(), IdleNum(100));
    EXPECT_EQ(Item(1).CurBuyNum, 0);
    EXPECT_EQ(garden->Count(GameMessageDefine::Garden_Buy_New_Item), 0u);
    // Opened again, its OK pays the price exactly, and the list hides while the garden shows the piece.
    const IdleNum earnings = SnackEarnings();
    ASSERT_TRUE(Tap(Card("House", 1)));
    Run(0.6f);
    ASSERT_TRUE(Tap(std::string(kPanel) + "Btn_Ok"));
    EXPECT_EQ(Gold(), IdleNum::zero);
    EXPECT_EQ(Item(1).CurBuyNum, 1);
    EXPECT_EQ(Garden().UnlockGardenSeq_List, std::vector<int>{1});
    ASSERT_EQ(garden->Count(GameMessageDefine::Garden_Buy_New_Item), 1u);
    EXPECT_EQ(garden->Of(GameMessageDefine::Garden_Buy_New_Item)[0].arg1, 1);
    EXPECT_EQ(EventCount("Garden_buy_1"), 1u);
    EXPECT_EQ(SnackEarnings(), earnings + IdleNum(5)) << "the first branch's stand earns the step's AddEarn";
    ASSERT_NE(Shop(), nullptr);
    EXPECT_FALSE(Shop()->Visible());
    EXPECT_FALSE(Shown(std::string(kPanel) + "Btn_Ok"));
    // The show: the piece appears, then the list comes back refreshed.
    ASSERT_TRUE(driver->StepUntil([&] { return Shop()->Visible(); }, 5.0f));
    EXPECT_TRUE(Piece("Item_1_1")->activeSelf());
    EXPECT_EQ(garden->Count(GameMessageDefine::Open_Garden_Item_Buy_View), 1u);
    EXPECT_EQ(Shop()->BlockTitle(GardenItemType::House), Text(2690) + " (1/3)");
    ASSERT_NE(CardView(1), nullptr);
    EXPECT_EQ(CardView(1)->CurState(), ItemShowState::UnCanBuy) << "the next house waits for branch 2";
    EXPECT_EQ(TextAt(Card("House", 1) + "/UnCanBuy/DownBtn/Txt_Tip"), "Hotel 2");
    EXPECT_EQ(TextAt(Card("House", 1) + "/UnCanBuy/Content/Txt_Num"), "1/3");
}

TEST_F(GardenWindowsTest, ACardShortOfGoldWaitingForItsBranchOrForAnEarlierStepAnswersWithItsToast) {
    ASSERT_NO_FATAL_FAILURE(IntoGarden());
    Bought(1);  // the house's next step waits for branch 2
    OpenBranch(2);
    // The terrain's next step made to need a step never bought.
    Item(2).CurSeqId = 5;
    Item(2).CurBranchId = 2;
    SetGold(IdleNum(50));
    OpenShop();
    struct Case {
        std::string card;
        ItemShowState state;
        std::string toast;
    } cases[] = {
        {Card("Plant", 3), ItemShowState::CanBuy, Text(119)},
        {Card("Terrain", 2), ItemShowState::UnCanUnlock, Text(2704)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        ToastManager::Instance()->Reset();
        ASSERT_TRUE(Tap(c.card));
        Run(0.2f);
        EXPECT_EQ(LastToast(), c.toast);
        EXPECT_FALSE(Shown(std::string(kPanel) + "Btn_Ok")) << "no confirmation";
    }
    EXPECT_EQ(CardView(2)->CurState(), ItemShowState::UnCanUnlock);
    // The house waits for branch 2 once it is closed again.
    auto maps = StoreOf<UserMapData>().GetInfo(-1);
    auto& open = maps->GetUserMapInfo(1)->CurOpenBranchs;
    open.erase(std::remove_if(open.begin(), open.end(), [](const auto& b) { return b->BranchId == 2; }), open.end());
    Shop()->UpdViewShow();
    ASSERT_EQ(CardView(1)->CurState(), ItemShowState::UnCanBuy);
    ToastManager::Instance()->Reset();
    ASSERT_TRUE(Tap(Card("House", 1)));
    Run(0.2f);
    EXPECT_EQ(LastToast(), "Unlock branch 2 first");
    // A card on sale greys its price while the gold is short, and brightens on the next refresh.
    auto* price = TesselEngine::GameObject::Find(Card("Plant", 3) + "/CanBuy/DownBtn/Txt_Piece");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->GetComponent<TesselEngine::Text>()->color(), GardenItemView::Color_Font_Lock);
    EXPECT_FALSE(Interactable(Card("Plant", 3) + "/CanBuy/DownBtn"));
    SetGold(IdleNum(1500));
    EXPECT_EQ(price->GetComponent<TesselEngine::Text>()->color(), GardenItemView::Color_Font_Lock) << "until refreshed";
    Shop()->UpdViewShow();
    EXPECT_EQ(price->GetComponent<TesselEngine::Text>()->color(), GardenItemView::Color_Font_Normal);
    EXPECT_TRUE(Interactable(Card("Plant", 3) + "/CanBuy/DownBtn"));
}

TEST_F(GardenWindowsTest, TheListStartsAtTheNextItemOnceTheTutorialBoughtItsPieceAndScrollsOnAfterAPurchase) {
    ASSERT_NO_FATAL_FAILURE(IntoGarden());
    // During the tutorial the list starts at its own item, which this garden does not hold: the top.
    User().isEndGuide = false;
    User().GuideList.clear();
    Bought(1, 3);  // the houses sold out: the terrain is next
    OpenShop();
    EXPECT_FLOAT_EQ(Shop()->GridY(), 0.0f);
    EXPECT_FALSE(Shop()->JumpPending());
    ASSERT_TRUE(Tap(std::string(kShop) + "BG/Btn_Exit"));
    Run(1.0f);
    // A new scene (the catalogue is made anew) after the tutorial: the list starts one row above
    // the terrain's card, after the houses' block.
    User().isEndGuide = true;
    ASSERT_NO_FATAL_FAILURE(IntoGarden());
    OpenShop();
    const float terrain = Shop()->GetGirdPosition(Item(2));
    EXPECT_NEAR(terrain, GardenView::kTitleHeight + GardenCatalogueRules::kRowHeight - GardenCatalogueRules::kRowHeight,
                0.5f);
    EXPECT_NEAR(Shop()->GridY(), terrain, 0.5f);
    // The terrain bought: once the piece has shown, the list scrolls on to the dandelions.
    SetGold(IdleNum(1000));
    ASSERT_TRUE(Tap(Card("Terrain", 2)));
    Run(0.6f);
    ASSERT_TRUE(Tap(std::string(kPanel) + "Btn_Ok"));
    ASSERT_TRUE(driver->StepUntil([&] { return Shop()->Visible(); }, 5.0f));
    const float plants = Shop()->GetGirdPosition(Item(3));
    EXPECT_GT(plants, terrain);
    Run(1.5f);
    EXPECT_NEAR(Shop()->GridY(), plants, 0.5f);
}

}  // namespace
}  // namespace windows_test
