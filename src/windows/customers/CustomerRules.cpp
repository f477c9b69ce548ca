/*
 * Decides what a customer row offers and whether a purchase or an upgrade goes through, apart from
 * any view. Payment comes last: BuyWealthy spends diamonds only after the unlock has worked. An
 * upgrade has two halves, as PayUpgrade takes the gold but leaves the kind's record alone and
 * RaiseLevel moves the level, so the level rises only if RaiseLevel is called too.
 */
#include "windows/customers/CustomerRules.h"

#include <algorithm>

#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAnimInfo.h"
#include "data/records/UserBranchAnimInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllHouseData.h"
#include "data/tables/AnimalData.h"
#include "world/common/ResSpend.h"

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

// Without houses passed in, the stored record is used, and saved keeps it alive while the plain
// pointer is read. No record at all counts as locked.
bool CustomerRules::ShowLock(const UserHouseInfos* houses) {
    std::shared_ptr<UserHouseInfos> saved;
    if (!houses) {
        saved = UserDataRoot::Instance().GetData<UserAllHouseData>().GetInfo(1);
        houses = saved.get();
    }
    return !houses || houses->GetOpenHouseNum(1) < kUnlockOpenHouseNum;
}

// Two passes put the wealthy kinds first and keep the given order within each group. The pointers
// lead into kinds, which must outlive the result.
std::vector<const AnimalBaseInfo*> CustomerRules::Order(const std::vector<AnimalBaseInfo>& kinds) {
    std::vector<const AnimalBaseInfo*> out;
    for (const AnimalBaseInfo& k : kinds)
        if (k.IsWealthy) out.push_back(&k);
    for (const AnimalBaseInfo& k : kinds)
        if (!k.IsWealthy) out.push_back(&k);
    return out;
}

CustomerRules::RowButton CustomerRules::ButtonOf(const AnimalBaseInfo& kind, bool unlocked, bool showLock) {
    if (kind.IsWealthy) return unlocked ? RowButton::Upgrade : RowButton::DiamondLock;
    // For ordinary kinds showLock wins even over unlocked; wealthy ones have already returned
    // above.
    if (showLock) return RowButton::Lock;
    return unlocked ? RowButton::Upgrade : RowButton::UnUpgrade;
}

CustomerRules::Buy CustomerRules::BuyWealthy(int mapId, int branchId, int animId, const UserBranchAnimInfo* branch,
                                             const std::function<bool(int, int)>& unlock) {
    const AnimalBaseInfo* row = ModelDataRoot::Instance().GetData<AnimalData>().GetAnimalBaseInfo(mapId, animId);
    if (!row) return Buy::NoRow;
    if (!row->IsWealthy) return Buy::NotWealthy;
    if (branch && std::any_of(branch->AnimalInfo_List.begin(), branch->AnimalInfo_List.end(),
                              [&](const auto& a) { return a && a->AnimId == animId; }))
        return Buy::Owned;
    if (ResSpend::Res().Diamond < row->DiamondPrice) return Buy::Short;
    if (!unlock || !unlock(branchId, animId)) return Buy::Refused;
    ResSpend::SpendDiamond(row->DiamondPrice);
    return Buy::Bought;
}

bool CustomerRules::isMoneyEnough(const IdleNum& gold, const IdleNum& cost) {
    // The comparison is strict: at a cost of 100, gold of 100 gives false and 101 gives true.
    return cost < gold;
}

CustomerRules::Buttons CustomerRules::ButtonState(const UserAnimInfo& info, const IdleNum& gold) {
    const bool isMax = info.MaxLevel == info.CurLevel;
    // At the highest level value is true whatever the gold; below it, a null price counts as zero.
    const bool value = isMax || isMoneyEnough(gold, info.NextUpdPiece ? *info.NextUpdPiece : IdleNum::zero);
    return {value, isMax};
}

CustomerRules::Upgrade CustomerRules::PayUpgrade(const UserAnimInfo& info, const AnimalBaseInfo& kind,
                                                 UserResInfo& res) {
    if (info.CurLevel >= info.MaxLevel) return Upgrade::AtMax;
    const IdleNum price = info.NextUpdPiece ? *info.NextUpdPiece : IdleNum::zero;
    const IdleNum gold = res.Gold ? *res.Gold : IdleNum::zero;
    if (!isMoneyEnough(gold, price)) return Upgrade::Short;
    // The level is tried first on a copy: gold is never taken for a level the tables lack.
    UserAnimInfo next = info;
    if (!next.SetInfoByLv(kind, info.CurLevel + 1)) return Upgrade::NoLevel;
    // A new number replaces the old one, so other holders of the former pointer keep their value.
    res.Gold = std::make_shared<IdleNum>(gold - price);
    ResSpend::StampRes();
    return Upgrade::Done;
}

bool CustomerRules::RaiseLevel(UserAnimInfo& info, const AnimalBaseInfo& kind) {
    return info.SetInfoByLv(kind, info.CurLevel + 1);
}
