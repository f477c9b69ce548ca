#pragma once
// The customers of one map (store UserAllAnimsData, key = map id), one entry per branch.
#include <memory>
#include <vector>

#include "core/save/SaveClass.h"
#include "data/persist/UserBaseInfo.h"
#include "data/records/UserBranchAnimInfo.h"

namespace Nq::Game::Data {

class UserAnimInfos : public UserBaseInfo {
public:
    int MapId = 0;
    std::vector<std::shared_ptr<UserBranchAnimInfo>> UserBranchAnimInfo_List;

    UserBranchAnimInfo* GetUserBranchAnimInfo(int branchId) const;
    // Null when the branch entry or the rent is missing.
    AnimRentInfo* GetUserAnimRentInfo(int branchId, int houseId) const;
    UserAnimInfo* GetAnimalInfo(int branchId, int animId) const;

    static const SaveClass<UserAnimInfos>& SaveClassInfo();
};

} // namespace Nq::Game::Data
