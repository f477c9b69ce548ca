#pragma once
// Base of the layout groups: arranges the active children that do not ignore layout inside
// the own rectangle minus the padding, aligned by childAlignment. Children it positions get
// their anchors pinned to the upper-left corner.
#include <vector>

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutTracker.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace TesselEngine {

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutController {
public:
    ILayoutElement* layoutElement() override { return this; }
    ILayoutController* layoutController() override { return this; }

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    void CalculateLayoutInputHorizontal() override;

    // Lays out this group's subtree now (the canvas update does it anyway when it changed).
    void MarkLayoutForRebuild();

    RectTransform* rectTransform() const { return RectTransform::From(transform()); }
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    // {"padding": {"left", "right", "top", "bottom"} | [l, r, t, b], "childAlignment"}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    // The padding, the alignment and the children (which, in what order, active, moved), for
    // the LayoutSignature of the groups the engine knows.
    void DigestGroup(LayoutTracker::Digest& d) const;
    void CollectChildren();
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetAlignmentOnAxis(int axis) const;
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

    std::vector<RectTransform*> rectChildren_;

private:
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

} // namespace TesselEngine
