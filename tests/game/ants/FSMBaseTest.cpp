// The state-machine framework on a stepped engine clock: a small machine of three test states
// whose triggers read flags of the machine, commanded between steps as the game's owners do.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AntTestSupport.h"
#include "ants/fsm/FSMBase.h"
#include "ants/fsm/FSMState.h"
#include "ants/fsm/FSMTrigger.h"
#include "ants/fsm/FSMTriggerRegistry.h"
#include "engine/loop/Time.h"

namespace Nq::Game::AI {

enum class ProbeStateId { Rest = 0, Walk = 1, Dig = 2 };

// A machine whose triggers read these flags; it records what its states did.
class ProbeFsm : public FSMBase {
public:
    bool goWalk = false, goDig = false, goRest = false, goSelf = false, goNowhere = false;
    // Set by an owner before the start; InitFSM reads it.
    int StartStateId = static_cast<int>(ProbeStateId::Rest);
    // Extra mapping rows asked for by a test, added to the Rest state.
    std::vector<std::pair<std::string, int>> extraRestRows;
    std::vector<std::string> log;
    std::vector<float> stepTimes;
    int asked = 0;  // how many trigger conditions were evaluated

protected:
    void InitFSM() override;
};

class ProbeState : public FSMState {
public:
    ProbeState(ProbeStateId id, std::string label) : id_(id), label_(std::move(label)) {}
    void InitState() override { StateId = static_cast<int>(id_); }
    void EnterState(FSMBase& m) override {
        fsm_ = static_cast<ProbeFsm*>(&m);
        ++visits;
        fsm_->log.push_back(label_ + ".Enter");
    }
    void ActionState(FSMBase&, float t) override {
        ++actions;
        fsm_->log.push_back(label_ + ".Action");
        fsm_->stepTimes.push_back(t);
    }
    void ExitState(FSMBase&) override { fsm_->log.push_back(label_ + ".Exit"); }

