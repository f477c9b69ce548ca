#pragma once
// The snack stands of a map: store of UserSnackStandInfos, keyed by map id.
#include "data/persist/UserBaseDate.h"
#include "data/records/UserSnackStandInfos.h"

namespace Nq::Game::Data {

class UserSnackStandData : public UserBaseDate<UserSnackStandInfos> {
public:
    static constexpr const char* kTypeName = "UserSnackStandData";
};

} // namespace Nq::Game::Data
