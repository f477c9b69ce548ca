/*
 * Supplies what concrete layout groups share: the list of children to arrange, the totals reported
 * per axis (0 horizontal, 1 vertical), and the arithmetic that turns a position measured from the
 * upper-left corner into anchored coordinates. The horizontal input step collects the children, so
 * it has to run before rectChildren_ is used.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* rt = RectTransform::From(t->GetChild(i));
        if (!rt || !rt->gameObject()->activeInHierarchy() || LayoutUtility::IgnoresLayout(*rt)) continue;
        rectChildren_.push_back(rt);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::DigestGroup(LayoutTracker::Digest& d) const {
    d.Add(padding.left);
    d.Add(padding.right);
    d.Add(padding.top);
    d.Add(padding.bottom);
    d.Add(childAlignment);
    const Transform* t = transform();
    if (!t) return;
    for (int i = 0; i < t->childCount(); ++i) {
        const Transform* c = t->GetChild(i);
        d.Add(c);
        d.Add(c->gameObject()->activeSelf());
        d.Add(c->changeStamp());
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

// Reads the enum value as a cell of a 3 by 3 grid and gives 0, 0.5 or 1: for value 5, 5 % 3 = 2
// gives 1.0 horizontally and 5 / 3 = 1 gives 0.5 vertically.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float required = requiredSpaceWithoutPadding + pad;
    auto* rt = rectTransform();
    const float available = rt ? rt->rect().size()[axis] : 0.0f;
    // With 200 available, 100 of content and padding of 10 left and 20 right, the surplus is 70;
    // centred, the start is 10 + 35 = 45. A negative surplus is kept, so centred content that is
    // too large spills over both sides.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // With both anchors in the upper-left corner, sizeDelta is the size itself and y grows
    // upwards, hence the negated vertical position below. For pos 10, size 40 and pivot 0.5, x
    // becomes 30 and y becomes -30.
    child.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    Vector2 sd = child.sizeDelta();
    sd[axis] = size;
    child.SetSizeDelta(sd);
    Vector2 a = child.anchoredPosition();
    a[axis] = axis == 0 ? pos + size * child.pivot()[axis] : -pos - size * (1.0f - child.pivot()[axis]);
    child.SetAnchoredPosition(a);
}

void LayoutGroup::MarkLayoutForRebuild() {
    if (auto* rt = rectTransform()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
}

void LayoutGroup::ReadProperties(const nlohmann::json& props) {
    if (!props.is_object()) return;
    if (auto it = props.find("padding"); it != props.end()) {
        if (it->is_array() && it->size() == 4) {
            padding = {(*it)[0].get<int>(), (*it)[1].get<int>(), (*it)[2].get<int>(), (*it)[3].get<int>()};
        } else if (it->is_object()) {
            UiJson::Read(*it, "left", padding.left);
            UiJson::Read(*it, "right", padding.right);
            UiJson::Read(*it, "top", padding.top);
            UiJson::Read(*it, "bottom", padding.bottom);
        } else {
            throw std::invalid_argument("\"padding\" must be [left, right, top, bottom] or an object");
        }
    }
    Text::ReadAnchor(props, "childAlignment", childAlignment);
}

} // namespace TesselEngine
