/*
 * Keeps the two root folders that the loading and saving templates build on, and writes their
 * error lines. The single instance picks default roots when first used; the setters replace them
 * for later calls, but documents already on disk are not moved.
 */
#include "data/DataManager.h"

#include <cstdlib>

#include "engine/Debug.h"

#ifndef TW_DEFAULT_ASSETS_DIR
// Applies only when the build doesn't define the folder itself. Being relative, it depends on the
// working directory.
#define TW_DEFAULT_ASSETS_DIR "assets"
#endif

namespace Nq::Game::Data {
namespace {

// A variable that is set but empty counts as unset and falls through to the next choice. With
// HOME=/home/u and no XDG_DATA_HOME the result is /home/u/.local/share/tunnelwork.
std::string DefaultPersistentDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tunnelwork";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tunnelwork";
    return "tunnelwork-data";
}

} // namespace

DataManager& DataManager::Instance() {
    // Built on the first call, so later changes to the environment don't alter the default path.
    static DataManager instance;
    return instance;
}

DataManager::DataManager() : m_PersistentDataPath(DefaultPersistentDataPath()), m_PackagedDataPath(TW_DEFAULT_ASSETS_DIR) {}

void DataManager::SetPersistentDataPath(std::string path) { m_PersistentDataPath = std::move(path); }
void DataManager::SetPackagedDataPath(std::string path) { m_PackagedDataPath = std::move(path); }

void DataManager::LogLoadFailed(std::string_view filePath, std::string_view fileName) {
    TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "DataManager LoadData filePath:{0}  fileName:{1} failled",
                                   filePath, fileName);
}

// Load with an unsupported type logs this line and then the load failure as well; Save logs only
// this one.
void DataManager::LogNoSerializer(SerializaedType serType) {
    TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "DataManager: no serializer for type {0}",
                                   static_cast<int>(serType));
}

} // namespace Nq::Game::Data
