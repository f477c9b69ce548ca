#pragma once
// The early unlock of a locked waiter ant for diamonds, apart from any view: its price falls as
// the player's medals approach the waiter's medal need, and only a waiter that is still locked
// can be bought (one unlocked by medals meanwhile, or one the branch has no record of, is never
// charged for).
#include "data/tables/DataEnums.h"

namespace Nq::Game::Data {
class UserAntInfo;
class WaiterAntInfo;
struct AntWaiterEntity;
}  // namespace Nq::Game::Data

class WaiterUnlockOffer {
public:
    using WaiterAntType = Nq::Game::Data::WaiterAntType;

    // The price when the formula table has no floor for it.
    static constexpr int kPriceWithoutFormula = 10000;

    // The diamonds an early unlock of the row's waiter costs with `medals`.
    static int Price(int medals, const Nq::Game::Data::AntWaiterEntity& row);
    // The branch's record of that waiter when it is still locked; null otherwise.
    static Nq::Game::Data::WaiterAntInfo* LockedRecord(const Nq::Game::Data::UserAntInfo* branch, WaiterAntType type);
    // The branch's first waiter that is still locked, or null.
    static Nq::Game::Data::WaiterAntInfo* FirstLocked(const Nq::Game::Data::UserAntInfo* branch);
};
