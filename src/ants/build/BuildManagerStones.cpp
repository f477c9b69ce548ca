// The dig models of a job and the stones handed to the ants: hand-out road before room, the
// chunk an ant ran into, and the dug chunks recorded in the saved job.
#include <fmt/format.h>

#include <algorithm>

#include "ants/BuildManager.h"
#include "ants/dig/CompObject.h"
#include "ants/dig/DigJobChunks.h"
#include "core/res/ResManager.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserBuildInfo.h"
#include "data/records/UserBuildInfos.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "engine/world/BezierPath.h"
#include "engine/world/Material.h"
#include "world/MapManager.h"

namespace Nq::Game {

using Data::BuildType;
using Data::CompObject;
using Data::UserBuildInfo;
using TesselEngine::Debug;
using TesselEngine::GameObject;
using TesselEngine::LogKind;

namespace {

// Appends the indexes not recorded yet, so a saved job never holds a chunk twice.
void Record(std::vector<int>& dug, const std::vector<int>& indexes) {
    // The search runs again for each index and sees entries just added, so repeats inside
    // `indexes` are dropped too: dug {4, 2} with indexes {2, 7, 7} becomes {4, 2, 7}. Order of
    // first recording is kept.
    for (int i : indexes)
        if (std::find(dug.begin(), dug.end(), i) == dug.end()) dug.push_back(i);
}

// Instantiates path/name under `parent` at a world position; null (logged) when it cannot be had.
CompObject* InstantiateModel(const std::string& path, const std::string& name, TesselEngine::Transform* parent,
                             const TesselEngine::Vector3& position) {
    std::shared_ptr<ResAsset> asset = ResManager::Instance()->Load(path, name, true);
    // An asset can load and still not be a template, so both are tested before anything is
    // instantiated.
    if (!asset || !asset->AsTemplate()) {
        Debug::LogFormat(LogKind::Error, "BuildManager: the dig model {0}/{1} cannot be loaded", path, name);
        return nullptr;
    }
    GameObject* go = TesselEngine::Object::Instantiate(asset->AsTemplate(), parent);
    if (!go) return nullptr;
    // The position is set in world space after parenting, so an offset on the holder does not
    // shift the model. Rotation and scale are local and therefore relative to that holder.
    go->transform()->SetPosition(position);
    go->transform()->SetLocalRotation(TesselEngine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    go->transform()->SetLocalScale(TesselEngine::Vector3(1.0f));
    CompObject* model = go->GetComponent<CompObject>();
    // A model without the component is logged but still used: it gets a CompObject with default
    // fields, so a non-null result can be dug like the others.
    if (!model) {
        Debug::LogFormat(LogKind::Error, "BuildManager: the dig model {0}/{1} carries no CompObject", path, name);
        model = go->AddComponent<CompObject>();
    }
    // Fixes the dig order if waking has not done so yet; a second call does nothing. Callers mark
    // saved chunks by index right after this, and an index means nothing before the order exists.
    model->EnsureSetUp();
    return model;
}

}  // namespace

// --- loading a job's models ---

void BuildManager::LoadBuildHouse(const UserBuildInfo& job) {
    // A paused dig needs its two models just as a running one does. A job in the building stage
    // loads no dig model and only starts its sound, and other stages load nothing.
    switch (job.BuildType) {
        case BuildType::BT_DigComp:
        case BuildType::BT_DigPause:
            LoadRoadComp(job.BranchId, job.HouseId);
            LoadHouseComp(job.BranchId, job.HouseId);
            break;
        case BuildType::BT_BuildHouse:
            StartBuildAudio(job.BranchId);
            break;
        default:
            break;
    }
}

// Replaces the branch's road model. The old object and its map entry go before the load, so a
// failed load returns with no entry left that points at a destroyed model.
void BuildManager::LoadRoadComp(int branchId, int houseId) {
    if (!m_RoadCompsTf) FindHolders();
    if (CompObject* old = GetRoadComp(branchId)) TesselEngine::Object::DestroyImmediate(old->gameObject());
    RoadCompGo_Dic.erase(branchId);
    MapManager* map = MapManager::Instance();
    const TesselEngine::Vector3 pos = map ? map->GetRoadPos(branchId, houseId) : TesselEngine::Vector3(0.0f);
    CompObject* model = InstantiateModel(kRoadCompPath, fmt::format("Road_{0}", houseId), m_RoadCompsTf.get(), pos);
    if (!model) return;
    InitCompMat(*model, branchId);
    // Digs the saved chunks again on the fresh model, so a reloaded job goes on where it stopped.
    // The saved numbers are places in the dig order, so they fit only while the model yields the
    // same order.
    if (const UserBuildInfo* job = GetUserBuildInfo(branchId)) model->InitDigNum(job->DigRoadIndex);
    RoadCompGo_Dic[branchId] = model;
}

void BuildManager::LoadHouseComp(int branchId, int houseId) {
    if (!m_HouseCompsTf) FindHolders();
    if (CompObject* old = GetHouseComp(branchId)) TesselEngine::Object::DestroyImmediate(old->gameObject());
    HouseCompGo_Dic.erase(branchId);
    // These paths were taken from the old model's children, so they are dropped with it, even when
    // the new model fails to load.
    HouseDigPaths_Dic.erase(branchId);
    MapManager* map = MapManager::Instance();
    const TesselEngine::Vector3 pos = map ? map->GetHouseModlePos(branchId, houseId) : TesselEngine::Vector3(0.0f);
    CompObject* model = InstantiateModel(kHouseCompPath, fmt::format("House_{0}", houseId), m_HouseCompsTf.get(), pos);
    if (!model) return;
    InitCompMat(*model, branchId);
    if (const UserBuildInfo* job = GetUserBuildInfo(branchId)) model->InitDigNum(job->DigHouseIndex);
    HouseCompGo_Dic[branchId] = model;
    // The place in this list is the path number: MakeStone looks a path up with the 0, 1 or 2 that
    // GetPathIndex returns. Sorting or filtering the list would send ants along another path.
    auto& paths = HouseDigPaths_Dic[branchId];
    for (TesselEngine::BezierPath* p : model->gameObject()->GetComponentsInChildren<TesselEngine::BezierPath>(true))
        paths.emplace_back(p);
}

// Materials are loaded on a branch's first use and then shared by its road and house models. An
// empty result is kept as well, so missing materials are not looked up on each load.
void BuildManager::InitCompMat(CompObject& model, int branchId) {
    auto it = mapCompMats_Dic.find(branchId);
    if (it == mapCompMats_Dic.end()) {
        std::vector<std::shared_ptr<TesselEngine::Material>> mats;
        // For map 2 and branch 3 the names are Prefab/Material/Map_2_3 and
        // Prefab/Material/Comp_2_3. The list keeps this order, and a material that does not load
        // is left out of it.
        for (const char* kind : {"Map", "Comp"})
            if (auto m = TesselEngine::Material::Load(fmt::format("Prefab/Material/{0}_{1}_{2}", kind, m_CurMapId, branchId)))
                mats.push_back(m);
        it = mapCompMats_Dic.emplace(branchId, std::move(mats)).first;
    }
    // With nothing loaded the chunks keep the materials they came with, instead of being given an
    // empty list.
    if (!it->second.empty()) model.InitMat(it->second);
}

// --- stones ---

StoneCompPtr BuildManager::MakeStone(int branchId, const UserBuildInfo& job, StoneType type, int compIndex,
                                     const Vector3& pos) {
    // Held by reference so that the increment below reaches the map. Each branch counts its own
    // ids, so a stone id identifies a stone only together with its branch.
    int& uid = curStoneUid_Dic[branchId];
    // The ants count digs up to this number; a table that reads 0 would leave a stone nothing can finish.
    int digs = job.DigOnceStoneTimes;
    if (digs < 1) {
        Debug::LogFormat(LogKind::Error, "BuildManager: room {0} of branch {1} asks {2} digs a stone; digging it once",
                         job.HouseId, branchId, digs);
        digs = 1;
    }
    const bool road = type == StoneType::RoadStone;
    auto stone = std::make_shared<StoneComp>(uid++, compIndex, pos, type, road ? job.DigRoadSkill : job.DigHouseSkill,
                                             digs);
    // Road stones of a room share the map's one path, while a house stone takes the path its chunk
    // belongs to.
    if (road) {
        if (MapManager* map = MapManager::Instance()) stone->DigPath = map->GetPathCreator(branchId, job.HouseId);
    } else if (CompObject* house = GetHouseComp(branchId)) {
        const auto& paths = HouseDigPaths_Dic[branchId];
        // The bounds test covers a model with fewer paths than the index asks for: index 1 with a
        // single path fails 1 < 1, and the stone keeps its DigPath unset.
        const size_t i = static_cast<size_t>(house->GetPathIndex(compIndex));
        if (i < paths.size()) stone->DigPath = paths[i].get();
    }
    // Listing the stone is what makes it count: the DigEnd methods ignore a stone whose id is not
    // in this list.
    curDigStoneComp_Dic[branchId].push_back(stone);
    return stone;
}

StoneCompPtr BuildManager::FindListedStone(int branchId, int stoneId) const {
    for (const StoneCompPtr& s : GetDigStoneComps(branchId))
        if (s && s->StoneId == stoneId) return s;
    return nullptr;
}

// Looks a stone up by its chunk. The type is part of the key because road and house number their
// chunks separately, so both can have a chunk 3.
StoneCompPtr BuildManager::FindListedStone(int branchId, StoneType type, int compIndex) const {
    for (const StoneCompPtr& s : GetDigStoneComps(branchId))
        if (s && s->StoneType == type && s->CompIndex == compIndex) return s;
    return nullptr;
}

void BuildManager::RemoveListedStone(int branchId, int stoneId) {
    auto it = curDigStoneComp_Dic.find(branchId);
    if (it == curDigStoneComp_Dic.end()) return;
    auto& list = it->second;
    // Null entries are swept out in the same pass.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const StoneCompPtr& s) { return !s || s->StoneId == stoneId; }),
               list.end());
}

// Each successful call lists a new stone. Null means the branch has no job or there is no chunk to
// hand out.
StoneCompPtr BuildManager::GetNextDigStoneComp(int branchId, const StoneCompPtr& oldStone) {
    (void)oldStone;
    const UserBuildInfo* job = GetUserBuildInfo(branchId);
    if (!job) return nullptr;
    DigJobChunks chunks(GetRoadComp(branchId), GetHouseComp(branchId));
    const auto chunk = chunks.NextChunk();
    if (!chunk) return nullptr;
    const StoneType type = chunk->part == DigJobPart::Road ? StoneType::RoadStone : StoneType::HouseStone;
    return MakeStone(branchId, *job, type, chunk->compIndex, chunk->position);
}

StoneCompPtr BuildManager::SwitchStone(int branchId, const StoneCompPtr& oldStone, const Vector3& newStonePos) {
    (void)oldStone;
    const UserBuildInfo* job = GetUserBuildInfo(branchId);
    if (!job) return nullptr;
    DigJobChunks chunks(GetRoadComp(branchId), GetHouseComp(branchId));
    const auto chunk = chunks.ContainChunk(newStonePos);
    if (!chunk) return nullptr;
    const StoneType type = chunk->part == DigJobPart::Road ? StoneType::RoadStone : StoneType::HouseStone;
    // Another ant may already be digging this chunk. Returning its listed stone keeps one stone
    // per chunk: if road chunk 5 is listed as stone 12, stone 12 comes back and no new id is used.
    // The stone the ant held before stays listed.
    if (StoneCompPtr listed = FindListedStone(branchId, type, chunk->compIndex)) return listed;
    return MakeStone(branchId, *job, type, chunk->compIndex, chunk->position);
}

void BuildManager::DigEndStoneComp(int branchId, const StoneCompPtr& oldStone) {
    UserBuildInfo* job = GetUserBuildInfo(branchId);
    if (!job || !oldStone) return;
    // Works on the listed stone, not the caller's copy. Once it is off the list, a second report
    // of the same stone ends here, so nothing is counted twice.
    const StoneCompPtr stone = FindListedStone(branchId, oldStone->StoneId);
    if (!stone) return;
    DigJobChunks chunks(GetRoadComp(branchId), GetHouseComp(branchId));
    const bool road = stone->StoneType == StoneType::RoadStone;
    // A chunk already dug with another stone's dig is neither recorded nor counted again.
    if (chunks.DigOne(road ? DigJobPart::Road : DigJobPart::House, stone->CompIndex)) {
        if (road) {
            Record(job->DigRoadIndex, {stone->CompIndex});
            // The test is "at least one", so the call can repeat on later road chunks of the job.
            if (job->NumHouseId == 1 && job->HaveDigRoadCount() >= 1)
                if (MapManager* map = MapManager::Instance()) map->SetCaodiStone(branchId, false);
        } else {
            Record(job->DigHouseIndex, {stone->CompIndex});
        }
        // Do not use `job` below this call, since the record it points to may have moved. `stone`
        // stays valid because the local pointer shares ownership.
        DigMilestones(branchId, *job, stone->StoneType);
        DigStoneCount(branchId, 1, stone->StonePos);
    }
    // The milestones may have moved the job's record; save the list as it stands.
    SaveBuild();
    RemoveListedStone(branchId, stone->StoneId);
}

void BuildManager::DigEndMoreStoneComp(int branchId, const StoneCompPtr& oldStone, int digNum) {
    UserBuildInfo* job = GetUserBuildInfo(branchId);
    if (!job || !oldStone) return;
    const StoneCompPtr stone = FindListedStone(branchId, oldStone->StoneId);
    if (!stone) return;
    // Whatever the dig's size, the stone's own chunk goes: a stone taken off the list with its
    // chunk still standing would leave the job undiggable.
    if (digNum < 1) digNum = 1;
    DigJobChunks chunks(GetRoadComp(branchId), GetHouseComp(branchId));
    const bool road = stone->StoneType == StoneType::RoadStone;
    // One dig can yield chunks of both parts, so the result carries an index list and a count for
    // each, and both lists are recorded whatever the stone's type.
    const DigJobMoreResult r = chunks.DigMore(road ? DigJobPart::Road : DigJobPart::House, stone->CompIndex, digNum);
    Record(job->DigRoadIndex, r.roadIndexes);
    Record(job->DigHouseIndex, r.houseIndexes);
    if (road) {
        DigStoneCount(branchId, r.roadCount, stone->StonePos);
        // With digNum 5, three road chunks and two house chunks, the counts go in as 3 and then 2.
        // A dig filled by the road alone makes no second call.
        if (r.roadCount < digNum) DigStoneCount(branchId, r.houseCount, stone->StonePos);
    } else {
        DigStoneCount(branchId, r.houseCount, stone->StonePos);
    }
    SaveBuild();
    RemoveListedStone(branchId, stone->StoneId);
}

}  // namespace Nq::Game
