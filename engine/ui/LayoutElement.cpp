#include "engine/ui/LayoutElement.h"

#include "engine/ui/UiJson.h"

namespace TesselEngine {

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
