#pragma once
#include <string_view>
#include <vector>

#include "data/persist/FixedBaseData.h"
#include "data/tables/MedalBaseInfos.h"

namespace Nq::Game::Data {

// Medal thresholds of the ant skills (document MedalBaseInfos, key -1).
class MedalData : public FixedBaseData<MedalBaseInfos> {
public:
    static constexpr std::string_view kTypeName = "MedalData";

    // So named; returns the medal list of the document under `mapId`.
    const std::vector<MedalBaseInfo>& GetAllHouseTypeBaseInfo(int mapId) { return GetInfo(mapId)->MedalBaseInfo_List; }
};

} // namespace Nq::Game::Data
