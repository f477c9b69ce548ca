// Set-up, spawning, hiring, the resyncs after a merge and a distribution, and the bus receiver.
#include "ants/AntManager.h"

#include <algorithm>

#include "ants/BuildManager.h"
#include "ants/build/BuildManagerDetail.h"
#include "ants/manager/AntManagerDetail.h"
#include "ants/manager/AntPlacement.h"
#include "ants/worker/AntFsm.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/res/ResAsset.h"
#include "core/res/ResManager.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/NormalAntInfo.h"
#include "data/records/UserAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBuildInfo.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserMapInfo.h"
#include "data/records/UserMapInfos.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllBuildData.h"
#include "data/stores/UserMapData.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "uikit/effect/AnimPlayManager.h"
#include "world/MapManager.h"

namespace Nq::Game {

using AI::AntBirthType;
using Data::UserDataRoot;
using TesselEngine::Debug;
using TesselEngine::GameObject;
using TesselEngine::LogKind;
using TesselEngine::ObjectRef;

// --- life-cycle ---

void AntManager::Init(int mapId, int branchId) {
    // Rebuilds the manager for one map: the records first, then the per-branch lists, then the
    // ants. SetUpBranch has to run before SpawnAllAnt, because SpawnAnt refuses a branch that has
    // no entry in curAntFsms_Dic.
    m_CurMapId = mapId;
    m_CurBranchId = branchId;
    UserDataRoot& root = UserDataRoot::Instance();
    m_UserAntInfos = root.GetData<Data::UserAllAntData>().GetInfo(mapId);
    // Cleared first, so a map without a record leaves this null and is logged below, instead of
    // keeping the branches of the map before it.
    m_UserMapInfo.reset();
    if (auto maps = root.GetData<Data::UserMapData>().GetInfo(-1))
        for (const auto& m : maps->UserMapInfo_List)
            if (m && m->MapId == mapId) {
                m_UserMapInfo = m;
                break;
            }
    curAntFsms_Dic.clear();
    curWaiterAntFsms_Dic.clear();
    curDigStoneComps_Dic.clear();
    digStoneAnt_Dic.clear();
    curCalTime = 0.0f;
    curCalTime_WaiterAnt = 0.0f;
    if (m_UserMapInfo) {
        for (const auto& b : m_UserMapInfo->CurOpenBranchs)
            if (b) SetUpBranch(b->BranchId);
    } else {
        Debug::LogFormat(LogKind::Error, "AntManager: map {0} has no record of opened branches", mapId);
    }
    m_SpecialAnts.Init(mapId, *this, m_SpecialAntHost ? m_SpecialAntHost : this);
    // Where each owned ant works, counted (an older save has every ant in the ant branch).
    if (m_UserAntInfos && AntPlacement::Settle(*m_UserAntInfos)) SaveAnts();
    // Spawning reads each record's CurBranchId, so it comes after Settle has gone over the
    // records.
    SpawnAllAnt();
    JudgeHaveNewWaiterAntUnlock();
}

// Creates or empties the branch's entry in all four dictionaries; operator[] inserts a missing
// key. Having a key in curAntFsms_Dic is what makes a branch count as open in WorkerList and
// PlacedBranch.
void AntManager::SetUpBranch(int branchId) {
    // Live ants of a branch set up again stay in the scene: the lists only forget them.
    curAntFsms_Dic[branchId].clear();
    curDigStoneComps_Dic[branchId].clear();
    digStoneAnt_Dic[branchId].clear();
    curWaiterAntFsms_Dic[branchId].clear();
}

// The receiver pointer doubles as the "already registered" flag, so a second call does nothing
// until UnRegisterEvent has reset it.
void AntManager::RegisterEvent() {
    if (m_BindProcesser) return;
    m_BindProcesser = std::make_shared<BindProcesser>(this);
    if (GameMain* main = GameMain::Instance()) m_BindId = main->bindToMessage(m_BindProcesser);
}

void AntManager::UnRegisterEvent() {
    if (!m_BindProcesser) return;
    // When no GameMain is found the unbind is skipped, but the id and the receiver are still let
    // go.
    if (GameMain* main = TesselEngine::Object::FindObjectOfType<GameMain>(true)) main->unbindToMessage(m_BindId);
    m_BindId = 0;
    m_BindProcesser.reset();
}

void AntManager::OnDestroy() {
    UnRegisterEvent();
}

void AntManager::AfterHandler() {
    // The routine already running is stopped before the next one starts, so that two do not run
    // side by side.
    if (m_SpeedRoutine) StopCoroutine(m_SpeedRoutine);
    m_SpeedRoutine = StartCoroutine(ClickAddAntSpeed(), "ClickAddAntSpeed");
}

void AntManager::UnlockNewBranch(int mapId, int branchId, bool isNewMap) {
    (void)isNewMap;
    // Another map needs nothing here, because Init builds its entries from CurOpenBranchs.
    if (mapId != m_CurMapId) return;
    SetUpBranch(branchId);
}

void AntManager::SwitchMapBranch(int mapId, int branchId) {
    m_CurMapId = mapId;
    m_CurBranchId = branchId;
    JudgeHaveNewWaiterAntUnlock();
}

void AntManager::SaveAnts() {
    if (m_UserAntInfos) UserDataRoot::Instance().GetData<Data::UserAllAntData>().UpdateInfo(m_UserAntInfos, m_CurMapId);
}

void AntManager::Post(int what, int arg1) {
    // Without a GameMain the message is dropped silently.
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(MessageFactory::CreateMessage(what, arg1));
}

// --- lookups ---

AntManager::AntList* AntManager::WorkerList(int branchId) {
    // This uses find and not operator[], so that asking about an unopened branch does not create
    // its entry and thereby open it.
    auto it = curAntFsms_Dic.find(branchId);
    return it == curAntFsms_Dic.end() ? nullptr : &it->second;
}

// Returns a snapshot; references whose ant is gone are left out. The list itself stays usable
// while workers are added or removed, but a pointer in it to an ant destroyed meanwhile does not.
std::vector<AntManager::AntFsm*> AntManager::Workers(int branchId) const {
    std::vector<AntFsm*> out;
    if (auto it = curAntFsms_Dic.find(branchId); it != curAntFsms_Dic.end())
        for (const auto& a : it->second)
            if (AntFsm* f = a.get()) out.push_back(f);
    return out;
}

AntManager::AntFsm* AntManager::FindWorker(int branchId, const std::string& antUId) const {
    if (auto it = curAntFsms_Dic.find(branchId); it != curAntFsms_Dic.end())
        for (const auto& a : it->second)
            if (AntFsm* f = a.get(); f && f->AntUId == antUId) return f;
    return nullptr;
}

// The result is null when the map has no build data or the branch has no record in it. AddOneAnt
// and TakeOffStone both read null as there being no job.
Data::UserBuildInfo* AntManager::Job(int branchId) const {
    auto builds = UserDataRoot::Instance().GetData<Data::UserAllBuildData>().GetInfo(m_CurMapId);
    return builds ? builds->GetUserBuildInfo(branchId) : nullptr;
}

const std::vector<AntManager::WaiterAnt>& AntManager::WaiterAnts(int branchId) const {
    // The static empty list gives an unknown branch something to return by reference.
    static const std::vector<WaiterAnt> none;
    auto it = curWaiterAntFsms_Dic.find(branchId);
    return it == curWaiterAntFsms_Dic.end() ? none : it->second;
}

// A null ant or a branch without a list is ignored. Entries already in the list are not compared,
// so callers must add an ant only once.
void AntManager::AddWorker(int branchId, AntFsm* antFsm) {
    if (AntList* list = WorkerList(branchId); list && antFsm) list->push_back(antFsm);
}

// --- spawning ---

AntManager::AntFsm* AntManager::SpawnAnt(int branchId, AntBirthType birthType, NormalAntInfoPtr normalAntInfo) {
    // The branch is checked before anything is instantiated, so a refused spawn leaves no object
    // in the scene.
    AntList* list = WorkerList(branchId);
    if (!list) {
        Debug::LogFormat(LogKind::Error, "AntManager: branch {0} is not open; no ant is spawned there", branchId);
        return nullptr;
    }
    // Level 7 has a template of its own; the other levels, and an ant without a record, share the
    // common one.
    const bool level7 = normalAntInfo && normalAntInfo->AntLv == 7;
    auto asset = ResManager::Instance()->Load(kAntFolder, level7 ? kAnt7Name : kAntName, true);
    if (!asset || !asset->AsTemplate()) return nullptr;  // the loader has logged the miss
    GameObject* go = TesselEngine::Object::Instantiate(asset->AsTemplate(), transform());
    if (!go) return nullptr;
    if (normalAntInfo) go->SetName("Ant_" + std::to_string(normalAntInfo->AntLv));
    AntFsm* ant = go->GetComponent<AntFsm>();
    // The new object is destroyed at once here, since no list would hold it for a later removal.
    if (!ant) {
        Debug::LogFormat(LogKind::Error, "AntManager: the ant template has no AntFsm");
        TesselEngine::Object::DestroyImmediate(go);
        return nullptr;
    }
    // The ant is initialised before it joins the list, so code walking the list does not meet one
    // that is half set up. The record pointer is moved from here and must not be read further
    // down.
    ant->InitAnt(m_CurMapId, branchId, Data::AntType::Normal, birthType, this, std::move(normalAntInfo));
    ant->SetAntRunning(isAddSpeed);
    list->push_back(ant);
    return ant;
}

void AntManager::SpawnAllAnt() {
    // Each owned ant in the branch it works in; an ant resting in the pool is not in the world.
    if (m_UserAntInfos && m_UserAntInfos->CurTotalAntNum() > 0)
        for (const auto& record : m_UserAntInfos->CurTotalAntInfoList)
            if (record && record->CurBranchId != AntPlacement::kPool)
                SpawnAnt(PlacedBranch(*record), AntBirthType::Normal, record);
    LoadAllSpecialAnt();
    LoadAllWaiterAnt();
}

// With a job in the branch the ant is born normally and, if GiveStone has a stone for it, starts
// building at once; without a stone it just stays in the branch list. With no job it is spawned
// with the ZhaoShou birth type. The glow effect is played in both cases, whether or not the spawn
// succeeded.
void AntManager::AddOneAnt(int branchId, NormalAntInfoPtr normalAntInfo) {
    if (Data::UserBuildInfo* job = Job(branchId)) {
        AntFsm* ant = SpawnAnt(branchId, AntBirthType::Normal, std::move(normalAntInfo));
        if (ant)
            if (StoneCompPtr stone = GiveStone(branchId, ant, nullptr)) {
                MapManager* map = MapManager::Instance();
                ant->StartBuild(job->HouseId, job->NumHouseId,
                                map ? map->GetPathCreator(branchId, job->HouseId) : nullptr, stone);
            }
    } else {
        SpawnAnt(branchId, AntBirthType::ZhaoShou, std::move(normalAntInfo));
    }
    MapManager* map = MapManager::Instance();
    // Without a map manager or a start position the effect is placed at position zero.
    TesselEngine::Transform* start = map ? map->GetNormalAntStartPos(branchId) : nullptr;
    AnimPlayManager::Instance()->DoFixedPosEffAnim(AnimPlayManager::kEffectPath, kBirthGlowEffect,
                                                   start ? start->position() : Vector3(0.0f), 1.5f, nullptr);
}

// --- removal ---

void AntManager::TakeOffStone(AntFsm& ant) {
    // Takes the ant out of the diggers recorded for its target stone. A stone that is dug over, or
    // a branch without a job, is left as it is.
    const StoneCompPtr& stone = ant._TargetStone;
    if (!stone || stone->IsDigOver || !Job(ant.BranchId)) return;
    auto bit = digStoneAnt_Dic.find(ant.BranchId);
    if (bit == digStoneAnt_Dic.end()) return;
    auto sit = bit->second.find(stone->StoneId);
    if (sit == bit->second.end()) return;
    AntDetail::EraseAnt(sit->second, &ant);
    // The stone's entry goes once no live ant is left on it. With two ants on a stone, removing
    // the first leaves a count of 1 and keeps the entry; removing the second gives 0 and erases
    // it.
    if (AntDetail::LiveCount(sit->second) == 0) bit->second.erase(sit);
}

void AntManager::DestroyAnt(AntFsm* ant) {
    if (!ant) return;
    if (GameObject* go = ant->gameObject()) TesselEngine::Object::DestroyImmediate(go);
}

void AntManager::RemoveWorker(AntFsm* ant) {
    if (!ant) return;
    // TakeOffStone and EraseAnt still read the ant's stone and BranchId, so the object is
    // destroyed last. The caller's pointer is dead afterwards.
    TakeOffStone(*ant);
    if (AntList* list = WorkerList(ant->BranchId)) AntDetail::EraseAnt(*list, ant);
    DestroyAnt(ant);
}

void AntManager::AllocationRemoveAnt(int branchId) {
    AntList* list = WorkerList(branchId);
    if (!list) return;
    // Dead references have to be gone before the search, which dereferences the entries without a
    // null test.
    AntDetail::Compact(*list);
    // Only the player's own ants are taken away: a visiting special ant stays until its group leaves.
    auto it = std::find_if(list->begin(), list->end(),
                           [](const ObjectRef<AntFsm>& a) { return a.get()->AntType == Data::AntType::Normal; });
    if (it == list->end()) return;
    // One call removes at most one ant: the first Normal one in list order.
    RemoveWorker(it->get());
}

// Gives the branch where a record's ant belongs in the world. A record in the pool or in an
// unopened branch falls back to CurAntInBranchId, so callers that must leave pooled ants out test
// kPool themselves. For example, with branches 1 and 2 open and CurAntInBranchId 1, a working
// record that names branch 3 yields 1.
int AntManager::PlacedBranch(const Data::NormalAntInfo& record) const {
    if (record.CurBranchId != AntPlacement::kPool && curAntFsms_Dic.count(record.CurBranchId))
        return record.CurBranchId;
    return m_UserAntInfos ? m_UserAntInfos->CurAntInBranchId : m_CurBranchId;
}

void AntManager::AntNumChanged() {
    if (!m_UserAntInfos || m_UserAntInfos->CurTotalAntNum() <= 0) return;
    // The counts say how many of the player's ants each branch holds: the surplus of a branch
    // goes to rest in the pool, a shortfall is filled from the pool; then the world follows.
    if (AntPlacement::Apply(*m_UserAntInfos)) SaveAnts();
    // This runs even when Apply reports no change, since the ants in the scene can still differ
    // from the records.
    SyncPlacedAnts();
}

void AntManager::MergeUpdateAn() {
    if (!m_UserAntInfos) return;
    // The records changed (merged away, new, added elsewhere): count them where they work.
    if (AntPlacement::Settle(*m_UserAntInfos)) SaveAnts();
    SyncPlacedAnts();
}

// Brings the scene in line with the records, matching by Uid and branch. Both work lists are
// filled before anything is removed or spawned, because RemoveWorker and SpawnAnt change the lists
// being walked. m_UserAntInfos must not be null; AntNumChanged and MergeUpdateAn check it first.
// Example: an ant stands in branch 1 and its record now names open branch 2. The ant goes into
// toRemove and the record into toAdd, so it is destroyed and spawned again in branch 2.
void AntManager::SyncPlacedAnts() {
    // Normal ants in the world whose record is gone or works elsewhere; visiting special ants
    // have no record and stay.
    std::vector<AntFsm*> toRemove;
    for (auto& entry : curAntFsms_Dic) {
        const auto branch = entry.first;
        for (const auto& a : entry.second) {
            AntFsm* f = a.get();
            if (!f || f->AntType != Data::AntType::Normal) continue;
            const bool here =
                std::any_of(m_UserAntInfos->CurTotalAntInfoList.begin(), m_UserAntInfos->CurTotalAntInfoList.end(),
                            [&](const NormalAntInfoPtr& r) {
                                return r && r->Uid.str() == f->AntUId && r->CurBranchId != AntPlacement::kPool &&
                                       PlacedBranch(*r) == branch;
                            });
            if (!here) toRemove.push_back(f);
        }
    }
    // Working records without their ant in their branch.
    std::vector<NormalAntInfoPtr> toAdd;
    for (const auto& record : m_UserAntInfos->CurTotalAntInfoList) {
        if (!record || record->CurBranchId == AntPlacement::kPool) continue;
        // Only the branch the record belongs to is searched, so an ant with the same Uid standing
        // in another branch does not count as present.
        if (!FindWorker(PlacedBranch(*record), record->Uid.str())) toAdd.push_back(record);
    }
    // Removal goes first, so the old ant of a moved record is gone before its replacement appears.
    if (!toRemove.empty()) CompositeRemoveAnt(toRemove);
    if (!toAdd.empty()) CompositeNewAnt(toAdd);
}

// The pointers in removeAnt are dangling once this returns and must not be used again.
void AntManager::CompositeRemoveAnt(const std::vector<AntFsm*>& removeAnt) {
    for (AntFsm* ant : removeAnt) RemoveWorker(ant);
}

void AntManager::CompositeNewAnt(const std::vector<NormalAntInfoPtr>& waitAddAnt) {
    // Only ants that really spawned are collected, and the whole batch is then started together;
    // with none, no build is restarted.
    AntList spawned;
    for (const auto& record : waitAddAnt)
        if (record)
            if (AntFsm* ant = SpawnAnt(PlacedBranch(*record), AntBirthType::Normal, record)) spawned.push_back(ant);
    if (spawned.empty()) return;
    RestartStartBuild(AntStartBuild(std::move(spawned)));
}

// --- the bus receiver ---

AntManager::BindProcesser::BindProcesser(AntManager* owner) : m_AntManager(owner) {}

const MessageHandlerTable& AntManager::BindProcesser::GetMessageHandlers() const {
    using D = GameMessageDefine;
    using R = BindProcesser;
    // Built once, on the first call, and shared by all receivers. It is filled from member
    // function pointers, so it is not tied to one instance.
    static const MessageHandlerTable table =
        MessageHandlerTable("Nq.Game.AntManager+BindProcesser")
            .On(D::Start_Build_House, "Receive_Start_Build_House_Message", &R::Receive_Start_Build_House_Message)
            .On(D::Dig_End_House, "Receive_End_Build_House_Message", &R::Receive_End_Build_House_Message)
            .On(D::Appera_Special_Type_Ant_N, "Receive_Appera_Special_Type_Ant_N_Message",
                &R::Receive_Appera_Special_Type_Ant_N_Message)
            .On(D::Unlock_One_Waiter_Ant, "Receive_Unclock_One_Waiter_Ant_Message",
                &R::Receive_Unclock_One_Waiter_Ant_Message)
            .On(D::Add_One_Ant, "Receive_Add_One_Ant_Message", &R::Receive_Add_One_Ant_Message)
            .On(D::Active_Ant_Add_Speed_Msg, "Receive_Active_Ant_Add_Speed_Msg_Message",
                &R::Receive_Active_Ant_Add_Speed_Msg_Message)
            .On(D::Map_Ant_Num_Allocation_Complete_Msg, "Receive_Map_Ant_Num_Allocation_Complete_Message",
                &R::Receive_Map_Ant_Num_Allocation_Complete_Message)
            .On(D::Merge_Ant_Over_Msg, "Receive_Merge_Ant_Over_Message", &R::Receive_Merge_Ant_Over_Message);
    return table;
}

void AntManager::BindProcesser::Receive_Start_Build_House_Message(Message& msg) {
    BuildDetail::LogReceived(msg);
    // The owner reference may be null by the time a message arrives, so it is tested before use
    // here and in the other handlers.
    AntManager* m = m_AntManager.get();
    const int* num = BuildDetail::Unbox<int>(msg.obj);
    if (!m) return;
    // StartBuildHouse needs the room number from msg.obj besides the two integer arguments, so a
    // message without it is logged and dropped.
    if (!num) {
        Debug::LogFormat(LogKind::Error, "AntManager: -503 carries no room number");
        return;
    }
    m->StartBuildHouse(msg.arg1, msg.arg2, *num);
}

void AntManager::BindProcesser::Receive_End_Build_House_Message(Message& msg) {
    BuildDetail::LogReceived(msg);
    if (AntManager* m = m_AntManager.get()) m->EndBuildHouse(msg.arg1, msg.arg2);
}

void AntManager::BindProcesser::Receive_Appera_Special_Type_Ant_N_Message(Message& msg) {
    BuildDetail::LogReceived(msg);
    if (AntManager* m = m_AntManager.get()) m->m_SpecialAnts.ReceiveCall(msg);
}

void AntManager::BindProcesser::Receive_Unclock_One_Waiter_Ant_Message(Message& msg) {
    BuildDetail::LogReceived(msg);
    AntManager* m = m_AntManager.get();
    const auto* type = BuildDetail::Unbox<Data::WaiterAntType>(msg.obj);
    // Without a waiter type in msg.obj the message is ignored, and no error is logged.
    if (m && type) m->UnlockOneWaiterAnt(msg.arg1, *type);
}

void AntManager::BindProcesser::Receive_Add_One_Ant_Message(Message& msg) {
    BuildDetail::LogReceived(msg);
    AntManager* m = m_AntManager.get();
    if (!m || !m->m_UserAntInfos) return;
    NormalAntInfoPtr record;
    // The payload may be a shared record or a plain value; the pointer form of any_cast gives null
    // on a mismatch instead of throwing. A shared record is used as it is, so the branch written
    // below also shows in the sender's record. A plain value is copied, and the write reaches the
    // copy alone.
    if (const auto* p = std::any_cast<NormalAntInfoPtr>(&msg.obj)) record = *p;
    if (!record) {
        if (const auto* v = std::any_cast<Data::NormalAntInfo>(&msg.obj))
            record = std::make_shared<Data::NormalAntInfo>(*v);
    }
    if (!record) {
        Debug::LogFormat(LogKind::Error, "AntManager: -554 carries no ant record; nothing is spawned");
        return;
    }
    // A hired ant works in the ant branch, whatever branch the message names.
    record->CurBranchId = m->m_UserAntInfos->CurAntInBranchId;
    // The branch is written before Settle, so a record that is already in the owned list is
    // counted at its new place.
    if (AntPlacement::Settle(*m->m_UserAntInfos)) m->SaveAnts();
    m->AddOneAnt(m->m_UserAntInfos->CurAntInBranchId, record);
}

void AntManager::BindProcesser::Receive_Active_Ant_Add_Speed_Msg_Message(Message& msg) {
    BuildDetail::LogReceived(msg);
    if (AntManager* m = m_AntManager.get()) m->ActiveAntAddSpeed(msg.arg1, msg.arg2);
}

void AntManager::BindProcesser::Receive_Map_Ant_Num_Allocation_Complete_Message(Message& msg) {
    BuildDetail::LogReceived(msg);
    if (AntManager* m = m_AntManager.get()) m->AntNumChanged();
}

// This message and the allocation one both end in SyncPlacedAnts. A merge first counts the records
// with Settle, while an allocation moves records to fit the counts with Apply.
void AntManager::BindProcesser::Receive_Merge_Ant_Over_Message(Message& msg) {
    BuildDetail::LogReceived(msg);
    if (AntManager* m = m_AntManager.get()) m->MergeUpdateAn();
}

}  // namespace Nq::Game
