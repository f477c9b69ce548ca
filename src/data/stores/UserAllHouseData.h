#pragma once
// The rooms of a map: store of UserHouseInfos, keyed by map id.
#include "data/persist/UserBaseDate.h"
#include "data/records/UserHouseInfos.h"

namespace Nq::Game::Data {

class UserAllHouseData : public UserBaseDate<UserHouseInfos> {
public:
    static constexpr const char* kTypeName = "UserAllHouseData";
};

} // namespace Nq::Game::Data
