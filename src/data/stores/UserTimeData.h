#pragma once
// The timed boosts of every branch: store of UserAllTimeInfo, key -1.
#include "data/persist/UserBaseDate.h"
#include "data/records/UserAllTimeInfo.h"

namespace Nq::Game::Data {

class UserTimeData : public UserBaseDate<UserAllTimeInfo> {
public:
    static constexpr const char* kTypeName = "UserTimeData";

    // The boosts of one branch from the record under key -1, or null.
    UserBranchTimeInfo* GetUserBranchTimeInfo(int mapId, int branchId) {
        return GetInfo(-1)->GetUserBranchTimeInfo(mapId, branchId);
    }
};

} // namespace Nq::Game::Data
