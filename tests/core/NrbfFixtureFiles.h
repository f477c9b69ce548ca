#pragma once
// The .NET-written save streams under tests/fixtures/nrbf. A missing or empty folder, or a
// missing file, fails the test that asked (the exception names the path) instead of handing
// an empty stream to the reader.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace NrbfFixtureFiles {

inline std::filesystem::path Folder() { return std::filesystem::path(TW_FIXTURES_DIR) / "nrbf"; }

inline std::vector<std::filesystem::path> All() {
    const auto dir = Folder();
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        throw std::runtime_error("fixture folder missing: " + dir.string());
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".bin") out.push_back(e.path());
    if (out.empty()) throw std::runtime_error("fixture folder holds no .bin streams: " + dir.string());
    std::sort(out.begin(), out.end());
    return out;
}

inline std::vector<uint8_t> Read(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) throw std::runtime_error("fixture missing or unreadable: " + p.string());
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline std::vector<uint8_t> Read(const char* name) { return Read(Folder() / name); }

} // namespace NrbfFixtureFiles
