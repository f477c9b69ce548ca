#pragma once
// The worker ant as its walking state sees it: the fields and operations of the ant's machine
// that the walk reads and sets. The worker-ant machine implements it; the walking state finds
// it on the machine it is stepped by.
#include <optional>

#include "ants/move/AntMoveTarget.h"
#include "engine/base/Math3D.h"
#include "engine/object/ObjectRef.h"

namespace TesselEngine {
class BezierPath;
class Transform;
}  // namespace TesselEngine

namespace Nq::Game::AI {

// What the walk needs of a stone.
struct AntWalkStone {
    bool isHouseStone = false;  // a room stone (else a road stone)
    bool isDigOver = false;
    TesselEngine::Vector3 stonePos{0.0f};
    // The path the ant walks to the stone: the room's dig path, or the road path for a road stone.
    TesselEngine::ObjectRef<TesselEngine::BezierPath> digPath;
};

class IAntMoveHost {
public:
    virtual ~IAntMoveHost() = default;

    virtual TesselEngine::Transform* AntTransform() = 0;
    virtual AntMoveTarget CurMoveTarget() const = 0;
    // `_isChangedMoveTaget`, `_isChangedStoneComp`, `_isMoveChange` and `_isArrivedTarget`.
    virtual bool IsChangedMoveTaget() const = 0;
    virtual void SetChangedMoveTaget(bool value) = 0;
    virtual bool IsChangedStoneComp() const = 0;
    virtual void SetChangedStoneComp(bool value) = 0;
    virtual bool IsMoveChange() const = 0;
    virtual void SetMoveChange(bool value) = 0;
    virtual void SetArrivedTarget(bool value) = 0;
    // `_TargetStone` and `_ProTargetStone`; none when the ant has none.
    virtual std::optional<AntWalkStone> TargetStone() const = 0;
    virtual std::optional<AntWalkStone> ProTargetStone() const = 0;
    // `_TargeStonePos`: the point the ant walks to for its stone.
    virtual TesselEngine::Vector3 TargeStonePos() const = 0;
    virtual void SetTargeStonePos(const TesselEngine::Vector3& pos) = 0;
    virtual TesselEngine::Vector3 BirthPos() const = 0;      // `_birthPos`, home
    virtual TesselEngine::Vector3 StoneHeapPos() const = 0;  // `_stonePos`, the heap
    virtual TesselEngine::BezierPath* RoadPath() const = 0;  // `_pathCreator`
    virtual bool IsFastRuning() const = 0;
    virtual float MoveAddSpeed() const = 0;    // `_moveAddSpeed`
    virtual float NormalPlaySpeed() const = 0;  // `_normalPlaySpeed`
    virtual float MoveSpeed() const = 0;        // `_moveSpeed`
    virtual void SetAnimPlaySpeed(float speed) = 0;
    // The animator's "StatuId".
    virtual void SetStatuId(int stateId) = 0;
    virtual void SetRunEffectVisiable(bool visible) = 0;
    virtual bool IsRunEffectVisiable() const = 0;
    // Asks the ant manager for the chunk at that position and makes it the target stone.
    virtual void SwitchStoneComp(const TesselEngine::Vector3& switchStonePos) = 0;
};

}  // namespace Nq::Game::AI
