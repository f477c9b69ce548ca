/*
 * Decides whether a room's upgrade track may rise by one level, what that costs, and what the rise
 * writes into the room's record. GoldLevel and AdLevel run their checks and then hand over to
 * Raise, which goes through RaisePrice for the Price track and through the track's own record
 * otherwise. Nothing is kept here between calls; the lasting state sits in the room. Price reads a
 * stored NextPrice for the non-Price tracks, so a rise has to leave that value ready for the next
 * purchase.
 */
#include "windows/room/HouseUpgradeRules.h"

#include <memory>

#include "data/formulas/EquationTools.h"
#include "data/persist/ModelDataRoot.h"
#include "data/records/UserHouseInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserHouseUpgradeInfo.h"
#include "data/tables/HouseTypeBaseInfos.h"
#include "data/tables/HouseTypeData.h"
#include "data/tables/MapBranchData.h"
#include "data/tables/MapBranchInfos.h"
#include "world/common/ResSpend.h"

using Nq::Game::EquationTools;
using Nq::Game::Data::ModelDataRoot;
using Nq::Game::Data::UserHouseUpgradeInfo;
using NQ::Core::Num::IdleNum;

UserHouseUpgradeInfo* HouseUpgradeRules::Track(const UserHouseInfo& room, HouseUpgradeType t) {
    return room.GetUpgradeInfo(t);
}

// A track without a record counts as level 0, which IsRewardLevel then turns down.
int HouseUpgradeRules::Level(const UserHouseInfo& room, HouseUpgradeType t) {
    if (t == HouseUpgradeType::Price) return room.CurLevel;
    const UserHouseUpgradeInfo* track = Track(room, t);
    return track ? track->CurLevel : 0;
}

bool HouseUpgradeRules::AtMax(const UserHouseInfo& room, HouseUpgradeType t, const HouseUpgradeBaseInfo& row) {
    if (t == HouseUpgradeType::Price) return room.CurLevel >= row.MaxLevel;
    const UserHouseUpgradeInfo* track = Track(room, t);
    // A missing record counts as being at the maximum, so a caller that wants to report NoTrack
    // has to test Track itself. With a record, the lower limit wins: 50 in the record and 40 in
    // the row stop the track at 40.
    return !track || track->CurLevel >= track->MaxLevel || track->CurLevel >= row.MaxLevel;
}

IdleNum HouseUpgradeRules::Price(const UserHouseInfo& room, HouseUpgradeType t, const UserHouseInfos* owner) {
    if (t == HouseUpgradeType::Price) return room.RealNextUpgradeGold(owner);
    const UserHouseUpgradeInfo* track = Track(room, t);
    return track && track->NextPrice ? *track->NextPrice : IdleNum::zero;
}

IdleNum HouseUpgradeRules::WindowNextPrice(const UserHouseUpgradeInfo& track,
                                           const Nq::Game::Data::HouseTypeBaseInfo& type,
                                           const Nq::Game::Data::MapBranchBaseInfo& branch) {
    const IdleNum* ext = type.GetUpdExtBaseValue(track.HouseUpgradeType);
    const IdleNum cost = track.NextCost ? *track.NextCost : IdleNum::zero;
    // With an addition of 1.5, a rate of 2, a cost of 100 and a base value of 20, the factor is 3
    // and the price (100 + 20) x 3 = 360. A missing cost or base value counts as zero.
    const float factor = type.UpdExtAddition * branch.HouseUpgradeRate;
    return (cost + (ext ? *ext : IdleNum::zero)) * factor;
}

// The count belongs to the room, so free levels on one track use up the allowance of the others. A
// cap of 3 lets the counts 0, 1 and 2 through.
bool HouseUpgradeRules::AdAllowed(const UserHouseInfo& room, int maxCount) {
    return room.CurAdUpgradeCount < maxCount;
}

IdleNum HouseUpgradeRules::RewardPrice(const UserHouseInfo& room, const UserHouseInfos* owner) {
    return room.RealCurRentGold(owner) * 2;
}

