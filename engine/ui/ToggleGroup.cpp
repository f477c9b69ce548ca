/*
 * Tracks toggles in the order they registered and limits which of them are on. A toggle that goes
 * on reports through NotifyToggleOn, and the group switches the others off by their setters, which
 * call back into the group.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

// Returns a separate list, so listeners that register or unregister toggles during a loop do not
// disturb it.
std::vector<Toggle*> ToggleGroup::Live() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (Toggle* p = t.get()) out.push_back(p);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (!t) return;
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Also drops references that have become null.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [t](const ObjectRef<Toggle>& r) { return !r || r.get() == t; }),
                   toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool send) {
    for (Toggle* other : Live()) {
        // Skipping t keeps it on, so the others may go off without being forced back on by their
        // own Set.
        if (other == t || !other->isOn()) continue;
        if (send) other->SetIsOn(false);
        else other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Live())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Live())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool send) {
    if (!allowSwitchOff) return;
    for (Toggle* t : Live()) {
        if (send) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::EnsureValidState() {
    auto live = Live();
    // The group can be enabled before a toggle has registered.
    if (live.empty()) return;
    auto on = ActiveToggles();
    if (!allowSwitchOff && on.empty()) {
        live.front()->SetIsOn(true);
        return;
    }
    // Keeps the earliest registered: if the first and third are on, the third goes off.
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::ReadProperties(const nlohmann::json& props) {
    if (props.is_object()) UiJson::Read(props, "allowSwitchOff", allowSwitchOff);
}

} // namespace TesselEngine