    int visits = 0;   // kept between visits, as a state's working data is
    int actions = 0;

private:
    ProbeStateId id_;
    std::string label_;
    ProbeFsm* fsm_ = nullptr;
};

#define PROBE_TRIGGER(Name, Field)                                         \
    class Name##Trigger : public FSMTrigger {                              \
    public:                                                                \
        void InitTrigger() override { SetTriggerName(#Name); }             \
        bool HandlerTrigger(FSMBase& m) override {                         \
            auto* fsm = As<ProbeFsm>(m);                                   \
            if (!fsm) return false;                                        \
            ++fsm->asked;                                                  \
            fsm->log.push_back(std::string("ask.") + #Name);               \
            return fsm->Field;                                             \
        }                                                                  \
    };
PROBE_TRIGGER(ProbeWalk, goWalk)
PROBE_TRIGGER(ProbeDig, goDig)
PROBE_TRIGGER(ProbeRest, goRest)
PROBE_TRIGGER(ProbeSelf, goSelf)
PROBE_TRIGGER(ProbeNowhere, goNowhere)
#undef PROBE_TRIGGER

// A trigger whose class is registered under a name it does not give itself.
class MisnamedTrigger : public FSMTrigger {
public:
    void InitTrigger() override { SetTriggerName("SomethingElse"); }
    bool HandlerTrigger(FSMBase&) override { return true; }
};

// Another kind of machine, to ask a probe trigger with.
class OtherFsm : public FSMBase {
protected:
    void InitFSM() override {}
};

void ProbeFsm::InitFSM() {
    auto rest = FSMState::Create<ProbeState>(ProbeStateId::Rest, "Rest");
    for (auto& [name, id] : extraRestRows) rest->AddTriggerMap(name, id);
    rest->AddTriggerMap("ProbeWalk", static_cast<int>(ProbeStateId::Walk));
    rest->AddTriggerMap("ProbeDig", static_cast<int>(ProbeStateId::Dig));
    auto walk = FSMState::Create<ProbeState>(ProbeStateId::Walk, "Walk");
    walk->AddTriggerMap("ProbeSelf", static_cast<int>(ProbeStateId::Walk));
    walk->AddTriggerMap("ProbeNowhere", 77);
    walk->AddTriggerMap("ProbeDig", static_cast<int>(ProbeStateId::Dig));
    walk->AddTriggerMap("ProbeRest", static_cast<int>(ProbeStateId::Rest));
    auto dig = FSMState::Create<ProbeState>(ProbeStateId::Dig, "Dig");
    dig->AddTriggerMap("ProbeRest", static_cast<int>(ProbeStateId::Rest));
    m_States.push_back(std::move(rest));
    m_States.push_back(std::move(walk));
    m_States.push_back(std::move(dig));
    DefaultStateId = StartStateId;
}

namespace {

using Log = std::vector<std::string>;

class FsmTest : public AntTests::AntTest {
protected:
    void SetUp() override {
        AntTest::SetUp();
        FSMTriggerRegistry::Register<ProbeWalkTrigger>();
        FSMTriggerRegistry::Register<ProbeDigTrigger>();
        FSMTriggerRegistry::Register<ProbeRestTrigger>();
        FSMTriggerRegistry::Register<ProbeSelfTrigger>();
        FSMTriggerRegistry::Register<ProbeNowhereTrigger>();
    }
    void TearDown() override {
        for (const char* n : {"ProbeWalk", "ProbeDig", "ProbeRest", "ProbeSelf", "ProbeNowhere", "Misnamed"})
            FSMTriggerRegistry::Unregister(n);
        AntTest::TearDown();
    }
    ProbeFsm* MakeMachine() {
        go = TesselEngine::GameObject::Create("Actor");
        return go->AddComponent<ProbeFsm>();
    }
    // The log since the last call.
    static Log Take(ProbeFsm* m) {
        Log l = std::move(m->log);
        m->log.clear();
        return l;
    }
    ProbeState* State(ProbeFsm* m, ProbeStateId id) {
        return static_cast<ProbeState*>(m->FindState(static_cast<int>(id)));
    }

    TesselEngine::GameObject* go = nullptr;
};

TEST(FsmRegistry, TriggerClassesAreNamedAfterTheirIdMember) {
    EXPECT_EQ(FSMTriggerRegistry::ClassNameOf("StartBuild"), "Nq.Game.AI.StartBuildTrigger");
    FSMTriggerRegistry::Register<ProbeWalkTrigger>();
    EXPECT_TRUE(FSMTriggerRegistry::IsRegistered("ProbeWalk"));
    auto t = FSMTriggerRegistry::Create("ProbeWalk");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TriggerName(), "ProbeWalk");
    EXPECT_NE(FSMTriggerRegistry::Create("ProbeWalk").get(), t.get()) << "each call makes a new object";
    auto names = FSMTriggerRegistry::ClassNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "Nq.Game.AI.ProbeWalkTrigger"), names.end());
    FSMTriggerRegistry::Unregister("ProbeWalk");
    EXPECT_FALSE(FSMTriggerRegistry::IsRegistered("ProbeWalk"));
    EXPECT_EQ(FSMTriggerRegistry::Create("ProbeWalk"), nullptr);
}

TEST_F(FsmTest, StartsOnTheFirstFrameAfterActivationWithWhatTheOwnerSet) {
    ProbeFsm* m = MakeMachine();
    // The owner configures the actor in the step that creates it, before the start.
    m->StartStateId = static_cast<int>(ProbeStateId::Walk);
    EXPECT_EQ(m->CurState(), nullptr);
    EXPECT_EQ(m->CurStateId, 0);
    EXPECT_TRUE(m->States().empty());

    FixedFrame();  // the start runs after this frame's fixed steps: entered, not yet stepped
    EXPECT_EQ(m->CurStateId, 1);
    EXPECT_EQ(Take(m), (Log{"Walk.Enter"}));

    FixedFrame();  // the first step asks the default state's triggers, then acts
    EXPECT_EQ(Take(m), (Log{"ask.ProbeSelf", "ask.ProbeNowhere", "ask.ProbeDig", "ask.ProbeRest", "Walk.Action"}));
    ASSERT_EQ(m->stepTimes.size(), 1u);
    EXPECT_FLOAT_EQ(m->stepTimes[0], kFixed);
}

TEST_F(FsmTest, AMachineCreatedInactiveStartsWhenFirstActivated) {
    go = TesselEngine::GameObject::Create("Parked");
    go->SetActive(false);
    ProbeFsm* m = go->AddComponent<ProbeFsm>();
    FixedFrames(3);
    EXPECT_EQ(m->CurState(), nullptr);
    go->SetActive(true);
    FixedFrame();
    EXPECT_EQ(Take(m), (Log{"Rest.Enter"}));
}

TEST_F(FsmTest, FirstMappedTriggerWinsAndLaterOnesAreNotAsked) {
    ProbeFsm* m = MakeMachine();
    FixedFrame();
    Take(m);
    m->goWalk = true;
    m->goDig = true;
    FixedFrame();
    EXPECT_EQ(m->CurStateId, 1);
    // The transition and the new state's first action happen in the same step.
    EXPECT_EQ(Take(m), (Log{"ask.ProbeWalk", "Rest.Exit", "Walk.Enter", "Walk.Action"}));
}

TEST_F(FsmTest, AFlagSetBeforeTheStepFiresInThatStep) {
    ProbeFsm* m = MakeMachine();
    FixedFrame();
    FixedFrame();
    Take(m);
    // An owner commands between steps; nothing happens until the next fixed step.
    m->goDig = true;
    EXPECT_EQ(m->CurStateId, 0);
    EXPECT_TRUE(Take(m).empty());
    FixedFrame();
    EXPECT_EQ(m->CurStateId, 2);
    EXPECT_EQ(Take(m), (Log{"ask.ProbeWalk", "ask.ProbeDig", "Rest.Exit", "Dig.Enter", "Dig.Action"}));
}

TEST_F(FsmTest, EveryMappedTriggerIsAskedInOrderHoweverManyAStateHas) {
    // Rest with two, three, four and five triggers: the first holding one leads, whatever its
    // place; none holding asks every one and stays.
    const std::vector<std::pair<std::string, int>> extras = {{"ProbeSelf", static_cast<int>(ProbeStateId::Rest)},
                                                             {"ProbeNowhere", 77},
                                                             {"ProbeRest", static_cast<int>(ProbeStateId::Rest)}};
    for (size_t extra = 0; extra <= extras.size(); ++extra) {
        SCOPED_TRACE("extra rows: " + std::to_string(extra));
        ProbeFsm* m = MakeMachine();
        m->extraRestRows.assign(extras.begin(), extras.begin() + static_cast<long>(extra));
        FixedFrame();
        ASSERT_EQ(State(m, ProbeStateId::Rest)->Triggers().size(), extra + 2);
        Log asks;
        for (size_t i = 0; i < extra; ++i) asks.push_back("ask." + extras[i].first);
        asks.push_back("ask.ProbeWalk");
        asks.push_back("ask.ProbeDig");
        Take(m);
        FixedFrame();
        Log none = asks;
        none.push_back("Rest.Action");
        EXPECT_EQ(Take(m), none);
        m->goDig = true;  // the last one mapped
        FixedFrame();
        EXPECT_EQ(m->CurStateId, 2);
        Log dig = asks;
        for (const char* e : {"Rest.Exit", "Dig.Enter", "Dig.Action"}) dig.push_back(e);
        EXPECT_EQ(Take(m), dig);
        TesselEngine::Object::DestroyImmediate(go);
    }
}

TEST_F(FsmTest, ATriggerMadeWithoutCreateIsAskedThroughItsClass) {
    // A factory of its own builds the object directly, so it carries no plain-function condition.
    FSMTriggerRegistry::Register("ProbeWalk", [] {
        std::unique_ptr<FSMTrigger> t(new ProbeWalkTrigger);
        t->InitTrigger();
        return t;
    });
    ProbeFsm* m = MakeMachine();
    FixedFrame();
    ASSERT_EQ(State(m, ProbeStateId::Rest)->Triggers().front()->handler(), nullptr);
    Take(m);
    m->goWalk = true;
    FixedFrame();
    EXPECT_EQ(m->CurStateId, 1);
    EXPECT_EQ(Take(m), (Log{"ask.ProbeWalk", "Rest.Exit", "Walk.Enter", "Walk.Action"}));
}

TEST_F(FsmTest, OneReasonAndOneActionPerFixedStep) {
    ProbeFsm* m = MakeMachine();
    FixedFrame();
    Take(m);
    // A long frame holds several fixed steps, a short one none.
    engine->Step(kFixed * 3);
    EXPECT_EQ(State(m, ProbeStateId::Rest)->actions, 3);
    EXPECT_EQ(m->asked, 6);
    engine->Step(kFixed * 0.25f);
    EXPECT_EQ(State(m, ProbeStateId::Rest)->actions, 3);
    // Even a chain of firing triggers moves one state per step.
    m->goWalk = m->goDig = true;
    engine->Step(kFixed);
    EXPECT_EQ(m->CurStateId, 1);
    engine->Step(kFixed);
    EXPECT_EQ(m->CurStateId, 2);
}

TEST_F(FsmTest, ActionsGetTheEngineFixedStepTime) {
    TesselEngine::Time::SetFixedDeltaTime(0.05f);
    ProbeFsm* m = MakeMachine();
    engine->Step(0.05f);
    engine->Step(0.1f);
    ASSERT_EQ(m->stepTimes.size(), 2u);
    for (float t : m->stepTimes) EXPECT_FLOAT_EQ(t, 0.05f);
}

TEST_F(FsmTest, TriggersForTheOwnStateOrAMissingStateEndTheEvaluationAndChangeNothing) {
    ProbeFsm* m = MakeMachine();
    FixedFrame();
    m->goWalk = true;
    FixedFrame();
    m->goWalk = false;
    Take(m);
    m->goSelf = true;
    m->goDig = true;
    FixedFrame();
    EXPECT_EQ(m->CurStateId, 1);
    EXPECT_EQ(Take(m), (Log{"ask.ProbeSelf", "Walk.Action"})) << "no exit, no re-entry, nothing after it asked";
    m->goSelf = false;
    m->goNowhere = true;
    FixedFrame();
    EXPECT_EQ(m->CurStateId, 1);
    EXPECT_EQ(Take(m), (Log{"ask.ProbeSelf", "ask.ProbeNowhere", "Walk.Action"}));
}

TEST_F(FsmTest, ChangeStateIgnoresTheCurrentAndUnknownIds) {
    ProbeFsm* m = MakeMachine();
    FixedFrame();
    Take(m);
    m->ChangeState(0);
    m->ChangeState(42);
    EXPECT_TRUE(Take(m).empty());
    EXPECT_EQ(m->CurStateId, 0);
    m->ChangeState(2);
    EXPECT_EQ(Take(m), (Log{"Rest.Exit", "Dig.Enter"}));
    EXPECT_EQ(m->CurStateId, 2);
    EXPECT_EQ(m->CurState(), m->FindState(2));
}

TEST_F(FsmTest, ResetEntersTheDefaultWithoutExitingAndNeverReentersIt) {
    ProbeFsm* m = MakeMachine();
    FixedFrame();
    m->ChangeState(2);
    Take(m);
    m->ResetFsm();
    EXPECT_EQ(m->CurStateId, 0);
    EXPECT_EQ(Take(m), (Log{"Rest.Enter"})) << "the state left behind gets no exit";
    m->ResetFsm();
    m->InitDefaultState();
    EXPECT_TRUE(Take(m).empty());
    EXPECT_EQ(State(m, ProbeStateId::Rest)->visits, 2) << "state objects keep their fields between visits";
}

TEST_F(FsmTest, AnInactiveMachineDoesNotStepAndKeepsItsFlags) {
    ProbeFsm* m = MakeMachine();
    FixedFrame();
    Take(m);
    go->SetActive(false);
    m->goDig = true;  // an owner changes a parked actor
    FixedFrames(5);
    EXPECT_TRUE(Take(m).empty());
    EXPECT_EQ(m->CurStateId, 0);
    EXPECT_TRUE(m->goDig);
    // A pooled actor goes back to its default state before it is reused; the machine is
    // never rebuilt, so its states keep their working fields.
    m->ChangeState(1);
    m->InitDefaultState();
    go->SetActive(true);
    Take(m);
    FixedFrame();
    EXPECT_EQ(m->CurStateId, 2);
    EXPECT_EQ(m->States().size(), 3u);
    EXPECT_EQ(State(m, ProbeStateId::Rest)->visits, 2);
}

TEST_F(FsmTest, ADuplicateMappingKeepsTheFirstAndMakesNoSecondTrigger) {
    ProbeFsm* m = MakeMachine();
    // Mapped first to Dig; the later ProbeWalk row of InitFSM is the duplicate.
    m->extraRestRows = {{"ProbeWalk", static_cast<int>(ProbeStateId::Dig)}};
    FixedFrame();
    const FSMState* rest = m->FindState(0);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->Triggers().size(), 2u);
    EXPECT_EQ(rest->ChangeMap().at("ProbeWalk"), 2);
    EXPECT_TRUE(ErrorMentions("ProbeWalk is already mapped"));
    m->goWalk = true;
    FixedFrame();
    EXPECT_EQ(m->CurStateId, 2);
}