bool HouseUpgradeRules::RaisePrice(UserHouseInfo& room, const HouseUpgradeBaseInfo& row) {
    // Copies, never shared pointers: the current and next values must stay apart.
    room.CurHouseUpgradeGold = std::make_shared<IdleNum>(room.NextHouseUpgradeGold ? *room.NextHouseUpgradeGold : IdleNum::zero);
    room.CurHouseRentGold = std::make_shared<IdleNum>(room.NextHouseRentGold ? *room.NextHouseRentGold : IdleNum::zero);
    room.CurLevel += 1;
    // The formulas take the level just reached and the values just promoted to current, so they
    // must come after the lines above. A rise from 9 to a maximum of 10 skips them, and the next
    // values stay as they were.
    if (room.CurLevel < row.MaxLevel) {
        if (auto rent = EquationTools::GetNextHouseRentGold(room.CurLevel, room.NumHouseId, *room.CurHouseRentGold))
            room.NextHouseRentGold = std::make_shared<IdleNum>(*rent);
        if (auto upd = EquationTools::GetNextHouseUpdGold(room.CurLevel, room.NumHouseId, *room.CurHouseUpgradeGold))
            room.NextHouseUpgradeGold = std::make_shared<IdleNum>(*upd);
    }
    // The view reads levels from the track records, so the room's own level is mirrored into the
    // Price record.
    if (UserHouseUpgradeInfo* track = Track(room, HouseUpgradeType::Price)) track->SetInfo(room.CurLevel, row);
    return true;
}

HouseUpgradeRules::Result HouseUpgradeRules::Raise(UserHouseInfo& room, HouseUpgradeType t,
                                                   const HouseUpgradeBaseInfo& row, bool byAd,
                                                   const UserHouseInfos* owner) {
    if (AtMax(room, t, row)) return t != HouseUpgradeType::Price && !Track(room, t) ? Result::NoTrack : Result::AtMax;
    if (t == HouseUpgradeType::Price) return RaisePrice(room, row) ? Result::Raised : Result::Refused;
    UserHouseUpgradeInfo* track = Track(room, t);
    if (!track) return Result::NoTrack;
    auto& tables = ModelDataRoot::Instance();
    const auto* type = tables.GetData<Nq::Game::Data::HouseTypeData>().GetHouseTypeBaseInfo(room.MapId, room.CurHouseType);
    const auto* branch = tables.GetData<Nq::Game::Data::MapBranchData>().GetBranchBaseInfo(room.MapId, room.BranchId);
    // Looked up before the record is touched, so a missing type or branch row refuses the rise
    // with the track unchanged.
    if (!type || !branch) return Result::Refused;
    const int next = track->CurLevel + 1;
    if (t == HouseUpgradeType::Movemont) {
        if (!room.SetMovemontInfo(next, owner)) return Result::Refused;
        // A free level takes the window's own price rule; a paid one keeps the record's.
        if (byAd) track->NextPrice = std::make_shared<IdleNum>(WindowNextPrice(*track, *type, *branch));
        return Result::Raised;
    }
    if (!track->SetInfo(next, row)) return Result::Refused;
    // Computed after SetInfo has succeeded, from the NextCost the record holds at that point.
    track->NextPrice = std::make_shared<IdleNum>(WindowNextPrice(*track, *type, *branch));
    return Result::Raised;
}

HouseUpgradeRules::Result HouseUpgradeRules::GoldLevel(UserHouseInfo& room, HouseUpgradeType t,
                                                       const HouseUpgradeBaseInfo& row, const UserHouseInfos* owner) {
    // Without this test a missing track would get a price of zero, pass the gold check and come
    // back as AtMax.
    if (t != HouseUpgradeType::Price && !Track(room, t)) return Result::NoTrack;
    const IdleNum price = Price(room, t, owner);
    if (ResSpend::Gold() < price) return Result::Short;
    // Checked before charging, so a level that cannot be had costs nothing.
    if (AtMax(room, t, row)) return Result::AtMax;
    if (!ResSpend::SpendGold(price)) return Result::Short;
    return Raise(room, t, row, false, owner);
}

HouseUpgradeRules::Result HouseUpgradeRules::AdLevel(UserHouseInfo& room, HouseUpgradeType t,
                                                     const HouseUpgradeBaseInfo& row, int maxCount,
                                                     const UserHouseInfos* owner) {
    if (t != HouseUpgradeType::Price && !Track(room, t)) return Result::NoTrack;
    if (AtMax(room, t, row)) return Result::AtMax;
    if (!AdAllowed(room, maxCount)) return Result::AdCap;
    const Result r = Raise(room, t, row, true, owner);
    // Counted after the rise, so a refused one does not use up a free level.
    if (r == Result::Raised) room.CurAdUpgradeCount += 1;
    return r;
}

bool HouseUpgradeRules::IsRewardLevel(const UserHouseInfo& room, HouseUpgradeType t) {
    const int level = Level(room, t);
    // Level 0 needs its own test because 0 % 10 is also 0; 10 and 20 qualify, 15 does not.
    return level > 0 && level % 10 == 0;
}
