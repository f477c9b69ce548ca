/*
 * Records purchases as a list of ids and four independent flags; a new record has an empty list
 * and every flag false.
 */
#pragma once
// Permanent purchases (store UserShopBuyData, key -1).
#include <vector>

#include "core/save/SaveClass.h"
#include "data/persist/UserBaseInfo.h"

namespace Nq::Game::Data {

class UserShopBuyInfo : public UserBaseInfo {
public:
    std::vector<int> AlreadyBuyGitBag_List;
    bool IsDobleIcome = false;
    bool IsCleanForever = false;
    bool IsCollectMoneyForever = false;
    bool IsAntAddSpeed = false;

    static const SaveClass<UserShopBuyInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
