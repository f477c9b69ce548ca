/*
 * Stacks children by passing `true` to the base class's shared per-axis routines, with axis 0 for
 * widths and 1 for heights; the horizontal calculation runs LayoutGroup's own version first.
 */
#pragma once
// Children one below the other, top to bottom.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace TesselEngine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

} // namespace TesselEngine
