#pragma once
// Whole-file reads and writes of save files. A write goes to a temporary file in
// the same folder that then replaces the old file, so a failed or interrupted
// write leaves the previous save intact and a shorter save leaves nothing behind.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

class SaveFile {
public:
    // Files above this are refused rather than read into memory.
    static constexpr std::uintmax_t kMaxSize = std::uintmax_t{256} << 20;

    static bool Write(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* error = nullptr);
    static bool Read(const std::filesystem::path& path, std::vector<uint8_t>& bytes, std::string* error = nullptr);
};
