// The worker ant's machine on the real ant template, stepped by hand: its transition table as
// a table of cases, the birth by type, the timing of a dig from the template's clip lengths,
// and the commands of the ant manager.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AntTestSupport.h"
#include "ants/AntComponents.h"
#include "ants/fsm/FSMTriggerRegistry.h"
#include "ants/worker/AntFsm.h"
#include "ants/worker/AntStates.h"
#include "core/res/ResManager.h"
#include "data/records/NormalAntInfo.h"
#include "engine/object/Transform.h"

namespace {

using namespace TesselEngine;
using Nq::Game::StoneComp;
using Nq::Game::StoneCompPtr;
using Nq::Game::StoneType;
using Nq::Game::AI::AntBirthType;
using Nq::Game::AI::AntFsm;
using Nq::Game::AI::AntMoveTarget;
using Nq::Game::AI::AntStateId;
using Nq::Game::AI::AntWorkState;
using Skill = Nq::Game::Data::AntSkillType;
using Kind = Nq::Game::Data::AntType;

// Builds real ants from their templates, steps them on a fixed clock and checks the machine's
// states, flags and timings. Ant() does the common part: instantiate, fetch the AntFsm the
// template carries, InitAnt, then two frames, so a test begins with a machine that has already
// taken a step. From there a test writes the machine's public flags or calls commands such as
// StartBuild and EndBuild, steps more frames, and reads CurStateId and the fields back. The
// resource cache is reached through one shared instance, so it is cleared on both sides of each
// test.
class AntFsmTest : public AntTests::AntTest {
protected:
    void SetUp() override {
        AntTest::SetUp();
        // Registration has to come before the first Ant() call: the tests fetch AntFsm from the
        // instantiated template and do not add it themselves.
        Nq::Game::AntComponents::RegisterAll();
        ResManager::Instance()->ClearCache();
    }
    void TearDown() override {
        // The cache is emptied while the base fixture is still up, the reverse of the order in
        // SetUp.
        ResManager::Instance()->ClearCache();
        AntTest::TearDown();
    }
    // A hired ant of that level, born by that type: its machine starts in the first frame and
    // takes its first step in the next.
    AntFsm* Ant(AntBirthType birth = AntBirthType::Normal, int level = 1, Kind kind = Kind::Normal) {
        // Only SuperAnt picks the big template; another kind passed here would get the ordinary
        // worker's.
        GameObject* g = Object::Instantiate(kind == Kind::SuperAnt ? "Ant/Ant_Big" : "Ant/Ant");
        EXPECT_NE(g, nullptr);
        // The checks are EXPECT, not ASSERT, because a gtest ASSERT returns without a value and
        // cannot be used in a function that returns a pointer. Hence the explicit null return,
        // which the transition table asserts on again.
        AntFsm* a = g ? g->GetComponent<AntFsm>() : nullptr;
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        // The record carries the level, and only a Normal ant is handed it. A super ant gets null
        // instead, so the level argument has no effect for it.
        auto record = std::make_shared<Nq::Game::Data::NormalAntInfo>(1, level, Kind::Normal);
        a->InitAnt(1, 1, kind, birth, nullptr, kind == Kind::Normal ? record : nullptr);
        FixedFrames(2);
        return a;
    }
    static StoneCompPtr Stone(Skill skill, int maxDig, Vector3 pos = Vector3(5, 0, 0)) {
        return std::make_shared<StoneComp>(1, 0, pos, StoneType::RoadStone, skill, maxDig);
    }
    // CurStateId, ChangeState and FindState work with plain ints, while AntStateId is a scoped
    // enum that does not convert by itself.
    static int S(AntStateId s) { return static_cast<int>(s); }
};

TEST_F(AntFsmTest, TheTriggersAreRegisteredByTheirNames) {
    for (const char* name : {"BirthOver", "CanLeave", "StartBuild", "ArrivedHome", "ArrivedTarget", "ArrivedStone",
                             "TakeStoneOver", "BuildOver", "UpdTargetStone", "DropStoneEnd"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Nq::Game::AI::FSMTriggerRegistry::IsRegistered(name));
    }
    // Triggers are looked up by their bare name; the class name adds the namespace in front and
    // "Trigger" behind.
    EXPECT_EQ(Nq::Game::AI::FSMTriggerRegistry::ClassNameOf("StartBuild"), "Nq.Game.AI.StartBuildTrigger");
}

TEST_F(AntFsmTest, TransitionTable) {
    // One row is one step of the machine: enter `from`, let `set` write the flags, run a single
    // frame, expect `to`. A row where both are equal proves that the flags do not cause a
    // transition.
    struct Case {
        const char* what;
        AntStateId from;
        std::function<void(AntFsm&)> set;
        AntStateId to;
    };
    auto none = [](AntFsm&) {};
    const Case cases[] = {
        {"idle: a job starts the walk", AntStateId::Idle, [](AntFsm& a) { a._isStartBuild = true; }, AntStateId::Move},
        {"idle: an ended job does not", AntStateId::Idle, [](AntFsm& a) { a._isStartBuild = a._isEndBuild = true; },
         AntStateId::Idle},
        {"idle: a leaving ant takes no job", AntStateId::Idle,
         [](AntFsm& a) { a._isStartBuild = a._isLeaveBegin = true; }, AntStateId::Idle},
        {"idle: let go", AntStateId::Idle, [](AntFsm& a) { a._isCanLeave = true; }, AntStateId::Leave},
        {"idle: the job row comes first", AntStateId::Idle, [](AntFsm& a) { a._isStartBuild = a._isCanLeave = true; },
         AntStateId::Move},
        {"idle: nothing", AntStateId::Idle, none, AntStateId::Idle},
        {"move: home reached", AntStateId::Move,
         [](AntFsm& a) {
             a.curMoveTarget = AntMoveTarget::MoveToStartPos;
             a._isArrivedTarget = true;
         },
         AntStateId::Idle},
        {"move: near the stone point before the route ends", AntStateId::Move,
         [](AntFsm& a) {
             a.curMoveTarget = AntMoveTarget::MoveToStoneComp;
             // In the plane the offset is the root of 1 + 1, about 1.41, which counts as near.
             // With z included it would be above 9.
             a._TargeStonePos = a.transform()->position() + Vector3(1.0f, 1.0f, 9.0f);  // z is not counted
         },
         AntStateId::Wrok},
        {"move: far from the stone point", AntStateId::Move,
         [](AntFsm& a) {
             a.curMoveTarget = AntMoveTarget::MoveToStoneComp;
             // Just outside: the root of 1.44 + 1 is about 1.56. Together with the row above this
             // pins the reach between 1.41 and 1.56, so a changed distance check shows up in one
             // of the two.
             a._TargeStonePos = a.transform()->position() + Vector3(1.2f, 1.0f, 0.0f);
         },
         AntStateId::Move},
        {"move: route to the stone finished", AntStateId::Move,
         [](AntFsm& a) {
             a.curMoveTarget = AntMoveTarget::MoveToStoneComp;
             // 40 units away the nearness check cannot fire, so the change to work can only come
             // from the finished route.
             a._TargeStonePos = a.transform()->position() + Vector3(40.0f, 0.0f, 0.0f);
             a._isArrivedTarget = true;
         },
         AntStateId::Wrok},
        {"move: heap reached", AntStateId::Move,
         [](AntFsm& a) {
             a.curMoveTarget = AntMoveTarget::MoveToStoneHeap;
             a._isArrivedTarget = true;
         },
         AntStateId::DropStoneState},
        {"move: heap near but route not finished", AntStateId::Move,
         [](AntFsm& a) {
             a.curMoveTarget = AntMoveTarget::MoveToStoneHeap;
             a._isArrivedTarget = false;
         },
         AntStateId::Move},
        {"work: a new stone", AntStateId::Wrok, [](AntFsm& a) { a._isChangedStoneComp = true; }, AntStateId::Move},
        {"work: picked up", AntStateId::Wrok, [](AntFsm& a) { a._isStartBuild = a._isTakeStoneOver = true; },
         AntStateId::Move},
        {"work: picked up without a job", AntStateId::Wrok, [](AntFsm& a) { a._isTakeStoneOver = true; },
         AntStateId::Wrok},
        {"drop: the basket is emptied on entry", AntStateId::DropStoneState, none, AntStateId::Move},
        {"leave: final", AntStateId::Leave, [](AntFsm& a) { a._isStartBuild = true; }, AntStateId::Leave},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a new ant, since flags set by one row would otherwise carry over into the
        // next.
        AntFsm* a = Ant();
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->CurStateId, S(AntStateId::Idle));
        // The change takes effect at once, without a frame, which is why the state can be asserted
        // on the next line.
        a->ChangeState(S(c.from));
        ASSERT_EQ(a->CurStateId, S(c.from));
        // Entering a state may set flags of its own; the case sets its own last.
        a->_isArrivedTarget = false;
        c.set(*a);
        FixedFrame();
        EXPECT_EQ(a->CurStateId, S(c.to));
        // Destroyed immediately, so the ant of this row is not stepped along with the ones of
        // later rows.
        Object::DestroyImmediate(a->gameObject());
    }
}

