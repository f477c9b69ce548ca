#pragma once
// Whole-file reads and writes of save files. A write goes to a temporary file in
// the same folder, is flushed to the device, then renamed over the old file and the
// folder synced: a failed, interrupted or killed write leaves either the previous
// save or the new one whole, and a shorter save leaves nothing behind.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

class SaveFileOps;
namespace TesselEngine {
enum class DataFileStatus;
}

class SaveFile {
public:
    // Files above this are refused rather than read into memory.
    static constexpr std::uintmax_t kMaxSize = std::uintmax_t{256} << 20;

    static bool Write(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* error = nullptr);
    // Writes that failed in this process so far (a caller tells whether its own writes failed).
    static std::uint64_t FailedWrites();
    // The temporary file a write of `path` goes through: "<path>.<pid>.tmp", so two processes
    // writing the same file never share one.
    static std::filesystem::path TempPath(const std::filesystem::path& path);
    // Removes the temporary files "<name>.<pid>.tmp" in `dir` left by processes that are gone
    // (a write killed half-way); those of live processes are left alone. Returns how many.
    static int RemoveDeadTemps(const std::filesystem::path& dir);
    // The file-system steps used by Write (tests put a failing one in); null: the POSIX ones.
    // Returns the previous one.
    static SaveFileOps* SetOps(SaveFileOps* ops);
    // The steps in use (also for moving a damaged save aside).
    static SaveFileOps& Ops();

    // The whole file when it is a regular file of at most kMaxSize bytes (opened without
    // blocking: a FIFO or device there is never waited on). `status` says what was found.
    static bool Read(const std::filesystem::path& path, std::vector<uint8_t>& bytes, std::string* error = nullptr,
                     TesselEngine::DataFileStatus* status = nullptr);
};
