/*
 * Chooses the data folder as text, then creates it in a separate step. ResolveFromEnvironment
 * gathers the environment, home and working directory and hands them to Resolve, which does not
 * touch the disk.
 */
#include "engine/platform/DataPath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/base/Debug.h"

namespace TesselEngine {
namespace {

namespace fs = std::filesystem;

// Works on the text alone, without following links: "/home/a/../b/" becomes "/home/b". The size
// test keeps the root "/" from becoming empty.
std::string tidy(const fs::path& p) {
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

bool set(const char* v) { return v != nullptr && *v != '\0'; }

std::string homeFromUserDatabase() {
    // sysconf gives -1 when there is no fixed limit, hence the fallback size.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384u);
    passwd pw{};
    passwd* result = nullptr;
    // A user without an entry gives 0 with a null result, so both are tested. pw_dir points into
    // the buffer and is copied into the returned string.
    if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &result) == 0 && result && set(result->pw_dir))
        return result->pw_dir;
    return {};
}

} // namespace

std::string DataPath::Resolve(std::string_view dataDirArg, const char* xdgDataHome, const char* home,
                              const fs::path& cwd) {
    // Joining with an absolute path drops the left side: under /work, "saves" gives /work/saves
    // but "/data" stays /data.
    if (!dataDirArg.empty()) return tidy(cwd / fs::path(dataDirArg));
    if (set(xdgDataHome) && fs::path(xdgDataHome).is_absolute()) return tidy(fs::path(xdgDataHome) / kAppFolder);
    if (set(home) && fs::path(home).is_absolute()) return tidy(fs::path(home) / ".local/share" / kAppFolder);
    return tidy(cwd / "tunnelwork-data");
}

std::string DataPath::ResolveFromEnvironment(std::string_view dataDirArg) {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (ec || !cwd.is_absolute()) cwd = "/tmp";  // working directory removed under us
    const char* home = std::getenv("HOME");
    // Declared outside the block because home points into it until Resolve returns.
    std::string fallbackHome;
    if (!set(home) || !fs::path(home).is_absolute()) {
        fallbackHome = homeFromUserDatabase();
        home = fallbackHome.c_str();
    }
    return Resolve(dataDirArg, std::getenv("XDG_DATA_HOME"), home, cwd);
}

bool DataPath::EnsureExists(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path, ec)) {
        Debug::LogFormat(LogKind::Error, "Cannot create the data folder {0}: {1}", path,
                         ec ? ec.message() : std::string("not a directory"));
        return false;
    }
    return true;
}

} // namespace TesselEngine
