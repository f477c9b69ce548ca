#pragma once
// Every save store of the game, one entry each. The save tool checks the files of these
// stores against their record classes; tests walk them. A new store is added here.
#include "data/stores/UserAllAnimsData.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllBuildData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserBackPackData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserGardenData.h"
#include "data/stores/UserMapData.h"
#include "data/stores/UserMedalData.h"
#include "data/stores/UserResData.h"
#include "data/stores/UserShopBuyData.h"
#include "data/stores/UserShopData.h"
#include "data/stores/UserSnackStandData.h"
#include "data/stores/UserTimeData.h"

namespace Nq::Game::Data {

template <class... Stores>
struct UserStoreList {
    // f.template operator()<Store>() for every store, in list order.
    template <class F>
    static void ForEach(F&& f) {
        (f.template operator()<Stores>(), ...);
    }
};

using AllUserStores = UserStoreList<UserData, UserResData, UserMapData, UserTimeData, UserBackPackData, UserShopData,
                                    UserShopBuyData, UserMedalData, UserAllHouseData, UserAllBuildData, UserAllAntData,
                                    UserAllAnimsData, UserGardenData, UserSnackStandData>;

} // namespace Nq::Game::Data
