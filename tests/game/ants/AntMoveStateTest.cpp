// The worker ant's walk on a stepped clock: a walker machine holding only the walking state,
// a road along x from (0, 0) to (10, 0) and two dig paths of a room leaving its end.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "AntTestSupport.h"
#include "ants/fsm/FSMBase.h"
#include "ants/move/AntMoveState.h"
#include "engine/object/Transform.h"
#include "engine/world/BezierPath.h"
#include "engine/world/MeshCollider.h"

namespace Nq::Game::AI {
namespace {

using namespace TesselEngine;
using M = AntMoveState::MoveType;

// The ant's fields as the walk sees them, commanded by the tests as the ant manager would.
class Walker : public FSMBase, public IAntMoveHost {
public:
    // The fields are public so that a test can set them between frames; the overrides below hand
    // them to the walk, which writes its results back through the setters.
    AntMoveTarget target = AntMoveTarget::MoveToStoneHeap;
    bool changedTarget = false, changedStone = false, moveChange = false, arrived = false, fast = false;
    std::optional<AntWalkStone> stone, proStone;
    // Home and heap both lie at negative x, before the road's start at 0, so a walk between them
    // is a plain line that never touches the road.
    Vector3 stonePoint{0.0f}, home{-3, 0, 0}, heap{-5, 0, 0};
    ObjectRef<BezierPath> road;
    float animSpeed = 0.0f;
    // -1 means the walk has not set a status yet.
    int statu = -1;
    bool runEffect = false;
    std::vector<Vector3> switched;
    // Chunks the manager would find by position: position to (room stone?, dig path).
    std::vector<std::pair<Vector3, AntWalkStone>> chunks;

    AntMoveState* move() const { return static_cast<AntMoveState*>(FindState(AntMoveState::kStateId)); }
    // "To turn to a target".
    void TurnTo(AntMoveTarget t) {
        changedTarget = true;
        target = t;
    }
    // The manager's new stone for the ant.
    void UpdateStone(const AntWalkStone& s) {
        // Until the walk clears the flag, a further change keeps the stone it was really heading
        // for as the previous one. This has to run before `stone` is overwritten on the next line.
        if (!changedStone) proStone = stone;
        stone = s;
        stonePoint = Vector3(s.stonePos.x, s.stonePos.y, -5.0f);
        changedStone = true;
    }

