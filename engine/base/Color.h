#pragma once
// An RGBA colour, components 0..1 (values outside are kept; HDR tints are allowed).
// One colour type for the world and the UI: a glm vector underneath, so tweens and
// arithmetic work on it directly (c.r, c.g, c.b, c.a name the channels).
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace TesselEngine {

struct Color : glm::vec4 {
    Color() : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f) {}
    Color(float r_, float g_, float b_, float a_ = 1.0f) : glm::vec4(r_, g_, b_, a_) {}
    explicit Color(float all) : glm::vec4(all) {}
    Color(const glm::vec4& v) : glm::vec4(v) {}  // NOLINT: results of vector arithmetic are colours

    static Color white() { return {1, 1, 1, 1}; }
    static Color black() { return {0, 0, 0, 1}; }
    static Color clear() { return {0, 0, 0, 0}; }
    static Color red() { return {1, 0, 0, 1}; }
    static Color green() { return {0, 1, 0, 1}; }
    static Color blue() { return {0, 0, 1, 1}; }
    static Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // [r, g, b] or [r, g, b, a] (0..1), or "#RRGGBB" / "#RRGGBBAA". False, leaving `out`
    // unchanged, for anything else.
    static bool FromJson(const nlohmann::json& j, Color& out);
    static bool ParseHex(const std::string& text, Color& out);
};

}  // namespace TesselEngine
