/*
 * Reads typed values out of a JSON object into variables that already hold their defaults. Each
 * Read looks the key up with Find, returns false when there is nothing to read, and otherwise
 * checks the value before writing `out`, with Bad throwing on a mismatch.
 */
#pragma once
// Readers for component properties in templates. An absent member keeps the default; a member
// of the wrong type throws std::invalid_argument naming it (the template builder logs it).
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/base/Math3D.h"

namespace TesselEngine {

class JsonProps {
public:
    // An explicit null counts as absent, and so does every key when `props` is not an object, so
    // the default stays.
    static const nlohmann::json* Find(const nlohmann::json& props, const char* key) {
        if (!props.is_object()) return nullptr;
        auto it = props.find(key);
        return it == props.end() || it->is_null() ? nullptr : &*it;
    }
    // Does not return, which the readers rely on: the conversion after a failed check is not
    // reached.
    [[noreturn]] static void Bad(const char* key, const char* want) {
        throw std::invalid_argument(std::string("'") + key + "' must be " + want);
    }
    static bool Read(const nlohmann::json& p, const char* key, float& out) {
        const auto* j = Find(p, key);
        if (!j) return false;
        if (!j->is_number() || !std::isfinite(j->get<double>())) Bad(key, "a number");
        out = j->get<float>();
        return true;
    }
    static bool Read(const nlohmann::json& p, const char* key, int& out) {
        const auto* j = Find(p, key);
        if (!j) return false;
        // A value written as 3.0 is held as a floating-point number and refused. The lower bound
        // mirrors the upper one, so -2147483648 is refused too.
        if (!j->is_number_integer() || j->get<long long>() < -2147483647LL || j->get<long long>() > 2147483647LL)
            Bad(key, "a whole number");
        out = j->get<int>();
        return true;
    }
    static bool Read(const nlohmann::json& p, const char* key, bool& out) {
        const auto* j = Find(p, key);
        if (!j) return false;
        if (!j->is_boolean()) Bad(key, "true or false");
        out = j->get<bool>();
        return true;
    }
    static bool Read(const nlohmann::json& p, const char* key, std::string& out) {
        const auto* j = Find(p, key);
        if (!j) return false;
        if (!j->is_string()) Bad(key, "a string");
        out = j->get<std::string>();
        return true;
    }
    // Fills a local first, so `out` is untouched on failure. Accepts 2 to N numbers: [1, 2] read
    // into a Vector3 gives (1, 2, 0).
    template <int N>
    static bool ReadVec(const nlohmann::json& j, glm::vec<N, float, glm::defaultp>& out) {
        if (!j.is_array() || j.size() < 2 || j.size() > static_cast<size_t>(N)) return false;
        glm::vec<N, float, glm::defaultp> v(0.0f);
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number() || !std::isfinite(j[i].get<double>())) return false;
            v[static_cast<int>(i)] = j[i].get<float>();
        }
        out = v;
        return true;
    }
    // [x, y] or [x, y, z] (missing parts 0).
    static bool Read(const nlohmann::json& p, const char* key, Vector3& out) {
        const auto* j = Find(p, key);
        if (!j) return false;
        if (!ReadVec<3>(*j, out)) Bad(key, "an array of 2 or 3 numbers");
        return true;
    }
    static bool Read(const nlohmann::json& p, const char* key, Vector2& out) {
        const auto* j = Find(p, key);
        if (!j) return false;
        if (!ReadVec<2>(*j, out)) Bad(key, "an array of 2 numbers");
        return true;
    }
    static bool Read(const nlohmann::json& p, const char* key, Vector4& out) {
        const auto* j = Find(p, key);
        if (!j) return false;
        // The size is checked here because ReadVec<4> alone would also take 2 or 3 numbers.
        if (!j->is_array() || j->size() != 4 || !ReadVec<4>(*j, out)) Bad(key, "an array of 4 numbers");
        return true;
    }
};

}  // namespace TesselEngine
