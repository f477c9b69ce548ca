#pragma once
// The dig-and-build jobs of one map (store UserAllBuildData, key = map id) and the
// per-branch dig-time counters.
#include <memory>
#include <vector>

#include "data/persist/UserBaseInfo.h"
#include "data/records/UserBuildInfo.h"
#include "data/records/UserBuildTime.h"

namespace Nq::Game::Data {

class UserBuildInfos : public UserBaseInfo {
public:
    int MapId = 0;
    std::vector<std::shared_ptr<UserBuildInfo>> UserBuildInfo_List;
    std::vector<std::shared_ptr<UserBuildTime>> UserBuildTime_List;
    int CurAccDigTime = 0;

    UserBuildInfo* GetUserBuildInfo(int branchId) const;
    UserBuildTime* GetUserBuildTime(int branchId) const;

    static const SaveClass<UserBuildInfos>& SaveClassInfo();
};

} // namespace Nq::Game::Data
