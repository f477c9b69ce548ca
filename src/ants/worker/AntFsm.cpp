/*
 * Turns the ant manager's commands into flags and targets that the states read on later updates,
 * and turns the states' results back into reports to the manager. A job runs in a loop: StartBuild
 * aims the ant at a stone, TakeOneStone sends it to the heap or to a further stone, and
 * DropOneStone asks for the next stone or turns the ant back to its start. InitAnt has to run
 * before InitFSM, because the ant's kind picks the class of the work state. Looks are passed on to
 * the outfit, while the flags that steer the job are kept here.
 */
#include "ants/worker/AntFsm.h"

#include <cmath>

#include "ants/AntManager.h"
#include "ants/move/AntMoveState.h"
#include "ants/outfit/AntOutfit.h"
#include "ants/worker/AntStates.h"
#include "ants/worker/AntTriggers.h"
#include "core/app/GameGlobal.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/NormalAntInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserResInfo.h"
#include "data/records/UserShopBuyInfo.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserResData.h"
#include "data/stores/UserShopBuyData.h"
#include "data/tables/AntData.h"
#include "data/tables/MapBranchData.h"
#include "engine/anim/Animator.h"
#include "engine/base/Debug.h"
#include "engine/base/Guid.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/world/BezierPath.h"
#include "uikit/effect/AnimPlayManager.h"
#include "world/GameManager.h"
#include "world/MapManager.h"

