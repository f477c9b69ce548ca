// The left menu with a running boost and the right menu with its offers, drawn in a real
// (hidden) window in Chinese and in English. Set TW_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/app/GameConfig.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/time/DateTimeTool.h"
#include "data/records/UserAllTimeInfo.h"
#include "data/records/UserBranchTimeInfo.h"
#include "data/records/UserTimeInfo.h"
#include "data/stores/UserTimeData.h"
#include "engine/object/Object.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/SdlWindow.h"
#include "services/ads/AdManager.h"
#include "services/ads/desktop/DesktopVideoAdService.h"
#include "support/RenderWindow.h"
#include "support/UiTestSupport.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageManager.h"
#include "screens/side/SideComponents.h"
#include "world/common/PopRequest.h"

namespace {

using namespace uitest;
using namespace rendertest;
using namespace Nq::Game::Data;
using TesselEngine::GameObject;

// Draws the side menus and the debug panel in a real window and checks the pictures by counting
// pixels of a given colour within a range of columns, or pixels that differ between two shots.
// SetUp opens the window and sets the map, branch and scene type before the first frame; a test
// then prepares its records, shows a view, lets it settle and takes its pictures. The limits are
// rough lower or upper bounds, not exact images, so small drawing differences do not matter.
class SideRender : public UiTest {
protected:
    void RegisterTestTypes() override { SideComponents::RegisterAll(); }
    void SetUp() override {
        // The skip leaves SetUp before anything is built. GoogleTest still calls TearDown then, so
        // the clean-up there also runs with a window that was never opened.
        if (!TesselEngine::SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        UiTest::SetUp();
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
        GameGlobal::MapId = 1;
        GameGlobal::IntoUISceneType = UISceneType::Main;
        PlayerprefsMg::Set(PlayerprefsStr::LOAD_GAME_SCENE_INFO, PlayerprefsDic{{"MapId", 1}, {"BranchId", 1}});
        // Pop-up requests are kept outside the fixture, so they are cleared before and after a
        // test to keep one from affecting the next.
        PopRequest::Reset();
        Frame();
    }
    void TearDown() override {
        window.Close();
        PopRequest::Reset();
        UiTest::TearDown();
    }
    rendertest::Capture Shoot(const std::string& name) { return window.Shoot(name); }
    // Returns null when the view cannot be had, which callers check. The 1.2 s let the menu finish
    // coming in before a picture is taken.
    GameObject* Show(const std::string& name) {
        GameObject* v = nullptr;
        Ui()->GetView("Prefab/UI/MainScene", name, v, true);
        if (v) Ui()->ShowView(v);
        Run(1.2f);
        return v;
    }
    // Adds the record for map 1, branch 1 if it is missing, then looks it up again, so the caller
    // gets the instance held in the store and its changes reach the menu.
    static UserBranchTimeInfo& Boosts() {
        auto doc = UserDataRoot::Instance().GetData<UserTimeData>().GetInfo(-1);
        if (!doc->GetUserBranchTimeInfo(1, 1))
            doc->UserBranchTimeInfoList.push_back(std::make_shared<UserBranchTimeInfo>(1, 1));
        return *doc->GetUserBranchTimeInfo(1, 1);
    }

    rendertest::RenderWindow window;
};

TEST_F(SideRender, TheLeftMenuShowsARunningBoostsCountdownInBothLanguages) {
    UserBranchTimeInfo& b = Boosts();
    b.isDoubleProfitsActive = b.isAutoCleanActive = b.isAutoCollectActive = true;
    const std::int64_t now = Nq::Tools::DateTimeTool::GetNowTimeStamp();
    b.DoubleProfits->IsActive = true;
    // A boost of 1800 s with a third of it gone: 600 s behind and 1200 s ahead.
    b.DoubleProfits->StartTime = now - 600;
    b.DoubleProfits->EndTime = now + 1200;
    b.AutoCollect->IsActive = true;
    b.AutoCollect->ContinuedCount = 12;
    b.AutoCollect->AccumulationCount = 20;
    // A ready ad lifts the grey covers.
    GameObject* service = GameObject::Create("VideoAdService");
    DesktopVideoAdService::Settings st;
    st.showPanel = false;
    service->AddComponent<DesktopVideoAdService>()->Configure(st);
    GameObject::Create("AdManager")->AddComponent<AdManager>();
    // The ad service needs some time before its first ad is ready; the line after makes sure of
    // it, since otherwise the covers would stay and spoil the colour counts.
    Run(7.0f);
    ASSERT_TRUE(AdManager::Instance()->IsReadyAd(AdPlayType::Reward));
    ASSERT_NE(Show("LeftMenuView"), nullptr);
    const auto text = uitest::GameUiDriver::ReadText(
        "UIRoot/UIManager/Container/Left/LeftMenuView(Clone)/BG/Grid/DoubleProfits/Time/Image/Text");
    ASSERT_TRUE(text.has_value());
    // About 8 s have passed since the end time was set, so some 1192 s are left, which reads
    // 19:52; the prefix leaves room for slower steps.
    EXPECT_EQ(text->substr(0, 3), "19:");  // about twenty minutes left
    Run(2.5f);                             // the first button has breathed
    LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::ChineseSimplified);
    // The texts need a few frames to change after the switch, before the picture is taken.
    Run(0.1f);
    const auto cn = Shoot("left_menu_cn");
    LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::English);
    Run(0.1f);
    const auto en = Shoot("left_menu_en");
    // The cream cards on the left edge, the green fill of the running boost, the texts that change.
    EXPECT_GT(Count(en, {0xff, 0xf3, 0xdc}, Columns(0, 140)), 3000);
    EXPECT_GT(Count(en, {0x5f, 0xbf, 0x5f}, Columns(0, 140)), 150);
    // A few stray pixels of the same cream are allowed, but a card reaching past the left column
    // would go over the limit.
    EXPECT_LT(Count(en, {0xff, 0xf3, 0xdc}, Columns(200, 540)), 200);  // nothing of it beyond the left column
    EXPECT_GT(Differences(cn, en), 100);
    // A second later the countdown has moved on.
    Run(1.0f);
    // Only a digit or so changes within a second, hence the very low limit.
    EXPECT_GT(Differences(en, Shoot("left_menu_en_later")), 5);
}

