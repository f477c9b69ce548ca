/*
 * Lays out children in equal cells in two passes. The calculate methods report the size the grid
 * asks for, and SetCellsAlongAxis then sizes the children in the horizontal pass and places them
 * on both axes in the vertical one. A flexible grid takes its column count from the width of its
 * rectangle, so the horizontal pass has to be finished before the vertical one starts.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <typeinfo>

#include <algorithm>
#include <cmath>

#include "engine/ui/UiJson.h"

namespace TesselEngine {

namespace {

// Number of lines needed for a cells at b per line: 7 cells at 3 per line give (7 + 2) / 3 = 3. A
// divisor of zero or less gives 0.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base pass runs before the children are counted; the vertical pass has no such call and
    // takes the list as it stands.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren_.size());
    const int count = std::max(1, constraintCount);
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, count);
    } else {
        minColumns = 1;
        // A flexible grid prefers a nearly square shape: 10 children give ceil(3.16) = 4 columns.
        // Its minimum is a single column.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = static_cast<float>(padding.horizontal());
    // There is one gap fewer than there are columns, so one spacing comes off: 3 columns of 100
    // with spacing 10 and padding 20 ask for 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren_.size());
    const int count = std::max(1, constraintCount);
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = count;
    } else {
        auto* rt = rectTransform();
        const float width = rt ? rt->rect().width : 0.0f;
        // One spacing is added because the last cell has no gap after it, and 0.001 keeps an exact
        // fit from being rounded down: an inner width of 320 with cells of 100 and spacing 10
        // gives floor(330.001 / 110) = 3.
        const int cellCountX = std::max(
            1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                           (cellSize.x + spacing.x))));
        minRows = CeilDiv(n, cellCountX);
    }
    const float minSpace =
        static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    // Minimum and preferred height are the same, as the row count is already settled here.
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int n = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes first; positions need both axes and are set in the vertical pass.
        for (auto* child : rectChildren_) {
            // With both anchors on one point the size delta is the child's whole size.
            child->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    auto* rt = rectTransform();
    // With no children the clamps below would get an upper bound of 0 under a lower bound of 1,
    // which std::clamp does not allow.
    if (!rt || n == 0) return;
    const Vector2 size = rt->rect().size();
    const float cx = cellSize.x + spacing.x, cy = cellSize.y + spacing.y;
    int cellCountX = 1, cellCountY = 1;
    const int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = count;
        cellCountY = CeilDiv(n, cellCountX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = count;
        cellCountX = CeilDiv(n, cellCountY);
    } else {
        cellCountX = cx > 0.0f ? std::max(1, static_cast<int>(std::floor((size.x - static_cast<float>(padding.horizontal()) +
                                                                           spacing.x + 0.001f) / cx)))
                               : 1;
        cellCountY = cy > 0.0f ? std::max(1, static_cast<int>(std::floor((size.y - static_cast<float>(padding.vertical()) +
                                                                           spacing.y + 0.001f) / cy)))
                               : 1;
    }
    // The corner's value holds two choices: the remainder by 2 picks the right side, the quotient
    // the lower one. LowerLeft = 2 gives cornerX 0 and cornerY 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualCellCountX, actualCellCountY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts the cells in use, not those that would fit, so that the block is aligned by its
        // real size: with room for 5 columns and 3 children, 3 columns count.
        actualCellCountX = std::clamp(cellCountX, 1, n);
        actualCellCountY = std::clamp(cellCountY, 1, CeilDiv(n, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = std::clamp(cellCountY, 1, n);
        actualCellCountX = std::clamp(cellCountX, 1, CeilDiv(n, cellsPerMainAxis));
    }
    const Vector2 required(static_cast<float>(actualCellCountX) * cellSize.x + static_cast<float>(actualCellCountX - 1) * spacing.x,
                           static_cast<float>(actualCellCountY) * cellSize.y + static_cast<float>(actualCellCountY - 1) * spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            // With 4 cells per row, child 6 lands in column 2 of row 1.
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors within the columns in use: of 3 columns, 0 becomes 2 and 2 becomes 0.
        if (cornerX == 1) px = actualCellCountX - 1 - px;
        if (cornerY == 1) py = actualCellCountY - 1 - py;
        SetChildAlongAxis(*rectChildren_[static_cast<size_t>(i)], 0, start.x + cx * static_cast<float>(px), cellSize.x);
        SetChildAlongAxis(*rectChildren_[static_cast<size_t>(i)], 1, start.y + cy * static_cast<float>(py), cellSize.y);
    }
}

std::uint64_t GridLayoutGroup::LayoutSignature() const {
    // A derived class may lay out by state that is not digested here, so only the exact type gets
    // a signature.
    if (typeid(*this) != typeid(GridLayoutGroup)) return kUntracked;
    LayoutTracker::Digest d;
    DigestGroup(d);
    // A new setting that affects the layout has to be added to this list, or changing it leaves
    // the signature as it was.
    d.Add(startCorner);
    d.Add(startAxis);
    d.Add(cellSize);
    d.Add(spacing);
    d.Add(constraint);
    d.Add(constraintCount);
    return d.value;
}

void GridLayoutGroup::ReadProperties(const nlohmann::json& props) {
    LayoutGroup::ReadProperties(props);
    if (!props.is_object()) return;
    UiJson::ReadEnum(props, "startCorner", startCorner,
                     {{"UpperLeft", Corner::UpperLeft},
                      {"UpperRight", Corner::UpperRight},
                      {"LowerLeft", Corner::LowerLeft},
                      {"LowerRight", Corner::LowerRight}});
    UiJson::ReadEnum(props, "startAxis", startAxis, {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
    UiJson::Read(props, "cellSize", cellSize);
    UiJson::Read(props, "spacing", spacing);
    UiJson::ReadEnum(props, "constraint", constraint,
                     {{"Flexible", Constraint::Flexible},
                      {"FixedColumnCount", Constraint::FixedColumnCount},
                      {"FixedRowCount", Constraint::FixedRowCount}});
    // Stored as read; the layout passes treat values below 1 as 1.
    UiJson::Read(props, "constraintCount", constraintCount);
}

} // namespace TesselEngine
