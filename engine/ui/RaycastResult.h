#pragma once
// One UI element under a screen point.
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"

namespace TesselEngine {

class Graphic;

struct RaycastResult {
    ObjectRef<GameObject> gameObject;
    Graphic* graphic = nullptr;  // valid only while gameObject is
    Vector2 screenPosition{0.0f};
    int sortingOrder = 0;
    // Position in drawing order across all canvases (higher is drawn later, on top).
    int depth = 0;

    bool isValid() const { return static_cast<bool>(gameObject); }
};

} // namespace TesselEngine
