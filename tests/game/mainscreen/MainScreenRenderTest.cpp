// The main screen over branch 1 of the packaged map, drawn in a real (hidden) window in Chinese and
// in English: the resource bar, the bottom menu, the hire and publicity buttons over the colony,
// with their texts in either language. Needs a display (CI runs it under Xvfb); skipped without
// one. Set TW_SCREENSHOT_DIR to keep the pictures.
#include <cstdlib>

#include "MainScreenFixture.h"
#include "engine/render/SdlWindow.h"
#include "support/RenderWindow.h"

namespace mainscreen_test {
namespace {

using namespace rendertest;

std::string P(const char* base, const std::string& rest) { return std::string(base) + rest; }

class MainScreenRender : public MainScreenTest {
protected:
    void SetUp() override {
        if (!TesselEngine::SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        MainScreenTest::SetUp();
        // The packaged world, not the suite's small branch models.
        UseAssetRoot(TW_ASSETS_DIR);
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
    }
    void TearDown() override {
        window.Close();
        MainScreenTest::TearDown();
    }
    rendertest::Capture Shoot(const std::string& name) { return window.Shoot(name); }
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

    rendertest::RenderWindow window;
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
    EXPECT_GT(Count(shots[1], {0x7a, 0x4a, 0x2a}, Rows(880, 960)), 5000);
    EXPECT_GT(Count(shots[1], {0x5e, 0x3b, 0x22}, Rows(0, 60)), 2000);
    // The green hire button above the menu.
    EXPECT_GT(Count(shots[1], {0x43, 0xb6, 0x49}, Rows(700, 880)), 3000);
    // The labels differ between the languages; the map behind them does not.
    EXPECT_GT(Differences(shots[0], shots[1], Rows(700, 960)), 200);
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
    EXPECT_GT(Count(map, {0xff, 0xf3, 0xdc}, Rows(100, 860)), 20000);
    EXPECT_GT(Count(map, {0x43, 0xb6, 0x49}, Rows(100, 860)), 300);
    ASSERT_TRUE(Tap(P(kMenu, "Grid/Main")));
    Run(1.0f);
    ASSERT_TRUE(Tap(P(kTop, "Down")));
    Run(0.6f);
    ASSERT_TRUE(Tap(P(kTop, "Scroll/Grid/Setting")));
    Run(1.5f);
    const auto settings = Shoot("settings");
    EXPECT_GT(Count(settings, {0x43, 0xb6, 0x49}, Rows(300, 660)), 1000) << "both switches on";
}

}  // namespace
}  // namespace mainscreen_test
