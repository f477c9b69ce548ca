#pragma once
// The ants of a map: store of UserAntInfos, keyed by map id.
#include "data/persist/UserBaseDate.h"
#include "data/records/UserAntInfos.h"

namespace Nq::Game::Data {

class UserAllAntData : public UserBaseDate<UserAntInfos> {
public:
    static constexpr const char* kTypeName = "UserAllAntData";
};

} // namespace Nq::Game::Data