TEST_F(AntFsmTest, BirthByType) {
    AntFsm* normal = Ant(AntBirthType::Normal, 3);
    EXPECT_EQ(normal->CurStateId, S(AntStateId::Idle));  // idle after one step
    AntFsm* waving = Ant(AntBirthType::ZhaoShou);
    EXPECT_EQ(waving->CurStateId, S(AntStateId::Birth));
    ASSERT_GT(waving->_birthZaoShouTime, 0.0f);  // read from the template's clip
    // 1 s of standing, then the waving clip.
    const int steps = static_cast<int>((1.0f + waving->_birthZaoShouTime) / kFixed);
    FixedFrames(steps - 5);
    EXPECT_EQ(waving->CurStateId, S(AntStateId::Birth));
    FixedFrames(10);
    EXPECT_EQ(waving->CurStateId, S(AntStateId::Idle));
}

TEST_F(AntFsmTest, ClipLengthsComeFromTheTemplate) {
    AntFsm* a = Ant();
    // These are the lengths of the clips in the template itself, so replacing a clip there means
    // changing the number here. Tests that need round figures overwrite the field, as the dig
    // timing does with _wtTime.
    EXPECT_FLOAT_EQ(a->_wtTime, 1.2f);
    EXPECT_FLOAT_EQ(a->_jmtTime, 1.5f);
    EXPECT_FLOAT_EQ(a->_wstTime, 1.0f);
    EXPECT_FLOAT_EQ(a->_ysTime, 1.6f);
    EXPECT_FLOAT_EQ(a->_hzTime, 0.8f);
    EXPECT_FLOAT_EQ(a->_wtPostRockTIme, 0.35f);
}

