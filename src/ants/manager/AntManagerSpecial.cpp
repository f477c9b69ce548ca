// The visiting special ants: the calls and checks of the groups, and the groups' host - each
// visiting ant is a worker-ant machine on the branch's worker list while it lives.
#include "ants/AntManager.h"
#include "ants/manager/AntManagerDetail.h"
#include "ants/worker/AntFsm.h"
#include "core/res/ResAsset.h"
#include "core/res/ResManager.h"
#include "data/records/UserBuildInfo.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "world/MapManager.h"

namespace Nq::Game {

using TesselEngine::Debug;
using TesselEngine::GameObject;
using TesselEngine::LogKind;

namespace {

// Null when the object carries no worker machine; each caller handles that case.
AI::AntFsm* MachineOf(GameObject& ant) {
    return ant.GetComponent<AI::AntFsm>();
}

}  // namespace

// --- the groups ---

void AntManager::SpawnSpecialAnt(int branchId, int sourceType, Data::AntType antType, int num, int totalEffectTime,
                                 int digOnceNum) {
    // Goes to the groups, while the overload further down that takes a template path is the host's
    // side and creates a single ant.
    m_SpecialAnts.SpawnSpecialAnt(branchId, sourceType, antType, num, totalEffectTime, digOnceNum);
}

void AntManager::LoadAllSpecialAnt() {
    m_SpecialAnts.LoadAllSpecialAnt();
}

void AntManager::LoadBanchSpecialAnt(Data::UserAntInfo& userAntInfo) {
    m_SpecialAnts.LoadBanchSpecialAnt(userAntInfo);
}

void AntManager::JudgeSpecialAntOver() {
    m_SpecialAnts.JudgeSpecialAntOver();
}

void AntManager::JudgeBranchSpecialAntOver(Data::UserAntInfo& userAntInfo) {
    m_SpecialAnts.JudgeBranchSpecialAntOver(userAntInfo);
}

TesselEngine::Routine AntManager::IE_SpanwSpecialAnt(int branchId) {
    return m_SpecialAnts.IE_SpanwSpecialAnt(branchId);
}

TesselEngine::Routine AntManager::IE_SpecialAntLeave(int branchId) {
    return m_SpecialAnts.IE_SpecialAntLeave(branchId);
}

void AntManager::SetSpecialAntHost(ISpecialAntHost* host) {
    m_SpecialAntHost = host;
    // The groups are not left without a host: passing null makes the manager itself the host
    // again.
    m_SpecialAnts.SetHost(host ? host : this);
}

// --- the groups' host ---

GameObject* AntManager::SpawnSpecialAnt(int branchId, const std::string& templatePath, Data::AntType antType,
                                        int antBirthType) {
    // Checked before loading, so a branch that is not open costs no asset and leaves no stray
    // object in the scene.
    AntList* list = WorkerList(branchId);
    if (!list) {
        Debug::LogFormat(LogKind::Error, "AntManager: branch {0} is not open; no special ant comes there", branchId);
        return nullptr;
    }
    // Split at the last slash: "a/b/c" loads "c" from "a/b". A path without a slash gives null
    // without a log line.
    const auto slash = templatePath.rfind('/');
    if (slash == std::string::npos) return nullptr;
    auto asset = ResManager::Instance()->Load(templatePath.substr(0, slash), templatePath.substr(slash + 1), true);
    if (!asset || !asset->AsTemplate()) return nullptr;  // the loader has logged the miss
    GameObject* go = TesselEngine::Object::Instantiate(asset->AsTemplate(), transform());
    if (!go) return nullptr;
    AntFsm* ant = MachineOf(*go);
    if (!ant) {
        Debug::LogFormat(LogKind::Error, "AntManager: the special-ant template {0} has no AntFsm", templatePath);
        // The copy already exists in the scene at this point and would stay there, on no worker
        // list, if it were not destroyed.
        TesselEngine::Object::DestroyImmediate(go);
        return nullptr;
    }
    ant->InitAnt(m_CurMapId, branchId, antType, static_cast<AntBirthType>(antBirthType), this, nullptr);
    // Listed after InitAnt, so code walking the branch's workers meets a machine that knows its
    // map, branch and type. From here on the staggered start also staffs it like any other worker
    // on the list.
    list->push_back(ant);
    return go;
}

// Sends one visiting ant to the current job without the stagger of AntStartBuild. False means it
// did not start, for want of a machine, a job or a stone.
bool AntManager::StartSpecialAntBuild(int branchId, GameObject& ant) {
    AntFsm* fsm = MachineOf(ant);
    Data::UserBuildInfo* job = Job(branchId);
    // Tested before GiveStone, which may open a stone and record the ant on it; an ant that cannot
    // start must not be left recorded as a digger.
    if (!fsm || !job) return false;
    StoneCompPtr stone = GiveStone(branchId, fsm, nullptr);
    if (!stone) return false;
    MapManager* map = MapManager::Instance();
    fsm->StartBuild(job->HouseId, job->NumHouseId, map ? map->GetPathCreator(branchId, job->HouseId) : nullptr, stone);
    return true;
}

// Without a machine there is nothing to set, and the call does nothing; LeaveBegin and CanLeave
// behave the same way.
void AntManager::SetSuperAntDigNum(GameObject& ant, int digNum, int digStoneNum) {
    if (AntFsm* fsm = MachineOf(ant)) fsm->SetSuperAntDigNum(digNum, digStoneNum);
}

void AntManager::LeaveBegin(GameObject& ant) {
    if (AntFsm* fsm = MachineOf(ant)) fsm->LeaveBegin();
}

bool AntManager::IsArrivedBirthPos(GameObject& ant) {
    AntFsm* fsm = MachineOf(ant);
    // Without its machine the ant cannot walk back: it is not waited for.
    return !fsm || fsm->_isArrivedBirthPos;
}

void AntManager::CanLeave(GameObject& ant) {
    if (AntFsm* fsm = MachineOf(ant)) fsm->CanLeave();
}

void AntManager::RemoveSpecialAnt(int branchId, GameObject& ant) {
    (void)branchId;  // the machine knows its branch
    // An ant with a machine is on the worker list and has to leave through RemoveWorker. One
    // without was not listed by this host, so destroying the object is enough.
    if (AntFsm* fsm = MachineOf(ant))
        RemoveWorker(fsm);
    else
        TesselEngine::Object::DestroyImmediate(&ant);
}

}  // namespace Nq::Game
