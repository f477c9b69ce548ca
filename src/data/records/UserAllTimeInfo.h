#pragma once
// The timed boosts of every branch (store UserTimeData, key -1).
#include <memory>
#include <vector>

#include "core/save/SaveClass.h"
#include "data/persist/UserBaseInfo.h"
#include "data/records/UserBranchTimeInfo.h"

namespace Nq::Game::Data {

class UserAllTimeInfo : public UserBaseInfo {
public:
    std::vector<std::shared_ptr<UserBranchTimeInfo>> UserBranchTimeInfoList;

    UserBranchTimeInfo* GetUserBranchTimeInfo(int mapId, int branchId) const;

    static const SaveClass<UserAllTimeInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