TEST_F(FsmTest, UnknownOrMisnamedTriggerClassesAreReportedAndLeftOut) {
    FSMTriggerRegistry::Register("Misnamed", [] { return std::unique_ptr<FSMTrigger>(FSMTrigger::Create<MisnamedTrigger>()); });
    ProbeFsm* m = MakeMachine();
    m->extraRestRows = {{"NoSuchThing", 1}, {"Misnamed", 1}};
    FixedFrame();
    const FSMState* rest = m->FindState(0);
    EXPECT_EQ(rest->Triggers().size(), 2u);
    EXPECT_EQ(rest->ChangeMap().count("NoSuchThing"), 0u);
    EXPECT_EQ(rest->ChangeMap().count("Misnamed"), 0u);
    EXPECT_TRUE(ErrorMentions("no trigger class Nq.Game.AI.NoSuchThingTrigger"));
    EXPECT_TRUE(ErrorMentions("names itself SomethingElse"));
    FixedFrame();
    EXPECT_EQ(m->CurStateId, 0) << "the always-true misnamed trigger was never added";
}

TEST_F(FsmTest, AMissingDefaultStateLeavesTheMachineWithoutAStateAndUnstepped) {
    ProbeFsm* m = MakeMachine();
    m->StartStateId = 9;
    FixedFrame();
    EXPECT_EQ(m->CurState(), nullptr);
    EXPECT_TRUE(ErrorMentions("no state has the default id 9"));
    m->goWalk = true;
    FixedFrames(3);
    EXPECT_EQ(m->asked, 0);
    EXPECT_TRUE(Take(m).empty());
}

TEST_F(FsmTest, ATriggerAskedByAnotherKindOfMachineAnswersFalse) {
    go = TesselEngine::GameObject::Create("Other");
    OtherFsm* other = go->AddComponent<OtherFsm>();
    auto t = FSMTriggerRegistry::Create("ProbeWalk");
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->HandlerTrigger(*other));
}

TEST_F(FsmTest, DestroyingTheActorMidRunIsSafe) {
    ProbeFsm* m = MakeMachine();
    FixedFrame();
    m->goWalk = true;
    TesselEngine::Object::Destroy(go);
    FixedFrames(2);
    EXPECT_EQ(TesselEngine::GameObject::Find("Actor"), nullptr);
}

}  // namespace
}  // namespace Nq::Game::AI
