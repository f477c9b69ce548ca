/*
 * Looks up one member per call, checks its JSON type and converts it, telling by the return value
 * whether it was there. Absence is a plain false, so a caller can preset defaults and read over
 * them, while a wrong type leaves through Bad as an exception. Vector and colour elements pass
 * through Num and so fail with the same message as plain numbers.
 */
#include "engine/ui/UiJson.h"

#include <stdexcept>

#include "engine/ui/ColorUtility.h"

namespace TesselEngine {

namespace {

[[noreturn]] void Bad(const char* key, const char* what) {
    throw std::invalid_argument(std::string("\"") + key + "\" must be " + what);
}

float Num(const nlohmann::json& v, const char* key) {
    if (!v.is_number()) Bad(key, "a number");
    return v.get<float>();
}

} // namespace

bool UiJson::Read(const nlohmann::json& j, const char* key, float& out) {
    // find also gives end() when `j` is not an object, so such a value reads as a missing member.
    auto it = j.find(key);
    if (it == j.end()) return false;
    out = Num(*it, key);
    return true;
}

bool UiJson::Read(const nlohmann::json& j, const char* key, int& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    // A number written as 3.0 is stored as floating point and is refused here, although it is
    // whole.
    if (!it->is_number_integer()) Bad(key, "an integer");
    out = it->get<int>();
    return true;
}

bool UiJson::Read(const nlohmann::json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (!it->is_boolean()) Bad(key, "true or false");
    out = it->get<bool>();
    return true;
}

bool UiJson::Read(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (!it->is_string()) Bad(key, "a text");
    out = it->get<std::string>();
    return true;
}

bool UiJson::Read(const nlohmann::json& j, const char* key, glm::vec2& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (it->is_number()) {
        out = glm::vec2(it->get<float>());
        return true;
    }
    if (!it->is_array() || it->size() != 2) Bad(key, "[x, y]");
    // Both elements are converted before the assignment, so a bad second one throws with `out`
    // unchanged.
    out = glm::vec2(Num((*it)[0], key), Num((*it)[1], key));
    return true;
}

bool UiJson::Read(const nlohmann::json& j, const char* key, glm::vec3& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (it->is_number()) {
        out = glm::vec3(it->get<float>());
        return true;
    }
    // Two elements are enough and leave z at 0: [1, 2] gives (1, 2, 0), while a lone 2 gives (2,
    // 2, 2).
    if (!it->is_array() || (it->size() != 2 && it->size() != 3)) Bad(key, "[x, y, z]");
    out = glm::vec3(Num((*it)[0], key), Num((*it)[1], key), it->size() == 3 ? Num((*it)[2], key) : 0.0f);
    return true;
}

bool UiJson::ReadColor(const nlohmann::json& j, const char* key, Color& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (it->is_string()) {
        if (!ColorUtility::TryParseHtmlString(it->get<std::string>(), out)) Bad(key, "a colour");
        return true;
    }
    if (!it->is_array() || (it->size() != 3 && it->size() != 4)) Bad(key, "[r, g, b, a] or a colour text");
    // Alpha is 1 when left out. Components are passed on as given, with no clamping to 0..1 here.
    out = Color(Num((*it)[0], key), Num((*it)[1], key), Num((*it)[2], key), it->size() == 4 ? Num((*it)[3], key) : 1.0f);
    return true;
}

} // namespace TesselEngine
