#pragma once
#include <string_view>
#include <vector>

#include "data/tables/AntBaseInfos.h"
#include "data/persist/FixedBaseData.h"

namespace Nq::Game::Data {

// Ant levels and waiter ants (document AntBaseInfos, key = map id). Lookups do not log.
class AntData : public FixedBaseData<AntBaseInfos> {
public:
    static constexpr std::string_view kTypeName = "AntData";

    const AntEntity* GetAntEntity(int mapId, AntType antType, int antLv) {
        return GetInfo(mapId)->GetAntEntity(antType, antLv);
    }
    // Null (not an empty list) when the level has no entity.
    const std::vector<AntProperty>* GetPropByLv(int mapId, AntType antType, int antLv) {
        const AntEntity* e = GetAntEntity(mapId, antType, antLv);
        return e ? &e->AntPropertysList : nullptr;
    }
    const AntWaiterEntity* GetAntWaiterEntity(int mapId, int branchId, WaiterAntType waiterAntType) {
        return GetInfo(mapId)->GetAntWaiterEntity(branchId, waiterAntType);
    }
    std::vector<const AntWaiterEntity*> GetBranchAllAntWaiterEntity(int mapId, int branchId) {
        return GetInfo(mapId)->GetAllAntWaiterEntity(branchId);
    }
};

} // namespace Nq::Game::Data
