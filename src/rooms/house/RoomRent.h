#pragma once
// What one ended rent pays into a room, shared by the room and the customers who rent it: the
// room's rent less 7 % per heap of dust, the customer kind's own rent (never lowered by dust),
// both doubled once under double profits (the branch's timed boost or the permanent double
// income, never both), and the twice-daily limit of diamonds a room may drop.
#include <cstdint>

#include "core/num/IdleNum.h"

namespace Nq::Game::Data {
class UserHouseInfo;
class UserHouseInfos;
class UserInfo;
}  // namespace Nq::Game::Data

namespace Nq::Game::RoomRent {

using NQ::Core::Num::IdleNum;

// The branch's timed double profits runs, or the player owns the permanent double income
// (read now, so a purchase counts from the next rent on).
bool IsDoubleProfits(int mapId, int branchId);
// The room's rent after its dust: RealCurRentGold x (1 - 7 x dust / 100), the factor in single
// precision, never below 0. `owner` is the room's list (for rents priced from its neighbours).
IdleNum RoomRentAfterDust(const Data::UserHouseInfo& room, const Data::UserHouseInfos* owner = nullptr);

struct Paid {
    IdleNum roomRent;  // after dust and doubling: what -512 carries
    IdleNum kindRent;  // after doubling
    bool doubled = false;
};
// Adds one ended rent to the room's accumulators (the double ones when doubled).
Paid AddRent(Data::UserHouseInfo& room, const IdleNum& kindRent, bool isDouble,
             const Data::UserHouseInfos* owner = nullptr);

// When the diamond period has ended (its stamp is before nowReal): the next period's end in the
// player's record and every room of every opened map back at 0 drops, so each room starts the
// period afresh, whichever of them is settled first. True when a new period began; the changed
// records are stamped for saving.
bool RenewDiamondPeriod(Data::UserInfo& user, std::int64_t nowReal);
// Whether one paid rent drops a diamond, `random01` drawn in [0, 1]: below the room's limit of
// the period (DiamondLimited cut to a whole number) and below its DiamondProbability.
bool IsDropDiamond(const Data::UserHouseInfo& room, float random01);

}  // namespace Nq::Game::RoomRent
