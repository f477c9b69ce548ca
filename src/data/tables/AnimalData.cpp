/*
 * Fetches the document of a map and searches it for animals, logging an error when one is missing.
 */
#include "data/tables/AnimalData.h"

#include "engine/base/Debug.h"

namespace Nq::Game::Data {

const AnimalBaseInfo* AnimalData::GetAnimalBaseInfo(int mapId, int animalId) {
    const AnimalBaseInfo* row = GetInfo(mapId)->GetAnimalBaseInfo(animalId);
    if (!row)
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "获取单个动物基础信息错误 ： 地图[{0}] 动物编号[{1}]",
                                       mapId, animalId);
    // Still null after the log line, so callers must check it.
    return row;
}

// Returns the document's own list, not a copy.
const std::vector<AnimalBaseInfo>& AnimalData::GetAllAnimalBaseInfo(int mapId) {
    return GetInfo(mapId)->AnimalBaseInfo_List;
}

} // namespace Nq::Game::Data
