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
#include "engine/render/RenderFrame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/UiFrameGatherer.h"
#include "engine/render/WorldFrameGatherer.h"
#include "services/ads/AdManager.h"
#include "services/ads/desktop/DesktopVideoAdService.h"
#include "support/UiTestSupport.h"
#include "ui/board/PlayerprefsStr.h"
#include "ui/lang/LanguageManager.h"
#include "ui/side/SideComponents.h"
#include "windows/common/PopRequest.h"

namespace {

using namespace uitest;
using namespace Nq::Game::Data;
using TesselEngine::GameObject;

class SideRender : public UiTest {
protected:
    void RegisterTestTypes() override { SideComponents::RegisterAll(); }
    void SetUp() override {
        if (!TesselEngine::SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        UiTest::SetUp();
        TesselEngine::SdlWindow::Options o;
        o.hidden = true;
        o.vsync = false;
        o.software = true;
        ASSERT_TRUE(window.Open(o)) << window.lastError();
        renderer = std::make_unique<TesselEngine::SdlRenderer>(window);
        GameGlobal::MapId = 1;
        GameGlobal::IntoUISceneType = UISceneType::Main;
        PlayerprefsMg::Set(PlayerprefsStr::LOAD_GAME_SCENE_INFO, PlayerprefsDic{{"MapId", 1}, {"BranchId", 1}});
        PopRequest::Reset();
        Frame();
    }
    void TearDown() override {
        renderer.reset();
        window.Close();
        PopRequest::Reset();
        UiTest::TearDown();
    }
    TesselEngine::SdlRenderer::Capture Shoot(const std::string& name) {
        TesselEngine::RenderFrame frame;
        frame.background = {0.36f, 0.23f, 0.13f, 1.0f};
        TesselEngine::WorldFrameGatherer::Gather(frame);
        TesselEngine::UiFrameGatherer::Gather(frame);
        renderer->Draw(frame);
        if (const char* dir = std::getenv("TW_SCREENSHOT_DIR"))
            renderer->SavePng(std::string(dir) + "/" + name + ".png");
        return renderer->ReadPixels();
    }
    // Pixels near `rgb` in the rectangle of the 540 x 960 window.
    static int Count(const TesselEngine::SdlRenderer::Capture& c, glm::ivec3 rgb, int x0, int x1, int tolerance = 40) {
        int n = 0;
        for (int y = 0; y < 960; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto p = c.At(x, y);
                if (std::abs(p.r - rgb.r) + std::abs(p.g - rgb.g) + std::abs(p.b - rgb.b) <= tolerance) ++n;
            }
        return n;
    }
    static int Differences(const TesselEngine::SdlRenderer::Capture& a, const TesselEngine::SdlRenderer::Capture& b) {
        int n = 0;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 540; ++x) {
                const auto p = a.At(x, y), q = b.At(x, y);
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++n;
            }
        return n;
    }
    GameObject* Show(const std::string& name) {
        GameObject* v = nullptr;
        Ui()->GetView("Prefab/UI/MainScene", name, v, true);
        if (v) Ui()->ShowView(v);
        Run(1.2f);
        return v;
    }
    static UserBranchTimeInfo& Boosts() {
        auto doc = UserDataRoot::Instance().GetData<UserTimeData>().GetInfo(-1);
        if (!doc->GetUserBranchTimeInfo(1, 1))
            doc->UserBranchTimeInfoList.push_back(std::make_shared<UserBranchTimeInfo>(1, 1));
        return *doc->GetUserBranchTimeInfo(1, 1);
    }

    TesselEngine::SdlWindow window;
    std::unique_ptr<TesselEngine::SdlRenderer> renderer;
};

TEST_F(SideRender, TheLeftMenuShowsARunningBoostsCountdownInBothLanguages) {
    UserBranchTimeInfo& b = Boosts();
    b.isDoubleProfitsActive = b.isAutoCleanActive = b.isAutoCollectActive = true;
    const std::int64_t now = Nq::Tools::DateTimeTool::GetNowTimeStamp();
    b.DoubleProfits->IsActive = true;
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
    Run(7.0f);
    ASSERT_TRUE(AdManager::Instance()->IsReadyAd(AdPlayType::Reward));
    ASSERT_NE(Show("LeftMenuView"), nullptr);
    const auto text = uitest::GameUiDriver::ReadText(
        "UIRoot/UIManager/Container/Left/LeftMenuView(Clone)/BG/Grid/DoubleProfits/Time/Image/Text");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->substr(0, 3), "19:");  // about twenty minutes left
    Run(2.5f);                             // the first button has breathed
    LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::ChineseSimplified);
    Run(0.1f);
    const auto cn = Shoot("left_menu_cn");
    LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::English);
    Run(0.1f);
    const auto en = Shoot("left_menu_en");
    // The cream cards on the left edge, the green fill of the running boost, the texts that change.
    EXPECT_GT(Count(en, {0xff, 0xf3, 0xdc}, 0, 140), 3000);
    EXPECT_GT(Count(en, {0x5f, 0xbf, 0x5f}, 0, 140), 150);
    EXPECT_LT(Count(en, {0xff, 0xf3, 0xdc}, 200, 540), 200);  // nothing of it beyond the left column
    EXPECT_GT(Differences(cn, en), 100);
    // A second later the countdown has moved on.
    Run(1.0f);
    EXPECT_GT(Differences(en, Shoot("left_menu_en_later")), 5);
}

TEST_F(SideRender, TheRightMenuShowsTheSpeedUpOfferAtTheRightEdge) {
    ASSERT_NE(Show("RightMenuView"), nullptr);
    const auto before = Shoot("right_menu_empty");
    GameMain::Instance()->sendMessageToClient(
        MessageFactory::CreateMessage(GameMessageDefine::RightMenuViewSpeedShowMsg));
    Run(1.0f);
    const auto shown = Shoot("right_menu_speed");
    EXPECT_GT(Differences(before, shown), 1000);
    EXPECT_GT(Count(shown, {0x2e, 0x7d, 0x32}, 400, 540), 100);  // the green outline of the offer
}

TEST_F(SideRender, TheDebugPanelOpensAboveTheGameInADebugRun) {
    GameConfig::IsDebug = true;
    GameObject* panel = TesselEngine::Object::Instantiate("UI/Debug/GameTestView");
    ASSERT_NE(panel, nullptr);
    Run(0.2f);
    GameConfig::IsDebug = false;
    const auto closed = Shoot("debug_closed");
    ASSERT_NE(panel->transform()->parent(), nullptr);  // below the UI root
    ASSERT_TRUE(uitest::GameUiDriver(*engine).Click(panel->transform()->parent()->gameObject()->name() + "/" +
                                                    panel->name() + "/Btn_ShowDebug"));
    Run(0.2f);
    const auto open = Shoot("debug_open");
    EXPECT_GT(Differences(closed, open), 50000);
    EXPECT_GT(Count(open, {0xff, 0xf3, 0xdc}, 0, 540), 20000);  // the cream panel
}

}  // namespace
