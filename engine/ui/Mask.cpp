#include "engine/ui/Mask.h"

#include "engine/ui/UiJson.h"

namespace TesselEngine {

void Mask::ReadProperties(const nlohmann::json& props) {
    if (props.is_object()) UiJson::Read(props, "showMaskGraphic", showMaskGraphic);
}

} // namespace TesselEngine
