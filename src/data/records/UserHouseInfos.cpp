/*
 * Answers lookups and totals for one map by scanning its lists front to back, skipping null
 * entries. Nothing is cached, so each call sees the rooms as they stand. Returned raw pointers
 * belong to the lists and last only while the record keeps those entries.
 */
#include "data/records/UserHouseInfos.h"

#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

using NQ::Core::Num::IdleNum;

UserHouseInfo* UserHouseInfos::GetUserHouseInfo(int branchId, int houseId) const {
    for (const auto& h : UserHouseInfo_List)
        if (h && h->BranchId == branchId && h->HouseId == houseId) return h.get();
    return nullptr;
}

// An exact branch match anywhere in the list beats an earlier record of the same type from another
// branch, so the two scans cannot be merged into one first-match loop.
UserDiamondHouseTypeInfo* UserHouseInfos::GetUserDiamondHouseTypeInfo(int branchId, HouseType houseType) const {
    for (const auto& d : UserDiamondHouseTypeInfo_List)
        if (d && d->BranchId == branchId && d->HouseType == houseType) return d.get();
    // A type is developed once per map but recorded with the branch it was developed in: a
    // room of that type built in another branch of the map takes that record.
    for (const auto& d : UserDiamondHouseTypeInfo_List)
        if (d && d->HouseType == houseType) return d.get();
    return nullptr;
}

// The list is new but its entries are shared, so changing a room through it changes the record's
// own room.
std::vector<std::shared_ptr<UserHouseInfo>> UserHouseInfos::GetHouseInfos(int branchId) const {
    std::vector<std::shared_ptr<UserHouseInfo>> out;
    for (const auto& h : UserHouseInfo_List)
        if (h && h->MapId == MapId && h->BranchId == branchId) out.push_back(h);
    return out;
}

// An unbuilt room has CurHouseLevel -1 and is not counted; the first finish, 0, already counts.
int UserHouseInfos::GetOpenHouseNum(int branchId) const {
    int n = 0;
    for (const auto& h : UserHouseInfo_List)
        if (h && h->BranchId == branchId && h->IsOpen()) ++n;
    return n;
}

// Unbuilt rooms also carry a CurLevel, 1 by default, so they must be filtered out: open rooms at 3
// and 5 beside an unbuilt one give 8, not 9.
int UserHouseInfos::GetOpenHouseTotalLevel(int branchId) const {
    int n = 0;
    for (const auto& h : UserHouseInfo_List)
        if (h && h->BranchId == branchId && h->IsOpen()) n += h->CurLevel;
    return n;
}

// An open room without a rent number adds nothing, and no open rooms give zero.
IdleNum UserHouseInfos::GetAllHouseRentGold() const {
    IdleNum sum = IdleNum::zero;
    for (const auto& h : UserHouseInfo_List)
        if (h && h->IsOpen() && h->CurHouseRentGold) sum = sum + *h->CurHouseRentGold;
    return sum;
}

IdleNum UserHouseInfos::GetAllHouseRentGold(int branchId) const {
    IdleNum sum = IdleNum::zero;
    for (const auto& h : UserHouseInfo_List)
        if (h && h->BranchId == branchId && h->IsOpen() && h->CurHouseRentGold) sum = sum + *h->CurHouseRentGold;
    return sum;
}

const SaveClass<UserHouseInfos>& UserHouseInfos::SaveClassInfo() {
    static const SaveClass<UserHouseInfos> d =
        SaveClass<UserHouseInfos>("Nq.Game.Data.UserHouseInfos", SaveLibrary::Game)
            .Field("MapId", &UserHouseInfos::MapId)
            .Field("UserHouseInfo_List", &UserHouseInfos::UserHouseInfo_List)
            .Field("UserDiamondHouseTypeInfo_List", &UserHouseInfos::UserDiamondHouseTypeInfo_List)
            .Field("UnlockHouseType_List", &UserHouseInfos::UnlockHouseType_List)
            .Field("NewHouseType_List", &UserHouseInfos::NewHouseType_List)
            .Field("DevelopedHouseType_List", &UserHouseInfos::DevelopedHouseType_List)
            .Field("curHigeHouseType", &UserHouseInfos::curHigeHouseType)
            .Field("LastTipUnlockHouseNumId", &UserHouseInfos::LastTipUnlockHouseNumId)
            .Base(UserBaseInfo::SaveClassInfo());
    return d;
}

} // namespace Nq::Game::Data
