/*
 * Moves whole byte buffers to and from disk, reporting failure through the return value and an
 * optional error text.
 */
#include "core/SaveFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// Gives false so that callers can set the text and fail in one return; a null error is skipped.
bool Failed(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}
} // namespace

bool SaveFile::Write(const fs::path& path, std::span<const uint8_t> bytes, std::string* error) {
    std::error_code ec;
    // A failure here is not checked; it shows up when the open below fails.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return Failed(error, "cannot open " + tmp.string());
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out so that a late write error is seen by the check below.
        f.flush();
        if (!f) {
            f.close();
            fs::remove(tmp, ec);
            return Failed(error, "cannot write " + tmp.string());
        }
    }
    // The block above has closed the stream, since Windows may refuse to rename an open file.
    fs::rename(tmp, path, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return Failed(error, "cannot replace " + path.string() + ": " + ec.message());
    }
    return true;
}

bool SaveFile::Read(const fs::path& path, std::vector<uint8_t>& bytes, std::string* error) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) return Failed(error, "cannot read " + path.string() + ": " + ec.message());
    if (size > kMaxSize) return Failed(error, "file too large: " + path.string());
    std::ifstream f(path, std::ios::binary);
    if (!f) return Failed(error, "cannot open " + path.string());
    // Replaces the old contents; the earlier failures leave bytes untouched.
    bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    if (f.bad()) return Failed(error, "cannot read " + path.string());
    return true;
}
