#pragma once
// Clips the drawing and the pointer tests of everything below it to the rectangle of its
// object's graphic. showMaskGraphic off hides that graphic itself (it still clips).
#include "engine/ui/UIBehaviour.h"

namespace TesselEngine {

class Mask : public UIBehaviour {
public:
    Mask() : UIBehaviour(Kind::Mask) {}

    bool showMaskGraphic = true;
    // {"showMaskGraphic"}
    void ReadProperties(const nlohmann::json& props) override;
};

} // namespace TesselEngine
