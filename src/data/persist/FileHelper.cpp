#include "data/persist/FileHelper.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/Debug.h"
#include "engine/platform/DataFile.h"

namespace Nq::Game::Data {

namespace fs = std::filesystem;

bool FileHelper::CreateDirectory(const std::string& path, bool isfilePath) {
    fs::path dir = isfilePath ? fs::path(path).parent_path() : fs::path(path);
    if (dir.empty()) return true;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    fs::create_directories(dir, ec);
    if (ec) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "[FileHelper] cannot create {0}: {1}",
                                       dir.string(), ec.message());
        return false;
    }
    return true;
}

bool FileHelper::WriteFile(std::string_view data, const std::string& filePath) {
    if (!CreateDirectory(filePath, true)) return false;
    std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
    if (out) out.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (!out) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "[FileHelper] cannot write {0}", filePath);
        return false;
    }
    return true;
}

bool FileHelper::WriteFile(std::string_view data, const std::string& path, std::string_view extension) {
    return WriteFile(data, path + std::string(extension));
}

// Far above any table or document the game writes or packages; a file past it is not read.
constexpr std::size_t kMaxReadBytes = std::size_t{16} << 20;

// Only a regular file of at most kMaxReadBytes is read; anything else there (a directory, a FIFO,
// a device, a file far too large) is moved aside as "<file>.damaged" with one log line.
std::optional<std::string> FileHelper::ReadFile(const std::string& filePath) {
    TesselEngine::DataFileRead file = TesselEngine::ReadDataFile(filePath, kMaxReadBytes);
    if (file.status == TesselEngine::DataFileStatus::Odd) TesselEngine::SetAsideOdd(filePath, "[FileHelper]", file.why);
    if (file.status == TesselEngine::DataFileStatus::Unreadable)
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "[FileHelper] cannot read {0}: {1}", filePath,
                                       file.why);
    if (!file.ok()) return std::nullopt;
    return std::move(file.bytes);
}

std::optional<std::string> FileHelper::ReadFile(const std::string& path, std::string_view extension) {
    return ReadFile(path + std::string(extension));
}

std::string FileHelper::Combine(std::string_view folder, std::string_view name) {
    std::string s(folder);
    s += '/';
    s += name;
    return s;
}

} // namespace Nq::Game::Data
