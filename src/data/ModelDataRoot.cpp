/*
 * Gives access to the one shared root of the table stores and asks fifteen of them for their data
 * in one pass. Each store is reached by its type through GetData and then queried through GetInfo
 * with a key.
 */
#include "data/ModelDataRoot.h"

#include "data/AnimalData.h"
#include "data/AntData.h"
#include "data/EquationData.h"
#include "data/GardenData.h"
#include "data/GuideData.h"
#include "data/HouseData.h"
#include "data/HouseTypeData.h"
#include "data/LanguageTextData.h"
#include "data/MapBranchData.h"
#include "data/MedalData.h"
#include "data/MedalGetData.h"
#include "data/ParamsData.h"
#include "data/RandomEventData.h"
#include "data/ShopData.h"
#include "data/SnackStandData.h"

namespace Nq::Game::Data {

ModelDataRoot& ModelDataRoot::Instance() {
    static ModelDataRoot instance;
    return instance;
}

// The results of GetInfo are dropped and nothing is returned, so a caller that needs a table must
// still query its store. A new table that should take part needs its own line here and its include
// above.
void ModelDataRoot::LoadAllTables(int mapId) {
    // The stores given mapId are queried for that map alone; call again with another id to request
    // another map.
    GetData<AnimalData>().GetInfo(mapId);
    GetData<AntData>().GetInfo(mapId);
    // This key is fixed at -1, so the same entry is requested whatever mapId is.
    GetData<EquationData>().GetInfo(-1);
    GetData<GardenData>().GetInfo(mapId);
    GetData<GuideData>().GetInfo(-1);
    GetData<HouseData>().GetInfo(mapId);
    GetData<HouseTypeData>().GetInfo(mapId);
    GetData<LanguageTextData>().GetInfo(-1);
    GetData<MapBranchData>().GetInfo(-1);
    GetData<MedalData>().GetInfo(-1);
    GetData<MedalGetData>().GetInfo(-1);
    GetData<ParamsData>().GetInfo(-1);
    // Uses the fixed key 1, neither mapId nor the -1 of the other map-independent requests.
    GetData<RandomEventData>().GetInfo(1);
    GetData<ShopData>().GetInfo(-1);
    GetData<SnackStandData>().GetInfo(mapId);
}

} // namespace Nq::Game::Data
