/*
 * Runs the snack stands of the current map, at most one per branch: it decides when a stand
 * unlocks, puts it into the scene and adds to its stored earnings. Init loads the stand records
 * that the later steps look up and change. An unlock takes two steps: the record is flagged and
 * saved and a window is queued, then the stand is spawned once the unlock message arrives on the
 * bus. The nested handler receives the bus messages and turns houses into unlock checks, and
 * animals and garden purchases into earnings that pass through AddSnackEarning.
 */
#include "rooms/SnackManager.h"

#include <fmt/format.h>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/res/ResManager.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAnimInfo.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserGardenInfo.h"
#include "data/records/UserGardenItemInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"
#include "data/records/UserMapInfos.h"
#include "data/records/UserSnackStandInfos.h"
#include "data/stores/UserAllAnimsData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserGardenData.h"
#include "data/stores/UserMapData.h"
#include "data/stores/UserSnackStandData.h"
#include "data/tables/AnimalData.h"
#include "data/tables/GardenData.h"
#include "data/tables/MapBranchData.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "rooms/snack/SnackCtrl.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/popup/PopViewInfo.h"
#include "world/CameraFraming.h"
#include "world/MapCameraControl.h"
#include "world/MapManager.h"

namespace Nq::Game {

using Data::UserDataRoot;
using NQ::Core::Num::IdleNum;
using TesselEngine::Debug;
using TesselEngine::LogKind;

namespace {

// A message posted while there is no GameMain instance is dropped silently.
void Post(Message msg) {
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(std::move(msg));
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so a caller can
// try one type after another. The result points into obj or into the object its shared_ptr holds,
// so it must not outlive them.
template <class T>
const T* Unbox(const std::any& obj) {
    if (const T* v = std::any_cast<T>(&obj)) return v;
    if (const auto* p = std::any_cast<std::shared_ptr<T>>(&obj)) return p->get();
    return nullptr;
}

}  // namespace

// --- life-cycle ---

void SnackManager::Init(int mapId, int branchId) {
    // Both ids are set before any stand is spawned, because SpawnSnack builds the prefab name from
    // m_CurMapId.
    m_CurMapId = mapId;
    m_CurBranchId = branchId;
    UserDataRoot& root = UserDataRoot::Instance();
    m_UserInfo = root.GetData<Data::UserData>().GetInfo(-1);
    // Cleared first, so that a map without a record does not keep the one from an earlier call.
    m_UserMapInfo.reset();
    if (auto maps = root.GetData<Data::UserMapData>().GetInfo(-1))
        for (const auto& m : maps->UserMapInfo_List)
            if (m && m->MapId == mapId) m_UserMapInfo = m;
    m_UserSnackStandInfos = root.GetData<Data::UserSnackStandData>().GetInfo(mapId);
    // The keys are branch ids without the map, so an entry left from an earlier map would make
    // SpawnSnack return early for the same branch id.
    m_SnackCtrl_Dic.clear();
    if (!m_UserSnackStandInfos) return;
    const auto stands = m_UserSnackStandInfos->UserSnackStandInfo_List;  // a copy: spawning saves
    for (const auto& s : stands)
        if (s && s->IsUnlock) SpawnSnack(s->BranchId, s->SnackStandType);
}

void SnackManager::RegisterEvent() {
    // The handler doubles as the registered flag: a second call must not bind again, or each
    // message would be handled twice.
    if (m_BindProcesser) return;
    m_BindProcesser = std::make_shared<BindProcesse_SnackManager>(this);
    GameMain* main = GameMain::Instance();
    m_BindMain = main;
    m_BindId = main ? main->bindToMessage(m_BindProcesser) : 0;
}

void SnackManager::UnRegisterEvent() {
    if (!m_BindProcesser) return;
    // Unbinds from the GameMain that was bound to, not from whichever instance is current now. An
    // id of 0 means nothing was bound.
    if (GameMain* main = m_BindMain.get(); main && m_BindId != 0) main->unbindToMessage(m_BindId);
    m_BindMain.reset();
    m_BindId = 0;
    m_BindProcesser.reset();
}

void SnackManager::OnDestroy() {
    UnRegisterEvent();
}

void SnackManager::UnlockNewBranch(int mapId, int branchId) {
    // The shown branch keeps its stand's earnings: opening another branch changes nothing here.
    (void)mapId;
    (void)branchId;
}

void SnackManager::UnlockNewBranch(int mapId, int branchId, bool isNewMap) {
    (void)isNewMap;
    UnlockNewBranch(mapId, branchId);
}

void SnackManager::SwitchMapBranch(int mapId, int branchId) {
    m_CurMapId = mapId;
    m_CurBranchId = branchId;
    // EndBuildHouse ignores branches that are not current, so a branch that gained its houses in
    // the meantime gets its check here.
    JudgeSnackCanUnlock(branchId);
}

// --- records ---

Data::UserSnackStandInfo* SnackManager::Stand(int branchId) const {
    // The pointer is not owned: it leads into m_UserSnackStandInfos, and changes made through it
    // still need SaveStands.
    return m_UserSnackStandInfos ? m_UserSnackStandInfos->GetUserSnackStandInfo(branchId) : nullptr;
}

// Stores the records of the whole map at once, so one call after the last change is enough.
void SnackManager::SaveStands() const {
    if (m_UserSnackStandInfos)
        UserDataRoot::Instance().GetData<Data::UserSnackStandData>().UpdateInfo(m_UserSnackStandInfos, m_CurMapId);
}

SnackCtrl* SnackManager::GetSnackCtrl(int branchId) const {
    auto it = m_SnackCtrl_Dic.find(branchId);
    return it == m_SnackCtrl_Dic.end() ? nullptr : it->second.get();
}

// --- unlocks ---

void SnackManager::JudgeSnackCanUnlock(int branchId) {
    const Data::UserSnackStandInfo* stand = Stand(branchId);
    if (!stand) {
        Debug::LogFormat(LogKind::Error, "SnackManager: branch {0} of map {1} has no snack-stand record", branchId,
                         m_CurMapId);
        return;
    }
    if (stand->IsUnlock) return;
    auto houses = UserDataRoot::Instance().GetData<Data::UserAllHouseData>().GetInfo(m_CurMapId);
    // The third open house unlocks the stand: a count of 2 fails the test, 3 passes.
    if (houses && houses->GetOpenHouseNum(branchId) > 2) UnlockSnack(branchId);
}

void SnackManager::EndBuildHouse(int branchId, int houseId) {
    (void)houseId;
    if (branchId != m_CurBranchId) return;
    auto houses = UserDataRoot::Instance().GetData<Data::UserAllHouseData>().GetInfo(m_CurMapId);
    if (houses && houses->GetOpenHouseNum(branchId) > 2) UnlockSnack(branchId);
}

void SnackManager::UnlockSnack(int branchId) {
    Data::UserSnackStandInfo* stand = Stand(branchId);
    if (!stand) {
        Debug::LogFormat(LogKind::Error, "SnackManager: branch {0} of map {1} has no snack-stand record to unlock",
                         branchId, m_CurMapId);
        return;
    }
    // EndBuildHouse gets here for each further house too. Without this return, the fourth house
    // would mark the stand as new again and queue a second window.
    if (stand->IsUnlock) return;
    stand->IsUnlock = true;
    stand->IsNewUnlock = true;
    // Saved before the window is queued, so the unlock is kept even if the window is never
    // confirmed; the next Init then spawns the stand from its record.
    SaveStands();
    OpenUnlcokSnackView(*stand);
}

void SnackManager::OpenUnlcokSnackView(const Data::UserSnackStandInfo& info) {
    auto pop = std::make_shared<PopViewInfo>(
        PopViewPriority::PVP_UnlcokNewSnackView, "Prefab/UI/MainScene", "SnackView",
        PlayerprefsStr::UNLOCK_SNACK_STAND_INFO,
        PlayerprefsDic{
            {"UnlockMapId", info.MapId}, {"UnlockBranchId", info.BranchId}, {"UnlockSnackType", info.SnackStandType}});
    Post(MessageFactory::CreateMessage(GameMessageDefine::Add_Pop_View_To_Show_Msg, std::any(PopViewInfoPtr(pop))));
}

void SnackManager::SpawnSnack(int branchId, Data::SnackStandType snackType) {
    // One stand per branch: a second confirmation leaves the running stand alone.
    if (GetSnackCtrl(branchId)) return;
    // Map 1 and branch 2 give Prefab/Snack/Snack_1_2, so each branch needs a prefab of its own.
    // The snack type plays no part in choosing it and is only passed to the controller.
    const std::string name = fmt::format("Snack_{0}_{1}", m_CurMapId, branchId);
    std::shared_ptr<ResAsset> asset = ResManager::Instance()->Load("Prefab/Snack", name, true);
    if (!asset || !asset->AsTemplate()) {
        Debug::LogFormat(LogKind::Error, "SnackManager: the snack stand Prefab/Snack/{0} cannot be loaded", name);
        return;
    }
    TesselEngine::GameObject* go = TesselEngine::Object::Instantiate(asset->AsTemplate(), transform());
    if (!go) return;
    // A prefab may bring its own SnackCtrl; one is added only if it does not, so there are never
    // two from here.
    SnackCtrl* ctrl = go->GetComponent<SnackCtrl>();
    if (!ctrl) ctrl = go->AddComponent<SnackCtrl>();
    ctrl->Init(m_CurMapId, branchId, snackType);
    m_SnackCtrl_Dic[branchId] = ctrl;
}

void SnackManager::AddSnackEarning(int branchId, const IdleNum& addEarns) {
    Data::UserSnackStandInfo* stand = Stand(branchId);
    if (!stand) {
        Debug::LogFormat(LogKind::Error, "SnackManager: branch {0} of map {1} has no snack-stand record for earnings",
                         branchId, m_CurMapId);
        return;
    }
    // The record takes the earnings even when no stand is in the scene, so a locked stand can
    // gather them too. Only the refresh at the end needs a controller, and it runs after the
    // record has changed.
    stand->AddEarning(addEarns);
    SaveStands();
    if (SnackCtrl* ctrl = GetSnackCtrl(branchId)) ctrl->UpdateEarns();
}

// --- the bus ---

SnackManager::BindProcesse_SnackManager::BindProcesse_SnackManager(SnackManager* owner) : m_SnackManager(owner) {}

const MessageHandlerTable& SnackManager::BindProcesse_SnackManager::GetMessageHandlers() const {
    using D = GameMessageDefine;
    using R = BindProcesse_SnackManager;
    // Built on the first call and shared by all handler instances, which works because it holds
    // member pointers and no object.
    static const MessageHandlerTable table =
        MessageHandlerTable("Nq.Game.SnackManager+BindProcesse_SnackManager")
            .On(D::Unlock_Branch_Snackstand, "Receive_Unlock_Branch_Snackstand_Message",
                &R::Receive_Unlock_Branch_Snackstand_Message)
            .On(D::End_Build_House, "Receive_End_Build_House_Message", &R::Receive_End_Build_House_Message)
            .On(D::Unlock_One_Animal, "Receive_Unlock_One_Animal_Msg", &R::Receive_Unlock_One_Animal_Msg)
            .On(D::Upgrade_Once_Branch_Animal, "Receive_Upgrade_Once_Branch_Animal_Msg",
                &R::Receive_Upgrade_Once_Branch_Animal_Msg)
            .On(D::Garden_Buy_New_Item, "Receive_Garden_Buy_New_Item_Msg", &R::Receive_Garden_Buy_New_Item_Msg);
    return table;
}

void SnackManager::BindProcesse_SnackManager::Receive_Unlock_Branch_Snackstand_Message(Message& msg) {
    Debug::Log("收到消息：" + std::to_string(msg.what));
    SnackManager* m = m_SnackManager.get();
    if (!m) return;
    // The type comes from the message if it holds one, as the enum or as a plain int, otherwise
    // from the branch's record, and as a last resort stays IceCreamShop. Enum and int need
    // separate tests because any_cast matches the exact type only.
    Data::SnackStandType type = Data::SnackStandType::IceCreamShop;
    if (const auto* t = Unbox<Data::SnackStandType>(msg.obj))
        type = *t;
    else if (const int* raw = Unbox<int>(msg.obj))
        type = static_cast<Data::SnackStandType>(*raw);
    else if (const Data::UserSnackStandInfo* stand = m->Stand(msg.arg1))
        type = stand->SnackStandType;
    // The camera move is optional: if the camera, the map or the stand's position is missing, the
    // stand is still spawned.
    if (MapCameraControl* cam = MapCameraControl::Instance())
        if (MapManager* map = MapManager::Instance())
            if (TesselEngine::Transform* pos = map->GetSnackPos(msg.arg1))
                cam->MovePositionAndDistance(
                    Nq::Game::CameraFraming::UndergroundView(*cam, pos->position() + TesselEngine::Vector3(0.0f, 5.0f, 0.0f), 13.0f), 13.0f, 0.5f,
                    0.5f, {});
    m->SpawnSnack(msg.arg1, type);
}

void SnackManager::BindProcesse_SnackManager::Receive_End_Build_House_Message(Message& msg) {
    Debug::Log("收到消息 " + std::to_string(msg.what));
    if (SnackManager* m = m_SnackManager.get()) m->EndBuildHouse(msg.arg1, msg.arg2);
}

void SnackManager::BindProcesse_SnackManager::Receive_Unlock_One_Animal_Msg(Message& msg) {
    Debug::Log("收到消息：" + std::to_string(msg.what));
    SnackManager* m = m_SnackManager.get();
    if (!m) return;
    auto anims = UserDataRoot::Instance().GetData<Data::UserAllAnimsData>().GetInfo(m->m_CurMapId);
    const Data::UserAnimInfo* kind = anims ? anims->GetAnimalInfo(msg.arg1, msg.arg2) : nullptr;
    if (!kind || !kind->CurEarnValue) {
        Debug::LogFormat(LogKind::Error, "SnackManager: customer kind {0} of branch {1} has no record", msg.arg2,
                         msg.arg1);
        return;
    }
    // A new animal adds its whole current earning, while an upgrade adds only the increase.
    m->AddSnackEarning(msg.arg1, *kind->CurEarnValue);
}

void SnackManager::BindProcesse_SnackManager::Receive_Upgrade_Once_Branch_Animal_Msg(Message& msg) {
    Debug::Log("收到消息：" + std::to_string(msg.what));
    SnackManager* m = m_SnackManager.get();
    if (!m) return;
    auto anims = UserDataRoot::Instance().GetData<Data::UserAllAnimsData>().GetInfo(m->m_CurMapId);
    const Data::UserAnimInfo* kind = anims ? anims->GetAnimalInfo(msg.arg1, msg.arg2) : nullptr;
    // Level 1 has no level before it to compare with, so an increase exists from level 2 on.
    if (!kind || kind->CurLevel < 2 || !kind->CurEarnValue) return;
    auto& model = Data::ModelDataRoot::Instance();
    const Data::AnimalBaseInfo* row = model.GetData<Data::AnimalData>().GetAnimalBaseInfo(m->m_CurMapId, msg.arg2);
    const IdleNum* previous = row ? row->GetAddEarning(kind->CurLevel - 1) : nullptr;
    if (!previous) return;
    // The earning of the level before, scaled the way the record scales its own.
    const Data::MapBranchBaseInfo* branch =
        model.GetData<Data::MapBranchData>().GetBranchBaseInfo(m->m_CurMapId, msg.arg1);
    // Both values must be on the same scale before they are subtracted. With 100 in the table, a
    // rate of 1.5 and a record of 180, before is 150 and the stand gains 30; the unscaled 100
    // would give 80.
    const IdleNum before = *previous * (branch ? branch->AnimAddEarnRate : 1.0f);
    // Lets only a real increase through, so the difference added below is never zero or negative.
    if (!(*kind->CurEarnValue > before)) return;
    m->AddSnackEarning(msg.arg1, *kind->CurEarnValue - before);
}

void SnackManager::BindProcesse_SnackManager::Receive_Garden_Buy_New_Item_Msg(Message& msg) {
    Debug::Log("收到消息：" + std::to_string(msg.what));
    SnackManager* m = m_SnackManager.get();
    if (!m) return;
    auto garden = UserDataRoot::Instance().GetData<Data::UserGardenData>().GetInfo(m->m_CurMapId);
    const Data::UserGardenItemInfo* item = garden ? garden->GetUserGardenItemInfo(msg.arg1) : nullptr;
    if (!item || item->CurBuyNum <= 0) return;
    auto& gardenData = Data::ModelDataRoot::Instance().GetData<Data::GardenData>();
    const Data::GardenItemBaseInfo* row = gardenData.GetGardenItemBaseInfo(m->m_CurMapId, msg.arg1);
    // The lookup is by purchases already made: with CurBuyNum at 3 it asks for index 2. The
    // purchase must therefore be counted in the record before this message is handled.
    const int* seqId = row ? row->GetItemSeqId(item->CurBuyNum - 1) : nullptr;
    const ::GardenSeqBaseInfo* seq = seqId ? gardenData.GetGardenSeqBaseInfo(m->m_CurMapId, *seqId) : nullptr;
    if (!seq) return;
    // The message names only the garden item; the branch that earns comes from the sequence row.
    m->AddSnackEarning(seq->BranchId, seq->AddEarn);
}

}  // namespace Nq::Game
