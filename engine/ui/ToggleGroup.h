#pragma once
// At most one toggle of the group is on; unless allowSwitchOff, exactly one (the first
// registered is switched on when none is).
#include <vector>

#include "engine/ui/UIBehaviour.h"
#include "engine/object/ObjectRef.h"

namespace TesselEngine {

class Toggle;

class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Switches every other toggle off.
    void NotifyToggleOn(Toggle* t, bool send = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Only honoured when allowSwitchOff.
    void SetAllTogglesOff(bool send = true);
    void EnsureValidState();

    // {"allowSwitchOff"}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    std::vector<Toggle*> Live() const;
    std::vector<ObjectRef<Toggle>> toggles_;
};

} // namespace TesselEngine
