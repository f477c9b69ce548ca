#pragma once
// A pre-fractured rock model: the object carries this component and its descendants are the
// chunks (each a FracturedChunk with a collider and a renderer). The model knows its chunks in
// hierarchy order, an optional start chunk, each chunk's adjacent chunks, and hides and shows
// chunks. Adjacency comes from the chunks ("adjacent") or from the model ("adjacency"); the
// model's entry wins for a chunk it names.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/world/Material.h"

namespace TesselEngine {

class Collider;
class FracturedChunk;

class DigModel : public Behaviour {
public:
    // All chunks below the model (hidden ones too), depth first in child order.
    std::vector<FracturedChunk*> chunks() const;
    int chunkCount() const { return static_cast<int>(chunks().size()); }
    FracturedChunk* GetChunk(int index) const;
    int IndexOf(const FracturedChunk* chunk) const;
    FracturedChunk* FindChunk(std::string_view name) const;

    // The chunk digging starts from; null when the model names none (or a missing one).
    FracturedChunk* startChunk() const;
    const std::string& startChunkName() const { return startChunk_; }
    void SetStartChunk(std::string name) { startChunk_ = std::move(name); }

    // Adjacent chunks of a chunk of this model, in their authored order.
    std::vector<FracturedChunk*> GetAdjacent(const FracturedChunk& chunk) const;
    // Chunks reachable from `start` breadth first over adjacency (each once, in visiting order).
    std::vector<FracturedChunk*> BreadthFirst(const FracturedChunk& start) const;

    // Every collider on the model and below it, hierarchy order (hidden chunks' too).
    std::vector<Collider*> colliders() const;

    void HideChunk(int index);
    void ShowChunk(int index);
    bool IsChunkShown(int index) const;
    int shownChunkCount() const;
    // Gives every chunk's renderer the same shared materials.
    void SetChunkMaterials(const std::vector<std::shared_ptr<Material>>& materials);

    // {"startChunk": "Chunk_0", "adjacency": {"Chunk_0": ["Chunk_1", ...], ...}}
    void ReadProperties(const nlohmann::json& props) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DigModel>(*this); }

private:
    friend class FracturedChunk;
    const std::vector<std::string>* AdjacencyOverride(std::string_view chunkName) const;

    std::string startChunk_;
    std::map<std::string, std::vector<std::string>, std::less<>> adjacency_;
};

}  // namespace TesselEngine
