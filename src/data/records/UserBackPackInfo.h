#pragma once
// The props in the backpack (store UserBackPackData, key -1).
#include <memory>
#include <string_view>
#include <vector>

#include "core/save/SaveClass.h"
#include "data/persist/UserBaseInfo.h"
#include "data/records/UserPropInfo.h"

namespace Nq::Game::Data {

class UserBackPackInfo : public UserBaseInfo {
public:
    std::vector<std::shared_ptr<UserPropInfo>> UserPropInfos;

    UserPropInfo* GetUserPropInfo(std::string_view porpUid) const;

    static const SaveClass<UserBackPackInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
