#pragma once
// Children in one row (horizontal) or column (vertical), `spacing` apart. With control on an
// axis the group sets the children's sizes from their min/preferred/flexible sizes; with
// force expand every child counts as flexible, sharing the surplus space.
#include "engine/ui/LayoutGroup.h"

namespace TesselEngine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

    // {"spacing", "childForceExpandWidth", "childForceExpandHeight", "childControlWidth",
    //  "childControlHeight"} besides the group's members.
    void ReadProperties(const nlohmann::json& props) override;
    // The group's settings and children (horizontal and vertical groups; others: untracked).
    std::uint64_t LayoutSignature() const override;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

} // namespace TesselEngine
