#include "data/tables/MapBranchData.h"

#include <algorithm>

namespace Nq::Game::Data {

const MapBranchBaseInfo* MapBranchData::GetBranchBaseInfo(int mapId, int branchId) {
    return FindFirst(GetInfo(-1)->MapBranchBaseInfo_List,
                     [&](const MapBranchBaseInfo& r) { return r.MapId == mapId && r.BranchId == branchId; });
}

std::vector<MapBranchBaseInfo>& MapBranchData::GetSortInfo() {
    MapBranchInfos& doc = *GetInfo(-1);
    if (!doc.IsSorted) {
        std::sort(doc.MapBranchBaseInfo_List.begin(), doc.MapBranchBaseInfo_List.end(),
                  [](const MapBranchBaseInfo& a, const MapBranchBaseInfo& b) { return a.SeqId < b.SeqId; });
        doc.IsSorted = true;
    }
    return doc.MapBranchBaseInfo_List;
}

} // namespace Nq::Game::Data
