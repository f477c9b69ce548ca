#pragma once
// The maps and opened branches: store of UserMapInfos, key -1.
#include "data/persist/UserBaseDate.h"
#include "data/records/UserMapInfos.h"

namespace Nq::Game::Data {

class UserMapData : public UserBaseDate<UserMapInfos> {
public:
    static constexpr const char* kTypeName = "UserMapData";
};

} // namespace Nq::Game::Data
