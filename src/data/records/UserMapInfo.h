#pragma once
// One map the player has reached: its opened branches and when the player last left it.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/save/SaveClass.h"
#include "data/records/UserBanchInfo.h"

namespace Nq::Game::Data {

class UserMapInfo {
public:
    int MapId = 0;
    std::vector<std::shared_ptr<UserBanchInfo>> CurOpenBranchs;
    std::int64_t OfflineTime = 0;

    UserMapInfo() = default;
    // An entry with no branches, left "now" on the real clock.
    explicit UserMapInfo(int mapId);

    static const SaveClass<UserMapInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
