#pragma once
// The four states of the waiter machine. Each keeps the machine it was entered with.
#include <vector>

#include "ants/fsm/FSMState.h"
#include "engine/base/Math3D.h"
#include "engine/tween/Tween.h"

namespace Nq::Game::AI {

class WaiterAntFsm;

// Shows the waiter at its home point (a newly unlocked one after the camera has come to it and
// an effect has played); the only state that sets the home point.
class WaiterAntIdleState : public FSMState {
public:
    void InitState() override;
    void EnterState(FSMBase& fSMBase) override;

private:
    WaiterAntFsm* waiterAntFsm = nullptr;
};

// Takes the tool, then repeats the work action of the waiter's kind while there is work.
class WaiterAntWorkState : public FSMState {
public:
    void InitState() override;
    void EnterState(FSMBase& fSMBase) override;
    void ActionState(FSMBase& fSMBase, float updateTime) override;

    bool InToolPhase() const { return m_ToolPhase; }
    float WorkClock() const { return m_WorkClock; }

private:
    void StartWork();
    // Jumps to the work point on the work room's road, that far before its end, when shown.
    void GoToWorkPoint(float beforeEnd);

    WaiterAntFsm* waiterAntFsm = nullptr;
    bool m_ToolPhase = false;
    float m_WorkClock = 0.0f;
    float m_RequiredTime = 0.0f;
    float m_ActionLength = 0.0f;
    bool m_CollectArmed = false;
};

// Walks between the home point and the rooms' roads while there is nothing to do.
class WaiterAntMoyuState : public FSMState {
public:
    enum class MoveKind { Straight, Along, Backwards };

    void InitState() override;
    void EnterState(FSMBase& fSMBase) override;
    void ActionState(FSMBase& fSMBase, float updateTime) override;

    bool HasPath() const { return m_HasPath; }
    bool AtHome() const { return m_AtHome; }
    size_t MovesLeft() const { return m_Moves.size() - m_MoveIndex; }

private:
    // A room of the branch whose road to walk, drawn at random among the opened and renting ones.
    bool DrawRoom();
    void BuildMoves();
    void SetUpMove();
    void Advance(float updateTime);

    WaiterAntFsm* waiterAntFsm = nullptr;
    bool m_HasPath = false;
    bool m_AtHome = true;
    std::vector<MoveKind> m_Moves;
    size_t m_MoveIndex = 0;
    bool m_MoveSetUp = false;
    // Straight walk.
    TesselEngine::Vector3 m_From{0.0f}, m_To{0.0f};
    float m_Elapsed = 0.0f, m_Duration = 0.0f;
    // Along the path.
    float m_Travelled = 0.0f, m_Target = 0.0f;
};

// Puts the tool away and shows the rest animation and the countdown bar.
class WaiterAntRestState : public FSMState {
public:
    void InitState() override;
    void EnterState(FSMBase& fSMBase) override;
    void ExitState(FSMBase& fSMBase) override;

private:
    WaiterAntFsm* waiterAntFsm = nullptr;
    TesselEngine::Tween m_BarTween;
};

}  // namespace Nq::Game::AI
