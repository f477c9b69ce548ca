#pragma once
// A developer's probe on the debug panel's button: when it is enabled it notes whether the UI's
// selected object is the hire button, and a click on its object writes that to the log.
#include "engine/object/Behaviour.h"
#include "engine/ui/EventSystemHandlers.h"

class TestPoint : public TesselEngine::Behaviour, public TesselEngine::IPointerClickHandler {
public:
    void OnPointerClick(TesselEngine::PointerEventData& e) override;

    bool isHire = false;

protected:
    void OnEnable() override;
};
