/*
 * Turns a folder and name into a file under one process-wide root and reads it whole. LoadText
 * adds error logging to TryLoadText, which opens whatever Resolve finds; Resolve checks both parts
 * before it touches the disk.
 */
#include "engine/scene/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Debug.h"
#include "engine/object/Template.h"

#ifndef TW_DEFAULT_ASSETS_DIR
#define TW_DEFAULT_ASSETS_DIR "assets"
#endif

namespace TesselEngine {
namespace {

std::string& rootRef() {
    static std::string r = TW_DEFAULT_ASSETS_DIR;
    return r;
}

// Order is priority: with both a .json and a .txt present, the .json is read.
constexpr const char* kExtensions[] = {".json", ".txt", ".bytes"};

// The error_code overload turns file system errors into false instead of an exception.
bool isRegularFile(const std::string& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

const std::string& Assets::Root() {
    return rootRef();
}

void Assets::SetRoot(std::string root) {
    rootRef() = std::move(root);
    Template::ClearCache();
}

// Compares whole segments, so "a/../b" is refused while "a..b" passes. An empty path passes too,
// which lets Resolve accept an empty folder.
bool Assets::IsSafeRelativePath(std::string_view path) {
    if (!path.empty() && path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string_view::npos) slash = path.size();
        if (path.substr(pos, slash - pos) == "..") return false;
        pos = slash + 1;
    }
    return true;
}

std::optional<std::string> Assets::Resolve(std::string_view folder, std::string_view name) {
    if (name.empty() || !IsSafeRelativePath(folder) || !IsSafeRelativePath(name)) return std::nullopt;
    std::string base = Root();
    if (!folder.empty()) base += "/" + std::string(folder);
    base += "/" + std::string(name);
    // Extensions are appended even to a name that has one: "a.json" is tried as "a.json.json"
    // first and as given last.
    for (const char* ext : kExtensions)
        if (isRegularFile(base + ext)) return base + ext;
    if (isRegularFile(base)) return base;
    return std::nullopt;
}

std::optional<std::string> Assets::TryLoadText(std::string_view folder, std::string_view name) {
    auto path = Resolve(folder, name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<std::string> Assets::LoadText(std::string_view folder, std::string_view name) {
    // Checked here as well so a refused path gets its own message instead of "not found".
    if (!IsSafeRelativePath(folder) || !IsSafeRelativePath(name)) {
        Debug::LogFormat(LogKind::Error, "Assets: refused path '{0}/{1}' (outside the asset folder)", folder, name);
        return std::nullopt;
    }
    auto text = TryLoadText(folder, name);
    if (!text)
        Debug::LogFormat(LogKind::Error, "Assets: '{0}/{1}' not found under {2} (tried .json, .txt, .bytes)", folder,
                         name, Root());
    return text;
}

}  // namespace TesselEngine
