// What the SDL renderer keeps and skips must not change what a frame shows: pictured texts
// against the same texts drawn glyph by glyph, size-bucketed sprites, culled world items and
// UI items, and geometry batches against plain copies. Needs a display (run under Xvfb).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <vector>
#include <string>

#include "engine/base/Debug.h"
#include "engine/loop/AppEvents.h"
#include "engine/loop/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/SlicedPictures.h"
#include "engine/render/TextPainter.h"
#include "engine/render/TextureCache.h"

using namespace TesselEngine;

namespace {

struct RenderCache : ::testing::Test {
    SdlWindow window;
    std::unique_ptr<SdlRenderer> renderer;

    void SetUp() override {
        if (!SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        Debug::SetConsoleEnabled(false);
        SdlWindow::Options o;
        o.hidden = true;
        o.vsync = false;
        o.software = true;  // the same pixels on every machine
        ASSERT_TRUE(window.Open(o)) << window.lastError();
        renderer = std::make_unique<SdlRenderer>(window);
    }
    void TearDown() override {
        renderer.reset();
        window.Close();
        Screen::Reset();
        Input::Reset();
        AppEvents::Reset();
        Debug::SetConsoleEnabled(true);
    }
};

RenderFrame::UiItem Label(glm::vec4 rect, RenderFrame::Align align, std::string text) {
    RenderFrame::UiItem t;
    t.kind = RenderFrame::UiItem::Kind::Text;
    t.rect = rect;
    t.align = align;
    t.spans = {{std::move(text), {1, 0.85f, 0.3f, 1}, 30, true}, {" 金币 Wave", {0.2f, 0.9f, 1, 0.7f}, 26, false}};
    return t;
}

// The largest difference of any channel over the picture.
int MaxDifference(const SdlRenderer::Capture& a, const SdlRenderer::Capture& b) {
    int worst = 0;
    for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
        worst = std::max(worst, std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i])));
    return worst;
}

struct TextCase {
    const char* name;
    glm::vec4 rect;
    RenderFrame::Align align;
};

class TextPictures : public RenderCache, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextPictures, MatchTheSameTextDrawnGlyphByGlyph) {
    RenderFrame f;
    RenderFrame::UiItem panel;
    panel.rect = {0, 0, 540, 960};
    panel.color = {0.35f, 0.2f, 0.1f, 1};
    f.layers.push_back({0, {panel, Label(GetParam().rect, GetParam().align, "Gold 1,234.5K")}});
    renderer->Draw(f);  // first sight: glyph by glyph
    const auto glyphs = renderer->ReadPixels();
    EXPECT_EQ(renderer->text().pictured(), 0);
    const long long copies = renderer->text().copies();
    renderer->Draw(f);  // from now on the picture
    const auto picture = renderer->ReadPixels();
    EXPECT_EQ(renderer->text().pictured(), 1);
    EXPECT_EQ(renderer->text().copies(), copies + 1);
    EXPECT_LE(MaxDifference(glyphs, picture), 2) << "rounding only";
    renderer->Draw(f);
    EXPECT_EQ(renderer->text().pictured(), 1) << "made once";
}

INSTANTIATE_TEST_SUITE_P(Placements, TextPictures,
                         ::testing::Values(TextCase{"UpperLeft", {20, 700, 500, 100}, RenderFrame::Align::UpperLeft},
                                           TextCase{"CentredOnAQuarter", {20.25f, 500, 499, 90},
                                                    RenderFrame::Align::MiddleCenter},
                                           TextCase{"CentredOnAHalf", {20.5f, 500.5f, 500, 90},
                                                    RenderFrame::Align::MiddleCenter},
                                           TextCase{"CentredOnThreeQuarters", {19.75f, 300, 500, 90},
                                                    RenderFrame::Align::UpperCenter},
                                           TextCase{"WrappedLowerRight", {40, 100, 180, 200},
                                                    RenderFrame::Align::LowerRight}),
                         [](const auto& info) { return std::string(info.param.name); });

