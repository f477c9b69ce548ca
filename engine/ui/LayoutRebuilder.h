#pragma once
// Runs a layout pass over a tree: horizontal layout input bottom-up, horizontal rectangles
// top-down, then the same vertically. Only active objects and enabled components take part.
#include "engine/ui/RectTransform.h"

namespace TesselEngine {

class LayoutRebuilder {
public:
    // The whole subtree of `root`.
    static void RebuildTree(RectTransform& root);
    // Lays out `root`'s subtree now and syncs its rectangles (groups call it when marked
    // dirty); nothing is left for the next canvas update.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Has the next canvas update lay out `rect` and what it affects (for layout inputs the
    // tracking cannot see; see LayoutTracker).
    static void MarkLayoutForRebuild(RectTransform& rect);
};

} // namespace TesselEngine
