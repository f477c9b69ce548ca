#pragma once
// An advisory lock on the data folder, held for as long as the object lives: two copies of
// the program on one folder would overwrite each other's saves, so the second one must not
// start. The lock is an exclusive flock on the file "tunnelwork.lock" in the folder; the kernel
// drops it when the process ends, however it ends, so a killed run never leaves the folder
// locked.
#include <string>

namespace TesselEngine {

class DataFolderLock {
public:
    enum class Result { Locked, InUse, Failed };

    static constexpr const char* kFileName = "tunnelwork.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock on `folder` (which must exist) without waiting. InUse: another open of the
    // lock file holds it (another copy of the program); nothing in the folder is changed.
    // Failed: the lock file cannot be opened or locked (`error()` says why).
    Result Acquire(const std::string& folder);
    // Gives the lock back (also done by the destructor).
    void Release();
    bool held() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    std::string error_;
};

} // namespace TesselEngine