// Nine-sliced panels on the software renderer: the picture of a panel drawn again shows what
// its nine stretched, tinted pieces showed.
TEST_F(RenderCache, SlicedPicturesMatchTheirPieces) {
    struct Case {
        glm::vec4 rect;
        glm::vec4 color;
        float scale;
    } cases[] = {
        {{40, 600, 460, 300}, {1, 1, 1, 1}, 0.5f},
        {{20.3f, 100.7f, 300.5f, 120.25f}, {0.9f, 0.8f, 0.6f, 1}, 0.5f},
        {{300, 400, 50, 40}, {1, 0.95f, 0.86f, 0.7f}, 1.0f},  // borders shrink to fit
    };
    for (const Case& c : cases) {
        RenderFrame f;
        RenderFrame::UiItem back, panel;
        back.rect = {0, 0, 540, 960};
        back.color = {0.2f, 0.4f, 0.3f, 1};
        panel.rect = c.rect;
        panel.color = c.color;
        panel.sprite = "UI/panel";
        panel.sliceBorder = glm::vec4(30);
        panel.sliceScale = c.scale;
        f.layers.push_back({0, {back, panel}});
        const long long before = renderer->slices().pictured();
        renderer->Draw(f);
        const auto pieces = renderer->ReadPixels();
        renderer->Draw(f);
        const auto picture = renderer->ReadPixels();
        EXPECT_EQ(renderer->slices().pictured(), before + 1);
        EXPECT_LE(MaxDifference(pieces, picture), 2) << c.rect.x << "," << c.rect.y;
    }
}

TEST_F(RenderCache, FiguresThatChangeEveryFrameAreNeverPictured) {
    for (int i = 0; i < 6; ++i) {
        RenderFrame f;
        f.layers.push_back({0, {Label({10, 10, 400, 60}, RenderFrame::Align::MiddleLeft, std::to_string(1000 + i))}});
        renderer->Draw(f);
    }
    EXPECT_EQ(renderer->text().pictured(), 0);
}

TEST_F(RenderCache, TheTextCacheStaysBounded) {
    const size_t n = TextPainter::kMaxTexts + 300;
    for (size_t i = 0; i < n; ++i) {
        RenderFrame f;
        f.layers.push_back({0, {Label({10, 10, 400, 60}, RenderFrame::Align::MiddleLeft, "#" + std::to_string(i))}});
        renderer->Draw(f);
        renderer->Draw(f);
        ASSERT_LE(renderer->text().cachedTexts(), TextPainter::kMaxTexts);
    }
    EXPECT_EQ(renderer->text().pictured(), static_cast<long long>(n));
}

TEST_F(RenderCache, TextsOutsideWhatIsVisibleCostNoCopies) {
    RenderFrame f;
    RenderFrame::UiItem offScreen = Label({-900, 400, 300, 60}, RenderFrame::Align::MiddleLeft, "far left");
    RenderFrame::UiItem masked = Label({20, 400, 300, 60}, RenderFrame::Align::MiddleLeft, "masked");
    masked.clipped = true;
    masked.clip = {20, 600, 300, 100};  // above the text
    // A text spilling out of a small rectangle off the screen still shows its visible part.
    RenderFrame::UiItem spilling = Label({-20, 200, 10, 40}, RenderFrame::Align::MiddleLeft, "spills in");
    spilling.wrap = false;
    f.layers.push_back({0, {offScreen, masked, spilling}});
    for (int i = 0; i < 3; ++i) {
        const long long before = renderer->text().copies();
        renderer->Draw(f);
        EXPECT_GT(renderer->text().copies(), before) << "frame " << i << ": the spilling text";
        EXPECT_EQ(renderer->lastStats().uiSkipped, 2u) << "frame " << i;
        EXPECT_EQ(renderer->lastStats().uiDrawn, 1u) << "frame " << i;
    }
}

TEST(TextureBuckets, PickThePowerOfTwoScaleAtLeastAsLargeAsTheDrawing) {
    struct Case {
        int w, h;
        float drawW, drawH;
        int exponent;
    } cases[] = {
        {256, 256, 256, 256, 0},   {256, 256, 50, 50, -2},   {256, 256, 64, 64, -2},  {256, 256, 65, 10, -1},
        {256, 256, 300, 10, 1},    {384, 256, 6, 300, 1},    {256, 256, 1e9f, 1e9f, 3}, {100, 50, 12, 3, -3},
        {256, 256, 0.01f, 0.01f, -5}, {256, 256, 0, 0, 0},   {256, 256, NAN, 10, 0},  {0, 0, 50, 50, 0},
        {1500, 100, 3000, 200, 0},  // 2048 pixels at most
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextureCache::ScaleExponent(c.w, c.h, c.drawW, c.drawH), c.exponent)
            << c.w << "x" << c.h << " drawn " << c.drawW << "x" << c.drawH;
}

