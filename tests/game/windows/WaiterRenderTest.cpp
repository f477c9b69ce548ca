// The waiter windows and the skill unlocked pop-up drawn in a real (hidden) window, in Chinese
// and in English: the training page with a chosen waiter and its level strip, its exchange
// panel, the early unlock offer, the waiter unlocked pop-up and the skill pop-up. Set
// TW_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include "../mainscreen/MainScreenFixture.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserResInfo.h"
#include "data/records/WaiterAntInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserResData.h"
#include "data/tables/AntData.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/SdlWindow.h"
#include "support/RenderWindow.h"
#include "support/UiTestSupport.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageManager.h"
#include "windows/WindowComponents.h"
#include "world/common/PopRequest.h"

namespace {

using namespace uitest;
using namespace rendertest;
using namespace Nq::Game::Data;
using TesselEngine::GameObject;

// Draws the waiter windows into a window, photographs them and judges the pictures by counting
// pixels. The first fixture builds a branch's records by hand, puts them into the stores and opens
// one view by name, after any payload that view needs has been written to PlayerprefsMg. The
// second starts the main screen and reaches the page through its menu tab, so the bars around it
// are in the picture too. Both open the window last in set-up and close it before the base fixture
// is torn down.
constexpr const char* kTrain = "UIRoot/UIManager/Container/Center/AntWaiterView(Clone)/BG/TrainPanel/";

class WaiterRender : public UiTest {
protected:
    void RegisterTestTypes() override { WindowComponents::RegisterAll(); }
    void SetUp() override {
        // A skip leaves before the base set-up has run, yet GoogleTest still calls TearDown
        // afterwards, so the tear-down steps also meet a window that was not opened.
        if (!TesselEngine::SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        UiTest::SetUp();
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
        GameGlobal::MapId = 1;
        GameGlobal::IntoUISceneType = UISceneType::Main;
        // The saved scene info must name the same map and branch as the record built below; with
        // another branch here the page would not be looking at these waiters.
        PlayerprefsMg::Set(PlayerprefsStr::LOAD_GAME_SCENE_INFO, PlayerprefsDic{{"MapId", 1}, {"BranchId", 1}});
        PopRequest::Reset();
        // Branch 1's waiters as the scene makes them: the collector trained to level 2.
        auto ants = std::make_shared<UserAntInfos>();
        auto branch = std::make_shared<UserAntInfo>();
        branch->MapId = 1;
        branch->BranchId = 1;
        branch->CurBookNum = 36;
        for (const AntWaiterEntity* row :
             ModelDataRoot::Instance().GetData<AntData>().GetBranchAllAntWaiterEntity(1, 1))
            branch->WaiterAntInfo_List.push_back(std::make_shared<WaiterAntInfo>(1, *row));
        // Set by hand and not by training, so the level, the trained count and both lengths have
        // to agree with each other: 90 and 270 are the second work and rest lengths, those of
        // level 2.
        auto& first = *branch->WaiterAntInfo_List[0];
        first.IsUnLock = true;
        first.AntLv = 2;
        first.CurTrainNum = 6;
        first.CurWorkTime = 90;
        first.CurRestTime = 270;
        ants->UserAntInfo_List.push_back(branch);
        auto& saves = UserDataRoot::Instance();
        saves.GetData<UserAllAntData>().UpdateInfo(ants, 1);
        auto res = std::make_shared<UserResInfo>();
        res->Diamond = 120;
        res->MedalNum = 9;
        saves.GetData<UserResData>().UpdateInfo(res, -1);
        saves.GetData<UserData>().GetInfo(-1)->isEndGuide = true;
        Frame();
    }
    void TearDown() override {
        window.Close();
        PopRequest::Reset();
        UiTest::TearDown();
    }
    GameObject* Show(const std::string& name) {
        GameObject* v = nullptr;
        // The view comes back through v. If it stays null nothing is shown, and the null is
        // returned after the wait, so callers assert on the result before they go on.
        Ui()->GetView("Prefab/UI/MainScene", name, v, true);
        if (v) Ui()->ShowView(v);
        Run(1.5f);
        return v;
    }
    // Both languages of what is shown now: they differ, and both show the cream panel.
    void BothLanguages(const std::string& name, int cream = 20000) {
        // Each language change gets 0.1 s of frames before its picture, so that the texts are
        // drawn anew. English stays set when this returns.
        LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::ChineseSimplified);
        Run(0.1f);
        const auto cn = window.Shoot(name + "_cn");
        LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::English);
        Run(0.1f);
        const auto en = window.Shoot(name + "_en");
        // The cream is counted on the English picture alone; the Chinese one is covered through
        // the comparison below. Both limits are exclusive, so exactly 20000 cream pixels would
        // fail with the default.
        EXPECT_GT(Count(en, {0xff, 0xf3, 0xdc}), cream) << name << ": the cream panel";
        EXPECT_GT(Differences(cn, en), 300) << name << ": the texts change with the language";
    }
    rendertest::RenderWindow window;
};

