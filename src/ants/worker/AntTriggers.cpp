/*
 * Answers the yes-or-no questions on which the worker ant's machine changes state. Each handler
 * casts the machine to AntFsm, gives false when the cast fails, and otherwise reads flags that the
 * handlers themselves leave unchanged. Arrival is one shared flag, so the arrival handlers also
 * check which target the ant is moving to.
 */
#include "ants/worker/AntTriggers.h"

#include "ants/fsm/FSMTriggerRegistry.h"
#include "ants/worker/AntFsm.h"
#include "engine/object/Transform.h"

namespace Nq::Game::AI {

namespace {

// Distance in the x-y plane within which an ant heading for its stone has arrived.
constexpr float kArriveDistance = 1.5f;

}  // namespace

bool BirthOverTrigger::HandlerTrigger(FSMBase& m) {
    const AntFsm* a = As<AntFsm>(m);
    return a && a->_isBirthOver;
}

bool CanLeaveTrigger::HandlerTrigger(FSMBase& m) {
    const AntFsm* a = As<AntFsm>(m);
    return a && a->_isCanLeave;
}

// Cannot hold together with BuildOver, which needs one of the two flags ruled out here.
bool StartBuildTrigger::HandlerTrigger(FSMBase& m) {
    const AntFsm* a = As<AntFsm>(m);
    return a && a->_isStartBuild && !a->_isEndBuild && !a->_isLeaveBegin;
}

bool ArrivedHomeTrigger::HandlerTrigger(FSMBase& m) {
    const AntFsm* a = As<AntFsm>(m);
    return a && a->curMoveTarget == AntMoveTarget::MoveToStartPos && a->_isArrivedTarget;
}

bool ArrivedTargetTrigger::HandlerTrigger(FSMBase& m) {
    AntFsm* a = As<AntFsm>(m);
    if (!a || a->curMoveTarget != AntMoveTarget::MoveToStoneComp) return false;
    // The flag settles it; otherwise distance decides, ignoring z. Squares are compared to avoid a
    // root: offsets 1 and 1 give 2, within 2.25, while 1.5 and 0.5 give 2.5, still too far.
    if (a->_isArrivedTarget) return true;
    const TesselEngine::Vector3 p = a->transform()->position();
    const float dx = p.x - a->_TargeStonePos.x, dy = p.y - a->_TargeStonePos.y;
    return dx * dx + dy * dy <= kArriveDistance * kArriveDistance;
}

bool ArrivedStoneTrigger::HandlerTrigger(FSMBase& m) {
    const AntFsm* a = As<AntFsm>(m);
    return a && a->curMoveTarget == AntMoveTarget::MoveToStoneHeap && a->_isArrivedTarget;
}

bool TakeStoneOverTrigger::HandlerTrigger(FSMBase& m) {
    const AntFsm* a = As<AntFsm>(m);
    return a && a->_isStartBuild && a->_isTakeStoneOver;
}

// Leaving counts as the end of building, even if _isEndBuild is not set.
bool BuildOverTrigger::HandlerTrigger(FSMBase& m) {
    const AntFsm* a = As<AntFsm>(m);
    return a && (a->_isEndBuild || a->_isLeaveBegin);
}

bool UpdTargetStoneTrigger::HandlerTrigger(FSMBase& m) {
    const AntFsm* a = As<AntFsm>(m);
    return a && a->_isChangedStoneComp;
}

// Also true for an ant that has not picked up a stone yet.
bool DropStoneEndTrigger::HandlerTrigger(FSMBase& m) {
    const AntFsm* a = As<AntFsm>(m);
    return a && !a->_isHaveStone;
}

void AntFsm::RegisterTriggers() {
    FSMTriggerRegistry::Register<BirthOverTrigger>();
    FSMTriggerRegistry::Register<CanLeaveTrigger>();
    FSMTriggerRegistry::Register<StartBuildTrigger>();
    FSMTriggerRegistry::Register<ArrivedHomeTrigger>();
    FSMTriggerRegistry::Register<ArrivedTargetTrigger>();
    FSMTriggerRegistry::Register<ArrivedStoneTrigger>();
    FSMTriggerRegistry::Register<TakeStoneOverTrigger>();
    FSMTriggerRegistry::Register<BuildOverTrigger>();
    FSMTriggerRegistry::Register<UpdTargetStoneTrigger>();
    FSMTriggerRegistry::Register<DropStoneEndTrigger>();
}

}  // namespace Nq::Game::AI
