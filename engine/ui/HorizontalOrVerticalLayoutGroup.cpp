/*
 * Measures and places children that follow one another in a line. CalcAlongAxis adds up the
 * children's sizes for an axis, and SetChildrenAlongAxis later divides the real size by those
 * totals, so the first must have run for the same axis. Both get the sizes from GetChildSizes,
 * which keeps the totals and the placement in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include <typeinfo>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled takes part with the size it has now, as both minimum
    // and preferred.
    if (!controlSize) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // This holds for children that are not controlled too: their slot grows, while their own size
    // stays.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True when the axis runs across the line of children, as for the height of a row or the width
    // of a column. There the largest child decides; along the line the sizes add up.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (auto* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after the last child as well. Three children of 50 with spacing 10 and
    // padding 20 give 20 + 180 - 10 = 190; an empty group keeps just its padding.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Preferred never falls below minimum, so the interpolation in SetChildrenAlongAxis has no
    // negative range.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    auto* rt = rectTransform();
    if (!rt) return;
    const float size = rt->rect().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    if (alongOtherAxis) {
        const float innerSize = size - pad;
        for (auto* child : rectChildren_) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float hi = flexible > 0.0f ? size : preferred;
            // A flexible child fills the inner size, another stops at its preferred size, and the
            // minimum wins over both. For an inner size of 100 and a preferred size of 60 that is
            // 100 or 60, but a minimum of 120 gives 120 and overflows.
            const float required = std::max(min, std::min(innerSize, hi));
            const float startOffset = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, startOffset, required);
            } else {
                // The child keeps its size and is aligned within its slot: 40 wide in a slot of
                // 100 at alignment 0.5, it moves by 30.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxis(*child, axis, startOffset + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    // Surplus space moves the whole line when no child is flexible; otherwise it is shared by
    // weight. A surplus of 90 over weights 1 and 2 gives 30 per unit, so 30 and 60.
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - pad);
        else if (GetTotalFlexibleSize(axis) > 0.0f) itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0.0f;
    // Between the two totals each child gets the same share of its own range: with totals of 100
    // and 200 and a size of 150, it stands halfway from minimum to preferred. Equal totals would
    // divide by zero and leave the factor at 0.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                0.0f, 1.0f);
    for (auto* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child cannot shift
        // those after it.
        pos += childSize + spacing;
    }
}

std::uint64_t HorizontalOrVerticalLayoutGroup::LayoutSignature() const {
    const std::type_info& type = typeid(*this);
    // Other derived classes may depend on state that is not digested below.
    if (type != typeid(HorizontalLayoutGroup) && type != typeid(VerticalLayoutGroup)) return kUntracked;
    LayoutTracker::Digest d;
    DigestGroup(d);
    d.Add(spacing);
    d.Add(childForceExpandWidth);
    d.Add(childForceExpandHeight);
    d.Add(childControlWidth);
    d.Add(childControlHeight);
    return d.value;
}

void HorizontalOrVerticalLayoutGroup::ReadProperties(const nlohmann::json& props) {
    LayoutGroup::ReadProperties(props);
    if (!props.is_object()) return;
    UiJson::Read(props, "spacing", spacing);
    UiJson::Read(props, "childForceExpandWidth", childForceExpandWidth);
    UiJson::Read(props, "childForceExpandHeight", childForceExpandHeight);
    UiJson::Read(props, "childControlWidth", childControlWidth);
    UiJson::Read(props, "childControlHeight", childControlHeight);
}

} // namespace TesselEngine
