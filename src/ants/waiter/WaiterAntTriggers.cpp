/*
 * Answers the waiter machine's transition questions by reading the record status and the work flag
 * of the machine it is handed, and changes nothing. A machine that is not a WaiterAntFsm makes the
 * tests false.
 */
#include "ants/waiter/WaiterAntTriggers.h"

#include "ants/fsm/FSMTriggerRegistry.h"
#include "ants/waiter/WaiterAntFsm.h"

namespace Nq::Game::AI {

bool StartWorkTrigger::HandlerTrigger(FSMBase& fSMBase) {
    const WaiterAntFsm* w = As<WaiterAntFsm>(fSMBase);
    return w && w->CurStatus() == 1;
}

bool NoWorkTrigger::HandlerTrigger(FSMBase& fSMBase) {
    const WaiterAntFsm* w = As<WaiterAntFsm>(fSMBase);
    // Both parts count: an action may still run with nothing left, and work may remain between two
    // actions.
    return w && !w->_IsWorking && !w->CheckHaveWork();
}

bool HaveWorkTrigger::HandlerTrigger(FSMBase& fSMBase) {
    const WaiterAntFsm* w = As<WaiterAntFsm>(fSMBase);
    return w && w->CheckHaveWork();
}

bool StartRestTrigger::HandlerTrigger(FSMBase& fSMBase) {
    const WaiterAntFsm* w = As<WaiterAntFsm>(fSMBase);
    return w && w->CurStatus() == 2 && !w->_IsWorking;
}

void RegisterWaiterAntTriggers() {
    FSMTriggerRegistry::Register<StartWorkTrigger>();
    FSMTriggerRegistry::Register<NoWorkTrigger>();
    FSMTriggerRegistry::Register<HaveWorkTrigger>();
    FSMTriggerRegistry::Register<StartRestTrigger>();
}

}  // namespace Nq::Game::AI
