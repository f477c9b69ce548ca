/*
 * Builds the visible rooms of one map from the saved records and keeps them in step with bus
 * messages. Init reads the records, loads a model for every opened branch, then places a control
 * on each recorded room at its model's position. Two maps keyed by branch id, one of models and
 * one of control lists, are the shared state: loading fills them, and later calls find their
 * target there and quietly do nothing when it is absent. The nested receiver turns messages into
 * calls on the manager, while Update separately watches for a tap on the garden entrance.
 */
#include "world/MapManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/res/GameObjectPool.h"
#include "core/res/ResManager.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserGardenInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserMapInfos.h"
#include "data/stores/UserAllBuildData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserGardenData.h"
#include "data/stores/UserMapData.h"
#include "data/tables/MainMenuViewTipType.h"
#include "engine/base/Debug.h"
#include "engine/loop/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/LayerMask.h"
#include "engine/world/Physics.h"
#include "rooms/HouseCtrl.h"
#include "world/MapCameraControl.h"
#include "world/MapInfo.h"

namespace Nq::Game {

using Data::UserDataRoot;
using Data::UserHouseInfo;
using Data::UserHouseStatus;
using TesselEngine::Debug;
using TesselEngine::GameObject;
using TesselEngine::LogKind;

namespace {

// Without an application object the message is dropped, so callers need no check of their own.
void Post(Message msg) {
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(std::move(msg));
}

// Statuses whose stone covers are gone: dug, paused, building, opened, renting.
bool CoversGone(UserHouseStatus s) {
    return s == UserHouseStatus::UHS_DigComp || s == UserHouseStatus::UHS_DigPause ||
           s == UserHouseStatus::UHS_Building || s == UserHouseStatus::UHS_Opened || s == UserHouseStatus::UHS_Renting;
}

// An empty anchor is skipped, which lets callers pass the special covers that many rooms may lack.
void Hide(const MapInfo::TfRef& t) {
    if (TesselEngine::Transform* tf = t.get()) tf->gameObject()->SetActive(false);
}

}  // namespace

// --- life-cycle ---

void MapManager::FindHolders() {
    // Reuses a child of that name before creating one, so calling FindHolders again does not pile
    // up holders. The result can still be null when creation fails.
    auto holder = [&](const char* name) {
        GameObject* go = gameObject()->FindChild(name);
        if (!go) go = GameObject::Create(name, transform());
        return go ? go->transform() : nullptr;
    };
    m_MapsTf = holder("Maps");
    m_HoustCtrlsTf = holder("HouseCtrls");
}

// The order matters: ids and holders first, since loading builds model names from m_CurMapId and
// parents under the holders; then the records; then the branch models; the rooms last, because
// they take their positions and covers from the models.
void MapManager::Init(int mapId, int branchId) {
    // 1.
    m_CurMapId = mapId;
    m_CurBranchId = branchId;
    FindHolders();
    m_AllMapInfo_Dic.clear();
    m_AllHouseCtrl_Dic.clear();
    // 2.
    UserDataRoot& root = UserDataRoot::Instance();
    m_UserHouseInfos = root.GetData<Data::UserAllHouseData>().GetInfo(mapId);
    // Cleared before the search, so a map without a record ends up with none instead of keeping
    // the record of the map shown before.
    m_UserMapInfo.reset();
    for (const auto& m : root.GetData<Data::UserMapData>().GetInfo(-1)->UserMapInfo_List)
        if (m && m->MapId == mapId) {
            m_UserMapInfo = m;
            break;
        }
    m_UserGardenInfo = root.GetData<Data::UserGardenData>().GetInfo(mapId);
    // 3.
    if (m_UserMapInfo) {
        const auto branches = m_UserMapInfo->CurOpenBranchs;  // a copy: loading never opens branches
        for (const auto& b : branches) {
            if (!b) continue;
            // The branch's model and control list exist before the unlock rules run for it.
            LoadMapBranch(b->BranchId);
            JudgeHaveUnlockHouse(b->MapId, b->BranchId);
        }
    } else {
        Debug::LogFormat(LogKind::Error, "MapManager: map {0} has no record of opened branches", mapId);
    }
    // 4.
    LoadAllHouse();
}

// The receiver doubles as the registered flag: a second call returns at once until UnRegisterEvent
// has cleared it, so messages are not handled twice.
void MapManager::RegisterEvent() {
    if (m_BindProcesser) return;
    m_BindProcesser = std::make_shared<BindProcesse_MM>(this);
    GameMain* main = GameMain::Instance();
    // Remembered together with the id, because the id means something only to the bus that issued
    // it. An id of 0 stands for no binding.
    m_BindMain = main;
    m_BindId = main ? main->bindToMessage(m_BindProcesser) : 0;
}

// May be called repeatedly: once the receiver is cleared, further calls return at once, so
// OnDestroy can follow an explicit unregister.
void MapManager::UnRegisterEvent() {
    if (!m_BindProcesser) return;
    // Only the bus that gave the id: ids count per bus. Nothing is looked up or made while
    // the scene is torn down.
    if (GameMain* main = m_BindMain.get(); main && m_BindId != 0) main->unbindToMessage(m_BindId);
    m_BindMain.reset();
    m_BindId = 0;
    m_BindProcesser.reset();
}

void MapManager::OnDestroy() {
    UnRegisterEvent();
}

void MapManager::UnlockNewBranch(int mapId, int branchId, bool isNewMap) {
    (void)isNewMap;
    // A branch of another map has no model here, so only the unlock rules run for it, with its own
    // map id. For the shown map the model is loaded first.
    if (mapId != m_CurMapId) {
        JudgeHaveUnlockHouse(mapId, branchId);
        return;
    }
    LoadMapBranch(branchId);
    JudgeHaveUnlockHouse(branchId);
}

// Moves only the ids; nothing is loaded, hidden or refreshed. GoldUpdateShow and the upgrade
// handler use the new branch from their next call on.
void MapManager::SwitchMapBranch(int mapId, int branchId) {
    m_CurMapId = mapId;
    m_CurBranchId = branchId;
}

// --- loading ---

void MapManager::LoadMapBranch(int branchId) {
    if (!m_MapsTf) FindHolders();
    // Gives the branch a control list even if its model fails to load below. An existing list is
    // left untouched.
    m_AllHouseCtrl_Dic.try_emplace(branchId);
    // Both tests are needed: an entry may remain while the model it refers to is gone, and then
    // the branch is loaded again.
    if (m_AllMapInfo_Dic.count(branchId) && m_AllMapInfo_Dic[branchId]) return;  // already shown
    // For map 1 and branch 2 the name is Map_1_2.
    const std::string name = fmt::format("Map_{0}_{1}", m_CurMapId, branchId);
    std::shared_ptr<ResAsset> asset = ResManager::Instance()->Load("Prefab/Map", name, true);
    if (!asset || !asset->AsTemplate()) {
        Debug::LogFormat(LogKind::Error, "MapManager: the branch model Prefab/Map/{0} cannot be loaded", name);
        // No entry is stored on failure, so GetMapInfo answers null for this branch and a later
        // call tries the load again.
        return;
    }
    GameObject* model = TesselEngine::Object::Instantiate(asset->AsTemplate(), m_MapsTf.get());
    if (!model) return;
    model->transform()->SetLocalRotation(TesselEngine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    // Spaces the branches 200 units apart along x: branch 1 lands at 0, branch 2 at 200, branch 3
    // at 400. Must precede info->Init, which expects a placed model.
    model->transform()->SetPosition(Vector3(200.0f * static_cast<float>(branchId) - 200.0f, 0.0f, 0.0f));
    MapInfo* info = model->GetComponent<MapInfo>();
    // Added only when the model does not carry the component, because one from the model brings
    // its own settings, such as the child paths of the garden stones.
    if (!info) info = model->AddComponent<MapInfo>();
    info->Init(m_CurMapId, branchId);
    // Stored only after Init has collected the anchors, so whoever finds the entry can use them.
    m_AllMapInfo_Dic[branchId] = info;
}

// Gives every record its control, then lets the record of room 1 alone decide the state of its
// branch's garden stone.
void MapManager::LoadAllHouse() {
    if (!m_UserHouseInfos) return;
    const auto records = m_UserHouseInfos->UserHouseInfo_List;  // a copy: controls may add records
    for (const auto& record : records) {
        if (!record) continue;
        LoadHouse(record);
        if (record->HouseId != 1) continue;
        const UserHouseStatus s = record->HouseStatus;
        // Compares by numeric value, so the order of the enum matters: a status inserted before or
        // after UHS_Building changes which rooms open the garden.
        if (static_cast<int>(s) >= static_cast<int>(UserHouseStatus::UHS_Building)) {
            SetCaodiStone(record->BranchId, false);
        } else if (s == UserHouseStatus::UHS_DigComp || s == UserHouseStatus::UHS_DigPause) {
            const Data::UserBuildInfo* job = UserDataRoot::Instance()
                                                 .GetData<Data::UserAllBuildData>()
                                                 .GetInfo(m_CurMapId)
                                                 ->GetUserBuildInfo(record->BranchId);
            // While room 1 is dug or paused, the job decides: with 0 roads dug the stone is left
            // as it is, with 1 or more it goes. A missing job counts as dug.
            if (!job || job->HaveDigRoadCount() >= 1) SetCaodiStone(record->BranchId, false);
        }
    }
}

void MapManager::HideStoneCovers(int branchId, int houseId) {
    MapInfo* info = GetMapInfo(branchId);
    if (!info) return;
    // houseIndexs and the four anchor lists run in parallel, so position i must exist in all of
    // them. With houseIndexs {1, 2, 3}, room 2 hides the covers at position 1. The first match
    // ends the search.
    for (std::size_t i = 0; i < info->houseIndexs.size(); ++i) {
        if (info->houseIndexs[i] != houseId) continue;
        Hide(info->tf_RoadModels[i]);
        Hide(info->tf_HouseModels[i]);
        Hide(info->tf_SpecialRoadModels[i]);
        Hide(info->tf_SpecialHouseModels[i]);
        return;
    }
}

void MapManager::LoadHouse(const std::shared_ptr<UserHouseInfo>& record) {
    if (!record) return;
    // Rooms in other statuses keep their covers and their stairs as the model has them, but still
    // get a control.
    if (CoversGone(record->HouseStatus)) {
        HideStoneCovers(record->BranchId, record->HouseId);
        LoadStairway(record->BranchId, record->HouseId);
    }
    LoadHouseCtrl(record);
}

void MapManager::LoadHouseCtrl(const std::shared_ptr<UserHouseInfo>& record) {
    if (!record) return;
    if (!m_HoustCtrlsTf) FindHolders();
    GameObject* go = nullptr;
    // The pool is tried first; a bare object is the fallback, so that a missing template costs the
    // room its look but not its control.
    if (GameObjectPool* pool = GameObjectPool::Instance()) go = pool->GetGo("Prefab/Map", "HouseCtrl");
    if (!go) {
        // The room still needs its control: the rules and the ants reach rooms through it.
        Debug::LogError("MapManager: the room control template Prefab/Map/HouseCtrl cannot be had");
        go = GameObject::Create("HouseCtrl");
        if (!go) return;
    }
    // Parent first, world position second, so attaching to the holder cannot shift a position
    // already set.
    go->transform()->SetParent(m_HoustCtrlsTf.get(), false);
    if (MapInfo* info = GetMapInfo(record->BranchId)) {
        for (std::size_t i = 0; i < info->houseIndexs.size(); ++i)
            if (info->houseIndexs[i] == record->HouseId) {
                // With no model, no matching row or an empty anchor the position is simply not
                // set; the control is created all the same.
                if (TesselEngine::Transform* model = info->tf_HouseModels[i].get())
                    go->transform()->SetPosition(model->position());
                break;
            }
    }
    go->SetName(fmt::format("HouseCtrl_{0}_{1}", record->BranchId, record->HouseId));
    // A pooled object may already carry a HouseCtrl; adding blindly would leave two on one object.
    HouseCtrl* ctrl = go->GetComponent<HouseCtrl>();
    if (!ctrl) ctrl = go->AddComponent<HouseCtrl>();
    // Ids are set before the control joins the list, because GetHouseCtrl tells rooms apart by
    // HouseId().
    ctrl->Init(m_CurMapId, record->BranchId, record->HouseId);
    m_AllHouseCtrl_Dic[record->BranchId].emplace_back(ctrl);
}

// Stairs are matched by name among the direct children of the stairways anchor: room 3 shows each
// inactive child called Stair_3. Stairs are only ever switched on here, so repeated calls do no
// harm.
void MapManager::LoadStairway(int branchId, int houseId) {
    MapInfo* info = GetMapInfo(branchId);
    TesselEngine::Transform* stairs = info ? info->m_StairwaysTf.get() : nullptr;
    if (!stairs) return;
    const std::string name = "Stair_" + std::to_string(houseId);
    for (int i = 0; i < stairs->childCount(); ++i) {
        GameObject* child = stairs->GetChild(i)->gameObject();
        if (!child->activeSelf() && child->name() == name) child->SetActive(true);
    }
}

// --- branch-model switches ---

void MapManager::SetCaodiStone(int branchId, bool isVisiable) {
    MapInfo* info = GetMapInfo(branchId);
    if (!info) return;
    // The two objects are opposites: exactly one should show. Each is checked separately, so a
    // model with just one of them still switches that one.
    if (GameObject* stone = info->CaodiStoneGo.get()) stone->SetActive(isVisiable);
    if (GameObject* full = info->CaodiFullGo.get()) full->SetActive(!isVisiable);
}

void MapManager::SetGardenEnter(int branchId, bool isVisiable) {
    if (MapInfo* info = GetMapInfo(branchId)) info->SetGardenEnter(isVisiable);
}

// The customer manager reports a full branch here; the sign's flip stays with MapInfo.
void MapManager::SetHouseFull(int branchId, bool isFull) {
    (void)branchId;
    (void)isFull;
}

// --- room controls ---

MapInfo* MapManager::GetMapInfo(int branchId) const {
    auto it = m_AllMapInfo_Dic.find(branchId);
    return it == m_AllMapInfo_Dic.end() ? nullptr : it->second.get();
}

// Builds a fresh list of the controls that still exist, in the order they were loaded. Callers
// loop over this copy, so a control that causes rooms to be added does not disturb the loop. The
// pointers are for immediate use, not for keeping.
std::vector<HouseCtrl*> MapManager::GetHouseCtrls(int branchId) const {
    std::vector<HouseCtrl*> out;
    auto it = m_AllHouseCtrl_Dic.find(branchId);
    if (it == m_AllHouseCtrl_Dic.end()) return out;
    for (const auto& c : it->second)
        if (HouseCtrl* ctrl = c.get()) out.push_back(ctrl);
    return out;
}

// Linear search; if a room had two controls, the first loaded would answer. Null covers an unknown
// branch, an unknown room and a control that is gone.
HouseCtrl* MapManager::GetHouseCtrl(int branchId, int houseId) const {
    for (HouseCtrl* ctrl : GetHouseCtrls(branchId))
        if (ctrl->HouseId() == houseId) return ctrl;
    return nullptr;
}

std::vector<int> MapManager::LoadedBranchIds() const {
    std::vector<int> out;
    for (const auto& [id, info] : m_AllMapInfo_Dic)
        if (info) out.push_back(id);
    return out;
}

void MapManager::UpdateHouseShow() {
    if (!m_UserMapInfo) return;
    for (const auto& b : m_UserMapInfo->CurOpenBranchs)
        if (b) UpdateHouseShow(b->BranchId);
}

void MapManager::UpdateHouseShow(int branchId) {
    for (HouseCtrl* ctrl : GetHouseCtrls(branchId)) ctrl->ShowHouseInfo();
}

void MapManager::UpdateHouseShow(int branchId, int houseId) {
    if (HouseCtrl* ctrl = GetHouseCtrl(branchId, houseId)) ctrl->ShowHouseInfo();
}

// The new status is read from the record, not passed in, so the record must be updated before the
// message is sent. Covers are only hidden here; no status brings them back.
void MapManager::HouseStatusChange(int branchId, int houseId) {
    const UserHouseInfo* record = m_UserHouseInfos ? m_UserHouseInfos->GetUserHouseInfo(branchId, houseId) : nullptr;
    if (!record) return;
    if (CoversGone(record->HouseStatus)) HideStoneCovers(branchId, houseId);
    UpdateHouseShow(branchId, houseId);
}

void MapManager::EndBuildHouse(int branchId, int houseId) {
    (void)houseId;
    // Refreshes the rooms of all opened branches, not just the finished one, then runs the unlock
    // rules for the branch concerned.
    UpdateHouseShow();
    JudgeHaveUnlockHouse(branchId);
}

void MapManager::HouseUpgreadShow(int branchId, int houseId, Data::HouseUpgradeType type) {
    // Only a price upgrade refreshes the room's upgrade display; other types end here.
    if (type != Data::HouseUpgradeType::Price) return;
    if (HouseCtrl* ctrl = GetHouseCtrl(branchId, houseId)) ctrl->UpgradeHouseShowInfo(false);
}

void MapManager::UpdateHouseUnlockTipShow() {
    if (!m_UserMapInfo) return;
    for (const auto& b : m_UserMapInfo->CurOpenBranchs)
        if (b) UpdateHouseUnlockTipShow(b->BranchId);
}

void MapManager::UpdateHouseUnlockTipShow(int branchId) {
    for (HouseCtrl* ctrl : GetHouseCtrls(branchId)) ctrl->UpdUnlockTipInfo();
}

// Limited to the current branch, so a change of gold does not touch the rooms of the others.
void MapManager::GoldUpdateShow() {
    for (HouseCtrl* ctrl : GetHouseCtrls(m_CurBranchId)) ctrl->UpgradeHouseShowInfo(false);
}

// goldNum may be null, when the message carried no number, and is handed on as it is. It points
// into the message, so it is valid only during the call.
void MapManager::DropGold(int branchId, int houseId, const NQ::Core::Num::IdleNum* goldNum, bool isSpawnDiamond) {
    if (HouseCtrl* ctrl = GetHouseCtrl(branchId, houseId)) ctrl->DropGold(goldNum, isSpawnDiamond);
}

void MapManager::BegingRentHouse(int branchId, int houseId, int animId) {
    if (HouseCtrl* ctrl = GetHouseCtrl(branchId, houseId)) ctrl->BegingRentHouse(animId);
}

void MapManager::EndingRentHouse(int branchId, int houseId) {
    if (HouseCtrl* ctrl = GetHouseCtrl(branchId, houseId)) ctrl->EndingRentHouse();
}

void MapManager::ClearHouseDust(int branchId) {
    for (HouseCtrl* ctrl : GetHouseCtrls(branchId)) ctrl->ClearOnceDust();
}

void MapManager::ClearHouseDust(int branchId, int houseId) {
    if (HouseCtrl* ctrl = GetHouseCtrl(branchId, houseId)) ctrl->ClearOnceDust();
}

int MapManager::CollectHouseRentGold(int branchId, int collectMaxNum) {
    // Needed because the loop stops on equality: a limit of -1 would never match count, and every
    // room would be collected.
    if (collectMaxNum <= 0) return 0;
    int count = 0;
    for (HouseCtrl* ctrl : GetHouseCtrls(branchId)) {
        // Checked before the next room is asked, so none is started beyond the limit. With a limit
        // of 2 and rooms answering no, yes, yes, the loop stops at the fourth room and returns 2;
        // the refusal does not use up the limit.
        if (count == collectMaxNum) break;
        if (ctrl->CollectRentGold()) ++count;
    }
    return count;
}

void MapManager::CollectHouseRentGole(int branchId, int houseId) {
    if (HouseCtrl* ctrl = GetHouseCtrl(branchId, houseId)) ctrl->CollectRentGold();
}

void MapManager::IntoFrowardHandler() {
    UpdateHouseShow();
}

// --- the garden entrance ---

void MapManager::Update() {
    GardenEntranceTap();
}

// A tap needs a press and a release that both hit the garden, with isClick carrying the press from
// one frame to a later one. It works only with the garden unlocked and the map camera enabled.
void MapManager::GardenEntranceTap() {
    if (!m_UserGardenInfo || !m_UserGardenInfo->IsUnlock) return;
    MapCameraControl* mapCamera = MapCameraControl::Instance();
    if (!mapCamera || !mapCamera->IsCameraEnable()) return;
    TesselEngine::Camera* cam = TesselEngine::Camera::main();
    if (!cam) return;
    using TesselEngine::Input;
    const TesselEngine::LayerMask garden = TesselEngine::LayerMask::GetMask("Garden");
    // Reads the pointer anew at each call, so press and release are each tested where they happen.
    // The mask restricts the ray to the Garden layer.
    auto hit = [&](TesselEngine::RaycastHit& h) {
        const Vector3 p = Input::mousePosition();
        return TesselEngine::Physics::RaycastFromScreen(*cam, TesselEngine::Vector2(p.x, p.y), h, garden);
    };
    // A press that begins on the interface is ignored, so using a button drawn over the entrance
    // does not open the garden.
    if (Input::GetMouseButtonDown(0) && !Input::IsPointerOverGameObject(-1)) {
        mouseDownPos = Input::mousePosition();
        TesselEngine::RaycastHit h;
        if (hit(h)) isClick = true;
    }
    // A separate test, not an else, so a press and release within one frame still count as a tap.
    if (isClick && Input::GetMouseButtonUp(0)) {
        // Cleared before the ray is cast: a release away from the garden ends the tap and cannot
        // be completed by a later one. The release also requires the Garden tag, where the press
        // needs only the layer.
        isClick = false;
        TesselEngine::RaycastHit h;
        if (hit(h) && h.collider() && h.collider()->CompareTag("Garden"))
            Post(MessageFactory::CreateMessage(GameMessageDefine::Main_Menu_Change_Msg,
                                               std::any(MainMenuViewTipType::Garden)));
    }
}

// --- the bus receiver ---

MapManager::BindProcesse_MM::BindProcesse_MM(MapManager* owner) : m_MapManager(owner) {}

const MessageHandlerTable& MapManager::BindProcesse_MM::GetMessageHandlers() const {
    using R = BindProcesse_MM;
    using D = GameMessageDefine;
    // Built once on first use and shared by all receivers. A new handler needs its row here as
    // well as its method, otherwise its message never reaches it.
    static const MessageHandlerTable table =
        MessageHandlerTable("Nq.Game.MapManager+BindProcesse_MM")
            .On(D::Start_Build_House, "Receive_Start_Build_House_Message", &R::Receive_Start_Build_House_Message)
            .On(D::End_Build_House, "Receive_End_Build_House_Message", &R::Receive_End_Build_House_Message)
            .On(D::House_Status_Change, "Receive_House_Status_Change_Message", &R::Receive_House_Status_Change_Message)
            .On(D::Upgrade_One_House_Success, "Receive_Upgrade_One_House_Success_Message",
                &R::Receive_Upgrade_One_House_Success_Message)
            .On(D::One_Animal_Rent_Start_House, "Receive_Animal_Rent_House_Begin_Message",
                &R::Receive_Animal_Rent_House_Begin_Message)
            .On(D::Animal_Rent_Over_Drop_Gold, "Receive_Animal_Rent_Over_Drop_Gold_Message",
                &R::Receive_Animal_Rent_Over_Drop_Gold_Message)
            .On(D::Update_User_Res_Gold, "Receive_Update_User_Res_Gold_Message",
                &R::Receive_Update_User_Res_Gold_Message)
            .On(D::Unlock_One_Ant_Skill, "Receive_Unlock_One_Ant_Skill_Message",
                &R::Receive_Unlock_One_Ant_Skill_Message)
            .On(D::House_Research_Msg, "Receive_House_Research_Message", &R::Receive_House_Research_Message);
    return table;
}

namespace {
void LogReceived(const Message& msg) {
    Debug::Log("收到消息 " + std::to_string(msg.what));
}

// Accepts a payload stored directly or through a shared_ptr, and answers null for another type or
// an empty shared_ptr. The match is exact: an int holding 2 is not found as an enum, which is why
// some handlers ask for both. The result points into the payload or the object it shares, so use
// it only while the message lives.
template <class T>
const T* Unbox(const std::any& obj) {
    if (const T* v = std::any_cast<T>(&obj)) return v;
    if (const auto* p = std::any_cast<std::shared_ptr<T>>(&obj)) return p->get();
    return nullptr;
}
}  // namespace

// In the handlers that name a room, arg1 is the branch id and arg2 the room id. The manager
// reference is checked each time, since the receiver can outlive it.
void MapManager::BindProcesse_MM::Receive_Start_Build_House_Message(Message& msg) {
    LogReceived(msg);
    if (MapManager* m = m_MapManager.get()) {
        m->UpdateHouseShow();
        m->LoadStairway(msg.arg1, msg.arg2);
    }
}

void MapManager::BindProcesse_MM::Receive_End_Build_House_Message(Message& msg) {
    LogReceived(msg);
    if (MapManager* m = m_MapManager.get()) m->EndBuildHouse(msg.arg1, msg.arg2);
}

void MapManager::BindProcesse_MM::Receive_House_Status_Change_Message(Message& msg) {
    LogReceived(msg);
    if (MapManager* m = m_MapManager.get()) m->HouseStatusChange(msg.arg1, msg.arg2);
}

void MapManager::BindProcesse_MM::Receive_Upgrade_One_House_Success_Message(Message& msg) {
    LogReceived(msg);
    MapManager* m = m_MapManager.get();
    if (!m) return;
    // The type may arrive as the enum or as a plain int. With neither, Movemont is used, which
    // HouseUpgreadShow ignores, so the price display stays while the unlock tips are still
    // refreshed.
    const auto* type = Unbox<Data::HouseUpgradeType>(msg.obj);
    const int* raw = Unbox<int>(msg.obj);
    const Data::HouseUpgradeType t = type  ? *type
                                     : raw ? static_cast<Data::HouseUpgradeType>(*raw)
                                           : Data::HouseUpgradeType::Movemont;
    m->HouseUpgreadShow(msg.arg1, msg.arg2, t);
    m->UpdateHouseUnlockTipShow(msg.arg1);
    // The rule takes no branch and so is run only when the upgraded room belongs to the current
    // one.
    if (msg.arg1 == m->curBranchId()) m->JudgeNextHouseUnlockByUpgradeLevel();
}

void MapManager::BindProcesse_MM::Receive_Animal_Rent_House_Begin_Message(Message& msg) {
    LogReceived(msg);
    MapManager* m = m_MapManager.get();
    const int* animId = Unbox<int>(msg.obj);
    // Without an int payload the rent still begins, with animId 0.
    if (m) m->BegingRentHouse(msg.arg1, msg.arg2, animId ? *animId : 0);
}

void MapManager::BindProcesse_MM::Receive_Animal_Rent_Over_Drop_Gold_Message(Message& msg) {
    LogReceived(msg);
    MapManager* m = m_MapManager.get();
    if (!m) return;
    // The gold is dropped before the rent is ended, both on the same room; a missing number does
    // not stop the rent from ending.
    m->DropGold(msg.arg1, msg.arg2, Unbox<NQ::Core::Num::IdleNum>(msg.obj), msg.bvalue);
    m->EndingRentHouse(msg.arg1, msg.arg2);
}

void MapManager::BindProcesse_MM::Receive_Update_User_Res_Gold_Message(Message& msg) {
    LogReceived(msg);
    if (MapManager* m = m_MapManager.get()) m->GoldUpdateShow();
}

void MapManager::BindProcesse_MM::Receive_Unlock_One_Ant_Skill_Message(Message& msg) {
    LogReceived(msg);
    if (MapManager* m = m_MapManager.get()) m->JudgeHaveUnlockHouse();
}

void MapManager::BindProcesse_MM::Receive_House_Research_Message(Message& msg) {
    LogReceived(msg);
    MapManager* m = m_MapManager.get();
    if (!m) return;
    // Tips are refreshed for all opened branches whatever the payload. The unlock rule below needs
    // a room type, as enum or int, and is left out when there is neither.
    m->UpdateHouseUnlockTipShow();
    const auto* type = Unbox<Data::HouseType>(msg.obj);
    const int* raw = Unbox<int>(msg.obj);
    if (type)
        m->JudgeNextHouseUnlockByHouseType(*type);
    else if (raw)
        m->JudgeNextHouseUnlockByHouseType(static_cast<Data::HouseType>(*raw));
}

}  // namespace Nq::Game
