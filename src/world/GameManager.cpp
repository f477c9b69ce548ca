/*
 * Runs the game scene: it picks the map and branch, makes the saved records of a new branch and
 * leads the scene's managers through their phases. Start reads the ids, makes sure that map 1,
 * branch 1 has records, then runs Init, event registration and the before, start and after
 * handlers before opening the views. Unlocking or switching a branch changes the saved state
 * first, then tells the managers, and posts a message last. The time the player was away is
 * stamped on the map record on pause, quit and map change, and CheckOfflineReward turns it into a
 * reward pop-up.
 */
#include "world/GameManager.h"

#include <algorithm>

#include "ants/AntManager.h"
#include "ants/BuildManager.h"
#include "core/app/GameGlobal.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/res/AudioManager.h"
#include "core/time/DateTimeTool.h"
#include "core/tools/CommonTool.h"
#include "data/formulas/EquationTools.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAllTimeInfo.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserGardenInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserMapInfos.h"
#include "data/records/UserSnackStandInfos.h"
#include "data/stores/UserAllAnimsData.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllBuildData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserGardenData.h"
#include "data/stores/UserMapData.h"
#include "data/stores/UserSnackStandData.h"
#include "data/stores/UserTimeData.h"
#include "data/tables/AntData.h"
#include "data/tables/GardenData.h"
#include "data/tables/MapBranchData.h"
#include "data/tables/ParamsData.h"
#include "data/tables/SnackStandData.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "rooms/AnimalsManager.h"
#include "rooms/SnackManager.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/load/SceneLoadManager.h"
#include "uikit/popup/PopViewInfo.h"
#include "uikit/view/UIManager.h"
#include "world/GameBufferManager.h"
#include "world/GardenManager.h"
#include "world/MapCameraControl.h"
#include "world/MapManager.h"
#include "world/MedalGetManager.h"
#include "world/RandomEventManager.h"
#include "world/TimeManager.h"

namespace Nq::Game {

using Data::ModelDataRoot;
using Data::UserDataRoot;
using TesselEngine::Debug;
using TesselEngine::LogKind;

namespace {

constexpr const char* kGameScene = "GameScene 1";
constexpr const char* kMainScenePath = "Prefab/UI/MainScene";

// Without a GameMain the message is dropped.
void Post(Message msg) {
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(std::move(msg));
}

// Calls `f` on each manager that is still there.
template <class... Refs, class F>
void Each(F&& f, Refs&... refs) {
    // The managers are called one by one in the order of the arguments, so the order in each list
    // below is the order of the calls. An empty reference is skipped, so a scene may lack a
    // manager.
    auto one = [&](auto& ref) {
        if (auto* m = ref.get()) f(*m);
    };
    (one(refs), ...);
}

}  // namespace

// --- wake and start-up ---

void GameManager::Awake() {
    // Managers are searched for at or below this object; one that is not found leaves an empty
    // reference, which Each passes over.
    TesselEngine::GameObject* root = gameObject();
    m_MapManager = root->GetComponentInChildren<MapManager>();
    m_AntManager = root->GetComponentInChildren<AntManager>();
    m_BuildManager = root->GetComponentInChildren<BuildManager>();
    m_AnimalsManager = root->GetComponentInChildren<AnimalsManager>();
    m_MedalGetManager = root->GetComponentInChildren<MedalGetManager>();
    m_RandomEventManager = root->GetComponentInChildren<::RandomEventManager>();
    m_TimeManager = root->GetComponentInChildren<::TimeManager>();
    m_SnackManager = root->GetComponentInChildren<SnackManager>();
    m_GardenManager = root->GetComponentInChildren<GardenManager>();
    m_GameBufferManager = root->GetComponentInChildren<::GameBufferManager>();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBGMAudio(AudioBgmResType::ABRT_GS_GAMESCENE, 1);
    auto& params = ModelDataRoot::Instance().GetData<Data::ParamsData>();
    // The shortest absence that earns a reward and the longest that is counted; CheckOfflineReward
    // uses both.
    offlineRewardTime = params.GetIntParam("offline_ear_frequency");
    offlineRewardMaxTime = params.GetIntParam("offline_reward_max");
}

// The two ids are taken together or not at all: map 2 with branch 0 opens map 1, branch 1, not map
// 2, branch 1. That way no pair is put together from a saved half and a default half.
void GameManager::ReadLoadInfo() {
    const auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOAD_GAME_SCENE_INFO);
    const auto map = info ? PlayerprefsMg::Entry<int>(*info, "MapId") : std::nullopt;
    const auto branch = info ? PlayerprefsMg::Entry<int>(*info, "BranchId") : std::nullopt;
    if (map && branch && *map >= 1 && *branch >= 1) {
        MapId = *map;
        BranchId = *branch;
        return;
    }
    Debug::LogError(
        "GameManager: LOAD_GAME_SCENE_INFO is missing or holds no whole MapId and BranchId; opening map 1, branch 1");
    MapId = 1;
    BranchId = 1;
}