TEST_F(WaiterRender, TheTrainingPageShowsTheChosenWaiterInBothLanguages) {
    ASSERT_NE(Show("AntWaiterView"), nullptr);
    // Card 0 is the record that set-up unlocked at level 2, so the click selects a waiter and the
    // level strip has something to show.
    ASSERT_TRUE(driver->Click(std::string(kTrain) + "AntWaiterItems/0/Content"));
    Run(1.5f);
    BothLanguages("waiter_training");
}

TEST_F(WaiterRender, TheExchangePanelShowsItsTradeInBothLanguages) {
    ASSERT_NE(Show("AntWaiterView"), nullptr);
    ASSERT_TRUE(driver->Click(
        "UIRoot/UIManager/Container/Center/AntWaiterView(Clone)/BG/BookTips/ExchangeIcon/Btn_OpenExchange"));
    Run(1.0f);
    BothLanguages("waiter_exchange");
}

TEST_F(WaiterRender, TheEarlyUnlockOfferShowsItsWaiterAndPriceInBothLanguages) {
    // The offer takes its waiter from this entry, so it must be written before the view opens.
    // ClearDust is not the waiter that set-up unlocked, which leaves it for sale.
    PlayerprefsMg::Set(PlayerprefsStr::UNLOCK_WAITER_DIMOND,
                       PlayerprefsDic{{"MapId", 1}, {"BranchId", 1}, {"WaiterAntType", WaiterAntType::ClearDust}});
    ASSERT_NE(Show("PayWaiterView"), nullptr);
    BothLanguages("waiter_pay");
}

TEST_F(WaiterRender, TheWaiterUnlockedPopUpShowsItsWaiterInBothLanguages) {
    // The view is opened directly here, without the pop-up queue, so the test writes the payload
    // itself.
    PlayerprefsMg::Set(PlayerprefsStr::UNLOCK_WAITER_ANT_INFO,
                       PlayerprefsDic{{"UnlockMapId", 1},
                                      {"UnlockBranchId", 1},
                                      {"UnlockWaiterAntType", WaiterAntType::AutoPublicity},
                                      {"UnlockResType", GameResType::Medal}});
    ASSERT_NE(Show("UnlockWaiterAntView"), nullptr);
    BothLanguages("waiter_unlocked");
}

TEST_F(WaiterRender, TheSkillUnlockedPopUpShowsItsSkillInBothLanguages) {
    PlayerprefsMg::Set(PlayerprefsStr::UNLOCK_SKILL_INFO,
                       PlayerprefsDic{{"Type", 0}, {"Value", AntSkillType::AntSkillType_Swim}});
    ASSERT_NE(Show("UnlockSkillView"), nullptr);
    // This pop-up is held to 15000 cream pixels, below the default of 20000.
    BothLanguages("skill_unlocked", 15000);
}

// The page in the game, between the resource bar and the bottom menu.
class WaiterTabRender : public mainscreen_test::MainScreenTest {
protected:
    void SetUp() override {
        if (!TesselEngine::SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        MainScreenTest::SetUp();
        UseAssetRoot(TW_ASSETS_DIR);
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
    }
    void TearDown() override {
        window.Close();
        MainScreenTest::TearDown();
    }
    rendertest::RenderWindow window;
};

TEST_F(WaiterTabRender, TheWaiterTabsPageLeavesTheResourceBarAndTheMenuInSight) {
    // The tab and the tutorial flag are set before StartMain, so that the menu comes up with the
    // Waiter tab ready to be tapped.
    Unlock(MainMenuViewTipType::Waiter);
    User().isEndGuide = true;
    StartMain();
    ASSERT_TRUE(Tap(std::string(kMenu) + "Grid/Waiter"));
    Run(1.5f);
    const auto shot = window.Shoot("waiter_tab");
    // The two strips are 150/1920 of the picture's height, worked out in whole pixels: a height of
    // 1920 gives 150 rows at each end, a height of 960 gives 75.
    const int h = window.height();
    // The page's cream, and neither over the resource bar's strip nor over the menu's row (whose
    // chosen tab has a little cream of its own; the page would cover the row's width).
    EXPECT_GT(Count(shot, {0xff, 0xf3, 0xdc}), 60000);
    EXPECT_LT(Count(shot, {0xff, 0xf3, 0xdc}, Rows(0, h * 150 / 1920)), 200) << "the resource bar is clear";
    EXPECT_LT(Count(shot, {0xff, 0xf3, 0xdc}, Rows(h - h * 150 / 1920, h)), 3000) << "the menu is clear";
}

}  // namespace
