/*
 * Reads a Color from JSON or hex text: FromJson hands strings to ParseHex and reads arrays itself.
 * Both collect the channels in a local array and assign `out` last, so a failure halfway changes
 * nothing.
 */
#include "engine/base/Color.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace TesselEngine {

bool Color::ParseHex(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    auto hex = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Alpha starts at 1, so input with three channels comes out opaque.
    float v[4] = {0, 0, 0, 1};
    const size_t pairs = (text.size() - 1) / 2;
    for (size_t i = 0; i < pairs; ++i) {
        const int hi = hex(text[1 + 2 * i]), lo = hex(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        // Dividing by 255 maps "FF" to exactly 1; "80" is 128 / 255, about 0.502.
        v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = Color(v[0], v[1], v[2], v[3]);
    return true;
}

bool Color::FromJson(const nlohmann::json& j, Color& out) {
    if (j.is_string()) return ParseHex(j.get<std::string>(), out);
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
    float v[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        v[i] = j[i].get<float>();
        // Finiteness is the only limit on values, so 2.5 passes.
        if (!std::isfinite(v[i])) return false;
    }
    out = Color(v[0], v[1], v[2], v[3]);
    return true;
}

}  // namespace TesselEngine