    Transform* AntTransform() override { return transform(); }
    AntMoveTarget CurMoveTarget() const override { return target; }
    bool IsChangedMoveTaget() const override { return changedTarget; }
    void SetChangedMoveTaget(bool v) override { changedTarget = v; }
    bool IsChangedStoneComp() const override { return changedStone; }
    void SetChangedStoneComp(bool v) override { changedStone = v; }
    bool IsMoveChange() const override { return moveChange; }
    void SetMoveChange(bool v) override { moveChange = v; }
    void SetArrivedTarget(bool v) override { arrived = v; }
    std::optional<AntWalkStone> TargetStone() const override { return stone; }
    std::optional<AntWalkStone> ProTargetStone() const override { return proStone; }
    Vector3 TargeStonePos() const override { return stonePoint; }
    void SetTargeStonePos(const Vector3& p) override { stonePoint = p; }
    Vector3 BirthPos() const override { return home; }
    Vector3 StoneHeapPos() const override { return heap; }
    // A null road is a valid answer; AWalkWithoutARoadSkipsTheRoadAndStillArrives depends on it.
    BezierPath* RoadPath() const override { return road.get(); }
    bool IsFastRuning() const override { return fast; }
    float MoveAddSpeed() const override { return 1.5f; }
    float NormalPlaySpeed() const override { return 1.0f; }
    float MoveSpeed() const override { return 1.5f; }
    void SetAnimPlaySpeed(float s) override { animSpeed = s; }
    void SetStatuId(int id) override { statu = id; }
    void SetRunEffectVisiable(bool v) override { runEffect = v; }
    bool IsRunEffectVisiable() const override { return runEffect; }
    void SwitchStoneComp(const Vector3& pos) override {
        // The position is logged even if no chunk is listed there, so a test can count the calls;
        // only a listed chunk gives the ant a new stone.
        switched.push_back(pos);
        for (auto& [p, s] : chunks)
            if (glm::length(p - pos) < 1e-4f) UpdateStone(s);
    }

protected:
    void InitFSM() override {
        m_States.push_back(FSMState::Create<AntMoveState>());
        // A second state to leave the walk to, so a test can start a new visit.
        struct Hold : FSMState {
            // Nothing but an id: this is the 9 that Revisit() and the pace test pass to
            // ChangeState.
            void InitState() override { StateId = 9; }
        };
        m_States.push_back(FSMState::Create<Hold>());
        // The walk is the default state, so the first frame enters it and plans the route. Targets
        // and stones must be set before that frame.
        DefaultStateId = AntMoveState::kStateId;
    }
};

// Lays out the ground for each test: the ant at home, 3 units before the road, dig path 1 going
// straight on from the road's end and dig path 2 turning up from it. A test calls StartFor before
// the first frame, steps the clock and reads the walk's current move type, the Walker's fields and
// the position. The pace is 1.5 units per second, or 0.03 a step, and most step counts and
// tolerances below come from that.
class AntMoveTest : public AntTests::AntTest {
protected:
    void SetUp() override {
        AntTest::SetUp();
        road = MakePath("Road", {{0, 0, 0}, {10, 0, 0}});
        digA = MakePath("DigPath1", {{10, 0, 0}, {14, 0, 0}});
        digB = MakePath("DigPath2", {{10, 0, 0}, {10, 4, 0}});
        GameObject* g = GameObject::Create("Ant");
        g->transform()->SetPosition(Vector3(-3, 0, 0));
        ant = g->AddComponent<Walker>();
        ant->road = road;
    }
    BezierPath* MakePath(const char* name, const std::vector<Vector3>& anchors) {
        auto* p = GameObject::Create(name)->AddComponent<BezierPath>();
        p->SetAnchors(anchors, false, BezierPath::Space::World);
        return p;
    }
    AntWalkStone Stone(Vector3 pos, bool house, BezierPath* path) {
        AntWalkStone s;
        s.isHouseStone = house;
        s.stonePos = pos;
        s.digPath = path;
        return s;
    }
    // The ant manager's StartBuild: a stone, heading for it; the walk starts at the next frame.
    void StartFor(const AntWalkStone& s) {
        // No changed flag is raised here: the machine has not started, and its first plan reads
        // the target as it stands.
        ant->target = AntMoveTarget::MoveToStoneComp;
        ant->stone = s;
        ant->stonePoint = Vector3(s.stonePos.x, s.stonePos.y, -5.0f);
    }
    void Revisit() {
        // Going through the other state makes the walk run its exit and its entry again, so it
        // plans afresh from where the ant is.
        ant->ChangeState(9);
        ant->ChangeState(AntMoveState::kStateId);
    }
    Vector3 Pos() const { return ant->transform()->position(); }
    // Steps until the walk has used up its route (at most `limit` steps); the steps taken.
    int WalkToEnd(int limit = 2000) {
        // A walk that never ends returns `limit`, and one that has already arrived returns 0, so
        // callers check the position or the flag as well.
        int n = 0;
        while (!ant->arrived && n < limit) {
            FixedFrame();
            ++n;
        }
        return n;
    }
    void Chunk(Vector3 pos) {
        GameObject* c = GameObject::Create("Chunk");
        c->SetLayer(kCompObjLayer);
        c->transform()->SetPosition(pos);
        // The box is centred on the chunk, so the side facing the ant is half a unit before its
        // position: a chunk at x = 4 is met at 3.5.
        c->AddComponent<MeshCollider>()->SetSize(Vector3(1, 1, 1));
    }

