#pragma once
// Reading a file of the data folder safely. The folder is the player's to change: a file there
// may have become a directory, a FIFO, a device (or a link to one) or something far larger than
// the game ever writes. Every reader of the folder goes through ReadDataFile, which opens the file
// without blocking, looks at what it is (fstat) and reads regular files only, up to a bound.
// A file that is not a regular file or is too large is "odd"; SetAsideOdd moves it out of the way
// (to <name>.damaged) with one log line, as a damaged file is, so the caller can start afresh.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace TesselEngine {

enum class DataFileStatus {
    Ok,          // `bytes` holds the whole file
    Missing,     // no such file
    Odd,         // not a regular file (directory, FIFO, device, ...), or larger than the bound
    Unreadable,  // there, but cannot be opened or read (permission, I/O error): leave it in place
};

struct DataFileRead {
    DataFileStatus status = DataFileStatus::Missing;
    std::string bytes;
    // Why the file was not read, in words ("a directory", "too large (more than 64 bytes)", "Permission denied").
    std::string why;
    bool ok() const { return status == DataFileStatus::Ok; }
};

// Reads `path` when it is a regular file of at most `limit` bytes.
DataFileRead ReadDataFile(const std::filesystem::path& path, std::size_t limit);

// Whether `path` names something that is there but is no regular file (a dangling link counts).
// Missing paths and regular files are not odd. Does not open the file.
bool IsOddDataFile(const std::filesystem::path& path, std::string* why = nullptr);

// Moves an odd file aside to `<path>.damaged` (replacing an older one) and logs one line naming
// `what` and `why`. When it cannot be moved, it is removed if it can be (never a directory's
// contents); true when nothing is left at `path`.
bool SetAsideOdd(const std::filesystem::path& path, const std::string& what, const std::string& why);

// Test seam: when set, called before every open of ReadDataFile with the path; a non-zero
// result is taken as the errno of a failed open (to test failures root does not meet).
void SetDataFileOpenFailureForTests(std::function<int(const std::filesystem::path&)> hook);

} // namespace TesselEngine
