#pragma once
// Whole-file text reads and writes for the data folders.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Nq::Game::Data {

class FileHelper {
public:
    static constexpr std::size_t kMaxReadBytes = 16u << 20;
    // Creates the folder `path` (or, with isfilePath, the folder holding the file `path`).
    static bool CreateDirectory(const std::string& path, bool isfilePath);
    // Creates the holding folder and replaces the file with `data`. False when it cannot be written.
    static bool WriteFile(std::string_view data, const std::string& filePath);
    static bool WriteFile(std::string_view data, const std::string& path, std::string_view extension);
    // The whole file, or none when it does not exist or cannot be read. Only a regular file of
    // at most kMaxReadBytes is read; anything else there (a directory, FIFO, device, a file far too
    // large) is moved aside as "<file>.damaged" with one log line, and none is returned.
    static std::optional<std::string> ReadFile(const std::string& filePath);
    static std::optional<std::string> ReadFile(const std::string& path, std::string_view extension);
    // Folder and name joined with "/".
    static std::string Combine(std::string_view folder, std::string_view name);
};

} // namespace Nq::Game::Data
