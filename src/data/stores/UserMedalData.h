#pragma once
// The medals: store of UseMedalInfos, key -1.
#include "data/persist/UserBaseDate.h"
#include "data/records/UseMedalInfos.h"

namespace Nq::Game::Data {

class UserMedalData : public UserBaseDate<UseMedalInfos> {
public:
    static constexpr const char* kTypeName = "UserMedalData";
};

} // namespace Nq::Game::Data
