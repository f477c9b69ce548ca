/*
 * Moves a customer by working through a queue of legs, one at a time. EnterState picks the queue
 * from the customer's flags and sets up the first leg; ActionState then waits out any start delay
 * and advances the current leg with MoveStraight or MoveOnPath. When a leg ends and another
 * remains, NextLeg pops it and SetUpLeg overwrites the shared start, target and time fields, so a
 * leg must be set up before it is moved. When none remains, the last leg stays current and holds
 * the customer on its end.
 */
#include "rooms/customers/AnimalMoveState.h"

#include <algorithm>

#include "engine/world/BezierPath.h"
#include "rooms/customers/AnimalFsm.h"

namespace Nq::Game::AI {

using TesselEngine::Vector3;

void AnimalMoveState::InitState() {
    StateId = static_cast<int>(AnimalStateId::Move);
    moveSpeed = 1.5f;
    pathMoveSpeed = 10.0f;
    moveWay_List.clear();
}

TesselEngine::BezierPath* AnimalMoveState::Path() const {
    // Null both before a successful EnterState and for a customer without a path; callers test the
    // result.
    return animalFsm ? animalFsm->_pathCreator.get() : nullptr;
}

void AnimalMoveState::EnterState(FSMBase& fSMBase) {
    animalFsm = dynamic_cast<AnimalFsm*>(&fSMBase);
    if (!animalFsm) return;
    // The head of the line gets a room only while IsCanRent is set, so a customer still walking
    // cannot be given one. The Wait state raises it again at the waiting place.
    animalFsm->IsCanRent = false;
    BuildRoute();
    // Stays false when SetUpLeg finds no destination, and both movers then leave the customer
    // where it is.
    legReady = false;
    if (!moveWay_List.empty()) {
        curMoveWay = moveWay_List.front();
        moveWay_List.pop_front();
        SetUpLeg(curMoveWay);
    }
}

void AnimalMoveState::BuildRoute() {
    moveWay_List.clear();
    curWaitTime = 0.0f;
    delayWaitTime = 0.0f;
    // Tested before _IsRentSucc, so leaving wins when both flags are set. SetUpLeg picks its
    // target in the same order.
    if (animalFsm->_IsRenOver) {
        isMoveForward = false;
        moveWay_List = {MoveWay::MoveToHouse, MoveWay::MoveFollowPath, MoveWay::MoveToTarget};
    } else if (animalFsm->_IsRentSucc) {
        isMoveForward = true;
        moveWay_List = {MoveWay::MoveToTarget, MoveWay::MoveFollowPath, MoveWay::MoveToHouse};
    } else {
        moveWay_List = {MoveWay::MoveToTarget};
        // Staggers the line: _WaitNum 0 starts at once, while _WaitNum 3 stands for about 0.9
        // seconds first.
        delayWaitTime = static_cast<float>(animalFsm->_WaitNum) * 0.3f;
    }
}

void AnimalMoveState::SetUpLeg(MoveWay way) {
    AnimalFsm& a = *animalFsm;
    TesselEngine::BezierPath* path = Path();
    switch (way) {
        case MoveWay::MoveToTarget: {
            Vector3 target;
            if (a._IsRenOver) {
                target = a._LevelTargetPos;
            } else if (a._IsRentSucc) {
                // A room without a path is entered straight from where the customer stands.
                target = path ? path->GetPointAtDistance(0.0f) : a._AnimPos;
            } else if (a._IsUpdatePos) {
                target = a._WaitPos;
                // Consumes the request. If it stayed set, ActionState would set this leg up again
                // on each frame.
                a._IsUpdatePos = false;
            } else {
                return;
            }
            legReady = true;
            startPos = a.Position();
            targetPos = target;
            targetTimeTemp = 0.0f;
            // A walk of 3 units at speed 1.5 takes 2 seconds. Start and target at the same point
            // give 0, which MoveStraight handles apart.
            targetTime = glm::distance(startPos, targetPos) / moveSpeed;
            a.ShowBody(true);
            a.PlayBody("Walk");
            break;
        }
        case MoveWay::MoveFollowPath: {
            legReady = true;
            a.ShowBody(false);
            const float length = path ? path->length() : 0.0f;
            // Forward runs from 0 up to the length, backward from the length down to 0. Without a
            // path both ends are 0, so the leg ends on its first step.
            distTravelled = isMoveForward ? 0.0f : length;
            targetDis = isMoveForward ? length : 0.0f;
            a.StopBody();
            a._IsCanClickGetMoney = false;
            a.SetWealthIconVisiable(false);
            break;
        }
        case MoveWay::MoveToHouse: {
            legReady = true;
            a.ShowBody(false);
            startPos = a.Position();
            // Going in, the glide ends on the seat. Coming out, it ends on the path's last point,
            // where the backward run then starts.
            if (isMoveForward)
                targetPos = a._AnimPos;
            else
                targetPos = path ? path->GetPointAtTime(1.0f) : a._AnimPos;
            targetTimeTemp = 0.0f;
            targetTime = glm::distance(startPos, targetPos) / pathMoveSpeed;
            a._IsCanClickGetMoney = false;
            a.SetWealthIconVisiable(false);
            break;
        }
    }
}

bool AnimalMoveState::NextLeg(bool allowTaps) {
    if (moveWay_List.empty()) return false;
    // Must come before SetUpLeg, which switches taps and icon off again for path and house legs.
    // So they stay on only when the next leg is MoveToTarget.
    if (allowTaps) {
        animalFsm->_IsCanClickGetMoney = true;
        animalFsm->SetWealthIconVisiable(true);
    }
    curMoveWay = moveWay_List.front();
    moveWay_List.pop_front();
    SetUpLeg(curMoveWay);
    return true;
}

void AnimalMoveState::ActionState(FSMBase& fSMBase, float time) {
    (void)fSMBase;
    if (!animalFsm) return;
    _updateTime = time;
    if (curWaitTime < delayWaitTime) {
        curWaitTime += time;
        return;
    }
    switch (curMoveWay) {
        case MoveWay::MoveToTarget:
            // A new place given during the walk restarts the leg from where the customer stands
            // now, with a new duration.
            if (animalFsm->_IsUpdatePos) SetUpLeg(MoveWay::MoveToTarget);
            MoveStraight(true);
            break;
        case MoveWay::MoveFollowPath: MoveOnPath(); break;
        case MoveWay::MoveToHouse: MoveStraight(false); break;
    }
}

void AnimalMoveState::MoveStraight(bool turn) {
    if (!legReady) return;
    targetTimeTemp += _updateTime;
    if (targetTimeTemp >= targetTime) {
        // Keeps the fraction below at 1 or less, so a finished last leg rests on its target
        // instead of running past it.
        targetTimeTemp = targetTime;
        if (!moveWay_List.empty()) {
            // The next leg starts from this leg's end; a leg of no length takes no time.
            animalFsm->SetPosition(targetPos);
            if (turn) animalFsm->FaceX(targetPos.x - startPos.x);
            // The argument is worked out before the call, so it still tells which leg has just
            // ended, although NextLeg overwrites curMoveWay.
            NextLeg(curMoveWay == MoveWay::MoveToHouse);
            if (curMoveWay == MoveWay::MoveFollowPath) return;
            turn = curMoveWay == MoveWay::MoveToTarget;
        }
    }
    // A leg without length would divide by zero below, so it is placed straight on its target.
    if (targetTime <= 0.0f) {
        animalFsm->SetPosition(targetPos);
        if (turn) animalFsm->FaceX(targetPos.x - startPos.x);
        return;
    }
    const float t = targetTimeTemp / targetTime;
    animalFsm->SetPosition(startPos + (targetPos - startPos) * t);
    if (turn) animalFsm->FaceTowards(targetPos - startPos, 0.2f);
}

void AnimalMoveState::MoveOnPath() {
    if (!legReady) return;
    TesselEngine::BezierPath* path = Path();
    const float step = pathMoveSpeed * _updateTime;
    // Both comparisons count the exact end as reached. At speed 10 a frame of 0.02 seconds moves
    // 0.2 units along the path.
    const bool reached = isMoveForward ? (distTravelled += step) >= targetDis : (distTravelled -= step) <= targetDis;
    if (reached) distTravelled = targetDis;
    if (path) animalFsm->SetPosition(path->GetPointAtDistance(std::clamp(distTravelled, 0.0f, path->length())));
    // Comes after SetPosition, because the next straight leg takes its start from the customer's
    // current position.
    if (reached) NextLeg(true);
}

void AnimalMoveState::ExitState(FSMBase& fSMBase) {
    (void)fSMBase;
    if (!animalFsm) return;
    // Path and house legs switch these off, and a route's last leg has no NextLeg after it to
    // bring them back.
    animalFsm->_IsCanClickGetMoney = true;
    animalFsm->SetWealthIconVisiable(true);
}

}  // namespace Nq::Game::AI