namespace Nq::Game::AI {

using Data::AntSkillType;
using TesselEngine::Debug;
using TesselEngine::LogKind;

namespace {

// The live component of type T, looked up once and kept while it lives; never made here.
template <class T>
T* FindLive() {
    // One cache per T, shared by all ants in this file. Once the component is gone the reference
    // reads null and the scene is searched again; a failed search is repeated on the next call.
    static TesselEngine::ObjectRef<T> cached;
    if (T* t = cached.get()) return t;
    cached = TesselEngine::Object::FindObjectOfType<T>();
    return cached.get();
}

}  // namespace

AntFsm::AntFsm() = default;
AntFsm::~AntFsm() = default;

float AntFsm::GuardedRate(float rate, const char* name) {
    // The states divide clip lengths by these rates, so 0 would give an endless phase. The
    // comparison also rejects NaN, and isfinite rejects infinity.
    if (rate > 0.0f && std::isfinite(rate)) return rate;
    Debug::LogFormat(LogKind::Error, "AntFsm: {0} is {1}; it is taken as 1", name, rate);
    return 1.0f;
}

void AntFsm::ReadProperties(const nlohmann::json& props) {
    FSMBase::ReadProperties(props);
    if (auto it = props.find("StartStateId"); it != props.end() && it->is_number_integer())
        StartStateId = static_cast<AntStateId>(it->get<int>());
    // A key that is absent or not a number leaves the field at its default from the header.
    auto rate = [&](const char* key, float& field) {
        if (auto it = props.find(key); it != props.end() && it->is_number()) field = GuardedRate(it->get<float>(), key);
    };
    rate("_moveAddSpeed", _moveAddSpeed);
    rate("_digAddSpeed", _digAddSpeed);
    rate("_switchToolsAddSpeed", _switchToolsAddSpeed);
    rate("_takeStoneAddSpeed", _takeStoneAddSpeed);
    rate("_normalPlaySpeed", _normalPlaySpeed);
}

void AntFsm::Awake() {
    // InitAnt calls this by hand, so it can run twice on one ant; the second call must not look
    // everything up again.
    if (woken_) return;
    woken_ = true;
    _animator = gameObject()->GetComponentInChildren<TesselEngine::Animator>();
    using TesselEngine::Animator;
    _StatuId = Animator::StringToHash("StatuId");
    _SkillTypeId = Animator::StringToHash("SkillType");
    _BirthTypeId = Animator::StringToHash("BirthType");
    _IsSpecialId = Animator::StringToHash("IsSpeical");
    _TakeStoneId = Animator::StringToHash("TakeStone");
    _GetToolsId = Animator::StringToHash("GetTools");
    // Without an animator the clip lengths stay 0, and the work phases timed by them end on their
    // first update.
    if (Animator* anim = _animator.get()) {
        _ysTime = anim->GetClipLength(kClipYS);
        _wtTime = anim->GetClipLength(kClipWT);
        _jmtTime = anim->GetClipLength(kClipJMT);
        _wstTime = anim->GetClipLength(kClipWST);
        _hzTime = anim->GetClipLength(kClipGetTools);
        _birthZaoShouTime = anim->GetClipLength(kClipBirthZhaoShou);
    }
    _wtPostRockTIme = 0.35f;
    m_Outfit = gameObject()->GetComponent<AntOutfit>();
    if (AntOutfit* o = m_Outfit.get()) o->WakeUp();
    currAnimPlaySpeed = 1.0f;
    _moveSpeed = 1.5f;
}

void AntFsm::OnDestroy() {
    CurNormAntProp_Dic.clear();
    _TargetStone.reset();
    _ProTargetStone.reset();
    CurNormalAntInfo.reset();
    m_UserShopBuyInfo.reset();
    _antMgr.reset();
    // The attached models go with the outfit beside this machine.
}

// Move is the hub: it leads to work, drop or idle depending on where the ant arrived, and work and
// drop both lead back to it. Leave has no trigger of its own, so an ant that enters it stays
// there.
void AntFsm::InitFSM() {
    using S = AntStateId;
    auto id = [](S s) { return static_cast<int>(s); };
    auto birth = FSMState::Create<AntBirthState>();
    birth->AddTriggerMap("BirthOver", id(S::Idle));
    auto idle = FSMState::Create<AntIdleState>();
    idle->AddTriggerMap("StartBuild", id(S::Move));
    idle->AddTriggerMap("CanLeave", id(S::Leave));
    auto move = FSMState::Create<AntMoveState>();
    move->AddTriggerMap("ArrivedHome", id(S::Idle));
    move->AddTriggerMap("ArrivedTarget", id(S::Wrok));
    move->AddTriggerMap("ArrivedStone", id(S::DropStoneState));
    std::unique_ptr<FSMState> work;
    // The kind is read once, here. Changing AntType afterwards does not swap the work state.
    if (AntType == Data::AntType::SuperAnt)
        work = FSMState::Create<SuperAntWorkState>();
    else
        work = FSMState::Create<AntWorkState>();
    work->AddTriggerMap("UpdTargetStone", id(S::Move));
    work->AddTriggerMap("TakeStoneOver", id(S::Move));
    auto drop = FSMState::Create<AntDropStoneState>();
    drop->AddTriggerMap("DropStoneEnd", id(S::Move));
    auto leave = FSMState::Create<AntLeaveState>();
    m_States.push_back(std::move(birth));
    m_States.push_back(std::move(idle));
    m_States.push_back(std::move(move));
    m_States.push_back(std::move(work));
    m_States.push_back(std::move(drop));
    m_States.push_back(std::move(leave));
    DefaultStateId = static_cast<int>(StartStateId);
}

// --- commands ---

void AntFsm::ClearJobFlags() {
    // Clears what belongs to one job. _isLeaveBegin, _isCanLeave and _isAccelerating are left out
    // on purpose of the list's use: a new job or a reset does not call back an ant that is leaving
    // or change its pace.
    _isChangedMoveTaget = false;
    _isChangedStoneComp = false;
    _isBirthOver = false;
    CurTakeStoneNum = 0;
    _isTakeStoneOver = false;
    _isMoveChange = false;
    _isStartBuild = false;
    _isEndBuild = false;
    _isEqualTools = false;
    _isHaveStone = false;
}

void AntFsm::InitAnt(int mapId, int branchId, Data::AntType antType, AntBirthType antBirthType, AntManager* antManager,
                     std::shared_ptr<Data::NormalAntInfo> normalAntInfo) {
    Awake();  // made by a copy of a template: woken already; by hand: woken now
    MapId = mapId;
    BranchId = branchId;
    // This fresh id serves ants without a record. A normal ant with a record takes the record's
    // Uid below, and reports to the manager carry that one.
    AntUId = TesselEngine::Guid::NewGuid().ToString(TesselEngine::Guid::Format::D);
    _antMgr = antManager;
    AntType = antType;
    _curAntBirthType = antBirthType;
    m_UserShopBuyInfo = Data::UserDataRoot::Instance().GetData<Data::UserShopBuyData>().GetInfo(-1);
    // Emptied for every kind, so that an object set up again does not keep the properties of its
    // former level.
    CurNormAntProp_Dic.clear();
    int level = 0;
    switch (antType) {
        case Data::AntType::Normal:
            _isAccelerating = false;
            CurNormalAntInfo = std::move(normalAntInfo);
            if (CurNormalAntInfo) {
                AntUId = CurNormalAntInfo->Uid.str();
                level = CurNormalAntInfo->AntLv;
                auto& ants = Data::ModelDataRoot::Instance().GetData<Data::AntData>();
                // The rows are stored by property, so if a level lists the same property twice the
                // later row wins.
                if (const auto* rows = ants.GetPropByLv(mapId, Data::AntType::Normal, level))
                    for (const Data::AntProperty& p : *rows) CurNormAntProp_Dic[p.AntPropertyEnem] = p;
            }
            break;
        case Data::AntType::AntTeam:
            // Stays true for the ant's whole life, since SetAntRunning ignores every kind but
            // Normal.
            _isAccelerating = true;
            break;
        case Data::AntType::SuperAnt:
            _isAccelerating = true;
            // Defaults of five stones per dig and one trip. SetSuperAntDigNum must therefore be
            // called after InitAnt, or its numbers are overwritten here.
            _SuperAntDigStoneNum = 5;
            _SuperAntDigNum = 1;
            break;
        case Data::AntType::ZhaodaiAnt:
            break;
    }
    // Comes after the switch because the level is only known there; it stays 0 for ants without a
    // record.
    if (AntOutfit* o = outfit()) o->InitOutfit(antType, level);
    ClearJobFlags();
}

void AntFsm::SetSuperAntDigNum(int digNum, int digStoneNum) {
    if (AntType != Data::AntType::SuperAnt) return;
    _SuperAntDigStoneNum = digStoneNum;
    _SuperAntDigNum = digNum;
}

void AntFsm::StartBuild(int houseId, int numHouseId, TesselEngine::BezierPath* path, StoneCompPtr targetComp) {
    // An ant on its way out takes no further job, which would turn it round to a stone.
    if (_isLeaveBegin) return;
    // Must precede the assignments below, as it also lowers _isStartBuild.
    ClearJobFlags();
    HouseId = houseId;
    NumHouseId = numHouseId;
    _pathCreator = path;
    _TargetStone = std::move(targetComp);
    if (_TargetStone) {
        _TargeStonePos = _TargetStone->StonePos;
        // Only the ant's copy gets the fixed depth of -5; the stone keeps its own position.
        _TargeStonePos.z = -5.0f;
    }
    curMoveTarget = AntMoveTarget::MoveToStoneComp;
    _isStartBuild = true;
    if (AntType == Data::AntType::SuperAnt) {
        auto houses = Data::UserDataRoot::Instance().GetData<Data::UserAllHouseData>().GetInfo(MapId);
        const auto* branch =
            Data::ModelDataRoot::Instance().GetData<Data::MapBranchData>().GetBranchBaseInfo(MapId, BranchId);
        // The gold of one dig is fixed when the job starts: with a rent sum of 1000 and a rate of
        // 0.05 each payment is 50, even if the rent rises during the job. A missing house record
        // or branch row leaves the default amount.
        OnceDigMoney = houses && branch ? houses->GetAllHouseRentGold(BranchId) * branch->SuperAntDigRate
                                        : NQ::Core::Num::IdleNum();
        curAntDigNum = 0;
    }
}

void AntFsm::TurnTo(AntMoveTarget target) {
    _isChangedMoveTaget = true;
    // The old target has to be saved before it is overwritten on the next line.
    proMoveTarget = curMoveTarget;
    curMoveTarget = target;
}

void AntFsm::EndBuild() {
    _isEndBuild = true;
    // A super ant came for this dig alone: with it over, the ant walks back to its car, which
    // is what lets its group leave (else it idled at the start for ever, the car parked).
    if (AntType == Data::AntType::SuperAnt) _isLeaveBegin = true;
    // An ant that carries a stone delivers it first. DropOneStone then sees _isEndBuild and turns
    // it to the start.
    if (!_isHaveStone) TurnTo(AntMoveTarget::MoveToStartPos);
}

void AntFsm::UpdateStoneComp(StoneCompPtr newStoneComp) {
    // Keeps the stone the ant was really heading for. If the target goes from A to B and then to C
    // before the flag is lowered, _ProTargetStone is still A, not B.
    if (!_isChangedStoneComp) _ProTargetStone = _TargetStone;
    _TargetStone = std::move(newStoneComp);
    if (_TargetStone) {
        _TargeStonePos = _TargetStone->StonePos;
        _TargeStonePos.z = -5.0f;
    }
    _isChangedStoneComp = true;
}

void AntFsm::LeaveBegin() {
    // Nothing in this class lowers the flag again, so StartBuild refuses from here on. As with
    // EndBuild, a carried stone is delivered first.
    _isLeaveBegin = true;
    if (!_isHaveStone) TurnTo(AntMoveTarget::MoveToStartPos);
}

void AntFsm::CanLeave() {
    _isCanLeave = true;
}

void AntFsm::ResetFlag() {
    ClearJobFlags();
}

void AntFsm::SetAntRunning(bool isAccelerating) {
    // An unchanged value returns early, so _isMoveChange is raised only for a real change of pace.
    if (AntType != Data::AntType::Normal || isAccelerating == _isAccelerating) return;
    _isMoveChange = true;
    _isAccelerating = isAccelerating;
    if (TesselEngine::Animator* anim = _animator.get()) anim->SetSpeed(isAccelerating ? 1.5f : 1.0f);
}

// --- derived ---

AntManager* AntFsm::antMgr() const {
    return _antMgr.get();
}

TesselEngine::Vector3 AntFsm::_stonePos() const {
    const MapManager* map = FindLive<MapManager>();
    // Falls back to the origin while no map is alive.
    return map ? map->GetStoneHeapPos(BranchId) : Vector3(0.0f);
}

const Data::AntProperty* AntFsm::Prop(AntPropertyEnem prop) const {
    // Only normal ants have properties, so HasProp is false for the other kinds. The pointer
    // returned leads into CurNormAntProp_Dic and is invalid once InitAnt or OnDestroy has cleared
    // it.
    if (AntType != Data::AntType::Normal) return nullptr;
    auto it = CurNormAntProp_Dic.find(prop);
    return it == CurNormAntProp_Dic.end() ? nullptr : &it->second;
}

bool AntFsm::HasProp(AntPropertyEnem prop) const {
    return Prop(prop) != nullptr;
}

bool AntFsm::IsFastRuning() const {
    // Any one of three sources is enough: the ant's own pace, the player's purchase or the ant's
    // property. IsFastDigging differs only in the property it asks for.
    return _isAccelerating || (m_UserShopBuyInfo && m_UserShopBuyInfo->IsAntAddSpeed) ||
           HasProp(AntPropertyEnem::FastRun);
}

bool AntFsm::IsFastDigging() const {
    return _isAccelerating || (m_UserShopBuyInfo && m_UserShopBuyInfo->IsAntAddSpeed) ||
           HasProp(AntPropertyEnem::FastDig);
}

bool AntFsm::IsBranchShown() const {
    const GameManager* gm = FindLive<GameManager>();
    return gm && gm->BranchId == BranchId;
}

bool AntFsm::IsOnScreen() const {
    // Decides about visuals only; digging and payment go on for ants that are not seen.
    return IsBranchShown() && GameGlobal::IntoUISceneType == UISceneType::Main && !GameGlobal::IsHideEffect;
}

void AntFsm::SetAnimInt(int hash, int value) {
    if (TesselEngine::Animator* anim = _animator.get()) anim->SetInteger(hash, value);
}

void AntFsm::SetAnimBool(int hash, bool value) {
    if (TesselEngine::Animator* anim = _animator.get()) anim->SetBool(hash, value);
}

void AntFsm::SetAnimPlaySpeed(float speed) {
    if (speed == currAnimPlaySpeed) return;
    currAnimPlaySpeed = speed;
    if (TesselEngine::Animator* anim = _animator.get()) anim->SetSpeed(speed);
}

// --- reports to the manager ---

void AntFsm::DigOneStone() {
    if (AntManager* m = antMgr()) m->DigOneStone(BranchId, AntUId, _TargetStone);
}

void AntFsm::DigMoreStone() {
    AntManager* m = antMgr();
    if (!m) return;
    if (AntType == Data::AntType::SuperAnt) {
        m->DigMoreStone(BranchId, AntUId, _TargetStone, _SuperAntDigStoneNum);
    } else if (const Data::AntProperty* p = Prop(AntPropertyEnem::SuperDig)) {
        // The property counts stones beyond the usual one: a value of 2 asks for 3. A normal ant
        // without it reports nothing here, which is why the work state calls DigOneStone for it.
        m->DigMoreStone(BranchId, AntUId, _TargetStone, static_cast<int>(p->PropertyValue) + 1);
    }
}

void AntFsm::TakeOneStone() {
    _isTakeStoneOver = true;
    CurTakeStoneNum += 1;
    const Data::AntProperty* take = Prop(AntPropertyEnem::IndustryTake);
    // The property is the number of extra stones before the ant walks to the heap. With a value of
    // 2, the first and second stones (2 >= 1, 2 >= 2) send it to another stone and the third (2 >=
    // 3 fails) to the heap, so it brings three. Without the property one stone is a full load.
    if (take && static_cast<int>(take->PropertyValue) >= CurTakeStoneNum) {
        TurnTo(AntMoveTarget::MoveToStoneComp);
        if (AntManager* m = antMgr()) m->RequestNewStone(BranchId, AntUId, _TargetStone);
    } else {
        TurnTo(AntMoveTarget::MoveToStoneHeap);
    }
}

void AntFsm::DropOneStone() {
    // Lowers _isHaveStone, so that a later EndBuild or LeaveBegin turns the ant at once.
    SetStoneVisiable(false, AntSkillType::AntSkillType_PT);
    if (AntType == Data::AntType::SuperAnt) {
        curAntDigNum += 1;
        // Counts delivered loads, not stones. With the default of one trip the first drop already
        // starts the leaving, and the test below sends the ant to its start.
        if (curAntDigNum >= _SuperAntDigNum) _isLeaveBegin = true;
    }
    // The place where an end or a leave ordered during the carrying takes effect; no new stone is
    // requested then.
    if (_isEndBuild || _isLeaveBegin) {
        TurnTo(AntMoveTarget::MoveToStartPos);
    } else {
        TurnTo(AntMoveTarget::MoveToStoneComp);
        if (AntManager* m = antMgr()) m->RequestNewStone(BranchId, AntUId, _TargetStone);
    }
    // The next load counts from zero again, as TakeOneStone compares this number with the
    // property.
    CurTakeStoneNum = 0;
}

void AntFsm::SwitchStoneComp(const Vector3& switchStonePos) {
    AntManager* m = antMgr();
    if (!m) return;
    StoneCompPtr stone = m->SwitchStone(BranchId, AntUId, _TargetStone, switchStonePos);
    // No answer, or the same stone, leaves the target alone; otherwise the change flag would make
    // the walking state plan again for nothing.
    if (stone && stone != _TargetStone) UpdateStoneComp(std::move(stone));
}

// Pays the gold as well as showing it. Team ants and normal ants without the producing property
// return before any payment.
void AntFsm::PlayAddGoldEffect(const Vector3& pos) {
    if (AntType == Data::AntType::Normal) {
        const Data::AntProperty* p = Prop(AntPropertyEnem::PorductMoney);
        if (!p) return;
        auto houses = Data::UserDataRoot::Instance().GetData<Data::UserAllHouseData>().GetInfo(MapId);
        // Worked out anew at each dig, unlike a super ant's amount: a rent sum of 1000 and a value
        // of 0.02 give 20.
        OnceDigMoney = houses ? houses->GetAllHouseRentGold(BranchId) * p->PropertyValue : NQ::Core::Num::IdleNum();
    } else if (AntType != Data::AntType::SuperAnt) {
        return;
    }
    if (IsOnScreen()) {
        const Vector3 at(pos.x, pos.y, pos.z - 5.0f);
        AnimPlayManager* fx = AnimPlayManager::Instance();
        fx->DoFixedPosEffAnim(AnimPlayManager::kEffectPath, "DigGoldEffect", at, 1.0f, nullptr);
        fx->ShowGoldTxtUpEffAnim(OnceDigMoney, at, 1.5f, nullptr);
    }
    auto& resStore = Data::UserDataRoot::Instance().GetData<Data::UserResData>();
    auto res = resStore.GetInfo(-1);
    // Without a resource record the amount is not credited and no message goes out.
    if (!res) return;
    *res->Gold = *res->Gold + OnceDigMoney;
    // The store is updated before the message is sent, so a receiver that reads it finds the new
    // amount.
    resStore.UpdateInfo(res, -1);
    if (GameMain* main = GameMain::Instance())
        main->sendMessageToClient(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Gold, false));
}

