#pragma once
// The currencies store: one UserResInfo, key -1.
#include "data/persist/UserBaseDate.h"
#include "data/records/UserResInfo.h"

namespace Nq::Game::Data {

class UserResData : public UserBaseDate<UserResInfo> {
public:
    static constexpr const char* kTypeName = "UserResData";
};

} // namespace Nq::Game::Data