// The order matters: the records of the first branch must exist before the check for an opened
// branch can fall back to it, and the ids must be final before Init passes them to the managers.
void GameManager::Start() {
    // 1, 2.
    ReadLoadInfo();
    // Set before the managers start, so code that reads the global ids during Init finds this
    // scene's.
    GameGlobal::MapId = MapId;
    GameGlobal::BranchId = BranchId;
    // 3.
    InitMapBranchInfo(1, 1);
    // A branch that was never opened cannot be shown: the first one always is.
    if (!UserDataRoot::Instance().GetData<Data::UserMapData>().GetInfo(-1)->GetUserBanchInfo(MapId, BranchId)) {
        Debug::LogFormat(LogKind::Error, "GameManager: map {0}, branch {1} is not opened; opening map 1, branch 1",
                         MapId, BranchId);
        // The global and the member ids change together; otherwise parts of the game would work on
        // different branches.
        GameGlobal::MapId = MapId = 1;
        GameGlobal::BranchId = BranchId = 1;
    }
    // 4.
    Init();
    // 5.
    if (MapCameraControl* cam = MapCameraControl::Instance()) cam->InitCaream(MapId, BranchId);
    // 6, 7.
    RegisterEvent();
    // One phase ends for its whole list of managers before the next begins, so a start handler can
    // count on the before handlers of the others having run.
    BeforeHandler();
    StartHandler();
    AfterHandler();
    // 8, 9.
    OpenUIView();
    CheckOfflineReward(MapId);
}

// --- the records of a new branch ---

