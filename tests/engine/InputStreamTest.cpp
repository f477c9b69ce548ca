// Random event streams (from a fixed seed) against the rules every frame must keep.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/loop/Input.h"
#include "engine/base/Random.h"

using namespace TesselEngine;

namespace {

bool over(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

} // namespace

TEST(InputStream, RandomStreamsKeepThePhaseRules) {
    for (int seed = 1; seed <= 20; ++seed) {
        Input::Reset();
        // Even seeds run with the mouse acting as a touch and odd seeds without it, so both modes
        // meet similar streams.
        Input::SetSimulateTouchWithMouse(seed % 2 == 0);
        // Seeding per round makes a failing stream repeatable from its seed number alone.
        Random::InitState(seed);
        std::map<int, TouchPhase> last;  // finger -> phase in the previous frame
        bool held = false;
        double now = 0;
        for (int frame = 0; frame < 400; ++frame) {
            const bool quiet = frame >= 350;  // let the queue drain
            const int events = quiet ? 0 : Random::Range(0, 6);
            for (int i = 0; i < events; ++i) {
                const int finger = Random::Range(0, 3);
                const glm::vec2 p(Random::Range(0.f, 100.f), Random::Range(0.f, 100.f));
                // Events are drawn without regard to what a finger is doing, so ends without a
                // start, double starts and moves of unknown fingers all reach the queue.
                switch (Random::Range(0, 7)) {
                case 0: Input::InjectTouch(finger, TouchPhase::Began, p); break;
                case 1: Input::InjectTouch(finger, TouchPhase::Moved, p); break;
                case 2: Input::InjectTouch(finger, TouchPhase::Ended, p); break;
                case 3: Input::InjectTouch(finger, TouchPhase::Canceled, p); break;
                case 4: Input::InjectMouseButton(0, Random::Range(0, 2) == 1); break;
                case 5: Input::InjectMouseMove(p); break;
                default: Input::InjectTouch(finger, TouchPhase::Stationary, p); break;
                }
            }
            if (quiet && frame == 350) {
                // Ends each finger and releases the button once as the quiet stretch begins; the
                // frames up to 399 then give events held back for later frames time to come out.
                for (int f = 0; f < 3; ++f) Input::InjectTouch(f, TouchPhase::Ended, {0, 0});
                Input::InjectMouseButton(0, false);
            }
            now += 0.016;
            Input::BeginFrame(now);

            // Mouse edges agree with the held state.
            const bool nowHeld = Input::GetMouseButton(0);
            ASSERT_FALSE(Input::GetMouseButtonDown(0) && Input::GetMouseButtonUp(0));
            // The edges follow from two neighbouring frames: not held before and held now is a
            // press, and the reverse is a release.
            ASSERT_EQ(Input::GetMouseButtonDown(0), !held && nowHeld);
            ASSERT_EQ(Input::GetMouseButtonUp(0), held && !nowHeld);
            held = nowHeld;

            std::set<int> fingers;
            std::map<int, TouchPhase> current;
            for (const auto& t : Input::touches()) {
                ASSERT_TRUE(fingers.insert(t.fingerId).second) << "finger twice in one frame";
                // Looks up the same finger one frame earlier, since the rules below concern the
                // step between two frames.
                auto prev = last.find(t.fingerId);
                if (t.phase == TouchPhase::Began) {
                    // A new touch has no earlier position to differ from, and its own tap already
                    // counts as one.
                    ASSERT_EQ(t.deltaPosition, glm::vec2(0, 0));
                    ASSERT_GE(t.tapCount, 1);
                } else {
                    // Must come before the next check, which reads through the iterator.
                    ASSERT_NE(prev, last.end()) << "touch appeared without Began";
                    ASSERT_FALSE(over(prev->second)) << "touch reported after it ended";
                }
                current[t.fingerId] = t.phase;
            }
            // The reverse direction: a touch that had not ended must still be listed in this
            // frame.
            for (const auto& [finger, phase] : last) {
                // Only the mouse's touch may step aside, when a real finger arrives.
                if (!over(phase) && !current.count(finger)) {
                    ASSERT_TRUE(Input::simulateTouchWithMouse() && finger == 0) << "a live touch vanished";
                }
            }
            last = current;
        }
        // After the drain no touch may linger, neither a finger's nor the mouse's.
        EXPECT_EQ(Input::touchCount(), 0) << "seed " << seed;
    }
    Input::Reset();
}
