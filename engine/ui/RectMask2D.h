#pragma once
// Clips the drawing and the pointer tests of everything below it to its own rectangle,
// without needing a graphic.
#include "engine/ui/UIBehaviour.h"

namespace TesselEngine {

class RectMask2D : public UIBehaviour {
public:
    RectMask2D() : UIBehaviour(Kind::RectMask2D) {}

    void ReadProperties(const nlohmann::json& /*props*/) override {}
};

} // namespace TesselEngine
