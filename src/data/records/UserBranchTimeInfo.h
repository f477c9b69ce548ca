#pragma once
// The timed boosts of one branch and which of their buttons are available there.
#include <memory>

#include "core/save/SaveClass.h"
#include "data/records/UserTimeInfo.h"

namespace Nq::Game::Data {

class UserBranchTimeInfo {
public:
    int MapId = 0;
    int BranchId = 0;
    std::shared_ptr<UserTimeInfo> DoubleProfits = std::make_shared<UserTimeInfo>();
    std::shared_ptr<UserTimeInfo> AutoClean = std::make_shared<UserTimeInfo>();
    std::shared_ptr<UserTimeInfo> AutoCollect = std::make_shared<UserTimeInfo>();
    std::shared_ptr<UserTimeInfo> AutoPublicity = std::make_shared<UserTimeInfo>();
    bool isDoubleProfitsActive = false;
    bool isAutoCleanActive = false;
    bool isAutoCollectActive = false;
    bool isAutoPubblicityActive = false;

    UserBranchTimeInfo() = default;
    // New boosts; the buttons are available at once except on map 1 branch 1, where the
    // tutorial and the first rooms reveal them.
    UserBranchTimeInfo(int mapId, int branchId);

    static const SaveClass<UserBranchTimeInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
