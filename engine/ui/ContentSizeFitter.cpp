/*
 * Sets the object's own size along each fitted axis from the min or preferred size that
 * LayoutUtility reports. The horizontal and vertical layout calls both end in Fit, which reads the
 * mode of its axis and leaves an unconstrained one alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <typeinfo>

#include "engine/ui/LayoutTracker.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = RectTransform::From(transform());
    if (!rt || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

std::uint64_t ContentSizeFitter::LayoutSignature() const {
    // A derived class may hold settings that this digest doesn't include, so only the exact type
    // reports a signature; others return kUntracked.
    if (typeid(*this) != typeid(ContentSizeFitter)) return kUntracked;
    LayoutTracker::Digest d;
    d.Add(horizontalFit);
    d.Add(verticalFit);
    return d.value;
}

void ContentSizeFitter::ReadProperties(const nlohmann::json& props) {
    if (!props.is_object()) return;
    // Both keys share one loop: each name is paired with a pointer to the field it fills.
    for (auto [key, target] : {std::pair{"horizontalFit", &horizontalFit}, std::pair{"verticalFit", &verticalFit}})
        UiJson::ReadEnum(props, key, *target,
                         {{"Unconstrained", FitMode::Unconstrained},
                          {"MinSize", FitMode::MinSize},
                          {"PreferredSize", FitMode::PreferredSize}});
}

} // namespace TesselEngine
