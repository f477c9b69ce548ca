#pragma once
#include <string_view>
#include <vector>

#include "data/persist/FixedBaseData.h"
#include "data/tables/GardenBaseInfo.h"

namespace Nq::Game::Data {

// The garden of a map (document GardenBaseInfo, key = map id). Lookups do not log.
class GardenData : public FixedBaseData<GardenBaseInfo> {
public:
    static constexpr std::string_view kTypeName = "GardenData";

    const GardenItemBaseInfo* GetGardenItemBaseInfo(int mapId, int itemId) {
        return GetInfo(mapId)->GetGardenItemBaseInfo(itemId);
    }
    const ::GardenSeqBaseInfo* GetGardenSeqBaseInfo(int mapId, int SeqId) {
        return GetInfo(mapId)->GetGardenSeqBaseInfo(SeqId);
    }
    std::vector<const GardenItemBaseInfo*> GetItemBaseInfoByType(int mapId, GardenItemType itemtype) {
        return GetInfo(mapId)->GetItemBaseInfoByType(itemtype);
    }
};

} // namespace Nq::Game::Data
