#include "core/save/SaveFile.h"

#include "core/save/SaveFileOps.h"
#include "engine/platform/DataFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <string_view>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {
bool Failed(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}
} // namespace

namespace {
SaveFileOps*& CurrentOps() {
    static SaveFileOps* ops = nullptr;
    return ops;
}
} // namespace

SaveFileOps* SaveFile::SetOps(SaveFileOps* ops) {
    SaveFileOps* old = CurrentOps();
    CurrentOps() = ops;
    return old;
}

SaveFileOps& SaveFile::Ops() { return CurrentOps() ? *CurrentOps() : SaveFileOps::Posix(); }

fs::path SaveFile::TempPath(const fs::path& path) {
    fs::path tmp = path;
    tmp += "." + std::to_string(::getpid()) + ".tmp";
    return tmp;
}

namespace {
// The process id in a temporary name "<file>.<pid>.tmp", or 0 when the name is not one.
pid_t TempOwner(const std::string& name) {
    constexpr std::string_view kTail = ".tmp";
    if (name.size() <= kTail.size() || name.compare(name.size() - kTail.size(), kTail.size(), kTail) != 0) return 0;
    const std::string stem = name.substr(0, name.size() - kTail.size());
    const std::size_t dot = stem.rfind('.');
    if (dot == std::string::npos || dot + 1 == stem.size() || stem.size() - dot - 1 > 9) return 0;
    pid_t pid = 0;
    for (std::size_t i = dot + 1; i < stem.size(); ++i) {
        if (stem[i] < '0' || stem[i] > '9') return 0;
        pid = pid * 10 + (stem[i] - '0');
    }
    return pid;
}
} // namespace

int SaveFile::RemoveDeadTemps(const fs::path& dir) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        const pid_t owner = TempOwner(it->path().filename().string());
        if (owner <= 0 || owner == ::getpid()) continue;
        // Only a process that is gone: a live one may be in the middle of its write.
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        std::error_code rmEc;
        if (fs::remove(it->path(), rmEc)) ++removed;
    }
    return removed;
}

namespace {

std::atomic<std::uint64_t> g_failedWrites{0};

bool WriteWhole(const fs::path& path, std::span<const uint8_t> bytes, std::string* error) {
    SaveFileOps& ops = SaveFile::Ops();
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    const std::string tmp = SaveFile::TempPath(path).string();
    std::string why;
    int fd = -1;
    if (!ops.Open(tmp, fd, why)) return Failed(error, why);
    bool ok = ops.Write(fd, bytes.data(), bytes.size(), why) && ops.Sync(fd, why);
    // Closed on every path; a failed close may mean lost data, so it fails the write too.
    std::string closeWhy;
    if (!ops.Close(fd, closeWhy) && ok) {
        ok = false;
        why = closeWhy;
    }
    if (!ok) {
        ops.Remove(tmp);
        return Failed(error, why);
    }
    if (!ops.Rename(tmp, path.string(), why)) {
        ops.Remove(tmp);
        return Failed(error, why);
    }
    // The new file is in place; a folder that cannot be synced is reported, but the write
    // itself has happened (the old file is gone either way).
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (!ops.SyncDir(dir.string(), why)) return Failed(error, why);
    return true;
}

} // namespace

std::uint64_t SaveFile::FailedWrites() { return g_failedWrites.load(); }

bool SaveFile::Write(const fs::path& path, std::span<const uint8_t> bytes, std::string* error) {
    if (WriteWhole(path, bytes, error)) return true;
    ++g_failedWrites;
    return false;
}

bool SaveFile::Read(const fs::path& path, std::vector<uint8_t>& bytes, std::string* error,
                    TesselEngine::DataFileStatus* status) {
    TesselEngine::DataFileRead file = TesselEngine::ReadDataFile(path, kMaxSize);
    if (status) *status = file.status;
    if (!file.ok()) {
        bytes.clear();
        return Failed(error, "cannot read " + path.string() + ": " + file.why);
    }
    bytes.assign(file.bytes.begin(), file.bytes.end());
    return true;
}
