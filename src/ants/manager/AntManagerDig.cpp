// Dig assignment: the staffing of a job, the staggered starts, and the stones handed to workers.
#include <algorithm>

#include "ants/AntManager.h"
#include "ants/BuildManager.h"
#include "ants/manager/AntManagerDetail.h"
#include "ants/manager/AntPlacement.h"
#include "ants/worker/AntFsm.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/NormalAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBuildInfo.h"
#include "world/MapManager.h"

namespace Nq::Game {

using AI::AntBirthType;
using TesselEngine::ObjectRef;
using TesselEngine::Routine;
using TesselEngine::WaitForSeconds;

namespace {

// Counts a staggered start in while its frame lives (also when it is stopped half-way).
struct RunMark {
    // Shared with the manager, so a frame destroyed later than the manager still has a counter to
    // lower.
    std::shared_ptr<int> count;
    explicit RunMark(std::shared_ptr<int> c) : count(std::move(c)) { ++*count; }
    ~RunMark() { --*count; }
    // A copy would lower the count a second time without having raised it.
    RunMark(const RunMark&) = delete;
    RunMark& operator=(const RunMark&) = delete;
};

}  // namespace

// Stones are listed in the order they were handed out, so the earliest one still undug wins and
// the workers of a branch gather on it.
StoneCompPtr AntManager::FindStoneComp(int branchId) const {
    if (auto it = curDigStoneComps_Dic.find(branchId); it != curDigStoneComps_Dic.end())
        for (const StoneCompPtr& s : it->second)
            if (s && !s->IsDigOver) return s;
    return nullptr;
}

std::vector<StoneCompPtr> AntManager::DigStones(int branchId) const {
    auto it = curDigStoneComps_Dic.find(branchId);
    return it == curDigStoneComps_Dic.end() ? std::vector<StoneCompPtr>{} : it->second;
}

// Dead entries are skipped but not erased. The raw pointers are meant for immediate use, since
// they do not keep the ants alive.
std::vector<AntManager::AntFsm*> AntManager::StoneWorkers(int branchId, int stoneId) const {
    std::vector<AntFsm*> out;
    if (auto b = digStoneAnt_Dic.find(branchId); b != digStoneAnt_Dic.end())
        if (auto s = b->second.find(stoneId); s != b->second.end())
            for (const auto& a : s->second)
                if (AntFsm* f = a.get()) out.push_back(f);
    return out;
}

// Tells that the stone has a record, not that somebody digs it: the entry remains after its last
// worker is removed, until the stone is finished or the branch is cleared.
bool AntManager::HasStoneEntry(int branchId, int stoneId) const {
    auto b = digStoneAnt_Dic.find(branchId);
    return b != digStoneAnt_Dic.end() && b->second.count(stoneId) > 0;
}

void AntManager::AddAntToDigDic(int branchId, int stoneId, AntFsm* antFsm) {
    if (!antFsm) return;
    AntList& list = digStoneAnt_Dic[branchId][stoneId];
    // A worker crossing the chunk it already digs is recorded once.
    if (!AntDetail::Contains(list, antFsm)) list.push_back(antFsm);
}

// Uses find throughout, so asking about an unknown branch or stone does not create an empty entry
// that HasStoneEntry would then report.
void AntManager::RemoveAntToDigDic(int branchId, int stoneId, AntFsm* antFsm) {
    auto b = digStoneAnt_Dic.find(branchId);
    if (b == digStoneAnt_Dic.end()) return;
    auto s = b->second.find(stoneId);
    if (s != b->second.end()) AntDetail::EraseAnt(s->second, antFsm);
}

// Prefers a stone already open in the branch and asks the BuildManager for the next one only when
// none is left, listing it so that the following caller shares it. The ant, if given, is recorded
// on the stone here, but telling its machine is up to the caller. Null means there is nothing to
// dig.
StoneCompPtr AntManager::GiveStone(int branchId, AntFsm* antFsm, const StoneCompPtr& oldStone) {
    StoneCompPtr stone = FindStoneComp(branchId);
    if (!stone) {
        BuildManager* bm = BuildManager::Instance();
        stone = bm ? bm->GetNextDigStoneComp(branchId, oldStone) : nullptr;
        if (stone) curDigStoneComps_Dic[branchId].push_back(stone);
    }
    if (stone && antFsm) AddAntToDigDic(branchId, stone->StoneId, antFsm);
    return stone;
}

bool AntManager::IsStartBuildRunning() const {
    return *m_StartBuildRunning > 0;
}

// Only one staggered start runs at a time: the former is stopped first, and the end of its frame
// takes it out of the running count.
void AntManager::RestartStartBuild(Routine routine) {
    if (Cor_AntStartBuild) StopCoroutine(Cor_AntStartBuild);
    Cor_AntStartBuild = StartCoroutine(std::move(routine), "AntStartBuild");
}

// Lists the first stone before the routine starts, so the first ant's GiveStone finds it as long
// as it is still undug. With no stone available nothing starts, and a start already running goes
// on.
void AntManager::StartBuildHouse(int branchId, int houseId, int numHouseId) {
    BuildManager* bm = BuildManager::Instance();
    StoneCompPtr stone = bm ? bm->GetNextDigStoneComp(branchId, nullptr) : nullptr;
    if (!stone) return;
    curDigStoneComps_Dic[branchId].push_back(stone);
    RestartStartBuild(AntStartBuild(branchId, houseId, numHouseId));
}

// Staffs the job in two steps: first the ant branch is moved to the digging branch if they differ,
// then the branch's workers are sent off one by one. A digging branch without a worker list skips
// the move.
Routine AntManager::AntStartBuild(int branchId, int houseId, int numHouseId) {
    RunMark mark(m_StartBuildRunning);
    if (m_UserAntInfos && branchId != m_UserAntInfos->CurAntInBranchId && WorkerList(branchId)) {
        // The ants of the ant branch move to the digging branch, which becomes the ant branch;
        // ants the player placed in another branch or in the pool stay, and so do visiting
        // special ants.
        const int from = m_UserAntInfos->CurAntInBranchId;
        // A list of its own, taken before any record changes: the loop below rewrites the very
        // CurBranchId it was selected by, and the same records are needed again for spawning.
        const auto moving = AntPlacement::In(*m_UserAntInfos, from);
        for (const auto& record : moving) {
            if (AntFsm* ant = FindWorker(from, record->Uid.str()); ant && ant->AntType == Data::AntType::Normal)
                RemoveWorker(ant);
            // The record moves even if no live worker was found for it, so the ant still appears
            // in the new branch.
            record->CurBranchId = branchId;
        }
        // Must come before Settle, which takes the home branch from this field and then brings the
        // counts in line with the moved records.
        m_UserAntInfos->CurAntInBranchId = branchId;
        AntPlacement::Settle(*m_UserAntInfos);
        SaveAnts();
        for (const auto& record : moving) SpawnAnt(branchId, AntBirthType::Normal, record);
    }
    co_await WaitForSeconds{0.1f};
    const AntList* list = WorkerList(branchId);
    const int n = list ? static_cast<int>(list->size()) : 0;
    // Goes from the last position to the first. With three workers, position 2 starts after about
    // 0.1 s, position 1 after 2.1 s and position 0 after 4.1 s. The closing wait keeps
    // IsStartBuildRunning true until about 6.1 s.
    for (int i = n - 1; i >= 0; --i) {
        // Looked up again on every turn, because a pointer from before the wait may no longer be
        // valid.
        list = WorkerList(branchId);
        // The list may have shrunk while the routine waited: positions gone are skipped.
        AntFsm* ant = list && i < static_cast<int>(list->size()) ? (*list)[static_cast<size_t>(i)].get() : nullptr;
        if (ant) {
            if (StoneCompPtr stone = GiveStone(branchId, ant, nullptr)) {
                MapManager* map = MapManager::Instance();
                ant->StartBuild(houseId, numHouseId, map ? map->GetPathCreator(branchId, houseId) : nullptr, stone);
            }
        }
        co_await WaitForSeconds{2.0f};
    }
}

// Takes the list by value, so the frame owns it across the waits. Branch and job are read when an
// ant's turn comes, so the ants may belong to different branches. One that is gone or has no job
// is passed over but still uses up its two seconds.
Routine AntManager::AntStartBuild(AntList antFsms) {
    RunMark mark(m_StartBuildRunning);
    for (const ObjectRef<AntFsm>& ref : antFsms) {
        if (AntFsm* ant = ref.get()) {
            const int branch = ant->BranchId;
            if (Data::UserBuildInfo* job = Job(branch))
                if (StoneCompPtr stone = GiveStone(branch, ant, nullptr)) {
                    MapManager* map = MapManager::Instance();
                    ant->StartBuild(job->HouseId, job->NumHouseId,
                                    map ? map->GetPathCreator(branch, job->HouseId) : nullptr, stone);
                }
        }
        co_await WaitForSeconds{2.0f};
    }
}

// Moves a worker to the stone the BuildManager picks for the given position. When there is none
// the old stone is returned and the records stay as they are, so the caller can go on with the
// result either way.
StoneCompPtr AntManager::SwitchStone(int branchId, const std::string& antUid, const StoneCompPtr& oldStone,
                                     const Vector3& switchStonePos) {
    BuildManager* bm = BuildManager::Instance();
    StoneCompPtr stone = bm ? bm->SwitchStone(branchId, oldStone, switchStonePos) : nullptr;
    if (!stone) return oldStone;
    AntFsm* ant = FindWorker(branchId, antUid);
    // Removal comes before the add below: should both stones be the same, the worker still ends up
    // recorded on it.
    if (oldStone && ant) RemoveAntToDigDic(branchId, oldStone->StoneId, ant);
    auto& listed = curDigStoneComps_Dic[branchId];
    // A stone that others already dig must not be listed twice.
    if (std::find(listed.begin(), listed.end(), stone) == listed.end()) listed.push_back(stone);
    if (ant) AddAntToDigDic(branchId, stone->StoneId, ant);
    return stone;
}

void AntManager::RequestNewStone(int branchId, const std::string& antUId, const StoneCompPtr& oldStone) {
    AntFsm* ant = FindWorker(branchId, antUId);
    if (!ant) return;
    if (StoneCompPtr stone = GiveStone(branchId, ant, oldStone)) ant->UpdateStoneComp(stone);
}

void AntManager::DigOneStone(int branchId, const std::string& antUId, const StoneCompPtr& digStone) {
    DigMoreStone(branchId, antUId, digStone, 0);
}

// Closes a stone once, whoever reports it: a second report finds IsDigOver set and returns. The
// finisher's mates are then given another stone, or end their build if there is none.
void AntManager::DigMoreStone(int branchId, const std::string& antUId, const StoneCompPtr& digStone, int digNum) {
    if (!digStone || digStone->IsDigOver) return;
    // Set before anything else, so that FindStoneComp no longer offers this stone to the mates
    // below.
    digStone->IsDigOver = true;
    if (BuildManager* bm = BuildManager::Instance()) {
        if (digNum > 0)
            bm->DigEndMoreStoneComp(branchId, digStone, digNum);
        else
            bm->DigEndStoneComp(branchId, digStone);
    }
    AntList workers;
    if (auto b = digStoneAnt_Dic.find(branchId); b != digStoneAnt_Dic.end())
        if (auto s = b->second.find(digStone->StoneId); s != b->second.end()) {
            // Moved out before the loop, because GiveStone writes to digStoneAnt_Dic while the
            // mates are being walked.
            workers = std::move(s->second);
            b->second.erase(s);
        }
    auto& listed = curDigStoneComps_Dic[branchId];
    listed.erase(std::remove(listed.begin(), listed.end(), digStone), listed.end());
    for (const ObjectRef<AntFsm>& ref : workers) {
        AntFsm* ant = ref.get();
        // The finisher gets neither a stone nor an end here. If A finishes a stone shared with B
        // and C, B's GiveStone may open the next stone and C's then finds it listed.
        if (!ant || ant->AntUId == antUId) continue;
        if (StoneCompPtr stone = GiveStone(branchId, ant, digStone))
            ant->UpdateStoneComp(stone);
        else
            ant->EndBuild();
    }
}

// Acts only while the branch has a job; otherwise the records are kept too. They are cleared after
// the workers have ended, and the branch keys stay with empty contents.
void AntManager::EndBuildHouse(int branchId, int houseId) {
    (void)houseId;
    if (!Job(branchId)) return;
    for (AntFsm* ant : Workers(branchId)) ant->EndBuild();
    digStoneAnt_Dic[branchId].clear();
    curDigStoneComps_Dic[branchId].clear();
}

}  // namespace Nq::Game
