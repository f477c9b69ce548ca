/*
 * Turns a left-button click into onClick; the active and interactable checks sit in Press, so
 * direct calls obey them too.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace TesselEngine {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

} // namespace TesselEngine
