#pragma once
// The timed boosts of every branch: store of UserAllTimeInfo, key -1.
#include "data/persist/UserBaseDate.h"
#include "data/records/UserAllTimeInfo.h"

namespace Nq::Game::Data {

class UserTimeData : public UserBaseDate<UserAllTimeInfo> {
public:
    static constexpr const char* kTypeName = "UserTimeData";
};

} // namespace Nq::Game::Data
