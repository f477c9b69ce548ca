#pragma once
// The worker ant's states other than the walk (ants/move/): birth, idle and leave; the work at a
// stone (tool change, dig, pick-up) of normal and team ants and of super ants; the drop at the
// stone heap. Each keeps a reference to its machine, taken when it is entered.
#include "ants/fsm/FSMState.h"
#include "ants/worker/AntFsm.h"

namespace Nq::Game::AI {

class AntBirthState : public FSMState {
public:
    void InitState() override { StateId = static_cast<int>(AntStateId::Birth); }
    void EnterState(FSMBase& fSMBase) override;
    void ActionState(FSMBase& fSMBase, float updateTime) override;
    void ExitState(FSMBase& /*fSMBase*/) override {}

    float animWaitTime = 0.0f;
    float animTotalTime = 0.0f;
    float curTime = 0.0f;
    bool isBirthBegin = false;

private:
    AntFsm* antFsm = nullptr;
};

class AntIdleState : public FSMState {
public:
    void InitState() override { StateId = static_cast<int>(AntStateId::Idle); }
    void EnterState(FSMBase& fSMBase) override;
    void ActionState(FSMBase& fSMBase, float updateTime) override;
    void ExitState(FSMBase& fSMBase) override;

private:
    AntFsm* antFsm = nullptr;
};

class AntLeaveState : public FSMState {
public:
    void InitState() override { StateId = static_cast<int>(AntStateId::Leave); }
    void EnterState(FSMBase& fSMBase) override;
    void ActionState(FSMBase& fSMBase, float updateTime) override;

    float animWaitTime = 0.0f;
    float animTotalTime = 0.0f;
    float curTime = 0.0f;
    bool isLeaveBegin = false;

private:
    AntFsm* antFsm = nullptr;
};

// The work of normal and team ants; SuperAntWorkState changes the dig and the pick-up.
class AntWorkState : public FSMState {
public:
    enum class WorkProcess : int { SwitchTools = 0, DigStone = 1, TakeStone = 2, WorkOver = 3 };

    void InitState() override { StateId = static_cast<int>(AntStateId::Wrok); }
    void EnterState(FSMBase& fSMBase) override;
    void ActionState(FSMBase& fSMBase, float updateTime) override;
    void ExitState(FSMBase& fSMBase) override;

    void SetCurWorkProcess(WorkProcess workProcess);
    WorkProcess curWorkProcess = WorkProcess::SwitchTools;
    float animNeedTime = 0.0f;
    float animOnceTime = 0.0f;
    float animTime = 0.0f;
    float onceRockTime = 0.0f;
    int curDigNum = 0;
    int curPlayANimNum = 0;
    float curPlaySpeed = 1.0f;
    bool isEqual = false;
    bool isWaitDig = false;

protected:
    virtual bool IsSuper() const { return false; }
    void SwitchTools(float updateTime);
    void DigStone(float updateTime);
    void TakeStone(float updateTime);
    void SetSwitchToolsInfo();
    virtual void SetDigStoneInfo();
    virtual void SetTakeStoneInfo();
    void PlayDigStoneEff(Data::AntSkillType antSkillType);
    void PlayEffect(const char* name, float playTime);

    AntFsm* antFsm = nullptr;
    // Length of the phase before the current one (the wood-saw effect lasts that long).
    float lastPhaseTime = 0.0f;
};

class SuperAntWorkState : public AntWorkState {
public:
    void EnterState(FSMBase& fSMBase) override;

protected:
    bool IsSuper() const override { return true; }
    void SetDigStoneInfo() override;
    void SetTakeStoneInfo() override;
};

class AntDropStoneState : public FSMState {
public:
    void InitState() override { StateId = static_cast<int>(AntStateId::DropStoneState); }
    void EnterState(FSMBase& fSMBase) override;

private:
    AntFsm* antFsm = nullptr;
};

}  // namespace Nq::Game::AI
