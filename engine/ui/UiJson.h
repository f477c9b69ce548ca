#pragma once
// Readers for the members UI components take from their template entries. Each leaves the
// target untouched when the member is absent and throws std::invalid_argument on a member of
// the wrong shape (the template builder logs it with the template's path).
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/ui/Color.h"

namespace TesselEngine {

class UiJson {
public:
    static bool Read(const nlohmann::json& j, const char* key, float& out);
    static bool Read(const nlohmann::json& j, const char* key, int& out);
    static bool Read(const nlohmann::json& j, const char* key, bool& out);
    static bool Read(const nlohmann::json& j, const char* key, std::string& out);
    // [x, y] or a single number for both.
    static bool Read(const nlohmann::json& j, const char* key, glm::vec2& out);
    static bool Read(const nlohmann::json& j, const char* key, glm::vec3& out);
    // [r, g, b] / [r, g, b, a] in 0..1, or a colour text ("#rrggbbaa", "white").
    static bool ReadColor(const nlohmann::json& j, const char* key, Color& out);
    // An enumeration given by member name or by number.
    template <typename E>
    static bool ReadEnum(const nlohmann::json& j, const char* key, E& out,
                         std::initializer_list<std::pair<const char*, E>> names) {
        auto it = j.find(key);
        if (it == j.end()) return false;
        if (it->is_number_integer()) {
            out = static_cast<E>(it->get<int>());
            return true;
        }
        if (it->is_string()) {
            const auto s = it->get<std::string>();
            for (auto& [n, v] : names)
                if (s == n) {
                    out = v;
                    return true;
                }
        }
        throw std::invalid_argument(std::string("unknown value for \"") + key + "\"");
    }
};

} // namespace TesselEngine
