/*
 * Brings groups of visiting ants to a branch by vehicle, sets them to work and takes them away
 * again, with the branch's saved record as the source of truth. A call appends a group to that
 * record and starts the arrival routine, which works through the groups not yet brought. The
 * expiry check marks due groups and puts their ids on a leave list, which the departure routine
 * empties from the front. The two routines share the ant lists by group id, and the id now
 * arriving makes a departure wait for its own group. Init must come first, as it supplies the
 * record and the object that runs the routines.
 */
#include "ants/special/SpecialAntGroups.h"

#include <algorithm>
#include <any>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/Message.h"
#include "core/bus/MessageFactory.h"
#include "core/time/DateTimeTool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/SpecialAntInfo.h"
#include "data/records/UserAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/stores/UserAllAntData.h"
#include "engine/base/Debug.h"
#include "engine/base/Guid.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/world/Camera.h"
#include "ants/vehicle/CarManager.h"
#include "ants/vehicle/UFOManager.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/popup/PopViewInfo.h"
#include "world/GameManager.h"
#include "world/CameraFraming.h"
#include "world/MapCameraControl.h"
#include "world/MapManager.h"

namespace Nq::Game {

using namespace TesselEngine;
using Data::AntType;
using Data::SpecialAntInfo;
using Data::UserAntInfo;

namespace {

// Clears a branch's routine flag when the routine ends or is stopped with the scene.
struct FlagGuard {
    std::map<int, bool>* dic;
    int branchId;
    std::weak_ptr<int> life;
    FlagGuard(std::map<int, bool>* d, int b, std::weak_ptr<int> l) : dic(d), branchId(b), life(std::move(l)) {
        (*dic)[branchId] = true;
    }
    // A copy would clear the flag on its own destruction while the routine was still running.
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;
    ~FlagGuard() {
        // The map belongs to the groups object, so the pointer may be followed only while that
        // object's life token exists.
        if (!life.expired()) (*dic)[branchId] = false;
    }
};

// The branch on screen; none without the orchestrator.
int ShownBranch() {
    GameManager* gm = Object::FindObjectOfType<GameManager>();
    return gm ? gm->BranchId : -1;
}

// Without a running GameMain the message is dropped.
void Post(Message msg) {
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(std::move(msg));
}

// Until the vehicle is idle, checking once per frame; a vehicle that is gone plays nothing.
template <class Vehicle>
Routine WhilePlaying(Vehicle* vehicle) {
    // The vehicle can be destroyed between two frames; the reference then tests false and the wait
    // ends.
    ObjectRef<Vehicle> ref(vehicle);
    while (ref && ref->IsPlaying()) co_await NextFrame{};
}

}  // namespace

std::optional<SpecialAntGroups::Call> SpecialAntGroups::ReadCall(const Message& msg) {
    // The pointer form of any_cast gives null for an empty or foreign payload instead of throwing.
    const auto* dic = std::any_cast<PlayerprefsDic>(&msg.obj);
    if (!dic) {
        Debug::LogError("Appera_Special_Type_Ant_N: no payload");
        return std::nullopt;
    }
    const auto num = PlayerprefsMg::Entry<int>(*dic, "ANT_NUM");
    const auto type = PlayerprefsMg::Entry<AntType>(*dic, "ANT_TYPE");
    const auto time = PlayerprefsMg::Entry<int>(*dic, "EFFECT_TIME");
    const auto source = PlayerprefsMg::Entry<int>(*dic, "SOURCE_TYPE");
    if (!num || !type || !time || !source) {
        Debug::LogError("Appera_Special_Type_Ant_N: ANT_NUM, ANT_TYPE, EFFECT_TIME or SOURCE_TYPE missing");
        return std::nullopt;
    }
    Call call;
    call.branchId = msg.arg1;
    call.sourceType = *source;
    call.antType = *type;
    call.num = *num;
    call.totalEffectTime = *time;
    call.digOnceNum = PlayerprefsMg::Entry<int>(*dic, "DIG_ONCE_NUM").value_or(1);
    return call;
}

// Resets the bookkeeping for a map. Until it has run there is no record and no owner, so calls,
// expiry checks and reloads return without doing anything.
void SpecialAntGroups::Init(int mapId, Behaviour& owner, ISpecialAntHost* host) {
    m_MapId = mapId;
    m_Owner = &owner;
    m_Host = host;
    m_UserAntInfos = Data::UserDataRoot::Instance().GetData<Data::UserAllAntData>().GetInfo(mapId);
    speicalAntFsms_Dic.clear();
    IsSpawnIng_Dic.clear();
    spwaneSpecialAntCor_Dic.clear();
    IsLeaveIng_Dic.clear();
    specialAntLeaves_Dic.clear();
    specialAntLeaveCor_Dic.clear();
    m_ArrivingUid.clear();
}

// True means only that the payload could be read. SpawnSpecialAnt may still drop the call: for the
// normal kind, a count of zero or less, or a branch without a record.
bool SpecialAntGroups::ReceiveCall(const Message& msg) {
    const auto call = ReadCall(msg);
    if (!call) return false;
    SpawnSpecialAnt(call->branchId, call->sourceType, call->antType, call->num, call->totalEffectTime,
                    call->digOnceNum);
    return true;
}

// The routines ask again after their waits instead of keeping the pointer, because the record can
// change or vanish between frames. Null without a document.
UserAntInfo* SpecialAntGroups::BranchRecord(int branchId) const {
    return m_UserAntInfos ? m_UserAntInfos->GetAntInfoByBanchId(branchId) : nullptr;
}

void SpecialAntGroups::SaveAnts() const {
    if (m_UserAntInfos) Data::UserDataRoot::Instance().GetData<Data::UserAllAntData>().UpdateInfo(m_UserAntInfos, m_MapId);
}

int SpecialAntGroups::LiveCount(const AntList& ants) {
    // References to destroyed ants stay in the list and read as null, so the list's size can be
    // larger than this count.
    return static_cast<int>(std::count_if(ants.begin(), ants.end(), [](const AntRef& a) { return a.get() != nullptr; }));
}

const std::map<std::string, SpecialAntGroups::AntList>& SpecialAntGroups::GroupAnts(int branchId) const {
    // A shared empty map answers for an unknown branch, so that a const lookup adds no entry.
    static const std::map<std::string, AntList> none;
    auto it = speicalAntFsms_Dic.find(branchId);
    return it == speicalAntFsms_Dic.end() ? none : it->second;
}

const std::vector<std::string>& SpecialAntGroups::LeaveList(int branchId) const {
    static const std::vector<std::string> none;
    auto it = specialAntLeaves_Dic.find(branchId);
    return it == specialAntLeaves_Dic.end() ? none : it->second;
}

int SpecialAntGroups::LiveAntCount() const {
    int n = 0;
    for (const auto& [branch, groups] : speicalAntFsms_Dic)
        for (const auto& [uid, ants] : groups) n += LiveCount(ants);
    return n;
}

// --- calling ---

void SpecialAntGroups::SpawnSpecialAnt(int branchId, int sourceType, AntType antType, int num, int totalEffectTime,
                                       int digOnceNum) {
    if (antType == AntType::Normal || num <= 0) return;
    UserAntInfo* record = BranchRecord(branchId);
    if (!record) return;
    const std::int64_t now = Nq::Tools::DateTimeTool::GetNowTimeStamp();
    auto group = std::make_shared<SpecialAntInfo>();
    group->Uid = Guid::NewGuid().ToString();
    group->SourceType = sourceType;
    group->AntType = antType;
    group->AntNum = num;
    group->StartTime = now;
    // The time runs from the call, not from the landing: called at 1000 with 60, a team is due at
    // 1060 however long the saucer took. For super ants the same number is used as the count of
    // digs.
    group->EndTime = now + totalEffectTime;
    group->TotalEffectTime = totalEffectTime;
    group->DigOnceNum = digOnceNum;
    record->SpecialAntInfo_List.push_back(group);
    // Saved before the arrival starts, so the group is on record even if the arrival is cut short.
    SaveAnts();
    // Does nothing while an arrival is running on this branch; that routine finds the new group on
    // its next pass through the list.
    StartArrival(branchId);
}

void SpecialAntGroups::StartArrival(int branchId) {
    if (IsSpawning(branchId) || !m_Owner) return;
    // Marked at once: a second call before the routine's first step must not start another.
    IsSpawnIng_Dic[branchId] = true;
    spwaneSpecialAntCor_Dic[branchId] = m_Owner->StartCoroutine(IE_SpanwSpecialAnt(branchId));
    // Without a handle there is no routine to clear the flag later, and the branch could not bring
    // a group again. Clearing it here lets a later call try.
    if (!spwaneSpecialAntCor_Dic[branchId]) IsSpawnIng_Dic[branchId] = false;
}

// Follows the same steps as StartArrival, with its own flag, so a branch can have one arrival and
// one departure running side by side.
void SpecialAntGroups::StartDeparture(int branchId) {
    if (IsLeaving(branchId) || !m_Owner) return;
    IsLeaveIng_Dic[branchId] = true;
    specialAntLeaveCor_Dic[branchId] = m_Owner->StartCoroutine(IE_SpecialAntLeave(branchId));
    if (!specialAntLeaveCor_Dic[branchId]) IsLeaveIng_Dic[branchId] = false;
}

// --- arrival ---

Routine SpecialAntGroups::IE_SpanwSpecialAnt(int branchId) {
    FlagGuard running(&IsSpawnIng_Dic, branchId, m_Life);
    if (!BranchRecord(branchId)) co_return;
    while (true) {
        UserAntInfo* record = BranchRecord(branchId);
        if (!record) co_return;
        GroupPtr group;
        // Each pass searches from the front for the oldest group that is neither brought nor due
        // to leave. With A brought, B queued to leave and C new, C is next. A team that expired
        // before its turn is thus never landed.
        for (const GroupPtr& g : record->SpecialAntInfo_List)
            if (g && !g->IsLoadEnd && !g->IsWaitLeave) {
                group = g;
                break;
            }
        // There is no wait between this search and the guard clearing the flag, so a group added
        // afterwards finds the branch free and starts a new routine.
        if (!group) co_return;
        // Holds back the departure of this group until its arrival is complete, including the
        // vehicle's last animation.
        m_ArrivingUid[branchId] = group->Uid.str();
        if (group->AntType == AntType::AntTeam)
            co_await IE_SpawnTeamAtn(branchId, group);
        else if (group->AntType == AntType::SuperAnt)
            co_await IE_SpawnSuperAnt(branchId, group);
        // Other kinds bring no ants.
        m_ArrivingUid.erase(branchId);
        // Takes the group out of the search above; without it the loop would pick the same group
        // again, and for a kind that brings no ants it would do so without ever waiting. For super
        // ants it also opens the way to the leave list.
        group->IsLoadEnd = true;
        SaveAnts();
    }
}

Routine SpecialAntGroups::CameraToVehicles(int branchId) {
    // A branch that is not on screen leaves the player's view alone and skips the one-second
    // pause.
    if (branchId != ShownBranch()) co_return;
    co_await WaitForSeconds{1.0f};
    MapCameraControl* cam = MapCameraControl::Instance();
    if (!cam) co_return;
    const float size = cam->MapCamera() ? cam->MapCamera()->orthographicSize() : 0.0f;
    // Branches lie 200 units apart along x: branch 1 gives -17.8 and branch 2 gives 182.2. This
    // point is the fallback when the map has no landing position; otherwise x and y are replaced
    // below and only z is kept.
    Vector3 target(200.0f * static_cast<float>(branchId) - 200.0f - 17.8f, 47.3f, -71.2f);
    // The visitors land on the ground beside the colony's mouth, where the saucer's beam ends and
    // the car stops: the view is taken over that point and shows mostly the colony below.
    MapManager* map = MapManager::Instance();
    if (TesselEngine::Transform* landing = map ? map->GetAntTeamEndPos(branchId) : nullptr) {
        const Vector3 at = Nq::Game::CameraFraming::UndergroundView(*cam, landing->position(), size);
        target = Vector3(at.x, at.y, target.z);
    }
    // Starts the move and returns at once, so the callers go on while the camera is still
    // travelling. The current view size is passed on unchanged.
    cam->MovePositionAndDistance(target, size, 0.5f, 0.01f, nullptr);
}

// Saucer in, light down, ants out, light up, saucer away, each animation awaited before the next.
// Without a saucer those steps fall away and the ants still come.
Routine SpecialAntGroups::IE_SpawnTeamAtn(int branchId, GroupPtr spAntInfo) {
    MapManager* map = MapManager::Instance();
    UFOManager* ufo = map ? map->GetUFOMgr(branchId) : nullptr;
    if (ufo) ufo->PlayFromAnimation();
    co_await CameraToVehicles(branchId);
    co_await WhilePlaying(ufo);
    if (ufo) ufo->PlayLightDownAnimation();
    co_await WhilePlaying(ufo);
    AntList ants;
    for (int i = 0; i < spAntInfo->AntNum; ++i) {
        if (m_Host)
            if (GameObject* ant = m_Host->SpawnSpecialAnt(branchId, kTeamAntPath, spAntInfo->AntType,
                                                          ISpecialAntHost::kBirthUFO)) {
                ants.emplace_back(ant);
                // The result is not needed: an ant that finds no work stays in the group and
                // leaves with it.
                m_Host->StartSpecialAntBuild(branchId, *ant);
            }
        // The pause follows a failed spawn as well, so a group of 5 takes 5 seconds here in either
        // case.
        co_await WaitForSeconds{1.0f};
    }
    // The list is published only when complete; until then GroupAnts and LiveAntCount do not see
    // these ants. A departure that looked earlier would find nobody to take along, which is why it
    // waits on m_ArrivingUid.
    speicalAntFsms_Dic[branchId][spAntInfo->Uid.str()] = std::move(ants);
    if (ufo) ufo->PlayLightUpAnimation();
    co_await WhilePlaying(ufo);
    if (ufo) ufo->PlayToAnimation();
    co_await WhilePlaying(ufo);
}

// The car drives in once and then plays its take-off animation for each ant. The ant appears a
// quarter of a second into it, and the next one waits until the animation has ended.
Routine SpecialAntGroups::IE_SpawnSuperAnt(int branchId, GroupPtr spAntInfo) {
    MapManager* map = MapManager::Instance();
    CarManager* car = map ? map->GetCarMgr(branchId) : nullptr;
    if (car) car->PlayFromAnimation();
    co_await CameraToVehicles(branchId);
    co_await WhilePlaying(car);
    co_await WaitForSeconds{1.0f};
    AntList ants;
    for (int i = 0; i < spAntInfo->AntNum; ++i) {
        if (car) car->PlayTakeOffAnimation();
        co_await WaitForSeconds{0.25f};
        if (m_Host)
            if (GameObject* ant = m_Host->SpawnSpecialAnt(branchId, kSuperAntPath, spAntInfo->AntType,
                                                          ISpecialAntHost::kBirthCAR)) {
                ants.emplace_back(ant);
                // The dig count is set only for an ant that has started work. TotalEffectTime is a
                // number of digs here, not seconds: 30 with a DigOnceNum of 2 means 30 digs of 2
                // chunks, 60 in all.
                if (m_Host->StartSpecialAntBuild(branchId, *ant))
                    m_Host->SetSuperAntDigNum(*ant, spAntInfo->TotalEffectTime, spAntInfo->DigOnceNum);
            }
        co_await WhilePlaying(car);
    }
    // The car stays parked until the group leaves.
    speicalAntFsms_Dic[branchId][spAntInfo->Uid.str()] = std::move(ants);
}

// --- expiry ---

void SpecialAntGroups::JudgeSpecialAntOver() {
    if (!m_UserAntInfos) return;
    // A copy: a branch's check may not change the list, but it must not be walked while it could.
    const auto branches = m_UserAntInfos->UserAntInfo_List;
    for (const auto& record : branches)
        if (record && !record->SpecialAntInfo_List.empty()) JudgeBranchSpecialAntOver(*record);
}

// Queues a team from the second its EndTime is reached, even if it has not landed yet. A super
// group is queued at the first check after its arrival, while its ants may still be digging; the
// departure routine then waits for them to come home.
void SpecialAntGroups::JudgeBranchSpecialAntOver(UserAntInfo& userAntInfo) {
    const std::int64_t now = Nq::Tools::DateTimeTool::GetNowTimeStamp();
    bool queued = false;
    for (const GroupPtr& g : userAntInfo.SpecialAntInfo_List) {
        // The mark keeps a group from being queued again by the next check, since its record stays
        // in the list until it has left.
        if (!g || g->IsWaitLeave) continue;
        // Super ants come back by themselves once their digs are done; a team leaves on time.
        const bool due = g->AntType == AntType::SuperAnt ? g->IsLoadEnd : g->EndTime <= now;
        if (!due) continue;
        specialAntLeaves_Dic[userAntInfo.BranchId].push_back(g->Uid.str());
        g->IsWaitLeave = true;
        queued = true;
    }
    if (!queued) return;
    SaveAnts();
    // If a departure is already running this does nothing, and that routine reaches the new ids at
    // the end of the same list.
    StartDeparture(userAntInfo.BranchId);
}

// --- departure ---

Routine SpecialAntGroups::IE_SpecialAntLeave(int branchId) {
    FlagGuard running(&IsLeaveIng_Dic, branchId, m_Life);
    if (!BranchRecord(branchId)) co_return;
    // The reference stays valid across the waits because a std::map does not move its elements
    // when others are inserted. Ids queued meanwhile are therefore seen by the loop condition.
    auto& leaves = specialAntLeaves_Dic[branchId];
    while (!leaves.empty()) {
        // Copied, as the erase on the next line destroys the element.
        const std::string uid = leaves.front();
        leaves.erase(leaves.begin());
        // A team whose time ended while it was still being brought leaves once it is all here.
        while (true) {
            // Looked up again each frame, because the arrival routine erases the entry or replaces
            // it with the next group's id.
            auto a = m_ArrivingUid.find(branchId);
            if (a == m_ArrivingUid.end() || a->second != uid) break;
            co_await NextFrame{};
        }
        AntList ants;
        auto& groups = speicalAntFsms_Dic[branchId];
        if (auto it = groups.find(uid); it != groups.end()) {
            // From here on this routine owns the ants, and GroupAnts no longer lists them. A group
            // that never landed has no entry and goes on with an empty list.
            ants = std::move(it->second);
            groups.erase(it);
        }
        UserAntInfo* record = BranchRecord(branchId);
        if (!record) co_return;
        auto& list = record->SpecialAntInfo_List;
        auto pos = std::find_if(list.begin(), list.end(), [&](const GroupPtr& g) { return g && g->Uid.str() == uid; });
        if (pos == list.end()) continue;
        // The shared pointer keeps the group alive through the leaving, even if the record's list
        // changes.
        GroupPtr group = *pos;
        if (!group->IsWaitLeave || group->AntType == AntType::Normal) continue;
        if (group->AntType == AntType::SuperAnt)
            co_await IE_SuperAntLeave(branchId, group, std::move(ants));
        else if (group->AntType == AntType::AntTeam)
            co_await IE_TeamAntLeave(branchId, group, std::move(ants));
        // The record may have moved while the group left.
        if (UserAntInfo* again = BranchRecord(branchId)) {
            auto& l = again->SpecialAntInfo_List;
            // Removes by pointer, not by the position found earlier, since groups may have been
            // added or removed during the waits and the iterator could be stale.
            l.erase(std::remove(l.begin(), l.end(), group), l.end());
        }
        SaveAnts();
    }
}

// Calls all ants home first, then polls twice a second until the last one has arrived, and only
// then sends for the saucer. An ant destroyed in the meantime counts as home, so it cannot hold up
// the others.
Routine SpecialAntGroups::IE_TeamAntLeave(int branchId, GroupPtr spAntInfo, AntList specialAnt_List) {
    (void)spAntInfo;
    for (AntRef& a : specialAnt_List)
        if (a && m_Host) m_Host->LeaveBegin(*a);
    // Only ants that still exist are waited for.
    auto allHome = [this, &specialAnt_List] {
        for (AntRef& a : specialAnt_List)
            if (a && m_Host && !m_Host->IsArrivedBirthPos(*a)) return false;
        return true;
    };
    while (!allHome()) co_await WaitForSeconds{0.5f};
    // Nobody left to pick up: the saucer stays away.
    if (LiveCount(specialAnt_List) == 0) co_return;
    MapManager* map = MapManager::Instance();
    UFOManager* ufo = map ? map->GetUFOMgr(branchId) : nullptr;
    if (ufo) ufo->PlayFromAnimation();
    // Runs while the saucer is already flying in; the wait after it covers the rest of the flight.
    co_await CameraToVehicles(branchId);
    co_await WhilePlaying(ufo);
    if (ufo) ufo->PlayLightDownAnimation();
    co_await WhilePlaying(ufo);
    co_await WaitForSeconds{1.0f};
    for (AntRef& a : specialAnt_List) {
        if (!a) continue;
        if (m_Host) m_Host->CanLeave(*a);
        co_await WaitForSeconds{1.1f};
        // The ant is tested again because it may have been destroyed during the 1.1 seconds it had
        // for boarding.
        if (a && m_Host) m_Host->RemoveSpecialAnt(branchId, *a);
    }
    specialAnt_List.clear();
    if (ufo) ufo->PlayLightUpAnimation();
    co_await WhilePlaying(ufo);
    if (ufo) ufo->PlayToAnimation();
    co_await WhilePlaying(ufo);
}

// Gives no order to leave, because super ants turn back by themselves after their last dig. Unlike
// the team's departure it goes on with no ants left: the car has been parked since the arrival and
// still has to drive away.
Routine SpecialAntGroups::IE_SuperAntLeave(int branchId, GroupPtr spAntInfo, AntList specialAnt_List) {
    auto allHome = [this, &specialAnt_List] {
        for (AntRef& a : specialAnt_List)
            if (a && m_Host && !m_Host->IsArrivedBirthPos(*a)) return false;
        return true;
    };
    while (!allHome()) co_await WaitForSeconds{0.5f};
    MapManager* map = MapManager::Instance();
    CarManager* car = map ? map->GetCarMgr(branchId) : nullptr;
    co_await CameraToVehicles(branchId);
    for (AntRef& a : specialAnt_List) {
        if (!a) continue;
        if (m_Host) m_Host->CanLeave(*a);
        if (car) car->PlayTakeOffAnimation();
        co_await WaitForSeconds{0.25f};
        // Removed a quarter of a second into the animation, mirroring the arrival; the next ant
        // boards once the car is idle again.
        if (a && m_Host) m_Host->RemoveSpecialAnt(branchId, *a);
        co_await WhilePlaying(car);
    }
    specialAnt_List.clear();
    // Sent after the last ant is gone and before the car drives off, with the branch id as its
    // argument.
    Post(MessageFactory::CreateMessage(GameMessageDefine::Right_Menu_View_Super_Close_Msg, branchId));
    if (car) car->PlayToAnimation();
    co_await WhilePlaying(car);
    // Only groups called with source type 0 end with this pop-up, and it is queued after the car
    // has gone.
    if (spAntInfo->SourceType == 0) {
        auto pop = std::make_shared<PopViewInfo>(PopViewPriority::PVP_PayBlackAntView, "Prefab/UI/MainScene",
                                                 "PayBlackAntView");
        // Converted to PopViewInfoPtr before it goes into the any, since any_cast matches only the
        // exact stored type.
        Post(MessageFactory::CreateMessage(GameMessageDefine::Add_Pop_View_To_Show_Msg, std::any(PopViewInfoPtr(pop))));
    }
}

// --- reload ---

void SpecialAntGroups::LoadAllSpecialAnt() {
    if (!m_UserAntInfos) return;
    const auto branches = m_UserAntInfos->UserAntInfo_List;
    for (const auto& record : branches)
        if (record && !record->SpecialAntInfo_List.empty()) LoadBanchSpecialAnt(*record);
}

void SpecialAntGroups::LoadBanchSpecialAnt(UserAntInfo& userAntInfo) {
    // A team must have more than 10 seconds left. With the clock at 1000 the limit is 1010: an end
    // time of 1010 is dropped and 1011 is kept.
    const std::int64_t limit = Nq::Tools::DateTimeTool::GetNowTimeStamp() + 10;
    auto& list = userAntInfo.SpecialAntInfo_List;
    const auto before = list.size();
    // A team with less than 10 s to go is not brought back. Super ants end by their digs, not by
    // time, so every listed super group comes again with its full digs; other kinds bring nobody.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const GroupPtr& g) {
                                  // Empty entries are dropped here too, and count as a change that
                                  // is saved.
                                  if (!g) return true;
                                  if (g->AntType == AntType::SuperAnt) return false;
                                  if (g->AntType == AntType::AntTeam) return g->EndTime <= limit;
                                  return true;
                              }),
               list.end());
    if (list.size() != before) SaveAnts();
    // One arrival routine serves the whole branch, so the remaining groups come back one after
    // another in the order of the list.
    if (!list.empty()) StartArrival(userAntInfo.BranchId);
}

}  // namespace Nq::Game
