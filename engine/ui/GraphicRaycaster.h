#pragma once
// Makes the graphics of its canvas receive pointers. A graphic is hit when its screen quad
// holds the point, it is a raycast target, no canvas group above blocks raycasts off, every
// mask above holds the point, and its nearest canvas has an enabled raycaster.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ui/RaycastResult.h"

namespace TesselEngine {

class GraphicRaycaster : public Behaviour {
public:
    // Every hit under `screenPoint`, topmost first. With updateLayout the canvases are laid
    // out first (the event system does that once per frame and passes false).
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out, bool updateLayout = true);

    void ReadProperties(const nlohmann::json& /*props*/) override {}
};

} // namespace TesselEngine
