// The main screen over branch 1 of the packaged map, drawn in a real (hidden) window in Chinese and
// in English: the resource bar, the bottom menu, the hire and publicity buttons over the colony,
// with their texts in either language. Needs a display (CI runs it under Xvfb); skipped without
// one. Set TW_SCREENSHOT_DIR to keep the pictures.
#include <cstdlib>

#include "MainScreenFixture.h"
#include "engine/render/SdlWindow.h"
#include "support/RenderWindow.h"
#include "engine/platform/Screen.h"
#include "engine/world/Camera.h"
#include "world/GameManager.h"
#include "world/MapCameraControl.h"
#include "world/MapManager.h"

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

// Map 2, reached from map 1, is drawn as the game draws a colony: the main screen over its own
// branch, sky over grass over warm soil and the grey stone of its first room; after a hire the
// camera shows the ant's way in, the colony filling most of the picture.
TEST_F(MainScreenRender, MapTwosColonyDrawsInTheGamesLookAndAHireFramesItsMouth) {
    Player(TesselEngine::SystemLanguage::English);
    StartMain();
    Gm()->UnlockMapBranch(2, 1);
    const Nq::Game::GameManager* old = Gm();
    Gm()->SwitchMapBranch(2, 1);
    ASSERT_TRUE(StepThroughSceneReload(old));
    ASSERT_EQ(Gm()->MapId, 2);
    ASSERT_TRUE(driver->WaitForView("MainView(Clone)", 15.0f));
    Ants(2).CurMaxHaveAntNum = 20;
    Run(2.0f);
    TesselEngine::Camera* cam = Cam()->MapCamera();
    ASSERT_NE(cam, nullptr);
    auto at = [&](const rendertest::Capture& c, const TesselEngine::Vector3& world) {
        const TesselEngine::Vector3 p = cam->WorldToScreenPoint(world);
        return c.At(static_cast<int>(p.x * c.width / TesselEngine::Screen::width()),
                    c.height - 1 - static_cast<int>(p.y * c.height / TesselEngine::Screen::height()));
    };
    const auto home = Shoot("map2_colony");
    const TesselEngine::Vector3 mouth = Mm()->GetNormalAntStartPos(1)->position();
    const auto sky = at(home, mouth + TesselEngine::Vector3(4.0f, 6.0f, 0.0f));
    EXPECT_GT(sky.b, sky.r + 20) << "sky blue above the ground";
    const auto soil = at(home, mouth + TesselEngine::Vector3(8.0f, -4.0f, 0.0f));
    EXPECT_GT(soil.r, soil.b + 30) << "warm soil under it";
    const auto stone = at(home, Mm()->GetHousePos(1, 31));
    EXPECT_LT(std::abs(stone.r - stone.b), 40) << "grey stone over the first room " << stone.r << "," << stone.g << ","
                                               << stone.b;
    // The main screen's green hire button over the colony.
    EXPECT_GT(Count(home, {0x43, 0xb6, 0x49}, Rows(700, 880)), 3000);

    SetGold(IdleNum(100000));
    ASSERT_TRUE(Tap(P(kMain, "Hire")));
    Run(1.5f);
    const auto hired = Shoot("map2_hire");
    const float size = cam->orthographicSize();
    const float top = cam->transform()->position().y + size;
    EXPECT_LE((top - mouth.y) / (2.0f * size), 0.35f) << "most of the picture is the colony";
    const auto under = at(hired, mouth + TesselEngine::Vector3(8.0f, -4.0f, 0.0f));
    EXPECT_GT(under.r, under.b + 30) << "warm soil below the mouth";
    EXPECT_GT(Differences(home, hired, Rows(100, 700)), 1000) << "the camera moved";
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
