#pragma once
// The customers of a map: store of UserAnimInfos, keyed by map id.
#include "data/persist/UserBaseDate.h"
#include "data/records/UserAnimInfos.h"

namespace Nq::Game::Data {

class UserAllAnimsData : public UserBaseDate<UserAnimInfos> {
public:
    static constexpr const char* kTypeName = "UserAllAnimsData";
};

} // namespace Nq::Game::Data
