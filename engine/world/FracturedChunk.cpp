/*
 * Gives a chunk access to its sibling components and its owning model, and treats the renderer and
 * collider as one visibility switch. Neighbour lookup is passed to the model, because only there
 * can names be resolved and overridden.
 */
#include "engine/world/FracturedChunk.h"

#include <nlohmann/json.hpp>

#include "engine/world/Collider.h"
#include "engine/world/DigModel.h"
#include "engine/object/GameObject.h"
#include "engine/object/JsonProps.h"
#include "engine/world/Renderer.h"

namespace TesselEngine {

std::vector<FracturedChunk*> FracturedChunk::adjacentChunks() const {
    DigModel* m = model();
    return m ? m->GetAdjacent(*this) : std::vector<FracturedChunk*>{};
}

Collider* FracturedChunk::collider() const {
    return GetComponent<Collider>();
}
Renderer* FracturedChunk::renderer() const {
    return GetComponent<Renderer>();
}
DigModel* FracturedChunk::model() const {
    return GetComponentInParent<DigModel>(true);
}

// A missing part counts as enabled, so a chunk with only a renderer follows that renderer alone.
// With both, one disabled part is enough to make it not shown. With neither, the object's own
// active flag decides.
bool FracturedChunk::isShown() const {
    const Renderer* r = renderer();
    const Collider* c = collider();
    if (!r && !c) return gameObject() && gameObject()->activeSelf();
    return (!r || r->enabled()) && (!c || c->enabled());
}

void FracturedChunk::SetShown(bool shown) {
    if (Renderer* r = renderer()) r->SetEnabled(shown);
    if (Collider* c = collider()) c->SetEnabled(shown);
}

void FracturedChunk::ReadProperties(const nlohmann::json& p) {
    if (const auto* a = JsonProps::Find(p, "adjacent")) {
        if (!a->is_array()) JsonProps::Bad("adjacent", "an array of chunk names");
        std::vector<std::string> names;
        for (const auto& e : *a) {
            if (!e.is_string()) JsonProps::Bad("adjacent", "an array of chunk names");
            names.push_back(e.get<std::string>());
        }
        // Replaces the whole list once every element has been read; a missing key keeps the old
        // one.
        adjacent_ = std::move(names);
    }
}

}  // namespace TesselEngine
