#pragma once
// The player's global state: store of UserInfo, key -1.
#include "data/UserBaseDate.h"
#include "data/UserInfo.h"

namespace Nq::Game::Data {

class UserData : public UserBaseDate<UserInfo> {
public:
    static constexpr const char* kTypeName = "UserData";
};

} // namespace Nq::Game::Data
