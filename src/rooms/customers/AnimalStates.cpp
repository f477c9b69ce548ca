/*
 * Runs what a customer does while it stands, rents and leaves, and decides when the machine may
 * change state. Each state looks up its AnimalFsm on entry and does nothing if the cast fails. The
 * triggers change nothing: they read flags on the customer and, for arrivals, its position, so
 * whoever sets those flags steers the machine. Rent and Leave also post bus messages, which
 * AnimalsManager answers by starting the rent and by taking the customer back.
 */
#include "rooms/customers/AnimalStates.h"

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "rooms/customers/CustomerRandom.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "rooms/customers/AnimalFsm.h"

namespace Nq::Game::AI {

using Data::HouseType;

namespace {

void Post(Message msg) {
    // Without a GameMain the message is dropped silently.
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(std::move(msg));
}

AnimalFsm* Owner(FSMBase& m) {
    return dynamic_cast<AnimalFsm*>(&m);
}

}  // namespace

// --- Idle ---

void AnimalIdleState::InitState() {
    StateId = static_cast<int>(AnimalStateId::Idle);
}

void AnimalIdleState::EnterState(FSMBase& fSMBase) {
    animalFsm = Owner(fSMBase);
    if (!animalFsm) return;
    animalFsm->ShowBody(true);
    animalFsm->FaceX(-1.0f);
    animalFsm->PlayBody("Idle", true);
}

// --- Wait ---

void AnimalWaitState::InitState() {
    StateId = static_cast<int>(AnimalStateId::Wait);
}

void AnimalWaitState::EnterState(FSMBase& fSMBase) {
    animalFsm = Owner(fSMBase);
    if (!animalFsm) return;
    animalFsm->ShowBody(true);
    animalFsm->FaceX(-1.0f);
    animalFsm->PlayBody("Idle");
    // Each entry starts at 40 percent. A miss adds 10, so after six misses the chance stands at
    // 100.
    specialChance_ = 40;
    specialTimer_ = 0.0f;
    specialPlaying_ = false;
    specialLength_ = 0.0f;
    // Without a "Special" clip the length stays 0, and SpecialIdle goes back to Idle after a wait
    // of no length.
    if (TesselEngine::Animation* anim = animalFsm->_AnimalAnim.get())
        if (const auto* clip = anim->GetClip("Special")) specialLength_ = clip->length;
}

void AnimalWaitState::ActionState(FSMBase& fSMBase, float time) {
    (void)fSMBase;
    if (!animalFsm) return;
    // Entering Move cleared this flag. AnimalsManager gives a room to the head of the line only
    // once it is set, so the customer must really stand on its place first.
    if (!animalFsm->IsCanRent && animalFsm->IsAt(animalFsm->_WaitPos)) animalFsm->IsCanRent = true;
    if (specialPlaying_) return;
    specialTimer_ += time;
    // One roll per full second. A long frame of 2.5 seconds can roll twice and leaves 0.5 on the
    // timer; a hit ends the loop early. The timer stands still while the special clip plays.
    while (specialTimer_ > 1.0f && !specialPlaying_) {
        specialTimer_ -= 1.0f;
        if (CustomerRandom::Range(0, 100) < specialChance_) {
            // Right after a special idle the next one is unlikely: the chance restarts at 10, not
            // at the 40 of a new entry.
            specialChance_ = 10;
            // Raised before the routine starts, because the routine itself lowers it at its end.
            specialPlaying_ = true;
            specialRoutine_ = animalFsm->StartCoroutine(SpecialIdle(animalFsm, specialLength_), "SpecialIdle");
        } else {
            specialChance_ += 10;
        }
    }
}

// Runs on the customer object but writes this state's flag, so ExitState has to stop it when the
// state ends early.
TesselEngine::Routine AnimalWaitState::SpecialIdle(AnimalFsm* fsm, float length) {
    fsm->PlayBody("Special", true);
    co_await TesselEngine::WaitForSeconds{length};
    fsm->PlayBody("Idle", true);
    specialPlaying_ = false;
}

void AnimalWaitState::ExitState(FSMBase& fSMBase) {
    (void)fSMBase;
    if (!animalFsm) return;
    // With this cleared, RentBegin no longer holds, and RentSucess can hold once _IsRentSucc is
    // set.
    animalFsm->_IsRentBegin = false;
    // A routine left running would play Idle over the clip of the next state.
    if (specialRoutine_) animalFsm->StopCoroutine(specialRoutine_);
    specialRoutine_ = {};
    specialPlaying_ = false;
}

// --- Rent ---

void AnimalRentState::InitState() {
    StateId = static_cast<int>(AnimalStateId::Rent);
}

void AnimalRentState::EnterState(FSMBase& fSMBase) {
    animalFsm = Owner(fSMBase);
    if (!animalFsm) return;
    AnimalFsm& a = *animalFsm;
    // The manager's receiver reads the two numbers as branch and house, in this order.
    Post(MessageFactory::CreateMessage(GameMessageDefine::One_Animal_Rent_Start_House, a.BranchId, a.HouseId,
                                       std::any(a.AnimalModelId)));
    a.ShowBody(true);
    // Puts the customer exactly on the seat with the seat's rotation, wherever the walk stopped.
    a.SetPosition(a._AnimPos);
    if (TesselEngine::GameObject* body = a._BodyTf.get()) body->transform()->SetRotation(a._AnimRot);
    rentClock_ = 0.0f;
    fishing_ = false;
    fishOver_ = false;
    // Drawn anew for each rent, so the fishing show does not begin at a fixed time.
    fishWait_ = CustomerRandom::Range(5.0f, 10.0f);
    a.PlayBody(AnimalFsm::RentClip(a.RentHouseType), true);
    if (AnimalFsm::RentUsesAnimator(a.RentHouseType))
        if (TesselEngine::Animator* special = a._SpecialAnim.get()) {
            special->SetBool("PlayAnim", true);
            special->SetInteger("AnimType", static_cast<int>(a.RentHouseType));
        }
    a.SetAnimalTools(true);
    if (a._IsWealthy) {
        a.FirstWealthyGuide();
        a.SetWealthyIconAnim(true);
    }
}

void AnimalRentState::ActionState(FSMBase& fSMBase, float time) {
    (void)fSMBase;
    // Only this room type has a timed show, and it plays once per rent: fishOver_ blocks it until
    // the state is entered again.
    if (!animalFsm || animalFsm->RentHouseType != HouseType::HouseType_DY || fishOver_) return;
    rentClock_ += time;
    if (!fishing_ && rentClock_ >= fishWait_) {
        fishing_ = true;
        animalFsm->PlayBody("Fishing", true);
        animalFsm->PlaySpecialToolAnim(true);
    }
    // Both limits count from the start of the rent, as the clock is not reset in between. With a
    // wait of 7 and a clip time of 3, fishing starts at 7 and ends just after 10.
    if (fishing_ && rentClock_ > fishWait_ + animalFsm->_DiaoYuAnimTime) {
        fishing_ = false;
        fishOver_ = true;
        animalFsm->PlayBody("FishIdle", true);
        animalFsm->PlaySpecialToolAnim(false);
    }
}

void AnimalRentState::ExitState(FSMBase& fSMBase) {
    (void)fSMBase;
    if (!animalFsm) return;
    // Undoes what EnterState switched on, so clip, props and icon animation do not follow the
    // customer out of the room.
    animalFsm->StopBody();
    animalFsm->SetAnimalTools(false);
    if (TesselEngine::Animator* special = animalFsm->_SpecialAnim.get()) special->SetBool("PlayAnim", false);
    if (animalFsm->_IsWealthy) animalFsm->SetWealthyIconAnim(false);
}

// --- Leave ---

void AnimalLeaveState::InitState() {
    StateId = static_cast<int>(AnimalStateId::Leave);
}

void AnimalLeaveState::EnterState(FSMBase& fSMBase) {
    animalFsm = Owner(fSMBase);
    if (!animalFsm) return;
    AnimalFsm& a = *animalFsm;
    // Recorded before the leave message, since the manager resets the customer and returns it to
    // the pool in answer to it.
    if (a._IsWealthy) CommonTool::NormalGameRecord(std::string_view("Cus_{0}_Click_{1}"), a.AnimalId, a._wealthyClickNum);
    // The UUID tells the manager which customer to take. It must travel as a std::string, because
    // the receiver casts to exactly that type.
    Post(MessageFactory::CreateMessage(GameMessageDefine::One_Animal_Leave_Map, a.BranchId, a.AnimalModelId,
                                       std::any(a.UUID)));
}

// --- triggers ---

#define TW_TRIGGER_NAME(Name) \
    void Name##Trigger::InitTrigger() { SetTriggerName(#Name); }
// The macro turns its argument into the name string, so this defines RentFailTrigger::InitTrigger
// with the name "RentFail".
TW_TRIGGER_NAME(RentFail)
TW_TRIGGER_NAME(UpdateWaitPos)
TW_TRIGGER_NAME(RentSucess)
TW_TRIGGER_NAME(RentBegin)
TW_TRIGGER_NAME(ArrivedWaitPos)
TW_TRIGGER_NAME(ArrivedLeavePos)
TW_TRIGGER_NAME(ArrivedHousePos)
TW_TRIGGER_NAME(RentOver)
#undef TW_TRIGGER_NAME

bool RentFailTrigger::HandlerTrigger(FSMBase&) {
    return false;
}
bool UpdateWaitPosTrigger::HandlerTrigger(FSMBase& m) {
    const AnimalFsm* a = As<AnimalFsm>(m);
    // Holds until a MoveToTarget leg takes the new place and clears the flag.
    return a && a->_IsUpdatePos;
}
bool RentSucessTrigger::HandlerTrigger(FSMBase& m) {
    const AnimalFsm* a = As<AnimalFsm>(m);
    // RentSucess and RentBegin split a successful rent by _IsRentBegin, so the two can never hold
    // together.
    return a && a->_IsRentSucc && !a->_IsRentBegin;
}
bool RentBeginTrigger::HandlerTrigger(FSMBase& m) {
    const AnimalFsm* a = As<AnimalFsm>(m);
    return a && a->_IsRentSucc && a->_IsRentBegin;
}
bool ArrivedWaitPosTrigger::HandlerTrigger(FSMBase& m) {
    const AnimalFsm* a = As<AnimalFsm>(m);
    // The flags first: they are cheaper to read than the world position.
    return a && !a->_IsRentSucc && a->IsAt(a->_WaitPos);
}
bool ArrivedLeavePosTrigger::HandlerTrigger(FSMBase& m) {
    const AnimalFsm* a = As<AnimalFsm>(m);
    // The flag is needed besides the position, or a customer merely passing the leave point would
    // count as gone.
    return a && a->_IsRenOver && a->IsAt(a->_LevelTargetPos);
}
bool ArrivedHousePosTrigger::HandlerTrigger(FSMBase& m) {
    const AnimalFsm* a = As<AnimalFsm>(m);
    // A leaving customer never sits down again, even where its seat is the end of the room's path.
    return a && a->_IsRentSucc && !a->_IsRenOver && a->IsAt(a->_AnimPos);
}
bool RentOverTrigger::HandlerTrigger(FSMBase& m) {
    const AnimalFsm* a = As<AnimalFsm>(m);
    // Looks at the flag alone, so it holds wherever the customer is, and goes on holding while it
    // walks out.
    return a && a->_IsRenOver;
}

}  // namespace Nq::Game::AI
