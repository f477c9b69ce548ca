#pragma once
// A selectable that runs its onClick listeners, in the order added, when clicked while
// active and interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace TesselEngine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // What a click does (also for code that presses the button directly).
    void Press();
};

} // namespace TesselEngine
