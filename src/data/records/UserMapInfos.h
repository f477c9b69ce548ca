#pragma once
// The maps and opened branches (store UserMapData, key -1). The map and branch opened at
// start are always 1 and 1.
#include <memory>
#include <vector>

#include "core/save/SaveClass.h"
#include "data/persist/UserBaseInfo.h"
#include "data/records/UserMapInfo.h"

namespace Nq::Game::Data {

class UserMapInfos : public UserBaseInfo {
public:
    int LastInfoMapId = 1;
    int LastInfoBranchId = 1;
    std::vector<std::shared_ptr<UserMapInfo>> UserMapInfo_List;

    UserMapInfo* GetUserMapInfo(int mapId) const;
    UserBanchInfo* GetUserBanchInfo(int mapId, int branchId) const;

    static const SaveClass<UserMapInfos>& SaveClassInfo();
};

} // namespace Nq::Game::Data
