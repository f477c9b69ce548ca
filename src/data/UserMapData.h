#pragma once
// The maps and opened branches: store of UserMapInfos, key -1.
#include "data/UserBaseDate.h"
#include "data/UserMapInfos.h"

namespace Nq::Game::Data {

class UserMapData : public UserBaseDate<UserMapInfos> {
public:
    static constexpr const char* kTypeName = "UserMapData";
};

} // namespace Nq::Game::Data
