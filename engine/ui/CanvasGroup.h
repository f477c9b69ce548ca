#pragma once
// Fades and gates a whole subtree: alpha multiplies into every graphic below, interactable
// off makes every selectable below non-interactable, blocksRaycasts off lets pointers pass
// through every graphic below. Nested groups combine down to one with ignoreParentGroups.
#include "engine/Behaviour.h"

namespace TesselEngine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined effect of the enabled groups on `obj` and above it.
    static State Evaluate(const GameObject& obj);

    // {"alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"}
    void ReadProperties(const nlohmann::json& props) override;
};

} // namespace TesselEngine
