/*
 * Checks what the UI gatherer puts into a RenderFrame and, in one test, what the SDL renderer
 * paints from it. Canvases, images and texts are built as engine objects, stepped once and
 * gathered into a local frame, whose layers and items are then read by index, so the order in
 * which a scene creates its boxes matters. The expected numbers come from a 1080 x 1920 layout
 * with its centre at (540, 960): object positions count from that centre with y up, frame
 * rectangles from the top left with y down.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/UiFrameGatherer.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace UiTests {

// The tests call Build themselves instead of getting it from SetUp, so one can fix the screen
// resolution first and another can make a scene of its own.
class UiGatherTest : public UiTest {
protected:
    // Back canvas (order 0): a red box and a half radial fill; front canvas (order 5): a label.
    void Build() {
        Canvas* back = MakeCanvas("Back", 0);
        GameObject* box = MakeBox(back->transform(), "Box", {0, 0}, {200, 100});
        box->GetComponent<Image>()->SetColor(Color(1, 0, 0, 1));
        GameObject* ring = MakeBox(back->transform(), "Ring", {300, 0}, {100, 100});
        auto* img = ring->GetComponent<Image>();
        img->SetType(Image::Type::Filled);
        img->SetFillMethod(Image::FillMethod::Radial360);
        img->SetFillAmount(0.5f);
        Canvas* front = MakeCanvas("Front", 5);
        GameObject* label = MakeBox(front->transform(), "Label", {0, 300}, {600, 120}, false);
        auto* t = label->AddComponent<Text>();
        t->SetText("<color=#00ff00>Gold</color> 12");
        t->SetFontSize(48);
        t->alignment = TextAnchor::MiddleCenter;
        // The step comes after the last change to the scene, so a test can gather as soon as Build
        // returns.
        engine->Step(0.016f);
    }
};

TEST_F(UiGatherTest, CanvasesBecomeLayersInSortingOrderWithScreenRects) {
    Build();
    RenderFrame f;
    UiFrameGatherer::Gather(f);
    ASSERT_EQ(f.layers.size(), 2u);
    EXPECT_EQ(f.layers[0].sortingOrder, 0);
    EXPECT_EQ(f.layers[1].sortingOrder, 5);
    ASSERT_EQ(f.layers[0].items.size(), 2u);
    const auto& box = f.layers[0].items[0];
    // The rectangle starts at its top left corner: a 200 x 100 box centred on (540, 960) begins at
    // (440, 910), and z holds the width.
    EXPECT_FLOAT_EQ(box.rect.x, 540 - 100);
    EXPECT_FLOAT_EQ(box.rect.y, 960 - 50);
    EXPECT_FLOAT_EQ(box.rect.z, 200);
    EXPECT_FLOAT_EQ(box.color.r, 1);
    const auto& ring = f.layers[0].items[1];
    EXPECT_TRUE(ring.usePolygon);
    EXPECT_GE(ring.polygon.size(), 3u);
    for (const auto& p : ring.polygon) {
        // The ring's centre is 300 right of the middle, at x 840, and it is 100 wide, so its
        // points lie between 790 and 890. The 0.01 allows for float rounding on the rim.
        EXPECT_GE(p.x, 840 - 50 - 0.01f);
        EXPECT_LE(p.x, 840 + 50 + 0.01f);
    }
    ASSERT_EQ(f.layers[1].items.size(), 1u);
    const auto& label = f.layers[1].items[0];
    EXPECT_EQ(label.kind, RenderFrame::UiItem::Kind::Text);
    // The colour tags are not part of the text: they cut it into the run "Gold" and the run after
    // it.
    ASSERT_EQ(label.spans.size(), 2u);
    EXPECT_EQ(label.spans[0].text, "Gold");
    EXPECT_FLOAT_EQ(label.spans[0].color.g, 1);
    EXPECT_EQ(label.spans[0].size, 48);
    EXPECT_EQ(label.align, RenderFrame::Align::MiddleCenter);
}

TEST_F(UiGatherTest, GatheredCanvasesDrawWhereTheToolkitLaidThemOut) {
    if (!SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
    SdlWindow window;
    SdlWindow::Options o;
    o.hidden = true;
    o.software = true;
    o.vsync = false;
    ASSERT_TRUE(window.Open(o)) << window.lastError();
    Screen::SetResolution(1080, 1920);  // the window is smaller; the layout keeps the reference
    Build();
    RenderFrame f;
    UiFrameGatherer::Gather(f);
    // Draw into the 540 x 960 window at half scale by halving the gathered rectangles.
    for (auto& l : f.layers)
        for (auto& i : l.items) {
            // Scales all four numbers, position and size alike. Polygon points and font sizes are
            // stored apart from the rectangle and need the same halving, or the parts of one item
            // would no longer fit together.
            i.rect *= 0.5f;
            for (auto& p : i.polygon) p *= 0.5f;
            for (auto& s : i.spans) s.size /= 2;
        }
    SdlRenderer r(window);
    r.Draw(f);
    const auto cap = r.ReadPixels();
    // The red box, 440 to 640 by 910 to 1010 in the layout, covers 220 to 320 by 455 to 505 here,
    // so this pixel is its middle.
    const auto red = cap.At(270, 480);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 40);
    int green = 0;
    // The scan covers the label's halved rectangle: 300 up becomes 150 above the middle row, 600 x
    // 120 becomes 300 x 60. The limit on red keeps white pixels from counting as green.
    for (int y = 480 - 150 - 30; y < 480 - 150 + 30; ++y)
        for (int x = 120; x < 420; ++x)
            if (cap.At(x, y).g > 150 && cap.At(x, y).r < 100) ++green;
    EXPECT_GT(green, 30);
    window.Close();
}

// What cannot show is left out of the frame: images off the screen or outside their mask.
// Texts stay (they can spill out of their rectangles; the renderer culls them laid out).
TEST_F(UiGatherTest, ImagesThatCannotShowAreLeftOut) {
    Canvas* c = MakeCanvas("Canvas");
    MakeBox(c->transform(), "OnScreen", {0, 0}, {100, 100});
    // Centred at x 540 - 900 = -360 and 100 wide, it ends at -310, left of the screen.
    MakeBox(c->transform(), "OffScreen", {-900, 0}, {100, 100});
    GameObject* window = MakeBox(c->transform(), "Window", {0, 500}, {300, 100});
    window->AddComponent<Mask>();
    MakeBox(window->transform(), "InView", {0, 0}, {100, 50});
    // Its centre is at y 960 - 500 + 400 = 860, well on the screen, so only the mask of the 100
    // high window can keep it out.
    MakeBox(window->transform(), "BelowTheWindow", {0, -400}, {100, 50});
    // Placed exactly like the image above, so the two differ only in being a text or an image.
    GameObject* label = MakeBox(window->transform(), "Label", {0, -400}, {100, 50}, false);
    label->AddComponent<Text>()->SetText("x");
    engine->Step(0.016f);
    RenderFrame f;
    UiFrameGatherer::Gather(f);
    ASSERT_EQ(f.layers.size(), 1u);
    const auto& items = f.layers[0].items;
    ASSERT_EQ(items.size(), 4u) << "on screen, the window, what it shows, and the label";
    EXPECT_FLOAT_EQ(items[0].rect.x, 540 - 50);
    EXPECT_FLOAT_EQ(items[1].rect.z, 300);
    EXPECT_TRUE(items[2].clipped);
    EXPECT_EQ(items[3].kind, RenderFrame::UiItem::Kind::Text);
}

}  // namespace UiTests
