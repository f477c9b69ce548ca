/*
 * Answers questions about a model's chunks by looking them up in the current object hierarchy on
 * each call, with no chunk list kept between calls. Indices, names and adjacency all resolve
 * through chunks(), so its order decides what an index means and which chunk wins a shared name.
 * The traversal builds on GetAdjacent, which picks between the model's table and the chunk's own
 * list. ReadProperties fills the start name and that table as plain names, which are matched to
 * chunks only when asked for.
 */
#include "engine/world/DigModel.h"

#include <algorithm>
#include <deque>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/world/Collider.h"
#include "engine/world/FracturedChunk.h"
#include "engine/object/GameObject.h"
#include "engine/object/JsonProps.h"
#include "engine/world/Renderer.h"

namespace TesselEngine {

// An index is just a position in this list, so adding, removing or reordering chunk objects can
// make a stored index point at another chunk. Without a game object the list is empty.
std::vector<FracturedChunk*> DigModel::chunks() const {
    return gameObject() ? gameObject()->GetComponentsInChildren<FracturedChunk>(true) : std::vector<FracturedChunk*>{};
}

FracturedChunk* DigModel::GetChunk(int index) const {
    const auto all = chunks();
    return index >= 0 && static_cast<size_t>(index) < all.size() ? all[static_cast<size_t>(index)] : nullptr;
}

int DigModel::IndexOf(const FracturedChunk* chunk) const {
    const auto all = chunks();
    auto it = std::find(all.begin(), all.end(), chunk);
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

FracturedChunk* DigModel::FindChunk(std::string_view chunkName) const {
    for (FracturedChunk* c : chunks())
        if (c->name() == chunkName) return c;
    return nullptr;
}

FracturedChunk* DigModel::startChunk() const {
    return startChunk_.empty() ? nullptr : FindChunk(startChunk_);
}

const std::vector<std::string>* DigModel::AdjacencyOverride(std::string_view chunkName) const {
    auto it = adjacency_.find(chunkName);
    return it == adjacency_.end() ? nullptr : &it->second;
}

// A model entry replaces the chunk's own list and is not merged with it, so an empty entry leaves
// the chunk with no neighbours.
std::vector<FracturedChunk*> DigModel::GetAdjacent(const FracturedChunk& chunk) const {
    const std::vector<std::string>* names = AdjacencyOverride(chunk.name());
    if (!names) names = &chunk.adjacentNames();
    const auto all = chunks();
    std::vector<FracturedChunk*> out;
    // The outer loop runs over names to keep the authored order. Names without a chunk are
    // skipped, and the break takes the first match in hierarchy order when several chunks share a
    // name.
    for (const std::string& n : *names)
        for (FracturedChunk* c : all)
            if (c->name() == n) {
                out.push_back(c);
                break;
            }
    return out;
}

std::vector<FracturedChunk*> DigModel::BreadthFirst(const FracturedChunk& start) const {
    std::vector<FracturedChunk*> order;
    // Chunks are marked when queued, not when visited, so one reached from two sides is queued
    // once and loops in the adjacency end. With A:[B, C], B:[C], C:[A], a start at A gives A, B,
    // C.
    std::unordered_set<const FracturedChunk*> seen{&start};
    std::deque<FracturedChunk*> queue{const_cast<FracturedChunk*>(&start)};
    while (!queue.empty()) {
        FracturedChunk* c = queue.front();
        queue.pop_front();
        order.push_back(c);
        for (FracturedChunk* n : GetAdjacent(*c))
            if (seen.insert(n).second) queue.push_back(n);
    }
    return order;
}

std::vector<Collider*> DigModel::colliders() const {
    return gameObject() ? gameObject()->GetComponentsInChildren<Collider>(true) : std::vector<Collider*>{};
}

void DigModel::HideChunk(int index) {
    if (FracturedChunk* c = GetChunk(index)) c->SetShown(false);
}

void DigModel::ShowChunk(int index) {
    if (FracturedChunk* c = GetChunk(index)) c->SetShown(true);
}

bool DigModel::IsChunkShown(int index) const {
    const FracturedChunk* c = GetChunk(index);
    return c && c->isShown();
}

int DigModel::shownChunkCount() const {
    int n = 0;
    for (FracturedChunk* c : chunks())
        if (c->isShown()) ++n;
    return n;
}

void DigModel::SetChunkMaterials(const std::vector<std::shared_ptr<Material>>& materials) {
    for (FracturedChunk* c : chunks())
        if (Renderer* r = c->renderer()) r->SetSharedMaterials(materials);
}

void DigModel::ReadProperties(const nlohmann::json& p) {
    JsonProps::Read(p, "startChunk", startChunk_);
    if (const auto* a = JsonProps::Find(p, "adjacency")) {
        if (!a->is_object()) JsonProps::Bad("adjacency", "an object of chunk name lists");
        // Filled aside and moved in after the last entry, so adjacency_ is never half replaced.
        // Without the key the present table stays.
        std::map<std::string, std::vector<std::string>, std::less<>> table;
        for (auto& [k, v] : a->items()) {
            if (!v.is_array()) JsonProps::Bad("adjacency", "an object of chunk name lists");
            std::vector<std::string> names;
            for (const auto& e : v) {
                if (!e.is_string()) JsonProps::Bad("adjacency", "an object of chunk name lists");
                names.push_back(e.get<std::string>());
            }
            table.emplace(k, std::move(names));
        }
        adjacency_ = std::move(table);
    }
}

}  // namespace TesselEngine
