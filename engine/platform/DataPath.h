#pragma once
// Where the game keeps its private files (saves, private table copies, log, device id).
//
// Order: an explicit --data-dir value (relative values are taken from the working
// directory); else $XDG_DATA_HOME/tunnelwork when that is an absolute path (the XDG rule:
// relative values are ignored); else $HOME/.local/share/tunnelwork when HOME is absolute;
// else the user database's home directory; else ./tunnelwork-data. The result is always
// absolute, normalised and without a trailing slash, so "<path>/UserData" is well formed.
#include <filesystem>
#include <string>
#include <string_view>

namespace TesselEngine {

class DataPath {
public:
    static constexpr std::string_view kAppFolder = "tunnelwork";

    // Pure: the environment comes in as arguments (null or empty means unset). `home` is
    // the already-decided home directory; `cwd` must be absolute.
    static std::string Resolve(std::string_view dataDirArg, const char* xdgDataHome, const char* home,
                               const std::filesystem::path& cwd);

    // Reads XDG_DATA_HOME, HOME (falling back to the user database) and the working directory.
    static std::string ResolveFromEnvironment(std::string_view dataDirArg = {});

    // Creates the folder and its parents when missing; logs and returns false on failure.
    static bool EnsureExists(const std::string& path);
};

} // namespace TesselEngine
