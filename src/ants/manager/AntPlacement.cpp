/*
 * Keeps two accounts of where the ants are in agreement: the branch stored in each ant's record,
 * and the numbers stored per branch and for the pool. Settle trusts the records and derives the
 * numbers from them, while Apply takes the branch numbers as wishes and moves ants through the
 * pool to meet them. Both send ants of unknown branches home first and finish with a recount;
 * without any usable branch they change nothing. Saving is left to the caller, who learns from the
 * result whether something changed.
 */
#include "ants/manager/AntPlacement.h"

#include <algorithm>

#include "data/records/NormalAntInfo.h"
#include "data/records/UserAntInfo.h"
#include "data/records/UserAntInfos.h"

namespace Nq::Game {

namespace {

// Moves every ant of a branch the map does not have to `home`; whether any moved.
bool HomeStrays(Data::UserAntInfos& ants, int home) {
    // The pool is not a branch but still a valid place, so its ants are not strays.
    bool changed = false;
    for (const auto& a : ants.CurTotalAntInfoList)
        if (a && a->CurBranchId != AntPlacement::kPool && !AntPlacement::IsBranch(ants, a->CurBranchId)) {
            a->CurBranchId = home;
            changed = true;
        }
    return changed;
}

}  // namespace

// Keeps the current ant branch while it is valid, otherwise takes the first record with a positive
// id; 0 means there is no branch at all.
int AntPlacement::HomeBranch(const Data::UserAntInfos& ants) {
    if (IsBranch(ants, ants.CurAntInBranchId)) return ants.CurAntInBranchId;
    for (const auto& b : ants.UserAntInfo_List)
        if (b && b->BranchId > 0) return b->BranchId;
    return 0;
}

bool AntPlacement::IsBranch(const Data::UserAntInfos& ants, int branchId) {
    return branchId > 0 && ants.GetAntInfoByBanchId(branchId) != nullptr;
}

// The result is a separate list, so callers can change CurBranchId while walking it.
std::vector<AntPlacement::NormalAntInfoPtr> AntPlacement::In(const Data::UserAntInfos& ants, int branchId) {
    std::vector<NormalAntInfoPtr> out;
    for (const auto& a : ants.CurTotalAntInfoList)
        if (a && a->CurBranchId == branchId) out.push_back(a);
    return out;
}

int AntPlacement::CountIn(const Data::UserAntInfos& ants, int branchId) {
    return static_cast<int>(std::count_if(ants.CurTotalAntInfoList.begin(), ants.CurTotalAntInfoList.end(),
                                          [&](const NormalAntInfoPtr& a) { return a && a->CurBranchId == branchId; }));
}

// Adds up the stored numbers without looking at the ants, which lets Settle recognise data that
// has no placement yet by a sum of zero.
long long AntPlacement::CountedTotal(const Data::UserAntInfos& ants) {
    long long sum = ants.CurRemainAntNum;
    for (const auto& b : ants.UserAntInfo_List)
        if (b) sum += b->CurAntNum;
    return sum;
}

bool AntPlacement::IsSettled(const Data::UserAntInfos& ants) {
    if (ants.CurRemainAntNum != CountIn(ants, kPool)) return false;
    for (const auto& b : ants.UserAntInfo_List)
        if (b && b->CurAntNum != CountIn(ants, b->BranchId)) return false;
    // Catches ants in a branch without a record: with 1 in the pool, 3 in the only branch and 1
    // astray, both numbers match, but 4 differs from the 5 ants.
    return CountedTotal(ants) ==
           static_cast<long long>(std::count_if(ants.CurTotalAntInfoList.begin(), ants.CurTotalAntInfoList.end(),
                                                [](const NormalAntInfoPtr& a) { return a != nullptr; }));
}

bool AntPlacement::Recount(Data::UserAntInfos& ants) {
    bool changed = false;
    for (const auto& b : ants.UserAntInfo_List) {
        if (!b) continue;
        // A record whose id is not positive cannot hold ants and is set to zero.
        const int n = b->BranchId > 0 ? CountIn(ants, b->BranchId) : 0;
        changed |= b->CurAntNum != n;
        b->CurAntNum = n;
    }
    const int pool = CountIn(ants, kPool);
    changed |= ants.CurRemainAntNum != pool;
    ants.CurRemainAntNum = pool;
    return changed;
}

// The order matters: the home branch is fixed first, the ants are moved to it next, and the
// recount comes last so that it sees their final places.
bool AntPlacement::Settle(Data::UserAntInfos& ants) {
    const int home = HomeBranch(ants);
    if (home == 0) return false;
    bool changed = false;
    if (ants.CurAntInBranchId != home) {
        ants.CurAntInBranchId = home;
        changed = true;
    }
    // No placement yet: the ants are where they have always been, together in the ant branch.
    if (CountedTotal(ants) == 0)
        for (const auto& a : ants.CurTotalAntInfoList)
            if (a && a->CurBranchId != home) {
                a->CurBranchId = home;
                changed = true;
            }
    changed |= HomeStrays(ants, home);
    changed |= Recount(ants);
    return changed;
}

// With levels 5, 3, 3 in a branch that wants 2 and an empty branch that wants 1, the second level
// 3 goes to the pool and from there to the other branch.
bool AntPlacement::Apply(Data::UserAntInfos& ants) {
    const int home = HomeBranch(ants);
    if (home == 0) return false;
    bool changed = HomeStrays(ants, home);
    // A negative wish would keep the surplus loop running on an empty list, since 0 is greater
    // than -1.
    for (const auto& b : ants.UserAntInfo_List)
        if (b && b->CurAntNum < 0) b->CurAntNum = 0;
    // Surplus to the pool, the weakest first (the last of equals).
    for (const auto& b : ants.UserAntInfo_List) {
        if (!b || b->BranchId <= 0) continue;
        auto placed = In(ants, b->BranchId);
        while (static_cast<int>(placed.size()) > b->CurAntNum) {
            auto weakest = placed.begin();
            for (auto it = placed.begin(); it != placed.end(); ++it)
                if ((*it)->AntLv <= (*weakest)->AntLv) weakest = it;
            (*weakest)->CurBranchId = kPool;
            placed.erase(weakest);
            changed = true;
        }
    }
    // Shortfalls from the pool, the strongest first (the first of equals).
    for (const auto& b : ants.UserAntInfo_List) {
        if (!b || b->BranchId <= 0) continue;
        int have = CountIn(ants, b->BranchId);
        // Read anew for each branch, because earlier ones have taken from it; when ants are short,
        // the branches listed first are filled first.
        auto pool = In(ants, kPool);
        while (have < b->CurAntNum && !pool.empty()) {
            auto strongest = pool.begin();
            for (auto it = pool.begin(); it != pool.end(); ++it)
                if ((*it)->AntLv > (*strongest)->AntLv) strongest = it;
            (*strongest)->CurBranchId = b->BranchId;
            pool.erase(strongest);
            ++have;
            changed = true;
        }
    }
    // Wishes the pool could not meet are lowered to what is really there: a branch that wanted 4
    // and got 3 now says 3.
    changed |= Recount(ants);
    return changed;
}

}  // namespace Nq::Game
