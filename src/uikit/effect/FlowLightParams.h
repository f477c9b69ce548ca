#pragma once
// The parameters of the light band that runs across a sprite or an image, and their names on
// the shader "Custom/UI/Flowlight". SetShader clamps the skew to [0, 1] and the length to
// [0, 0.5] (writing the clamped values back) and writes all twelve.
#include <nlohmann/json_fwd.hpp>

#include "engine/base/Color.h"

namespace TesselEngine {
class Material;
}

struct FlowLightParams {
    static constexpr const char* kShader = "Custom/UI/Flowlight";

    TesselEngine::Color color = TesselEngine::Color::white();
    float power = 0.4f;
    float speed = 0.4f;
    float largeWidth = 0.01f;
    float littleWidth = 0.01f;
    float skewRadio = 0.37f;
    float length = 0.01f;
    float moveTime = 0.0f;
    float widthRate = 1.0f;
    float heightRate = 1.0f;
    float xOffsetRate = 0.0f;
    float yOffsetRate = 0.0f;

    void SetShader(TesselEngine::Material& material);
    // {"color", "power", "speed", "largeWidth", "littleWidth", "skewRadio", "length"}
    void Read(const nlohmann::json& props);
};
