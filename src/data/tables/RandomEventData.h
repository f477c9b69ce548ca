#pragma once
#include <string_view>
#include <vector>

#include "data/persist/FixedBaseData.h"
#include "data/tables/RandomEventBaseInfos.h"

namespace Nq::Game::Data {

// Random events (document RandomEventBaseInfos; the game always reads key 1).
class RandomEventData : public FixedBaseData<RandomEventBaseInfos> {
public:
    static constexpr std::string_view kTypeName = "RandomEventData";

    const std::vector<RandomEventBaseInfo>& GetAllRandomEventBaseInfo(int mapId) {
        return GetInfo(mapId)->RandomEventBaseInfoList;
    }
    const RandomEventBaseInfo* GetRandomEventBaseInfo(int eventId, int mapId) {
        return GetInfo(mapId)->GetRandomEventBaseInfo(eventId);
    }
};

} // namespace Nq::Game::Data
