#pragma once
// Reads the layout sizes of an object from its ILayoutElement components: per property, the
// highest-priority element with an opinion (>= 0) wins; ties take the larger value. A
// preferred size is never below the minimum.
#include "engine/ui/RectTransform.h"

namespace TesselEngine {

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rt, int axis);
    static float GetPreferredSize(const RectTransform& rt, int axis);
    static float GetFlexibleSize(const RectTransform& rt, int axis);
    // True when a LayoutElement on the object asks to be left out of its parent's layout.
    static bool IgnoresLayout(const RectTransform& rt);
};

} // namespace TesselEngine
