#pragma once
// A material: a name and named float and colour parameters that renderers, tweens and game
// code read and set ("_Color", "_Progress", ...). Materials are shared assets; a renderer hands
// out its own copy (an instance) when asked for `material()` rather than `sharedMaterial()`.
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Color.h"

namespace TesselEngine {

class Material {
public:
    static constexpr const char* kColorProperty = "_Color";

    explicit Material(std::string name = "Material") : name_(std::move(name)) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    // Name of the drawing style (free text for the backend), "Default" unless set.
    const std::string& shader() const { return shader_; }
    void SetShader(std::string s) { shader_ = std::move(s); }
    // Texture shown by the backend ("Folder/Name"), "" for none.
    const std::string& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::string t) { mainTexture_ = std::move(t); }

    // Setting a parameter creates it. Getters of absent parameters give 0 and clear colour.
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    // Whether a float or a colour parameter of that name exists.
    bool HasProperty(std::string_view property) const;
    bool HasFloat(std::string_view property) const;
    bool HasColor(std::string_view property) const;

    // The main colour ("_Color"); white when not set.
    Color color() const;
    void SetColor(const Color& c) { SetColor(kColorProperty, c); }

    // True for a renderer's own copy.
    bool isInstance() const { return isInstance_; }
    // A copy named "<name> (Instance)".
    std::shared_ptr<Material> MakeInstance() const;

    // {"name", "shader", "mainTexture", "floats": {"_Progress": 1}, "colors": {"_Color": [r,g,b,a]}}.
    // Null, with an error logged naming `source`, when it is not such an object.
    static std::shared_ptr<Material> FromJson(const nlohmann::json& j, std::string_view source);
    // The shared material of an asset "Folder/Name" (a JSON file as above), loaded once and then
    // handed out again. Null, with an error logged, when missing or unreadable.
    static std::shared_ptr<Material> Load(std::string_view path);
    static void ClearCache();

private:
    std::string name_;
    std::string shader_ = "Default";
    std::string mainTexture_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    bool isInstance_ = false;
};

}  // namespace TesselEngine