void GameManager::InitMapBranchInfo(int mapId, int branchId) {
    // Adds a branch to the map, room, ant, customer, digging, boost and snack stand records, and
    // fills the garden of a new map. An opened branch is left alone, so calling it again does not
    // add its entries twice. Each record is fetched, extended and, at the end, handed back to its
    // store.
    UserDataRoot& root = UserDataRoot::Instance();
    ModelDataRoot& tables = ModelDataRoot::Instance();
    // 1.
    auto& mapStore = root.GetData<Data::UserMapData>();
    const auto maps = mapStore.GetInfo(-1);
    if (maps->GetUserBanchInfo(mapId, branchId)) return;
    // 2.
    Data::UserMapInfo* map = maps->GetUserMapInfo(mapId);
    // Noted before the map is added, because afterwards it could no longer be told from an old
    // one. The values that belong to a whole map are set under this flag, so opening a second
    // branch does not add the starting skills or garden items again.
    const bool isNewMap = map == nullptr;
    if (isNewMap) {
        maps->UserMapInfo_List.push_back(std::make_shared<Data::UserMapInfo>(mapId));
        // Points at the record itself, not at the list's element, so it stays good if the list
        // grows.
        map = maps->UserMapInfo_List.back().get();
    }
    // 3.
    if (const Data::MapBranchBaseInfo* row = tables.GetData<Data::MapBranchData>().GetBranchBaseInfo(mapId, branchId)) {
        map->CurOpenBranchs.push_back(std::make_shared<Data::UserBanchInfo>(*row));
    } else {
        // A branch without a table row is logged and still gets a record with its two ids, so it
        // joins the opened branches like any other.
        Debug::LogFormat(LogKind::Error, "GameManager: map {0} has no branch {1} in MapBranchInfos", mapId, branchId);
        auto branch = std::make_shared<Data::UserBanchInfo>();
        branch->MapId = mapId;
        branch->BranchId = branchId;
        map->CurOpenBranchs.push_back(branch);
    }
    // 4. Rooms.
    auto& houseStore = root.GetData<Data::UserAllHouseData>();
    const auto houses = houseStore.GetInfo(mapId);
    if (isNewMap) {
        houses->MapId = mapId;
        // Map 1 starts with one room type already developed and unlocked; another new map gets
        // just its id here.
        if (mapId == 1) {
            houses->DevelopedHouseType_List.push_back(Data::HouseType::HouseType_CG);
            houses->UnlockHouseType_List.push_back(Data::HouseType::HouseType_CG);
            houses->curHigeHouseType = Data::HouseType::HouseType_CG;
        }
    }
    // 5. Ants.
    auto& antStore = root.GetData<Data::UserAllAntData>();
    const auto ants = antStore.GetInfo(mapId);
    if (isNewMap) {
        ants->MapId = mapId;
        // The two starting skills go to map 1 alone, while the starting limit on the number of
        // ants below goes to any new map.
        if (mapId == 1) {
            ants->UnlockSkill_List.push_back(Data::AntSkillType::AntSkillType_YS);
            ants->UnlockSkill_List.push_back(Data::AntSkillType::AntSkillType_WT);
        }
        ants->CurMaxHaveAntNum = tables.GetData<Data::ParamsData>().GetIntParam("Init_Have_Ant_Num");
    }
    // Made for each new branch, on an old map too, with one waiter record for each waiter entity
    // the table lists for the branch.
    auto antBranch = std::make_shared<Data::UserAntInfo>(mapId, branchId);
    for (const Data::AntWaiterEntity* entity :
         tables.GetData<Data::AntData>().GetBranchAllAntWaiterEntity(mapId, branchId))
        if (entity) antBranch->WaiterAntInfo_List.push_back(std::make_shared<Data::WaiterAntInfo>(branchId, *entity));
    ants->UserAntInfo_List.push_back(antBranch);
    // 6. Customers.
    auto& animStore = root.GetData<Data::UserAllAnimsData>();
    const auto anims = animStore.GetInfo(mapId);
    if (isNewMap) anims->MapId = mapId;
    anims->UserBranchAnimInfo_List.push_back(std::make_shared<Data::UserBranchAnimInfo>(mapId, branchId));
    // 7. Digging.
    auto& buildStore = root.GetData<Data::UserAllBuildData>();
    const auto builds = buildStore.GetInfo(mapId);
    if (isNewMap) builds->MapId = mapId;
    builds->UserBuildTime_List.push_back(std::make_shared<Data::UserBuildTime>(mapId, branchId));
    // 8. Boosts.
    auto& timeStore = root.GetData<Data::UserTimeData>();
    // One record serves all maps, hence the key -1 and no map id to set; the new entry carries its
    // map and branch ids itself.
    const auto times = timeStore.GetInfo(-1);
    times->UserBranchTimeInfoList.push_back(std::make_shared<Data::UserBranchTimeInfo>(mapId, branchId));
    // 9. Snack stand.
    auto& snackStore = root.GetData<Data::UserSnackStandData>();
    const auto snacks = snackStore.GetInfo(mapId);
    if (isNewMap) snacks->MapId = mapId;
    if (const Data::SnackStandBaseInfo* row =
            tables.GetData<Data::SnackStandData>().GetSnackStandBaseInfo(mapId, branchId)) {
        snacks->UserSnackStandInfo_List.push_back(std::make_shared<Data::UserSnackStandInfo>(*row));
    } else {
        Debug::LogFormat(LogKind::Error, "GameManager: map {0}, branch {1} has no snack stand row", mapId, branchId);
        // As with the branch record above, a missing row still leaves a stand holding the ids, so
        // the branch has its entry in the list.
        auto stand = std::make_shared<Data::UserSnackStandInfo>();
        stand->MapId = mapId;
        stand->BranchId = branchId;
        snacks->UserSnackStandInfo_List.push_back(stand);
    }
    // 10. Garden, for a new map only.
    auto& gardenStore = root.GetData<Data::UserGardenData>();
    const auto garden = gardenStore.GetInfo(mapId);
    // The garden belongs to the map, not to a branch: its items are made once, from the map's
    // garden rows, and later branches add none.
    if (isNewMap) {
        garden->MapId = mapId;
        auto& gardenTable = tables.GetData<Data::GardenData>();
        for (const Data::GardenItemBaseInfo& row : gardenTable.GetInfo(mapId)->GardenItemBaseInfo_List) {
            auto item = std::make_shared<Data::UserGardenItemInfo>(row);
            // The item's current sequence id picks the row that sets its piece; without such a row
            // the item stays as built from its garden row.
            if (const ::GardenSeqBaseInfo* seq = gardenTable.GetGardenSeqBaseInfo(mapId, item->CurSeqId))
                item->SetPiece(*seq);
            garden->UserGardenItemInfo_List.push_back(item);
        }
    }
    // 11.
    mapStore.UpdateInfo(maps, -1);
    // The keys must match those used for reading above: the map's own id here, and -1 for the map
    // and time records that span the maps.
    houseStore.UpdateInfo(houses, mapId);
    antStore.UpdateInfo(ants, mapId);
    animStore.UpdateInfo(anims, mapId);
    buildStore.UpdateInfo(builds, mapId);
    timeStore.UpdateInfo(times, -1);
    snackStore.UpdateInfo(snacks, mapId);
    gardenStore.UpdateInfo(garden, mapId);
}

