#pragma once
// Every save store of the game, one entry each. The save tool checks the files of these
// stores against their record classes; tests walk them. A new store is added here.
#include "data/UserAllAnimsData.h"
#include "data/UserAllAntData.h"
#include "data/UserAllBuildData.h"
#include "data/UserAllHouseData.h"
#include "data/UserBackPackData.h"
#include "data/UserData.h"
#include "data/UserGardenData.h"
#include "data/UserMapData.h"
#include "data/UserMedalData.h"
#include "data/UserResData.h"
#include "data/UserShopBuyData.h"
#include "data/UserShopData.h"
#include "data/UserSnackStandData.h"
#include "data/UserTimeData.h"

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
