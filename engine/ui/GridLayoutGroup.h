#pragma once
// Children in a grid of equal cells, filled from startCorner along startAxis. The column (or
// row) count comes from the constraint, or, when flexible, from what fits the width.
#include "engine/ui/LayoutGroup.h"

namespace TesselEngine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    // {"startCorner", "startAxis", "cellSize", "spacing", "constraint", "constraintCount"}
    void ReadProperties(const nlohmann::json& props) override;
    std::uint64_t LayoutSignature() const override;

private:
    void SetCellsAlongAxis(int axis);
};

} // namespace TesselEngine
