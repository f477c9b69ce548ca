#pragma once
// Permanent purchases: store of UserShopBuyInfo, key -1.
#include "data/persist/UserBaseDate.h"
#include "data/records/UserShopBuyInfo.h"

namespace Nq::Game::Data {

class UserShopBuyData : public UserBaseDate<UserShopBuyInfo> {
public:
    static constexpr const char* kTypeName = "UserShopBuyData";
};

} // namespace Nq::Game::Data
