#pragma once
// The pressable button of every window: it grows to `downScale` while pressed and plays the
// click sound. A button that cannot be pressed neither grows nor sounds.
#include "engine/base/Math3D.h"
#include "engine/ui/Button.h"

class NQButton : public TesselEngine::Button {
public:
    TesselEngine::Vector3 downScale{1.1f, 1.1f, 1.0f};

    void OnPointerDown(TesselEngine::PointerEventData& e) override;
    void OnPointerUp(TesselEngine::PointerEventData& e) override;

    // The button's members and {"downScale": [x, y, z]}.
    void ReadProperties(const nlohmann::json& props) override;
};
