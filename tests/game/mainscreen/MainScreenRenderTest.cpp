// The main screen over branch 1 of the packaged map, drawn in a real (hidden) window in Chinese and
// in English: the resource bar, the bottom menu, the hire and publicity buttons over the colony,
// with their texts in either language. Needs a display (CI runs it under Xvfb); skipped without
// one. Set TW_SCREENSHOT_DIR to keep the pictures.
#include <cstdlib>

#include "MainScreenFixture.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/UiFrameGatherer.h"
#include "engine/render/WorldFrameGatherer.h"

namespace mainscreen_test {
namespace {

std::string P(const char* base, const std::string& rest) { return std::string(base) + rest; }

class MainScreenRender : public MainScreenTest {
protected:
    void SetUp() override {
        if (!TesselEngine::SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        MainScreenTest::SetUp();
        // The packaged world, not the suite's small branch models.
        UseAssetRoot(TW_ASSETS_DIR);
        TesselEngine::SdlWindow::Options o;
        o.hidden = true;
        o.vsync = false;
        o.software = true;
        ASSERT_TRUE(window.Open(o)) << window.lastError();
        renderer = std::make_unique<TesselEngine::SdlRenderer>(window);
    }
    void TearDown() override {
        renderer.reset();
        window.Close();
        MainScreenTest::TearDown();
    }
    TesselEngine::SdlRenderer::Capture Shoot(const std::string& name) {
        TesselEngine::RenderFrame frame;
        frame.background = {0.36f, 0.23f, 0.13f, 1.0f};
        TesselEngine::WorldFrameGatherer::Gather(frame);
        TesselEngine::UiFrameGatherer::Gather(frame);
        renderer->Draw(frame);
        if (const char* dir = std::getenv("TW_SCREENSHOT_DIR")) renderer->SavePng(std::string(dir) + "/" + name + ".png");
        return renderer->ReadPixels();
    }
    // Pixels near a colour in a band of rows (0 the top).
    static int Count(const TesselEngine::SdlRenderer::Capture& c, glm::ivec3 rgb, int y0, int y1, int tolerance = 40) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 540; ++x) {
                const auto p = c.At(x, y);
                if (std::abs(p.r - rgb.r) + std::abs(p.g - rgb.g) + std::abs(p.b - rgb.b) <= tolerance) ++n;
            }
        return n;
    }
    static int Differences(const TesselEngine::SdlRenderer::Capture& a, const TesselEngine::SdlRenderer::Capture& b,
                           int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 540; ++x) {
                const auto p = a.At(x, y), q = b.At(x, y);
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++n;
            }
        return n;
    }
    // A player a few minutes in: the shop and the garden open, gold for the next ant.
    void Player(TesselEngine::SystemLanguage language) {
        User().Language = language;
        User().isEndGuide = true;
        Unlock(MainMenuViewTipType::Shop);
        Unlock(MainMenuViewTipType::Garden);
        SetGold(IdleNum(12500));
        Res().MedalNum = 35;
        Res().Diamond = 120;
    }

    TesselEngine::SdlWindow window;
    std::unique_ptr<TesselEngine::SdlRenderer> renderer;
};

TEST_F(MainScreenRender, TheMainScreenReadsInChineseAndInEnglish) {
    TesselEngine::SdlRenderer::Capture shots[2];
    const TesselEngine::SystemLanguage languages[2] = {TesselEngine::SystemLanguage::ChineseSimplified,
                                                       TesselEngine::SystemLanguage::English};
    for (int i = 0; i < 2; ++i) {
        if (i == 1) SaveAndNewRun();
        Player(languages[i]);
        StartMain();
        PriceAnts(IdleNum(400));
        Send(GameMessageDefine::Update_User_All_Ant_Data_Msg);
        Run(2.0f);
        shots[i] = Shoot(i == 0 ? "main_screen_zh" : "main_screen_en");
    }
    EXPECT_EQ(TextAt(P(kMain, "Hire/Title")), "Hire an ant");
    EXPECT_EQ(TextAt(P(kBar, "GoldInfo/Txt_GoldNum")), "12500");
    // The bottom menu's brown bar along the foot and the gold counters' dark pills at the top.
    EXPECT_GT(Count(shots[1], {0x7a, 0x4a, 0x2a}, 880, 960), 5000);
    EXPECT_GT(Count(shots[1], {0x5e, 0x3b, 0x22}, 0, 60), 2000);
    // The green hire button above the menu.
    EXPECT_GT(Count(shots[1], {0x43, 0xb6, 0x49}, 700, 880), 3000);
    // The labels differ between the languages; the map behind them does not.
    EXPECT_GT(Differences(shots[0], shots[1], 700, 960), 200);
}

TEST_F(MainScreenRender, TheBranchMapAndTheSettingsWindowDrawOverTheColony) {
    Player(TesselEngine::SystemLanguage::English);
    Unlock(MainMenuViewTipType::Map);
    Res().MedalNum = 120;
    StartMain();
    ASSERT_TRUE(Tap(P(kMenu, "Grid/Map")));
    Run(1.5f);
    const auto map = Shoot("branch_map");
    // The cream panel of the window and the green face of the branch that can be unlocked.
    EXPECT_GT(Count(map, {0xff, 0xf3, 0xdc}, 100, 860), 20000);
    EXPECT_GT(Count(map, {0x43, 0xb6, 0x49}, 100, 860), 300);
    ASSERT_TRUE(Tap(P(kMenu, "Grid/Main")));
    Run(1.0f);
    ASSERT_TRUE(Tap(P(kTop, "Down")));
    Run(0.6f);
    ASSERT_TRUE(Tap(P(kTop, "Scroll/Grid/Setting")));
    Run(1.5f);
    const auto settings = Shoot("settings");
    EXPECT_GT(Count(settings, {0x43, 0xb6, 0x49}, 300, 660), 1000) << "both switches on";
}

}  // namespace
}  // namespace mainscreen_test