// --- outfit ---

AntOutfit* AntFsm::outfit() const {
    return m_Outfit.get();
}

void AntFsm::LoadSuit() {
    if (AntOutfit* o = outfit()) o->LoadSuit();
}

void AntFsm::LoadBeiLou(bool isvisiable) {
    if (AntOutfit* o = outfit()) o->LoadBeiLou(isvisiable, _curAntSkillType);
    // Hiding also means that nothing is carried. Showing does not raise the flag; SetStoneVisiable
    // does that.
    if (!isvisiable) _isHaveStone = false;
}

void AntFsm::LoadWorkTools(AntSkillType skillType) {
    // The outfit gets the wanted skill and the current one, so the work states store the new skill
    // only after this call. Without an outfit, every skill but AntSkillType_PT counts as matched,
    // which lets the job go on.
    if (AntOutfit* o = outfit())
        _isEqualTools = o->LoadWorkTools(skillType, _curAntSkillType);
    else
        _isEqualTools = skillType != AntSkillType::AntSkillType_PT;
}

void AntFsm::SetStoneVisiable(bool isVisiable, AntSkillType antSkillType) {
    if (AntOutfit* o = outfit()) o->SetStoneVisiable(isVisiable, antSkillType);
    // Set even without an outfit, because EndBuild, LeaveBegin and the unloading rely on it.
    _isHaveStone = isVisiable;
}

