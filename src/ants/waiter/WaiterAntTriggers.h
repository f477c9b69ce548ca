#pragma once
// The waiter machine's triggers, each named after its WaiterAntTrrigeId member.
#include "ants/fsm/FSMTrigger.h"

namespace Nq::Game::AI {

// The record's status is work.
class StartWorkTrigger : public FSMTrigger {
public:
    void InitTrigger() override { SetTriggerName("StartWork"); }
    bool HandlerTrigger(FSMBase& fSMBase) override;
};

// No work action runs and nothing is left to do.
class NoWorkTrigger : public FSMTrigger {
public:
    void InitTrigger() override { SetTriggerName("NoWork"); }
    bool HandlerTrigger(FSMBase& fSMBase) override;
};

// There is something to do.
class HaveWorkTrigger : public FSMTrigger {
public:
    void InitTrigger() override { SetTriggerName("HaveWork"); }
    bool HandlerTrigger(FSMBase& fSMBase) override;
};

// The record's status is rest and no work action runs: a started action always finishes first.
class StartRestTrigger : public FSMTrigger {
public:
    void InitTrigger() override { SetTriggerName("StartRest"); }
    bool HandlerTrigger(FSMBase& fSMBase) override;
};

// Registers the four with the trigger registry.
void RegisterWaiterAntTriggers();

}  // namespace Nq::Game::AI
