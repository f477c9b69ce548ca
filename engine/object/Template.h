#pragma once
// An object template (prefab): the parsed JSON node tree of assets/Prefab/<Folder>/<Name>.json.
// A node: {"name", "active", "tag", "layer", "transform": {"position": [x,y,z],
// "rotation": [euler degrees], "scale": [x,y,z] | s, "type": "<derived transform>"},
// "components": [{"type": "X", "enabled": bool, ...props}], "children": [node, ...]}, or a reference to
// another template: {"prefab": "Folder/Name", optional "name", "active", "tag", "layer",
// "transform" overrides}. Templates are immutable once loaded and cached by path.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace TesselEngine {

class Template {
public:
    // "Folder/Name" (sub-folders allowed). Cached after the first load. Null, with an error
    // naming the file logged, when missing or not valid JSON.
    static std::shared_ptr<const Template> Load(std::string_view path);
    // A template from JSON in memory (tests, generated content); not cached.
    static std::shared_ptr<const Template> FromJson(std::string path, nlohmann::json root);
    static void ClearCache();

    // "Folder/Name" and "Name".
    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    const nlohmann::json& root() const { return *root_; }
    // Shared ownership of the parsed tree, for components that keep their entry.
    const std::shared_ptr<const nlohmann::json>& rootPtr() const { return root_; }

    Template(std::string path, std::shared_ptr<const nlohmann::json> root);

private:
    std::string path_;
    std::string name_;
    std::shared_ptr<const nlohmann::json> root_;
};

}  // namespace TesselEngine
