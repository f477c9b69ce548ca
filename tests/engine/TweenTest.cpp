/*
 * Drives a TweenManager by hand with chosen time steps and checks tween values, callback order and
 * the state of tween handles. The fixture holds one manager, one float and a log: ToX makes a
 * tween on the float, Trace writes its callbacks into the log, and Step feeds the manager time.
 * Nothing moves between updates, so each check describes one exact moment. Most steps are binary
 * fractions such as 0.25 and 0.5, which add up without rounding and let many checks compare floats
 * with ==. Parameterised suites repeat one scenario over eases, loop types and ways to kill a
 * tween.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "SteppedFrameLoop.h"
#include "engine/base/Debug.h"
#include "engine/object/LifeToken.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenWait.h"

using namespace TesselEngine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    TweenManager mgr;
    float x = 0.f;
    std::vector<std::string> log;

    // The tween reaches x only through these two lambdas, which capture the fixture. The returned
    // handle may be dropped: the manager keeps the tween running without it.
    Tween ToX(float end, float duration) {
        return mgr.To([this] { return x; }, [this](float v) { x = v; }, end, duration);
    }
    // Logs each callback of `t` under `tag`.
    void Trace(Tween t, const std::string& tag) {
        // The tag is captured by value because the callbacks run long after this function has
        // returned. OnUpdate is left alone so that a test can add its own.
        t.OnStart([this, tag] { log.push_back(tag + " start"); })
            .OnStepComplete([this, tag] { log.push_back(tag + " step"); })
            .OnComplete([this, tag] { log.push_back(tag + " complete"); })
            .OnKill([this, tag] { log.push_back(tag + " kill"); });
    }
    // Passes the same amount as game time and as unscaled time, so tweens on either clock move
    // alike. `times` makes that many separate updates, not one long one, which matters for
    // callbacks that fire per update.
    void Step(float dt = 0.25f, int times = 1) {
        for (int i = 0; i < times; ++i) mgr.Update(dt, dt);
    }
};

struct EaseRun {
    Ease ease;
};
// GoogleTest finds this by argument-dependent lookup when it prints a failing parameter, so it has
// to stay in the namespace of the type.
void PrintTo(const EaseRun& c, std::ostream* os) {
    *os << EaseName(c.ease);
}

class TweenEaseRun : public TweenTest, public ::testing::WithParamInterface<EaseRun> {};

}  // namespace

TEST_P(TweenEaseRun, FollowsTheCurveAndEndsExactlyOnTime) {
    x = 2.f;
    Tween t = ToX(12.f, 1.f).SetEase(GetParam().ease);
    int completes = 0;
    t.OnComplete([&] { ++completes; });
    EXPECT_EQ(x, 2.f);  // nothing moves before the first update
    // Stops at three quarters, because the fourth step ends the tween and is checked more strictly
    // below. With a linear ease the first pass expects 2 + 10 * 0.25 = 4.5.
    for (int k = 1; k < 4; ++k) {
        Step();
        EXPECT_FLOAT_EQ(x, 2.f + 10.f * EvaluateEase(GetParam().ease, k / 4.f)) << k;
        EXPECT_TRUE(t.IsPlaying());
    }
    Step();
    // Compared exactly, unlike the samples above: whatever rounding the curve brings, the last
    // write must be the end value itself.
    EXPECT_EQ(x, 12.f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsActive());
    // An update after the end must not fire the callback a second time, and by now the manager
    // must have let go of the tween.
    Step();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(mgr.Count(), 0u);
}

// The last argument turns each ease into its test's name. GoogleTest needs these names to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Eases, TweenEaseRun,
                         ::testing::Values(EaseRun{Ease::Linear}, EaseRun{Ease::OutQuad}, EaseRun{Ease::InCubic},
                                           EaseRun{Ease::InSine}, EaseRun{Ease::OutQuart}, EaseRun{Ease::OutBack},
                                           EaseRun{Ease::InOutBack}, EaseRun{Ease::OutElastic},
                                           EaseRun{Ease::OutBounce}),
                         [](const auto& info) { return std::string(EaseName(info.param.ease)); });

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    ToX(8.f, 1.f);
    Step(0.5f);
    // OutQuad gives 1 - (1 - 0.5)^2 = 0.75 at half time, and 0.75 * 8 = 6. A linear ease would
    // give 4.
    EXPECT_EQ(x, 6.f);
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheStartValueIsReadThen) {
    Tween t = ToX(10.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f);
    Trace(t, "t");
    Step();
    EXPECT_TRUE(log.empty());
    x = 4.f;  // changed during the delay: the tween starts from here
    // This quarter second uses up the delay exactly, so the tween starts with no running time: the
    // start callback fires but x still holds 4.
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"t start"}));
    EXPECT_EQ(x, 4.f);
    Step(0.5f);
    // Halfway from 4 to 10. Had the start value been read when the tween was made, this would be
    // 5.
    EXPECT_EQ(x, 7.f);
    Step(0.5f);
    EXPECT_EQ(x, 10.f);
    EXPECT_EQ(log, (std::vector<std::string>{"t start", "t step", "t complete", "t kill"}));
}

struct LoopCase {
    const char* name;
    LoopType type;
    std::vector<float> values;  // after each half-second step
};
void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ThreeLoopsOfOneSecond) {
    Tween t = ToX(1.f, 1.f).SetEase(Ease::Linear).SetLoops(3, GetParam().type);
    int steps = 0, completes = 0;
    t.OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        Step(0.5f);
        seen.push_back(x);
    }
    // The whole series is compared, so a loop that ends right but turns at the wrong moment still
    // fails.
    EXPECT_EQ(seen, GetParam().values);
    // The step callback fires at the end of each loop, the last included, while the complete
    // callback fires once for the whole tween.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t.IsComplete());
}

// The value at a loop's end tells the types apart. Restart already shows the next loop's start, so
// it reads 0 after one second and reaches 1 only at the very end. Yoyo runs its second loop
// backwards, from 1 to 0. Incremental starts each loop where the last one ended and so climbs to
// 3.
INSTANTIATE_TEST_SUITE_P(
    Types, TweenLoops,
    ::testing::Values(LoopCase{"Restart", LoopType::Restart, {0.5f, 0.f, 0.5f, 0.f, 0.5f, 1.f}},
                      LoopCase{"Yoyo", LoopType::Yoyo, {0.5f, 1.f, 0.5f, 0.f, 0.5f, 1.f}},
                      LoopCase{"Incremental", LoopType::Incremental, {0.5f, 1.f, 1.5f, 2.f, 2.5f, 3.f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCannotBeCompleted) {
    Tween t = ToX(1.f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    int steps = 0;
    t.OnStepComplete([&] { ++steps; });
    // 41 quarter seconds make 10.25 seconds: 20 full loops of half a second, then half of the next
    // one, which leaves x at 0.5.
    Step(0.25f, 41);
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(x, 0.5f);
    // A tween without a last loop has no end value to jump to, so this call must leave it running.
    t.Complete();
    EXPECT_TRUE(t.IsActive());
    Step(100.f);  // a huge step fires a bounded number of step callbacks
    // A hundred seconds span 200 loops, yet only 64 callbacks are expected from the one update.
    EXPECT_EQ(steps, 20 + 64);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhileGameTimeIsStopped) {
    float y = 0.f;
    ToX(1.f, 1.f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on the second argument of Update, the unscaled time. The
    // tween on x follows the first, which is zero below.
    mgr.To([&] { return y; }, [&](float v) { y = v; }, 1.f, 1.f).SetEase(Ease::Linear).SetUpdate(true);
    mgr.Update(0.f, 0.5f);
    EXPECT_EQ(x, 0.f);
    EXPECT_EQ(y, 0.5f);
}

TEST_F(TweenTest, RelativeAndFromEnds) {
    x = 2.f;
    // The end counts from the start value: 2 + 3 = 5.
    ToX(3.f, 1.f).SetRelative();
    Step(1.f);
    EXPECT_EQ(x, 5.f);

    x = 2.f;
    // From() swaps the ends: x jumps to the given 10 and runs back to the 2 it held, so halfway it
    // reads 6.
    ToX(10.f, 1.f).SetEase(Ease::Linear).From();
    EXPECT_EQ(x, 10.f);  // shown at once
    Step(0.5f);
    EXPECT_EQ(x, 6.f);
    Step(0.5f);
    EXPECT_EQ(x, 2.f);

    // With true the given value is an offset from the current one, so the tween starts at 2 + 3 =
    // 5 and returns to 2.
    ToX(3.f, 1.f).From(true);
    EXPECT_EQ(x, 5.f);
    Step(1.f);
    EXPECT_EQ(x, 2.f);
}

struct KillCase {
    const char* name;
    bool complete;
    float value;
    std::vector<std::string> calls;
};
void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenKill : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKill, CallbackOrder) {
    Tween t = ToX(10.f, 1.f).SetEase(Ease::Linear);
    Trace(t, "t");
    t.OnUpdate([this] { log.push_back("update"); });
    Step(0.5f);
    // Drops the start and update entries of the first half, so that the log holds just what Kill
    // itself causes.
    log.clear();
    t.Kill(GetParam().complete);
    EXPECT_EQ(x, GetParam().value);
    EXPECT_EQ(log, GetParam().calls);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(t.IsComplete(), GetParam().complete);
    t.Kill(true);  // dead already: nothing happens
    Step();
    EXPECT_EQ(log, GetParam().calls);
}

// A plain kill leaves x at its halfway value of 5 and reports nothing but the kill. A completing
// kill first writes the end value, then runs update, step, complete and kill in that order.
INSTANTIATE_TEST_SUITE_P(Modes, TweenKill,
                         ::testing::Values(KillCase{"Plain", false, 5.f, {"t kill"}},
                                           KillCase{
                                               "Completing", true, 10.f, {"update", "t step", "t complete", "t kill"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, CompleteBeforeTheFirstUpdateStartsAndFinishesIt) {
    x = 1.f;
    Tween t = ToX(3.f, 1.f).SetDelay(5.f);
    Trace(t, "t");
    // Completing skips the five-second delay but not the start callback, so listeners still see
    // the events in their usual order.
    t.Complete();
    EXPECT_EQ(x, 3.f);
    EXPECT_EQ(log, (std::vector<std::string>{"t start", "t step", "t complete", "t kill"}));
    EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenTest, ATweenDiesWithItsTarget) {
    auto target = std::make_unique<LifeToken>();
    int sets = 0;
    Tween t = mgr.To([&] { return x; },
                     [&](float v) {
                         x = v;
                         ++sets;
                     },
                     10.f, 1.f)
                  .SetTarget(&sets, target->Watch());
    Trace(t, "t");
    Step();
    EXPECT_EQ(sets, 1);
    // Ends the target's life between two updates. The next update has to notice this before it
    // calls the setter, which could otherwise write into a destroyed object. The tween is then
    // killed without a complete callback.
    target.reset();
    Step();
    EXPECT_EQ(sets, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"t start", "t kill"}));

    // Here the token still exists but was killed before the tween was made. The tween must not
    // survive its first update.
    LifeToken dead;
    dead.Kill();
    Tween never = ToX(1.f, 1.f).SetTarget(&dead, dead.Watch());
    Step();
    EXPECT_FALSE(never.IsActive());
}

TEST_F(TweenTest, KillAllForATarget) {
    LifeToken life;
    // Only the addresses of these two matter, as the keys that group tweens. All three tweens
    // share one life token, so the key alone decides which ones KillAll ends.
    int a = 0, b = 0;
    float y = 0.f;
    ToX(10.f, 1.f).SetTarget(&a, life.Watch());
    mgr.To([&] { return y; }, [&](float v) { y = v; }, 10.f, 1.f).SetTarget(&a, life.Watch());
    Tween other = ToX(10.f, 1.f).SetTarget(&b, life.Watch());
    EXPECT_TRUE(mgr.IsTweening(&a));
    // Passing true completes the tweens before they die, hence y at 10 below. The result counts
    // the tweens that were ended.
    EXPECT_EQ(mgr.KillAll(&a, true), 2);
    EXPECT_EQ(y, 10.f);
    EXPECT_FALSE(mgr.IsTweening(&a));
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(mgr.KillAll(&b), 1);
    EXPECT_EQ(mgr.Count(), 0u);
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweensThemselvesIncluded) {
    float y = 0.f;
    Tween follower;
    Tween victim;
    Tween first = ToX(1.f, 0.25f).SetEase(Ease::Linear);
    victim = mgr.To([&] { return y; }, [&](float v) { y = v; }, 1.f, 1.f);
    // Captures by reference, because the callback assigns `follower` and must see the handles as
    // they are when it runs.
    first.OnComplete([&] {
        follower = ToX(0.f, 0.5f).SetEase(Ease::Linear);  // starts at the next update, not this one
        victim.Kill();
        first.Kill();  // already finishing: harmless
    });
    Step();  // `first` ends; `victim` comes after it in this update but is dead by then
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 0.f);
    EXPECT_TRUE(follower.IsActive());
    Step();
    // Half of the follower's 0.5 seconds has passed, so x is midway from 1 to 0.
    EXPECT_EQ(x, 0.5f);

    Tween self = ToX(5.f, 1.f);
    self.OnUpdate([&] { self.Kill(); });
    Step();
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenTest, HandlesStaySafeAfterTheTweenAndTheManagerAreGone) {
    Tween t;
    {
        TweenManager local;
        // The scope's end must also clear this registration, or Current() would return a dangling
        // pointer. The check after the block covers that.
        TweenManager::SetCurrent(&local);
        EXPECT_EQ(TweenManager::Current(), &local);
        t = local.To([&] { return x; }, [&](float v) { x = v; }, 1.f, 1.f);
        local.Update(0.5f, 0.5f);
    }
    EXPECT_EQ(TweenManager::Current(), nullptr);
    // On a dead tween each setter does nothing but still returns a handle, so the chain can go on
    // to its end.
    t.SetEase(Ease::Linear).SetLoops(2).OnComplete([] {}).Kill(true);
    t.Restart();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(t.Duration(), 0.f);
    Tween empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, PausePlayAndRestart) {
    Tween t = ToX(4.f, 1.f).SetEase(Ease::Linear);
    Step(0.5f);
    t.Pause();
    Step(0.5f);
    EXPECT_EQ(x, 2.f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Step(0.25f);
    EXPECT_EQ(x, 3.f);
    // Restart writes the start value at once, without waiting for an update, and the tween goes on
    // playing from there.
    t.Restart();
    EXPECT_EQ(x, 0.f);
    Step(0.25f);
    EXPECT_EQ(x, 1.f);
    Step(0.75f);
    EXPECT_EQ(x, 4.f);
}

TEST_F(TweenTest, VectorColourAndRotationTweensEndOnTheirValues) {
    glm::vec2 v2(0.f);
    glm::vec3 v3(1.f, 2.f, 3.f);
    glm::vec4 colour(1.f, 1.f, 1.f, 1.f);
    glm::quat q(1.f, 0.f, 0.f, 0.f);
    const glm::quat quarter = glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 0.f, 1.f));
    mgr.To([&] { return v2; }, [&](glm::vec2 v) { v2 = v; }, glm::vec2(2.f, -2.f), 1.f).SetEase(Ease::Linear);
    // Keeps the default ease, so its halfway value is not checked. Being relative, it ends at
    // (1,2,3) + (1,1,1).
    mgr.To([&] { return v3; }, [&](glm::vec3 v) { v3 = v; }, glm::vec3(1.f, 1.f, 1.f), 1.f).SetRelative();
    mgr.To([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4(1.f, 1.f, 1.f, 0.f), 1.f)
        .SetEase(Ease::Linear);
    mgr.To([&] { return q; }, [&](glm::quat v) { q = v; }, quarter, 1.f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(v2, glm::vec2(1.f, -1.f));
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    EXPECT_NEAR(glm::degrees(glm::angle(q)), 45.f, 1e-3f);
    Step(0.5f);
    EXPECT_EQ(v2, glm::vec2(2.f, -2.f));
    EXPECT_EQ(v3, glm::vec3(2.f, 3.f, 4.f));
    EXPECT_EQ(colour, glm::vec4(1.f, 1.f, 1.f, 0.f));
    EXPECT_EQ(q, quarter);
}

TEST_F(TweenTest, PunchSwingsOutAndReturnsExactlyToTheStart) {
    const glm::vec3 start(1.f, 2.f, 3.f);
    glm::vec3 p = start;
    float furthest = 0.f;
    bool wentBack = false;
    Tween t = mgr.Punch([&] { return p; }, [&](glm::vec3 v) { p = v; }, glm::vec3(0.f, 1.f, 0.f), 1.f, 6, 0.5f);
    // Samples the swing on every update, since the final position alone would not show that it
    // went both ways.
    t.OnUpdate([&] {
        furthest = std::max(furthest, p.y - start.y);
        wentBack = wentBack || p.y < start.y;
    });
    Step(0.05f);
    EXPECT_GT(p.y, start.y);  // the first swing goes the punch's way
    for (int i = 0; i < 19; ++i) Step(0.05f);
    EXPECT_GT(furthest, 0.3f);
    EXPECT_LE(furthest, 1.f);
    EXPECT_TRUE(wentBack);
    EXPECT_EQ(p, start);
    EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndEndsItsTween) {
    // The console setting is global, so it is switched back on below for the tests that follow.
    // The listener refers to a local variable and must be removed before the test returns.
    Debug::SetConsoleEnabled(false);
    int exceptions = 0;
    int h = Debug::AddLogListener([&](const std::string&, const std::string&, LogKind k) {
        if (k == LogKind::Exception) ++exceptions;
    });
    Tween t = ToX(1.f, 1.f);
    t.OnUpdate([] { throw std::runtime_error("no"); });
    Tween fine = mgr.To([] { return 0.f; }, [](float) {}, 1.f, 1.f);
    Step();
    // The second update shows that the throwing tween is gone; if it were still running, the count
    // would reach 2.
    Step();
    Debug::RemoveLogListener(h);
    Debug::SetConsoleEnabled(true);
    EXPECT_EQ(exceptions, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(fine.IsActive());
}

TEST_F(TweenTest, AxisAndAlphaTweensLeaveTheOtherComponentsAlone) {
    glm::vec3 pos(1.f, 2.f, 3.f);
    glm::vec4 colour(0.2f, 0.4f, 0.6f, 1.f);
    mgr.ToAxis([&] { return pos; }, [&](glm::vec3 v) { pos = v; }, 1, 10.f, 1.f).SetEase(Ease::Linear);
    mgr.ToAlpha([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, 0.f, 1.f).SetEase(Ease::Linear);
    Step(0.5f);
    // The axis tween must write only component 1 of the vector as it is now. Writing back a copy
    // taken at the start would undo this change.
    pos.x = 7.f;  // moved by someone else meanwhile
    Step(0.5f);
    EXPECT_EQ(pos, glm::vec3(7.f, 10.f, 3.f));
    EXPECT_EQ(colour, glm::vec4(0.2f, 0.4f, 0.6f, 0.f));
    // A vec3 has the components 0 to 2, so index 3 yields a handle that is not valid.
    EXPECT_FALSE(mgr.ToAxis([&] { return pos; }, [&](glm::vec3 v) { pos = v; }, 3, 1.f, 1.f).Valid());
}

TEST_F(TweenTest, EndlessLoopsKeepTheirPhaseOverLongRuns) {
    Tween t = ToX(1.f, 1.f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    for (int i = 0; i < 40000; ++i) Step(0.25f);  // ten thousand seconds
    // Ten thousand one-second loops is an even number, so the yoyo is back at 0 and about to run
    // forwards.
    EXPECT_EQ(x, 0.f);
    Step(0.25f);
    EXPECT_EQ(x, 0.25f);
    // Elapsed time must be folded back as loops pass. A float that had grown to 10000 would hold
    // far coarser fractions.
    EXPECT_LT(t.Elapsed(), 3.f);
}

TEST_F(TweenTest, CompletingFromItsOwnCompleteCallbackDoesNotRecurse) {
    int completes = 0;
    Tween t = ToX(1.f, 1.f);
    t.OnComplete([&] {
        ++completes;
        // Called from inside its own complete callback, this must be ignored, or it would call
        // itself without end.
        t.Complete();
        // The new callback replaces the one that is still running. It adds 100, so a count of 1
        // also proves that it never fired.
        t.OnComplete([&] { completes += 100; });  // replacing itself is allowed
    });
    t.Complete();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(x, 1.f);
}

TEST_F(TweenTest, ARoutineCanWaitForATween) {
    SteppedFrameLoop loop;
    LifeToken owner;
    Tween t = ToX(1.f, 0.5f);
    // Kept in a named variable because a coroutine lambda reads its captures through the lambda
    // object, which must therefore outlive the routine.
    auto r = [&]() -> Routine {
        co_await WaitForCompletion(t);
        loop.Note("tween done");
    };
    loop.scheduler.Start(&owner, owner.Watch(), r());
    for (int i = 0; i < 3; ++i) {
        loop.Frame();
        mgr.Update(0.25f, 0.25f);  // after the routine phase, as in the frame
    }
    // The tween ends in the update after the second frame. Routines run earlier in a frame than
    // that update, so the waiting one resumes in the third.
    EXPECT_EQ(loop.log, (std::vector<std::string>{"3:tween done"}));
}
