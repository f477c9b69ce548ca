#pragma once
// UI colours are RGBA in [0, 1]; a glm vector so tweens and arithmetic work on them directly
// (c.r, c.g, c.b, c.a name the channels).
#include <glm/vec4.hpp>

namespace TesselEngine {

using Color = glm::vec4;

} // namespace TesselEngine
