#pragma once
// The walking state of a customer (id Move): one of three routes chosen from the customer's
// flags when the state is entered - to its place in the line, from the line into the rented
// room, or out of the room to the branch's leave point - as a queue of legs: straight walks on
// the ground (model shown), runs along the room's path and straight glides to the seat inside
// the rock (only the flat icon shown). The state never leaves by itself: the arrival triggers
// take the customer out once it stands on the route's end.
#include <deque>

#include "ants/fsm/FSMState.h"
#include "engine/base/Math3D.h"

namespace TesselEngine {
class BezierPath;
}

namespace Nq::Game::AI {

class AnimalFsm;

class AnimalMoveState : public FSMState {
public:
    enum class MoveWay : int { MoveToTarget = 0, MoveFollowPath = 1, MoveToHouse = 2 };

    void InitState() override;
    void EnterState(FSMBase& fSMBase) override;
    void ActionState(FSMBase& fSMBase, float time) override;
    void ExitState(FSMBase& fSMBase) override;

    MoveWay CurMoveWay() const { return curMoveWay; }
    const std::deque<MoveWay>& Legs() const { return moveWay_List; }
    float DelayWaitTime() const { return delayWaitTime; }
    float DistTravelled() const { return distTravelled; }

    float moveSpeed = 1.5f;
    float pathMoveSpeed = 10.0f;

private:
    void BuildRoute();
    void SetUpLeg(MoveWay way);
    // Takes the next leg when one remains; taps and the badge come back on a leg change.
    bool NextLeg(bool allowTaps);
    void MoveStraight(bool turn);
    void MoveOnPath();
    TesselEngine::BezierPath* Path() const;

    AnimalFsm* animalFsm = nullptr;
    std::deque<MoveWay> moveWay_List;
    MoveWay curMoveWay = MoveWay::MoveToTarget;
    bool isMoveForward = false;
    bool legReady = false;
    TesselEngine::Vector3 startPos{0.0f}, targetPos{0.0f};
    float targetTime = 0.0f, targetTimeTemp = 0.0f;
    float distTravelled = 0.0f, targetDis = 0.0f;
    float delayWaitTime = 0.0f, curWaitTime = 0.0f;
    float _updateTime = 0.0f;
};

}  // namespace Nq::Game::AI
