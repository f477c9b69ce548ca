#pragma once
// The file-system steps of a save write, behind an interface so tests can make any one
// of them fail (or the process "die" there) and check what is left on disk.
#include <cstddef>
#include <string>

class SaveFileOps {
public:
    virtual ~SaveFileOps() = default;

    // Each returns false on failure and then fills `error`.
    // Opens `path` for writing, created or truncated; the handle goes to `fd`.
    virtual bool Open(const std::string& path, int& fd, std::string& error);
    // Writes all of `size` bytes (retrying short writes and interruptions).
    virtual bool Write(int fd, const void* data, std::size_t size, std::string& error);
    // Flushes the file's data to the device.
    virtual bool Sync(int fd, std::string& error);
    virtual bool Close(int fd, std::string& error);
    // Atomically replaces `to` with `from` (same folder).
    virtual bool Rename(const std::string& from, const std::string& to, std::string& error);
    // Makes a rename in `dir` durable.
    virtual bool SyncDir(const std::string& dir, std::string& error);
    // Best effort: a leftover temporary file.
    virtual void Remove(const std::string& path);

    // The plain POSIX steps.
    static SaveFileOps& Posix();
};
