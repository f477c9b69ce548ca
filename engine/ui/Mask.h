#pragma once
// Clips the drawing and the pointer tests of everything below it to the rectangle of its
// object's graphic. showMaskGraphic off hides that graphic itself (it still clips).
#include "engine/Behaviour.h"

namespace TesselEngine {

class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
    // {"showMaskGraphic"}
    void ReadProperties(const nlohmann::json& props) override;
};

} // namespace TesselEngine
