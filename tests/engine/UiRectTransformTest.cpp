/*
 * Checks the arithmetic that turns anchors, pivot, size and position into a rectangle on screen,
 * and the factor by which a CanvasScaler scales a canvas. Most placement tests hang a rectangle
 * under one centred panel and compare its world corners with values worked out by hand. Expected
 * positions are therefore in screen pixels with y growing upwards, while sizes and anchored
 * positions set on a rectangle are relative to its parent. The last test joins both halves by
 * stretching a rectangle over a scaled canvas.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace UiTests {
namespace {

struct LayoutCase {
    const char* name;
    // Inputs in the parent's terms; the expected corner and size below are in world coordinates.
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    Vector2 expectMin, expectSize;
};

class UiRectTransformTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        // 400 x 200 panel centred on the 1080 x 1920 screen: (340, 860) to (740, 1060).
        panel = MakeBox(canvas->transform(), "Panel", {0, 0}, {400, 200});
    }
    // Compares the lower-left corner and the size, both taken from corners 0 and 2, with a small
    // tolerance for float rounding.
    static void ExpectRect(RectTransform* rt, Vector2 mn, Vector2 size, const char* what) {
        auto c = rt->GetWorldCorners();
        EXPECT_NEAR(c[0].x, mn.x, 1e-3f) << what;
        EXPECT_NEAR(c[0].y, mn.y, 1e-3f) << what;
        EXPECT_NEAR(c[2].x - c[0].x, size.x, 1e-3f) << what;
        EXPECT_NEAR(c[2].y - c[0].y, size.y, 1e-3f) << what;
    }
    Canvas* canvas = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(UiRectTransformTest, AnchorsPivotsAndPositionsPlaceTheRectangle) {
    // The size is added to the span between the anchors: "stretch inset" is 400 - 20 = 380 wide
    // and starts at 340 + 10 = 350. The position leads from the anchor to the pivot: for "top-left
    // corner" the anchor is (340, 1060), the pivot lands on (350, 1050), and 50 of height below it
    // gives a lower edge of 1000.
    const LayoutCase cases[] = {
        {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {490, 935}, {100, 50}},
        {"stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {340, 860}, {400, 200}},
        {"stretch inset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -10}, {350, 865}, {380, 190}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 50}, {350, 1000}, {50, 50}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {20, 30}, {715, 865}, {20, 30}},
        {"pivot lower-left", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50}, {540, 960}, {100, 50}},
        {"pivot upper-right", {.5f, .5f}, {.5f, .5f}, {1, 1}, {0, 0}, {100, 50}, {440, 910}, {100, 50}},
        {"horizontal stretch", {0, .5f}, {1, .5f}, {.5f, .5f}, {0, 10}, {0, 40}, {340, 950}, {400, 40}},
        {"vertical stretch right", {1, 0}, {1, 1}, {1, .5f}, {0, 0}, {30, -20}, {710, 870}, {30, 180}},
    };
    for (const auto& c : cases) {
        GameObject* g = RectTransform::Create(c.name, panel->transform());
        auto* rt = RT(g);
        // Anchors and pivot come first because size and position are measured against them.
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.size);
        rt->SetAnchoredPosition(c.pos);
        ExpectRect(rt, c.expectMin, c.expectSize, c.name);
        // Reading the position back checks the reverse conversion, from the placed rectangle to
        // anchored coordinates.
        EXPECT_NEAR(rt->anchoredPosition().x, c.pos.x, 1e-4f) << c.name;
        EXPECT_NEAR(rt->anchoredPosition().y, c.pos.y, 1e-4f) << c.name;
    }
}

TEST_F(UiRectTransformTest, OffsetsSetTheEdgesAgainstStretchedAnchors) {
    auto* rt = RT(RectTransform::Create("Inset", panel->transform()));
    rt->SetAnchors({0, 0}, {1, 1});
    // Offsets run from the anchors to the corners: the lower left becomes (350, 880) and the upper
    // right (710, 1020), which leaves 360 x 140.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    ExpectRect(rt, {350, 880}, {360, 140}, "offsets");
    EXPECT_NEAR(rt->offsetMin().x, 10, 1e-4f);
    EXPECT_NEAR(rt->offsetMax().y, -40, 1e-4f);
}

TEST_F(UiRectTransformTest, NestedStretchFollowsTheParentAndKeepsAnchoredPositions) {
    auto* corner = RT(RectTransform::Create("Corner", panel->transform()));
    corner->SetAnchors({0, 1}, {0, 1});
    corner->SetPivot({0, 1});
    corner->SetSizeDelta({50, 50});
    corner->SetAnchoredPosition({10, -10});
    // A second level of nesting, so a resize of the panel has to pass through Corner to reach it.
    auto* fill = RT(RectTransform::Create("Fill", corner));
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    ExpectRect(fill, {350, 1000}, {50, 50}, "nested stretch");

    // The panel grows to the left and right: the corner stays 10 in from its left edge.
    RT(panel)->SetSizeDelta({600, 200});
    // The panel's left edge moves from 340 to 240 and the corner keeps its 10 from it.
    ExpectRect(corner, {250, 1000}, {50, 50}, "after parent resize");
    ExpectRect(fill, {250, 1000}, {50, 50}, "nested after resize");
    EXPECT_NEAR(corner->anchoredPosition().x, 10, 1e-4f);

    // Moving the local position moves the anchored position with it.
    corner->SetLocalPosition(corner->localPosition() + Vector3(5, 0, 0));
    EXPECT_NEAR(corner->anchoredPosition().x, 15, 1e-4f);
}

TEST_F(UiRectTransformTest, EdgeInsetPinsToTheParentEdge) {
    auto* rt = RT(RectTransform::Create("Bar", panel->transform()));
    // Each call fixes one axis, so both are needed. The top edge is 1060 - 20 = 1040, and a height
    // of 30 puts the lower edge at 1010.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 30);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0, 400);
    ExpectRect(rt, {340, 1010}, {400, 30}, "top bar");
}

struct ScalerCase {
    int w, h;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchWidthOrHeight;
    float expect;
};

TEST_F(UiRectTransformTest, ScalerFactorsForScreens) {
    using M = CanvasScaler::ScaleMode;
    using S = CanvasScaler::ScreenMatchMode;
    // The reference is 1080 x 1920. Match 1 takes the height ratio (2400 / 1920 = 1.25) and 0 the
    // width ratio. Values between blend on a logarithmic scale: ratios 2 and 1 at 0.5 give the
    // square root of 2, not 1.5. Expand takes the smaller ratio and Shrink the larger. Sizes below
    // 1 count as 1, hence 1 / 1920 in the last case.
    const ScalerCase cases[] = {
        {1080, 1920, M::ScaleWithScreenSize, S::MatchWidthOrHeight, 1, 1.0f},
        {540, 960, M::ScaleWithScreenSize, S::MatchWidthOrHeight, 1, 0.5f},
        {1440, 1920, M::ScaleWithScreenSize, S::MatchWidthOrHeight, 1, 1.0f},
        {1080, 2400, M::ScaleWithScreenSize, S::MatchWidthOrHeight, 1, 1.25f},
        {1440, 1920, M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0, 1440.0f / 1080.0f},
        {2160, 1920, M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0.5f, 1.41421356f},
        {1440, 1920, M::ScaleWithScreenSize, S::Expand, 1, 1.0f},
        {1440, 1920, M::ScaleWithScreenSize, S::Shrink, 1, 1440.0f / 1080.0f},
        {1440, 1920, M::ConstantPixelSize, S::MatchWidthOrHeight, 1, 2.0f},
        {0, -5, M::ScaleWithScreenSize, S::MatchWidthOrHeight, 1, 1.0f / 1920.0f},
    };
    // Stands alone without a canvas, since the screen size is passed in as arguments.
    CanvasScaler s;
    // Used by the ConstantPixelSize case; the other modes must come out unaffected by it.
    s.scaleFactor = 2.0f;
    for (const auto& c : cases) {
        s.uiScaleMode = c.mode;
        s.screenMatchMode = c.match;
        s.matchWidthOrHeight = c.matchWidthOrHeight;
        EXPECT_NEAR(s.ComputeScaleFactor(c.w, c.h), c.expect, 1e-5f) << c.w << "x" << c.h;
    }
}

TEST_F(UiRectTransformTest, ScaledCanvasKeepsReferenceUnits) {
    canvas->gameObject()->AddComponent<CanvasScaler>();
    ASSERT_TRUE(Screen::SetResolution(720, 1280));
    auto* full = RT(RectTransform::Create("Full", canvas->transform()));
    full->SetAnchors({0, 0}, {1, 1});
    full->SetSizeDelta({0, 0});
    // The factor is 1280 / 1920 = 2/3. The rectangle's own size stays in reference units, while
    // its world corners below are in pixels: 1080 * 2/3 = 720.
    EXPECT_NEAR(full->rect().width, 1080, 1e-3f);
    EXPECT_NEAR(full->rect().height, 1920, 1e-3f);
    auto c = full->GetWorldCorners();
    EXPECT_NEAR(c[2].x, 720, 1e-3f);
    EXPECT_NEAR(c[2].y, 1280, 1e-3f);

    // A screen wider than 9:16 leaves surplus reference width (360 units at 1440 x 1920).
    ASSERT_TRUE(Screen::SetResolution(1440, 1920));
    // The factor is 1 here, so the full 1440 pixels are available as reference units.
    EXPECT_NEAR(full->rect().width - 1080.0f, 360.0f, 1e-3f);
}

} // namespace
} // namespace UiTests
