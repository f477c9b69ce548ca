/*
 * Stores named float and colour parameters, builds materials from JSON and shares loaded ones by
 * path. Load looks in the cache first, then reads the text, parses it and hands it to FromJson,
 * and caches only a material that came out whole. Callers of Load with the same path get the same
 * object, so a change made through one is seen by all; MakeInstance gives a separate copy.
 */
#include "engine/world/Material.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/Assets.h"
#include "engine/base/Debug.h"

namespace TesselEngine {
namespace {

// The cache owns a reference to each entry, so a loaded material stays alive with no other user
// until ClearCache.
std::map<std::string, std::shared_ptr<Material>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> c;
    return c;
}

}  // namespace

void Material::SetFloat(std::string_view property, float value) {
    // The map compares string views directly, so a key string is built only when the parameter is
    // new.
    auto it = floats_.find(property);
    if (it == floats_.end())
        floats_.emplace(std::string(property), value);
    else
        it->second = value;
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

int Material::GetInt(std::string_view property) const {
    const float f = GetFloat(property);
    // Converting NaN or a float outside int's range is undefined, so those give 0. 2147483520 is
    // the largest float below 2^31. The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    if (!std::isfinite(f) || f > 2147483520.0f || f < -2147483520.0f) return 0;
    return static_cast<int>(f);
}

void Material::SetColor(std::string_view property, const Color& value) {
    auto it = colors_.find(property);
    if (it == colors_.end())
        colors_.emplace(std::string(property), value);
    else
        it->second = value;
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::clear() : it->second;
}

bool Material::HasFloat(std::string_view property) const {
    return floats_.find(property) != floats_.end();
}
bool Material::HasColor(std::string_view property) const {
    return colors_.find(property) != colors_.end();
}
bool Material::HasProperty(std::string_view property) const {
    return HasFloat(property) || HasColor(property);
}

Color Material::color() const {
    // The check is needed because GetColor returns clear, not white, for an absent parameter.
    return HasColor(kColorProperty) ? GetColor(kColorProperty) : Color::white();
}

std::shared_ptr<Material> Material::MakeInstance() const {
    auto m = std::make_shared<Material>(*this);
    m->name_ = name_ + " (Instance)";
    m->isInstance_ = true;
    return m;
}

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& j, std::string_view source) {
    auto fail = [&](const char* why) {
        Debug::LogFormat(LogKind::Error, "Material '{0}': {1}", source, why);
        return std::shared_ptr<Material>();
    };
    if (!j.is_object()) return fail("must be a JSON object");
    // The default name is the part after the last slash: "Rocks/Granite" gives "Granite". With no
    // slash, npos + 1 wraps to 0 and the whole source is used.
    auto m = std::make_shared<Material>(std::string(source.substr(source.rfind('/') + 1)));
    // A wrong type in these three text fields is ignored and the default kept, whereas a bad
    // "floats" or "colors" entry rejects the whole material.
    if (auto it = j.find("name"); it != j.end() && it->is_string()) m->name_ = it->get<std::string>();
    if (auto it = j.find("shader"); it != j.end() && it->is_string()) m->shader_ = it->get<std::string>();
    if (auto it = j.find("mainTexture"); it != j.end() && it->is_string()) m->mainTexture_ = it->get<std::string>();
    if (auto it = j.find("floats"); it != j.end()) {
        if (!it->is_object()) return fail("'floats' must be an object of numbers");
        for (auto& [k, v] : it->items()) {
            if (!v.is_number() || !std::isfinite(v.get<double>())) return fail("'floats' must be an object of numbers");
            m->SetFloat(k, v.get<float>());
        }
    }
    if (auto it = j.find("colors"); it != j.end()) {
        if (!it->is_object()) return fail("'colors' must be an object of colours");
        for (auto& [k, v] : it->items()) {
            Color c;
            if (!Color::FromJson(v, c)) return fail("'colors' must be an object of colours");
            m->SetColor(k, c);
        }
    }
    return m;
}

std::shared_ptr<Material> Material::Load(std::string_view path) {
    auto& c = cache();
    if (auto it = c.find(path); it != c.end()) return it->second;
    // Splits at the last slash, so "A/B/C" is folder "A/B" and name "C"; without a slash the
    // folder is empty.
    const size_t slash = path.rfind('/');
    const std::string_view folder = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    auto text = Assets::LoadText(folder, name);
    if (!text) return nullptr;
    // The false argument turns off parse exceptions; bad text comes back as a discarded value,
    // tested next.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        Debug::LogFormat(LogKind::Error, "Material '{0}': not valid JSON", path);
        return nullptr;
    }
    auto m = FromJson(j, path);
    // Failures are not stored, so the next Load of that path tries again.
    if (m) c.emplace(std::string(path), m);
    return m;
}

// Materials still held elsewhere live on, but a later Load of the same path creates a separate
// object.
void Material::ClearCache() {
    cache().clear();
}

}  // namespace TesselEngine