    BezierPath *road = nullptr, *digA = nullptr, *digB = nullptr;
    Walker* ant = nullptr;
};

TEST_F(AntMoveTest, ALineTakesItsLengthOverTheWalkingSpeed) {
    FixedFrame();  // the machine starts: the walk to the heap is planned
    EXPECT_EQ(ant->statu, 1);
    EXPECT_FLOAT_EQ(ant->animSpeed, 1.0f);
    EXPECT_FALSE(ant->runEffect);
    FixedFrames(50);  // 1 s at 1.5 units per second
    EXPECT_NEAR(Pos().x, -4.5f, 1e-3f);
    EXPECT_FALSE(ant->arrived);
    EXPECT_LT(ant->transform()->forward().x, -0.99f) << "it faces its way";
    // 0.5 units are left at 0.03 a step, 16.7 steps, so the 17th reaches the heap.
    FixedFrames(17);
    EXPECT_NEAR(Pos().x, -5.0f, 1e-4f);
    EXPECT_TRUE(ant->arrived);
    FixedFrames(3);  // a used-up route only sets the flag again
    EXPECT_TRUE(ant->arrived);
    EXPECT_NEAR(Pos().x, -5.0f, 1e-4f);
}

TEST_F(AntMoveTest, TurnedHomeDuringALineToTheHeapItFinishesThatLineFirst) {
    FixedFrame();
    // 20 steps are 0.6 units, so the ant is at -3.6 and still 1.4 short of the heap when it is
    // turned round.
    FixedFrames(20);
    ant->TurnTo(AntMoveTarget::MoveToStartPos);
    float farthest = 0.0f;
    for (int i = 0; i < 200 && !ant->arrived; ++i) {
        FixedFrame();
        // The heap lies in the negative direction, so the farthest point is the smallest x.
        farthest = std::min(farthest, Pos().x);
    }
    EXPECT_NEAR(farthest, -5.0f, 0.04f) << "it reached the heap";
    EXPECT_TRUE(ant->arrived);
    EXPECT_NEAR(Pos().x, -3.0f, 1e-3f);
}

TEST_F(AntMoveTest, ARoadStoneIsReachedByALineToTheRoadThenForwardAlongIt) {
    StartFor(Stone({6, 0, 0}, false, road));
    FixedFrame();
    // The queue holds the moves still to come; the line being walked has already been taken out,
    // which leaves just the road.
    ASSERT_EQ(ant->move()->moveTypeQueue().size(), 1u);
    EXPECT_EQ(ant->move()->curMoveType(), M::TargetPosLineMove);
    EXPECT_EQ(ant->move()->moveTypeQueue().front().type, M::FollowPathMove_Road);
    const int steps = WalkToEnd();
    // 3 units of line and 6 of road at 0.03 a step.
    EXPECT_NEAR(steps, 300, 3);
    // The walk stops at the step that reaches the stone's point, so it may be one step of 0.03
    // off.
    EXPECT_NEAR(Pos().x, 6.0f, 0.031f);
    EXPECT_EQ(ant->move()->curMoveType(), M::FollowPathMove_Road);
}

TEST_F(AntMoveTest, ARoomStoneIsReachedAlongTheRoadAndThenItsDigPath) {
    StartFor(Stone({13, 0, 0}, true, digA));
    FixedFrame();
    WalkToEnd();
    EXPECT_EQ(ant->move()->curMoveType(), M::FollowPathMove_House);
    EXPECT_NEAR(Pos().x, 13.0f, 0.031f);
}

TEST_F(AntMoveTest, AStoneSwitchedToAnotherDigPathGoesBackAlongTheOldOneFirst) {
    StartFor(Stone({13, 0, 0}, true, digA));
    FixedFrame();
    // Walk until the ant runs along dig path 1.
    while (ant->move()->curMoveType() != M::FollowPathMove_House) FixedFrame();
    // Ten steps are 0.3 units, so the ant is near the start of the dig path and well short of the
    // old stone at 13 when the new one comes.
    FixedFrames(10);
    ant->UpdateStone(Stone({10, 3, 0}, true, digB));
    std::vector<M> kinds;
    float farthestX = 0.0f;
    for (int i = 0; i < 1000 && !ant->arrived; ++i) {
        FixedFrame();
        // Only changes of the move type are recorded, so the list shows the order of the moves and
        // not their lengths.
        if (kinds.empty() || kinds.back() != ant->move()->curMoveType()) kinds.push_back(ant->move()->curMoveType());
        farthestX = std::max(farthestX, Pos().x);
    }
    EXPECT_NEAR(farthestX, 13.0f, 0.04f) << "it finished the run to the old stone's point";
    // Out to 13, back to the fork at 10, then up dig path 2 to y = 3; no line is walked across
    // between the two paths.
    EXPECT_EQ(kinds, (std::vector<M>{M::FollowPathMove_House, M::FollowPathMove_House_Reverse, M::FollowPathMove_House}));
    EXPECT_EQ(ant->move()->houseReversePath(), digA);
    EXPECT_NEAR(Pos().x, 10.0f, 1e-3f);
    EXPECT_NEAR(Pos().y, 3.0f, 0.031f);
}

TEST_F(AntMoveTest, AfterABackwardRunOnADigPathARoadStoneIsReachedBackwardAlongTheRoad) {
    StartFor(Stone({13, 0, 0}, true, digA));
    FixedFrame();
    WalkToEnd();
    // Off to the heap: backward along the dig path, then the road...
    ant->TurnTo(AntMoveTarget::MoveToStoneHeap);
    // The new visit plans from x = 13, at the stone, so the way to the heap has to begin backward
    // along the dig path.
    Revisit();
    while (ant->move()->curMoveType() != M::FollowPathMove_House_Reverse) FixedFrame();
    FixedFrames(5);
    // ...but a road stone comes first.
    ant->UpdateStone(Stone({7, 0, 0}, false, road));
    ant->TurnTo(AntMoveTarget::MoveToStoneComp);
    std::vector<M> kinds;
    for (int i = 0; i < 1000 && !ant->arrived; ++i) {
        FixedFrame();
        if (kinds.empty() || kinds.back() != ant->move()->curMoveType()) kinds.push_back(ant->move()->curMoveType());
    }
    // The backward run is finished to x = 10 first, then the road is walked backward from its end
    // to 7. A forward road move here would mean the ant had entered the road from the wrong end.
    EXPECT_EQ(kinds, (std::vector<M>{M::FollowPathMove_House_Reverse, M::FollowPathMove_Road_Reverse}));
    EXPECT_NEAR(Pos().x, 7.0f, 0.031f);
    EXPECT_GT(ant->transform()->forward().x, -1.01f);
    EXPECT_LT(ant->transform()->forward().x, -0.99f) << "running backward it faces its way";
}

TEST_F(AntMoveTest, APaceChangeDuringAWalkRunsAtTwoAndANewVisitStartsAtOneAndAHalf) {
    StartFor(Stone({9, 0, 0}, false, road));
    FixedFrame();
    EXPECT_FLOAT_EQ(ant->move()->speedRate(), 1.0f);
    ant->fast = true;
    ant->moveChange = true;
    // The pace change is picked up in this one step: the rate goes to 2, the effect is shown and
    // the flag is consumed.
    FixedFrame();
    EXPECT_FLOAT_EQ(ant->move()->speedRate(), 2.0f);
    EXPECT_TRUE(ant->runEffect);
    EXPECT_FALSE(ant->moveChange);
    EXPECT_FLOAT_EQ(ant->animSpeed, 1.0f) << "the animation speed is the ant manager's to set";
    const float x0 = Pos().x;
    FixedFrame();
    // 1.5 x 2 x 0.02 = 0.06 units in one step, twice the normal 0.03.
    EXPECT_NEAR(Pos().x - x0, 1.5f * 2.0f * kFixed, 1e-4f);
    Revisit();
    EXPECT_FLOAT_EQ(ant->move()->speedRate(), 1.5f);
    EXPECT_FLOAT_EQ(ant->animSpeed, 1.5f);
    ant->ChangeState(9);
    EXPECT_FALSE(ant->runEffect) << "leaving the walk hides the run effect";
}

TEST_F(AntMoveTest, AChunkInTheWayIsTakenOverAndTheOwnChunkStopsTheAntBeforeIt) {
    Chunk({4, 0, 0});
    ant->chunks.push_back({Vector3(4, 0, 0), Stone({4, 0, 0}, false, road)});
    StartFor(Stone({6, 0, 0}, false, road));
    FixedFrame();
    // The bound of 400 steps only matters if the chunk is never felt; the assertion after the loop
    // then stops the test.
    for (int i = 0; i < 400 && ant->switched.empty(); ++i) FixedFrame();
    ASSERT_EQ(ant->switched.size(), 1u);
    EXPECT_EQ(ant->switched[0], Vector3(4, 0, 0));
    EXPECT_LT(Pos().x, 3.5f - 0.0f);
    EXPECT_GT(Pos().x, 3.5f - 1.0f - 0.031f) << "felt within the ray's 1.0";
    // The switch re-plans at the next step; a new visit then feels its own chunk.
    FixedFrame();
    // Without a new visit the ant would go on with its present route; planning afresh lets it feel
    // the chunk that is now its own.
    Revisit();
    FixedFrame();
    // Still one entry: feeling its own chunk moves the stopping point and does not call for
    // another switch.
    EXPECT_EQ(ant->switched.size(), 1u);
    EXPECT_NEAR(ant->stonePoint.x, 3.5f - 0.8f, 1e-3f) << "0.8 before the hit surface";
    EXPECT_NEAR(ant->stonePoint.y, 0.0f, 1e-3f) << "at its own height";
}

TEST_F(AntMoveTest, RaysThatMeetNothingChangeNothing) {
    // The box covers y from 4.5 to 5.5 while the ant stays at y = 0 and stops at x = 6.
    Chunk({9, 5, 0});  // off the road, never in reach
    StartFor(Stone({6, 0, 0}, false, road));
    FixedFrame();
    WalkToEnd();
    EXPECT_TRUE(ant->switched.empty());
    EXPECT_EQ(ant->stonePoint, Vector3(6, 0, -5));
    EXPECT_NEAR(Pos().x, 6.0f, 0.031f);
}

TEST_F(AntMoveTest, ARoomStoneFeelsOnlyItsOwnChunk) {
    // This chunk stands right on the way to 13.5. It is not in `chunks`, but the switch would be
    // logged all the same if the walk asked for one.
    Chunk({12, 0, 0});  // another chunk on dig path 1
    StartFor(Stone({13.5f, 0, 0}, true, digA));
    FixedFrame();
    WalkToEnd();
    EXPECT_TRUE(ant->switched.empty());
    EXPECT_EQ(ant->stonePoint, Vector3(13.5f, 0, -5));
}

TEST_F(AntMoveTest, AWalkWithoutARoadSkipsTheRoadAndStillArrives) {
    ant->road = nullptr;
    StartFor(Stone({6, 0, 0}, false, nullptr));
    FixedFrame();
    // 400 steps are 12 units at the normal pace, more than the 9 between the ant and the stone.
    WalkToEnd(400);
    EXPECT_TRUE(ant->arrived);
}

}  // namespace
}  // namespace Nq::Game::AI
