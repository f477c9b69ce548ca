#pragma once
// Fixture of the UI render tests: the UI test fixture with a hidden 540 x 960 window on the
// software or the accelerated renderer (the test's parameter), the game's own sprites, and one
// canvas unit to one window pixel.
#include <gtest/gtest.h>

#include <string>

#include "RenderTestWindow.h"
#include "UiTestSupport.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/UiFrameGatherer.h"
#include "engine/scene/Assets.h"

namespace UiTests {

class UiRenderTest : public UiTest, public ::testing::WithParamInterface<bool> {
protected:
    EngineTests::RenderTestWindow win;
    RenderFrame frame;

    void SetUp() override {
        UiTest::SetUp();
        Assets::SetRoot(std::string(TW_SOURCE_DIR) + "/assets");  // the game's own sprites
        if (const std::string why = win.Open(GetParam()); !why.empty()) GTEST_SKIP() << why;
        Screen::SetResolution(540, 960);  // one canvas unit is one window pixel
    }
    void TearDown() override {
        win.Close();
        UiTest::TearDown();
    }
    // Lays out, gathers and draws twice (the second time texts come from their pictures).
    SdlRenderer::Capture Draw() {
        Frame();
        for (int i = 0; i < 2; ++i) {
            frame.Clear();
            UiFrameGatherer::Gather(frame);
            win.renderer->Draw(frame);
        }
        return win.renderer->ReadPixels();
    }
};

}  // namespace UiTests
