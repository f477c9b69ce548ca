/*
 * Plays tween sequences on a hand-stepped TweenManager and checks the values they write and the
 * order and times of their callbacks. A test builds tweens with To, hands them to a sequence, then
 * calls Step, which moves the clock and runs the manager. Callbacks made by Mark and Traced go
 * through Note, which stamps them with that clock, so a logged time is the end of the step in
 * which the callback ran. Steps and durations are quarters and halves, which floats hold exactly,
 * so values are compared with EXPECT_EQ.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/Debug.h"
#include "engine/object/LifeToken.h"
#include "engine/tween/TweenManager.h"

using namespace TesselEngine;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    TweenManager mgr;
    float time = 0.f;  // seconds of updates so far
    float x = 0.f, y = 0.f, z = 0.f;
    std::vector<std::string> log;

    // The tween keeps a reference to v, so v must outlive it. Linear easing makes the value follow
    // elapsed time: half way through a tween from 0 to 1 it reads 0.5.
    Tween To(float& v, float end, float duration) {
        return mgr.To([&v] { return v; }, [&v](float n) { v = n; }, end, duration).SetEase(Ease::Linear);
    }
    // The expected logs need the shortest form of the float: 1.f is written as "@1", 0.75f as
    // "@0.75".
    void Note(const std::string& what) { log.push_back(fmt::format("{0}@{1}", what, time)); }
    Tween Traced(Tween t, const std::string& tag) {
        return t.OnStart([this, tag] { Note(tag + " start"); }).OnComplete([this, tag] { Note(tag + " end"); });
    }
    std::function<void()> Mark(const std::string& tag) {
        return [this, tag] { Note(tag); };
    }
    void Step(float dt = 0.25f, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // The clock moves before the update, so callbacks run by Update log the new time.
            time += dt;
            mgr.Update(dt, dt);
        }
    }
};

}  // namespace

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksKeepTheirTimes) {
    Sequence s = mgr.CreateSequence();
    s.Append(Traced(To(x, 1.f, 1.f), "A"))             // 0 .. 1
        .Join(Traced(To(y, 1.f, 0.5f), "B"))           // 0 .. 0.5
        .AppendInterval(0.5f)                          // end 1.5
        .AppendCallback(Mark("cb"))                    // 1.5
        .Insert(0.25f, Traced(To(z, 1.f, 0.5f), "C"))  // 0.25 .. 0.75
        .InsertCallback(0.5f, Mark("cb2"))
        .PrependInterval(0.5f);  // everything half a second later
    s.OnComplete(Mark("seq end"));
    // A takes 1, the appended interval 0.5 and the prepended one 0.5; B and C lie inside A and add
    // nothing.
    EXPECT_EQ(s.Duration(), 2.f);
    EXPECT_EQ(mgr.Count(), 1u);  // the sequence owns the others

    Step(0.25f, 4);
    // The clock reads 1. A began at 0.5 and lasts 1, C began at 0.75 and lasts 0.5, so both are
    // half way.
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(z, 0.5f);
    Step(0.25f, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"A start@0.5", "B start@0.5", "C start@0.75", "B end@1", "cb2@1",
                                             "C end@1.25", "A end@1.5", "cb@2", "seq end@2"}));
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 1.f);
    EXPECT_EQ(z, 1.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AppendedTweensOfOneValueStartWhereThePreviousEnded) {
    Sequence s = mgr.CreateSequence();
    s.Append(To(x, 1.f, 0.5f)).Append(To(x, 3.f, 0.5f));
    Step(0.25f, 3);
    // At 0.75 the second tween is half way from 1 to 3. Had it taken its start value when it was
    // made, while x was 0, this would be 1.5.
    EXPECT_EQ(x, 2.f);
    Step(0.25f);
    EXPECT_EQ(x, 3.f);
}

TEST_F(SequenceTest, RestartLoopsRewindAndReplayCallbacks) {
    Sequence s = mgr.CreateSequence();
    s.AppendCallback(Mark("begin")).Append(To(x, 2.f, 1.f)).AppendCallback(Mark("end"));
    // The count is the total number of plays, not of repeats, so "loop" is logged twice.
    s.SetLoops(2).OnStepComplete(Mark("loop"));
    Step(0.5f);
    EXPECT_EQ(x, 1.f);
    Step(0.5f);  // the first loop ends exactly here; the second begins from the start
    EXPECT_EQ(x, 0.f);
    Step(0.5f);
    EXPECT_EQ(x, 1.f);
    Step(0.5f);
    EXPECT_EQ(x, 2.f);
    // The callback at position 0 runs in the first update, which ends at 0.5. At time 1 one update
    // closes the first loop and opens the second, in the order end, loop, begin.
    EXPECT_EQ(log, (std::vector<std::string>{"begin@0.5", "end@1", "loop@1", "begin@1", "end@2", "loop@2"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackward) {
    Sequence s = mgr.CreateSequence();
    s.Append(To(x, 1.f, 1.f)).AppendCallback(Mark("mid")).Append(To(y, 1.f, 1.f));
    s.SetLoops(2, LoopType::Yoyo);
    // The timeline is 2 seconds long, played forward until 2 and backward until 4. At 1.5 y is
    // half way up; at 3 it is back at 0 and x has not yet begun to fall.
    Step(0.5f, 3);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 0.5f);
    Step(0.5f, 3);  // back through y
    EXPECT_EQ(y, 0.f);
    EXPECT_EQ(x, 1.f);
    Step(0.5f);
    EXPECT_EQ(x, 0.5f);
    Step(0.5f);
    EXPECT_EQ(x, 0.f);
    // The callback sits at 1 on the timeline, which is crossed at 1 going forward and at 3 going
    // back.
    EXPECT_EQ(log, (std::vector<std::string>{"mid@1", "mid@3"}));
    EXPECT_TRUE(s.IsComplete());
}

TEST_F(SequenceTest, KillingASequenceKillsWhatItOwnsAndTargetsKillOnlyTheirOwn) {
    LifeToken life;
    int key = 0;
    Tween a = To(x, 1.f, 1.f);
    Tween b = To(y, 1.f, 1.f).SetTarget(&key, life.Watch());
    Sequence s = mgr.CreateSequence();
    s.Append(a).Join(b);
    Step(0.5f);
    // The kill by target reaches b although the sequence owns it. The sequence plays on without
    // it: x moves to 0.75 while y stays at 0.5.
    EXPECT_EQ(mgr.KillAll(&key), 1);
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(s.IsActive());
    Step(0.25f);
    EXPECT_EQ(x, 0.75f);
    EXPECT_EQ(y, 0.5f);
    // A plain Kill leaves values where they stand, so x stays at 0.75.
    s.Kill();
    EXPECT_FALSE(a.IsActive());
    Step(0.25f);
    EXPECT_EQ(x, 0.75f);
}

TEST_F(SequenceTest, CompletingASequenceRunsEverythingToTheEnd) {
    Sequence s = mgr.CreateSequence();
    s.Append(Traced(To(x, 1.f, 1.f), "A")).AppendCallback(Mark("cb")).Append(To(y, 2.f, 1.f));
    s.OnKill(Mark("kill"));
    Step(0.25f);
    // Kill(true) finishes first and kills last: y reaches 2 although its tween had not begun, and
    // the skipped callback still runs. No step is taken, so the whole log reads 0.25.
    s.Kill(true);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 2.f);
    EXPECT_EQ(log, (std::vector<std::string>{"A start@0.25", "A end@0.25", "cb@0.25", "kill@0.25"}));
}

TEST_F(SequenceTest, RefusesTweensItCannotOwnAndChangesAfterItStarted) {
    // The switch is static and outlasts the test, so the last line turns it on again. The checks
    // between are EXPECTs, which do not return early.
    Debug::SetConsoleEnabled(false);
    Tween running = To(x, 1.f, 1.f);
    Step();
    Sequence s = mgr.CreateSequence();
    s.Append(running);  // already playing on its own
    Sequence t = mgr.CreateSequence();
    Tween shared = To(y, 1.f, 1.f);
    t.Append(shared);
    s.Append(shared);  // owned by the other sequence
    EXPECT_EQ(s.Duration(), 0.f);
    Step();
    t.AppendInterval(5.f);  // started: its timeline is fixed
    // Only the shared tween counts; an accepted interval would have made this 6.
    EXPECT_EQ(t.Duration(), 1.f);
    TweenManager other;
    Tween foreign = other.To([] { return 0.f; }, [](float) {}, 1.f, 1.f);
    Sequence u = mgr.CreateSequence();
    u.Append(foreign).Append(u);
    EXPECT_EQ(u.Duration(), 0.f);
    EXPECT_TRUE(foreign.IsActive());
    Debug::SetConsoleEnabled(true);
}

TEST_F(SequenceTest, ASequenceMadeInACallbackStartsAtTheNextUpdate) {
    Sequence later;
    // This callback runs inside mgr.Update, so the new sequence is added while the manager is
    // updating.
    To(x, 1.f, 0.25f).OnComplete([&] {
        later = mgr.CreateSequence();
        later.Append(To(y, 1.f, 0.5f)).AppendCallback(Mark("later done"));
    });
    Step();
    EXPECT_EQ(y, 0.f);
    Step();
    EXPECT_EQ(y, 0.5f);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"later done@0.75"}));
}

TEST_F(SequenceTest, SequencesNestAndTheirDelaysCount) {
    Sequence inner = mgr.CreateSequence();
    inner.Append(To(x, 1.f, 0.5f)).AppendCallback(Mark("inner done"));
    Sequence outer = mgr.CreateSequence();
    outer.Append(To(y, 1.f, 0.5f).SetDelay(0.25f)).Append(inner).AppendCallback(Mark("outer done"));
    // The delay counts as part of the first entry: 0.25 + 0.5 for y, then 0.5 for inner.
    EXPECT_EQ(outer.Duration(), 1.25f);
    Step(0.25f, 3);
    EXPECT_EQ(y, 1.f);
    EXPECT_EQ(x, 0.f);
    Step(0.25f, 2);
    EXPECT_EQ(x, 1.f);
    // Both callbacks fall due at 1.25; the inner one runs first.
    EXPECT_EQ(log, (std::vector<std::string>{"inner done@1.25", "outer done@1.25"}));
}

TEST_F(SequenceTest, ANestedSequenceIsClosedAndRestartReplaysFromTheStart) {
    Debug::SetConsoleEnabled(false);
    Tween a = To(x, 1.f, 1.f);
    Sequence inner = mgr.CreateSequence();
    Sequence outer = mgr.CreateSequence();
    outer.Append(inner);
    inner.Append(a);      // inner belongs to outer now: no more changes
    outer.Append(outer);  // nor into itself
    a.SetLoops(3);
    EXPECT_EQ(outer.Duration(), 0.f);
    EXPECT_TRUE(a.IsActive());
    Debug::SetConsoleEnabled(true);

    Sequence s = mgr.CreateSequence();
    s.Append(To(y, 2.f, 1.f)).AppendCallback(Mark("end"));
    Step(0.5f);
    // Restart puts y back at once and the full second begins again at 0.5, so "end" comes at 1.5
    // and only once.
    s.Restart();
    EXPECT_EQ(y, 0.f);
    Step(0.5f, 2);
    EXPECT_EQ(y, 2.f);
    EXPECT_EQ(log, (std::vector<std::string>{"end@1.5"}));
}
