/*
 * Lets tweens and routines disturb each other at random for 400 frames, then steps 100 more and
 * expects both managers to be empty. One function, `chaos`, makes a random change and is called
 * from the frame loop, from routines after their waits and from tween callbacks, so changes often
 * land in the middle of a manager's own pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "engine/base/Debug.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"

using namespace TesselEngine;

// Random churn from inside callbacks and routines: starting, stopping, killing, completing,
// killing owners and targets. Run under the sanitizers this checks nothing touches freed
// state; afterwards everything must have wound down.
TEST(RoutineTweenStress, CallbacksAndRoutinesChurningEachOtherStaySound) {
    Debug::SetConsoleEnabled(false);
    // The fixed seed yields the same stream of numbers on each run, so a failure can be repeated.
    std::mt19937 rng(12345);
    auto roll = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };

    TweenManager mgr;
    RoutineScheduler sched;
    std::vector<std::unique_ptr<LifeToken>> owners(8);
    for (auto& o : owners) o = std::make_unique<LifeToken>();
    // Tweens keep raw pointers into this vector, so it must not be resized while any of them is
    // alive.
    std::vector<float> values(16, 0.f);
    // Ended tweens and routines are not removed from these lists, so later picks also exercise
    // handles whose target has finished.
    std::vector<Tween> tweens;
    std::vector<RoutineHandle> routines;
    float t = 0.f;

    // Must be a std::function, because the body hands itself on as a callback. Eight of the nine
    // rolls act and the last does nothing.
    std::function<void()> chaos = [&] {
        switch (roll(9)) {
            case 0:
                if (!tweens.empty()) tweens[roll(static_cast<int>(tweens.size()))].Kill(roll(2) == 0);
                break;
            case 1:
                if (!tweens.empty()) tweens[roll(static_cast<int>(tweens.size()))].Complete();
                break;
            case 2:
                mgr.KillAll(owners[roll(8)].get(), roll(2) == 0);
                break;
            case 3: {
                float* v = &values[roll(16)];
                int o = roll(8);
                // A duration of 0.1 x 0 to 4 includes zero, a tween with no time to run.
                tweens.push_back(mgr.To([v] { return *v; }, [v](float n) { *v = n; }, 1.f, 0.1f * roll(5))
                                     .SetTarget(owners[o].get(), owners[o]->Watch())
                                     .SetLoops(roll(3) + 1, LoopType::Yoyo)
                                     .OnComplete(chaos));
                break;
            }
            case 4:
                if (!routines.empty()) sched.Stop(routines[roll(static_cast<int>(routines.size()))]);
                break;
            case 5:
                sched.StopAll(owners[roll(8)].get());
                break;
            case 6: {
                int o = roll(8);
                // What was started for the old token still holds a watch on it. A later token may
                // reuse a freed address, so the pointer alone cannot tell a dead owner from a
                // living one.
                owners[o]->Kill();  // dies, and a new object takes its place
                owners[o] = std::make_unique<LifeToken>();
                break;
            }
            case 7: {
                Sequence s = mgr.CreateSequence();
                float* v = &values[roll(16)];
                s.Append(mgr.To([v] { return *v; }, [v](float n) { *v = n; }, 2.f, 0.2f))
                    .AppendCallback(chaos)
                    .SetLoops(roll(2) + 1, roll(2) ? LoopType::Restart : LoopType::Yoyo);
                tweens.push_back(s);
                break;
            }
            default:
                break;
        }
    };

    auto worker = [&](int depth) -> Routine {
        for (int i = 0; i < 3; ++i) {
            switch (roll(4)) {
                case 0:
                    co_await NextFrame{};
                    break;
                case 1:
                    co_await WaitForSeconds{0.05f * roll(4)};
                    break;
                case 2:
                    co_await EndOfFrame{};
                    break;
                default:
                    co_await FixedStep{};
                    break;
            }
            chaos();
        }
        (void)depth;
    };
    // Depth 0 nests down to 3 and so runs four workers, deepest first; depth 3 runs one.
    std::function<Routine(int)> nester = [&](int depth) -> Routine {
        if (depth < 3) co_await nester(depth + 1);
        co_await worker(depth);
        chaos();
    };

    for (int frame = 0; frame < 400; ++frame) {
        t += 0.05f;
        sched.BeginFrame(t, t);
        sched.OnFixedStep();
        for (int k = 0; k < 3; ++k) {
            int o = roll(8);
            routines.push_back(sched.Start(owners[o].get(), owners[o]->Watch(), nester(roll(4))));
            chaos();
        }
        sched.OnFrame(t, t);
        mgr.Update(0.05f, 0.05f);
        sched.OnEndOfFrame();
    }
    Debug::SetConsoleEnabled(true);
    // No routine is started here, and the longest one left has 12 waits of at most 0.15 s, 1.8 s
    // against the 5 s stepped. Surviving callbacks still call `chaos`, but only two of its nine
    // cases start a tween, so such chains die out.
    for (int frame = 0; frame < 100; ++frame) {  // no more churn: everything runs out
        t += 0.05f;
        sched.BeginFrame(t, t);
        sched.OnFixedStep();
        sched.OnFrame(t, t);
        mgr.Update(0.05f, 0.05f);
        sched.OnEndOfFrame();
    }
    EXPECT_EQ(sched.RunningCount(), 0u);
    EXPECT_EQ(mgr.Count(), 0u);
}
