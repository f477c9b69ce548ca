#pragma once
// An on/off switch: a click flips isOn (in a group that does not allow all off, clicking the
// one that is on leaves it on). Its graphic (the check mark) shows while on. onValueChanged
// runs with the new value whenever the value actually changes.
#include <string>

#include "engine/object/ObjectRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace TesselEngine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;

    // {"isOn", "graphic": path, "group": path} besides the selectable's members.
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool send);
    void PlayEffect();

    bool isOn_ = false;
    ObjectRef<Graphic> graphic_;
    ObjectRef<ToggleGroup> group_;
    std::string graphicPath_, groupPath_;
};

} // namespace TesselEngine