// Software drawing: once per size bucket, and once for a size asked for two frames running
// (copied unscaled from then on); a zoom that changes the size every frame rasterises nothing new.
TEST_F(RenderCache, SvgSpritesAreRasterisedOncePerBucketOrSettledSizeNeverPerFrame) {
    auto frameWithStones = [](float size) {
        RenderFrame f;
        RenderFrame::View v;
        v.orthographicSize = 9.6f;  // 50 pixels a unit in the 960-pixel window
        for (int i = 0; i < 30; ++i) {
            RenderFrame::WorldItem w;
            w.shape = RenderFrame::Shape::Sprite;
            w.sprite = "Demo/stone";
            w.position = {-4.0f + static_cast<float>(i % 6) * 1.5f, -4.0f + static_cast<float>(i / 6) * 1.5f, 0};
            w.size = {size, size};
            v.items.push_back(w);
        }
        f.views.push_back(v);
        return f;
    };
    auto& tex = renderer->textures();
    struct Step {
        float size;
        int frames;
        long long loads;  // after those frames
    } steps[] = {
        {1.0f, 1, 2},   // 50 pixels: its own size, then the 64-pixel bucket
        {1.0f, 5, 3},   // settled: exactly 50 pixels, once
        {1.1f, 1, 3},   // 55 pixels: the bucket it has
        {1.1f, 4, 4},   // settled again
        {3.0f, 2, 5},   // 150 pixels: its own 256-pixel texture, then settled
        {1.0f, 3, 5},   // 50 pixels is still kept
    };
    for (const Step& st : steps) {
        for (int i = 0; i < st.frames; ++i) renderer->Draw(frameWithStones(st.size));
        EXPECT_EQ(tex.loads(), st.loads) << "size " << st.size;
    }
    // Zooming: a new size every frame.
    const long long before = tex.loads();
    for (int i = 0; i < 10; ++i) renderer->Draw(frameWithStones(0.5f + 0.04f * static_cast<float>(i)));
    EXPECT_EQ(tex.loads(), before + 1) << "only the 32-pixel bucket is new";
    EXPECT_EQ(tex.size(), 1u);
    // The stone's grey shows where a stone is.
    renderer->Draw(frameWithStones(1.0f));
    const auto cap = renderer->ReadPixels();
    const auto p = cap.At(270 - 4 * 50, 480 + 4 * 50);
    EXPECT_GT(p.r, 90);
    EXPECT_LT(std::abs(p.r - p.b), 40);
}

TEST_F(RenderCache, WorldItemsOutsideTheirViewportAreSkippedAndTheRestKeepTheirOrder) {
    RenderFrame f;
    RenderFrame::View v;
    v.orthographicSize = 5;  // 96 pixels a unit
    auto box = [](glm::vec3 at, glm::vec4 color, float size = 1) {
        RenderFrame::WorldItem w;
        w.shape = RenderFrame::Shape::Rect;
        w.position = at;
        w.size = {size, size};
        w.color = color;
        return w;
    };
    v.items.push_back(box({0, 0, 1}, {1, 0, 0, 1}, 2));      // far, under
    v.items.push_back(box({0.5f, 0, 0}, {0, 1, 0, 1}, 1));   // near, over it
    v.items.push_back(box({-40, 0, 0}, {0, 0, 1, 1}));        // far off to the left
    v.items.push_back(box({0, 5.2f, 0}, {1, 1, 0, 1}, 1));    // half in at the top
    v.items.push_back(box({3, 3, 0}, {1, 0, 1, 1}, 1));       // rotated corner reaches in
    v.items.back().position = {2.8125f + 0.6f, 0, 0};
    v.items.back().rotation = 45;
    f.views.push_back(v);
    renderer->Draw(f);
    EXPECT_EQ(renderer->lastStats().worldSkipped, 1u);
    EXPECT_EQ(renderer->lastStats().worldDrawn, 4u);
    const auto cap = renderer->ReadPixels();
    EXPECT_EQ(cap.At(270 + 48, 480).g, 255) << "the near box over the far one";
    EXPECT_EQ(cap.At(270 - 48, 480).r, 255) << "the far box where the near one is not";
    EXPECT_EQ(cap.At(270, 2).r, 255) << "the visible half at the top";
    EXPECT_EQ(cap.At(270, 2).g, 255);
}