// --- the phases ---

void GameManager::Init() {
    // The one phase that reaches all ten managers. The map manager comes first, so the others
    // start with the map already set up.
    Each([&](IManager& m) { m.Init(MapId, BranchId); }, m_MapManager, m_AntManager, m_AnimalsManager, m_BuildManager,
         m_MedalGetManager, m_RandomEventManager, m_TimeManager, m_SnackManager, m_GardenManager, m_GameBufferManager);
}

// The random event and time managers are not in this list. A manager added here has to be added to
// UnRegisterEvent as well, or its events would stay registered after the scene.
void GameManager::RegisterEvent() {
    m_Registered = true;
    Each([](IManager& m) { m.RegisterEvent(); }, m_MapManager, m_AntManager, m_AnimalsManager, m_BuildManager,
         m_MedalGetManager, m_SnackManager, m_GardenManager, m_GameBufferManager);
}

// The flag makes a second call harmless and covers an object destroyed before Start had registered
// anything.
void GameManager::UnRegisterEvent() {
    if (!m_Registered) return;
    m_Registered = false;
    Each([](IManager& m) { m.UnRegisterEvent(); }, m_MapManager, m_AntManager, m_AnimalsManager, m_BuildManager,
         m_MedalGetManager, m_SnackManager, m_GardenManager, m_GameBufferManager);
}

// This phase and the next two go to the same six managers in the same order; the map and garden
// managers take no part.
void GameManager::BeforeHandler() {
    Each([](IManager& m) { m.BeforeHandler(); }, m_AntManager, m_AnimalsManager, m_BuildManager, m_MedalGetManager,
         m_SnackManager, m_GameBufferManager);
}

void GameManager::StartHandler() {
    Each([](IManager& m) { m.StartHandler(); }, m_AntManager, m_AnimalsManager, m_BuildManager, m_MedalGetManager,
         m_SnackManager, m_GameBufferManager);
}

void GameManager::AfterHandler() {
    Each([](IManager& m) { m.AfterHandler(); }, m_AntManager, m_AnimalsManager, m_BuildManager, m_MedalGetManager,
         m_SnackManager, m_GameBufferManager);
}

// --- views ---

