/*
 * Works out the fade and input gates that apply to an object by climbing from it to the root and
 * folding in the enabled groups met on the way.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

CanvasGroup::State CanvasGroup::Evaluate(const GameObject& obj) {
    State s;
    for (const GameObject* g = &obj; g; g = g->parentObject()) {
        bool stop = false;
        // Straight over the components (no list built): this runs for every button every frame.
        for (size_t i = 0, n = g->componentCount(); i < n; ++i) {
            const Component* c = g->GetComponentAt(i);
            if (c->destroying()) continue;
            const UIBehaviour* ui = UIBehaviour::From(c);
            if (!ui || ui->uiKind() != Kind::CanvasGroup) continue;
            const auto* cg = static_cast<const CanvasGroup*>(ui);
            if (!cg->enabled()) continue;
            // Alpha 0.5 on the object and 0.5 on its parent give 0.25; each value is clamped to 0
            // to 1 before it multiplies.
            s.alpha *= std::clamp(cg->alpha, 0.0f, 1.0f);
            s.interactable = s.interactable && cg->interactable;
            s.blocksRaycasts = s.blocksRaycasts && cg->blocksRaycasts;
            // Takes effect only after the remaining components of this object are read, so the
            // group that sets it still counts.
            stop = stop || cg->ignoreParentGroups;
        }
        if (stop) break;
    }
    return s;
}

void CanvasGroup::ReadProperties(const nlohmann::json& props) {
    if (!props.is_object()) return;
    UiJson::Read(props, "alpha", alpha);
    UiJson::Read(props, "interactable", interactable);
    UiJson::Read(props, "blocksRaycasts", blocksRaycasts);
    UiJson::Read(props, "ignoreParentGroups", ignoreParentGroups);
}

} // namespace TesselEngine
