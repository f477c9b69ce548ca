#pragma once
// Whole-file text reads and writes for the data folders.
#include <optional>
#include <string>
#include <string_view>

namespace Nq::Game::Data {

class FileHelper {
public:
    // Creates the folder `path` (or, with isfilePath, the folder holding the file `path`).
    static bool CreateDirectory(const std::string& path, bool isfilePath);
    // Creates the holding folder and replaces the file with `data`. False when it cannot be written.
    static bool WriteFile(std::string_view data, const std::string& filePath);
    static bool WriteFile(std::string_view data, const std::string& path, std::string_view extension);
    // The whole file, or none when it does not exist or cannot be read.
    static std::optional<std::string> ReadFile(const std::string& filePath);
    static std::optional<std::string> ReadFile(const std::string& path, std::string_view extension);
    // Folder and name joined with "/".
    static std::string Combine(std::string_view folder, std::string_view name);
};

} // namespace Nq::Game::Data
