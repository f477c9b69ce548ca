/*
 * Carries out each step of a save write as direct POSIX calls, turning a failing call into false
 * plus a message made from errno. WriteWhole drives them in a fixed order: open, write, sync,
 * close, rename, then sync the folder. The object holds no data between steps, so the descriptor
 * from Open has to be passed along by the caller.
 */
#include "core/save/SaveFileOps.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Reads errno, so it must run before another system call can overwrite the failed one's code.
bool Fail(std::string& error, const std::string& what, const std::string& path) {
    error = what + " " + path + ": " + std::strerror(errno);
    return false;
}
} // namespace

bool SaveFileOps::Open(const std::string& path, int& fd, std::string& error) {
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd >= 0 || Fail(error, "cannot open", path);
}

bool SaveFileOps::Write(int fd, const void* data, std::size_t size, std::string& error) {
    const char* p = static_cast<const char*>(data);
    // One call may take only part of the data: if 6 of 10 bytes go out, the pointer moves by 6 and
    // 4 remain. A size of 0 skips the loop and succeeds.
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(error, "cannot write", "fd " + std::to_string(fd));
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool SaveFileOps::Sync(int fd, std::string& error) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return Fail(error, "cannot sync", "fd " + std::to_string(fd));
    }
    return true;
}

bool SaveFileOps::Close(int fd, std::string& error) {
    // Linux closes the handle even when close reports EINTR, so it is never retried.
    if (::close(fd) != 0 && errno != EINTR) return Fail(error, "cannot close", "fd " + std::to_string(fd));
    return true;
}

bool SaveFileOps::Rename(const std::string& from, const std::string& to, std::string& error) {
    // On failure `from` is still there; the caller removes it.
    return std::rename(from.c_str(), to.c_str()) == 0 || Fail(error, "cannot replace", to);
}

bool SaveFileOps::SyncDir(const std::string& dir, std::string& error) {
    int fd;
    do {
        fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return Fail(error, "cannot open folder", dir);
    bool ok = true;
    while (::fsync(fd) != 0) {
        // Some file systems cannot sync a folder; the rename itself has happened.
        if (errno == EINTR) continue;
        if (errno != EINVAL && errno != EROFS) ok = Fail(error, "cannot sync folder", dir);
        break;
    }
    ::close(fd);
    return ok;
}

void SaveFileOps::Remove(const std::string& path) { ::unlink(path.c_str()); }

SaveFileOps& SaveFileOps::Posix() {
    static SaveFileOps ops;
    return ops;
}
