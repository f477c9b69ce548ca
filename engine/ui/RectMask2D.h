#pragma once
// Clips the drawing and the pointer tests of everything below it to its own rectangle,
// without needing a graphic.
#include "engine/Behaviour.h"

namespace TesselEngine {

class RectMask2D : public Behaviour {
public:
    void ReadProperties(const nlohmann::json& /*props*/) override {}
};

} // namespace TesselEngine
