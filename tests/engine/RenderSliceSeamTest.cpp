// Nine-sliced panels placed and scaled off whole pixels (a window growing in, a panel sliding)
// are drawn without seams: no row or column between two pieces shows what lies behind, neither
// piece by piece nor from the kept picture. Runs on SDL's software renderer and the
// accelerated one.
#include <gtest/gtest.h>

#include <string>

#include "RenderTestWindow.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Assets.h"

namespace EngineTests {

class SliceSeams : public ::testing::TestWithParam<bool> {
protected:
    RenderTestWindow win;
    std::string savedRoot;

    void SetUp() override {
        savedRoot = Assets::Root();
        Assets::SetRoot(std::string(TW_SOURCE_DIR) + "/assets");  // the game's own sprites
        if (const std::string why = win.Open(GetParam()); !why.empty()) GTEST_SKIP() << why;
    }
    void TearDown() override {
        win.Close();
        Assets::SetRoot(savedRoot);
    }
};

TEST_P(SliceSeams, PiecesMeetOnFractionalPlacesAndScales) {
    struct Case {
        glm::vec4 rect;
        float scale;
    } cases[] = {
        {{40.3f, 300.6f, 200.45f, 80.35f}, 0.37f},
        {{100.7f, 500.2f, 301.3f, 121.7f}, 0.55f},
        {{20.5f, 100.5f, 90.5f, 60.5f}, 0.81f},
        {{300.45f, 700.15f, 150.1f, 150.9f}, 1.13f},
    };
    auto blue = [](glm::u8vec4 p) { return p.b > 200 && p.r < 40 && p.g < 40; };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rect.x) + "," + std::to_string(c.rect.y) + " x" + std::to_string(c.scale));
        RenderFrame f;
        RenderFrame::UiItem back, panel;
        back.rect = {0, 0, 540, 960};
        back.color = {0, 0, 1, 1};
        panel.rect = c.rect;
        panel.sprite = "UI/button";  // opaque within its outline, border 32
        panel.sliceBorder = glm::vec4(32);
        panel.sliceScale = c.scale;
        f.layers.push_back({0, {back, panel}});
        for (int pass = 0; pass < 2; ++pass) {  // pieces, then the picture
            win.renderer->Draw(f);
            const auto cap = win.renderer->ReadPixels();
            // Across the middle, both ways (seams between pieces cross these bands), inside the
            // outline: nothing behind shows.
            const int margin = 6;
            const int left = static_cast<int>(c.rect.x), right = static_cast<int>(c.rect.x + c.rect.z);
            const int top = 960 - static_cast<int>(c.rect.y + c.rect.w), bottom = 960 - static_cast<int>(c.rect.y);
            const int cx = (left + right) / 2, cy = (top + bottom) / 2;
            const Ink across = Ink::Of(cap, blue, left + margin, cy - 3, right - margin, cy + 3);
            const Ink down = Ink::Of(cap, blue, cx - 3, top + margin, cx + 3, bottom - margin);
            EXPECT_EQ(across.count, 0) << "pass " << pass << ": first at " << across.minX << "," << across.minY;
            EXPECT_EQ(down.count, 0) << "pass " << pass << ": first at " << down.minX << "," << down.minY;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, SliceSeams, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Software" : "Accelerated"); });

}  // namespace EngineTests
