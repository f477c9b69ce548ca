#pragma once
// The props in the backpack: store of UserBackPackInfo, key -1.
#include "data/persist/UserBaseDate.h"
#include "data/records/UserBackPackInfo.h"

namespace Nq::Game::Data {

class UserBackPackData : public UserBaseDate<UserBackPackInfo> {
public:
    static constexpr const char* kTypeName = "UserBackPackData";
};

} // namespace Nq::Game::Data
