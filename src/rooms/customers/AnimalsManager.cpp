/*
 * Keeps each branch's line of customers and hands its head to free rooms. Demand passes through
 * three stages: bus messages and room routines raise a saved count, SpawnWaitAnim turns the count
 * into saved kind ids, and LoadWaitAnimal turns ids into pooled customers. The live line must
 * match the front of the saved id queue index by index, so both are popped together. Update serves
 * the line on each frame and runs the slower passes on two timers. Init has to fill the per-branch
 * tables first; AfterHandler then starts the routines.
 */
#include "rooms/customers/AnimalsManager.h"

#include <algorithm>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/res/GameObjectPool.h"
#include "core/time/DateTimeTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"
#include "data/records/UserMapInfos.h"
#include "data/stores/UserAllAnimsData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserMapData.h"
#include "data/tables/AnimalData.h"
#include "data/tables/HouseTypeData.h"
#include "engine/base/Debug.h"
#include "rooms/customers/CustomerRandom.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "rooms/customers/RichAnimalManager.h"
#include "world/MapManager.h"

namespace Nq::Game {

using Data::UserDataRoot;
using Data::UserHouseStatus;
using TesselEngine::Debug;
using TesselEngine::LogKind;
using Tools::DateTimeTool;

namespace {


const Data::AnimalBaseInfo* KindRow(int mapId, int animId) {
    return Data::ModelDataRoot::Instance().GetData<Data::AnimalData>().GetAnimalBaseInfo(mapId, animId);
}

// The pool is asked for a customer and given it back under this name, so both calls must build it
// the same way. Model 12 becomes "Animal_12".
std::string AnimalName(int modelId) {
    return "Animal_" + std::to_string(modelId);
}

}  // namespace

// --- life-cycle ---

void AnimalsManager::Init(int mapId, int branchId) {
    m_CurMapId = mapId;
    m_CurBranchId = branchId;
    UserDataRoot& root = UserDataRoot::Instance();
    m_UserAnimInfos = root.GetData<Data::UserAllAnimsData>().GetInfo(mapId);
    m_UserHouseInfos = root.GetData<Data::UserAllHouseData>().GetInfo(mapId);
    // Cleared first, so a map without a saved record leaves it null and InitDicParams adds no
    // branches.
    m_UserMapInfo.reset();
    for (const auto& m : root.GetData<Data::UserMapData>().GetInfo(-1)->UserMapInfo_List)
        if (m && m->MapId == mapId) {
            m_UserMapInfo = m;
            break;
        }
    m_UserInfo = root.GetData<Data::UserData>().GetInfo(-1);
    // Stops the routines before the tables with their handles are cleared; afterwards nothing here
    // could stop them one by one. The empty wealthy handle lets AfterHandler start that routine
    // anew.
    StopAllCoroutines();
    appearWealthyAnimCor = {};
    m_AnimApperaWeight_Dic.clear();
    curNormalAnim_Dic.clear();
    curWealthyAnim_Dic.clear();
    waitAppearWealthyAnim_Dic.clear();
    m_WaitAnimsCtrls_Dic.clear();
    m_RemoveAnimsCtrls_Dic.clear();
    m_AnimalCtrls_Dic.clear();
    m_HouseSpawnAnimCor_Dic.clear();
    waitRemoveAnim_List.clear();
    // The saved count may reach the sum of both, 30, while normal customers join the queue only as
    // long as it is shorter than 20.
    NormalMaxWaitAnimCount = 20;
    B_NormalMaxWaitAnimCount = 10;
    animIntervalDis = Vector3(1.25f, 0.0f, 0.0f);
    CruTime = 0.0f;
    CruTime_JudgeRent = 0.0f;
    // Fills the tables only after they were cleared above. InitAnimApperaInfo appends to them, so
    // running it on full tables would enter each kind twice.
    InitDicParams();
    InitAnimApperaInfo();
}

// Leaves an existing entry untouched, so a call for a known branch loses no customers. Adding to
// all tables at once keeps their branch keys alike.
void AnimalsManager::AddBranchTables(int branchId) {
    m_AnimApperaWeight_Dic.try_emplace(branchId);
    curNormalAnim_Dic.try_emplace(branchId);
    curWealthyAnim_Dic.try_emplace(branchId);
    waitAppearWealthyAnim_Dic.try_emplace(branchId);
    m_WaitAnimsCtrls_Dic.try_emplace(branchId);
    m_RemoveAnimsCtrls_Dic.try_emplace(branchId);
    m_AnimalCtrls_Dic.try_emplace(branchId);
    m_HouseSpawnAnimCor_Dic.try_emplace(branchId);
}

void AnimalsManager::InitDicParams() {
    if (!m_UserMapInfo) return;
    for (const auto& b : m_UserMapInfo->CurOpenBranchs)
        if (b) AddBranchTables(b->BranchId);
}

void AnimalsManager::InitAnimApperaInfo() {
    if (!m_UserAnimInfos) return;
    const std::int64_t now = DateTimeTool::GetNowTimeStamp();
    for (const auto& record : m_UserAnimInfos->UserBranchAnimInfo_List) {
        if (!record) continue;
        const int b = record->BranchId;
        AddBranchTables(b);
        int sum = 0;
        for (const auto& kind : record->AnimalInfo_List) {
            if (!kind) continue;
            if (kind->IsWealthy) {
                // For a wealthy kind the weight is not a chance but a delay, added to the present
                // timestamp to give its next appearance.
                kind->NextAppearTime = now + kind->AnimApperaWeight;
                curWealthyAnim_Dic[b].push_back(kind);
            } else {
                sum += kind->AnimApperaWeight;
                // Stores running sums for GetRandomAnimId: weights 10, 30 and 60 become 10, 40 and
                // 100. Sum and kind are pushed together, so an index means the same kind in both
                // lists.
                m_AnimApperaWeight_Dic[b].push_back(sum);
                curNormalAnim_Dic[b].push_back(kind);
            }
        }
    }
}

void AnimalsManager::RegisterEvent() {
    // A second call while bound changes nothing, so messages are not received twice.
    if (m_BindProcesser) return;
    m_BindProcesser = std::make_shared<BindProcesser_AM>(this);
    GameMain* main = GameMain::Instance();
    // Remembered so that UnRegisterEvent unbinds from the same GameMain it was bound to, if that
    // one still exists.
    m_BindMain = main;
    // An id of 0 stands for no binding, and UnRegisterEvent then skips the unbind.
    m_BindId = main ? main->bindToMessage(m_BindProcesser) : 0;
}

void AnimalsManager::UnRegisterEvent() {
    if (!m_BindProcesser) return;
    if (GameMain* main = m_BindMain.get(); main && m_BindId != 0) main->unbindToMessage(m_BindId);
    m_BindMain.reset();
    m_BindId = 0;
    m_BindProcesser.reset();
}

void AnimalsManager::OnDestroy() {
    UnRegisterEvent();
}

void AnimalsManager::AfterHandler() {
    LoadAllRentAnim();
    AllHouseSpawnAnimCor();
    // The check keeps a repeated call from starting a second routine; AddHouseSpawnAnimal guards
    // the room routines in the same way.
    if (!appearWealthyAnimCor) appearWealthyAnimCor = StartCoroutine(IE_AppearWealthyAnim(), "IE_AppearWealthyAnim");
}

void AnimalsManager::UnlockNewBranch(int mapId, int branchId, bool isNewMap) {
    (void)isNewMap;
    // The tables cover the current map only, so a branch of another map is ignored.
    if (mapId == m_CurMapId) AddBranchTables(branchId);
}

void AnimalsManager::SwitchMapBranch(int mapId, int branchId) {
    // Changes the current ids alone; loading records and filling tables is the work of Init.
    m_CurMapId = mapId;
    m_CurBranchId = branchId;
}

void AnimalsManager::SaveAnims() {
    if (m_UserAnimInfos) UserDataRoot::Instance().GetData<Data::UserAllAnimsData>().UpdateInfo(m_UserAnimInfos, m_CurMapId);
}

void AnimalsManager::SaveHouses() {
    if (m_UserHouseInfos)
        UserDataRoot::Instance().GetData<Data::UserAllHouseData>().UpdateInfo(m_UserHouseInfos, m_CurMapId);
}

// --- the frame loop ---

void AnimalsManager::Update() {
    const float dt = TesselEngine::Time::deltaTime();
    AllAnimQueueHandler(dt);
    CruTime += dt;
    CruTime_JudgeRent += dt;
    if (CruTime_JudgeRent >= 0.1f) {
        JudgeAnimRentEnd();
        // Subtracting instead of zeroing keeps the remainder, so the checks average ten per second
        // while frames are shorter than that.
        CruTime_JudgeRent -= 0.1f;
    }
    if (CruTime >= 1.0f) {
        SpawnWaitAnim();
        // Restarting at -1 makes the first pass come after 1 second and the later ones about 2
        // seconds apart.
        CruTime = -1.0f;
    }
}

// --- the line ---

void AnimalsManager::AllAnimQueueHandler(float updateTime) {
    (void)updateTime;
    if (!m_UserAnimInfos) return;
    for (const auto& record : m_UserAnimInfos->UserBranchAnimInfo_List)
        if (record) AnimQueueHandler(*record);
}

void AnimalsManager::AnimQueueHandler(Data::UserBranchAnimInfo& record) {
    const int b = record.BranchId;
    auto lineIt = m_WaitAnimsCtrls_Dic.find(b);
    // A branch without tables is not open here, so its saved queue is left alone.
    if (lineIt == m_WaitAnimsCtrls_Dic.end()) return;
    auto& line = lineIt->second;
    // Serves strictly from the front: a head that is still walking, or that finds no room, holds
    // up all behind it. Several customers can be served in one call as long as each new head is
    // ready.
    while (!record.WaitAnimInfo_Que.empty() && !line.empty()) {
        AnimalFsm* head = line.front().get();
        if (head && !head->IsCanRent) break;
        // An empty reference needs no room; it is only removed from the line below.
        Data::UserHouseInfo* room = head ? GetAnimFitHouse(b) : nullptr;
        if (head && !room) break;
        const int kind = record.WaitAnimInfo_Que.front();
        line.pop_front();
        // A customer object destroyed from outside leaves its place in the line.
        if (head) RentHouseHandler(KindRow(m_CurMapId, kind), *room, head);
        // Saved queue and live line have to shrink together, because SpawnWaitAnim uses the length
        // of the line as an index into the queue.
        record.WaitAnimInfo_Que.pop_front();
        --record.NormalWaitCount;
        SaveAnims();
        // Moves the remaining customers up into the gap.
        AnimQueueGoStep(b);
    }
}

// Picks the room whose ProRentHouseTime lies furthest back. With the time now at 1000 and rooms at
// 900, 700 and 1000, the one at 700 wins and the one at 1000 is not considered. On equal times the
// earlier entry in the list stays. The result points into the saved records and is null when no
// room fits.
Data::UserHouseInfo* AnimalsManager::GetAnimFitHouse(int branchId) const {
    if (!m_UserHouseInfos) return nullptr;
    MapManager* map = MapManager::Instance();
    Data::UserHouseInfo* best = nullptr;
    // Starting from now rules out rooms whose time has not passed yet.
    std::int64_t bestTime = DateTimeTool::GetNowTimeStamp();
    for (const auto& room : m_UserHouseInfos->UserHouseInfo_List) {
        if (!room || room->BranchId != branchId) continue;
        // More than 3 dust closes a room to customers; AddHouseSpawnAnimal uses the same limit.
        if (room->HouseStatus != UserHouseStatus::UHS_Opened || room->CurDustNum > 3) continue;
        if (room->ProRentHouseTime >= bestTime) continue;
        // A room the customers have no path to is never given.
        if (!map || !map->GetAnimalPathCreator(branchId, room->HouseId)) continue;
        best = room.get();
        bestTime = room->ProRentHouseTime;
    }
    return best;
}

void AnimalsManager::AnimQueueGoStep(int branchId) {
    auto it = m_WaitAnimsCtrls_Dic.find(branchId);
    if (it == m_WaitAnimsCtrls_Dic.end()) return;
    MapManager* map = MapManager::Instance();
    const Vector3 wait = map ? map->GetAnimWaitPos(branchId) : Vector3(0.0f);
    int i = 0;
    for (const FsmRef& ref : it->second) {
        if (AnimalFsm* a = ref.get()) {
            // Places run from the waiting point in steps of 1.25 along x, so index 2 stands 2.5
            // away, before a random shift of up to half a unit.
            Vector3 place = wait + animIntervalDis * static_cast<float>(i);
            place.x += CustomerRandom::Range(-0.5f, 0.5f);
            a->UpdateWaitPos(place, i);
        }
        // Counts empty references too, so a destroyed customer keeps its gap until it reaches the
        // head. The indices thus still match the saved queue.
        ++i;
    }
}

// Raises only the saved count; the customers themselves come later, one per spawn pass.
void AnimalsManager::NormalAddWaitAnim(int branchId, int animCount) {
    Data::UserBranchAnimInfo* record = m_UserAnimInfos ? m_UserAnimInfos->GetUserBranchAnimInfo(branchId) : nullptr;
    if (!record) return;
    const int cap = NormalMaxWaitAnimCount + B_NormalMaxWaitAnimCount;
    if (record->NormalWaitCount >= cap) return;
    // Adds in 64 bits so that a large animCount cannot overflow, then cuts to the cap: 29 waiting
    // plus 5 gives 30.
    record->NormalWaitCount = static_cast<int>(std::min<long long>(
        static_cast<long long>(record->NormalWaitCount) + animCount, static_cast<long long>(cap)));
    SaveAnims();
}

// --- the rooms' spawn routines ---

void AnimalsManager::AddHouseSpawnAnimal(const Data::UserHouseInfo& room) {
    if (static_cast<int>(room.HouseStatus) <= 5 || room.CurDustNum > 3) return;
    auto& routines = m_HouseSpawnAnimCor_Dic[room.BranchId];
    // One routine per room. The build and dust messages may both ask for it, and a second one
    // would double the room's customers.
    if (routines.count(room.HouseId)) return;
    routines[room.HouseId] = StartCoroutine(IE_HouseSpawnAnimal(room.BranchId, room.HouseId), "IE_HouseSpawnAnimal");
}

// Looks the room up and leaves the checks to the other overload; an unknown room is ignored.
void AnimalsManager::AddHouseSpawnAnimal(int branchId, int houseId) {
    if (!m_UserHouseInfos) return;
    if (const Data::UserHouseInfo* room = m_UserHouseInfos->GetUserHouseInfo(branchId, houseId))
        AddHouseSpawnAnimal(*room);
}

void AnimalsManager::RemoveHouseSpawnAnimal(int branchId, int houseId) {
    auto b = m_HouseSpawnAnimCor_Dic.find(branchId);
    if (b == m_HouseSpawnAnimCor_Dic.end()) return;
    auto r = b->second.find(houseId);
    if (r == b->second.end()) return;
    if (r->second) StopCoroutine(r->second);
    // Erasing the entry is what allows AddHouseSpawnAnimal to start a new routine for this room
    // later.
    b->second.erase(r);
}

void AnimalsManager::AllHouseSpawnAnimCor() {
    if (!m_UserHouseInfos) return;
    // Loops over a copy, so a change to the saved list while routines start cannot break the loop.
    const auto rooms = m_UserHouseInfos->UserHouseInfo_List;
    for (const auto& room : rooms)
        if (room) AddHouseSpawnAnimal(*room);
}

bool AnimalsManager::HasHouseSpawnRoutine(int branchId, int houseId) const {
    auto b = m_HouseSpawnAnimCor_Dic.find(branchId);
    return b != m_HouseSpawnAnimCor_Dic.end() && b->second.count(houseId) > 0;
}

// Adds one customer to the branch's count after each random wait, until RemoveHouseSpawnAnimal or
// Init stops it. The wait range is read once at the start, so a running routine keeps its range
// when the room's data changes.
TesselEngine::Routine AnimalsManager::IE_HouseSpawnAnimal(int branchId, int houseId) {
    float minTime = 0.0f, maxTime = 0.0f;
    if (const Data::UserHouseInfo* room = m_UserHouseInfos ? m_UserHouseInfos->GetUserHouseInfo(branchId, houseId)
                                                           : nullptr)
        if (const Data::HouseTypeBaseInfo* row =
                Data::ModelDataRoot::Instance().GetData<Data::HouseTypeData>().GetHouseTypeBaseInfo(
                    m_CurMapId, room->CurHouseType)) {
            minTime = row->MinSpawnAnimTime;
            maxTime = row->MaxSpawnAnimTime;
        }
    while (true) {
        co_await TesselEngine::WaitForSeconds{std::max(0.0f, CustomerRandom::Range(minTime, maxTime))};
        NormalAddWaitAnim(branchId, 1);
        // With no table row both limits are 0 and the wait has no length; this extra frame then
        // limits the routine to one customer per frame.
        co_await TesselEngine::NextFrame{};
    }
}

// --- the spawn pass ---

void AnimalsManager::SpawnWaitAnim() {
    // Brings at most one customer per branch and pass, from the first source that has one: saved
    // ids without a live customer, then wealthy kinds that are due, then normal customers still
    // owed.
    if (!m_UserAnimInfos) return;
    for (const auto& recordPtr : m_UserAnimInfos->UserBranchAnimInfo_List) {
        if (!recordPtr) continue;
        Data::UserBranchAnimInfo& record = *recordPtr;
        const int b = record.BranchId;
        auto lineIt = m_WaitAnimsCtrls_Dic.find(b);
        if (lineIt == m_WaitAnimsCtrls_Dic.end()) continue;
        auto& que = record.WaitAnimInfo_Que;
        const std::size_t lineCount = lineIt->second.size();
        // Rebuilds the line from saved data. With five saved ids and two live customers, the id at
        // index 2 is next, and nothing new is added until the line has caught up.
        if (lineCount < que.size()) {
            const int kind = que[lineCount];
            if (kind != -1) LoadWaitAnimal(b, kind);
            continue;
        }
        // Wealthy kinds go ahead of new normal ones and are not held back by the queue limit
        // below.
        auto& due = waitAppearWealthyAnim_Dic[b];
        if (!due.empty()) {
            const int kind = due.front();
            due.pop_front();
            if (kind == -1) continue;
            // Saved before loading, since LoadWaitAnimal expects the id at the index after the
            // last live customer and removes it there if loading fails.
            que.push_back(kind);
            SaveAnims();
            LoadWaitAnimal(b, kind);
            continue;
        }
        // A count of 7 with 5 ids queued leaves 2 owed. The signed casts let a queue longer than
        // the count give a negative number instead of a huge unsigned one.
        const long long owed = static_cast<long long>(record.NormalWaitCount) - static_cast<long long>(que.size());
        if (record.NormalWaitCount <= 0 || owed <= 0) continue;
        if (que.size() >= static_cast<std::size_t>(std::max(0, NormalMaxWaitAnimCount))) continue;
        const int kind = GetRandomAnimId(b);
        if (kind == -1) continue;
        que.push_back(kind);
        SaveAnims();
        LoadWaitAnimal(b, kind);
    }
}

// Draws a number and takes the first kind whose running sum is above it. With sums 10, 40 and 100,
// a draw of 25 passes 10 and stops at 40, the second kind. Returns -1 when the branch has no
// normal kinds.
int AnimalsManager::GetRandomAnimId(int branchId) const {
    auto sums = m_AnimApperaWeight_Dic.find(branchId);
    auto kinds = curNormalAnim_Dic.find(branchId);
    if (sums == m_AnimApperaWeight_Dic.end() || kinds == curNormalAnim_Dic.end() || sums->second.empty()) return -1;
    const int r = CustomerRandom::Range(0, sums->second.back());
    for (std::size_t i = 0; i < sums->second.size() && i < kinds->second.size(); ++i)
        if (r < sums->second[i]) return kinds->second[i] ? kinds->second[i]->AnimId : -1;
    return -1;
}

void AnimalsManager::LoadWaitAnimal(int branchId, int animId) {
    auto& line = m_WaitAnimsCtrls_Dic[branchId];
    MapManager* map = MapManager::Instance();
    const Vector3 start = map ? map->GetAnimStartPos(branchId) : Vector3(0.0f);
    const Vector3 wait = map ? map->GetAnimWaitPos(branchId) : Vector3(0.0f);
    const Vector3 leave = map ? map->GetAnimLeavePos(branchId) : Vector3(0.0f);
    // Read before the customer is appended, so the present length is the index of its own place.
    Vector3 place = wait + animIntervalDis * static_cast<float>(line.size());
    place.x += CustomerRandom::Range(-0.25f, 0.25f);
    const Data::AnimalBaseInfo* row = KindRow(m_CurMapId, animId);
    AnimalFsm* customer =
        row ? LoadAnimGameObj(branchId, animId, row->ModelId, start, leave, row->MoveSpeed, AI::AnimalStateId::Wait)
            : nullptr;
    if (!customer) {
        // A kind the table lacks, or a customer that cannot be made, leaves the saved line
        // instead of holding it up at every spawn pass.
        Debug::LogFormat(LogKind::Error, "AnimalsManager: customer kind {0} of branch {1} cannot come; dropped from the line",
                         animId, branchId);
        if (Data::UserBranchAnimInfo* record = m_UserAnimInfos ? m_UserAnimInfos->GetUserBranchAnimInfo(branchId)
                                                               : nullptr;
            record && record->WaitAnimInfo_Que.size() > line.size()) {
            // The line did not grow, so its length is the index of the failed id. Removing just
            // that one keeps the ids before it matched to their customers.
            record->WaitAnimInfo_Que.erase(record->WaitAnimInfo_Que.begin() +
                                           static_cast<std::ptrdiff_t>(line.size()));
            SaveAnims();
        }
        return;
    }
    customer->UpdateWaitPos(place, 0);
    // Appended only after a successful load, which keeps line and saved queue in step.
    line.emplace_back(customer);
    // A customer exists only if its row was found, so the row cannot be null here.
    if (row->IsWealthy) RichAnimalManager::Instance().ShowRichAnimal(row->ModelId);
}

// Returns null when there is no pool or the pool gives no object. The caller must be ready for
// that.
AI::AnimalFsm* AnimalsManager::LoadAnimGameObj(int branchId, int animId, int modelAnimId, const Vector3& startPos,
                                               const Vector3& leaveAnimPos, float moveSpeed,
                                               AI::AnimalStateId startid) {
    GameObjectPool* pool = GameObjectPool::Instance();
    TesselEngine::GameObject* go = pool ? pool->GetGo(kAnimalPath, AnimalName(modelAnimId)) : nullptr;
    if (!go) return nullptr;
    go->transform()->SetParent(transform(), false);
    // A pooled object may still carry the component from an earlier use, so it is added only when
    // absent; InitAnimal then sets it up for the new customer.
    AnimalFsm* fsm = go->GetComponent<AnimalFsm>();
    if (!fsm) fsm = go->AddComponent<AnimalFsm>();
    fsm->InitAnimal(m_CurMapId, branchId, animId, modelAnimId, startid, startPos, leaveAnimPos, moveSpeed);
    return fsm;
}

// Finds the leaving customer by its uuid; the model id only forms the pool name. A repeated
// message finds no match and does nothing.
void AnimalsManager::RemoveRentAnim(int branchId, int animModelId, const std::string& uuid) {
    auto it = m_RemoveAnimsCtrls_Dic.find(branchId);
    if (it == m_RemoveAnimsCtrls_Dic.end()) return;
    auto& list = it->second;
    for (auto c = list.begin(); c != list.end(); ++c) {
        AnimalFsm* a = c->get();
        if (!a || a->UUID != uuid) continue;
        // Reset while it is still held here, before the pool can hand the object out again.
        a->InitDefaultState();
        if (GameObjectPool* pool = GameObjectPool::Instance())
            pool->ReleaseGo(PoolObjectType::POT_Prefab, kAnimalPath, AnimalName(animModelId), a->gameObject());
        // The erase invalidates the iterator, so the loop has to end here.
        list.erase(c);
        return;
    }
}

// --- tables for views, the benchmark and tests ---

const std::deque<TesselEngine::ObjectRef<AI::AnimalFsm>>* AnimalsManager::WaitLine(int branchId) const {
    // Like the lookups below, gives null for an unknown branch and otherwise a pointer to the live
    // table, not a copy. Do not keep it across Init, which clears the tables.
    auto it = m_WaitAnimsCtrls_Dic.find(branchId);
    return it == m_WaitAnimsCtrls_Dic.end() ? nullptr : &it->second;
}
const std::vector<TesselEngine::ObjectRef<AI::AnimalFsm>>* AnimalsManager::RentingAnimals(int branchId) const {
    auto it = m_AnimalCtrls_Dic.find(branchId);
    return it == m_AnimalCtrls_Dic.end() ? nullptr : &it->second;
}
const std::vector<TesselEngine::ObjectRef<AI::AnimalFsm>>* AnimalsManager::LeavingAnimals(int branchId) const {
    auto it = m_RemoveAnimsCtrls_Dic.find(branchId);
    return it == m_RemoveAnimsCtrls_Dic.end() ? nullptr : &it->second;
}
const std::vector<std::shared_ptr<Data::UserAnimInfo>>* AnimalsManager::NormalKinds(int branchId) const {
    auto it = curNormalAnim_Dic.find(branchId);
    return it == curNormalAnim_Dic.end() ? nullptr : &it->second;
}
const std::vector<std::shared_ptr<Data::UserAnimInfo>>* AnimalsManager::WealthyKinds(int branchId) const {
    auto it = curWealthyAnim_Dic.find(branchId);
    return it == curWealthyAnim_Dic.end() ? nullptr : &it->second;
}
const std::vector<int>* AnimalsManager::WeightSums(int branchId) const {
    // These are running sums, not single weights; the last entry is the total.
    auto it = m_AnimApperaWeight_Dic.find(branchId);
    return it == m_AnimApperaWeight_Dic.end() ? nullptr : &it->second;
}
const std::deque<int>* AnimalsManager::DueWealthyKinds(int branchId) const {
    auto it = waitAppearWealthyAnim_Dic.find(branchId);
    return it == waitAppearWealthyAnim_Dic.end() ? nullptr : &it->second;
}

// --- the bus receiver ---

AnimalsManager::BindProcesser_AM::BindProcesser_AM(AnimalsManager* owner) : m_AnimalsManager(owner) {}

const MessageHandlerTable& AnimalsManager::BindProcesser_AM::GetMessageHandlers() const {
    using R = BindProcesser_AM;
    using D = GameMessageDefine;
    // Built on the first call and shared by all receivers. The handlers are member functions, so
    // the table itself holds no manager.
    static const MessageHandlerTable table =
        MessageHandlerTable("Nq.Game.AnimalsManager+BindProcesser_AM")
            .On(D::One_Animal_Rent_Start_House, "Receive_One_Animal_Rent_Start_House_Message",
                &R::Receive_One_Animal_Rent_Start_House_Message)
            .On(D::One_Animal_Leave_Map, "Receive_One_Animal_Leave_Map_Message",
                &R::Receive_One_Animal_Leave_Map_Message)
            .On(D::Appera_Random_Animal, "Receive_Appera_Random_Animal_Message",
                &R::Receive_Appera_Random_Animal_Message)
            .On(D::End_Build_House, "Receive_End_Build_House_Message", &R::Receive_End_Build_House_Message)
            .On(D::Upgrade_One_House_Success, "Receive_Upgrade_One_House_Success_Message",
                &R::Receive_Upgrade_One_House_Success_Message)
            .On(D::Clear_Once_Dust_Of_MaxDust, "Receive_Clear_Once_Dust_Of_MaxDust_Message",
                &R::Receive_Clear_Once_Dust_Of_MaxDust_Message)
            .On(D::Add_Onec_Dust_Of_MaxDust, "Receive_Add_Onec_Dust_Of_MaxDust_Message",
                &R::Receive_Add_Onec_Dust_Of_MaxDust_Message);
    return table;
}

namespace {
void LogReceived(const Message& msg) {
    Debug::Log("收到消息 " + std::to_string(msg.what));
}
}  // namespace

void AnimalsManager::BindProcesser_AM::Receive_One_Animal_Rent_Start_House_Message(Message& msg) {
    LogReceived(msg);
    // The receiver holds a reference that may be empty; a message is then logged and otherwise
    // ignored. For this message the arguments are branch and house.
    if (AnimalsManager* m = m_AnimalsManager.get()) m->AnimalRentStartHouse(msg.arg1, msg.arg2);
}

void AnimalsManager::BindProcesser_AM::Receive_One_Animal_Leave_Map_Message(Message& msg) {
    LogReceived(msg);
    AnimalsManager* m = m_AnimalsManager.get();
    // The pointer form of any_cast gives null on another payload type instead of throwing, and the
    // message is then skipped.
    const std::string* uuid = std::any_cast<std::string>(&msg.obj);
    if (m && uuid) m->RemoveRentAnim(msg.arg1, msg.arg2, *uuid);
}

void AnimalsManager::BindProcesser_AM::Receive_Appera_Random_Animal_Message(Message& msg) {
    LogReceived(msg);
    // Here the second argument is a number of customers, not a house.
    if (AnimalsManager* m = m_AnimalsManager.get()) m->NormalAddWaitAnim(msg.arg1, msg.arg2);
}

void AnimalsManager::BindProcesser_AM::Receive_End_Build_House_Message(Message& msg) {
    LogReceived(msg);
    AnimalsManager* m = m_AnimalsManager.get();
    if (!m) return;
    m->CheckUnlockAnim(msg.arg1, msg.arg2);
    // A finished room brings one customer at once, besides those its routine adds from now on.
    m->NormalAddWaitAnim(msg.arg1, 1);
    m->AddHouseSpawnAnimal(msg.arg1, msg.arg2);
}

void AnimalsManager::BindProcesser_AM::Receive_Upgrade_One_House_Success_Message(Message& msg) {
    LogReceived(msg);
    if (AnimalsManager* m = m_AnimalsManager.get()) m->CheckUnlockAnim(msg.arg1, msg.arg2);
}

void AnimalsManager::BindProcesser_AM::Receive_Clear_Once_Dust_Of_MaxDust_Message(Message& msg) {
    LogReceived(msg);
    // Can be sent for a room that is still too dusty or already has a routine: AddHouseSpawnAnimal
    // checks both.
    if (AnimalsManager* m = m_AnimalsManager.get()) m->AddHouseSpawnAnimal(msg.arg1, msg.arg2);
}

void AnimalsManager::BindProcesser_AM::Receive_Add_Onec_Dust_Of_MaxDust_Message(Message& msg) {
    LogReceived(msg);
    // Stops the room's routine without looking at its dust, so the message alone decides.
    // Customers already counted stay in the line.
    if (AnimalsManager* m = m_AnimalsManager.get()) m->RemoveHouseSpawnAnimal(msg.arg1, msg.arg2);
}

}  // namespace Nq::Game
