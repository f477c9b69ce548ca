/*
 * Adds a press effect to the engine's button by extending its pointer handlers. Pressing starts a
 * 0.1 s scale tween to downScale with the click sound, and releasing starts one back; the base
 * handler runs first in both.
 */
#include "uikit/view/NQButton.h"

#include "core/res/AudioManager.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiJson.h"

void NQButton::OnPointerDown(TesselEngine::PointerEventData& e) {
    Button::OnPointerDown(e);
    if (!IsInteractable() || !transform()) return;
    TesselEngine::DOScale(*transform(), downScale, 0.1f);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayEffectAudio(AudioEffectResType::AERT_COM_CLICK_BTN, 1);
}

void NQButton::OnPointerUp(TesselEngine::PointerEventData& e) {
    Button::OnPointerUp(e);
    if (!IsInteractable() || !transform()) return;
    // Returns to a fixed scale of 1, whatever the scale was before the press.
    TesselEngine::DOScale(*transform(), TesselEngine::Vector3(1.0f), 0.1f);
}

void NQButton::ReadProperties(const nlohmann::json& props) {
    Button::ReadProperties(props);
    TesselEngine::UiJson::Read(props, "downScale", downScale);
}
