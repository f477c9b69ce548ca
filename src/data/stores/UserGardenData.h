#pragma once
// The garden of a map: store of UserGardenInfo, keyed by map id.
#include "data/persist/UserBaseDate.h"
#include "data/records/UserGardenInfo.h"

namespace Nq::Game::Data {

class UserGardenData : public UserBaseDate<UserGardenInfo> {
public:
    static constexpr const char* kTypeName = "UserGardenData";
};

} // namespace Nq::Game::Data
