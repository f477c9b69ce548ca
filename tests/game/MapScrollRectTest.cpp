// The map scroll view: two fingers zoom its content within one half and full size and never
// below the visible area; one finger drags; the mouse wheel zooms on the desktop.
#include <gtest/gtest.h>

#include "engine/loop/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/UiTestSupport.h"
#include "uikit/scroll/MapScrollRect.h"

namespace {

using namespace uitest;
using TesselEngine::GameObject;
using TesselEngine::Input;
using TesselEngine::RectTransform;
using TesselEngine::TouchPhase;
using TesselEngine::Vector2;

// Fixture with a 500 by 500 view over a 1000 by 1000 content at scale 0.7. The content is drawn
// 700 wide, so it overhangs the centred view by 100 on each side and can shrink or grow before a
// limit is met.
class MapScroll : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* view = RectTransform::Create("MapView", Ui()->GetContainerTf(UIContainerType::UICT_Center));
        RectTransform::From(view->transform())->SetSizeDelta({500, 500});
        view->AddComponent<TesselEngine::Canvas>();
        view->AddComponent<TesselEngine::GraphicRaycaster>();
        view->AddComponent<TesselEngine::Image>()->SetColor({0.2f, 0.2f, 0.2f, 1.0f});
        GameObject* content = RectTransform::Create("Content", view->transform());
        contentRt = RectTransform::From(content->transform());
        contentRt->SetSizeDelta({1000, 1000});
        content->transform()->SetLocalScale({0.7f, 0.7f, 1.0f});
        scroll = view->AddComponent<Framework::MapScrollRect>();
        scroll->SetContent(contentRt);
        scroll->inertia = false;
        scroll->movementType = TesselEngine::ScrollRect::MovementType::Unrestricted;
        Frame();
        centre = {540, 960};
    }
    float Scale() const { return contentRt->localScale().x; }
    // Two fingers at centre -/+ half, moved apart by `spread` pixels in x in total.
    void Pinch(float startGap, float spread) {
        // Both fingers land in a frame of their own, so the next frame's move is measured against
        // a known gap. Pinch(100, 100) puts them at x 490 and 590, then at 440 and 640. They stay
        // down on return, so the caller has to end the touches.
        Input::InjectTouch(0, TouchPhase::Began, centre - Vector2(startGap / 2, 0));
        Input::InjectTouch(1, TouchPhase::Began, centre + Vector2(startGap / 2, 0));
        Frame();
        Input::InjectTouch(0, TouchPhase::Moved, centre - Vector2((startGap + spread) / 2, 0));
        Input::InjectTouch(1, TouchPhase::Moved, centre + Vector2((startGap + spread) / 2, 0));
        Frame();
    }
    void Lift() {
        Input::InjectTouch(0, TouchPhase::Ended, centre);
        Input::InjectTouch(1, TouchPhase::Ended, centre);
        Frame();
        Frame();
    }
    RectTransform* contentRt = nullptr;
    Framework::MapScrollRect* scroll = nullptr;
    Vector2 centre;
};

// The scale changes by the gap's change over the content's unscaled width: 100 / 1000 adds 0.1.
// The gap doubles here, yet the scale goes to 0.8 and not 1.4, so the step is a sum and not a
// ratio. Closing from 300 to 200 takes the same 0.1 off again.
TEST_F(MapScroll, SpreadingTwoFingersByAHundredPixelsOnContentAThousandWideZoomsByATenth) {
    const auto before = contentRt->anchoredPosition();
    Pinch(100, 100);
    EXPECT_NEAR(Scale(), 0.8f, 1e-4f);
    EXPECT_EQ(contentRt->localScale().z, 1.0f);
    EXPECT_NEAR(contentRt->anchoredPosition().x, before.x, 0.01f) << "a pinch is no drag";
    Lift();
    Pinch(300, -100);
    EXPECT_NEAR(Scale(), 0.7f, 1e-4f);
}

struct ZoomCase {
    float scale;
    float spread;
    float viewWidth;
    bool applied;
};

class ZoomLimits : public MapScroll, public ::testing::WithParamInterface<ZoomCase> {};

// ApplyPinch is called directly, without touches, and its result tells whether the step was taken.
// A refused step leaves the old scale instead of stopping at the limit.
TEST_P(ZoomLimits, AStepBeyondALimitIsNotAppliedAtAll) {
    const ZoomCase c = GetParam();
    RectTransform::From(scroll->transform())->SetSizeDelta({c.viewWidth, 500});
    contentRt->SetLocalScale({c.scale, c.scale, 1.0f});
    Frame();
    EXPECT_EQ(scroll->ApplyPinch(c.spread), c.applied);
    EXPECT_NEAR(Scale(), c.applied ? c.scale + c.spread / 1000.0f : c.scale, 1e-4f);
}

// Worked steps: 0.95 + 0.1 = 1.05 passes full size, while 0.95 + 0.04 = 0.99 fits. In the 900 wide
// view 0.95 - 0.1 leaves a content 850 wide, which is too narrow, but 0.95 - 0.04 leaves 910.
INSTANTIATE_TEST_SUITE_P(Limits, ZoomLimits,
                         ::testing::Values(ZoomCase{0.95f, 100, 500, false},  // would reach past full size
                                           ZoomCase{0.95f, 40, 500, true},
                                           ZoomCase{0.55f, -100, 500, false},  // below one half
                                           ZoomCase{0.95f, -100, 900, false},  // narrower than the view
                                           ZoomCase{0.95f, -40, 900, true}));

TEST_F(MapScroll, LiftingOneFingerAfterAPinchLetsTheOtherDragWithoutAJump) {
    Pinch(100, 100);
    Input::InjectTouch(1, TouchPhase::Ended, centre + Vector2(100, 0));
    Input::InjectTouch(0, TouchPhase::Moved, centre - Vector2(100, 0));
    Frame();
    // The resting position is taken after the frame that lifts the second finger, so the checks
    // below measure the drag alone.
    const auto rest = contentRt->anchoredPosition();
    // The finger has moved 5 pixels, and the bound of 6 accepts the content following it or
    // staying put.
    Input::InjectTouch(0, TouchPhase::Moved, centre - Vector2(100, 0) + Vector2(0, 5));
    Frame();
    EXPECT_NEAR(contentRt->anchoredPosition().x, rest.x, 1.0f);
    EXPECT_NEAR(contentRt->anchoredPosition().y, rest.y, 6.0f) << "no jump where the pinch ended";
    Input::InjectTouch(0, TouchPhase::Moved, centre - Vector2(100, 0) + Vector2(0, 45));
    Frame();
    EXPECT_GT(contentRt->anchoredPosition().y, rest.y + 20.0f) << "the remaining finger drags";
}

TEST_F(MapScroll, TheMouseWheelZoomsAndKeepsTheContentInsideTheView) {
    Input::InjectMouseMove(centre);
    Frame();
    // 400 lies beyond what the view allows, although the movement type is Unrestricted, so the
    // pull back to 130 has to come with the wheel's zoom.
    contentRt->SetAnchoredPosition({400, 0});
    Input::InjectScroll({0, 1});
    Frame();
    EXPECT_NEAR(Scale(), 0.76f, 1e-4f);
    // Kept inside: its centre at most (0.76 * 1000 - 500) / 2 from the view's centre.
    EXPECT_NEAR(contentRt->anchoredPosition().x, 130.0f, 0.5f);
    // One notch is a fixed 0.06 in either direction, so the opposite notch returns exactly to 0.7.
    Input::InjectScroll({0, -1});
    Frame();
    EXPECT_NEAR(Scale(), 0.7f, 1e-4f);
}

}  // namespace
