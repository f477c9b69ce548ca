/*
 * Feeds touch, mouse and key events into the static Input class and checks what a frame reports.
 * Injected events wait in a queue until BeginFrame applies them, and the values read afterwards
 * stay fixed until the next call. When two changes to one finger, button or key cannot share a
 * frame, the later one waits for the next. The fixture resets Input before and after a test and
 * supplies the clock that tap timing depends on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/loop/Input.h"

using namespace TesselEngine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // Each frame advances the input clock by a 60 Hz step.
    void Frame() {
        now_ += 1.0 / 60.0;
        Input::BeginFrame(now_);
    }
    // Moves the clock without starting a frame, so the gap is felt at the next Frame.
    void Wait(double seconds) { now_ += seconds; }

    // Lists phases in the order Input reports the touches, so comparisons check order and number
    // too.
    std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> out;
        for (const auto& t : Input::touches()) out.push_back(t.phase);
        return out;
    }

    double now_ = 100.0;
};

using P = TouchPhase;

} // namespace

TEST_F(InputTest, TouchPhasesProgressAcrossFrames) {
    Input::SetSimulateTouchWithMouse(false);
    Input::InjectTouch(3, P::Began, {10, 20});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // GetTouch takes a position in the list, not a finger id: finger 3 sits at index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, P::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 20));

    Frame();  // nothing new: held still
    EXPECT_EQ(Phases(), (std::vector{P::Stationary}));

    Input::InjectTouch(3, P::Moved, {14, 23});
    Input::InjectTouch(3, P::Moved, {16, 25});
    Frame();
    EXPECT_EQ(Phases(), (std::vector{P::Moved}));
    // Two moves fold into one report: from (10, 20) to (16, 25) is (6, 5), not just the last hop
    // of (2, 2).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(6, 5));  // summed over the frame
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(16, 25));

    Frame();
    EXPECT_EQ(Phases(), (std::vector{P::Stationary}));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));

    Input::InjectTouch(3, P::Ended, {18, 25});
    Frame();
    EXPECT_EQ(Phases(), (std::vector{P::Ended}));
    // The end event carries its own position, which becomes the last one reported.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(18, 25));

    // An ended touch is shown for one frame and is gone in the next.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ValuesStayConstantUntilTheNextFrame) {
    Input::InjectTouch(1, P::Began, {5, 5});
    Input::InjectMouseMove({50, 60});
    EXPECT_EQ(Input::touchCount(), 0);  // queued only
    EXPECT_EQ(Input::mousePosition(), glm::vec3(0, 0, 0));
    Frame();
    // These arrive after the frame began, so the reads below still give the earlier state.
    Input::InjectTouch(1, P::Ended, {5, 5});
    Input::InjectMouseMove({70, 80});
    EXPECT_EQ(Input::GetTouch(0).phase, P::Began);
    EXPECT_EQ(Input::mousePosition(), glm::vec3(50, 60, 0));
}

TEST_F(InputTest, QuickTapBetweenFramesIsSeenAsBeganThenEnded) {
    Input::SetSimulateTouchWithMouse(false);
    Input::InjectTouch(0, P::Began, {1, 1});
    Input::InjectTouch(0, P::Moved, {3, 1});
    Input::InjectTouch(0, P::Ended, {4, 1});
    Input::InjectTouch(0, P::Began, {9, 9});  // a second tap, also before the frame
    std::vector<std::pair<P, glm::vec2>> seen;
    for (int i = 0; i < 5; ++i) {
        Frame();
        for (const auto& t : Input::touches()) seen.emplace_back(t.phase, t.position);
    }
    // Frame 1 merges the start and the move into Began at (3, 1). The end waits for frame 2 and
    // the second tap for frame 3, so neither tap is swallowed; the second finger press then rests
    // for two frames.
    const std::vector<std::pair<P, glm::vec2>> expected = {{P::Began, {3, 1}},
                                                           {P::Ended, {4, 1}},
                                                           {P::Began, {9, 9}},
                                                           {P::Stationary, {9, 9}},
                                                           {P::Stationary, {9, 9}}};
    EXPECT_EQ(seen, expected);
}

TEST_F(InputTest, TwoFingersAndCancel) {
    Input::InjectTouch(0, P::Began, {0, 0});
    Input::InjectTouch(1, P::Began, {100, 0});
    Frame();
    EXPECT_EQ(Phases(), (std::vector{P::Began, P::Began}));
    Input::InjectTouch(1, P::Moved, {110, 0});
    Input::InjectTouch(0, P::Canceled, {0, 0});
    Frame();
    // The canceled touch is still listed for this frame and keeps its place ahead of finger 1.
    EXPECT_EQ(Phases(), (std::vector{P::Canceled, P::Moved}));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // Finger 1 has moved from index 1 to index 0, so a touch must be followed by its id and not by
    // its index.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, P::Stationary);
}

TEST_F(InputTest, StrayEventsForUnknownFingers) {
    Input::InjectTouch(7, P::Ended, {1, 1});  // nothing to end
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    Input::InjectTouch(7, P::Moved, {2, 2});  // a move for a finger never begun starts it
    Frame();
    EXPECT_EQ(Phases(), (std::vector{P::Began}));
}

TEST_F(InputTest, MouseDownAndUpOnlyInTheFrameOfTheChange) {
    // The release cannot share a frame with its own press and is held back. The right press queued
    // behind it waits too, although it concerns another button, which keeps events in their order.
    Input::InjectMouseButton(0, true);
    Input::InjectMouseButton(0, false);  // a click faster than a frame
    Input::InjectMouseButton(1, true);
    struct Row {
        bool held, down, up, rightDown;
    };
    std::vector<Row> rows;
    for (int i = 0; i < 3; ++i) {
        Frame();
        rows.push_back({Input::GetMouseButton(0), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                        Input::GetMouseButtonDown(1)});
    }
    // Frame 1: press. Frame 2: release, then the right press queued behind it. Frame 3: quiet.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].held && rows[0].down && !rows[0].up && !rows[0].rightDown);
    EXPECT_TRUE(!rows[1].held && !rows[1].down && rows[1].up && rows[1].rightDown);
    EXPECT_TRUE(!rows[2].held && !rows[2].down && !rows[2].up && !rows[2].rightDown);
    // The right button was not released, so it is still held after its press edge has passed.
    EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(InputTest, OutOfRangeButtonsAndTouchesAreSafe) {
    Debug::SetConsoleEnabled(false);
    std::vector<std::string> warnings;
    int h = Debug::AddLogListener([&](const std::string& m, const std::string&, LogKind k) {
        if (k == LogKind::Warning) warnings.push_back(m);
    });
    Input::InjectMouseButton(-1, true);
    // kMouseButtons is the first index past the valid ones.
    Input::InjectMouseButton(Input::kMouseButtons, true);
    Frame();
    for (int b : {-1, Input::kMouseButtons, 1000})
        EXPECT_FALSE(Input::GetMouseButton(b) || Input::GetMouseButtonDown(b) || Input::GetMouseButtonUp(b));
    for (int i : {0, -1, 1, 1 << 30}) {
        const Touch t = Input::GetTouch(i);
        EXPECT_EQ(t.fingerId, -1);
        EXPECT_EQ(t.phase, P::Canceled);
    }
    // The listener writes to a local vector, so it has to go before the test returns.
    Debug::RemoveLogListener(h);
    Debug::SetConsoleEnabled(true);
    EXPECT_EQ(warnings.size(), 4u);
}

TEST_F(InputTest, ScrollIsPerFrame) {
    Input::InjectScroll({0, 1});
    Input::InjectScroll({0, 2});
    Frame();
    // Scroll events within a frame add up, 1 + 2 = 3, and the next frame starts again from zero.
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 3));
    Frame();
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 0));
}

TEST_F(InputTest, PrimaryButtonReadsAsTouchZero) {
    // Holds because Reset in SetUp turns the simulation back on after tests that switched it off.
    ASSERT_TRUE(Input::simulateTouchWithMouse());
    Input::InjectMouseMove({30, 40});
    Input::InjectMouseButton(0, true);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, P::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(30, 40));

    Frame();
    EXPECT_EQ(Phases(), (std::vector{P::Stationary}));
    Input::InjectMouseMove({35, 42});
    Frame();
    EXPECT_EQ(Phases(), (std::vector{P::Moved}));
    // The move from (30, 40) to (35, 42) gives the touch the same delta a finger would have.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 2));

    // Move and release fall into one frame: the phase is Ended, and the position already includes
    // the move.
    Input::InjectMouseMove({36, 42});
    Input::InjectMouseButton(0, false);
    Frame();
    EXPECT_EQ(Phases(), (std::vector{P::Ended}));
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(36, 42));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);

    Input::InjectMouseMove({50, 50});  // hovering is not a touch
    Input::InjectMouseButton(1, true);  // nor is another button
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MouseTouchYieldsToRealTouchesAndCanBeTurnedOff) {
    Input::InjectMouseButton(0, true);
    Input::InjectTouch(4, P::Began, {1, 2});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // The press and the finger arrive in the same frame, yet the finger alone is listed.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);

    Input::Reset();
    Input::SetSimulateTouchWithMouse(false);
    Input::InjectMouseButton(0, true);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // Turning the simulation off removes the touch but leaves the mouse button itself working.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, TapCountGrowsForQuickNearbyTaps) {
    Input::SetSimulateTouchWithMouse(false);
    // Makes one short tap and returns the count seen at its start. Of the two frames after the end
    // event, the first reports Ended and the second clears the touch, so the next tap starts from
    // an empty list.
    auto tap = [&](glm::vec2 p) {
        Input::InjectTouch(0, P::Began, p);
        Frame();
        const int count = Input::GetTouch(0).tapCount;
        Input::InjectTouch(0, P::Ended, p);
        Frame();
        Frame();
        return count;
    };
    EXPECT_EQ(tap({100, 100}), 1);
    // Five units from the first tap and a few frames later, so it continues the series; the next
    // one, about six units away, makes it three.
    EXPECT_EQ(tap({105, 100}), 2);
    EXPECT_EQ(tap({100, 103}), 3);
    EXPECT_EQ(tap({300, 100}), 1);  // too far
    Wait(1.0);
    // Same place as the tap before, so the elapsed second alone starts the count afresh.
    EXPECT_EQ(tap({300, 100}), 1);  // too late
    Input::InjectTouch(0, P::Began, {300, 100});
    Frame();
    Wait(1.0);  // a long press is not a tap
    Input::InjectTouch(0, P::Ended, {300, 100});
    Frame();
    Frame();
    // This tap follows the long press closely in time and place, yet counts as the first, because
    // the press was held too long to be a tap.
    EXPECT_EQ(tap({300, 100}), 1);
}

TEST_F(InputTest, PointerOverUIHook) {
    // With no query installed the answer is false.
    EXPECT_FALSE(Input::IsPointerOverGameObject());
    EXPECT_FALSE(Input::IsPointerOverGameObject(0));
    std::vector<int> asked;
    Input::SetPointerOverUIQuery([&](int finger) {
        asked.push_back(finger);
        return finger == 2;
    });
    EXPECT_FALSE(Input::IsPointerOverGameObject());
    EXPECT_TRUE(Input::IsPointerOverGameObject(2));
    // A call without a finger passes -1 to the query.
    EXPECT_EQ(asked, (std::vector{-1, 2}));
    Input::SetPointerOverUIQuery([](int) {
        // Replaces the query while it is running, so Input has to keep the running function alive
        // until it returns. The first call still gets its true, and the second finds no query.
        Input::SetPointerOverUIQuery({});  // unhooking itself while answering
        return true;
    });
    EXPECT_TRUE(Input::IsPointerOverGameObject());
    EXPECT_FALSE(Input::IsPointerOverGameObject());
    Input::SetPointerOverUIQuery([](int) { return true; });
    // Reset also drops the query, so a hook cannot leak into a later test.
    Input::Reset();
    EXPECT_FALSE(Input::IsPointerOverGameObject());
}

TEST_F(InputTest, KeysAreHeldPressedAndReleasedPerFrameAndAQuickTapIsNotLost) {
    Input::InjectKey(KeyCode::A, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::B));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A)) << "down only in the frame of the press";
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    // A repeated press of a held key changes nothing.
    Input::InjectKey(KeyCode::A, true);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    Input::InjectKey(KeyCode::A, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));

    // Press and release between two frames: the press in one frame, the release in the next.
    Input::InjectKey(KeyCode::B, true);
    Input::InjectKey(KeyCode::B, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
    // The release is held back one frame, so code that polls once a frame sees both edges.
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::B));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::B));

    // Codes outside the named keys are ignored and read false.
    Input::InjectKey(KeyCode::None, true);
    // Values cast from outside the enum must not index the key state, when injected here or when
    // read below.
    Input::InjectKey(static_cast<KeyCode>(-3), true);
    Input::InjectKey(KeyCode::Count, true);
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
    EXPECT_FALSE(Input::GetKeyDown(static_cast<KeyCode>(999)));

    Input::InjectKey(KeyCode::Z, true);
    Frame();
    // Reset forgets a held key at once, without a release event or a new frame.
    Input::Reset();
    EXPECT_FALSE(Input::GetKey(KeyCode::Z));
}