void GameManager::OpenUIView() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // The resource view is kept in a member, so it is fetched once and CloseUIView can find it
    // later. The menu view is fetched anew on each call.
    if (!m_GameResView) {
        TesselEngine::GameObject* view = nullptr;
        ui->GetView(kMainScenePath, "GameResView", view, true);
        m_GameResView = view;
    }
    if (m_GameResView) ui->ShowView(m_GameResView.get());
    TesselEngine::GameObject* menu = nullptr;
    ui->GetView(kMainScenePath, "MainMenuView", menu, true);
    if (menu) ui->ShowView(menu);
}

void GameManager::CloseUIView() {
    // With no resource view opened there is nothing to close, and the search for the UI manager is
    // spared.
    if (!m_GameResView) return;
    // Looked up, never made: this also runs while the scene is torn down.
    if (UIManager* ui = TesselEngine::Object::FindObjectOfType<UIManager>(true)) ui->CloseView(m_GameResView.get());
}

// --- offline time and reward ---

void GameManager::CheckOfflineReward(int mapId) {
    // Offers the rent earned while the player was away. It gives up quietly when the map has no
    // record, the absence was too short or there is nothing to pay. It does not renew the offline
    // time; that is left to UpdateOfflineTime.
    UserDataRoot& root = UserDataRoot::Instance();
    const Data::UserMapInfo* map = root.GetData<Data::UserMapData>().GetInfo(-1)->GetUserMapInfo(mapId);
    if (!map) return;
    // 1, 2.
    const int away =
        Nq::Tools::DateTimeTool::GetDiffTime(map->OfflineTime, Nq::Tools::DateTimeTool::GetNowRealTimeStamp());
    // With a shortest time of 60 and a longest of 7200, for example, an absence of 59 gives
    // nothing, 60 is paid as 60, and 10000 is paid as 7200 through the min below.
    if (away < offlineRewardTime) return;
    // 3.
    const NQ::Core::Num::IdleNum rent = root.GetData<Data::UserAllHouseData>().GetInfo(MapId)->GetAllHouseRentGold();
    if (!(rent > NQ::Core::Num::IdleNum::zero)) return;
    // 4.
    const auto gold = EquationTools::GetOfflineRentGold(std::min(away, offlineRewardMaxTime), rent);
    // The formula may give no value at all, so that is tested before the amount is compared with
    // zero.
    if (!gold || !(*gold > NQ::Core::Num::IdleNum::zero)) return;
    // 5.
    PlayerprefsDic param{{"Price", std::make_shared<NQ::Core::Num::IdleNum>(*gold)}};
    // Queued as a pop-up with the amount under "Price"; no gold is added to the player's store
    // here.
    auto pop = std::make_shared<PopViewInfo>(PopViewPriority::PVP_OfflineRewardView, kMainScenePath,
                                             "OutLineRewardView", PlayerprefsStr::OUT_LINE_REWADR_INFO, param);
    Post(MessageFactory::CreateMessage(GameMessageDefine::Add_Pop_View_To_Show_Msg, std::any(PopViewInfoPtr(pop))));
}

void GameManager::UpdateOfflineTime(int mapId) {
    auto& store = UserDataRoot::Instance().GetData<Data::UserMapData>();
    const auto maps = store.GetInfo(-1);
    Data::UserMapInfo* map = maps->GetUserMapInfo(mapId);
    if (!map) return;
    // Uses the same clock as CheckOfflineReward, which subtracts this stamp from its own reading;
    // two different clocks would give a wrong absence.
    map->OfflineTime = Nq::Tools::DateTimeTool::GetNowRealTimeStamp();
    store.UpdateInfo(maps, -1);
}

// --- branches ---

