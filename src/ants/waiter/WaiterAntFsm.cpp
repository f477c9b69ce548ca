/*
 * Sets up a waiter ant's rig, finds its next room and wires the four states together. Awake
 * gathers the animator, tools, rest sign and countdown bar, and InitWaiterAnt then binds the ant
 * to its record, which decides its type, tools and hat. The states call back into this class: Work
 * asks CheckAndGetNextWork for a room and reads the clip lengths as its timers, while Rest and
 * Work show or hide the tools and the rest props. The ids of the last room found stay stored here,
 * and Moyu starts its walk from them.
 */
#include "ants/waiter/WaiterAntFsm.h"

#include <nlohmann/json.hpp>

#include "ants/AntManager.h"
#include "ants/waiter/WaiterAntStates.h"
#include "ants/waiter/WaiterAntTriggers.h"
#include "core/app/GameGlobal.h"
#include "core/res/ResManager.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserHouseInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/WaiterAntInfo.h"
#include "data/stores/UserAllHouseData.h"
#include "data/tables/AntData.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/world/Renderer.h"
#include "world/GameManager.h"

namespace Nq::Game::AI {

using namespace TesselEngine;


namespace {
using RefList = std::vector<ObjectRef<GameObject>>;

void ShowAll(const RefList& parts, bool visible) {
    for (const auto& p : parts)
        if (p) p->SetActive(visible);
}

// Opened or renting (the statuses above 5).
bool IsOpen(const Data::UserHouseInfo& h) {
    return static_cast<int>(h.HouseStatus) > 5;
}
}  // namespace

void WaiterAntFsm::Awake() {
    // InitWaiterAnt calls this directly, so it can run twice; without the guard the tool lists
    // would hold each part twice.
    if (m_SetUp) return;
    m_SetUp = true;
    Transform* root = transform();
    Transform* model = root->childCount() > 0 ? root->GetChild(0) : nullptr;
    if (model) _animator = model->gameObject()->GetComponent<Animator>();
    _WaiterAntTypeId = Animator::StringToHash("WaiterAntType");
    _CurStatusId = Animator::StringToHash("CurStatus");
    _HaveToolId = Animator::StringToHash("HaveTool");
    _zhaoshouId = Animator::StringToHash("zhaoshou");
    // These lengths are the durations the work state waits for. Without an animator they stay 0,
    // and a timed step then ends on its first tick.
    if (Animator* a = _animator.get()) {
        _GetToolAnimTime = a->GetClipLength("GetTool");
        _WorkQDAnimTime = a->GetClipLength("Work_QD");
        _WorkSBAnimTime = a->GetClipLength("Work_SB");
        _WorkLBAnimTime = a->GetClipLength("Work_LB");
    }
    if (Transform* rest = root->Find("RestAnim")) {
        m_RestAnimGo = rest->gameObject();
        m_RestAnimGo->SetActive(false);
    }
    // The bar needs both RestTime and its Sp_Process child with a renderer. If just the child or
    // renderer is missing, the bar object still shows but restSpProcessMat stays null and the rest
    // state runs no countdown.
    if (Transform* bar = root->Find("RestTime")) {
        restTimeGo = bar->gameObject();
        if (Transform* fill = bar->Find("Sp_Process"))
            if (auto* r = fill->gameObject()->GetComponent<Renderer>()) restSpProcessMat = r->material();
        restTimeGo->SetActive(false);
    }
    // Adds a part to its list and hides it until the tool is taken. A name the model lacks is
    // skipped, so the list gets shorter and the indexes used by ToolOf count found parts, not the
    // names tried.
    auto tool = [&](RefList& into, const char* name) {
        if (Transform* t = model ? model->Find(name) : nullptr) {
            into.emplace_back(t->gameObject());
            t->gameObject()->SetActive(false);
        }
    };
    tool(_Qiandai, "dr_bagofmoney02");
    tool(_Qiandai, "joint4_C_Grp1");
    tool(_Saobao, "dr_broom");
    tool(_Laba, "dr_speaker");
    _Work_QD_WaitTIme = 2.15f;
    _Head_M = model ? model->Find(kHeadBone) : nullptr;
    _MoveSpeed = 1.5f;
}

// Drops the references to the manager, record, table row and bar material before the base class
// tears down the machine.
void WaiterAntFsm::OnDestroy() {
    _antMgr.reset();
    CurWaiterAntInfo.reset();
    WaiterAntEntity = nullptr;
    _Qiandai.clear();
    _Saobao.clear();
    _Laba.clear();
    restSpProcessMat = nullptr;
    FSMBase::OnDestroy();
}

void WaiterAntFsm::InitWaiterAnt(int mapId, int branchId, std::shared_ptr<Data::WaiterAntInfo> waiterAntInfo,
                                 AntManager* antManager) {
    // Run first because the tool lists, head bone and animator used below are filled there, and
    // this call may come before the engine's own Awake.
    Awake();
    MapId = mapId;
    BranchId = branchId;
    _antMgr = antManager;
    CurWaiterAntInfo = std::move(waiterAntInfo);
    // The type has to be set before the table lookup, the tools and the animator parameter, which
    // all depend on it. With no record the type keeps the value it had.
    if (CurWaiterAntInfo) {
        WaiterAntUId = CurWaiterAntInfo->Uid.str();
        WaiterAntType = CurWaiterAntInfo->WaiterAntType;
    }
    WaiterAntEntity = Data::ModelDataRoot::Instance().GetData<Data::AntData>().GetAntWaiterEntity(mapId, branchId,
                                                                                                 WaiterAntType);
    InitWaiterAntTools();
    if (Animator* a = _animator.get()) a->SetInteger(_WaiterAntTypeId, static_cast<int>(WaiterAntType));
}

void WaiterAntFsm::InitWaiterAntTools() {
    ShowAll(_Qiandai, false);
    ShowAll(_Saobao, false);
    ShowAll(_Laba, false);
    // Removes the earlier hat so that a second InitWaiterAnt does not leave two on the head.
    if (_WaiterAntHat) Object::DestroyImmediate(_WaiterAntHat.get());
    _WaiterAntHat = nullptr;
    const char* hat = nullptr;
    if (WaiterAntType == Data::WaiterAntType::CollectMoney || WaiterAntType == Data::WaiterAntType::ClearDust)
        hat = "WaiterAnt_Head_1";
    else if (WaiterAntType == Data::WaiterAntType::AutoPublicity)
        hat = "WaiterAnt_Head_3";
    // A type without a hat, or a model without the head bone, simply stays bareheaded.
    if (!hat || !_Head_M) return;
    if (auto asset = ResManager::Instance()->Load("Prefab/Ant", hat, true); asset && asset->AsTemplate())
        _WaiterAntHat = Object::Instantiate(asset->AsTemplate(), _Head_M.get());
}

// Gives null for a type without tools or for an index out of range. With both money parts found,
// CollectMoney answers part 0 and 1, and part 2 is null.
GameObject* WaiterAntFsm::ToolOf(Data::WaiterAntType type, int part) const {
    const RefList* list = type == Data::WaiterAntType::CollectMoney ? &_Qiandai
                          : type == Data::WaiterAntType::ClearDust  ? &_Saobao
                          : type == Data::WaiterAntType::AutoPublicity ? &_Laba
                                                                 : nullptr;
    if (!list || part < 0 || part >= static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<size_t>(part)].get();
}

void WaiterAntFsm::SetToolsVisiable(bool isVisiable) {
    if (WaiterAntType == Data::WaiterAntType::CollectMoney) ShowAll(_Qiandai, isVisiable);
    if (WaiterAntType == Data::WaiterAntType::ClearDust) ShowAll(_Saobao, isVisiable);
    if (WaiterAntType == Data::WaiterAntType::AutoPublicity) ShowAll(_Laba, isVisiable);
    // The work state reads this flag to decide whether the ant must first fetch its tool, so it
    // has to change together with what is visible.
    _HaveTool = isVisiable;
    if (Animator* a = _animator.get()) a->SetBool(_HaveToolId, isVisiable);
}

void WaiterAntFsm::PlayRestAnim(bool isPlay) {
    if (!m_RestAnimGo) return;
    m_RestAnimGo->SetActive(isPlay);
    // Resets the rotation so that the sign does not keep the turn of the ant it hangs under. It is
    // done at each showing because the ant may have turned since.
    if (isPlay) m_RestAnimGo->transform()->SetRotation(Math3D::Identity());
}

void WaiterAntFsm::SetRestProcess(bool isShow) {
    if (!restTimeGo) return;
    restTimeGo->SetActive(isShow);
    if (isShow) restTimeGo->transform()->SetRotation(Math3D::Identity());
}

void WaiterAntFsm::SetAnimStatus(int value) {
    if (Animator* a = _animator.get()) a->SetInteger(_CurStatusId, value);
}

// Without a record this is 0, which is neither work nor rest.
int WaiterAntFsm::CurStatus() const {
    return CurWaiterAntInfo ? CurWaiterAntInfo->CurStatus : 0;
}

bool WaiterAntFsm::IsNewUnLock() const {
    return CurWaiterAntInfo && CurWaiterAntInfo->IsNewUnLock;
}

bool WaiterAntFsm::IsShownWithEffects() const {
    GameManager* gm = Object::FindObjectOfType<GameManager>();
    return gm && gm->BranchId == BranchId && GameGlobal::IntoUISceneType == UISceneType::Main &&
           !GameGlobal::IsHideEffect;
}

// --- finding work ---

std::shared_ptr<Data::UserHouseInfo> WaiterAntFsm::GetNextCollectMoneyHouse() const {
    // Returns the first match in list order, so the same room is chosen again for as long as it is
    // open and its gold stays above zero.
    auto houses = Data::UserDataRoot::Instance().GetData<Data::UserAllHouseData>().GetInfo(MapId);
    if (!houses) return nullptr;
    for (const auto& h : houses->GetHouseInfos(BranchId))
        if (h && IsOpen(*h) && h->CurGoldNum > 0) return h;
    return nullptr;
}

std::shared_ptr<Data::UserHouseInfo> WaiterAntFsm::GetNextClearDustHouse() const {
    // Same search as for rent, but by dust; a room with gold and no dust is passed over.
    auto houses = Data::UserDataRoot::Instance().GetData<Data::UserAllHouseData>().GetInfo(MapId);
    if (!houses) return nullptr;
    for (const auto& h : houses->GetHouseInfos(BranchId))
        if (h && IsOpen(*h) && h->CurDustNum > 0) return h;
    return nullptr;
}

// Answers without storing anything, so it can be asked at any time; CheckAndGetNextWork is the one
// that changes the current room.
bool WaiterAntFsm::CheckHaveWork() const {
    switch (WaiterAntType) {
    case Data::WaiterAntType::CollectMoney: return GetNextCollectMoneyHouse() != nullptr;
    case Data::WaiterAntType::ClearDust: return GetNextClearDustHouse() != nullptr;
    case Data::WaiterAntType::AutoPublicity: return true;
    default: return false;
    }
}

bool WaiterAntFsm::CheckAndGetNextWork() {
    std::shared_ptr<Data::UserHouseInfo> room;
    switch (WaiterAntType) {
    case Data::WaiterAntType::CollectMoney: room = GetNextCollectMoneyHouse(); break;
    case Data::WaiterAntType::ClearDust: room = GetNextClearDustHouse(); break;
    // Publicity needs no room, so the work ids are left untouched.
    case Data::WaiterAntType::AutoPublicity: _HaveWork = true; return _HaveWork;
    default: return _HaveWork;
    }
    // When nothing is found, just the flag drops. The room ids keep the last room served, because
    // Moyu uses them to know which road the ant is standing on.
    _HaveWork = room != nullptr;
    if (room) {
        CurWorkBranchId = room->BranchId;
        CurWorkHouseId = room->HouseId;
    }
    return _HaveWork;
}

// --- the machine ---

void WaiterAntFsm::InitFSM() {
    RegisterWaiterAntTriggers();
    // Idle, Moyu and Work can each go to Rest, Work and Moyu lead to each other, and Rest leads
    // back to Work. No edge returns to Idle, so its placing at the start position is not repeated
    // by these transitions.
    auto idle = FSMState::Create<WaiterAntIdleState>();
    idle->AddTriggerMap("StartWork", static_cast<int>(WaiterAntStateId::Wrok));
    idle->AddTriggerMap("StartRest", static_cast<int>(WaiterAntStateId::Rest));
    auto moyu = FSMState::Create<WaiterAntMoyuState>();
    moyu->AddTriggerMap("HaveWork", static_cast<int>(WaiterAntStateId::Wrok));
    moyu->AddTriggerMap("StartRest", static_cast<int>(WaiterAntStateId::Rest));
    auto work = FSMState::Create<WaiterAntWorkState>();
    work->AddTriggerMap("NoWork", static_cast<int>(WaiterAntStateId::Moyu));
    work->AddTriggerMap("StartRest", static_cast<int>(WaiterAntStateId::Rest));
    auto rest = FSMState::Create<WaiterAntRestState>();
    rest->AddTriggerMap("StartWork", static_cast<int>(WaiterAntStateId::Wrok));
    m_States.push_back(std::move(idle));
    m_States.push_back(std::move(moyu));
    m_States.push_back(std::move(work));
    m_States.push_back(std::move(rest));
    // StartStateId is copied here, so ReadProperties must have run before for its value to count.
    DefaultStateId = static_cast<int>(StartStateId);
}

void WaiterAntFsm::ReadProperties(const nlohmann::json& props) {
    FSMBase::ReadProperties(props);
    // Data without the key gives 0, which is Idle.
    StartStateId = static_cast<WaiterAntStateId>(props.value("StartStateId", 0));
}

}  // namespace Nq::Game::AI