TEST_F(RenderCache, UiImagesOutsideTheScreenOrTheirMaskAreSkipped) {
    RenderFrame f;
    RenderFrame::UiItem a, b, c;
    a.rect = {-300, 100, 200, 100};
    b.rect = {100, 100, 200, 100};
    b.clipped = true;
    b.clip = {400, 100, 100, 100};
    c.rect = {100, 300, 200, 100};
    c.color = {0, 0, 1, 1};
    f.layers.push_back({0, {a, b, c}});
    renderer->Draw(f);
    EXPECT_EQ(renderer->lastStats().uiSkipped, 2u);
    EXPECT_EQ(renderer->lastStats().uiDrawn, 1u);
    EXPECT_EQ(renderer->ReadPixels().At(200, 960 - 350).b, 255);
}

// The accelerated renderer batches sprites and slices into geometry; the software one copies.
// Both must show the same picture (up to filtering).
TEST_F(RenderCache, GeometryBatchesShowWhatCopiesShow) {
#if defined(__SANITIZE_ADDRESS__)
    // The GL driver keeps allocations from an unloaded module that the leak check cannot
    // name; the normal build runs this comparison.
    GTEST_SKIP() << "accelerated renderer not compared under the sanitizers";
#endif
    SdlWindow other;
    SdlWindow::Options o;
    o.hidden = true;
    o.vsync = false;
    ASSERT_TRUE(other.Open(o)) << other.lastError();
    SdlRenderer accelerated(other);
    if (accelerated.software()) GTEST_SKIP() << "no accelerated renderer here";
    RenderFrame f;
    RenderFrame::View v;
    v.orthographicSize = 9.6f;
    v.clear = true;
    v.background = {0.3f, 0.2f, 0.1f, 1};
    for (int i = 0; i < 40; ++i) {
        RenderFrame::WorldItem w;
        w.shape = RenderFrame::Shape::Sprite;
        w.sprite = i % 3 ? "Demo/stone" : "Demo/ant";
        w.position = {-4.5f + static_cast<float>(i % 8) * 1.3f, -6.0f + static_cast<float>(i / 8) * 2.5f,
                      static_cast<float>(i % 2)};
        w.size = {1.2f, 1.2f};
        w.rotation = static_cast<float>(i % 4) * 90.0f;
        w.flipX = i % 5 == 0;
        w.color = {1, 1, 1, i % 7 ? 1.0f : 0.5f};
        v.items.push_back(w);
    }
    f.views.push_back(v);
    RenderFrame::UiItem panel;
    panel.rect = {40, 600, 460, 300};
    panel.sprite = "UI/panel";
    panel.sliceBorder = glm::vec4(30);
    panel.sliceScale = 0.5f;
    f.layers.push_back({0, {panel}});
    for (int i = 0; i < 2; ++i) {
        renderer->Draw(f);
        accelerated.Draw(f);
    }
    const auto a = renderer->ReadPixels(), b = accelerated.ReadPixels();
    ASSERT_EQ(a.rgba.size(), b.rgba.size());
    size_t far = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        int d = 0;
        for (size_t k = 0; k < 3; ++k) d = std::max(d, std::abs(static_cast<int>(a.rgba[i + k]) - b.rgba[i + k]));
        if (d > 48) ++far;
    }
    EXPECT_LT(far, a.rgba.size() / 4 / 100) << "more than 1% of the pixels differ";
    // One batch per run of one sprite in drawing order (far first), and one for the nine slices.
    std::vector<const RenderFrame::WorldItem*> order;
    for (const auto& w : f.views[0].items) order.push_back(&w);
    std::stable_sort(order.begin(), order.end(), [](auto* x, auto* y) { return x->position.z > y->position.z; });
    size_t runs = 0;
    for (size_t i = 0; i < order.size(); ++i) runs += i == 0 || order[i]->sprite != order[i - 1]->sprite;
    EXPECT_EQ(accelerated.lastStats().batches, runs + 1);
}

}  // namespace
