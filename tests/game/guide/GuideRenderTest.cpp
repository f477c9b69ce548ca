// A tutorial step over the main screen, drawn in a real (hidden) window: the mask dims the screen,
// the lifted hire button and a lifted scene object are drawn undimmed above it, the tip panel
// shows its text and the finger points at the button. Needs a display (CI runs it under Xvfb);
// skipped without one. Set TW_SCREENSHOT_DIR to keep the pictures.
#include <cstdlib>

#include "GuideFixture.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/UiFrameGatherer.h"
#include "engine/render/WorldFrameGatherer.h"
#include "engine/ui/UITestDriver.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace guide_test {
namespace {

class GuideRender : public GuideTest {
protected:
    static constexpr int W = 540, H = 960;

    void SetUp() override {
        if (!TesselEngine::SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        GuideTest::SetUp();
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
        GuideTest::TearDown();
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
    // Mean brightness (0..765) of a box given in screen pixels from the bottom-left.
    static double Brightness(const TesselEngine::SdlRenderer::Capture& c, int x0, int y0, int x1, int y1) {
        double sum = 0.0;
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(H, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(W, x1); ++x) {
                const auto p = c.At(x, H - 1 - y);
                sum += p.r + p.g + p.b;
                ++n;
            }
        return n ? sum / n : 0.0;
    }
    // Pixels that differ clearly between two shots in a box (screen pixels from the bottom-left).
    static int Differences(const TesselEngine::SdlRenderer::Capture& a, const TesselEngine::SdlRenderer::Capture& b,
                           int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(H, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(W, x1); ++x) {
                const auto p = a.At(x, H - 1 - y), q = b.At(x, H - 1 - y);
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++n;
            }
        return n;
    }

    TesselEngine::SdlWindow window;
    std::unique_ptr<TesselEngine::SdlRenderer> renderer;
};

TEST_F(GuideRender, AStepDimsTheScreenAndShowsItsLiftedButtonTipAndFingerAboveTheMask) {
    const std::string hire = std::string(kMain) + "Hire";
    Unlock(MainMenuViewTipType::Shop);
    SetGold(IdleNum(0));
    Begin(202);
    // A bright scene object in the middle of the map's view, to be lifted too.
    TesselEngine::Camera* cam = TesselEngine::Camera::main();
    ASSERT_NE(cam, nullptr);
    TesselEngine::Vector3 mid = cam->transform()->position();
    mid.z = -4.0f;
    TesselEngine::GameObject* lamp = TesselEngine::GameObject::Create("GuideLamp");
    lamp->transform()->SetPosition(mid);
    auto* sprite = lamp->AddComponent<TesselEngine::SpriteRenderer>();
    sprite->SetSprite(std::string("UI/guide_ant"));
    sprite->SetSize({6.0f, 6.0f});
    sprite->SetSortingOrder(900);
    Run(0.5f);
    const auto before = Shoot("guide_before");

    GuideBaseInfo r = Row(202, 202, GameGuideType::GGT_UIClick, hire);
    r.IsHighLight = true;
    r.HighLightPathList = {hire, "GuideLamp"};
    r.GuideDialogViewType = GuideDialogViewType::TipUp;
    r.ShowTip = "119";
    r.MaskColor = "000000b4";
    Table({r});
    Guide()->StartGuide(202, nullptr);
    ASSERT_TRUE(driver->StepUntil([&] { return ViewShown(); }, 2.0f));
    Run(2.0f);
    const auto step = Shoot("guide_step");

    TesselEngine::Vector2 button, finger, lampAt;
    ASSERT_TRUE(TesselEngine::UITestDriver::ScreenCenter(hire, button));
    ASSERT_TRUE(TesselEngine::UITestDriver::ScreenCenter(hire + "/Finger", finger));
    const TesselEngine::Vector3 l = cam->WorldToScreenPoint(lamp->transform()->position());
    lampAt = {l.x, l.y};
    // The mask: the left edge of the map, away from the button, the lamp and the tip, is darker.
    const double lit = Brightness(before, 0, 300, 60, 600), dimmed = Brightness(step, 0, 300, 60, 600);
    EXPECT_LT(dimmed, lit * 0.6) << "lit " << lit << ", dimmed " << dimmed;
    // The lifted scene object is drawn as before (the guide camera draws it over the mask).
    const int lx = static_cast<int>(lampAt.x), ly = static_cast<int>(lampAt.y);
    EXPECT_LT(Differences(before, step, lx - 20, ly - 20, lx + 20, ly + 20), 80);
    EXPECT_GT(Brightness(step, lx - 20, ly - 20, lx + 20, ly + 20), Brightness(before, lx - 20, ly - 20, lx + 20, ly + 20) * 0.8);
    // The button's left end, beside the finger, is drawn as before.
    const int bx = static_cast<int>(button.x), by = static_cast<int>(button.y);
    EXPECT_LT(Differences(before, step, bx - 90, by - 10, bx - 50, by + 10), 60);
    // The finger is drawn at the button's centre.
    const int fx = static_cast<int>(finger.x), fy = static_cast<int>(finger.y);
    EXPECT_NEAR(fx, bx, 2);
    EXPECT_GT(Differences(before, step, fx - 40, fy - 40, fx + 40, fy + 40), 300);
    // The tip panel at the top half with its text.
    EXPECT_GT(Differences(before, step, 60, 640, 480, 760), 3000);
}

}  // namespace
}  // namespace guide_test
