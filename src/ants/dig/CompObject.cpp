/*
 * Lists a dig model's chunks in a fixed order and tracks each one as free, handed out or dug. The
 * properties supply names and path limits, which the one-time setup resolves against the model's
 * child objects. After that a chunk is known by its place in AllCompGO, and CompStates runs
 * parallel to it. Chunks leave the free state by being handed out or dug, and digging also hides
 * them. Nothing here turns a dug chunk back.
 */
#include "ants/dig/CompObject.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "ants/dig/CompDigOrder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/world/DigModel.h"
#include "engine/world/FracturedChunk.h"
#include "engine/world/MeshCollider.h"
#include "engine/world/Renderer.h"

namespace Nq::Game::Data {

using TesselEngine::GameObject;
using TesselEngine::Transform;
using TesselEngine::Vector3;

// Must run before EnsureSetUp, which reads the stored names only once. A key that is absent or of
// the wrong type leaves its field as it was.
void CompObject::ReadProperties(const nlohmann::json& props) {
    Behaviour::ReadProperties(props);
    if (!props.is_object()) return;
    auto str = [&](const char* key, std::string& out) {
        if (auto it = props.find(key); it != props.end() && it->is_string()) out = it->get<std::string>();
    };
    auto num = [&](const char* key, int& out) {
        if (auto it = props.find(key); it != props.end() && it->is_number_integer()) out = it->get<int>();
    };
    str("StartCompFC", startName_);
    str("path1LastComp", pathLastNames_[0]);
    str("path2LastComp", pathLastNames_[1]);
    str("path3LastComp", pathLastNames_[2]);
    num("path1LastIndex", path1LastIndex);
    num("path2LastIndex", path2LastIndex);
    num("path3LastIndex", path3LastIndex);
}

GameObject* CompObject::FindChunkObject(const std::string& name) const {
    if (name.empty() || !gameObject()) return nullptr;
    return gameObject()->FindInChildren(name, true);
}

void CompObject::EnsureSetUp() {
    // The flag is set before the work, so a nested call returns at once. Without a game object it
    // stays false, and a later call can still do the setup.
    if (setUp_ || !gameObject()) return;
    setUp_ = true;
    GameObject* model = gameObject();
    Transform* sp = model->transform()->Find("StartPoint");
    startPointTf = sp;
    const Vector3 startPos = sp ? sp->position() : model->transform()->position();

    // One slot per chunk object carrying a mesh collider (an object with two colliders is
    // still one chunk, so no chunk can be handed out twice).
    std::vector<GameObject*> chunks;
    for (auto* c : model->GetComponentsInChildren<TesselEngine::MeshCollider>(true)) {
        GameObject* g = c->gameObject();
        if (std::find(chunks.begin(), chunks.end(), g) == chunks.end()) chunks.push_back(g);
    }
    std::vector<Vector3> positions;
    positions.reserve(chunks.size());
    for (GameObject* g : chunks) positions.push_back(g->transform()->position());

    auto* dig = model->GetComponent<TesselEngine::DigModel>();
    TesselEngine::FracturedChunk* start = nullptr;
    // The named chunk wins. If the name is empty, finds nothing or finds an object without a
    // FracturedChunk, the DigModel's own start chunk is used.
    if (GameObject* named = FindChunkObject(startName_)) start = named->GetComponent<TesselEngine::FracturedChunk>();
    if (!start && dig) start = dig->startChunk();
    StartCompFC = start;

    std::vector<int> order;
    const auto startIt = start ? std::find(chunks.begin(), chunks.end(), start->gameObject()) : chunks.end();
    // The walk needs a DigModel for the neighbours and a start that has a slot, meaning its object
    // carries a mesh collider. Otherwise distance alone decides.
    if (startIt != chunks.end() && dig) {
        std::map<const GameObject*, int> indexOf;
        for (size_t i = 0; i < chunks.size(); ++i) indexOf[chunks[i]] = static_cast<int>(i);
        std::vector<std::vector<int>> adjacency(chunks.size());
        for (size_t i = 0; i < chunks.size(); ++i) {
            // A chunk without this component keeps an empty neighbour list. Unless the walk
            // reaches it from another chunk, it is appended by distance.
            auto* fc = chunks[i]->GetComponent<TesselEngine::FracturedChunk>();
            if (!fc) continue;
            // Neighbours without a slot are dropped, since no index could name them.
            for (auto* n : dig->GetAdjacent(*fc))
                if (auto it = indexOf.find(n->gameObject()); it != indexOf.end()) adjacency[i].push_back(it->second);
        }
        order = CompDigOrder::BreadthFirstThenByDistance(static_cast<int>(startIt - chunks.begin()), adjacency,
                                                         positions, startPos);
    } else {
        order = CompDigOrder::ByDistance(positions, startPos);
    }
    AllCompGO.clear();
    for (int i : order) AllCompGO.emplace_back(chunks[static_cast<size_t>(i)]);

    path1LastComp = FindChunkObject(pathLastNames_[0]);
    path2LastComp = FindChunkObject(pathLastNames_[1]);
    path3LastComp = FindChunkObject(pathLastNames_[2]);
    // A path's last chunk found in the order overrides the index read from the properties: at
    // place 11 it sets 11, whatever number was given. If it is not found, the given number stands.
    for (size_t i = 0; i < AllCompGO.size(); ++i) {
        GameObject* g = AllCompGO[i].get();
        if (!g) continue;
        if (path1LastComp && g == path1LastComp.get()) path1LastIndex = static_cast<int>(i);
        if (path2LastComp && g == path2LastComp.get()) path2LastIndex = static_cast<int>(i);
        if (path3LastComp && g == path3LastComp.get()) path3LastIndex = static_cast<int>(i);
    }
    CompStates.assign(AllCompGO.size(), kFree);
}

// Expects an index already checked by the caller, and leaves the state for the caller to set.
void CompObject::Hide(int compIndex) {
    GameObject* g = AllCompGO[static_cast<size_t>(compIndex)].get();
    if (!g) return;
    if (auto* fc = g->GetComponent<TesselEngine::FracturedChunk>()) {
        fc->SetShown(false);
        return;
    }
    // A chunk without its fracture component: switch off what draws and what is hit.
    for (auto* r : g->GetComponents<TesselEngine::Renderer>()) r->SetEnabled(false);
    for (auto* c : g->GetComponents<TesselEngine::MeshCollider>()) c->SetEnabled(false);
}

int CompObject::NextCompIndex(int /*proIndex*/) {
    EnsureSetUp();
    for (size_t i = 0; i < CompStates.size(); ++i)
        if (CompStates[i] == kFree) {
            CompStates[i] = kHandedOut;
            return static_cast<int>(i);
        }
    return -1;
}

bool CompObject::IsHaveDig() {
    EnsureSetUp();
    return std::none_of(CompStates.begin(), CompStates.end(), [](int s) { return s == kFree; });
}

bool CompObject::IsDigOver() {
    EnsureSetUp();
    // True for a model without chunks too, as is IsHaveDig, so such a model counts as finished.
    return std::all_of(CompStates.begin(), CompStates.end(), [](int s) { return s == kDug; });
}

int CompObject::GetRemainCompNum() {
    EnsureSetUp();
    return static_cast<int>(
        std::count_if(CompStates.begin(), CompStates.end(), [](int s) { return s == kFree || s == kHandedOut; }));
}

bool CompObject::ContainComp(const Vector3& compPos, int& compIndex) {
    EnsureSetUp();
    compIndex = -1;
    for (size_t i = 0; i < AllCompGO.size(); ++i) {
        GameObject* g = AllCompGO[i].get();
        if (!g || CompStates[i] == kDug) continue;
        const Vector3 d = g->transform()->position() - compPos;
        // A squared distance of 1e-10 is a distance of 0.00001, so `compPos` has to be practically
        // the chunk's own position. A chunk already handed out matches as well and simply stays
        // so.
        if (glm::dot(d, d) < 1e-10f) {
            CompStates[i] = kHandedOut;
            compIndex = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool CompObject::DigOneComp(int compIndex) {
    EnsureSetUp();
    if (!Valid(compIndex) || CompStates[static_cast<size_t>(compIndex)] == kDug) return false;
    Hide(compIndex);
    CompStates[static_cast<size_t>(compIndex)] = kDug;
    return true;
}

std::vector<int> CompObject::DigMoreComp(int compIndex, int compNum) {
    EnsureSetUp();
    std::vector<int> dug;
    if (compNum <= 0) return dug;
    // This chunk is normally handed out, not free, so the loop below would pass it over; it is dug
    // here first.
    if (DigOneComp(compIndex)) dug.push_back(compIndex);
    for (size_t i = 0; i < CompStates.size() && static_cast<int>(dug.size()) < compNum; ++i) {
        // Chunks handed out to other stones are left for those stones. With states {1, 0, 9, 0},
        // compIndex 2 and compNum 3, the result is {2, 1, 3}.
        if (CompStates[i] != kFree) continue;
        Hide(static_cast<int>(i));
        CompStates[i] = kDug;
        dug.push_back(static_cast<int>(i));
    }
    return dug;
}

bool CompObject::GetNCompIndex(int pastN, Transform*& compTf) {
    EnsureSetUp();
    compTf = nullptr;
    const int count = static_cast<int>(CompStates.size());
    if (pastN < 1) return false;  // would reach before the first chunk
    // The bound keeps i + pastN - 1 inside the order. With 10 chunks and pastN 3, i stops at 7,
    // which gives chunk 9. If chunk 4 is the first not dug, chunk 6 is returned.
    for (int i = 0; i < count && i <= count - pastN; ++i) {
        const int s = CompStates[static_cast<size_t>(i)];
        if (s != kFree && s != kHandedOut) continue;
        compTf = GetCompTF(i + pastN - 1);
        return compTf != nullptr;
    }
    return false;
}

void CompObject::InitDigNum(const std::vector<int>& compIndexes) {
    EnsureSetUp();
    // Repeated indexes do no harm, because DigOneComp refuses a chunk that is already dug.
    for (int i : compIndexes) DigOneComp(i);
}

void CompObject::InitMat(const std::vector<std::shared_ptr<TesselEngine::Material>>& mats) {
    EnsureSetUp();
    for (auto& ref : AllCompGO)
        if (GameObject* g = ref.get())
            for (auto* r : g->GetComponents<TesselEngine::Renderer>()) r->SetSharedMaterials(mats);
}

Transform* CompObject::GetCompTF(int compIndex) {
    EnsureSetUp();
    if (!Valid(compIndex)) return nullptr;
    GameObject* g = AllCompGO[static_cast<size_t>(compIndex)].get();
    return g ? g->transform() : nullptr;
}

int CompObject::CompCount() {
    EnsureSetUp();
    return static_cast<int>(AllCompGO.size());
}

Vector3 CompObject::StartPos() {
    EnsureSetUp();
    // Read on each call, so the result follows a model that was moved after setup.
    if (Transform* t = startPointTf.get()) return t->position();
    return gameObject() ? gameObject()->transform()->position() : Vector3(0.0f);
}

int CompObject::GetPathIndex(int compIndex) {
    EnsureSetUp();
    // The limits are inclusive and must ascend, as the first match wins. With 4, 9 and 14, chunk 4
    // is on path 0, chunk 5 on path 1 and chunk 14 on path 2, while chunk 15 falls back to 0.
    if (compIndex <= path1LastIndex) return 0;
    if (compIndex <= path2LastIndex) return 1;
    if (compIndex <= path3LastIndex) return 2;
    return 0;
}

int CompObject::FirstNotDugIndex() {
    EnsureSetUp();
    for (size_t i = 0; i < CompStates.size(); ++i)
        if (CompStates[i] != kDug) return static_cast<int>(i);
    return -1;
}

int CompObject::GetState(int compIndex) const {
    // An index that names no chunk reads as dug. This method does not trigger the setup, so before
    // it every index reads that way.
    return Valid(compIndex) ? CompStates[static_cast<size_t>(compIndex)] : kDug;
}

Vector3 CompObject::GetCompPos(int compIndex) {
    if (Transform* t = GetCompTF(compIndex)) return t->position();
    return gameObject() ? gameObject()->transform()->position() : Vector3(0.0f);
}

}  // namespace Nq::Game::Data
