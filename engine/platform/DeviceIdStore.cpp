/*
 * Keeps one random id in a small file and makes a new one when Read finds none it accepts.
 * LoadOrCreate tries Read first, and a new id goes through writeAtomically, so the final name only
 * ever receives a fully written file.
 */
#include "engine/platform/DeviceIdStore.h"
#include "engine/platform/DataFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/base/Debug.h"
#include "engine/base/Guid.h"

namespace TesselEngine {
namespace {

namespace fs = std::filesystem;

// write may take only part of the text, so the loop goes on from what is done; a signal before any
// byte just repeats the call.
bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool writeAtomically(const fs::path& target, const std::string& text, std::string& error) {
    // A per-process temporary name: two runs sharing a folder never write the same file.
    const fs::path temp = target.string() + ".tmp." + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    if (!ok) error = std::strerror(errno);
    // The descriptor is closed even after a failure, but a close error is reported only when no
    // earlier one was.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = std::strerror(errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The id is already in place here, so failing to open the folder is not an error.
    const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {  // makes the rename itself durable
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace

std::optional<std::string> DeviceIdStore::Read(const fs::path& folder) {
    // 32 digits and an optional newline.
    DataFileRead file = ReadDataFile(folder / kFileName, 33);
    // A file over 33 bytes is moved aside; a short or malformed one stays until the new id is
    // renamed over it.
    if (file.status == DataFileStatus::Odd) SetAsideOdd(folder / kFileName, "The device id", file.why);
    if (!file.ok()) return std::nullopt;
    std::string text = std::move(file.bytes);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    const auto guid = Guid::ParseExact(text, Guid::Format::N);
    // Writing the parsed id back and comparing rejects any spelling other than the one this store
    // writes.
    if (!guid || text != guid->ToString(Guid::Format::N)) return std::nullopt;  // lower case only
    return text;
}

std::string DeviceIdStore::LoadOrCreate(const fs::path& folder) {
    if (auto kept = Read(folder)) return *kept;
    const std::string id = Guid::NewGuid().ToString(Guid::Format::N);
    std::error_code ec;
    // The error is not looked at: if the folder is still absent, the write below fails and logs
    // why.
    fs::create_directories(folder, ec);
    std::string error;
    if (!writeAtomically(folder / kFileName, id + "\n", error))
        Debug::LogFormat(LogKind::Warning, "Cannot keep the device id in {0}: {1}", (folder / kFileName).string(),
                         error);
    return id;
}

} // namespace TesselEngine