void AntFsm::SetAnimStoneTypeVisiable(bool isVisiable, AntSkillType antSkillType) {
    if (AntOutfit* o = outfit()) o->SetAnimStoneTypeVisiable(isVisiable, antSkillType);
}

void AntFsm::PlayWorkToolsAnim(bool isPlay, AntSkillType antSkillType) {
    if (AntOutfit* o = outfit()) o->PlayWorkToolsAnim(isPlay, antSkillType);
}

void AntFsm::SetRunEffectVisiable(bool visible) {
    if (AntOutfit* o = outfit()) o->SetRunEffectVisiable(visible);
}

bool AntFsm::IsRunEffectVisiable() const {
    const AntOutfit* o = outfit();
    return o && o->IsRunEffectVisiable();
}

TesselEngine::Transform* AntFsm::AntTransform() {
    return transform();
}

std::optional<AntWalkStone> AntFsm::WalkStone(const StoneCompPtr& stone) {
    // The result is a snapshot: whether the stone is dug out is read now, and a later change shows
    // only in a new call.
    if (!stone) return std::nullopt;
    AntWalkStone w;
    w.isHouseStone = stone->StoneType == StoneType::HouseStone;
    w.isDigOver = stone->IsDigOver;
    w.stonePos = stone->StonePos;
    w.digPath = stone->DigPath;
    return w;
}

}  // namespace Nq::Game::AI
