/*
 * Steps a state machine through plain pointers into the states it owns. Start builds the list and
 * enters the default state; FixedUpdate then asks for a transition and runs the action.
 * InitDefaultState and ChangeState set m_CurState and CurStateId together.
 */
#include "ants/fsm/FSMBase.h"

#include "engine/base/Debug.h"
#include "engine/loop/Time.h"

namespace Nq::Game::AI {

FSMState* FSMBase::FindState(int stateId) const {
    for (const auto& s : m_States)
        if (s && s->StateId == stateId) return s.get();
    return nullptr;
}

void FSMBase::InitDefaultState() {
    m_DefaultState = FindState(DefaultStateId);
    if (!m_DefaultState || m_DefaultState == m_CurState) return;
    m_CurState = m_DefaultState;
    CurStateId = m_DefaultState->StateId;
    m_DefaultState->EnterState(*this);
}

void FSMBase::ChangeState(int stateId) {
    FSMState* next = FindState(stateId);
    if (!next || CurStateId == stateId) return;
    // The old state exits while CurStateId still holds its id. Both fields move on before
    // EnterState, so the new state already finds itself current.
    if (m_CurState) m_CurState->ExitState(*this);
    m_CurState = next;
    CurStateId = stateId;
    next->EnterState(*this);
}

void FSMBase::Start() {
    m_States.clear();
    // Both pointers refer into the list just cleared, so they must not outlive it.
    m_CurState = nullptr;
    m_DefaultState = nullptr;
    InitFSM();
    InitDefaultState();
    if (!m_CurState)
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error,
                                       "FSM on {0}: no state has the default id {1}; the machine does not step",
                                       name(), DefaultStateId);
}

void FSMBase::FixedUpdate() {
    if (!m_CurState) return;
    m_CurState->Reason(*this);
    // Reason may have switched: the new state's first action runs in this same step.
    if (m_CurState) m_CurState->ActionState(*this, TesselEngine::Time::fixedDeltaTime());
}

}  // namespace Nq::Game::AI
