#pragma once
// A room's state. There is no member 5.

namespace Nq::Game::Data {

enum class UserHouseStatus : int {
    UHS_UnLock = 1,
    UHS_DigComp = 2,
    UHS_DigPause = 3,
    UHS_Building = 4,
    UHS_Opened = 6,
    UHS_Renting = 7,
};

} // namespace Nq::Game::Data