// Earth skill, cycle 2 s, three digs: effects at 1.65, 3.65 and 5.65 s, dig-out at 5.65 s,
// pick-up from 6 s; with fast digging all of it twice as fast.
TEST_F(AntFsmTest, DigTimingFollowsTheCycleAndTheLead) {
    struct Case {
        bool fast;
        float digOut, pickUp;
    };
    // Each effect comes 0.35 s before its cycle ends, the value of _wtPostRockTIme: 3 x 2 - 0.35 =
    // 5.65. Fast digging halves the lead together with the cycle, 5.65 / 2 = 2.825 and 6 / 2 = 3.
    for (const Case c : {Case{false, 5.65f, 6.0f}, Case{true, 2.825f, 3.0f}}) {
        SCOPED_TRACE(c.fast);
        AntFsm* a = Ant();
        // Cycle, skill, pace and stone are all set before the work state is entered, because its
        // timing is already there when ChangeState returns; ARateOfZeroIsGuarded reads it at that
        // point.
        a->_wtTime = 2.0f;
        a->_curAntSkillType = Skill::AntSkillType_WT;
        a->_isAccelerating = c.fast;
        a->StartBuild(1, 1, nullptr, Stone(Skill::AntSkillType_WT, 3, a->transform()->position()));
        a->ChangeState(S(AntStateId::Wrok));
        auto* work = static_cast<AntWorkState*>(a->FindState(S(AntStateId::Wrok)));
        ASSERT_EQ(work->curWorkProcess, AntWorkState::WorkProcess::DigStone);
        // -1 stands for "not seen yet". If an event never happens the value stays negative and the
        // comparison after the loop fails.
        float t = 0.0f, digOutAt = -1.0f, pickUpAt = -1.0f;
        // 500 steps are 10 s, well past the slowest pick-up at 6 s, so a machine that gets stuck
        // ends the loop instead of hanging the test.
        for (int i = 0; i < 500 && pickUpAt < 0.0f; ++i) {
            FixedFrame();
            t += kFixed;
            // Only the first step on which the flag is seen counts, since it may stay set for
            // several.
            if (work->isWaitDig && digOutAt < 0.0f) digOutAt = t;
            if (work->curWorkProcess == AntWorkState::WorkProcess::TakeStone && pickUpAt < 0.0f) pickUpAt = t;
        }
        // Events are noticed at the end of a step, so they can be off by one whole step, plus a
        // little for the summed float time.
        EXPECT_NEAR(digOutAt, c.digOut, kFixed + 1e-3f);
        EXPECT_NEAR(pickUpAt, c.pickUp, kFixed + 1e-3f);
        EXPECT_EQ(work->curDigNum, 3);
        Object::DestroyImmediate(a->gameObject());
    }
}

