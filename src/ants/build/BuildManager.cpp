// Life-cycle, bus receivers, the one-second tick and the jobs' states.
#include "ants/BuildManager.h"

#include <algorithm>

#include "ants/build/Baoxiang.h"
#include "ants/build/BuildManagerDetail.h"
#include "ants/dig/CompObject.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/time/DateTimeTool.h"
#include "core/tools/CommonTool.h"
#include "data/formulas/EquationTools.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserBuildInfo.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"
#include "data/records/UserMapInfos.h"
#include "data/stores/UserAllBuildData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserMapData.h"
#include "data/tables/HouseData.h"
#include "data/tables/HouseTypeData.h"
#include "data/tables/MapBranchData.h"
#include "data/tables/ParamsData.h"
#include "engine/base/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"

namespace Nq::Game {

using Data::BuildType;
using Data::UserBuildInfo;
using Data::UserDataRoot;
using Data::UserHouseStatus;
using TesselEngine::Debug;
using TesselEngine::LogKind;
using namespace BuildDetail;

namespace {

using JobPtr = std::shared_ptr<UserBuildInfo>;

// Only BT_DigComp counts: a paused job and a running build both answer false. DigTimeHandler,
// CheckBuildInfo and UnlockHouse depend on that to leave such jobs out.
bool IsDigging(const UserBuildInfo& job) {
    return job.BuildType == BuildType::BT_DigComp;
}

}  // namespace

// --- life-cycle ---

void BuildManager::FindHolders() {
    // Takes a child that has the name already and creates one only when there is none, so calling
    // Init again does not pile up holders. The result is null when no object could be had.
    auto holder = [&](const char* name) {
        TesselEngine::GameObject* go = gameObject()->FindChild(name);
        if (!go) go = TesselEngine::GameObject::Create(name, transform());
        return go ? go->transform() : nullptr;
    };
    m_HouseCompsTf = holder("HouseComps");
    m_RoadCompsTf = holder("RoadComps");
}

// Runs at the end of Init. The chest timer, the skill books and the ant places read these members
// directly, so they hold table values only after Init.
void BuildManager::ReadTunables() {
    auto& params = Data::ModelDataRoot::Instance().GetData<Data::ParamsData>();
    // Compared with CurAccDigTime, which rises by one a tick, so this is a number of seconds of
    // digging on the shown branch.
    baoxiangAppearTime = params.GetIntParam("lucky_chest_frequence");
    WaiterAnt_DigStoneNum = params.GetIntParam("WaiterAnt_DigStoneNum");
    WaiterAnt_BookNum = params.GetIntParam("WaiterAnt_BookNum");
    BeginAddAntNumHouseId = params.GetIntParam("Begin_Add_Ant_Num_House_Id");
    InitHaveAntNum = params.GetIntParam("Init_Have_Ant_Num");
    MaxHaveAntNum = params.GetIntParam("Max_Have_Ant_Num");
    // Stones are turned into books by dividing by this count: a broken table must not divide by zero.
    if (WaiterAnt_DigStoneNum < 1) {
        Debug::LogFormat(LogKind::Error,
                         "BuildManager: WaiterAnt_DigStoneNum is {0}; skill books count every stone as 1 of 1",
                         WaiterAnt_DigStoneNum);
        // With 1 every stone completes a batch and nothing is carried over: 5 stones give 5 times
        // WaiterAnt_BookNum books.
        WaiterAnt_DigStoneNum = 1;
    }
}

// Indexing with [] creates the entries of a branch that has none yet, so this serves both to add a
// branch and to empty one. The uid and the list are reset together, as they describe the same dig.
void BuildManager::ResetBranchStones(int branchId) {
    curStoneUid_Dic[branchId] = 0;
    curDigStoneComp_Dic[branchId].clear();
}

// Drops what an earlier map left in the tables, fetches the records of mapId and starts the tick
// from zero. Saved jobs are not resumed here; that is done by CheckBuildInfo, which needs the
// records loaded by this method.
void BuildManager::Init(int mapId, int branchId) {
    m_CurMapId = mapId;
    m_CurBranchId = branchId;
    FindHolders();
    UserDataRoot& root = UserDataRoot::Instance();
    m_UserBuildInfos = root.GetData<Data::UserAllBuildData>().GetInfo(mapId);
    m_UserInfo = root.GetData<Data::UserData>().GetInfo(-1);
    // Emptied before the search, so a map without a record ends with null and the error below, not
    // with the record of the map before.
    m_UserMapInfo.reset();
    for (const auto& m : root.GetData<Data::UserMapData>().GetInfo(-1)->UserMapInfo_List)
        if (m && m->MapId == mapId) {
            m_UserMapInfo = m;
            break;
        }
    m_UserHouseInfos = root.GetData<Data::UserAllHouseData>().GetInfo(mapId);
    RoadCompGo_Dic.clear();
    HouseCompGo_Dic.clear();
    HouseDigPaths_Dic.clear();
    curStoneUid_Dic.clear();
    curDigStoneComp_Dic.clear();
    mapCompMats_Dic.clear();
    curCalTime = 0.0f;
    isHaveBaoxiang = false;
    if (m_UserMapInfo) {
        for (const auto& b : m_UserMapInfo->CurOpenBranchs)
            if (b) ResetBranchStones(b->BranchId);
    } else {
        Debug::LogFormat(LogKind::Error, "BuildManager: map {0} has no record of opened branches", mapId);
    }
    ReadTunables();
}

// The processer doubles as the mark of being registered: a second call returns at once, so no
// message gets handled twice. The id is kept because unbinding asks for it.
void BuildManager::RegisterEvent() {
    if (m_BindProcesser) return;
    m_BindProcesser = std::make_shared<BindProcesser>(this);
    if (GameMain* main = GameMain::Instance()) m_BindId = main->bindToMessage(m_BindProcesser);
}

// Undoes RegisterEvent. A second call finds no processer and returns, so OnDestroy may run after
// an explicit call.
void BuildManager::UnRegisterEvent() {
    if (!m_BindProcesser) return;
    // Looked up, never made: this also runs while the scene is torn down.
    if (GameMain* main = TesselEngine::Object::FindObjectOfType<GameMain>(true)) main->unbindToMessage(m_BindId);
    // Id and processer are both cleared so that a later RegisterEvent binds afresh.
    m_BindId = 0;
    m_BindProcesser.reset();
}

void BuildManager::OnDestroy() {
    UnRegisterEvent();
}

// Picks up the saved jobs. Init has to come first: without the build records CheckBuildInfo
// returns without doing anything.
void BuildManager::BeforeHandler() {
    CheckBuildInfo();
}

// Init made stone entries just for the branches open at that time; one opened later gets its own
// here. The tables are keyed by branch id alone, so a branch of another map must not enter them.
void BuildManager::UnlockNewBranch(int mapId, int branchId, bool isNewMap) {
    (void)isNewMap;
    if (mapId != m_CurMapId) return;
    ResetBranchStones(branchId);
}

// Sets the ids only; records and tables stay as Init loaded them. The shown branch decides where
// the timer places a chest, whose build sound is heard and whose books fly across the screen.
void BuildManager::SwitchMapBranch(int mapId, int branchId) {
    m_CurMapId = mapId;
    m_CurBranchId = branchId;
}

// --- saving ---

void BuildManager::SaveBuild() {
    if (m_UserBuildInfos) UserDataRoot::Instance().GetData<Data::UserAllBuildData>().UpdateInfo(m_UserBuildInfos, m_CurMapId);
}

// Hands over the whole house record of the current map, not a single room, and does nothing when
// Init found no record. SaveBuild works the same way for the jobs.
void BuildManager::SaveHouse() {
    if (m_UserHouseInfos) UserDataRoot::Instance().GetData<Data::UserAllHouseData>().UpdateInfo(m_UserHouseInfos, m_CurMapId);
}

// --- lookups ---

UserBuildInfo* BuildManager::GetUserBuildInfo(int branchId) const {
    // Callers read null as "this branch has no job". The pointer is borrowed from the job list, so
    // do not keep it across a call that may remove the job.
    return m_UserBuildInfos ? m_UserBuildInfos->GetUserBuildInfo(branchId) : nullptr;
}

// Searches with find, since [] would add an empty entry for each unknown branch asked about. Null
// means that no road model is registered.
Data::CompObject* BuildManager::GetRoadComp(int branchId) const {
    auto it = RoadCompGo_Dic.find(branchId);
    return it == RoadCompGo_Dic.end() ? nullptr : it->second.get();
}

Data::CompObject* BuildManager::GetHouseComp(int branchId) const {
    auto it = HouseCompGo_Dic.find(branchId);
    return it == HouseCompGo_Dic.end() ? nullptr : it->second.get();
}

// Returns a reference, so an unknown branch needs a list that outlives the call; the static empty
// one serves for that and must stay empty.
const std::vector<StoneCompPtr>& BuildManager::GetDigStoneComps(int branchId) const {
    static const std::vector<StoneCompPtr> none;
    auto it = curDigStoneComp_Dic.find(branchId);
    return it == curDigStoneComp_Dic.end() ? none : it->second;
}

// An unknown branch gives 0, the same value ResetBranchStones starts with.
int BuildManager::GetCurStoneUid(int branchId) const {
    auto it = curStoneUid_Dic.find(branchId);
    return it == curStoneUid_Dic.end() ? 0 : it->second;
}

// --- the one-second tick ---

void BuildManager::Update() {
    curCalTime += TesselEngine::Time::deltaTime();
    // At most one tick a frame: a long frame is caught up one tick per following frame.
    if (curCalTime < 1.0f) return;
    // Subtracting keeps the fraction, so ticks do not drift: 1.3 leaves 0.3 for the next one.
    // After a long frame that brings the sum to 3.2 there is a tick in this frame and in each of
    // the next two.
    curCalTime -= 1.0f;
    OneSecondTick();
}

// The order matters. JudgeBuildTimeOver goes first, so a job whose last chunk was dug has already
// left BT_DigComp when the other two look at it: it gets no chest and no further second of dig
// time.
void BuildManager::OneSecondTick() {
    if (!m_UserBuildInfos) return;
    JudgeBuildTimeOver();
    CheckAppearBaoxiang();
    DigTimeHandler();
}

// Moves each job at most one state forward per tick: from digging to building once both models are
// dug, from building to over once the end time is reached. Because the two cases exclude each
// other, even a build time of 0 ends on the next tick at the earliest. Paused jobs match neither
// case and stay as they are.
void BuildManager::JudgeBuildTimeOver() {
    if (!m_UserBuildInfos) return;
    bool changed = false;
    // Finished jobs are only collected in the loop and ended after it, when every job has been
    // looked at.
    std::vector<JobPtr> over;
    const std::vector<JobPtr> jobs = m_UserBuildInfos->UserBuildInfo_List;  // handlers may change the list
    for (const JobPtr& job : jobs) {
        if (!job) continue;
        if (job->BuildType == BuildType::BT_DigComp) {
            ++job->CurDigTime;
            Data::CompObject* road = GetRoadComp(job->BranchId);
            Data::CompObject* house = GetHouseComp(job->BranchId);
            // Both the road and the house must be dug. A job whose models are not registered
            // counts as unfinished and goes on digging.
            if (!road || !house || !road->IsDigOver() || !house->IsDigOver()) continue;
            job->BuildType = BuildType::BT_BuildHouse;
            // Stored as a point in time, not as a countdown, so the build also advances while the
            // game is closed; CheckBuildInfo compares the same value at the next start.
            job->BuildOverTime = Nq::Tools::DateTimeTool::AddSecondToNowTime(static_cast<float>(job->BuildNeedTime));
            changed = true;
            LoadBuildHouse(*job);
            HouseStatusChange(job->BranchId, job->HouseId, UserHouseStatus::UHS_Building);
            CommonTool::NormalGameRecord("Room_{0}_{1}_Digtime_{2}", job->BranchId, job->HouseId, job->CurDigTime);
            Post(MessageFactory::CreateMessage(GameMessageDefine::Dig_End_House, job->BranchId, job->HouseId));
        } else if (job->BuildType == BuildType::BT_BuildHouse) {
            // Reaching the end time exactly already counts as over.
            if (Nq::Tools::DateTimeTool::GetNowTimeStamp() < job->BuildOverTime) continue;
            job->BuildType = BuildType::BT_BuildOver;
            over.push_back(job);
            changed = true;
        }
    }
    // Comes before SaveBuild, so the saved list no longer holds the finished jobs and they are not
    // ended again after a restart.
    FinishJobs(over);
    if (changed) SaveBuild();
}

// Dig time is kept in a list of its own, next to the jobs, and rises only for branches whose job
// is digging. Pausing or building therefore freezes it, and a second in which nothing rose costs
// no save.
void BuildManager::DigTimeHandler() {
    if (!m_UserBuildInfos) return;
    bool rose = false;
    for (const auto& time : m_UserBuildInfos->UserBuildTime_List) {
        if (!time) continue;
        const UserBuildInfo* job = GetUserBuildInfo(time->BranchId);
        if (!job || !IsDigging(*job)) continue;
        time->AddDigTime(1);
        rose = true;
    }
    if (rose) SaveBuild();
}

// Works in two passes: first all finished jobs leave the list, then each is ended. EndBuildHouse
// posts messages, and a receiver that asks for a new room must not meet the old job, since
// UnlockHouse starts nothing while the branch still has one.
void BuildManager::FinishJobs(const std::vector<JobPtr>& over) {
    if (over.empty() || !m_UserBuildInfos) return;
    auto& list = m_UserBuildInfos->UserBuildInfo_List;
    // Compares pointers, so the jobs passed in must be the very objects held by the list. One that
    // is gone already is passed over quietly.
    for (const JobPtr& job : over) list.erase(std::remove(list.begin(), list.end(), job), list.end());
    for (const JobPtr& job : over) EndBuildHouse(job->BranchId, job->HouseId);
}

// --- reloading at start ---

void BuildManager::CheckBuildInfo() {
    if (!m_UserBuildInfos) return;
    std::vector<JobPtr> over;
    const std::vector<JobPtr> jobs = m_UserBuildInfos->UserBuildInfo_List;
    // Three outcomes for a saved job: a build that is still running is left to the tick, a build
    // whose time ran out is ended below, and a digging or paused job gets its models loaded again.
    for (const JobPtr& job : jobs) {
        if (!job) continue;
        if (job->BuildType == BuildType::BT_BuildHouse) {
            // A build still running keeps its end time; its sound starts only with a new build.
            if (Nq::Tools::DateTimeTool::GetNowTimeStamp() < job->BuildOverTime) continue;
            job->BuildType = BuildType::BT_BuildOver;
            over.push_back(job);
            continue;
        }
        LoadBuildHouse(*job);
        // A paused job is loaded but not announced; its message goes out when ContinueDigHouse
        // resumes it.
        if (IsDigging(*job))
            Post(MessageFactory::CreateMessage(GameMessageDefine::Start_Build_House, job->BranchId, job->HouseId,
                                               std::any(job->NumHouseId)));
    }
    FinishJobs(over);
    // Among the changes made here only an ended build touches the saved jobs, so without one there
    // is nothing to write.
    if (!over.empty()) SaveBuild();
}

// --- choosing a room to dig ---

void BuildManager::UnlockHouse(int branchId, int houseId, Data::HouseType houseType) {
    if (!m_UserBuildInfos) return;
    // 1. One branch digs at a time, wherever its job stands in the list.
    const std::vector<JobPtr> jobs = m_UserBuildInfos->UserBuildInfo_List;
    for (const JobPtr& job : jobs)
        if (job && job->BranchId != branchId && IsDigging(*job)) PauseDigHouse(*job);
    // 2, 3.
    if (UserBuildInfo* job = GetUserBuildInfo(branchId)) {
        // A branch holds one job at a time. If that job is paused it resumes with its own room,
        // and the room and type of the request are not used; if it is digging or building, nothing
        // happens to it. A new dig starts only for a branch without a job.
        if (job->BuildType == BuildType::BT_DigPause) ContinueDigHouse(*job);
        return;
    }
    StartNewDigHouse(branchId, houseId, houseType);
}

// The job stays in the list, so its progress is kept and ContinueDigHouse can pick it up. It is
// saved before the status message goes out, so a receiver finds job and room in agreement.
void BuildManager::PauseDigHouse(UserBuildInfo& job) {
    job.BuildType = BuildType::BT_DigPause;
    SaveBuild();
    HouseStatusChange(job.BranchId, job.HouseId, UserHouseStatus::UHS_DigPause);
}

// The counterpart of PauseDigHouse. It posts the same start message as a new dig but does not call
// ResetBranchStones, so the stones counted before the pause remain.
void BuildManager::ContinueDigHouse(UserBuildInfo& job) {
    job.BuildType = BuildType::BT_DigComp;
    SaveBuild();
    HouseStatusChange(job.BranchId, job.HouseId, UserHouseStatus::UHS_DigComp);
    Post(MessageFactory::CreateMessage(GameMessageDefine::Start_Build_House, job.BranchId, job.HouseId,
                                       std::any(job.NumHouseId)));
}

// Checks first, then fills the room, saves it, creates the job from it and only then tells the
// others. Keep that order: the job is built from the room's fields, and an early return must leave
// room and list untouched.
void BuildManager::StartNewDigHouse(int branchId, int houseId, Data::HouseType houseType) {
    if (!m_UserHouseInfos || !m_UserBuildInfos) return;
    auto& tables = Data::ModelDataRoot::Instance();
    // 1. Everything is looked up before the room changes: a dig needs all of it.
    Data::UserHouseInfo* room = m_UserHouseInfos->GetUserHouseInfo(branchId, houseId);
    if (!room) {
        Debug::LogFormat(LogKind::Error, "获取单个房间信息错误 ： 地图[{0}]  分店编号[{1}]  房间编号[{2}]", m_CurMapId,
                         branchId, houseId);
        return;
    }
    // A room that is built already is never dug again: that would reset its rank and its tracks.
    if (room->IsOpen() || room->HouseStatus == UserHouseStatus::UHS_Building) {
        Debug::LogFormat(LogKind::Error, "BuildManager: room {0} of branch {1} is built already; no new dig", houseId,
                         branchId);
        return;
    }
    auto& houseData = tables.GetData<Data::HouseData>();
    const Data::HouseBaseInfo* houseRow = houseData.GetHouseBaseInfo(m_CurMapId, branchId, houseId);
    const Data::HouseTypeBaseInfo* typeRow =
        tables.GetData<Data::HouseTypeData>().GetHouseTypeBaseInfo(m_CurMapId, houseType);
    const auto& upgradeRows = tables.GetData<Data::HouseTypeData>().GetAllHouseUpgradeBaseInfo(m_CurMapId);
    const Data::MapBranchBaseInfo* branchRow =
        tables.GetData<Data::MapBranchData>().GetBranchBaseInfo(m_CurMapId, branchId);
    if (!houseRow || !typeRow || !branchRow) return;
    // 2.
    const int numHouseId = m_UserHouseInfos->GetOpenHouseNum(branchId) + 1;
    // The number follows the order of opening and is not the room's id: with 3 rooms open the next
    // one gets number 4, whichever houseId was chosen. The price and rent formulas and the ant
    // places go by this number.
    const Data::HouseBaseNumInfo* numRow = houseData.GetHouseBaseNumInfo(m_CurMapId, branchId, numHouseId);
    // The last way out without a trace; from here on the room is changed.
    if (!numRow) return;
    room->NumHouseId = numHouseId;
    room->CurHouseType = houseType;
    room->HouseTypeNameNo = typeRow->HouseTypeNameNo;
    // 3. Prices; a formula that cannot be had leaves its price as it was.
    using NQ::Core::Num::IdleNum;
    room->CurHouseUpgradeGold = std::make_shared<IdleNum>();
    // A surcharge on the next upgrade price. Rooms paid in diamonds take it from the player's own
    // record of that room type, the others from the type table. When neither has a value it stays
    // at its default and the dig still goes on.
    IdleNum extra;
    if (typeRow->GameResType == Data::GameResType::Diamond) {
        if (const auto* diamond = m_UserHouseInfos->GetUserDiamondHouseTypeInfo(branchId, houseType)) {
            if (diamond->UpdExtBaseValue) extra = *diamond->UpdExtBaseValue;
        } else {
            Debug::LogFormat(LogKind::Error, "获取单个房间信息错误 ： 地图[{0}]  分店编号[{1}]  房间类型[{2}]",
                             m_CurMapId, branchId, static_cast<int>(houseType));
        }
    } else if (const IdleNum* base = typeRow->GetUpdExtBaseValue(Data::HouseUpgradeType::Price)) {
        extra = *base;
    }
    if (auto next = EquationTools::GetNextHouseUpdGold(room->CurLevel, numHouseId, IdleNum()))
        room->NextHouseUpgradeGold = std::make_shared<IdleNum>(*next + extra);
    if (auto rent = EquationTools::GetHouseBaseRentGold(numHouseId)) room->CurHouseRentGold = std::make_shared<IdleNum>(*rent);
    // Builds on the rent set just above, so the two must not change places. If that formula gave
    // nothing, the room's earlier rent is used, or a default number when it has none.
    if (auto nextRent = EquationTools::GetNextHouseRentGold(room->CurLevel, numHouseId,
                                                            room->CurHouseRentGold ? *room->CurHouseRentGold : IdleNum()))
        room->NextHouseRentGold = std::make_shared<IdleNum>(*nextRent);
    // 4. One track per upgrade row; a fresh room has none, so a room started again never holds two.
    room->UserHouseUpgradeInfo_List.clear();
    for (const Data::HouseUpgradeBaseInfo& row : upgradeRows) {
        auto track = std::make_shared<Data::UserHouseUpgradeInfo>();
        track->SetInfo(1, row);
        room->UserHouseUpgradeInfo_List.push_back(track);
        switch (row.HouseUpgradeType) {
            case Data::HouseUpgradeType::Movemont:
                room->SetMovemontInfo(1, m_UserHouseInfos.get());
                break;
            case Data::HouseUpgradeType::DiamondProbability:
            case Data::HouseUpgradeType::DiamondLimited: {
                // The two diamond tracks get a price on top of their cost: the table's base is
                // added, then the sum is multiplied by both factors. A cost of 100, a base of 20,
                // an addition of 2 and a branch rate of 1.5 make 120 * 3 = 360.
                IdleNum cost = track->NextCost ? *track->NextCost : IdleNum();
                if (const IdleNum* base = typeRow->GetUpdExtBaseValue(row.HouseUpgradeType)) cost = cost + *base;
                track->NextPrice = std::make_shared<IdleNum>((typeRow->UpdExtAddition * branchRow->HouseUpgradeRate) * cost);
                break;
            }
            default:
                break;
        }
    }
    // 5.
    SaveHouse();
    // 6.
    auto job = std::make_shared<UserBuildInfo>(*room, *houseRow, *numRow);
    // Set by hand so that the tick treats the job as a dig from its next pass on.
    job->BuildType = BuildType::BT_DigComp;
    job->BuildHouseType = houseType;
    // From here UnlockHouse finds a job for this branch, so a repeated request no longer starts a
    // second dig.
    m_UserBuildInfos->UserBuildInfo_List.push_back(job);
    SaveBuild();
    // 7 - 10.
    HouseStatusChange(branchId, houseId, UserHouseStatus::UHS_DigComp);
    LoadBuildHouse(*job);
    // Forgets the stones of the branch's previous room and counts uids from 0 again, before
    // receivers hear of the new dig.
    ResetBranchStones(branchId);
    Post(MessageFactory::CreateMessage(GameMessageDefine::Start_Build_House, branchId, houseId,
                                       std::any(job->NumHouseId)));
}

// Builds a job from the map, branch and number stored in the room, and gives null when a table row
// is missing. The job is neither listed nor saved here; that is left to the caller, as is setting
// its state.
std::shared_ptr<UserBuildInfo> BuildManager::CreateNewBuildInfo(const Data::UserHouseInfo& room) {
    auto& houseData = Data::ModelDataRoot::Instance().GetData<Data::HouseData>();
    const Data::HouseBaseInfo* houseRow = houseData.GetHouseBaseInfo(room.MapId, room.BranchId, room.HouseId);
    const Data::HouseBaseNumInfo* numRow = houseData.GetHouseBaseNumInfo(room.MapId, room.BranchId, room.NumHouseId);
    if (!houseRow || !numRow) return nullptr;
    return std::make_shared<UserBuildInfo>(room, *houseRow, *numRow);
}

// Sets, saves and announces a status in one go, so callers need not save the room themselves. An
// unknown room is passed over without a message. EndBuildHouse does not come through here, as it
// changes more fields and posts End_Build_House instead.
void BuildManager::HouseStatusChange(int branchId, int houseId, UserHouseStatus status) {
    Data::UserHouseInfo* room = m_UserHouseInfos ? m_UserHouseInfos->GetUserHouseInfo(branchId, houseId) : nullptr;
    if (!room) return;
    room->HouseStatus = status;
    SaveHouse();
    Post(MessageFactory::CreateMessage(GameMessageDefine::House_Status_Change, branchId, houseId));
}

// --- ending a build ---

void BuildManager::SkipBuildHouse(int branchId, int houseId) {
    if (!m_UserBuildInfos) return;
    auto& list = m_UserBuildInfos->UserBuildInfo_List;
    auto it = std::find_if(list.begin(), list.end(), [&](const JobPtr& j) { return j && j->BranchId == branchId; });
    if (it == list.end()) return;
    const JobPtr job = *it;
    // Only a running build of exactly this room can be skipped. A request that comes after the
    // build has ended, or while the branch is still digging, has no effect.
    if (job->HouseId != houseId || job->BuildType != BuildType::BT_BuildHouse) return;
    job->BuildType = BuildType::BT_BuildOver;
    // Removed and saved before EndBuildHouse, for the same reason as in FinishJobs: its receivers
    // must find the branch free.
    list.erase(it);
    SaveBuild();
    EndBuildHouse(branchId, houseId);
}

// Ends the job of the shown branch in whatever state it is, digging and paused included. Since
// chunks may still be standing, both models are switched off.
void BuildManager::EditorBuildHouse() {
    if (!m_UserBuildInfos) return;
    auto& list = m_UserBuildInfos->UserBuildInfo_List;
    const int branchId = m_CurBranchId;
    auto it = std::find_if(list.begin(), list.end(), [&](const JobPtr& j) { return j && j->BranchId == branchId; });
    if (it == list.end()) return;
    // A copy of the shared pointer, not a reference into the list: the job is still read after it
    // has been erased.
    const JobPtr job = *it;
    job->BuildType = BuildType::BT_BuildOver;
    for (Data::CompObject* model : {GetRoadComp(branchId), GetHouseComp(branchId)})
        if (model && model->gameObject()) model->gameObject()->SetActive(false);
    list.erase(it);
    SaveBuild();
    EndBuildHouse(job->BranchId, job->HouseId);
}

// The common end of a build, reached from the tick, the check at start, the skip message and
// EditorBuildHouse. The job must have left the list before the call. The room is saved before any
// message goes out, so receivers read it as opened.
void BuildManager::EndBuildHouse(int branchId, int houseId) {
    Data::UserHouseInfo* room = m_UserHouseInfos ? m_UserHouseInfos->GetUserHouseInfo(branchId, houseId) : nullptr;
    if (!room) return;
    // 1.
    room->CurHouseLevel = static_cast<Data::UserHouseLevel>(static_cast<int>(room->CurHouseLevel) + 1);
    room->HouseStatus = UserHouseStatus::UHS_Opened;
    // The current time, not the job's end time: a build that ran out while the game was closed
    // gets the moment of the restart.
    room->ProRentHouseTime = Nq::Tools::DateTimeTool::GetNowTimeStamp();
    // Read before the message goes out, so AddAntPlace gets the number this room had when it was
    // finished, whatever a receiver does.
    const int numHouseId = room->NumHouseId;
    SaveHouse();
    // 2, 3.
    StopBuildAudio();
    CommonTool::NormalGameRecord("Unlockroom_{0}_{1}_Finish", branchId, houseId);
    Post(MessageFactory::CreateMessage(GameMessageDefine::End_Build_House, branchId, houseId));
    // 4, 5.
    AddAntPlace(branchId, numHouseId);
    TutorialRoomOpened(branchId, houseId);
}

// --- the bus ---

BuildManager::BindProcesser::BindProcesser(BuildManager* owner) : m_BuildManager(owner) {}

// The table is built on the first call and shared by all instances. It holds member functions, not
// objects, so it does not depend on which processer asked first.
const MessageHandlerTable& BuildManager::BindProcesser::GetMessageHandlers() const {
    using D = GameMessageDefine;
    using R = BindProcesser;
    static const MessageHandlerTable table =
        MessageHandlerTable("Nq.Game.BuildManager+BindProcesser")
            .On(D::Unlock_One_House, "Receive_Unlock_One_House_Message", &R::Receive_Unlock_One_House_Message)
            .On(D::Open_One_Baoxiang, "Receive_Open_One_Baoxiang_Message", &R::Receive_Open_One_Baoxiang_Message)
            .On(D::Skip_Build_House_Time, "Receive_Skip_Build_House_Time_Message",
                &R::Receive_Skip_Build_House_Time_Message);
    return table;
}

void BuildManager::BindProcesser::Receive_Unlock_One_House_Message(Message& msg) {
    LogReceived(msg);
    // Null once the manager is gone; the message is then dropped, here as in the other two
    // receivers.
    BuildManager* m = m_BuildManager.get();
    if (!m) return;
    Data::HouseType type;
    // The payload may be the enum or a plain int. A std::any gives its value back only under the
    // exact type it was stored with, so both have to be tried.
    if (const auto* t = Unbox<Data::HouseType>(msg.obj)) {
        type = *t;
    } else if (const int* raw = Unbox<int>(msg.obj)) {
        type = static_cast<Data::HouseType>(*raw);
    } else {
        Debug::LogFormat(LogKind::Error, "BuildManager: -550 for room {0} of branch {1} carries no room type",
                         msg.arg2, msg.arg1);
        return;
    }
    // For this message and the skip message, arg1 is the branch and arg2 the room.
    m->UnlockHouse(msg.arg1, msg.arg2, type);
}

void BuildManager::BindProcesser::Receive_Open_One_Baoxiang_Message(Message& msg) {
    LogReceived(msg);
    if (BuildManager* m = m_BuildManager.get()) m->AutoOpenOneBaoxiang();
}

void BuildManager::BindProcesser::Receive_Skip_Build_House_Time_Message(Message& msg) {
    LogReceived(msg);
    if (BuildManager* m = m_BuildManager.get()) m->SkipBuildHouse(msg.arg1, msg.arg2);
}

}  // namespace Nq::Game
