/*
 * Keeps three input flags (pressed, pointer inside, selected) beside the interactable flag and
 * turns them into one visual state that tints the target graphic. The pointer and selection hooks
 * change a flag, then call UpdateVisualState, which does nothing while the state it last showed
 * still holds. Clearing shown_ forces the next call to apply the tint again. ReadProperties stores
 * the graphic's path, and Awake resolves it, so properties have to be read before Awake.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/render/Drawing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIPath.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    UpdateVisualState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && gameObject() && CanvasGroup::Evaluate(*gameObject()).interactable;
}

// Marks the graphic as chosen, null included, so a later Awake does not replace it. Clearing
// shown_ makes the new graphic get its tint even though the state has not changed.
void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
    targetGraphicSet_ = true;
    shown_ = false;
    UpdateVisualState();
}

// The order of the tests is the priority. A selected widget that is held down shows Pressed, and
// after release it goes back to Selected, even with the pointer still over it.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (selected_) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::UpdateVisualState() {
    const State s = currentState();
    if (shown_ && s == shownState_) return;
    shown_ = true;
    shownState_ = s;
    Graphic* g = targetGraphic_.get();
    if (!g || transition != Transition::ColorTint) return;
    Color c = colors.normalColor;
    switch (s) {
    case State::Normal: c = colors.normalColor; break;
    case State::Highlighted: c = colors.highlightedColor; break;
    case State::Pressed: c = colors.pressedColor; break;
    case State::Selected: c = colors.selectedColor; break;
    case State::Disabled: c = colors.disabledColor; break;
    }
    g->CrossFadeColor(c * colors.colorMultiplier, true);
}

// A path from the properties wins over a Graphic on the same object.
void Selectable::Awake() {
    if (!targetGraphicSet_) {
        targetGraphic_ = targetGraphicPath_.empty() ? GetComponent<Graphic>()
                                                    : UIPath::ResolveComponent<Graphic>(gameObject(), targetGraphicPath_);
        targetGraphicSet_ = true;
    }
}

void Selectable::OnEnable() {
    shown_ = false;
    UpdateVisualState();
}

// Drops the input flags so that a widget disabled in mid-press does not come back looking pressed.
void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    selected_ = false;
    shown_ = false;
    if (Graphic* g = targetGraphic_.get(); g && transition == Transition::ColorTint) g->CrossFadeColor(colors.normalColor);
}

void Selectable::Update() {
    // The tint follows the state every frame only where it is seen.
    if (Drawing::On()) UpdateVisualState();
}

// The press is recorded even while not interactable. currentState tests Disabled first, so the
// flag stays hidden until the widget is interactable again.
void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable())
        if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
    pointerDown_ = true;
    UpdateVisualState();
}

// Not gated by IsInteractable, so a press ends properly even if the widget was switched off while
// held.
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    UpdateVisualState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    UpdateVisualState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    UpdateVisualState();
}

void Selectable::OnSelect() {
    selected_ = true;
    UpdateVisualState();
}

void Selectable::OnDeselect() {
    selected_ = false;
    UpdateVisualState();
}

void Selectable::ReadProperties(const nlohmann::json& props) {
    if (!props.is_object()) return;
    UiJson::Read(props, "interactable", interactable_);
    UiJson::Read(props, "targetGraphic", targetGraphicPath_);
    UiJson::ReadEnum(props, "transition", transition, {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}});
    if (auto it = props.find("colors"); it != props.end() && it->is_object()) {
        UiJson::ReadColor(*it, "normalColor", colors.normalColor);
        UiJson::ReadColor(*it, "highlightedColor", colors.highlightedColor);
        UiJson::ReadColor(*it, "pressedColor", colors.pressedColor);
        UiJson::ReadColor(*it, "selectedColor", colors.selectedColor);
        UiJson::ReadColor(*it, "disabledColor", colors.disabledColor);
        UiJson::Read(*it, "colorMultiplier", colors.colorMultiplier);
    }
}

} // namespace TesselEngine
