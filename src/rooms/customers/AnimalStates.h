#pragma once
// The states of the customer machine besides Move: Idle (placed, not yet told where to go),
// Wait (standing in the line, with the odd special idle), Rent (in the room, playing the room
// type's clip with its props) and Leave (walked out; the manager takes it back).
#include "ants/fsm/FSMState.h"
#include "ants/fsm/FSMTrigger.h"
#include "engine/routine/Routine.h"

namespace Nq::Game::AI {

class AnimalFsm;

class AnimalIdleState : public FSMState {
public:
    void InitState() override;
    void EnterState(FSMBase& fSMBase) override;

private:
    AnimalFsm* animalFsm = nullptr;
};

class AnimalWaitState : public FSMState {
public:
    void InitState() override;
    void EnterState(FSMBase& fSMBase) override;
    void ActionState(FSMBase& fSMBase, float time) override;
    void ExitState(FSMBase& fSMBase) override;

    bool IsSpecialPlaying() const { return specialPlaying_; }
    int SpecialChance() const { return specialChance_; }

private:
    TesselEngine::Routine SpecialIdle(AnimalFsm* fsm, float length);

    AnimalFsm* animalFsm = nullptr;
    int specialChance_ = 40;
    float specialTimer_ = 0.0f;
    float specialLength_ = 0.0f;
    bool specialPlaying_ = false;
    TesselEngine::RoutineHandle specialRoutine_;
};

class AnimalRentState : public FSMState {
public:
    void InitState() override;
    void EnterState(FSMBase& fSMBase) override;
    void ActionState(FSMBase& fSMBase, float time) override;
    void ExitState(FSMBase& fSMBase) override;

    // The fishing show of this rent: the draw, the clock, and whether it is playing or over.
    float FishWait() const { return fishWait_; }
    bool IsFishing() const { return fishing_; }
    bool IsFishOver() const { return fishOver_; }

private:
    AnimalFsm* animalFsm = nullptr;
    float rentClock_ = 0.0f;
    float fishWait_ = 0.0f;
    bool fishing_ = false;
    bool fishOver_ = false;
};

class AnimalLeaveState : public FSMState {
public:
    void InitState() override;
    void EnterState(FSMBase& fSMBase) override;

private:
    AnimalFsm* animalFsm = nullptr;
};

// The triggers, each named after its AnimalTriggerId member.
#define TW_ANIMAL_TRIGGER(Name)                          \
    class Name##Trigger : public FSMTrigger {            \
    public:                                              \
        void InitTrigger() override;                     \
        bool HandlerTrigger(FSMBase& fSMBase) override;  \
    };
TW_ANIMAL_TRIGGER(RentFail)
TW_ANIMAL_TRIGGER(UpdateWaitPos)
TW_ANIMAL_TRIGGER(RentSucess)
TW_ANIMAL_TRIGGER(RentBegin)
TW_ANIMAL_TRIGGER(ArrivedWaitPos)
TW_ANIMAL_TRIGGER(ArrivedLeavePos)
TW_ANIMAL_TRIGGER(ArrivedHousePos)
TW_ANIMAL_TRIGGER(RentOver)
#undef TW_ANIMAL_TRIGGER

}  // namespace Nq::Game::AI