TEST_F(AntFsmTest, CommandsOfTheManager) {
    AntFsm* a = Ant();
    StoneCompPtr first = Stone(Skill::AntSkillType_WT, 1, Vector3(3, 4, 0));
    a->StartBuild(1, 2, nullptr, first);
    // x and y come from the stone, but z is -5 whatever the stone's own z is (0 here).
    EXPECT_EQ(a->_TargeStonePos, Vector3(3, 4, -5));
    EXPECT_EQ(a->curMoveTarget, AntMoveTarget::MoveToStoneComp);
    EXPECT_TRUE(a->_isStartBuild);
    // A second change before the walk re-plans keeps the first previous stone.
    StoneCompPtr second = Stone(Skill::AntSkillType_WT, 1, Vector3(6, 4, 0));
    StoneCompPtr third = Stone(Skill::AntSkillType_WT, 1, Vector3(9, 4, 0));
    a->UpdateStoneComp(second);
    a->UpdateStoneComp(third);
    EXPECT_EQ(a->_ProTargetStone, first);
    EXPECT_EQ(a->_TargetStone, third);
    // End of the job while carrying: the target stays until the drop.
    a->_isHaveStone = true;
    // EndBuild does not redirect a loaded ant; DropOneStone does it afterwards, sending the ant to
    // the start because the job is over.
    a->EndBuild();
    EXPECT_EQ(a->curMoveTarget, AntMoveTarget::MoveToStoneComp);
    a->DropOneStone();
    EXPECT_EQ(a->curMoveTarget, AntMoveTarget::MoveToStartPos);
    EXPECT_FALSE(a->_isHaveStone);
    // Leaving ignores new jobs.
    a->LeaveBegin();
    a->StartBuild(1, 2, nullptr, first);
    // The third stone is still the target: StartBuild changed nothing once LeaveBegin had been
    // called.
    EXPECT_EQ(a->_TargetStone, third);
    // The running flag: only a change counts, and only for normal ants.
    a->SetAntRunning(true);
    EXPECT_TRUE(a->_isMoveChange && a->_isAccelerating && a->IsFastRuning());
    // Cleared by hand so that the repeated call with the same value can be seen not to set it
    // again.
    a->_isMoveChange = false;
    a->SetAntRunning(true);
    EXPECT_FALSE(a->_isMoveChange);
}

TEST_F(AntFsmTest, ARateOfZeroIsGuarded) {
    // Zero and negative rates both become 1, and an error naming the field is reported; a positive
    // rate passes through unchanged.
    EXPECT_FLOAT_EQ(AntFsm::GuardedRate(0.0f, "_digAddSpeed"), 1.0f);
    EXPECT_FLOAT_EQ(AntFsm::GuardedRate(-2.0f, "_digAddSpeed"), 1.0f);
    EXPECT_FLOAT_EQ(AntFsm::GuardedRate(2.0f, "_digAddSpeed"), 2.0f);
    EXPECT_TRUE(ErrorMentions("_digAddSpeed"));
    AntFsm* a = Ant();
    a->_digAddSpeed = 0.0f;
    a->_isAccelerating = true;
    a->_curAntSkillType = Skill::AntSkillType_WT;
    a->StartBuild(1, 1, nullptr, Stone(Skill::AntSkillType_WT, 2, a->transform()->position()));
    a->ChangeState(S(AntStateId::Wrok));
    auto* work = static_cast<AntWorkState*>(a->FindState(S(AntStateId::Wrok)));
    EXPECT_TRUE(std::isfinite(work->animNeedTime));
    // Two digs at the guarded rate of 1 take 2 x 1.2 = 2.4 s. Dividing by the raw rate of 0 would
    // give infinity, and the dig would never end.
    EXPECT_FLOAT_EQ(work->animNeedTime, 2.0f * a->_wtTime);
}

