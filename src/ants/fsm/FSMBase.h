#pragma once
// Base of the state machines of the moving actors (worker ants, waiter ants, customers): a
// component on the actor's object that owns its states. At its start (the first frame after
// the component first becomes active) it builds the states in InitFSM and enters the default
// state; once per fixed physics step while active it asks the current state's triggers
// (Reason) and then runs the current state's action with the fixed step time. Owners command a
// machine between steps by setting its fields; triggers act on them at the next step.
#include <memory>
#include <vector>

#include "ants/fsm/FSMState.h"
#include "engine/object/Behaviour.h"

namespace Nq::Game::AI {

class FSMBase : public TesselEngine::Behaviour {
public:
    // Id of the current state, read by owners; 0 before the start.
    int CurStateId = 0;

    // Makes the default state current and enters it, without exiting the state that was
    // current; nothing when it is already current or no state has the default id.
    void InitDefaultState();
    // The same as InitDefaultState.
    void ResetFsm() { InitDefaultState(); }
    // Exits the current state and enters the state with that id; ignored when no state has the
    // id or it is already the current id.
    void ChangeState(int stateId);

    // The current state; null before the start (and when the default id named no state).
    FSMState* CurState() const { return m_CurState; }
    const std::vector<std::unique_ptr<FSMState>>& States() const { return m_States; }
    int GetDefaultStateId() const { return DefaultStateId; }
    // The state with that id, or null.
    FSMState* FindState(int stateId) const;

protected:
    FSMBase() = default;

    // The concrete machine creates its states (FSMState::Create), maps their triggers with
    // AddTriggerMap, appends them to m_States and sets DefaultStateId.
    virtual void InitFSM() = 0;

    void Start() override;
    void FixedUpdate() override;

    std::vector<std::unique_ptr<FSMState>> m_States;
    FSMState* m_CurState = nullptr;
    int DefaultStateId = 0;

private:
    FSMState* m_DefaultState = nullptr;
};

}  // namespace Nq::Game::AI
