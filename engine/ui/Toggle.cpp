/*
 * Holds an on/off state and keeps it in step with a group and a check graphic. Clicks and both
 * public setters end in Set, which consults the group before it fades the graphic and raises the
 * event. The group calls the same setters to switch other toggles off. Paths taken in by
 * ReadProperties are resolved in Awake, so they must be read before it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIPath.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    PlayEffect();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    // An inactive toggle is not registered here; OnEnable does that later.
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool on, bool send) {
    const bool before = isOn_;
    if (before == on) return;
    // Stored before the group is asked, because AnyTogglesOn and the nested Set calls of the other
    // toggles must already see the new state.
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // Switching off the last one that is on, without allowSwitchOff, turns it back on; isOn_
        // then equals before, so no event follows.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, send);
        }
    }
    PlayEffect();
    if (send && isOn_ != before) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect() {
    if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Awake() {
    Selectable::Awake();
    if (!graphicPath_.empty()) graphic_ = UIPath::ResolveComponent<Graphic>(gameObject(), graphicPath_);
    // A group already assigned in code wins over the path.
    if (!groupPath_.empty() && !group_) group_ = UIPath::ResolveComponent<ToggleGroup>(gameObject(), groupPath_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        // Joining while on switches the others off without events.
        if (isOn_) g->NotifyToggleOn(this, false);
    }
    PlayEffect();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::ReadProperties(const nlohmann::json& props) {
    Selectable::ReadProperties(props);
    if (!props.is_object()) return;
    UiJson::Read(props, "isOn", isOn_);
    UiJson::Read(props, "graphic", graphicPath_);
    UiJson::Read(props, "group", groupPath_);
}

} // namespace TesselEngine
