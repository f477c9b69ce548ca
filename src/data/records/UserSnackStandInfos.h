#pragma once
// The snack stands of one map (store UserSnackStandData, key = map id).
#include <memory>
#include <vector>

#include "core/save/SaveClass.h"
#include "data/persist/UserBaseInfo.h"
#include "data/records/UserSnackStandInfo.h"

namespace Nq::Game::Data {

class UserSnackStandInfos : public UserBaseInfo {
public:
    int MapId = 0;
    std::vector<std::shared_ptr<UserSnackStandInfo>> UserSnackStandInfo_List;

    UserSnackStandInfos() = default;
    explicit UserSnackStandInfos(int mapId) : MapId(mapId) {}
    UserSnackStandInfo* GetUserSnackStandInfo(int branchId) const;

    static const SaveClass<UserSnackStandInfos>& SaveClassInfo();
};

} // namespace Nq::Game::Data
