#pragma once
// The dig-and-build jobs of a map: store of UserBuildInfos, keyed by map id.
#include "data/persist/UserBaseDate.h"
#include "data/records/UserBuildInfos.h"

namespace Nq::Game::Data {

class UserAllBuildData : public UserBaseDate<UserBuildInfos> {
public:
    static constexpr const char* kTypeName = "UserAllBuildData";
};

} // namespace Nq::Game::Data
