/*
 * Steps an engine by hand with chosen frame times and checks what a frame does: fixed steps, phase
 * order, clocks, suspension and the lists of behaviours to call. Probes and small behaviours
 * append their calls to one shared event log, and Take empties it, so a test usually steps once,
 * discards the start-up calls, steps again and compares the sequence. Time has static accessors
 * that read the current engine, which is why nested engines are tested too.
 */
#include "EngineTestSupport.h"
#include "engine/loop/Time.h"

namespace EngineTests {
namespace {

class EngineLoop : public EngineTest {};

// One row of the fixed-step table: frames of dt seconds are run with at most maxSteps fixed steps
// in a frame, and expectSteps is the total over those frames.
struct FixedCase {
    float dt;
    int frames;
    int maxSteps;
    int expectSteps;
};

class FixedSteps : public EngineLoop, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedSteps, AccumulateFrameTime) {
    const FixedCase& c = GetParam();
    engine->SetMaxFixedStepsPerFrame(c.maxSteps);
    int steps = 0;
    engine->AddPhaseHook(FramePhase::AfterFixedStep, [&] { ++steps; });
    for (int i = 0; i < c.frames; ++i) engine->Step(c.dt);
    EXPECT_EQ(steps, c.expectSteps);
    // Fixed time follows the steps that ran, not the time that passed: the capped one-second frame
    // ends at 16 * 0.02 = 0.32.
    EXPECT_NEAR(engine->fixedTime(), 0.02 * c.expectSteps, 1e-6);
}

// With a 0.02 s step, ten frames of 0.05 s make 0.5 s and so 25 steps, while seven of 0.01 s make
// 3 steps with 0.01 s left over. Two frames of 0.1 s would want five steps each, but the cap of
// three gives 6.
INSTANTIATE_TEST_SUITE_P(Cases, FixedSteps,
                         ::testing::Values(FixedCase{0.02f, 50, 16, 50}, FixedCase{1.0f / 60, 60, 16, 50},
                                           FixedCase{0.05f, 10, 16, 25}, FixedCase{0.01f, 7, 16, 3},
                                           FixedCase{1.0f, 1, 16, 16},  // catch-up is capped
                                           FixedCase{0.1f, 2, 3, 6}, FixedCase{0.0f, 5, 16, 0}));

TEST_F(EngineLoop, FrameRunsItsPhasesInOrder) {
    for (auto [phase, label] :
         {std::pair{FramePhase::Input, "Input"}, std::pair{FramePhase::AfterFixedStep, "Fixed"},
          std::pair{FramePhase::Routines, "Routines"}, std::pair{FramePhase::Tweens, "Tweens"},
          std::pair{FramePhase::Render, "Render"}, std::pair{FramePhase::EndOfFrame, "EndOfFrame"}})
        engine->AddPhaseHook(phase, [l = std::string(label)] { Events().push_back(l); });
    GameObject* g = GameObject::Create("A");
    g->AddComponent<Probe>();
    // The first frame also records Awake, OnEnable and Start, so its events are thrown away. A
    // frame of 0.02 s holds exactly one fixed step, which puts a single FixedUpdate in the
    // expected sequence.
    engine->Step(0.02f);
    Take();
    engine->Step(0.02f);
    EXPECT_EQ(Take(), (Seq{"Input", "A.FixedUpdate", "Fixed", "A.Update", "Routines", "Tweens", "A.LateUpdate",
                           "Render", "EndOfFrame"}));
}

TEST_F(EngineLoop, HooksAddedOrRemovedWhileRunningApplyFromTheNextCall) {
    int later = 0;
    int second = 0;
    int h2 = 0;
    // Captures h2 by reference because the second hook is registered after this one; the handle is
    // filled in before the first frame runs.
    engine->AddPhaseHook(FramePhase::Routines, [&] {
        if (!later) engine->AddPhaseHook(FramePhase::Routines, [&] { ++later; });
        engine->RemovePhaseHook(h2);
    });
    h2 = engine->AddPhaseHook(FramePhase::Routines, [&] { ++second; });
    // The added hook waits for the next frame, but the removal already holds within this one: the
    // second hook comes later in the same phase and is not called.
    engine->Step(0.01f);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(second, 0);
    engine->Step(0.01f);
    // On the second frame the first hook still sees later as 0 and adds another hook, which waits
    // as well, so the count is 1 and not 2.
    EXPECT_EQ(later, 1);
}

TEST_F(EngineLoop, TimeValuesAcrossStepsAndScale) {
    GameObject* g = GameObject::Create("A");
    Probe* p = g->AddComponent<Probe>();
    std::vector<float> seen;
    p->on["Update"] = [&](Probe&) { seen.push_back(Time::time()); };
    p->on["LateUpdate"] = [&](Probe&) { seen.push_back(Time::time()); };
    // Inside a fixed step the general clock reads as the fixed clock: the delta is the 0.02 s
    // step, not the 0.1 s frame.
    p->on["FixedUpdate"] = [&](Probe&) {
        EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
        EXPECT_TRUE(Time::inFixedTimeStep());
        EXPECT_FLOAT_EQ(Time::time(), Time::fixedTime());
    };
    for (int i = 0; i < 3; ++i) engine->Step(0.1f);
    EXPECT_NEAR(Time::time(), 0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_EQ(Time::frameCount(), 3);
    ASSERT_EQ(seen.size(), 6u);
    // Three frames with two entries each make indexes 4 and 5 the Update and LateUpdate of the
    // third frame.
    EXPECT_EQ(seen[4], seen[5]);  // constant within the frame

    Time::SetTimeScale(0.5f);
    // Half scale turns the 0.1 s frame into 0.05 s of game time, so the scaled clock goes from 0.3
    // to 0.35 while the unscaled one goes to 0.4.
    engine->Step(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(Time::time(), 0.35f, 1e-6f);
    EXPECT_NEAR(Time::unscaledTime(), 0.4f, 1e-6f);
    // A negative scale is clamped to zero, so game time cannot run backwards.
    Time::SetTimeScale(-3.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(EngineLoop, SuspensionFreezesGameTimeButNotTheRealClock) {
    GameObject* g = GameObject::Create("A");
    Probe* p = g->AddComponent<Probe>();
    engine->Step(0.5f);
    const int updates = p->updates;
    engine->SetSuspended(true);
    engine->Step(1.0f);
    engine->Step(1.0f);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-6f);
    EXPECT_EQ(Time::frameCount(), 1);
    // The real clock counts the suspended steps too: 0.5 + 1 + 1 = 2.5.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.5f, 1e-6f);
    EXPECT_EQ(p->updates, updates);
    engine->SetSuspended(false);
    engine->Step(0.25f);
    // The two suspended seconds are not made up after resuming; game time continues from 0.5 by
    // the new 0.25 s.
    EXPECT_NEAR(Time::time(), 0.75f, 1e-6f);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_EQ(p->updates, updates + 1);
}

TEST_F(EngineLoop, RunForStepsAFixedNumberOfFrames) {
    // Without a step argument a second takes 60 frames, a step of 1/60 s.
    engine->RunFor(1.0f);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
    Time::SetTimeScale(0.0f);
    // The length is measured in unscaled time, so 0.5 s in steps of 0.25 s adds two frames even at
    // scale zero.
    engine->RunFor(0.5f, 0.25f);  // game time stands still, the loop still ends
    EXPECT_EQ(Time::frameCount(), 62);
    // A frame time that is not a number is taken as zero, which keeps it from spreading into the
    // clocks.
    engine->Step(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Time::unscaledDeltaTime(), 0.0f);
}

TEST_F(EngineLoop, LatestEngineIsCurrentUntilItGoes) {
    EXPECT_EQ(Engine::Current(), engine.get());
    {
        // Construction makes the new engine current, and its destruction at the end of the block
        // hands that role back to the outer one.
        Engine inner;
        EXPECT_EQ(Engine::Current(), &inner);
        inner.Step(0.5f);
        engine->Step(0.1f);  // a frame makes its engine current while it runs
        EXPECT_EQ(Engine::Current(), &inner);
        // Time reads the inner engine's 0.5 s even though the outer engine ran last, because the
        // outer frame restored the previous current engine when it ended.
        EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    }
    EXPECT_EQ(Engine::Current(), engine.get());
    EXPECT_FLOAT_EQ(Time::time(), 0.1f);
}

TEST_F(EngineLoop, ManyObjectsAddedAndRemovedKeepTheUpdateListSound) {
    std::vector<GameObject*> objs;
    for (int i = 0; i < 100; ++i) {
        objs.push_back(GameObject::Create("O" + std::to_string(i)));
        objs.back()->AddComponent<Probe>();
    }
    engine->Step(0.01f);
    EXPECT_EQ(engine->updatingBehaviourCount(), 100u);
    for (int i = 0; i < 100; i += 2) Object::Destroy(objs[static_cast<size_t>(i)]);
    // Half of the odd-numbered objects, 1, 5, 9 up to 97, are switched off. With the 50 even ones
    // destroyed, 3, 7, 11 up to 99 remain, which is 25.
    for (int i = 1; i < 100; i += 4) objs[static_cast<size_t>(i)]->SetActive(false);
    engine->Step(0.01f);
    EXPECT_EQ(engine->updatingBehaviourCount(), 25u);
    Take();
    engine->Step(0.01f);
    // This frame brings the total to 0.03 s and completes no fixed step, so there are two events
    // per object and no FixedUpdate among them.
    EXPECT_EQ(Take().size(), 50u);  // Update and LateUpdate of each
}

}  // namespace
}  // namespace EngineTests

namespace EngineTests {
namespace {

TEST_F(EngineLoop, StepFromInsideAFrameIsRefused) {
    GameObject* g = GameObject::Create("A");
    Probe* p = g->AddComponent<Probe>();
    // The nested call comes back without running a frame: its second is added to no clock, and one
    // error is logged.
    p->on["Update"] = [this](Probe&) { engine->Step(1.0f); };
    engine->Step(0.1f);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_NEAR(Time::time(), 0.1f, 1e-6f);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(EngineLoop, InstanceIdsAreUniqueAndCopiesGetFreshOnes) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    // Components draw on the same id space as game objects, so an object and its own transform
    // differ too.
    EXPECT_NE(a->GetInstanceID(), a->transform()->GetInstanceID());
    GameObject* c = Object::Instantiate(*a);
    EXPECT_NE(c->GetInstanceID(), a->GetInstanceID());
}

} // namespace
} // namespace EngineTests

namespace EngineTests {
namespace {

// A behaviour that answers one frame call only.
class OneCall : public Behaviour {
public:
    enum Which { kFixed, kLate };
    // Both frame calls are overridden whatever the choice, so an instance shows that a call which
    // does nothing visible is still not an inherited empty one.
    OneCall(std::string id_, Which which) : id(std::move(id_)), which_(which) {}
    std::string id;

protected:
    void FixedUpdate() override {
        if (which_ == kFixed) Events().push_back(id + ".FixedUpdate");
    }
    void LateUpdate() override {
        if (which_ == kLate) Events().push_back(id + ".LateUpdate");
    }

private:
    Which which_;
};

// Inherits the empty Update and FixedUpdate of Behaviour, so its place in those two lists can be
// dropped.
class LateOnly : public Behaviour {
public:
    explicit LateOnly(std::string id_) : id(std::move(id_)) {}
    std::string id;

protected:
    void LateUpdate() override { Events().push_back(id + ".LateUpdate"); }
};

class FixedOnly : public Behaviour {
public:
    explicit FixedOnly(std::string id_) : id(std::move(id_)) {}
    std::string id;

protected:
    void FixedUpdate() override { Events().push_back(id + ".FixedUpdate"); }
};

// Behaviours that leave a frame call to the empty one of Behaviour are not called for it again;
// their other calls go on, in the order the behaviours were enabled, across disabling and
// enabling again.
TEST_F(EngineLoop, BehavioursLeaveTheListsOfTheirEmptyCallsAndKeepTheirOrderInTheOthers) {
    GameObject* g = GameObject::Create("G");
    auto* l1 = g->AddComponent<LateOnly>("L1");
    g->AddComponent<Probe>("P");
    auto* fixed = g->AddComponent<FixedOnly>("F");
    g->AddComponent<LateOnly>("L2");
    GameObject* other = GameObject::Create("H");
    other->AddComponent<OneCall>("O", OneCall::kLate);  // overrides both, answers one
    // This frame is discarded because it holds the Probe's start-up calls.
    engine->Step(0.02f);
    Take();
    const Seq everyFrame{"P.FixedUpdate", "F.FixedUpdate", "P.Update",      "L1.LateUpdate",
                         "P.LateUpdate",  "L2.LateUpdate", "O.LateUpdate"};
    for (int frame = 0; frame < 2; ++frame) {
        engine->Step(0.02f);
        EXPECT_EQ(Take(), everyFrame) << frame;
    }
    // The count covers enabled behaviours whichever calls they override: L1, P, F, L2 and O,
    // though P alone overrides Update.
    EXPECT_EQ(engine->updatingBehaviourCount(), 5u);

    fixed->SetEnabled(false);
    l1->SetEnabled(false);
    EXPECT_EQ(engine->updatingBehaviourCount(), 3u);
    engine->Step(0.02f);
    EXPECT_EQ(Take(), (Seq{"P.FixedUpdate", "P.Update", "P.LateUpdate", "L2.LateUpdate", "O.LateUpdate"}));
    // Enabling again puts a behaviour at the end of its lists. L1 lands behind L2, and switching H
    // off and on afterwards moves O behind L1, which gives the LateUpdate order P, L2, L1, O.
    l1->SetEnabled(true);
    fixed->SetEnabled(true);
    other->SetActive(false);
    other->SetActive(true);
    engine->Step(0.02f);
    EXPECT_EQ(Take(), (Seq{"P.FixedUpdate", "F.FixedUpdate", "P.Update", "P.LateUpdate", "L2.LateUpdate",
                           "L1.LateUpdate", "O.LateUpdate"}));
    EXPECT_EQ(engine->updatingBehaviourCount(), 5u);
}

}  // namespace
}  // namespace EngineTests
