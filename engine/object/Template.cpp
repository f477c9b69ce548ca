/*
 * Turns a template path into a parsed JSON tree and keeps the result, so a file is read and parsed
 * once. Load cleans and checks the path, looks in the cache, then reads and parses the file.
 * FromJson builds a template without touching the cache. Both hand out shared read-only objects.
 */
#include "engine/object/Template.h"

#include <unordered_map>

#include "engine/scene/Assets.h"
#include "engine/base/Debug.h"

namespace TesselEngine {
namespace {

// Filled only after a successful parse, so a path that failed is tried again by the next Load.
std::unordered_map<std::string, std::shared_ptr<const Template>>& cache() {
    static std::unordered_map<std::string, std::shared_ptr<const Template>> c;
    return c;
}

// Makes "/UI/Panel/" and "UI/Panel" share one cache key. The result is a view into the caller's
// text.
std::string_view trimSlashes(std::string_view p) {
    while (!p.empty() && p.front() == '/') p.remove_prefix(1);
    while (!p.empty() && p.back() == '/') p.remove_suffix(1);
    return p;
}

}  // namespace

Template::Template(std::string path, std::shared_ptr<const nlohmann::json> root)
    : path_(std::move(path)), root_(std::move(root)) {
    const size_t slash = path_.rfind('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    // root() dereferences this pointer, so a null one is replaced by a JSON null value.
    if (!root_) root_ = std::make_shared<const nlohmann::json>();
}

std::shared_ptr<const Template> Template::Load(std::string_view rawPath) {
    const std::string_view path = trimSlashes(rawPath);
    if (path.empty() || !Assets::IsSafeRelativePath(path)) {
        Debug::LogFormat(LogKind::Error, "Template '{0}': not a valid template path", rawPath);
        return nullptr;
    }
    const std::string key(path);
    if (auto it = cache().find(key); it != cache().end()) return it->second;

    // "UI/Menu/Button" becomes folder "Prefab/UI/Menu" and name "Button"; a bare "Button" is
    // looked up in "Prefab" itself.
    const size_t slash = path.rfind('/');
    const std::string folder =
        slash == std::string_view::npos ? std::string("Prefab") : "Prefab/" + std::string(path.substr(0, slash));
    const std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    auto text = Assets::TryLoadText(folder, name);
    if (!text) {
        Debug::LogFormat(LogKind::Error, "Template '{0}' not found: no file {1}/{2}/{3}.json", key, Assets::Root(),
                         folder, name);
        return nullptr;
    }
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(*text);
    } catch (const std::exception& e) {
        Debug::LogFormat(LogKind::Error, "Template '{0}': file {1}/{2}/{3}.json is not valid JSON: {4}", key,
                         Assets::Root(), folder, name, e.what());
        return nullptr;
    }
    auto tpl = std::make_shared<const Template>(key, std::make_shared<const nlohmann::json>(std::move(root)));
    cache().emplace(key, tpl);
    return tpl;
}

std::shared_ptr<const Template> Template::FromJson(std::string path, nlohmann::json root) {
    return std::make_shared<const Template>(std::move(path), std::make_shared<const nlohmann::json>(std::move(root)));
}

// Templates still held elsewhere stay alive through their shared pointers; the next Load reads the
// file again.
void Template::ClearCache() {
    cache().clear();
}

}  // namespace TesselEngine
