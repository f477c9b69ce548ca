#pragma once
// The rooms of one map (store UserAllHouseData, key = map id), the researched diamond room
// types per branch, and the map's room-type lists.
#include <memory>
#include <vector>

#include "core/num/IdleNum.h"
#include "data/tables/DataEnums.h"
#include "data/persist/UserBaseInfo.h"
#include "data/records/UserDiamondHouseTypeInfo.h"
#include "data/records/UserHouseInfo.h"

namespace Nq::Game::Data {

class UserHouseInfos : public UserBaseInfo {
public:
    int MapId = 0;
    std::vector<std::shared_ptr<UserHouseInfo>> UserHouseInfo_List;
    std::vector<std::shared_ptr<UserDiamondHouseTypeInfo>> UserDiamondHouseTypeInfo_List;
    std::vector<HouseType> UnlockHouseType_List;
    std::vector<HouseType> NewHouseType_List;
    std::vector<HouseType> DevelopedHouseType_List;
    HouseType curHigeHouseType = HouseType::HouseType_CG;
    int LastTipUnlockHouseNumId = 0;

    // First match in list order, or null; no logging.
    UserHouseInfo* GetUserHouseInfo(int branchId, int houseId) const;
    // The branch's record of a diamond type, else the type's record from another branch of the
    // map (the type is developed for the whole map), else null.
    UserDiamondHouseTypeInfo* GetUserDiamondHouseTypeInfo(int branchId, HouseType houseType) const;
    // The rooms of a branch, in list order (a new list).
    std::vector<std::shared_ptr<UserHouseInfo>> GetHouseInfos(int branchId) const;
    int GetOpenHouseNum(int branchId) const;
    int GetOpenHouseTotalLevel(int branchId) const;
    // Sum of the base rents (not the real ones) of the open rooms, of the map or a branch.
    NQ::Core::Num::IdleNum GetAllHouseRentGold() const;
    NQ::Core::Num::IdleNum GetAllHouseRentGold(int branchId) const;

    static const SaveClass<UserHouseInfos>& SaveClassInfo();
};

} // namespace Nq::Game::Data
