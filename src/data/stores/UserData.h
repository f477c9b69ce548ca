#pragma once
// The player's global state: store of UserInfo, key -1.
#include "data/persist/UserBaseDate.h"
#include "data/records/UserInfo.h"

namespace Nq::Game::Data {

class UserData : public UserBaseDate<UserInfo> {
public:
    static constexpr const char* kTypeName = "UserData";
};

} // namespace Nq::Game::Data
