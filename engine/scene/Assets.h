#pragma once
// Packaged assets addressed by folder and name, under one asset root (the build's assets/
// folder unless set otherwise). Folder and name are relative: absolute paths, ".." and
// backslashes are refused, so data can never reach outside the root.
#include <optional>
#include <string>
#include <string_view>

namespace TesselEngine {

class Assets {
public:
    static const std::string& Root();
    // Also clears the template cache, whose entries belong to the old root.
    static void SetRoot(std::string root);

    // Text of <root>/<folder>/<name> with the first of the extensions .json, .txt, .bytes
    // that exists (or the name as given when it already has an extension). Nothing, with an
    // error logged, when absent or refused.
    static std::optional<std::string> LoadText(std::string_view folder, std::string_view name);
    // Same search without logging a miss.
    static std::optional<std::string> TryLoadText(std::string_view folder, std::string_view name);
    // Full path of the file LoadText would read, if any.
    static std::optional<std::string> Resolve(std::string_view folder, std::string_view name);
    // True when a relative asset path is safe to join under the root.
    static bool IsSafeRelativePath(std::string_view path);
};

}  // namespace TesselEngine
