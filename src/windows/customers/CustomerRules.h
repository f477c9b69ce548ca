#pragma once
// The rules of the customers window and the customer upgrade window without their views: the
// order of the rows, the button a row shows, the lock of the ordinary kinds while the first
// branch is young, buying a wealthy kind for diamonds, and raising a kind's level for gold.
#include <functional>
#include <vector>

#include "core/num/IdleNum.h"

namespace Nq::Game::Data {
struct AnimalBaseInfo;
class UserAnimInfo;
class UserBranchAnimInfo;
class UserHouseInfos;
class UserResInfo;
}  // namespace Nq::Game::Data

class CustomerRules {
public:
    using IdleNum = NQ::Core::Num::IdleNum;
    using AnimalBaseInfo = Nq::Game::Data::AnimalBaseInfo;
    using UserAnimInfo = Nq::Game::Data::UserAnimInfo;

    // The ordinary kinds stay locked in the list while branch 1 of map 1 has fewer open rooms.
    static constexpr int kUnlockOpenHouseNum = 3;

    // Whether the ordinary rows show their lock: map 1's branch 1 has fewer than 3 open rooms
    // (whatever map and branch are shown). The map's rooms default to the saved ones.
    static bool ShowLock(const Nq::Game::Data::UserHouseInfos* mapOneHouses = nullptr);

    // The kinds in the list's order: the wealthy ones first, then the ordinary ones, each group in
    // the table's order.
    static std::vector<const AnimalBaseInfo*> Order(const std::vector<AnimalBaseInfo>& kinds);

    enum class RowButton { Upgrade, DiamondLock, Lock, UnUpgrade };
    static RowButton ButtonOf(const AnimalBaseInfo& kind, bool unlocked, bool showLock);

    enum class Buy { Bought, NoRow, NotWealthy, Owned, Short, Refused };
    // Buys a wealthy kind for its diamond price in the branch: refused without charging when the
    // kind is no wealthy kind of the map, is already owned there, or the diamonds are short; the
    // diamonds are taken (and the counter told) only once `unlock` has unlocked it.
    static Buy BuyWealthy(int mapId, int branchId, int animId, const Nq::Game::Data::UserBranchAnimInfo* branch,
                          const std::function<bool(int branchId, int animId)>& unlock);

    // Only gold above the price pays for a level: equal is not enough.
    static bool isMoneyEnough(const IdleNum& gold, const IdleNum& cost);
    struct Buttons {
        bool value;  // Upgrade shown (else the short-of-gold button)
        bool isMax;  // Upgrade not pressable
    };
    static Buttons ButtonState(const UserAnimInfo& info, const IdleNum& gold);

    enum class Upgrade { Done, AtMax, Short, NoLevel };
    // Takes the price of the next level from the gold and stamps the currencies (nothing posted):
    // refused at the maximum, with too little gold, or when the tables hold no next level.
    static Upgrade PayUpgrade(const UserAnimInfo& info, const AnimalBaseInfo& kind, Nq::Game::Data::UserResInfo& res);
    // Raises the kind one level with the figures of that level.
    static bool RaiseLevel(UserAnimInfo& info, const AnimalBaseInfo& kind);
};
