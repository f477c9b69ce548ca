/*
 * Drives the routine scheduler through a frame loop stepped by hand, checking when each coroutine
 * resumes, who can stop it and when its frame is destroyed. Routines write notes that the loop
 * stores as "frame:text", and tests compare the whole log, so both order and frame number are
 * pinned; frame 0 means before the first step. A default frame advances time by 0.25 s, which the
 * expected frame numbers rest on. An owner is passed twice: as a pointer that groups its routines
 * and as a watch that reports its death. Delayed and repeating calls use the same owners and
 * clock.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "SteppedFrameLoop.h"
#include "engine/base/Debug.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

using namespace TesselEngine;

namespace {

// Counts destroyed coroutine frames through a local's destructor.
struct FrameGuard {
    int* destroyed;
    ~FrameGuard() { ++*destroyed; }
};

// Collects log entries as (kind, "message|trace") pairs and keeps the console quiet while it
// lives. The listener captures `this`, so an instance must stay where it was built: a copy would
// share the handle and remove the same listener twice. The destructor switches the console on
// whatever its state was before.
struct LogCapture {
    std::vector<std::pair<LogKind, std::string>> seen;
    int handle;
    LogCapture() {
        Debug::SetConsoleEnabled(false);
        handle = Debug::AddLogListener(
            [this](const std::string& c, const std::string& st, LogKind k) { seen.emplace_back(k, c + "|" + st); });
    }
    ~LogCapture() {
        Debug::RemoveLogListener(handle);
        Debug::SetConsoleEnabled(true);
    }
};

// Two owners let a test show that stopping or killing one leaves the other's routines alone. `s`
// is the loop's own scheduler, so direct calls and frame steps act on the same routines.
class RoutineSchedulerTest : public ::testing::Test {
protected:
    SteppedFrameLoop loop;
    LifeToken owner;
    LifeToken other;
    RoutineScheduler& s = loop.scheduler;
};

}  // namespace

TEST_F(RoutineSchedulerTest, FirstSegmentRunsInsideStartAndSecondsCountGameTime) {
    // A coroutine made from a capturing lambda reaches its captures through the closure object,
    // which the coroutine frame does not copy. The closure is therefore a named local; a temporary
    // would be gone by the first resume.
    auto r = [&]() -> Routine {
        loop.Note("start");
        co_await WaitForSeconds{1.f};
        loop.Note("after 1s");
        co_await WaitForSeconds{0.5f};
        loop.Note("after 1.5s");
    };
    RoutineHandle h = s.Start(&owner, owner.Watch(), r());
    EXPECT_EQ(loop.log, (std::vector<std::string>{"0:start"}));
    EXPECT_TRUE(s.IsRunning(h));
    // Three frames reach 0.75 s, still short of the one-second wait.
    loop.Frames(3);
    EXPECT_EQ(loop.log.size(), 1u);
    loop.Frame();    // game time 1.0
    // The second wait counts from the resume at 1.0 s, so it ends at 1.5 s, in frame 6.
    loop.Frames(2);  // 1.5
    EXPECT_EQ(loop.log, (std::vector<std::string>{"0:start", "4:after 1s", "6:after 1.5s"}));
    EXPECT_FALSE(s.IsRunning(h));
}

TEST_F(RoutineSchedulerTest, RealtimeWaitsRunOnWhileGameTimeIsFrozen) {
    auto game = [&]() -> Routine {
        co_await WaitForSeconds{0.5f};
        loop.Note("game");
    };
    auto real = [&]() -> Routine {
        co_await WaitForSecondsRealtime{0.5f};
        loop.Note("real");
    };
    s.Start(&owner, owner.Watch(), game());
    s.Start(&owner, owner.Watch(), real());
    // Freezing holds game time at 0 while real time reaches 0.5 s in frame 2. The game wait
    // gathers its 0.5 s only in frames 5 and 6, after the thaw.
    loop.frozen = true;
    loop.Frames(4);
    EXPECT_EQ(loop.log, (std::vector<std::string>{"2:real"}));
    loop.frozen = false;
    loop.Frames(2);
    EXPECT_EQ(loop.log, (std::vector<std::string>{"2:real", "6:game"}));
}

// Where a wait begun in frame 1's Update is served, as "frame:phase".
struct WaitCase {
    const char* name;
    // Builds the routine once the test has its loop; a case that needs the frame number in its
    // predicate reads it through the parameter.
    std::function<Routine(SteppedFrameLoop&)> make;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure instead
// of the raw bytes of the struct.
void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.name;
}

class RoutineWaitPoint : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaitPoint, ResumesAtTheNextMatchingPhase) {
    SteppedFrameLoop loop;
    LifeToken owner;
    std::string where;
    // Records the place as soon as the awaited routine ends. `inner` is taken by value so that it
    // lives in this coroutine's frame across the wait.
    auto wrapped = [&](Routine inner) -> Routine {
        co_await std::move(inner);
        where = loop.Where();
    };
    loop.onUpdate = [&] {
        // The hook fires in each of the four frames; without the frame check, later starts would
        // overwrite `where`.
        if (loop.frame == 1) loop.scheduler.Start(&owner, owner.Watch(), wrapped(GetParam().make(loop)));
    };
    loop.Frames(4);
    EXPECT_EQ(where, GetParam().expected);
}

// HalfSecond begins at 0.25 s and so ends at 0.75 s, in frame 3. A zero wait or a condition that
// already holds still costs a frame; only NoWait, which never suspends, ends inside Start. Fixed
// steps come before Update, so FixedStep slips to frame 2, while the end of frame 1 is still
// ahead. The last argument supplies the test names, which GoogleTest requires to be unique.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitPoint,
    ::testing::Values(
        WaitCase{"NextFrame", [](SteppedFrameLoop&) -> Routine { co_await NextFrame{}; }, "2:routines"},
        WaitCase{"EndOfFrame", [](SteppedFrameLoop&) -> Routine { co_await EndOfFrame{}; }, "1:end"},
        WaitCase{"FixedStep", [](SteppedFrameLoop&) -> Routine { co_await FixedStep{}; }, "2:fixed"},
        WaitCase{"ZeroSeconds", [](SteppedFrameLoop&) -> Routine { co_await WaitForSeconds{0.f}; }, "2:routines"},
        WaitCase{"HalfSecond", [](SteppedFrameLoop&) -> Routine { co_await WaitForSeconds{0.5f}; }, "3:routines"},
        WaitCase{"UntilTrue", [](SteppedFrameLoop&) -> Routine { co_await WaitUntil{[] { return true; }}; },
                 "2:routines"},
        WaitCase{"WhileFalse", [](SteppedFrameLoop&) -> Routine { co_await WaitWhile{[] { return false; }}; },
                 "2:routines"},
        WaitCase{"UntilFrame3",
                 [](SteppedFrameLoop& l) -> Routine { co_await WaitUntil{[&l] { return l.frame >= 3; }}; },
                 "3:routines"},
        WaitCase{"WhileBeforeFrame4",
                 [](SteppedFrameLoop& l) -> Routine { co_await WaitWhile{[&l] { return l.frame < 4; }}; },
                 "4:routines"},
        WaitCase{"NoWait", [](SteppedFrameLoop&) -> Routine { co_return; }, "1:update"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineSchedulerTest, PhasesFollowTheFrameOrder) {
    auto r = [&]() -> Routine {
        for (int i = 0; i < 2; ++i) {
            // The second round reaches this wait in frame 2's routine phase, after that frame's
            // fixed step, so the log goes from "2:routines" to "3:fixed".
            co_await FixedStep{};
            loop.Note(loop.phase);
            co_await EndOfFrame{};
            loop.Note(loop.phase);
            co_await NextFrame{};
            loop.Note(loop.phase);
        }
    };
    s.Start(&owner, owner.Watch(), r());
    loop.Frames(4);
    // Each wait is served by the first matching hook after it began; next-frame waits by a later frame.
    EXPECT_EQ(loop.log, (std::vector<std::string>{"1:fixed", "1:end", "2:routines", "3:fixed", "3:end", "4:routines"}));
}

TEST_F(RoutineSchedulerTest, SubRoutinesRunToTheirEndInsideTheParent) {
    auto child = [&](std::string tag, int frames) -> Routine {
        loop.Note(tag + " begins");
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        loop.Note(tag + " ends");
    };
    auto parent = [&]() -> Routine {
        loop.Note("parent");
        co_await child("a", 2);
        loop.Note("parent after a");
        // With zero frames the child never suspends, so the parent passes straight through it
        // within frame 2.
        co_await child("b", 0);
        loop.Note("parent after b");
        co_await NextFrame{};
        loop.Note("parent done");
    };
    RoutineHandle h = s.Start(&owner, owner.Watch(), parent());
    loop.Frames(4);
    EXPECT_EQ(loop.log, (std::vector<std::string>{"0:parent", "0:a begins", "2:a ends", "2:parent after a",
                                                  "2:b begins", "2:b ends", "2:parent after b", "3:parent done"}));
    EXPECT_FALSE(s.IsRunning(h));
}

TEST_F(RoutineSchedulerTest, AwaitingAHandleWaitsForThatRoutineToEnd) {
    auto worker = [&]() -> Routine {
        co_await WaitForSeconds{0.75f};
        loop.Note("worker done");
    };
    RoutineHandle w = s.Start(&owner, owner.Watch(), worker());
    auto waiter = [&](RoutineHandle h) -> Routine {
        co_await h;
        loop.Note("waiter");
        co_await h;  // already ended: goes straight on
        loop.Note("waiter again");
    };
    // The waiter has a different owner from the routine it awaits. The worker ends at 0.75 s, in
    // frame 3, and the waiter resumes in that same frame.
    s.Start(&other, other.Watch(), waiter(w));
    loop.Frames(5);
    EXPECT_EQ(loop.log, (std::vector<std::string>{"3:worker done", "3:waiter", "3:waiter again"}));
}

TEST_F(RoutineSchedulerTest, ChildExceptionReachesTheParentAndUncaughtOnesEndOnlyThatRoutine) {
    LogCapture capture;
    auto thrower = [&]() -> Routine {
        // Waiting first makes the throw happen during frame 1 rather than inside Start.
        co_await NextFrame{};
        throw std::runtime_error("cave-in");
    };
    auto catcher = [&]() -> Routine {
        try {
            co_await thrower();
        } catch (const std::runtime_error& e) {
            loop.Note(std::string("caught ") + e.what());
        }
    };
    auto uncaught = [&]() -> Routine {
        co_await thrower();
        loop.Note("never");
    };
    auto steady = [&]() -> Routine {
        for (int i = 0; i < 3; ++i) co_await NextFrame{};
        loop.Note("steady done");
    };
    s.Start(&owner, owner.Watch(), catcher());
    RoutineHandle bad = s.Start(&owner, owner.Watch(), uncaught(), "Dig");
    s.Start(&owner, owner.Watch(), steady());
    loop.Frames(4);
    EXPECT_EQ(loop.log, (std::vector<std::string>{"1:caught cave-in", "3:steady done"}));
    EXPECT_FALSE(s.IsRunning(bad));
    // Two routines saw the exception but only one entry appears: the one caught by the parent is
    // not logged, the one that left its outermost routine is, with the name given to Start.
    ASSERT_EQ(capture.seen.size(), 1u);
    EXPECT_EQ(capture.seen[0], std::make_pair(LogKind::Exception, std::string("cave-in|in routine \"Dig\"")));
}

TEST_F(RoutineSchedulerTest, StopByHandleNameAndOwnerDestroysFrames) {
    int destroyed = 0;
    auto forever = [&](std::string tag) -> Routine {
        FrameGuard g{&destroyed};
        for (;;) {
            co_await NextFrame{};
            loop.Note(tag);
        }
    };
    RoutineHandle a = s.Start(&owner, owner.Watch(), forever("a"), "A");
    s.Start(&owner, owner.Watch(), forever("b1"), "B");
    s.Start(&owner, owner.Watch(), forever("b2"), "B");
    s.Start(&other, other.Watch(), forever("o"), "B");
    s.Start(&owner, owner.Watch(), forever("c"), "C");
    loop.Frame();
    EXPECT_EQ(loop.log, (std::vector<std::string>{"1:a", "1:b1", "1:b2", "1:o", "1:c"}));
    loop.log.clear();

    s.Stop(a);
    EXPECT_FALSE(s.IsRunning(a));
    // The routine was suspended, so Stop destroys its frame at once, without waiting for another
    // step.
    EXPECT_EQ(destroyed, 1);
    // Names need not be unique: this ends b1 and b2 together, taking the count from 1 to 3. The
    // routine "o" is also called "B" but has another owner, so it runs on.
    s.StopByName(&owner, "B");
    EXPECT_EQ(destroyed, 3);
    loop.Frame();
    EXPECT_EQ(loop.log, (std::vector<std::string>{"2:o", "2:c"}));
    s.StopAll(&owner);
    EXPECT_EQ(destroyed, 4);
    EXPECT_EQ(s.RunningCount(&owner), 0u);
    EXPECT_EQ(s.RunningCount(&other), 1u);
    s.Stop(a);  // stopping twice is harmless
}

TEST_F(RoutineSchedulerTest, StoppingAndStartingFromInsideARoutineIsSafe) {
    int destroyed = 0;
    RoutineHandle self;
    auto victim = [&]() -> Routine {
        FrameGuard g{&destroyed};
        for (;;) {
            co_await NextFrame{};
            loop.Note("victim");
        }
    };
    auto spawned = [&]() -> Routine {
        loop.Note("spawned first");
        co_await NextFrame{};
        loop.Note("spawned second");
    };
    auto stopper = [&]() -> Routine {
        FrameGuard g{&destroyed};
        co_await NextFrame{};
        // Start runs the first segment of `spawned` before it returns, hence its note precedes the
        // stopper's. It belongs to `other`, so the StopAll that follows does not reach it.
        s.Start(&other, other.Watch(), spawned());
        s.StopAll(&owner);  // includes this very routine: it goes on to its next wait, then ends
        loop.Note("stopper still here");
        co_await NextFrame{};
        loop.Note("never");
    };
    s.Start(&owner, owner.Watch(), victim());  // earlier in order: runs before the stop in frame 1
    self = s.Start(&owner, owner.Watch(), stopper());
    loop.Frames(3);
    EXPECT_EQ(loop.log,
              (std::vector<std::string>{"1:victim", "1:spawned first", "1:stopper still here", "2:spawned second"}));
    // One guard is the victim's, the other the stopper's, whose frame goes once it has reached its
    // second wait.
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(s.IsRunning(self));
}

TEST_F(RoutineSchedulerTest, DeadOwnerIsNeverResumed) {
    int destroyed = 0;
    auto r = [&]() -> Routine {
        FrameGuard g{&destroyed};
        // The predicate is first asked in frame 1, not during Start, so no "0:predicate" appears.
        co_await WaitUntil{[&] {
            loop.Note("predicate");
            return false;
        }};
        loop.Note("never");
    };
    RoutineHandle h = s.Start(&owner, owner.Watch(), r());
    loop.Frame();
    owner.Kill();
    // This step destroys the frame without asking the predicate again, since a predicate may well
    // read state of the dead owner.
    loop.Frame();
    EXPECT_EQ(loop.log, (std::vector<std::string>{"1:predicate"}));
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(s.IsRunning(h));
    EXPECT_FALSE(s.Start(&owner, owner.Watch(), r()));  // refused: never runs at all
    // The count stays at 1 because the guard is a local of a body that never began.
    EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineSchedulerTest, DestroyingTheSchedulerDestroysSuspendedFrames) {
    int destroyed = 0;
    auto inner = [&]() -> Routine {
        FrameGuard g{&destroyed};
        co_await WaitForSeconds{100.f};
    };
    auto outer = [&]() -> Routine {
        FrameGuard g{&destroyed};
        co_await inner();
    };
    {
        RoutineScheduler local;
        RoutineScheduler::SetCurrent(&local);
        EXPECT_EQ(RoutineScheduler::Current(), &local);
        local.Start(&owner, owner.Watch(), outer());
        local.Start(&owner, owner.Watch(), outer());
        EXPECT_EQ(destroyed, 0);
    }
    // Two outer frames each hold one inner frame, and each frame has a guard: 2 x 2 = 4.
    EXPECT_EQ(destroyed, 4);
    EXPECT_EQ(RoutineScheduler::Current(), nullptr);
}

// ---- delayed calls ----

TEST_F(RoutineSchedulerTest, InvokeCallsOnceAfterItsDelayInGameTime) {
    s.Invoke(
        &owner, owner.Watch(), "Pay", [&] { loop.Note("pay"); }, 0.5f);
    EXPECT_TRUE(s.IsInvoking(&owner, "Pay"));
    loop.frozen = true;
    loop.Frames(4);
    loop.frozen = false;
    // Game time reaches 0.5 s in frame 6; frames 7 and 8 show that no second call follows.
    loop.Frames(4);
    EXPECT_EQ(loop.log, (std::vector<std::string>{"6:pay"}));
    EXPECT_FALSE(s.IsInvoking(&owner));
}

TEST_F(RoutineSchedulerTest, InvokeRepeatingKeepsItsCadenceUntilCancelled) {
    // "Tick" is due at 0.25, 0.75, 1.25 and 1.75 s, which are frames 1, 3, 5 and 7. "Fast" falls
    // due more than twice a frame, and the surplus calls are dropped, not made up later.
    s.InvokeRepeating(
        &owner, owner.Watch(), "Tick", [&] { loop.Note("tick"); }, 0.25f, 0.5f);
    s.InvokeRepeating(
        &owner, owner.Watch(), "Fast", [&] { loop.Note("fast"); }, 0.f, 0.1f);
    s.Invoke(
        &other, other.Watch(), "Other", [&] { loop.Note("other"); }, 0.f);
    loop.Frames(5);
    s.CancelInvoke(&owner, "Fast");
    EXPECT_TRUE(s.IsInvoking(&owner));
    EXPECT_FALSE(s.IsInvoking(&owner, "Fast"));
    loop.Frames(2);
    // Without a name, everything pending for the owner is cancelled; the two frames after it must
    // stay silent.
    s.CancelInvoke(&owner);
    loop.Frames(2);
    // A rate below the frame time calls once a frame.
    EXPECT_EQ(loop.log, (std::vector<std::string>{"1:tick", "1:fast", "1:other", "2:fast", "3:tick", "3:fast", "4:fast",
                                                  "5:tick", "5:fast", "7:tick"}));
    EXPECT_FALSE(s.IsInvoking(&owner));
}

TEST_F(RoutineSchedulerTest, InvokeCallbacksMayCancelAndAddAndDeadOwnersAreSkipped) {
    LogCapture capture;
    int count = 0;
    s.InvokeRepeating(
        &owner, owner.Watch(), "Self",
        [&] {
            // Frame 1 queues "Added", which runs in frame 2 because a call added during a pass
            // waits for the next one. Frame 2 cancels the repetition and queues the second "Added"
            // for frame 3. The lambda still uses its captures after cancelling itself, so a
            // running callback has to stay alive until it returns.
            if (++count == 2) s.CancelInvoke(&owner, "Self");
            s.Invoke(
                &owner, owner.Watch(), "Added", [&] { loop.Note("added"); }, 0.f);
        },
        0.f, 0.25f);
    s.InvokeRepeating(
        &other, other.Watch(), "Throws", [&] { throw std::runtime_error("bad"); }, 0.f, 0.25f);
    loop.Frames(2);
    other.Kill();
    // The death counts immediately, before another frame is stepped.
    EXPECT_FALSE(s.IsInvoking(&other));
    loop.Frames(2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(loop.log, (std::vector<std::string>{"2:added", "3:added"}));
    EXPECT_EQ(capture.seen.size(), 2u);  // the throwing call is logged each time, and the owner's death ends it
}

TEST_F(RoutineSchedulerTest, EachFixedStepResumesOnceAndBadWaitsStillEnd) {
    int steps = 0;
    auto r = [&]() -> Routine {
        for (;;) {
            co_await FixedStep{};
            ++steps;
        }
    };
    s.Start(&owner, owner.Watch(), r());
    // The second argument is the number of fixed steps in the frame, so one frame can resume the
    // routine three times, or not at all when it is 0.
    loop.Frame(0.25f, 3);
    EXPECT_EQ(steps, 3);
    loop.Frame(0.25f, 0);
    EXPECT_EQ(steps, 3);

    auto odd = [&]() -> Routine {
        // Comparisons with NaN are false, so a plain "time has reached the due time" check would
        // wait forever. Both odd waits must instead end after one frame, in frames 3 and 4.
        co_await WaitForSeconds{std::numeric_limits<float>::quiet_NaN()};
        loop.Note("nan wait over");
        co_await WaitForSeconds{-5.f};
        loop.Note("negative wait over");
    };
    s.Start(&owner, owner.Watch(), odd());
    loop.Frames(2);
    EXPECT_EQ(loop.log, (std::vector<std::string>{"3:nan wait over", "4:negative wait over"}));
}

TEST_F(RoutineSchedulerTest, RoutinesStartedInsideAPassWaitForTheNextMatchingPoint) {
    // `tag` is taken by value: the string built from the literal dies when the Start statement
    // ends, while the routine needs it after its wait.
    auto atEnd = [&](std::string tag) -> Routine {
        co_await EndOfFrame{};
        loop.Note(tag + " " + loop.phase);
    };
    auto atFixed = [&](std::string tag) -> Routine {
        co_await FixedStep{};
        loop.Note(tag + " " + loop.phase);
    };
    auto starter = [&]() -> Routine {
        co_await EndOfFrame{};
        s.Start(&owner, owner.Watch(), atEnd("late end"));  // not this end-of-frame pass: the next
        co_await FixedStep{};
        s.Start(&owner, owner.Watch(), atFixed("late fixed"));  // the frame's next fixed step
    };
    s.Start(&owner, owner.Watch(), starter());
    // In frame 1 the starter gets as far as the end pass. In frame 2 the first fixed step starts
    // "late fixed" and the second serves it; with a single step per frame it would slip to frame
    // 3.
    loop.Frame(0.25f, 2);
    loop.Frame(0.25f, 2);
    EXPECT_EQ(loop.log, (std::vector<std::string>{"2:late fixed fixed", "2:late end end"}));
}
