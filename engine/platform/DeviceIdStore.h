#pragma once
// The device's unique identifier: a random 128-bit id (never the machine's own id), made on
// first use and kept in "device_id" in the data folder as 32 lower-case hex digits and a
// newline. A missing or malformed file gets a new id, written atomically (temporary file,
// fsync, rename, fsync of the folder) so a crash never leaves a half-written id behind.
#include <filesystem>
#include <optional>
#include <string>

namespace TesselEngine {

class DeviceIdStore {
public:
    static constexpr const char* kFileName = "device_id";

    // The kept id, or a new one stored in its place. When the folder cannot be written the
    // new id is still returned (and a warning logged): it then lasts for this run only.
    static std::string LoadOrCreate(const std::filesystem::path& folder);

    // The kept id when the file holds a well-formed one.
    static std::optional<std::string> Read(const std::filesystem::path& folder);
};

} // namespace TesselEngine
