/*
 * Plays an ant's birth, idling, digging, stone drop and leaving. Each EnterState casts the machine
 * to AntFsm and keeps it; if the cast fails the state does nothing. The states do not switch to
 * one another but set flags on the machine, such as _isBirthOver or _isTakeStoneOver, for its
 * triggers to act on. Work passes through tool change, dig and taking the stone, each phase with
 * its own clock set up by SetCurWorkProcess. The super ant's version replaces the entry and two of
 * the setups and shares the phase updates.
 */
#include "ants/worker/AntStates.h"

#include "core/res/AudioEffectResType.h"
#include "core/res/AudioManager.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "uikit/effect/AnimPlayManager.h"
#include "world/MapManager.h"

namespace Nq::Game::AI {

using Data::AntSkillType;
using TesselEngine::Transform;
using TesselEngine::Vector3;

namespace {

// The live component of type T, looked up once and kept while it lives; never made here.
template <class T>
T* FindLive() {
    static TesselEngine::ObjectRef<T> cached;
    // A component that has been destroyed reads as null here, which starts a new search.
    if (T* t = cached.get()) return t;
    cached = TesselEngine::Object::FindObjectOfType<T>();
    return cached.get();
}

MapManager* Map() {
    return FindLive<MapManager>();
}

// One sequence that scales the ant to `scale` while its height moves to `height`.
void ScaleAndRise(Transform& t, float scale, float height, float duration) {
    TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current();
    // Without a tween manager the end values are set at once, so that a UFO ant does not stay at
    // scale 0.
    if (!tm) {
        t.SetLocalScale(Vector3(scale));
        Vector3 p = t.position();
        p.y = height;
        t.SetPosition(p);
        return;
    }
    TesselEngine::Sequence s = tm->CreateSequence();
    s.Append(TesselEngine::DOScale(t, Vector3(scale), duration));
    s.Join(TesselEngine::DOMoveY(t, height, duration));
}

}  // namespace

// --- birth ---

void AntBirthState::EnterState(FSMBase& fSMBase) {
    antFsm = dynamic_cast<AntFsm*>(&fSMBase);
    if (!antFsm) return;
    antFsm->SetStatuId(static_cast<int>(AntStateId::Birth));
    curTime = 0.0f;
    MapManager* map = Map();
    const int branch = antFsm->BranchId;
    Transform* start = nullptr;
    Transform* self = antFsm->transform();
    // Each case picks the start point and sets _birthPos, the point given to the walking state as
    // the ant's home. Without a map or start point the ant stays where it stands.
    switch (antFsm->_curAntBirthType) {
        case AntBirthType::Normal:
            start = map ? map->GetNormalAntStartPos(branch) : nullptr;
            // Over on entry: ActionState returns at once, and neither a wait nor an animation
            // takes place.
            antFsm->_isBirthOver = true;
            antFsm->_birthPos = start ? start->position() : self->position();
            antFsm->LoadSuit();
            break;
        case AntBirthType::ZhaoShou:
            start = map ? map->GetNormalAntStartPos(branch) : nullptr;
            // Stands for one second, then plays the clip for its own length. With a clip of 2 s
            // the birth ends just after 3 s, since the clock restarts when the clip begins.
            animWaitTime = 1.0f;
            isBirthBegin = false;
            animTotalTime = antFsm->_birthZaoShouTime;
            antFsm->_birthPos = start ? start->position() : self->position();
            break;
        case AntBirthType::UFO: {
            start = map ? map->GetAntTeamStartPos(branch) : nullptr;
            Transform* end = map ? map->GetAntTeamEndPos(branch) : nullptr;
            animWaitTime = 0.0f;
            isBirthBegin = false;
            animTotalTime = 2.0f;
            // Starts invisible at the start point; ScaleAndRise brings it to full size and to the
            // end point's height within 2 s.
            self->SetLocalScale(Vector3(0.0f));
            // Home is the end point, where the ant comes down, not the start point it is placed
            // at. The start point and then the ant's own position stand in when it is missing.
            antFsm->_birthPos = end ? end->position() : (start ? start->position() : self->position());
            antFsm->LoadBeiLou(true);
            break;
        }
        case AntBirthType::CAR:
            start = map ? map->GetSuperAntStartPos(branch) : nullptr;
            animWaitTime = 0.0f;
            isBirthBegin = false;
            animTotalTime = 0.5f;
            antFsm->_birthPos = start ? start->position() : self->position();
            antFsm->LoadBeiLou(true);
            // AntIdleState skips its tool call for super ants, so what is loaded here stays until
            // the work state loads something else.
            antFsm->LoadWorkTools(AntSkillType::AntSkillType_WT);
            break;
    }
    if (start) {
        self->SetPosition(start->position());
        self->SetRotation(start->rotation());
    }
}

void AntBirthState::ActionState(FSMBase& /*fSMBase*/, float updateTime) {
    if (!antFsm || antFsm->_isBirthOver) return;
    curTime += updateTime;
    // The second stage: the motion has begun and only its length is awaited. The comparison is
    // strict, so the birth ends on the first update past animTotalTime.
    if (isBirthBegin) {
        if (curTime > animTotalTime) antFsm->_isBirthOver = true;
        return;
    }
    if (curTime < animWaitTime) return;
    // Restarted so that animTotalTime counts from the beginning of the motion and does not include
    // the wait.
    curTime = 0.0f;
    isBirthBegin = true;
    switch (antFsm->_curAntBirthType) {
        case AntBirthType::UFO:
            // The duration equals animTotalTime, so the motion and the birth end together.
            ScaleAndRise(*antFsm->transform(), 1.0f, antFsm->_birthPos.y, animTotalTime);
            break;
        case AntBirthType::Normal:
        case AntBirthType::ZhaoShou:
            antFsm->SetAnimInt(antFsm->_BirthTypeId, static_cast<int>(antFsm->_curAntBirthType));
            break;
        case AntBirthType::CAR:
            break;
    }
}

// --- idle ---

void AntIdleState::EnterState(FSMBase& fSMBase) {
    antFsm = dynamic_cast<AntFsm*>(&fSMBase);
    if (!antFsm) return;
    antFsm->SetStatuId(static_cast<int>(AntStateId::Idle));
    antFsm->_curAntSkillType = AntSkillType::AntSkillType_PT;
    antFsm->SetAnimInt(antFsm->_SkillTypeId, 0);
    if (antFsm->AntType != Data::AntType::SuperAnt) antFsm->LoadWorkTools(AntSkillType::AntSkillType_PT);
}

void AntIdleState::ActionState(FSMBase& /*fSMBase*/, float /*updateTime*/) {
    if (!antFsm) return;
    const AntBirthType b = antFsm->_curAntBirthType;
    // Worked out at each update, so a leave ordered while the ant already idles is noticed as
    // well. For ants born in the other two ways it stays false.
    antFsm->_isArrivedBirthPos = antFsm->_isLeaveBegin && (b == AntBirthType::UFO || b == AntBirthType::CAR);
}

void AntIdleState::ExitState(FSMBase& /*fSMBase*/) {
    if (!antFsm) return;
    antFsm->LoadBeiLou(true);
    // Lowered on the way out, so that a later idle does not begin with an old arrival.
    antFsm->_isArrivedBirthPos = false;
}

// --- leave ---

void AntLeaveState::EnterState(FSMBase& fSMBase) {
    antFsm = dynamic_cast<AntFsm*>(&fSMBase);
    if (!antFsm) return;
    antFsm->SetStatuId(static_cast<int>(AntStateId::Leave));
    const AntBirthType b = antFsm->_curAntBirthType;
    if (b == AntBirthType::CAR || b == AntBirthType::UFO) {
        animWaitTime = 0.0f;
        isLeaveBegin = false;
        // A car ant only waits half a second, while a UFO ant needs one second for its way up.
        animTotalTime = b == AntBirthType::CAR ? 0.5f : 1.0f;
    }
}

void AntLeaveState::ActionState(FSMBase& /*fSMBase*/, float updateTime) {
    if (!antFsm || antFsm->_isLeaveOver) return;
    curTime += updateTime;
    if (isLeaveBegin) {
        if (curTime > animTotalTime) antFsm->_isLeaveOver = true;
        return;
    }
    if (curTime < animWaitTime) return;
    isLeaveBegin = true;
    switch (antFsm->_curAntBirthType) {
        case AntBirthType::UFO: {
            MapManager* map = Map();
            Transform* start = map ? map->GetAntTeamStartPos(antFsm->BranchId) : nullptr;
            // The reverse of the birth: the ant shrinks to nothing while rising to the start
            // point's height. Without that point it shrinks at its present height.
            const float height = start ? start->position().y : antFsm->transform()->position().y;
            ScaleAndRise(*antFsm->transform(), 0.0f, height, animTotalTime);
            break;
        }
        case AntBirthType::Normal:
        case AntBirthType::ZhaoShou:
            antFsm->SetAnimInt(antFsm->_BirthTypeId, static_cast<int>(antFsm->_curAntBirthType));
            break;
        case AntBirthType::CAR:
            break;
    }
    // From here the clock measures the leaving motion, which the branch above compares with
    // animTotalTime.
    curTime = 0.0f;
}

// --- work ---

void AntWorkState::SetCurWorkProcess(WorkProcess workProcess) {
    // Has to be read before the setups below overwrite animNeedTime. SetDigStoneInfo uses this
    // length of the phase before as the play time of one effect.
    lastPhaseTime = animNeedTime;
    curWorkProcess = workProcess;
    switch (workProcess) {
        case WorkProcess::SwitchTools:
            SetSwitchToolsInfo();
            break;
        case WorkProcess::DigStone:
            SetDigStoneInfo();
            break;
        case WorkProcess::TakeStone:
            SetTakeStoneInfo();
            break;
        case WorkProcess::WorkOver:
            break;
    }
}

void AntWorkState::EnterState(FSMBase& fSMBase) {
    antFsm = dynamic_cast<AntFsm*>(&fSMBase);
    if (!antFsm) return;
    const StoneCompPtr& stone = antFsm->_TargetStone;
    // A matching tool skips the tool change, as on a second stone of the same kind. Without a
    // stone the tool phase runs and ends with AntSkillType_PT.
    if (stone && antFsm->_curAntSkillType == stone->NeedSkillType)
        SetCurWorkProcess(WorkProcess::DigStone);
    else
        SetCurWorkProcess(WorkProcess::SwitchTools);
    antFsm->_isTakeStoneOver = false;
    // DigStone works out its moments from these two counters, so they must start at zero together
    // with the clock at each stone.
    curDigNum = 0;
    curPlayANimNum = 0;
    isWaitDig = false;
}

void SuperAntWorkState::EnterState(FSMBase& fSMBase) {
    antFsm = dynamic_cast<AntFsm*>(&fSMBase);
    if (!antFsm) return;
    const StoneCompPtr& stone = antFsm->_TargetStone;
    // StartBuild lowers _isEqualTools and LoadWorkTools sets it anew, so the first stone of a job
    // goes through the tool change and later ones can skip it.
    if (antFsm->_isEqualTools && stone) {
        // The same steps as at the end of SwitchTools, taken without the wait. The skill is stored
        // after the load, which still needs the former one.
        antFsm->LoadWorkTools(stone->NeedSkillType);
        antFsm->_curAntSkillType = stone->NeedSkillType;
        antFsm->SetAnimInt(antFsm->_SkillTypeId, static_cast<int>(stone->NeedSkillType));
        antFsm->SetAnimBool(antFsm->_IsSpecialId, false);
        antFsm->SetAnimBool(antFsm->_GetToolsId, false);
        SetCurWorkProcess(WorkProcess::DigStone);
    } else {
        SetCurWorkProcess(WorkProcess::SwitchTools);
    }
    antFsm->_isTakeStoneOver = false;
    curDigNum = 0;
    curPlayANimNum = 0;
    isWaitDig = false;
}

void AntWorkState::ActionState(FSMBase& /*fSMBase*/, float updateTime) {
    if (!antFsm) return;
    switch (curWorkProcess) {
        case WorkProcess::SwitchTools:
            SwitchTools(updateTime);
            break;
        case WorkProcess::DigStone:
            DigStone(updateTime);
            break;
        case WorkProcess::TakeStone:
            TakeStone(updateTime);
            break;
        case WorkProcess::WorkOver:
            break;
    }
}

void AntWorkState::ExitState(FSMBase& /*fSMBase*/) {
    if (!antFsm) return;
    // Work can end in mid-phase when the target stone changes, so everything a phase may have
    // switched on is switched off here, whichever phase was running.
    antFsm->SetAnimBool(antFsm->_IsSpecialId, false);
    antFsm->SetAnimBool(antFsm->_TakeStoneId, false);
    antFsm->PlayWorkToolsAnim(false, AntSkillType::AntSkillType_PT);
    antFsm->SetAnimStoneTypeVisiable(false, AntSkillType::AntSkillType_PT);
}

void AntWorkState::SetSwitchToolsInfo() {
    animTime = 0.0f;
    animNeedTime = antFsm->_hzTime;
    if (antFsm->IsFastDigging()) {
        const float rate = AntFsm::GuardedRate(antFsm->_switchToolsAddSpeed, "_switchToolsAddSpeed");
        // The wait and the animation change by the same rate and so end together: a clip of 1.2 s
        // at rate 2 takes 0.6 s.
        animNeedTime /= rate;
        antFsm->SetAnimPlaySpeed(rate);
    } else {
        antFsm->SetAnimPlaySpeed(antFsm->_normalPlaySpeed);
    }
    antFsm->SetAnimBool(antFsm->_IsSpecialId, true);
    antFsm->SetAnimBool(antFsm->_GetToolsId, true);
}

void AntWorkState::SwitchTools(float updateTime) {
    animTime += updateTime;
    if (animTime < animNeedTime) return;
    // The stone is read when the wait ends, not when it begins, so a target changed meanwhile gets
    // the right tool.
    const AntSkillType need =
        antFsm->_TargetStone ? antFsm->_TargetStone->NeedSkillType : AntSkillType::AntSkillType_PT;
    antFsm->LoadWorkTools(need);
    antFsm->_curAntSkillType = need;
    antFsm->SetAnimInt(antFsm->_SkillTypeId, static_cast<int>(need));
    antFsm->SetAnimBool(antFsm->_IsSpecialId, false);
    antFsm->SetAnimBool(antFsm->_GetToolsId, false);
    // Must be last, because SetDigStoneInfo picks the clip by the skill stored above.
    SetCurWorkProcess(WorkProcess::DigStone);
}

void AntWorkState::SetDigStoneInfo() {
    curPlaySpeed = 1.0f;
    animTime = 0.0f;
    // Picks the length of one dig cycle and, in onceRockTime, how long before the cycle's end the
    // stone breaks; 0 means right at the end.
    switch (antFsm->_curAntSkillType) {
        case AntSkillType::AntSkillType_WST:
            animOnceTime = antFsm->_wstTime;
            onceRockTime = 0.0f;
            antFsm->PlayWorkToolsAnim(true, AntSkillType::AntSkillType_WST);
            break;
        case AntSkillType::AntSkillType_JMT:
            animOnceTime = antFsm->_jmtTime;
            onceRockTime = 0.0f;
            PlayEffect("DigMuKuaiEffect", lastPhaseTime);
            break;
        case AntSkillType::AntSkillType_WT:
            animOnceTime = antFsm->_wtTime;
            onceRockTime = antFsm->_wtPostRockTIme;
            break;
        default:
            break;  // no clip for this skill: the previous cycle stays
    }
    const int maxDig = antFsm->_TargetStone ? antFsm->_TargetStone->MaxDigCount : 1;
    // One cycle per needed dig. With a cycle of 1 s, three digs, a lead of 0.35 s and rate 2, the
    // phase lasts 1.5 s, a cycle 0.5 s and the lead 0.175 s.
    animNeedTime = animOnceTime * static_cast<float>(maxDig);
    // This property finishes the stone in a single cycle, whatever its dig count.
    if (antFsm->HasProp(Data::AntPropertyEnem::StrongDig)) animNeedTime = animOnceTime;
    float rate = antFsm->_normalPlaySpeed;
    if (antFsm->IsFastDigging()) {
        rate = AntFsm::GuardedRate(antFsm->_digAddSpeed, "_digAddSpeed");
        curPlaySpeed = rate;
        // All three times shrink by one rate; if one were left out, the effects and the dig-out
        // would drift from the animation.
        onceRockTime /= rate;
        animNeedTime /= rate;
        animOnceTime /= rate;
    }
    antFsm->SetAnimPlaySpeed(rate);
    antFsm->SetStatuId(static_cast<int>(AntStateId::Wrok));
}

void SuperAntWorkState::SetDigStoneInfo() {
    curPlaySpeed = 1.0f;
    animTime = 0.0f;
    animOnceTime = antFsm->_wtTime;
    onceRockTime = 0.5f;
    // A single cycle cut short by the lead. With a clip of 2 s, DigStone digs out at 1.0 s, pays
    // the gold at 1.5 s (2 - 0.5) and ends the phase at 1.5 s too. The payment still happens
    // because its step comes before the end step in the same update.
    animNeedTime = antFsm->_wtTime - 0.5f;
    antFsm->SetAnimPlaySpeed(antFsm->_normalPlaySpeed);
    antFsm->SetStatuId(static_cast<int>(AntStateId::Wrok));
}

void AntWorkState::PlayEffect(const char* name, float playTime) {
    // Effects are skipped for ants out of view, and there is no place for them without a stone.
    if (!antFsm->IsOnScreen() || !antFsm->_TargetStone) return;
    AnimPlayManager::Instance()->DoFixedPosEffAnim(AnimPlayManager::kEffectPath, name, antFsm->_TargetStone->StonePos,
                                                   playTime, nullptr);
}

void AntWorkState::PlayDigStoneEff(AntSkillType antSkillType) {
    switch (antSkillType) {
        case AntSkillType::AntSkillType_WST:
            PlayEffect("DigStoneEffect", 1.0f);
            break;
        case AntSkillType::AntSkillType_WT:
            PlayEffect("DigTuKuaiEffect", 1.0f);
            break;
        case AntSkillType::AntSkillType_JMT:
            // Other ants already have one long effect for this skill, started in SetDigStoneInfo.
            if (IsSuper()) PlayEffect("DigOnceMuKuaiEffect", 1.0f);
            break;
        default:
            break;
    }
}

void AntWorkState::DigStone(float updateTime) {
    // A copy, not a reference: the manager may give the ant another target during the calls below,
    // and this update must finish with the stone it began with.
    const StoneCompPtr stone = antFsm->_TargetStone;
    const AntSkillType need = stone ? stone->NeedSkillType : AntSkillType::AntSkillType_PT;
    animTime += updateTime;
    // 1. The skill sound, 0.1 s into each cycle.
    if (animTime >= animOnceTime * static_cast<float>(curPlayANimNum) + 0.1f) {
        // Counts the sounds begun. With a cycle of 1 s they come at 0.1, 1.1 and 2.1 s, at most
        // one per update.
        curPlayANimNum += 1;
        if (antFsm->IsBranchShown())
            if (AudioManager* audio = FindLive<AudioManager>())
                audio->PlayEffectAudioCheck(AudioEffectResType::AERT_GS_ANT_SKILL, static_cast<int>(need),
                                            curPlaySpeed);
    }
    // 2. The per-cycle effect.
    if (animTime >= animOnceTime * static_cast<float>(curDigNum + 1) - onceRockTime) {
        // With a cycle of 1 s and a lead of 0.35 s the effect comes at 0.65, 1.65 and 2.65 s.
        curDigNum += 1;
        PlayDigStoneEff(need);
        // A super ant is paid here per cycle, other ants once at the dig-out below.
        if (IsSuper() && stone) antFsm->PlayAddGoldEffect(stone->StonePos);
    }
    // 3. The dig-out.
    if (animTime >= animNeedTime - onceRockTime && !isWaitDig) {
        // The time test stays true until the phase ends, so without this flag the stone would be
        // reported dug at every update.
        isWaitDig = true;
        if (IsSuper()) {
            antFsm->DigMoreStone();
        } else {
            if (antFsm->HasProp(Data::AntPropertyEnem::PorductMoney) && stone)
                antFsm->PlayAddGoldEffect(stone->StonePos);
            if (antFsm->HasProp(Data::AntPropertyEnem::SuperDig))
                antFsm->DigMoreStone();
            else
                antFsm->DigOneStone();
        }
        antFsm->SetAnimStoneTypeVisiable(true, antFsm->_curAntSkillType);
    }
    // 4. The end of the dig.
    if (animTime >= animNeedTime) {
        // The super ant's setup starts no tool animation, so there is none to stop.
        if (!IsSuper()) antFsm->PlayWorkToolsAnim(false, AntSkillType::AntSkillType_PT);
        SetCurWorkProcess(WorkProcess::TakeStone);
    }
}

void AntWorkState::SetTakeStoneInfo() {
    // In this phase the field is not a cycle but the moment when the tool comes back into view.
    animOnceTime = 1.0f;
    animTime = 0.0f;
    animNeedTime = antFsm->_ysTime;
    if (antFsm->IsFastDigging()) {
        const float rate = AntFsm::GuardedRate(antFsm->_takeStoneAddSpeed, "_takeStoneAddSpeed");
        // With a clip of 1.5 s and rate 2 the tool returns at 0.5 s and the stone is taken at 0.75
        // s.
        animOnceTime /= rate;
        animNeedTime /= rate;
        antFsm->SetAnimPlaySpeed(rate);
    } else {
        antFsm->SetAnimPlaySpeed(antFsm->_normalPlaySpeed);
    }
    isEqual = false;
    // Changes only what is shown. _curAntSkillType keeps the real skill, which TakeStone uses to
    // load the tool again.
    antFsm->LoadWorkTools(AntSkillType::AntSkillType_PT);
    antFsm->SetAnimStoneTypeVisiable(true, antFsm->_curAntSkillType);
    antFsm->SetAnimBool(antFsm->_IsSpecialId, true);
    antFsm->SetAnimBool(antFsm->_TakeStoneId, true);
}

void SuperAntWorkState::SetTakeStoneInfo() {
    animOnceTime = 1.0f;
    animTime = 0.0f;
    animNeedTime = antFsm->_ysTime;
    // The normal speed is used although IsFastDigging is true for a super ant.
    antFsm->SetAnimPlaySpeed(antFsm->_normalPlaySpeed);
    isEqual = false;
    antFsm->LoadWorkTools(AntSkillType::AntSkillType_PT);
    antFsm->SetAnimBool(antFsm->_IsSpecialId, true);
    antFsm->SetAnimBool(antFsm->_TakeStoneId, true);
}

void AntWorkState::TakeStone(float updateTime) {
    animTime += updateTime;
    if (animOnceTime <= animTime && !isEqual) {
        // Lets the tool be loaded once; the time test stays true afterwards.
        isEqual = true;
        antFsm->LoadWorkTools(antFsm->_curAntSkillType);
    }
    // TakeOneStone raises this flag, so the stone is taken once even if the machine stays in this
    // state for further updates.
    if (animTime >= animNeedTime && !antFsm->_isTakeStoneOver) {
        // Raises _isHaveStone before the ant is turned, so that an EndBuild or LeaveBegin from now
        // on waits for the delivery.
        antFsm->SetStoneVisiable(true, antFsm->_curAntSkillType);
        antFsm->SetAnimStoneTypeVisiable(false, AntSkillType::AntSkillType_PT);
        antFsm->TakeOneStone();
    }
}

// --- drop ---

void AntDropStoneState::EnterState(FSMBase& fSMBase) {
    antFsm = dynamic_cast<AntFsm*>(&fSMBase);
    // The whole drop happens on entry: DropOneStone unloads, counts the trip and sets the next
    // target.
    if (antFsm) antFsm->DropOneStone();
}

}  // namespace Nq::Game::AI