TEST_F(AntFsmTest, SuperAntsLeaveAfterTheirDigsOrTheDigsEndAndCarryingAntsTakeTheirLoadOn) {
    // A super ant with three digs goes home after its third drop.
    AntFsm* big = Ant(AntBirthType::CAR, 1, Kind::SuperAnt);
    EXPECT_TRUE(big->_isAccelerating);
    big->StartBuild(1, 1, nullptr, Stone(Skill::AntSkillType_WT, 1));
    // The first number is how many drops the ant makes before it leaves; the second is just stored
    // in _SuperAntDigStoneNum.
    big->SetSuperAntDigNum(3, 5);
    EXPECT_EQ(big->_SuperAntDigStoneNum, 5);
    for (int drop = 1; drop <= 3; ++drop) {
        SCOPED_TRACE(drop);
        big->DropOneStone();
        EXPECT_EQ(big->_isLeaveBegin, drop == 3);
        EXPECT_EQ(big->curMoveTarget, drop == 3 ? AntMoveTarget::MoveToStartPos : AntMoveTarget::MoveToStoneComp);
    }
    // The dig over before its digs are done: it goes back to its car all the same, and once
    // there it counts as arrived, so its group can leave; a hired ant only walks to the start.
    AntFsm* early = Ant(AntBirthType::CAR, 1, Kind::SuperAnt);
    early->StartBuild(1, 1, nullptr, Stone(Skill::AntSkillType_WT, 1));
    // 40 digs keep the ant far from its limit after a single drop, so the leaving seen below can
    // only come from EndBuild.
    early->SetSuperAntDigNum(40, 12);
    early->DropOneStone();
    EXPECT_FALSE(early->_isLeaveBegin);
    early->EndBuild();
    EXPECT_TRUE(early->_isLeaveBegin);
    EXPECT_EQ(early->curMoveTarget, AntMoveTarget::MoveToStartPos);
    early->ChangeState(S(AntStateId::Idle));
    // The idle state's action is called directly with 0.1 s, so no transition can be taken before
    // the flag is read.
    early->FindState(S(AntStateId::Idle))->ActionState(*early, 0.1f);
    EXPECT_TRUE(early->_isArrivedBirthPos);
    AntFsm* worker = Ant();
    worker->StartBuild(1, 1, nullptr, Stone(Skill::AntSkillType_WT, 1));
    worker->EndBuild();
    EXPECT_FALSE(worker->_isLeaveBegin);
    EXPECT_EQ(worker->curMoveTarget, AntMoveTarget::MoveToStartPos);
    // Other kinds ignore the super ant's numbers.
    AntFsm* hired = Ant();
    hired->SetSuperAntDigNum(3, 5);
    EXPECT_EQ(hired->_SuperAntDigStoneNum, 0);
    // An ant that takes one more stone (value 1) carries two to the heap.
    Nq::Game::Data::AntProperty take;
    take.AntPropertyEnem = Nq::Game::Data::AntPropertyEnem::IndustryTake;
    take.PropertyValue = 1.0f;
    // The dictionary is keyed by the property's own enum value, so key and content have to agree.
    hired->CurNormAntProp_Dic[take.AntPropertyEnem] = take;
    hired->StartBuild(1, 1, nullptr, Stone(Skill::AntSkillType_WT, 1));
    hired->TakeOneStone();
    // One of two stones is loaded (1 + the property's 1), so the ant stays at the dig; the second
    // sends it to the heap.
    EXPECT_EQ(hired->curMoveTarget, AntMoveTarget::MoveToStoneComp);
    hired->TakeOneStone();
    EXPECT_EQ(hired->curMoveTarget, AntMoveTarget::MoveToStoneHeap);
    EXPECT_EQ(hired->CurTakeStoneNum, 2);
    hired->DropOneStone();
    // A single drop empties the whole load, from 2 to 0 and not to 1.
    EXPECT_EQ(hired->CurTakeStoneNum, 0);
}

}  // namespace
