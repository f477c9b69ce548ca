#pragma once
// The rules of the room upgrade window without its view: what a level of each track costs,
// whether it may be taken (every track stops at its maximum; free levels stop at the ad cap),
// and what a level changes in the room's record. Prices are computed as the window shows them:
// the Price track from the room's real next upgrade gold, the other tracks from the stored
// NextPrice, whose factor is computed in single precision.
#include "core/num/IdleNum.h"
#include "data/tables/DataEnums.h"

namespace Nq::Game::Data {
class UserHouseInfo;
class UserHouseInfos;
class UserHouseUpgradeInfo;
struct HouseUpgradeBaseInfo;
struct HouseTypeBaseInfo;
struct MapBranchBaseInfo;
}  // namespace Nq::Game::Data

class HouseUpgradeRules {
public:
    using IdleNum = NQ::Core::Num::IdleNum;
    using HouseUpgradeType = Nq::Game::Data::HouseUpgradeType;
    using UserHouseInfo = Nq::Game::Data::UserHouseInfo;
    using UserHouseInfos = Nq::Game::Data::UserHouseInfos;
    using HouseUpgradeBaseInfo = Nq::Game::Data::HouseUpgradeBaseInfo;

    enum class Result { Raised, Short, AtMax, AdCap, NoTrack, Refused };

    // The room's record of a track, or null.
    static Nq::Game::Data::UserHouseUpgradeInfo* Track(const UserHouseInfo& room, HouseUpgradeType t);
    // The level the track stands at: the room's own level for Price.
    static int Level(const UserHouseInfo& room, HouseUpgradeType t);
    // True when the track cannot rise further (Price: the row's MaxLevel; others: the record's).
    static bool AtMax(const UserHouseInfo& room, HouseUpgradeType t, const HouseUpgradeBaseInfo& row);
    // The price shown and charged for the next level.
    static IdleNum Price(const UserHouseInfo& room, HouseUpgradeType t, const UserHouseInfos* owner = nullptr);
    // (type UpdExtAddition x branch HouseUpgradeRate) x (NextCost + UpdExtBaseValue[track]).
    static IdleNum WindowNextPrice(const Nq::Game::Data::UserHouseUpgradeInfo& track,
                                   const Nq::Game::Data::HouseTypeBaseInfo& type,
                                   const Nq::Game::Data::MapBranchBaseInfo& branch);
    // Whether another free level may be taken: the room's ad levels below the cap.
    static bool AdAllowed(const UserHouseInfo& room, int maxCount);
    // The gold the tenth-level reward window offers: twice the room's real rent now.
    static IdleNum RewardPrice(const UserHouseInfo& room, const UserHouseInfos* owner = nullptr);

    // Raises the track by one level without charging: Raised, or AtMax / NoTrack / Refused with
    // the room unchanged. byAd picks the price rule of a free Movemont level.
    static Result Raise(UserHouseInfo& room, HouseUpgradeType t, const HouseUpgradeBaseInfo& row, bool byAd,
                        const UserHouseInfos* owner = nullptr);
    // A level for gold: the maximum and the price checked before anything is charged, then the
    // spending step and the raise. Short leaves the gold and the room as they were.
    static Result GoldLevel(UserHouseInfo& room, HouseUpgradeType t, const HouseUpgradeBaseInfo& row,
                            const UserHouseInfos* owner = nullptr);
    // A level after a completed ad: refused at the maximum and at the ad cap; counts the ad level.
    static Result AdLevel(UserHouseInfo& room, HouseUpgradeType t, const HouseUpgradeBaseInfo& row, int maxCount,
                          const UserHouseInfos* owner = nullptr);
    // Whether the level just reached earns the reward window (a multiple of 10).
    static bool IsRewardLevel(const UserHouseInfo& room, HouseUpgradeType t);

private:
    static bool RaisePrice(UserHouseInfo& room, const HouseUpgradeBaseInfo& row);
};
