#include "core/save/SaveFile.h"

#include "core/save/SaveFileOps.h"
#include "engine/platform/DataFile.h"

#include <atomic>

#include <system_error>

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
    tmp += ".tmp";
    return tmp;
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
