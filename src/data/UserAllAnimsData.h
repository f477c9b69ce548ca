#pragma once
// The customers of a map: store of UserAnimInfos, keyed by map id.
#include "data/UserBaseDate.h"
#include "data/UserAnimInfos.h"

namespace Nq::Game::Data {

class UserAllAnimsData : public UserBaseDate<UserAnimInfos> {
public:
    static constexpr const char* kTypeName = "UserAllAnimsData";
};

} // namespace Nq::Game::Data
