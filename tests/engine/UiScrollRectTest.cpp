#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UITestDriver.h"

namespace UiTests {
namespace {

// A 400 x 400 viewport centred on the screen with 400 x 1200 content pinned to its top.
class UiScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        MakeEventSystem();
        Canvas* canvas = MakeCanvas("Canvas");
        GameObject* root = MakeBox(canvas->transform(), "Scroll", {0, 0}, {400, 400});
        scroll = root->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        root->AddComponent<RectMask2D>();
        content = RT(MakeBox(root->transform(), "Content", {0, 0}, {400, 1200}));
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1200});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
    }
    float Y() const { return content->anchoredPosition().y; }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(UiScrollRectTest, DragMovesContentAndOvershootSpringsBackOnTheClock) {
    Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // Drag up by 300: content follows one to one inside its bounds.
    UITestDriver::Drag(*engine, {540, 900}, {540, 1200}, 10, 0, false);
    EXPECT_NEAR(Y(), 300.0f - 30.0f, 1e-3f) << "the drag starts where the threshold was passed, one 30-pixel step in";
    Input::InjectTouch(0, TouchPhase::Ended, {540, 1200});
    Frame();

    // Pull the content down past its top by 180: the rubber band gives less than the finger moved.
    scroll->StopMovement();
    content->SetAnchoredPosition({0, 0});
    Frame();
    UITestDriver::Drag(*engine, {540, 1110}, {540, 900}, 7, 0, false);
    const float pulled = Y();
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -180.0f);
    EXPECT_NEAR(pulled, -ScrollRect::RubberDelta(180.0f, 400.0f), 1e-2f);
    Input::InjectTouch(0, TouchPhase::Ended, {540, 900});
    Frame();

    // Released, it returns toward the edge without passing it, settling within half a second.
    float last = Y();
    for (int i = 0; i < 30; ++i) {
        Frame();
        EXPECT_GE(Y(), last - 1e-3f);
        EXPECT_LE(Y(), 0.0f + 1e-3f);
        last = Y();
    }
    EXPECT_NEAR(Y(), 0.0f, 0.5f);
}

TEST_F(UiScrollRectTest, InertiaDeceleratesAndClampedStopsAtTheEdge) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Frame();
    scroll->SetVelocity({0, 1000});
    Frame();
    EXPECT_NEAR(Y(), 1000.0f * std::pow(0.135f, 1.0f / 60.0f) / 60.0f, 0.05f);
    // Without a wall it coasts about v / -ln(rate) = 499 units in total.
    engine->RunFor(5.0f);
    EXPECT_NEAR(Y(), 1000.0f / -std::log(0.135f), 15.0f);
    EXPECT_EQ(scroll->velocity(), Vector2(0.0f));
    scroll->SetVelocity({0, 3000});
    engine->RunFor(5.0f);
    EXPECT_FLOAT_EQ(Y(), 800.0f) << "clamped at the bottom end (1200 - 400)";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(UiScrollRectTest, NormalizedPositionAndLinkedScrollbar) {
    GameObject* g = MakeBox(scroll->transform(), "Bar", {210, 0}, {20, 400});
    auto* bar = g->AddComponent<Scrollbar>();
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    Frame();
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Y(), 600.0f, 1e-3f);
    Frame();
    EXPECT_NEAR(bar->value(), 0.25f, 1e-5f);
    EXPECT_NEAR(bar->size(), 400.0f / 1200.0f, 1e-5f);
    bar->SetValue(1.0f);
    EXPECT_NEAR(Y(), 0.0f, 1e-3f);
}

} // namespace
} // namespace UiTests
