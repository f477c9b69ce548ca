#pragma once
// Runs a layout pass over a tree: horizontal layout input bottom-up, horizontal rectangles
// top-down, then the same vertically. Only active objects and enabled components take part.
#include "engine/ui/RectTransform.h"

namespace TesselEngine {

class LayoutRebuilder {
public:
    // The whole subtree of `root`.
    static void RebuildTree(RectTransform& root);
    // Same as RebuildTree for the given layout root (groups call it when marked dirty).
    static void ForceRebuildLayoutImmediate(RectTransform& root) { RebuildTree(root); }
};

} // namespace TesselEngine
