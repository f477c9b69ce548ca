#pragma once
// The props in the backpack: store of UserBackPackInfo, key -1.
#include <string_view>

#include "data/persist/UserBaseDate.h"
#include "data/records/UserBackPackInfo.h"

namespace Nq::Game::Data {

class UserBackPackData : public UserBaseDate<UserBackPackInfo> {
public:
    static constexpr const char* kTypeName = "UserBackPackData";

    // The stack with that PropUid from the record under key -1, or null.
    UserPropInfo* GetUserPropInfo(std::string_view porpUId) { return GetInfo(-1)->GetUserPropInfo(porpUId); }
};

} // namespace Nq::Game::Data
