/*
 * Walks an ant by turning its target into a queue of segments and following one segment per step.
 * EnterState plans the queue and starts its first segment; ActionState then takes in changes of
 * pace and target, moves the ant, and only after that feels for chunks from the new position. The
 * host machine carries both input and result: its change flags are read and cleared here, and the
 * arrival flag and stone point are written back to it. EnterState must come first with the same
 * machine, since ActionState ignores a different one. The kind of the last segment outlives a
 * walk, so the next plan starts from how the ant last moved.
 */
#include "ants/move/AntMoveState.h"

#include <cmath>

#include "ants/fsm/FSMBase.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Orientation.h"
#include "engine/world/BezierPath.h"
#include "engine/world/Physics.h"

namespace Nq::Game::AI {

using TesselEngine::BezierPath;
using TesselEngine::Math3D;
using TesselEngine::Transform;
using TesselEngine::Vector3;

namespace {

// Positions are equal as the engine compares them.
bool SamePos(const Vector3& a, const Vector3& b) {
    // Compares squared lengths and so needs no root: 1e-10 squared is a distance of 0.00001 units.
    const Vector3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

}  // namespace

// Resets the last segment kind to a straight line, which makes the first plan treat the ant as
// standing in open ground and not on a path.
void AntMoveState::InitState() {
    StateId = kStateId;
    compObjLyMask_ = TesselEngine::LayerMask::GetMask("CompObj");
    moveTypeQueue_.clear();
    curMoveType_ = MoveType::TargetPosLineMove;
}

// Plans exactly once: through UpdateTargetHandler when a change is flagged, since that also
// updates the way back out of a room and clears the flags, else directly. Unlike a re-plan during
// a walk, the first segment starts at once here.
void AntMoveState::EnterState(FSMBase& fSMBase) {
    antFsm_ = dynamic_cast<IAntMoveHost*>(&fSMBase);
    if (!antFsm_) return;
    antFsm_->SetStatuId(kStateId);
    // Lets the rays work again. The first hit that counts sets this flag, and nothing else in the
    // walk clears it.
    isChanged_ = false;
    antFsm_->SetArrivedTarget(false);
    const bool fast = antFsm_->IsFastRuning();
    speedRate_ = fast ? antFsm_->MoveAddSpeed() : antFsm_->NormalPlaySpeed();
    antFsm_->SetRunEffectVisiable(fast);
    antFsm_->SetAnimPlaySpeed(speedRate_);
    if (antFsm_->IsChangedStoneComp() || antFsm_->IsChangedMoveTaget())
        UpdateTargetHandler();
    else
        InitMoveTypeQueue();
    SwitchNextMoveType();
}

void AntMoveState::ActionState(FSMBase& fSMBase, float updateTime) {
    // The host is remembered from EnterState; a machine that is not that host, or is no host at
    // all, is not stepped.
    if (antFsm_ != dynamic_cast<IAntMoveHost*>(&fSMBase) || !antFsm_) return;
    updateTime_ = updateTime;
    if (antFsm_->IsMoveChange()) {
        antFsm_->SetMoveChange(false);
        // A change of pace during a walk runs at 2, not the 1.5 a walk starts with.
        const bool fast = antFsm_->IsFastRuning();
        speedRate_ = fast ? 2.0f : 1.0f;
        antFsm_->SetRunEffectVisiable(fast);
    }
    // Re-planning comes before moving, so that a segment finished in this very step is followed by
    // one from the new plan and not from the old.
    UpdateTargetHandler();
    MoveHandler();
    if (isChanged_) return;
    // The stone is read after the move because the rays start from where the ant now stands. A
    // room stone is checked even when it is dug out, a road stone only while it is not.
    if (auto stone = antFsm_->TargetStone()) {
        if (stone->isHouseStone)
            CheckHouseCompObj();
        else if (!stone->isDigOver)
            CheckCompObj();
    }
}

void AntMoveState::ExitState(FSMBase& /*fSMBase*/) {
    if (antFsm_ && antFsm_->IsRunEffectVisiable()) antFsm_->SetRunEffectVisiable(false);
}

BezierPath* AntMoveState::DigPath() const {
    auto stone = antFsm_ ? antFsm_->TargetStone() : std::nullopt;
    return stone ? stone->digPath.get() : nullptr;
}

// Re-plans once per flagged change. The queue is replaced but the segment under way is left alone,
// so the ant finishes that first and then follows the new plan.
void AntMoveState::UpdateTargetHandler() {
    const bool stoneChanged = antFsm_->IsChangedStoneComp();
    if (stoneChanged) {
        const auto pro = antFsm_->ProTargetStone();
        const auto cur = antFsm_->TargetStone();
        if (pro && cur && pro->isHouseStone && cur->isHouseStone && curMoveType_ == MoveType::FollowPathMove_House &&
            pro->digPath.get() != cur->digPath.get()) {
            // Both stones are in rooms but on different dig paths, and the ant is still inside on
            // the old one. DigPath() already gives the new path, so the old one is kept here for
            // backing out.
            houseReversePath_ = pro->digPath;
            isChangedHouseCompPath_ = true;
        } else {
            // With no room stone as the new target the earlier reverse path stays, which lets an
            // ant still in a room walk back out on it after its target has moved elsewhere.
            isChangedHouseCompPath_ = false;
            if (cur && cur->isHouseStone) houseReversePath_ = cur->digPath;
        }
    }
    if (antFsm_->IsChangedMoveTaget() || stoneChanged) InitMoveTypeQueue();
    antFsm_->SetChangedMoveTaget(false);
    antFsm_->SetChangedStoneComp(false);
}

// Plans from the kind of segment last walked to the current target. For example, an ant that went
// into a room along the dig path and now heads for the heap gets three segments: back to the dig
// path's start, back to the road's start, then a straight line to the heap.
void AntMoveState::InitMoveTypeQueue() {
    moveTypeQueue_.clear();
    BezierPath* road = antFsm_->RoadPath();
    BezierPath* dig = DigPath();
    BezierPath* rev = houseReversePath_.get();
    const auto stone = antFsm_->TargetStone();
    const bool houseStone = stone && stone->isHouseStone;
    // Missing paths fall back step by step: no road gives the ant's own position, no dig path
    // gives the road's end, no reverse path gives the dig path's start. The points are thus
    // defined in every case, and SwitchNextMoveType drops the segments that lack a path.
    const Vector3 roadStart = road ? road->GetPointAtTime(0.0f) : antFsm_->AntTransform()->position();
    const Vector3 roadEnd = road ? road->GetPointAtTime(1.0f) : roadStart;
    const Vector3 stonePoint = antFsm_->TargeStonePos();
    const Vector3 heap = antFsm_->StoneHeapPos();
    const Vector3 home = antFsm_->BirthPos();
    const Vector3 digStart = dig ? dig->GetPointAtTime(0.0f) : roadEnd;
    const Vector3 revStart = rev ? rev->GetPointAtTime(0.0f) : digStart;
    auto add = [&](MoveType t, const Vector3& p) { moveTypeQueue_.push_back(Segment{t, p}); };
    using M = MoveType;

    auto toStoneFromRoadStart = [&] {
        if (houseStone) {
            add(M::FollowPathMove_Road, roadEnd);
            add(M::FollowPathMove_House, stonePoint);
        } else {
            add(M::FollowPathMove_Road, stonePoint);
        }
    };
    switch (antFsm_->CurMoveTarget()) {
        case AntMoveTarget::MoveToStoneHeap:
        case AntMoveTarget::MoveToStartPos: {
            const Vector3 end = antFsm_->CurMoveTarget() == AntMoveTarget::MoveToStoneHeap ? heap : home;
            switch (curMoveType_) {
                case M::TargetPosLineMove:
                    break;
                case M::FollowPathMove_Road:
                case M::FollowPathMove_Road_Reverse:
                    add(M::FollowPathMove_Road_Reverse, roadStart);
                    break;
                case M::FollowPathMove_House:
                    add(M::FollowPathMove_House_Reverse, digStart);
                    add(M::FollowPathMove_Road_Reverse, roadStart);
                    break;
                // Already backing out: the end is the start of the reverse path, which can differ
                // from the dig path of the present target.
                case M::FollowPathMove_House_Reverse:
                    add(M::FollowPathMove_House_Reverse, revStart);
                    add(M::FollowPathMove_Road_Reverse, roadStart);
                    break;
            }
            add(M::TargetPosLineMove, end);
            break;
        }
        case AntMoveTarget::MoveToStoneComp:
            switch (curMoveType_) {
                case M::TargetPosLineMove:
                    add(M::TargetPosLineMove, roadStart);
                    toStoneFromRoadStart();
                    break;
                case M::FollowPathMove_Road:
                case M::FollowPathMove_Road_Reverse:
                    toStoneFromRoadStart();
                    break;
                case M::FollowPathMove_House:
                    // Only after a change between two dig paths does the ant leave the old one
                    // before entering the new; on the same path it just goes on to the new point.
                    if (isChangedHouseCompPath_) add(M::FollowPathMove_House_Reverse, revStart);
                    add(M::FollowPathMove_House, stonePoint);
                    break;
                case M::FollowPathMove_House_Reverse:
                    // The ant first finishes backing out. A room stone is then reached along its
                    // dig path, while a road stone is reached by going backward along the road.
                    add(M::FollowPathMove_House_Reverse, revStart);
                    if (houseStone)
                        add(M::FollowPathMove_House, stonePoint);
                    else
                        add(M::FollowPathMove_Road_Reverse, stonePoint);
                    break;
            }
            break;
    }
}

AntMoveState::PathSeg* AntMoveState::PathOf(MoveType t) {
    switch (t) {
        case MoveType::FollowPathMove_Road: return &fpmRoad_;
        case MoveType::FollowPathMove_House: return &fpmHouse_;
        case MoveType::FollowPathMove_Road_Reverse: return &fpmRoadRev_;
        case MoveType::FollowPathMove_House_Reverse: return &fpmHouseRev_;
        case MoveType::TargetPosLineMove: break;
    }
    return nullptr;
}

// Measures the segment from where the ant stands now, so it has to be called when the segment
// begins and not when it is planned.
bool AntMoveState::SetUpSegment(const Segment& s) {
    Transform* ant = antFsm_->AntTransform();
    const Vector3 here = ant->position();
    if (s.type == MoveType::TargetPosLineMove) {
        tplm_.startPos = here;
        tplm_.targetPos = s.target;
        const float d = glm::length(s.target - here);
        // Below 0.01 there is no usable direction to look in. The time of 0 makes the line handler
        // put the ant straight on the target, which also avoids a division by zero there.
        if (d > 0.01f) {
            ant->SetRotation(TesselEngine::Orientation::LookRotation(s.target - here));
            const float speed = antFsm_->MoveSpeed();
            // The time is for a rate of 1; the rate is applied as time passes, so a change of pace
            // also takes effect in the middle of a line. A line of 6 at speed 2 takes 3, and at
            // rate 2 it is used up after 1.5 seconds.
            tplm_.moveTime = speed > 0.0f ? d / speed : 0.0f;
        } else {
            tplm_.moveTime = 0.0f;
        }
        tplm_.timeTemp = 0.0f;
        return true;
    }
    PathSeg* seg = PathOf(s.type);
    BezierPath* path = nullptr;
    switch (s.type) {
        case MoveType::FollowPathMove_Road:
        case MoveType::FollowPathMove_Road_Reverse:
            path = antFsm_->RoadPath();
            break;
        case MoveType::FollowPathMove_House:
            path = DigPath();
            break;
        case MoveType::FollowPathMove_House_Reverse:
            if (!houseReversePath_) houseReversePath_ = DigPath();
            path = houseReversePath_.get();
            break;
        case MoveType::TargetPosLineMove:
            break;
    }
    if (!path) return false;
    seg->path = path;
    seg->startPos = here;
    seg->targetPos = s.target;
    // Both ends are projected onto the path. An ant or target beside the path is treated as its
    // nearest point on it, and the ant is placed on the path in its first step.
    seg->distTravelled = path->GetClosestDistanceAlongPath(here);
    seg->targetDis = path->GetClosestDistanceAlongPath(s.target);
    return true;
}

void AntMoveState::SwitchNextMoveType() {
    // A segment without a path to run on is passed over, so a missing path never stops a walk.
    while (!moveTypeQueue_.empty()) {
        const Segment s = moveTypeQueue_.front();
        moveTypeQueue_.pop_front();
        curMoveType_ = s.type;
        if (SetUpSegment(s)) return;
    }
    antFsm_->SetArrivedTarget(true);
}

// Runs one segment per step. Time left over when a segment ends is not carried into the next,
// which begins moving in the following step.
void AntMoveState::MoveHandler() {
    switch (curMoveType_) {
        case MoveType::TargetPosLineMove: TargetPosLineMoveHandler(); break;
        case MoveType::FollowPathMove_Road: FollowPathHandler(fpmRoad_, true); break;
        case MoveType::FollowPathMove_House: FollowPathHandler(fpmHouse_, true); break;
        case MoveType::FollowPathMove_Road_Reverse: FollowPathHandler(fpmRoadRev_, false); break;
        case MoveType::FollowPathMove_House_Reverse: FollowPathHandler(fpmHouseRev_, false); break;
    }
}

void AntMoveState::TargetPosLineMoveHandler() {
    tplm_.timeTemp += updateTime_ * speedRate_;
    if (tplm_.moveTime <= tplm_.timeTemp) {
        tplm_.timeTemp = tplm_.moveTime;
        SwitchNextMoveType();
    }
    // After a switch to another line the fields already describe that new line, so the ant is
    // placed at its start. After a switch to a path, or on arrival, they still hold the finished
    // line and give its end exactly.
    Transform* ant = antFsm_->AntTransform();
    if (tplm_.moveTime == 0.0f) {
        ant->SetPosition(tplm_.targetPos);
        return;
    }
    const Vector3 dir = tplm_.targetPos - tplm_.startPos;
    if (glm::dot(dir, dir) > 0.0f) ant->SetRotation(TesselEngine::Orientation::LookRotation(dir));
    ant->SetPosition(tplm_.startPos + dir * (tplm_.timeTemp / tplm_.moveTime));
}

// The direction comes from the segment's kind and not from comparing distances. Distances count
// from the path's start, so a forward run counts up and a reverse run counts down to its target.
void AntMoveState::FollowPathHandler(PathSeg& seg, bool forward) {
    BezierPath* path = seg.path.get();
    if (!path) {  // the path went away under the ant: go on with the rest of the walk
        SwitchNextMoveType();
        return;
    }
    const float step = antFsm_->MoveSpeed() * speedRate_ * updateTime_;
    seg.distTravelled += forward ? step : -step;
    const bool passed = forward ? seg.targetDis < seg.distTravelled : seg.targetDis > seg.distTravelled;
    // Clamping stops a long step from overshooting: at 9.7 of 10 a step of 0.4 gives 10.1, which
    // becomes 10.
    if (passed) seg.distTravelled = seg.targetDis;
    // Copied before the switch, because the next segment can be of the same kind and would then
    // overwrite this very record.
    const float dist = seg.distTravelled;
    if (passed) SwitchNextMoveType();
    // Still placed on the finished segment's end in the step that finishes it.
    Transform* ant = antFsm_->AntTransform();
    ant->SetPosition(path->GetPointAtDistance(dist));
    TesselEngine::Quaternion rot = path->GetRotationAtDistance(dist);
    // The path's rotation faces its forward direction; half a turn about the ant's own up axis
    // makes it face the way it walks back.
    if (!forward) rot = rot * Math3D::AngleAxis(180.0f, Vector3(0, 1, 0));
    ant->SetRotation(rot);
}

void AntMoveState::CheckCompObj() {
    Transform* ant = antFsm_->AntTransform();
    const Vector3 p = ant->position(), f = ant->forward(), u = ant->up();
    compObjLyMask_ = TesselEngine::LayerMask::GetMask("CompObj");
    struct Ray {
        Vector3 origin, dir, offset;
    };
    // Tried in order, and the first hit wins: upward from one unit above the ant, then forward at
    // heights 1, 0.3 and 0. Each offset leads from the ant's wanted position to the hit point. A
    // forward ray at height 1 hitting 0.9 ahead gives a stop 0.1 ahead at the ant's own height.
    const Ray rays[] = {{p + u, u, offsetVal * u + u},
                        {p + u, f, offsetVal * f + u},
                        {p + 0.3f * u, f, offsetVal * f + 0.3f * u},
                        {p, f, offsetVal * f}};
    for (const Ray& r : rays) {
        if (TesselEngine::Physics::Raycast(r.origin, r.dir, hitInfo_, rayMaxDist, compObjLyMask_)) {
            ChangeDig(hitInfo_, r.offset);
            return;
        }
    }
}

void AntMoveState::ChangeDig(const TesselEngine::RaycastHit& hit, const Vector3& offset) {
    // Set before the checks below, so that even a hit without a usable chunk or stone ends the
    // feeling ahead for this walk.
    isChanged_ = true;
    Transform* chunk = hit.transform();
    const auto stone = antFsm_->TargetStone();
    if (!chunk || !stone) return;
    if (!SamePos(chunk->position(), stone->stonePos)) {
        // Another chunk is in the way: the ant takes it over and re-plans at the next step.
        antFsm_->SwitchStoneComp(chunk->position());
    } else {
        // Its own chunk is in front: aim 0.8 before the surface, at its own height.
        antFsm_->SetTargeStonePos(hit.point - offset);
    }
}

// Uses a single forward ray at height 0.3. Unlike ChangeDig it marks the walk as changed only for
// the ant's own chunk, so after meeting another chunk it keeps feeling ahead in later steps.
void AntMoveState::CheckHouseCompObj() {
    Transform* ant = antFsm_->AntTransform();
    const Vector3 p = ant->position(), f = ant->forward(), u = ant->up();
    compObjLyMask_ = TesselEngine::LayerMask::GetMask("CompObj");
    if (!TesselEngine::Physics::Raycast(p + 0.3f * u, f, hitInfo_, rayMaxDist, compObjLyMask_)) return;
    Transform* chunk = hitInfo_.transform();
    const auto stone = antFsm_->TargetStone();
    if (!chunk || !stone || !SamePos(chunk->position(), stone->stonePos)) return;  // others are ignored
    isChanged_ = true;
    antFsm_->SetTargeStonePos(hitInfo_.point - offsetVal * f - 0.3f * u);
}

}  // namespace Nq::Game::AI
