#include "uikit/effect/FlowLightParams.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/ui/UiJson.h"
#include "engine/world/Material.h"

void FlowLightParams::SetShader(TesselEngine::Material& m) {
    skewRadio = std::clamp(skewRadio, 0.0f, 1.0f);
    length = std::clamp(length, 0.0f, 0.5f);
    m.SetColor("_FlowlightColor", color);
    m.SetFloat("_Power", power);
    m.SetFloat("_MoveSpeed", speed);
    m.SetFloat("_LargeWidth", largeWidth);
    m.SetFloat("_LittleWidth", littleWidth);
    m.SetFloat("_SkewRadio", skewRadio);
    m.SetFloat("_Lengthlitandlar", length);
    m.SetFloat("_MoveTime", moveTime);
    m.SetFloat("_WidthRate", widthRate);
    m.SetFloat("_HeightRate", heightRate);
    m.SetFloat("_XOffset", xOffsetRate);
    m.SetFloat("_YOffset", yOffsetRate);
}

void FlowLightParams::Read(const nlohmann::json& props) {
    using TesselEngine::UiJson;
    TesselEngine::Color c;
    if (UiJson::ReadColor(props, "color", c)) color = c;
    UiJson::Read(props, "power", power);
    UiJson::Read(props, "speed", speed);
    UiJson::Read(props, "largeWidth", largeWidth);
    UiJson::Read(props, "littleWidth", littleWidth);
    UiJson::Read(props, "skewRadio", skewRadio);
    UiJson::Read(props, "length", length);
}
