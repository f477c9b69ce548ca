#pragma once
#include <string_view>
#include <vector>

#include "data/persist/FixedBaseData.h"
#include "data/tables/MapBranchInfos.h"

namespace Nq::Game::Data {

// Branches of all maps (one document, key -1).
class MapBranchData : public FixedBaseData<MapBranchInfos> {
public:
    static constexpr std::string_view kTypeName = "MapBranchData";

    // Null without a log on a miss.
    const MapBranchBaseInfo* GetBranchBaseInfo(int mapId, int branchId);
    // The document's own list, sorted by SeqId in place on the first call of the run.
    std::vector<MapBranchBaseInfo>& GetSortInfo();
};

} // namespace Nq::Game::Data
