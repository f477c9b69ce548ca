#include "data/persist/DataManager.h"

#include "engine/loop/Application.h"
#include "engine/base/Debug.h"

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
    return m_PersistentDataPath.empty() ? TesselEngine::Application::persistentDataPath() : m_PersistentDataPath;
}

bool DataManager::SetAsideDamaged(const NormalSerializaed::LoadResult& r) {
    const std::string moved = NormalSerializaed::SetAside(r.file);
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
