#pragma once
// Where a camera's picture goes among the canvases. A camera draws below every canvas unless
// its object carries this component: then it draws after the canvases sorted at or below
// `aboveUiOrder` and before the rest (for example a highlight camera over a UI mask).
#include "engine/object/Behaviour.h"
#include "engine/object/JsonProps.h"

namespace TesselEngine {

class CameraUiSlot : public Behaviour {
public:
    int aboveUiOrder = 0;

    // {"aboveUiOrder": int}
    void ReadProperties(const nlohmann::json& p) override { JsonProps::Read(p, "aboveUiOrder", aboveUiOrder); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CameraUiSlot>(*this); }
};

}  // namespace TesselEngine
