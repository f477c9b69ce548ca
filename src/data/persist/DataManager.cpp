/*
 * Holds the two root folders for data documents and decides what becomes of a save that did not
 * read back cleanly. An unreadable file stays where it is, a damaged one is moved aside, and a
 * partially read one is copied. Both helpers answer with a bool: false means the bytes on disk are
 * the sole copy, so the result has to reach whoever saves next.
 */
#include "data/persist/DataManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/loop/Application.h"
#include "engine/base/Debug.h"
#include "data/persist/UnreadableSave.h"

#ifndef TW_DEFAULT_ASSETS_DIR
#define TW_DEFAULT_ASSETS_DIR "assets"
#endif

namespace Nq::Game::Data {
DataManager& DataManager::Instance() {
    static DataManager instance;
    return instance;
}

DataManager::DataManager() : m_PackagedDataPath(TW_DEFAULT_ASSETS_DIR) {}

const std::string& DataManager::PersistentDataPath() const {
    // The fallback is looked up on each call and not stored, so setting an empty path brings it
    // back.
    return m_PersistentDataPath.empty() ? TesselEngine::Application::persistentDataPath() : m_PersistentDataPath;
}

bool DataManager::SetAsideDamaged(const NormalSerializaed::LoadResult& r) {
    // Tested before SetAside, because moving the file would contradict the log line, which says
    // the save is left in place.
    if (IsUnreadableSave(r)) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error,
                                       "[DataManager] save {0} is {1}; left in place, and its store is not written "
                                       "in this run",
                                       r.file, r.error);
        return false;  // the caller keeps it: never written over
    }
    const std::string moved = NormalSerializaed::SetAside(r.file);
    // An empty name means the move failed and the file still has its old path; LoadDocument turns
    // this false into *keptDamaged when given that pointer.
    if (moved.empty()) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error,
                                       "[DataManager] damaged save {0} kept in place, not overwritten: {1}", r.file,
                                       r.error);
        return false;
    }
    TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error,
                                   "[DataManager] damaged save {0} set aside as {1}, starting afresh: {2}", r.file,
                                   moved, r.error);
    return true;
}

bool DataManager::CopyAsidePartial(const NormalSerializaed::LoadResult& partial) {
    // The copy is made from the bytes held in memory, so it matches what was parsed even if the
    // file has changed since.
    const std::string copy = NormalSerializaed::CopyAside(partial.file, partial.bytes);
    if (copy.empty()) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error,
                                       "[DataManager] partial save {0} not overwritten: no copy could be kept",
                                       partial.file);
        return false;
    }
    auto list = [](const std::vector<std::string>& members) {
        // With one unknown member and nothing missing, the log reads "missing members: none".
        return members.empty() ? std::string("none") : fmt::format("{}", fmt::join(members, ", "));
    };
    TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Warning,
                                   "[DataManager] save {0} was read with unknown members: {1}; missing members: {2}; "
                                   "copied aside as {3} before it is overwritten",
                                   partial.file, list(partial.unknownMembers), list(partial.missingMembers), copy);
    return true;
}

void DataManager::SetPersistentDataPath(std::string path) { m_PersistentDataPath = std::move(path); }
void DataManager::SetPackagedDataPath(std::string path) { m_PackagedDataPath = std::move(path); }

void DataManager::LogLoadFailed(std::string_view filePath, std::string_view fileName) {
    TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "DataManager LoadData filePath:{0}  fileName:{1} failled",
                                   filePath, fileName);
}

void DataManager::LogNoSerializer(SerializaedType serType) {
    TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "DataManager: no serializer for type {0}",
                                   static_cast<int>(serType));
}

} // namespace Nq::Game::Data
