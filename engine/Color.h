#pragma once
// An RGBA colour, components 0..1 (values outside are kept; HDR tints are allowed).
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace TesselEngine {

struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // [r, g, b] or [r, g, b, a] (0..1), or "#RRGGBB" / "#RRGGBBAA". False, leaving `out`
    // unchanged, for anything else.
    static bool FromJson(const nlohmann::json& j, Color& out);
    static bool ParseHex(const std::string& text, Color& out);
};

} // namespace TesselEngine
