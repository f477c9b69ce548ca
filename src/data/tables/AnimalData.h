#pragma once
#include <string_view>
#include <vector>

#include "data/tables/AnimalBaseInfos.h"
#include "data/persist/FixedBaseData.h"

namespace Nq::Game::Data {

// Customer kinds of a map (document AnimalBaseInfos, key = map id).
class AnimalData : public FixedBaseData<AnimalBaseInfos> {
public:
    static constexpr std::string_view kTypeName = "AnimalData";

    // Logs "获取单个动物基础信息错误 ： ..." on a miss.
    const AnimalBaseInfo* GetAnimalBaseInfo(int mapId, int animalId);
    const std::vector<AnimalBaseInfo>& GetAllAnimalBaseInfo(int mapId);
};

} // namespace Nq::Game::Data
