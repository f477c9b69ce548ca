#pragma once
// The timed gift offers: store of UserAllShopInfo, key -1.
#include "data/persist/UserBaseDate.h"
#include "data/records/UserAllShopInfo.h"

namespace Nq::Game::Data {

class UserShopData : public UserBaseDate<UserAllShopInfo> {
public:
    static constexpr const char* kTypeName = "UserShopData";

    // Every read renews the daily gifts and drops ended offers; a change marks the record.
    std::shared_ptr<UserAllShopInfo> GetInfo(int keyId) override {
        std::shared_ptr<UserAllShopInfo> info = UserBaseDate<UserAllShopInfo>::GetInfo(keyId);
        info->RefreshOnRead();
        return info;
    }
};

} // namespace Nq::Game::Data
