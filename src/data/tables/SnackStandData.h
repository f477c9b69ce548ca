#pragma once
#include <string_view>

#include "data/persist/FixedBaseData.h"
#include "data/tables/SnackStandInfos.h"

namespace Nq::Game::Data {

// Snack stands of a map (document SnackStandInfos, key = map id).
class SnackStandData : public FixedBaseData<SnackStandInfos> {
public:
    static constexpr std::string_view kTypeName = "SnackStandData";

    // Null without a log on a miss.
    const SnackStandBaseInfo* GetSnackStandBaseInfo(int mapId, int branchId) {
        return GetInfo(mapId)->GetSnackStandBaseInfo(branchId);
    }
};

} // namespace Nq::Game::Data
