#pragma once
// Conversions between screen pixels and UI rectangles, through the canvas the rectangle is on.
#include "engine/base/Math3D.h"

namespace TesselEngine {

class RectTransform;

class RectTransformUtility {
public:
    // The screen point in the rectangle's local space; false when it has no canvas, its
    // canvas has no screen mapping, or it has no area.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screen, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screen);
};

} // namespace TesselEngine
