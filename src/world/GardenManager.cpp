/*
 * Runs one map's garden, from the unlock test to the show of a newly bought piece. Init stores the
 * map id and fetches the records that the other methods read, so it has to come first; it then
 * loads an unlocked garden or tests whether a locked one may open. After that, bus messages drive
 * the work: the nested receiver passes them on to EndBuildHouse, BuyGardenItem, OpenGarden and
 * CloseGarden. LoadGarden rebuilds the model and hides the pieces not yet bought, and the
 * ShowGardenItem routine later reveals them one at a time. Two flags hold the state between
 * messages: m_IsShowEnd admits one show at a time, and isIntoGarden tells which view is up.
 */
#include "world/GardenManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/res/ResAsset.h"
#include "core/res/ResManager.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserGardenInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserMapInfos.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserGardenData.h"
#include "data/stores/UserMapData.h"
#include "data/tables/GardenData.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "uikit/effect/AnimPlayManager.h"
#include "uikit/toast/ToastManager.h"
#include "uikit/view/UIManager.h"
#include "world/MapCameraControl.h"
#include "world/MapManager.h"
#include "world/camera/GardenCameraControl.h"

namespace Nq::Game {

using Data::ModelDataRoot;
using Data::UserDataRoot;
using TesselEngine::Debug;
using TesselEngine::GameObject;
using TesselEngine::LogKind;

namespace {

constexpr const char* kMenuPath = "Prefab/UI/MainScene";
constexpr const char* kMenuName = "GardenMenuView";
constexpr const char* kShowEffect = "ShowGardenItemEffect";

// Without a GameMain the message is silently dropped.
void Post(int what) {
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(MessageFactory::CreateMessage(what));
}

}  // namespace

// The camera rig starts switched off, so the garden camera stays inactive until OpenGarden. If the
// rig or its component is missing, the ref stays empty, which is why later uses check it.
void GardenManager::Awake() {
    if (GameObject* rig = gameObject()->FindChild("GardenCamera")) {
        m_GardenCameraCtrl = rig->GetComponent<GardenCameraControl>();
        rig->SetActive(false);
    }
    m_IsShowEnd = true;
    isIntoGarden = false;
}

// --- life-cycle ---

void GardenManager::Init(int mapId, int branchId) {
    // The ids are set before the branch below because CanUnlock, UnclockGarden and LoadGarden read
    // the stored map id.
    m_CurMapId = mapId;
    m_CurBranchId = branchId;
    UserDataRoot& root = UserDataRoot::Instance();
    m_UserMapInfos = root.GetData<Data::UserMapData>().GetInfo(-1);
    m_UserGardenInfo = root.GetData<Data::UserGardenData>().GetInfo(mapId);
    // The test for a locked garden catches rooms that were already open when the scene started,
    // for which no End_Build_House message will come.
    if (m_UserGardenInfo->IsUnlock)
        LoadGarden(mapId);
    else
        JudgeGardenCanUnlock();
}

void GardenManager::RegisterEvent() {
    // The receiver doubles as the "registered" mark, so a second call adds no second binding that
    // would handle each message twice.
    if (m_BindProcesser) return;
    m_BindProcesser = std::make_shared<BindProcesse_GardenManager>(this);
    if (GameMain* main = GameMain::Instance()) m_BindId = main->bindToMessage(m_BindProcesser);
}

void GardenManager::UnRegisterEvent() {
    if (!m_BindProcesser) return;
    // Looked up, never made: this also runs while the scene is torn down.
    if (GameMain* main = TesselEngine::Object::FindObjectOfType<GameMain>(true)) main->unbindToMessage(m_BindId);
    m_BindId = 0;
    m_BindProcesser.reset();
}

// Harmless after an earlier UnRegisterEvent, which leaves no receiver and so makes this call
// return at once.
void GardenManager::OnDestroy() {
    UnRegisterEvent();
}

void GardenManager::UnlockNewBranch(int mapId, int branchId, bool isNewMap) {
    (void)isNewMap;
    // A branch of another map has no model here to light.
    if (mapId != m_CurMapId || !IsUnlock()) return;
    // Branches that were open earlier are lit by LoadGarden; this covers one opened while the
    // garden is already unlocked.
    if (MapManager* map = MapManager::Instance()) map->SetGardenEnter(branchId, true);
}

// --- unlocking and loading ---

bool GardenManager::IsUnlock() const {
    // Before Init has fetched the record the garden counts as locked.
    return m_UserGardenInfo && m_UserGardenInfo->IsUnlock;
}

// The comparison is strict: with a limit of 2, two open rooms give false and the third gives true.
bool GardenManager::CanUnlock() const {
    return UserDataRoot::Instance().GetData<Data::UserAllHouseData>().GetInfo(m_CurMapId)->GetOpenHouseNum(1) >
           kUnlockOpenHouseNum;
}

void GardenManager::JudgeGardenCanUnlock() {
    if (IsUnlock()) return;
    if (CanUnlock()) UnclockGarden();
}

void GardenManager::EndBuildHouse(int branchId, int houseId) {
    (void)houseId;
    // CanUnlock counts rooms of branch 1 alone, so a room finished in another branch cannot change
    // the answer.
    if (branchId != 1 || !m_UserGardenInfo || IsUnlock()) return;
    if (CanUnlock()) UnclockGarden();
}

void GardenManager::UnclockGarden() {
    if (!m_UserGardenInfo)
        m_UserGardenInfo = UserDataRoot::Instance().GetData<Data::UserGardenData>().GetInfo(m_CurMapId);
    // The flag is set before UpdateInfo so that the record handed to the store already says
    // unlocked.
    m_UserGardenInfo->IsUnlock = true;
    UserDataRoot::Instance().GetData<Data::UserGardenData>().UpdateInfo(m_UserGardenInfo, m_CurMapId);
    LoadGarden(m_CurMapId);
}

// Safe to call again, since the old model is destroyed first. The map used is the one Init stored,
// not the argument.
void GardenManager::LoadGarden(int mapId) {
    (void)mapId;
    // 1.
    if (MapManager* map = MapManager::Instance())
        if (m_UserMapInfos)
            if (const Data::UserMapInfo* rec = m_UserMapInfos->GetUserMapInfo(m_CurMapId))
                for (const auto& b : rec->CurOpenBranchs)
                    if (b) map->SetGardenEnter(b->BranchId, true);
    // 2.
    if (GameObject* old = m_GardenGo.get()) TesselEngine::Object::DestroyImmediate(old);
    // Both refs are emptied before loading, so a failed load leaves no garden rather than refs to
    // the destroyed one.
    m_GardenGo.reset();
    m_TF_GardenItemParent.reset();
    // 3.
    const std::string name = fmt::format("Garden_{0}", m_CurMapId);
    std::shared_ptr<ResAsset> asset = ResManager::Instance()->Load("Prefab/Map", name, true);
    GameObject* garden =
        asset && asset->AsTemplate() ? TesselEngine::Object::Instantiate(asset->AsTemplate(), transform()) : nullptr;
    if (!garden) {
        Debug::LogFormat(LogKind::Error, "花园加载失败，地图id[{0}]", m_CurMapId);
        return;
    }
    // 4.
    garden->transform()->SetLocalPosition(TesselEngine::Vector3(0.0f));
    garden->transform()->SetLocalScale(TesselEngine::Vector3(1.0f));
    garden->transform()->SetLocalRotation(TesselEngine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    m_GardenGo = garden;
    // Piece paths are looked up below the model's first child. A model without children leaves
    // this ref empty, and each piece lookup then ends in the error log.
    if (garden->transform()->childCount() > 0) m_TF_GardenItemParent = garden->transform()->GetChild(0);
    // 5.
    InitGardenGo();
}

void GardenManager::InitGardenGo() {
    if (!m_UserGardenInfo) return;
    const auto table = ModelDataRoot::Instance().GetData<Data::GardenData>().GetInfo(m_CurMapId);
    TesselEngine::Transform* parent = m_TF_GardenItemParent.get();
    const auto& bought = m_UserGardenInfo->UnlockGardenSeq_List;
    for (const ::GardenSeqBaseInfo& row : table->GardenSeqBaseInfo_List) {
        // Bought pieces are left as the prefab has them. With rows 1, 2, 3 and a bought list of 1
        // and 3, only piece 2 is hidden.
        if (std::find(bought.begin(), bought.end(), row.SeqId) != bought.end()) continue;
        TesselEngine::Transform* piece = parent ? parent->Find(row.ModelPath) : nullptr;
        // An empty path counts as missing whatever Find returned for it. One bad row is logged and
        // skipped, and the remaining rows are still handled.
        if (!piece || row.ModelPath.empty()) {
            Debug::LogFormat(LogKind::Error, "花园物件序号[{0}],找不到对应路径[{1}]", row.SeqId, row.ModelPath);
            continue;
        }
        piece->gameObject()->SetActive(false);
    }
}

// --- a bought piece ---

void GardenManager::BuyGardenItem(int itemId) {
    if (!m_UserGardenInfo) return;
    std::shared_ptr<Data::UserGardenItemInfo> item;
    for (const auto& i : m_UserGardenInfo->UserGardenItemInfo_List)
        if (i && i->ItemId == itemId) {
            item = i;
            break;
        }
    // The purchase is not made here; the count is only read, and must lie between 1 and MaxBuyNum.
    // A request that arrives during a running show starts nothing.
    if (!item || item->CurBuyNum <= 0 || item->CurBuyNum > item->MaxBuyNum || !m_IsShowEnd) return;
    m_CorShowGardenItem = StartCoroutine(ShowGardenItem(item), "ShowGardenItem");
}

// The record is taken by value, so the routine's own shared pointer keeps it alive across the
// waits. A full show takes about 2.1 seconds (0.1 + 0.5 + 0.5 + 1.0) plus one frame.
TesselEngine::Routine GardenManager::ShowGardenItem(std::shared_ptr<Data::UserGardenItemInfo> userItemInfo) {
    // 1.
    m_IsShowEnd = false;
    co_await TesselEngine::WaitForSeconds{0.1f};
    // 2.
    auto& table = ModelDataRoot::Instance().GetData<Data::GardenData>();
    const Data::GardenItemBaseInfo* itemRow = table.GetGardenItemBaseInfo(m_CurMapId, userItemInfo->ItemId);
    // The count starts at 1 and the index at 0: the first purchase reads entry 0, the third reads
    // entry 2.
    const int* seqId = itemRow ? itemRow->GetItemSeqId(userItemInfo->CurBuyNum - 1) : nullptr;
    const ::GardenSeqBaseInfo* seqRow = seqId ? table.GetGardenSeqBaseInfo(m_CurMapId, *seqId) : nullptr;
    TesselEngine::Transform* parent = m_TF_GardenItemParent.get();
    TesselEngine::Transform* piece =
        seqRow && parent && !seqRow->ModelPath.empty() ? parent->Find(seqRow->ModelPath) : nullptr;
    if (!piece) {
        Debug::LogFormat(LogKind::Error, "花园物件序号[{0}],找不到对应路径[{1}]", seqId ? *seqId : 0,
                         seqRow ? seqRow->ModelPath : std::string());
        // This early exit must raise the flag too, or BuyGardenItem would refuse every later show.
        m_IsShowEnd = true;
        co_return;
    }
    // LoadGarden may destroy the model during the waits, so the piece is reached again through a
    // ref and checked. The position is copied now, so the camera and the effect do not need the
    // piece.
    TesselEngine::ObjectRef<TesselEngine::Transform> pieceRef(piece);
    const TesselEngine::Vector3 at = piece->position();
    if (GardenCameraControl* cam = m_GardenCameraCtrl.get()) cam->MoveToPosition(at, 0.5f, nullptr);
    // Matches the 0.5 seconds given to the camera move, so the effect starts as the glide ends.
    co_await TesselEngine::WaitForSeconds{0.5f};
    // 3.
    if (AnimPlayManager* effects = AnimPlayManager::Instance())
        effects->DoFixedPosEffAnim(AnimPlayManager::kEffectPath, kShowEffect, at, 1.0f, nullptr);
    co_await TesselEngine::WaitForSeconds{0.5f};
    // 4.
    if (TesselEngine::Transform* p = pieceRef.get()) p->gameObject()->SetActive(true);
    co_await TesselEngine::WaitForSeconds{1.0f};
    // 5.
    Post(GameMessageDefine::Open_Garden_Item_Buy_View);
    // The flag stays down for one more frame after the message is posted, so a purchase handled
    // before then starts no show.
    co_await TesselEngine::NextFrame{};
    // 6.
    m_IsShowEnd = true;
}

// --- the garden view ---

void GardenManager::OpenGarden() {
    // A repeated open message changes nothing, and a locked garden answers with a toast while the
    // colony view stays.
    if (isIntoGarden) return;
    if (!IsUnlock()) {
        ToastManager::Instance()->ShowToast("Don`t Unlcok The Garden!");
        return;
    }
    isIntoGarden = true;
    if (GardenCameraControl* cam = m_GardenCameraCtrl.get()) cam->gameObject()->SetActive(true);
    if (MapCameraControl* map = MapCameraControl::Instance()) map->SetCameraVisiable(false);
    OpenOrCloseMenuUI(true);
}

void GardenManager::CloseGarden() {
    // Undoes OpenGarden step by step; a close without an earlier open leaves cameras and menu
    // alone.
    if (!isIntoGarden || !IsUnlock()) return;
    isIntoGarden = false;
    if (GardenCameraControl* cam = m_GardenCameraCtrl.get()) cam->gameObject()->SetActive(false);
    if (MapCameraControl* map = MapCameraControl::Instance()) map->SetCameraVisiable(true);
    OpenOrCloseMenuUI(false);
}

void GardenManager::OpenOrCloseMenuUI(bool IsOpen) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (IsOpen) {
        // The menu view is fetched on the first opening and reused while the ref still holds it.
        // Closing never creates one.
        if (!m_GardenMenuView) {
            GameObject* view = nullptr;
            ui->GetView(kMenuPath, kMenuName, view, true);
            m_GardenMenuView = view;
        }
        if (GameObject* view = m_GardenMenuView.get()) ui->ShowView(view);
    } else if (GameObject* view = m_GardenMenuView.get()) {
        ui->CloseView(view);
    }
}

// --- the bus receiver ---

GardenManager::BindProcesse_GardenManager::BindProcesse_GardenManager(GardenManager* owner) : m_GardenManager(owner) {}

const MessageHandlerTable& GardenManager::BindProcesse_GardenManager::GetMessageHandlers() const {
    using R = BindProcesse_GardenManager;
    using D = GameMessageDefine;
    // Built on the first call and shared by all receivers, since it holds member pointers rather
    // than a particular object.
    static const MessageHandlerTable table =
        MessageHandlerTable("Nq.Game.GardenManager+BindProcesse_GardenManager")
            .On(D::End_Build_House, "Receive_End_Build_House_Message", &R::Receive_End_Build_House_Message)
            .On(D::Garden_Buy_New_Item, "Receive_Garden_Buy_New_Item_Msg", &R::Receive_Garden_Buy_New_Item_Msg)
            .On(D::Open_Garden_Scene, "Receive_Open_Garden_Scene_Msg", &R::Receive_Open_Garden_Scene_Msg)
            .On(D::Close_Garden_Scene, "Receive_Close_Garden_Scene_Msg", &R::Receive_Close_Garden_Scene_Msg);
    return table;
}

void GardenManager::BindProcesse_GardenManager::Receive_End_Build_House_Message(Message& msg) {
    Debug::Log("收到消息 " + std::to_string(msg.what));
    // The first argument is the branch and the second the house. The manager is reached through a
    // ref, so a message that finds it gone is only logged.
    if (GardenManager* m = m_GardenManager.get()) m->EndBuildHouse(msg.arg1, msg.arg2);
}

void GardenManager::BindProcesse_GardenManager::Receive_Garden_Buy_New_Item_Msg(Message& msg) {
    Debug::Log("收到消息：" + std::to_string(msg.what));
    // The argument is the item id, not the sequence id of a piece; ShowGardenItem works that out
    // from the purchase count.
    if (GardenManager* m = m_GardenManager.get()) m->BuyGardenItem(msg.arg1);
}

void GardenManager::BindProcesse_GardenManager::Receive_Open_Garden_Scene_Msg(Message& msg) {
    Debug::Log("收到消息：" + std::to_string(msg.what));
    if (GardenManager* m = m_GardenManager.get()) m->OpenGarden();
}

void GardenManager::BindProcesse_GardenManager::Receive_Close_Garden_Scene_Msg(Message& msg) {
    Debug::Log("收到消息：" + std::to_string(msg.what));
    if (GardenManager* m = m_GardenManager.get()) m->CloseGarden();
}

}  // namespace Nq::Game
