/*
 * Does the file side of the binary saves, while the class's templates do the decoding and
 * encoding. A load passes through ResolvePath and ReadBytes, which fetches the bytes or sets the
 * state that tells a missing file from a damaged one; a save ends in WriteBytes. SetAside and
 * CopyAside keep a bad or partly read file under a stamped name from AsideName.
 */
#include "data/persist/NormalSerializaed.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "core/save/SaveFile.h"
#include "core/save/SaveFileOps.h"
#include "data/persist/DataManager.h"
#include "data/persist/UnreadableSave.h"
#include "engine/base/Debug.h"
#include "engine/platform/DataFile.h"
#include "engine/loop/RealClock.h"

namespace Nq::Game::Data {

namespace fs = std::filesystem;
using TesselEngine::Debug;
using TesselEngine::LogKind;

std::string NormalSerializaed::ResolvePath(const std::string& path, bool isResPath) {
    return (isResPath ? FileHelper::Combine(DataManager::Instance().PackagedDataPath(), path) : path) +
           std::string(extension);
}

void NormalSerializaed::LogLoad(std::string_view typeName, const std::string& file) {
    Debug::Log("[NormalSerializaed] Load<" + std::string(typeName) + "> " + file);
}

void NormalSerializaed::LogSave(std::string_view typeName, const std::string& file) {
    Debug::Log("[NormalSerializaed] Save<" + std::string(typeName) + "> " + file);
}

// The result is false in every case, so a caller can log and fail in one return statement.
bool NormalSerializaed::LogSaveFailed(const std::string& file, const std::string& why) {
    Debug::LogFormat(LogKind::Error, "[NormalSerializaed] cannot write {0}: {1}", file, why);
    return false;
}

// On success the state is left alone: Load sets it to Read only once the bytes have also decoded.
bool NormalSerializaed::ReadBytes(LoadResult& r, std::vector<uint8_t>& bytes) {
    TesselEngine::DataFileStatus status = TesselEngine::DataFileStatus::Missing;
    if (SaveFile::Read(r.file, bytes, &r.error, &status)) return true;
    switch (status) {
    case TesselEngine::DataFileStatus::Missing: r.state = LoadState::Missing; break;
    case TesselEngine::DataFileStatus::Unreadable:
        // There, but it cannot be opened or read: never moved aside (see UnreadableSave.h).
        r.state = LoadState::Damaged;
        // The prefix must come first, because IsUnreadableSave looks for it at position 0 of the
        // error.
        r.error = std::string(kUnreadableSave) + r.error;
        break;
    default: r.state = LoadState::Damaged; break;  // no regular file, or far too large
    }
    return false;
}

bool NormalSerializaed::WriteBytes(const std::string& file, std::span<const uint8_t> bytes) {
    std::string why;
    if (!SaveFile::Write(file, bytes, &why)) return LogSaveFailed(file, why);
    return true;
}

// With tag "damaged", a taken name gets "-1", then "-2", until one is free. symlink_status does
// not follow links, so a dangling link also counts as taken.
std::string NormalSerializaed::AsideName(const std::string& file, const std::string& tag) {
    const std::time_t now = TesselEngine::RealClock::Now().time_since_epoch() / std::chrono::seconds(1);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    // The stamp is 16 characters plus the terminator, well within the 32 bytes.
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    std::error_code ec;
    const std::string base = file + "." + tag + "-" + stamp;
    std::string target = base;
    // Two copies within one second keep apart too.
    for (int n = 1; fs::exists(fs::symlink_status(target, ec)); ++n) target = base + "-" + std::to_string(n);
    return target;
}

// The new name only adds a suffix to the path, so the file stays in its folder.
std::string NormalSerializaed::SetAside(const std::string& file) {
    const std::string target = AsideName(file, "damaged");
    std::string why;
    if (!SaveFile::Ops().Rename(file, target, why)) {
        Debug::LogFormat(LogKind::Error, "[NormalSerializaed] cannot set aside the damaged save {0}: {1}", file, why);
        return {};
    }
    return target;
}

// Writes the bytes kept by the load, so the original is neither read again nor moved.
std::string NormalSerializaed::CopyAside(const std::string& file, std::span<const uint8_t> bytes) {
    const std::string target = AsideName(file, "partial");
    std::string why;
    if (!SaveFile::Write(target, bytes, &why)) {
        Debug::LogFormat(LogKind::Error, "[NormalSerializaed] cannot copy aside the partial save {0}: {1}", file, why);
        return {};
    }
    return target;
}

} // namespace Nq::Game::Data
