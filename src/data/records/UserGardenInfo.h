#pragma once
// The garden of one map (store UserGardenData, key = map id): whether it is open, its items
// and the purchase steps bought.
#include <memory>
#include <vector>

#include "core/save/SaveClass.h"
#include "data/persist/UserBaseInfo.h"
#include "data/records/UserGardenItemInfo.h"

namespace Nq::Game::Data {

class UserGardenInfo : public UserBaseInfo {
public:
    int MapId = 1;
    bool IsUnlock = false;
    std::vector<std::shared_ptr<UserGardenItemInfo>> UserGardenItemInfo_List;
    std::vector<int> UnlockGardenSeq_List;

    UserGardenInfo() = default;
    explicit UserGardenInfo(int mapId) : MapId(mapId) {}
    UserGardenItemInfo* GetUserGardenItemInfo(int itemId) const;
    std::vector<std::shared_ptr<UserGardenItemInfo>> GetUserItemInfoByType(GardenItemType itemtype) const;

    static const SaveClass<UserGardenInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
