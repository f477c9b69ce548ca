/*
 * Holds the one table root of the process and can read the tables ahead of their first use.
 * LoadAllTables goes through GetData, which creates a table object or returns the one filed under
 * its class name, and then asks that object for one document by key. The key is the map id for
 * tables that vary by map and a fixed number for the others.
 */
#include "data/persist/ModelDataRoot.h"

#include "data/tables/AnimalData.h"
#include "data/tables/AntData.h"
#include "data/tables/EquationData.h"
#include "data/tables/GardenData.h"
#include "data/tables/GuideData.h"
#include "data/tables/HouseData.h"
#include "data/tables/HouseTypeData.h"
#include "data/tables/LanguageTextData.h"
#include "data/tables/MapBranchData.h"
#include "data/tables/MedalData.h"
#include "data/tables/MedalGetData.h"
#include "data/tables/ParamsData.h"
#include "data/tables/RandomEventData.h"
#include "data/tables/ShopData.h"
#include "data/tables/SnackStandData.h"

namespace Nq::Game::Data {

ModelDataRoot& ModelDataRoot::Instance() {
    // Built on the first call; the language makes that construction thread-safe, but the table map
    // inside has no lock.
    static ModelDataRoot instance;
    return instance;
}

void ModelDataRoot::LoadAllTables(int mapId) {
    GetData<AnimalData>().GetInfo(mapId);
    GetData<AntData>().GetInfo(mapId);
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
    GetData<RandomEventData>().GetInfo(1);
    GetData<ShopData>().GetInfo(-1);
    GetData<SnackStandData>().GetInfo(mapId);
}

} // namespace Nq::Game::Data
