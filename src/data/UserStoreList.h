#pragma once
// Every save store of the game, one entry each. The save tool checks the files of these
// stores against their record classes; tests walk them. A new store is added here.
#include "data/UserResData.h"

namespace Nq::Game::Data {

template <class... Stores>
struct UserStoreList {
    // f.template operator()<Store>() for every store, in list order.
    template <class F>
    static void ForEach(F&& f) {
        (f.template operator()<Stores>(), ...);
    }
};

using AllUserStores = UserStoreList<UserResData>;

} // namespace Nq::Game::Data
