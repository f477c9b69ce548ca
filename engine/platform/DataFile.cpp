/*
 * Reads data files through POSIX calls, sorts failures by what lies at the path, and moves odd
 * files out of the way. A read asks the test hook, opens without blocking, checks the open
 * descriptor, then loops until end of file. The outcome is a status with a reason in words, and
 * bytes are kept only when the status is Ok. SetAsideOdd takes such a reason for its log line. The
 * hook is the one piece of shared state, and a mutex guards it.
 */
#include "engine/platform/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>

#include "engine/base/Debug.h"

namespace TesselEngine {

namespace fs = std::filesystem;

namespace {

// A function-local static, like the hook below, is built on first use, so neither depends on the
// order in which globals are initialised.
std::mutex& HookMutex() {
    static std::mutex m;
    return m;
}
std::function<int(const fs::path&)>& Hook() {
    static std::function<int(const fs::path&)> hook;
    return hook;
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a link";
    return "not a regular file";
}

std::string TooLarge(std::size_t limit) { return "too large (more than " + std::to_string(limit) + " bytes)"; }

} // namespace

void SetDataFileOpenFailureForTests(std::function<int(const fs::path&)> hook) {
    std::lock_guard lock(HookMutex());
    Hook() = std::move(hook);
}

DataFileRead ReadDataFile(const fs::path& path, std::size_t limit) {
    DataFileRead r;
    int injected = 0;
    {
        std::lock_guard lock(HookMutex());
        // The hook runs with the mutex held, and std::mutex is not recursive, so a hook must not
        // call ReadDataFile or set another hook.
        if (Hook()) injected = Hook()(path);
    }
    // O_NONBLOCK: opening a FIFO (or a device) must never wait for a writer.
    const int fd = injected ? -1 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Saved at once, because the lstat and stat below overwrite errno.
        const int err = injected ? injected : errno;
        // Say what is there: nothing, something that is no regular file, or a file that cannot be opened.
        struct stat ls {};
        struct stat st {};
        // lstat looks at the link itself, so failure here means the name is absent or out of
        // reach, while a link with no target gets past it to the stat below.
        if (::lstat(path.c_str(), &ls) != 0) {
            const int e = errno;
            // ENOTDIR means a parent in the path is a plain file, so nothing can exist under it
            // and it counts as missing.
            r.status = e == ENOENT || e == ENOTDIR ? DataFileStatus::Missing : DataFileStatus::Unreadable;
            r.why = std::strerror(e);
        } else if (::stat(path.c_str(), &st) != 0) {
            const int e = errno;
            const bool dangling = e == ENOENT || e == ELOOP;
            r.status = dangling ? DataFileStatus::Odd : DataFileStatus::Unreadable;
            r.why = dangling ? std::string("a link to nothing") : std::strerror(e);
        } else if (!S_ISREG(st.st_mode)) {
            r.status = DataFileStatus::Odd;
            r.why = KindOf(st.st_mode);
        } else {
            // A regular file that open refused: the reason is the saved error of the open, or the
            // injected one.
            r.status = DataFileStatus::Unreadable;
            r.why = std::strerror(err);
        }
        return r;
    }
    struct stat st {};
    // Asks about the descriptor, not the path, so the file checked is the file read even if the
    // name is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        r.status = DataFileStatus::Unreadable;
        r.why = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        r.status = DataFileStatus::Odd;
        r.why = KindOf(st.st_mode);
    } else if (static_cast<unsigned long long>(st.st_size) > limit) {
        r.status = DataFileStatus::Odd;
        r.why = TooLarge(limit);
    } else {
        // Read up to one byte past the bound: a file that grows while it is read is still caught.
        r.bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t have = 0;
        char extra = 0;
        for (;;) {
            // With the buffer full, one more byte is asked for to prove the end. A 10-byte file
            // fills the buffer, then the probe returns 0 and the read is Ok; an empty file goes
            // straight to the probe.
            char* into = have < r.bytes.size() ? r.bytes.data() + have : &extra;
            const std::size_t want = have < r.bytes.size() ? r.bytes.size() - have : 1;
            const ssize_t n = ::read(fd, into, want);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                r.status = DataFileStatus::Unreadable;
                r.why = std::strerror(errno);
                r.bytes.clear();
                break;
            }
            if (n == 0) {
                r.bytes.resize(have);  // shrank while read
                r.status = DataFileStatus::Ok;
                break;
            }
            if (into == &extra) {
                // With limit 33 and 33 bytes held, a further byte makes 34 and the file is
                // refused; at 32 held it is still accepted.
                if (have + 1 > limit) {
                    r.status = DataFileStatus::Odd;
                    r.why = TooLarge(limit);
                    r.bytes.clear();
                    break;
                }
                // Size and count grow together, so the buffer stays full and the next turn probes
                // again.
                r.bytes.push_back(extra);
                ++have;
                continue;
            }
            have += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return r;
}

bool IsOddDataFile(const fs::path& path, std::string* why) {
    struct stat ls {};
    if (::lstat(path.c_str(), &ls) != 0) return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (why) *why = "a link to nothing";
        return true;
    }
    if (S_ISREG(st.st_mode)) return false;
    if (why) *why = KindOf(st.st_mode);
    return true;
}

bool SetAsideOdd(const fs::path& path, const std::string& what, const std::string& why) {
    std::error_code ec;
    fs::path aside = path;
    aside += ".damaged";
    // An older file set aside is replaced; an older directory there is left and a numbered name used.
    for (int i = 1; i <= 9; ++i) {
        // symlink_status does not follow links, so a link to a directory can be replaced like a
        // file. If ".damaged" is a real directory, ".damaged.1" is tried next.
        if (fs::is_directory(fs::symlink_status(aside, ec))) {
            aside = path;
            aside += ".damaged." + std::to_string(i);
            continue;
        }
        break;
    }
    if (fs::exists(fs::symlink_status(aside, ec))) fs::remove(aside, ec);  // an older one, not a directory
    fs::rename(path, aside, ec);
    if (!ec) {
        Debug::LogFormat(LogKind::Error, "{0} {1} is {2}; moved to {3}", what, path.string(), why, aside.string());
        return true;
    }
    const std::string renameError = ec.message();
    std::error_code ec2;
    // fs::remove would also delete an empty directory, so directories are ruled out first.
    if (!fs::is_directory(fs::symlink_status(path, ec2)) && fs::remove(path, ec2)) {
        Debug::LogFormat(LogKind::Error, "{0} {1} is {2}; it cannot be moved aside ({3}), removed", what,
                         path.string(), why, renameError);
        return true;
    }
    Debug::LogFormat(LogKind::Error, "{0} {1} is {2}; it cannot be moved aside ({3}), left in place", what,
                     path.string(), why, renameError);
    return false;
}

} // namespace TesselEngine
