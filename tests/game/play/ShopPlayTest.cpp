// The shop and the props as a player meets them in the packaged game, by taps only: the shop tab
// and every road to its sections (the tab, the resource bar's diamonds and gold, the backpack's
// shop button, the shortage window's OK), the free daily diamonds, a diamond pack, a gold pack for
// diamonds, a gift pack with the props received window, a prop used from the backpack, and the
// stage gift the third room brings; a restart keeps all of it.
#include "PlayFixture.h"
#include "ants/BuildManager.h"
#include "data/records/UserAllShopInfo.h"
#include "data/records/UserAllTimeInfo.h"
#include "data/records/UserBackPackInfo.h"
#include "data/records/UserBranchTimeInfo.h"
#include "data/records/UserPropInfo.h"
#include "data/records/UserTimeInfo.h"
#include "data/stores/UserBackPackData.h"
#include "data/stores/UserShopData.h"
#include "data/stores/UserTimeData.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITestDriver.h"

namespace play_test {
namespace {

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;
using D = GameMessageDefine;
using Tab = MainMenuViewTipType;

constexpr const char* kPage = "UIRoot/UIManager/Container/Center/ShopSceneView(Clone)/BG/";
constexpr const char* kList = "UIRoot/UIManager/Container/Center/ShopSceneView(Clone)/BG/Scroll/go_Grid/";
constexpr const char* kGot = "UIRoot/UIManager/Container/Center/GetPropView(Clone)/BG/";
constexpr const char* kBag = "UIRoot/UIManager/Container/Center/BackpackView(Clone)/AnimGo/";
constexpr const char* kUse = "UIRoot/UIManager/Container/Center/UsePropView(Clone)/AnimGo/";
constexpr const char* kStage = "UIRoot/UIManager/Container/Center/StageGiftView(Clone)/BG/";

class ShopPlayTest : public PlayTest {
protected:
    static std::string P(const char* base, const std::string& rest) { return std::string(base) + rest; }
    static Nq::Game::BuildManager* Bm() { return TesselEngine::Object::FindObjectOfType<Nq::Game::BuildManager>(); }
    static UserBackPackInfo& Pack() { return *StoreOf<UserBackPackData>().GetInfo(-1); }
    static int Owned(int propId) {
        int n = 0;
        for (const auto& p : Pack().UserPropInfos) n += p && p->PropId == propId ? p->PropNum : 0;
        return n;
    }
    static bool PageShown() { return Shown("UIRoot/UIManager/Container/Center/ShopSceneView(Clone)"); }
    static float ListY() {
        auto* g = TesselEngine::GameObject::Find(std::string(kList).substr(0, std::string(kList).size() - 1));
        return g ? TesselEngine::RectTransform::From(g->transform())->anchoredPosition().y : -1.0f;
    }
    // The page shown after its tab switched, and the list at rest.
    void WaitPage() {
        ASSERT_TRUE(WaitTab(UISceneType::Shop));
        ASSERT_TRUE(PageShown());
        Run(1.0f);
    }
    void LeavePage() {
        ASSERT_TRUE(Tap(P(kMenu, "Grid/Main")));
        ASSERT_TRUE(WaitTab(UISceneType::Main));
        Run(1.0f);
        EXPECT_FALSE(PageShown());
    }
    // Drags the list with a finger until the part at `path` is in the middle of the screen.
    void ScrollTo(const std::string& path) {
        const float h = static_cast<float>(TesselEngine::Screen::height());
        for (int i = 0; i < 12; ++i) {
            TesselEngine::Vector2 at, list;
            ASSERT_TRUE(TesselEngine::UITestDriver::ScreenCenter(path, at)) << path;
            ASSERT_TRUE(TesselEngine::UITestDriver::ScreenCenter(P(kPage, "Scroll"), list));
            if (std::abs(at.y - list.y) < 0.25f * h) return;
            const float step = (at.y < list.y ? 1.0f : -1.0f) * std::min(0.2f * h, std::abs(at.y - list.y) * 0.5f);
            TesselEngine::UITestDriver::Drag(*engine, list, list + TesselEngine::Vector2(0.0f, step), 12);
            Run(1.5f);
        }
        FAIL() << "could not bring " << path << " into view";
    }
    bool BarShows(const std::string& group, const std::string& value) {
        const std::string path = P(kBar, group);
        return driver->StepUntil([&] { return TextAt(path) == value; }, 5.0f);
    }
    void CloseGot() {
        ASSERT_TRUE(driver->WaitForView("GetPropView(Clone)", 2.0f));
        Run(2.0f);
        ASSERT_TRUE(Tap(P(kGot, "Exit")));
        Run(1.0f);
        ASSERT_FALSE(Shown("GetPropView(Clone)"));
    }
};

TEST_F(ShopPlayTest, TheShopItsPacksThePropsAndTheStageGiftByTapsAreKeptAcrossARestart) {
    StartMain();
    User().isEndGuide = true;  // the tutorial is over: nothing dims the screen
    // Two rooms renting; the first room's opening unlocks the shop tab.
    Room(1, 1, 1);
    Room(1, 2, 2);
    Send(D::Unlock_Main_Menu_Msg, 0, 0, std::any(Tab::Shop));
    Run(0.5f);
    ASSERT_TRUE(GameGlobal::IsShopOpen);
    const IdleNum rent = Houses().GetAllHouseRentGold();

    // The tab opens the page at its top.
    ASSERT_TRUE(Tap(P(kMenu, "Grid/Shop")));
    ASSERT_NO_FATAL_FAILURE(WaitPage());
    EXPECT_EQ(ListY(), 0.0f);
    // The free daily diamonds, further down the list.
    const std::string daily = P(kList, "go_Daily/btn_DailyReceive");
    ASSERT_NO_FATAL_FAILURE(ScrollTo(daily));
    ASSERT_TRUE(Shown(daily + "/Free"));
    ASSERT_TRUE(Tap(daily));
    EXPECT_EQ(Res().Diamond, 10);
    EXPECT_TRUE(Shown(daily + "/Wait"));
    EXPECT_TRUE(BarShows("DiamondInfo/Txt_DiamondNum", "10"));
    ASSERT_NO_FATAL_FAILURE(LeavePage());

    // The resource bar's diamonds: the page at the diamond packs; the first pack's diamonds.
    ASSERT_TRUE(Tap(P(kBar, "DiamondInfo/Btn_DiamondIcon")));
    ASSERT_NO_FATAL_FAILURE(WaitPage());
    EXPECT_GT(ListY(), 0.0f);
    ASSERT_TRUE(Tap(P(kList, "go_Diamond/go_DiamondGrid/1/Button")));
    EXPECT_EQ(Res().Diamond, 70);
    EXPECT_TRUE(BarShows("DiamondInfo/Txt_DiamondNum", "70"));
    ASSERT_NO_FATAL_FAILURE(LeavePage());

    // The bar's gold: the gold packs; the first costs twenty diamonds.
    const IdleNum gold = Gold();
    ASSERT_TRUE(Tap(P(kBar, "GoldInfo/Btn_GoldIcon")));
    ASSERT_NO_FATAL_FAILURE(WaitPage());
    const float goldY = ListY();
    EXPECT_GT(goldY, 0.0f);
    ASSERT_TRUE(Tap(P(kList, "go_Gold/go_GoldGrid/1/Button")));
    EXPECT_EQ(Res().Diamond, 50);
    EXPECT_EQ(Gold(), gold + rent * 60);
    EXPECT_TRUE(BarShows("GoldInfo/Txt_GoldNum", (gold + rent * 60).ToString()));
    // A gift pack, further up: its goods at once, shown cell by cell.
    ASSERT_NO_FATAL_FAILURE(ScrollTo(P(kList, "go_Libao4")));
    ASSERT_TRUE(Tap(P(kList, "go_Libao4")));
    EXPECT_EQ(Res().Diamond, 130);
    EXPECT_EQ(Owned(201), 1);
    EXPECT_EQ(Owned(211), 1);
    ASSERT_NO_FATAL_FAILURE(CloseGot());
    const float leftAt = ListY();
    ASSERT_NO_FATAL_FAILURE(LeavePage());

    // The backpack from the top menu: the double income used, and its effect on the branch.
    ASSERT_TRUE(Tap(P(kTop, "Down")));
    Run(0.6f);
    ASSERT_TRUE(Tap(P(kTop, "Backpack")));
    ASSERT_TRUE(driver->WaitForView("BackpackView(Clone)", 1.0f));
    Run(1.0f);
    const std::string cells = P(kBag, "Prop/Viewport/PorpList/");
    int cell = -1;
    for (int i = 0; i < 2; ++i)
        if (Pack().UserPropInfos[static_cast<size_t>(i)]->PropId == 211) cell = i;
    ASSERT_GE(cell, 0);
    ASSERT_TRUE(Tap(cells + std::to_string(cell) + "/Btn_UsePorp"));
    ASSERT_TRUE(driver->WaitForView("UsePropView(Clone)", 1.0f));
    Run(1.0f);
    ASSERT_TRUE(Tap(P(kUse, "Btn_UsePorp")));
    Run(1.0f);
    const auto& boosts = *StoreOf<UserTimeData>().GetInfo(-1)->GetUserBranchTimeInfo(1, 1);
    EXPECT_TRUE(boosts.DoubleProfits->IsActive) << "two hours of double income";
    EXPECT_EQ(Owned(211), 0);
    EXPECT_TRUE(Shown(cells + "1/NoneContent")) << "its cell is empty now";
    // The backpack's shop button: the page at its top.
    ASSERT_TRUE(Tap(P(kBag, "Shop/Btn_IntoShop")));
    ASSERT_NO_FATAL_FAILURE(WaitPage());
    EXPECT_FALSE(Shown("BackpackView(Clone)"));
    EXPECT_EQ(ListY(), leftAt) << "opened at no section: the list stays where it was";
    ASSERT_NO_FATAL_FAILURE(LeavePage());

    // Short of gold for the next ant: the shortage window's OK opens the gold packs.
    PriceAnts(IdleNum(500));
    SetGold(IdleNum(100));
    Run(0.5f);
    ASSERT_TRUE(Tap(P(kMain, "Hire")));
    ASSERT_TRUE(driver->WaitForView("NoEnougyResView(Clone)", 2.0f));
    Run(1.0f);
    ASSERT_TRUE(Tap("UIRoot/UIManager/Container/Center/NoEnougyResView(Clone)/AnimGo/Btn_Ok"));
    ASSERT_NO_FATAL_FAILURE(WaitPage());
    EXPECT_NEAR(ListY(), goldY, 1.0f);
    ASSERT_NO_FATAL_FAILURE(LeavePage());

    // The third room opens: the stage gift comes up; its pack is taken.
    Room(1, 3, 3);
    Bm()->EndBuildHouse(1, 3);
    ASSERT_TRUE(driver->WaitForView("StageGiftView(Clone)", 5.0f));
    Run(1.0f);
    EXPECT_EQ(TextAt(P(kStage, "Grid/Time")).substr(0, 3), "03:");
    ASSERT_TRUE(Tap(P(kStage, "Grid/Price")));
    EXPECT_EQ(Res().Diamond, 180);
    EXPECT_EQ(Owned(51), 1);
    ASSERT_NO_FATAL_FAILURE(CloseGot());
    EXPECT_FALSE(Shown("StageGiftView(Clone)"));
    for (const auto& g : StoreOf<UserShopData>().GetInfo(-1)->UserStageGiftInfoList) EXPECT_NE(g->GiftId, 7);

    // A restart keeps the diamonds, the claims, the props and the offers as they are now.
    SaveAndNewRun();
    EXPECT_EQ(Res().Diamond, 180);
    EXPECT_EQ(User().curDialyDiomond, 4);
    EXPECT_EQ(Owned(201), 1);
    EXPECT_EQ(Owned(211), 0);
    EXPECT_EQ(Owned(51), 1);
    for (const auto& g : StoreOf<UserShopData>().GetInfo(-1)->UserStageGiftInfoList) EXPECT_NE(g->GiftId, 7);
    EXPECT_TRUE(StoreOf<UserTimeData>().GetInfo(-1)->GetUserBranchTimeInfo(1, 1)->DoubleProfits->IsActive);
}

}  // namespace
}  // namespace play_test
