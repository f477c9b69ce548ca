/*
 * Works out what an ended rent pays and whether a room may drop a diamond, directly on the
 * player's records. AddRent takes the doubling as a flag, prices the room through
 * RoomRentAfterDust and adds to the accumulators, leaving it to the caller to stamp the record for
 * saving. RenewDiamondPeriod has to run before IsDropDiamond when a period has ended, because
 * IsDropDiamond compares the room's count as it stands and neither raises nor resets it.
 */
#include "rooms/house/RoomRent.h"

#include <algorithm>
#include <cmath>

#include "data/persist/UserDataRoot.h"
#include "data/records/UserAllTimeInfo.h"
#include "data/records/UserBranchTimeInfo.h"
#include "data/records/UserHouseInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserHouseUpgradeInfo.h"
#include "data/records/UserInfo.h"
#include "data/records/UserMapInfo.h"
#include "data/records/UserMapInfos.h"
#include "data/records/UserShopBuyInfo.h"
#include "data/records/UserTimeInfo.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserMapData.h"
#include "data/stores/UserShopBuyData.h"
#include "data/stores/UserTimeData.h"

namespace Nq::Game::RoomRent {

using Data::UserDataRoot;

bool IsDoubleProfits(int mapId, int branchId) {
    UserDataRoot& root = UserDataRoot::Instance();
    if (auto shop = root.GetData<Data::UserShopBuyData>().GetInfo(-1); shop && shop->IsDobleIcome) return true;
    auto times = root.GetData<Data::UserTimeData>().GetInfo(-1);
    const Data::UserBranchTimeInfo* branch = times ? times->GetUserBranchTimeInfo(mapId, branchId) : nullptr;
    return branch && branch->DoubleProfits && branch->DoubleProfits->IsActive;
}

IdleNum RoomRentAfterDust(const Data::UserHouseInfo& room, const Data::UserHouseInfos* owner) {
    // 3 heaps leave 0.79 of the rent; 15 would give -0.05, which the max turns into 0.
    const float factor = std::max(0.0f, 1.0f - static_cast<float>(room.CurDustNum * 7) / 100.0f);
    return room.RealCurRentGold(owner) * factor;
}

namespace {
void Add(std::shared_ptr<IdleNum>& acc, const IdleNum& v) {
    // Puts a new number in place of the old one, so another holder of the former pointer keeps its
    // value; an empty accumulator counts as zero.
    acc = std::make_shared<IdleNum>((acc ? *acc : IdleNum::zero) + v);
}
}  // namespace

Paid AddRent(Data::UserHouseInfo& room, const IdleNum& kindRent, bool isDouble,
             const Data::UserHouseInfos* owner) {
    Paid paid{RoomRentAfterDust(room, owner), kindRent, isDouble};
    if (isDouble) {
        paid.roomRent = paid.roomRent * 2.0f;
        paid.kindRent = paid.kindRent * 2.0f;
        Add(room.AccDoubleRentGold, paid.roomRent);
        Add(room.AccAnimalDoubleRentGold, paid.kindRent);
    } else {
        Add(room.AccRentGold, paid.roomRent);
        Add(room.AccAnimalRentGold, paid.kindRent);
    }
    return paid;
}

bool RenewDiamondPeriod(Data::UserInfo& user, std::int64_t nowReal) {
    // A stamp equal to nowReal still belongs to the running period.
    if (user.NextGetDaimondTime >= nowReal) return false;
    user.NextGetDaimondTime = Data::UserInfo::NextTenOrTwentyTwo();
    UserDataRoot& root = UserDataRoot::Instance();
    auto& users = root.GetData<Data::UserData>();
    // Only the stored player record is stamped for saving; a separate copy just gets the new time.
    if (auto doc = users.GetInfo(-1); doc && doc.get() == &user) users.UpdateInfo(doc, -1);
    auto& houses = root.GetData<Data::UserAllHouseData>();
    auto maps = root.GetData<Data::UserMapData>().GetInfo(-1);
    if (!maps) return true;
    for (const auto& map : maps->UserMapInfo_List) {
        if (!map) continue;
        auto doc = houses.GetInfo(map->MapId);
        if (!doc) continue;
        bool changed = false;
        for (const auto& room : doc->UserHouseInfo_List)
            if (room && room->CurSpawneDaimondCount != 0) {
                room->CurSpawneDaimondCount = 0;
                changed = true;
            }
        if (changed) houses.UpdateInfo(doc, map->MapId);
    }
    return true;
}

bool IsDropDiamond(const Data::UserHouseInfo& room, float random01) {
    const Data::UserHouseUpgradeInfo* limited = room.GetUpgradeInfo(Data::HouseUpgradeType::DiamondLimited);
    const Data::UserHouseUpgradeInfo* chance = room.GetUpgradeInfo(Data::HouseUpgradeType::DiamondProbability);
    if (!limited || !chance) return false;
    const float cut = std::trunc(limited->CurValue);
    // A value of 2.9 was cut to 2, so drops stop once the count is 2. The clamp comes before the
    // cast because converting a float outside int's range is undefined, and a non-finite value
    // gives 0, which allows no drop.
    const int limit = std::isfinite(cut) ? static_cast<int>(std::clamp(cut, -1e9f, 1e9f)) : 0;
    if (room.CurSpawneDaimondCount >= limit) return false;
    return random01 < chance->CurValue;
}

}  // namespace Nq::Game::RoomRent
