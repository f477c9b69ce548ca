#pragma once
// The walking state of a worker ant (id 1): it walks the ant to its stone, the stone heap or
// home as a queue of segments - straight lines in open ground and runs forward or backward
// along the road path of the job's room and the dig paths of the room - re-plans behind the
// segment being walked when the target or the stone changes, and, on the way to a stone that
// is not dug out, feels ahead with short rays for chunks of the dig ("CompObj"): it stops in
// front of its own chunk or takes over a chunk in its way. When the queue is used up it sets
// the ant's arrival flag; the machine's arrival triggers end the walk.
#include <deque>

#include "ants/fsm/FSMState.h"
#include "ants/move/IAntMoveHost.h"
#include "engine/base/Math3D.h"
#include "engine/object/ObjectRef.h"
#include "engine/world/LayerMask.h"
#include "engine/world/RaycastHit.h"

namespace TesselEngine {
class BezierPath;
}

namespace Nq::Game::AI {

class AntMoveState : public FSMState {
public:
    enum class MoveType : int {
        TargetPosLineMove = 0,
        FollowPathMove_Road = 1,
        FollowPathMove_House = 2,
        FollowPathMove_Road_Reverse = 3,
        FollowPathMove_House_Reverse = 4,
    };
    // One planned segment: its kind and the point it ends at.
    struct Segment {
        MoveType type = MoveType::TargetPosLineMove;
        TesselEngine::Vector3 target{0.0f};
    };

    static constexpr int kStateId = 1;

    void InitState() override;
    void EnterState(FSMBase& fSMBase) override;
    void ActionState(FSMBase& fSMBase, float updateTime) override;
    void ExitState(FSMBase& fSMBase) override;

    MoveType curMoveType() const { return curMoveType_; }
    float speedRate() const { return speedRate_; }
    const std::deque<Segment>& moveTypeQueue() const { return moveTypeQueue_; }
    TesselEngine::BezierPath* houseReversePath() const { return houseReversePath_.get(); }

    static constexpr float rayMaxDist = 1.0f;
    static constexpr float offsetVal = 0.8f;

private:
    struct LineSeg {
        TesselEngine::Vector3 startPos{0.0f}, targetPos{0.0f};
        float moveTime = 0.0f, timeTemp = 0.0f;
    };
    struct PathSeg {
        TesselEngine::Vector3 startPos{0.0f}, targetPos{0.0f};
        float targetDis = 0.0f, distTravelled = 0.0f;
        TesselEngine::ObjectRef<TesselEngine::BezierPath> path;
    };

    void InitMoveTypeQueue();
    void UpdateTargetHandler();
    void SwitchNextMoveType();
    bool SetUpSegment(const Segment& s);  // false when the segment has no path to run on
    void MoveHandler();
    void TargetPosLineMoveHandler();
    void FollowPathHandler(PathSeg& seg, bool forward);
    void CheckCompObj();
    void CheckHouseCompObj();
    void ChangeDig(const TesselEngine::RaycastHit& hit, const TesselEngine::Vector3& offset);
    PathSeg* PathOf(MoveType t);
    TesselEngine::BezierPath* DigPath() const;  // the target stone's dig path

    IAntMoveHost* antFsm_ = nullptr;
    std::deque<Segment> moveTypeQueue_;
    MoveType curMoveType_ = MoveType::TargetPosLineMove;
    float updateTime_ = 0.0f;
    float speedRate_ = 1.0f;
    bool isChangedHouseCompPath_ = false;
    bool isChanged_ = false;
    LineSeg tplm_;
    PathSeg fpmRoad_, fpmHouse_, fpmRoadRev_, fpmHouseRev_;
    TesselEngine::ObjectRef<TesselEngine::BezierPath> houseReversePath_;
    TesselEngine::RaycastHit hitInfo_;
    TesselEngine::LayerMask compObjLyMask_;
};

}  // namespace Nq::Game::AI
