/*
 * Prices an early unlock and finds locked waiter records on a branch. Both searches return plain
 * pointers to records the branch's list holds, so callers must not delete them, and a null branch
 * gives null.
 */
#include "windows/ants/WaiterUnlockOffer.h"

#include "data/formulas/EquationTools.h"
#include "data/records/UserAntInfo.h"
#include "data/records/WaiterAntInfo.h"
#include "data/tables/AntBaseInfos.h"

using namespace Nq::Game::Data;

int WaiterUnlockOffer::Price(int medals, const AntWaiterEntity& row) {
    return Nq::Game::EquationTools::GetUnlockWaiterAntDimaondNum(medals, row.UnlockMedalNum, row.UnlockDiamondNum)
        .value_or(kPriceWithoutFormula);
}

WaiterAntInfo* WaiterUnlockOffer::LockedRecord(const UserAntInfo* branch, WaiterAntType type) {
    if (!branch) return nullptr;
    // The first record of the type decides; an unlocked one gives null.
    for (const auto& w : branch->WaiterAntInfo_List)
        if (w && w->WaiterAntType == type) return w->IsUnLock ? nullptr : w.get();
    return nullptr;
}

WaiterAntInfo* WaiterUnlockOffer::FirstLocked(const UserAntInfo* branch) {
    if (!branch) return nullptr;
    for (const auto& w : branch->WaiterAntInfo_List)
        if (w && !w->IsUnLock) return w.get();
    return nullptr;
}
