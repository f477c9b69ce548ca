/*
 * Feeds touches and mouse input to a UI canvas and checks which handlers run, and in what order.
 * Recorder components append "object.event" strings to one shared log, and Take hands the log over
 * and empties it, so tests can compare whole sequences. Injected input takes effect in the Frame
 * call after it, so tests that inject by hand alternate the two.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UITestDriver.h"

namespace UiTests {
namespace {

// One log for all recorders, made on first use. It outlives each test, so SetUp has to clear it.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Rec("Enter"); }
    void OnPointerExit(PointerEventData&) override { Rec("Exit"); }
    void OnPointerDown(PointerEventData&) override { Rec("Down"); }
    void OnPointerUp(PointerEventData&) override { Rec("Up"); }
    void OnPointerClick(PointerEventData&) override { Rec("Click"); }

protected:
    void Rec(const char* what) { Log().push_back(name() + "." + what); }
};

// Adds drag events to the pointer events of its base, so one object can show how a press turns
// into a drag.
class DragRecorder : public Recorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { Rec("BeginDrag"); }
    void OnDrag(PointerEventData& e) override {
        Rec("Drag");
        lastDelta = e.delta;
    }
    void OnEndDrag(PointerEventData&) override { Rec("EndDrag"); }
    Vector2 lastDelta{0.0f};
};

class UiEventsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Log().clear();
        MakeEventSystem();
        canvas = MakeCanvas("Canvas");
    }
    std::vector<std::string> Take() {
        // A moved-from vector is valid but its content is unspecified, so the clear below is what
        // guarantees an empty log.
        auto l = std::move(Log());
        Log().clear();
        return l;
    }
    Canvas* canvas = nullptr;
    const Vector2 centre{540, 960};
};

using Seq = std::vector<std::string>;

TEST_F(UiEventsTest, TapGoesToTheFirstHandlerAboveTheHitObject) {
    GameObject* panel = MakeBox(canvas->transform(), "Panel", {0, 0}, {300, 300}, false);
    panel->AddComponent<Recorder>();
    // The icon is hit first but has no handler, so the events climb to the panel. Exit follows the
    // click because a lifted finger no longer points at anything.
    MakeBox(panel->transform(), "Icon", {0, 0}, {100, 100});
    UITestDriver::Tap(*engine, centre);
    EXPECT_EQ(Take(), (Seq{"Panel.Enter", "Panel.Down", "Panel.Up", "Panel.Click", "Panel.Exit"}));
}

TEST_F(UiEventsTest, ReleaseElsewhereGivesUpWithoutClick) {
    MakeBox(canvas->transform(), "A", {0, 0}, {100, 100})->AddComponent<Recorder>();
    Input::InjectTouch(0, TouchPhase::Began, centre);
    Frame();
    // The finger leaves A while still pressed. Exit comes at once, and the later Up still goes to
    // A, which took the press; the release is not over A, so no click follows.
    Input::InjectTouch(0, TouchPhase::Moved, {540, 1500});
    Frame();
    Input::InjectTouch(0, TouchPhase::Ended, {540, 1500});
    Frame();
    EXPECT_EQ(Take(), (Seq{"A.Enter", "A.Down", "A.Exit", "A.Up"}));
}

TEST_F(UiEventsTest, CanceledTouchNeverClicks) {
    MakeBox(canvas->transform(), "A", {0, 0}, {100, 100})->AddComponent<Recorder>();
    Input::InjectTouch(0, TouchPhase::Began, centre);
    Frame();
    // Same place as the press, so the canceled phase alone explains the missing click. Up is still
    // sent, so the handler can undo its pressed state.
    Input::InjectTouch(0, TouchPhase::Canceled, centre);
    Frame();
    EXPECT_EQ(Take(), (Seq{"A.Enter", "A.Down", "A.Up", "A.Exit"}));
}

TEST_F(UiEventsTest, DragStartsOnlyPastTheThresholdAndTakesThePressFromChildren) {
    GameObject* list = MakeBox(canvas->transform(), "List", {0, 0}, {600, 600}, false);
    auto* drag = list->AddComponent<DragRecorder>();
    // The item covers the whole list and cannot drag, so the press goes to the item and the drag
    // to its parent.
    MakeBox(list->transform(), "Item", {0, 0}, {600, 600})->AddComponent<Recorder>();

    // Six pixels: under the default threshold of ten, the item still gets its click.
    UITestDriver::Drag(*engine, centre, centre + Vector2(6, 0), 3);
    auto seq = Take();
    EXPECT_EQ(std::count(seq.begin(), seq.end(), "Item.Click"), 1);
    EXPECT_EQ(std::count(seq.begin(), seq.end(), "List.BeginDrag"), 0);

    // Forty pixels: the list starts dragging, the item is released and loses the click.
    UITestDriver::Drag(*engine, centre, centre + Vector2(0, 40), 4);
    // Enter reaches both objects, but Down goes only to the item, the first handler found. The
    // item's Up comes as soon as the drag begins, not when the finger lifts.
    seq = Take();
    // The first 10-pixel step reaches the threshold: begin-drag and drag in the same frame.
    const Seq expected{"Item.Enter", "List.Enter", "Item.Down", "List.BeginDrag", "Item.Up",   "List.Drag",
                       "List.Drag",  "List.Drag",  "List.Drag", "List.EndDrag",   "Item.Exit", "List.Exit"};
    EXPECT_EQ(seq, expected);
    // Forty pixels in four steps make ten per event, and the recorder keeps just the last one.
    EXPECT_EQ(drag->lastDelta, Vector2(0, 10));
}

TEST_F(UiEventsTest, ButtonRunsListenersInOrderOnlyWhenInteractable) {
    GameObject* g = MakeBox(canvas->transform(), "Ok", {0, 0}, {200, 80});
    auto* b = g->AddComponent<Button>();
    std::vector<int> calls;
    b->onClick.AddListener([&] { calls.push_back(1); });
    // Keeps the id that removal needs. The first listener stays for the whole test, so its id is
    // ignored.
    const int second = b->onClick.AddListener([&] { calls.push_back(2); });
    UITestDriver::Tap(*engine, centre);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    b->onClick.RemoveListener(second);
    b->SetInteractable(false);
    UITestDriver::Tap(*engine, centre);
    EXPECT_EQ(calls.size(), 2u);

    b->SetInteractable(true);
    // The group sits on the canvas, above the button, and blocks it although the button itself is
    // interactable again.
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    UITestDriver::Tap(*engine, centre);
    EXPECT_EQ(calls.size(), 2u);
    group->interactable = true;
    UITestDriver::Tap(*engine, centre);
    // The last tap adds a single 1, since the second listener was removed earlier.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
}

// Shows how a subclass hooks into a press: each override calls the base first, so the button's own
// handling still happens, and then changes the scale if the button is interactable.
class PressScaleButton : public Button {
public:
    void OnPointerDown(PointerEventData& e) override {
        Button::OnPointerDown(e);
        if (IsInteractable()) transform()->SetLocalScale(Vector3(1.1f, 1.1f, 1.0f));
    }
    void OnPointerUp(PointerEventData& e) override {
        Button::OnPointerUp(e);
        if (IsInteractable()) transform()->SetLocalScale(Vector3(1.0f));
    }
};

TEST_F(UiEventsTest, ButtonTintAndPressHooksFollowThePointer) {
    GameObject* g = MakeBox(canvas->transform(), "Big", {0, 0}, {200, 80});
    auto* b = g->AddComponent<PressScaleButton>();
    Frame();
    auto* img = g->GetComponent<Image>();
    EXPECT_EQ(img->canvasRendererColor(), b->colors.normalColor);
    Input::InjectTouch(0, TouchPhase::Began, centre);
    Frame();
    // The full pressed colour is expected after a single frame, so the tint must not fade in over
    // several.
    EXPECT_EQ(img->canvasRendererColor(), b->colors.pressedColor);
    EXPECT_FLOAT_EQ(g->transform()->localScale().x, 1.1f);
    Input::InjectTouch(0, TouchPhase::Ended, centre);
    Frame();
    EXPECT_FLOAT_EQ(g->transform()->localScale().x, 1.0f);
    b->SetInteractable(false);
    // No frame runs in between: the disabled tint must apply inside SetInteractable.
    EXPECT_EQ(img->canvasRendererColor(), b->colors.disabledColor);
}

TEST_F(UiEventsTest, HandlerDestroyingItsObjectMidTapIsSafe) {
    GameObject* g = MakeBox(canvas->transform(), "Once", {0, 0}, {200, 80});
    auto* b = g->AddComponent<Button>();
    int clicks = 0;
    b->onClick.AddListener([&] {
        ++clicks;
        // Destroys the button while its own onClick is still calling listeners and the tap is not
        // yet finished. The second tap then finds nothing to click, so the count stays at 1.
        Object::DestroyImmediate(g);
    });
    UITestDriver::Tap(*engine, centre);
    UITestDriver::Tap(*engine, centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, MouseHoverAndClickWithoutTouches) {
    // Turned off so that the mouse drives the pointer directly instead of being turned into
    // touches.
    Input::SetSimulateTouchWithMouse(false);
    MakeBox(canvas->transform(), "A", {0, 0}, {100, 100})->AddComponent<Recorder>();
    Input::InjectMouseMove(centre);
    Frame();
    Input::InjectMouseButton(0, true);
    Frame();
    Input::InjectMouseButton(0, false);
    Frame();
    // Unlike a lifted finger, a released mouse button leaves the pointer in place, so Exit comes
    // only with this move.
    Input::InjectMouseMove({5, 5});
    Frame();
    EXPECT_EQ(Take(), (Seq{"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"}));
}

} // namespace
} // namespace UiTests
