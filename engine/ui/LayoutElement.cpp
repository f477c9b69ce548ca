/*
 * Loads layout settings from JSON and reduces them to a digest, through which LayoutTracker
 * notices values assigned straight to the public fields.
 */
#include "engine/ui/LayoutElement.h"

#include <typeinfo>

#include "engine/ui/LayoutTracker.h"

#include "engine/ui/UiJson.h"

namespace TesselEngine {

std::uint64_t LayoutElement::LayoutSignature() const {
    // A subclass may hold settings this digest would miss, so only the exact class is digested.
    // LayoutTracker's update takes kUntracked as a change, whatever the last digest was.
    if (typeid(*this) != typeid(LayoutElement)) return kUntracked;
    LayoutTracker::Digest d;
    d.Add(ignoreLayout);
    for (float v : {minWidthValue, minHeightValue, preferredWidthValue, preferredHeightValue, flexibleWidthValue,
                    flexibleHeightValue})
        d.Add(v);
    d.Add(priority);
    return d.value;
}

void LayoutElement::ReadProperties(const nlohmann::json& props) {
    if (!props.is_object()) return;
    UiJson::Read(props, "ignoreLayout", ignoreLayout);
    UiJson::Read(props, "minWidth", minWidthValue);
    UiJson::Read(props, "minHeight", minHeightValue);
    UiJson::Read(props, "preferredWidth", preferredWidthValue);
    UiJson::Read(props, "preferredHeight", preferredHeightValue);
    UiJson::Read(props, "flexibleWidth", flexibleWidthValue);
    UiJson::Read(props, "flexibleHeight", flexibleHeightValue);
    UiJson::Read(props, "layoutPriority", priority);
}

} // namespace TesselEngine