void GameManager::UnlockMapBranch(int mapId, int branchId) {
    // 1.
    if (UserDataRoot::Instance().GetData<Data::UserMapData>().GetInfo(-1)->GetUserBanchInfo(mapId, branchId)) return;
    // 2.
    InitMapBranchInfo(mapId, branchId);
    // 3.
    Each([&](IManager& m) { m.UnlockNewBranch(mapId, branchId, false); }, m_MapManager, m_AntManager, m_AnimalsManager,
         m_BuildManager);
    // These two have an UnlockNewBranch of their own without the new-map flag, so they are called
    // outside Each, in their usual place between the build and garden managers. The new branch's
    // records are already stored by now, so the managers can read them.
    if (MedalGetManager* m = m_MedalGetManager.get()) m->UnlockNewBranch(mapId, branchId);
    if (SnackManager* m = m_SnackManager.get()) m->UnlockNewBranch(mapId, branchId);
    Each([&](IManager& m) { m.UnlockNewBranch(mapId, branchId, false); }, m_GardenManager, m_GameBufferManager);
    // 4.
    Post(MessageFactory::CreateMessage(GameMessageDefine::Unlock_Map_Branch_Success_Msg, mapId, branchId));
}

// Goes to an opened branch and does nothing for one that is not. Another map means loading the
// scene again, while another branch of the same map is switched in place by the managers.
void GameManager::SwitchMapBranch(int mapId, int branchId) {
    // 1.
    if (!UserDataRoot::Instance().GetData<Data::UserMapData>().GetInfo(-1)->GetUserBanchInfo(mapId, branchId)) return;
    // 2, 3.
    PlayerprefsMg::Set(PlayerprefsStr::LOAD_GAME_SCENE_INFO, PlayerprefsDic{{"MapId", mapId}, {"BranchId", branchId}});
    // The saved scene info above and these global ids are set before the map check, because a
    // reloaded scene reads its map and branch from the saved info in ReadLoadInfo.
    GameGlobal::MapId = mapId;
    GameGlobal::BranchId = branchId;
    // 4.
    if (mapId != MapId) {
        // MapId still names the map being left, so its absence starts now. The member is not
        // changed on this path, so a pause or quit during loading also stamps the old map.
        UpdateOfflineTime(MapId);
        if (SceneLoadManager* loader = SceneLoadManager::Instance()) loader->AsyneLoadScene(kGameScene);
        return;
    }
    // 5.
    if (branchId == BranchId) return;
    // 6.
    MapId = mapId;
    // The members change before the managers are told, so a manager that asks this object during
    // the switch gets the new branch.
    BranchId = branchId;
    Each([&](IManager& m) { m.SwitchMapBranch(mapId, branchId); }, m_MapManager, m_AntManager, m_AnimalsManager,
         m_BuildManager, m_MedalGetManager, m_SnackManager, m_GardenManager, m_GameBufferManager);
    // The camera moves after the managers have switched, and the message goes out last, when its
    // receivers find the new branch in place.
    if (MapCameraControl* cam = MapCameraControl::Instance()) cam->InitCaream(mapId, branchId);
    Post(MessageFactory::CreateMessage(GameMessageDefine::Swtich_Map_Branch_Success_Msg, mapId, branchId));
}

// --- app events ---

void GameManager::OnApplicationPause(bool paused) {
    // A paused app may be ended by the system without a quit call, so the offline time is stamped
    // and saved here already.
    if (paused) {
        CommonTool::NormalGameRecord("BranchEnd_{0}_{1}", MapId, BranchId);
        CommonTool::NormalGameRecord("Ant_{0}", MapId);
        CommonTool::NormalGameRecord("Game_Exit");
        UpdateOfflineTime(MapId);
        UserDataRoot::Instance().GetData<Data::UserMapData>().SaveDate();
        return;
    }
    if (MapManager* map = m_MapManager.get()) map->UpdateHouseShow();
    // The reward must be worked out before the stamp is renewed: the other way round, the absence
    // would come out as about zero and earn nothing.
    CheckOfflineReward(MapId);
    UpdateOfflineTime(MapId);
}

// Stamps before saving, so that the saved map data holds the time of leaving.
void GameManager::OnApplicationQuit() {
    UpdateOfflineTime(MapId);
    UserDataRoot::Instance().GetData<Data::UserMapData>().SaveDate();
}

// Events are taken back first, so the managers no longer react to them while the view is being
// closed.
void GameManager::OnDestroy() {
    UnRegisterEvent();
    CloseUIView();
}

}  // namespace Nq::Game
