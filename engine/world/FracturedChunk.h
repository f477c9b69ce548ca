#pragma once
// One chunk of a pre-fractured rock model (see DigModel): it carries a collider and a
// renderer on its object and names its adjacent chunks, in a fixed order.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"

namespace TesselEngine {

class Collider;
class DigModel;
class Renderer;

class FracturedChunk : public Behaviour {
public:
    // Names of the adjacent chunks (objects of the same model), in order.
    const std::vector<std::string>& adjacentNames() const { return adjacent_; }
    void SetAdjacentNames(std::vector<std::string> names) { adjacent_ = std::move(names); }
    // The adjacent chunks found in the model, in order; names not found are skipped.
    std::vector<FracturedChunk*> adjacentChunks() const;

    Collider* collider() const;
    Renderer* renderer() const;
    DigModel* model() const;

    // Shown: its renderer and collider are enabled. Hiding switches both off, so the chunk is
    // neither drawn nor hit by rays, and trigger contacts with it end.
    bool isShown() const;
    void SetShown(bool shown);

    // {"adjacent": ["Chunk_2", "Chunk_5"]}
    void ReadProperties(const nlohmann::json& props) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<FracturedChunk>(*this); }

private:
    std::vector<std::string> adjacent_;
};

}  // namespace TesselEngine