TEST_F(SideRender, TheRightMenuShowsTheSpeedUpOfferAtTheRightEdge) {
    ASSERT_NE(Show("RightMenuView"), nullptr);
    // Taken before the message is sent, as the picture to compare the offer with.
    const auto before = Shoot("right_menu_empty");
    GameMain::Instance()->sendMessageToClient(
        MessageFactory::CreateMessage(GameMessageDefine::RightMenuViewSpeedShowMsg));
    Run(1.0f);
    const auto shown = Shoot("right_menu_speed");
    EXPECT_GT(Differences(before, shown), 1000);
    // Looking only at the columns from 400 on proves the place as well as the colour.
    EXPECT_GT(Count(shown, {0x2e, 0x7d, 0x32}, Columns(400, 540)), 100);  // the green outline of the offer
}

TEST_F(SideRender, TheDebugPanelOpensAboveTheGameInADebugRun) {
    // The flag is on only while the panel is created and gets its first 0.2 s; the button has to
    // open the panel with the flag off again.
    GameConfig::IsDebug = true;
    GameObject* panel = TesselEngine::Object::Instantiate("UI/Debug/GameTestView");
    ASSERT_NE(panel, nullptr);
    Run(0.2f);
    GameConfig::IsDebug = false;
    const auto closed = Shoot("debug_closed");
    ASSERT_NE(panel->transform()->parent(), nullptr);  // below the UI root
    // The path is put together from the names of the actual parent and panel, so it holds whatever
    // name the new instance was given.
    ASSERT_TRUE(uitest::GameUiDriver(*engine).Click(panel->transform()->parent()->gameObject()->name() + "/" +
                                                    panel->name() + "/Btn_ShowDebug"));
    Run(0.2f);
    const auto open = Shoot("debug_open");
    // The opened panel covers a large part of the window, so the limit is far higher than for the
    // menus.
    EXPECT_GT(Differences(closed, open), 50000);
    EXPECT_GT(Count(open, {0xff, 0xf3, 0xdc}, Columns(0, 540)), 20000);  // the cream panel
}

}  // namespace
