/*
 * Holds the window's ant counts as a snapshot of the record plus a pending change per row. Add and
 * Sub touch just the pending changes and the pool, so their sum stays constant. Commit checks the
 * snapshot against the current record before it writes.
 */
#include "windows/ants/AntDistributionRules.h"

#include "ants/manager/AntPlacement.h"
#include "data/records/UserAntInfo.h"
#include "data/records/UserAntInfos.h"

using Nq::Game::AntPlacement;
using Nq::Game::Data::UserAntInfos;

void AntDistributionRules::Open(UserAntInfos& ants) {
    AntPlacement::Settle(ants);
    m_branch.clear();
    m_base.clear();
    for (const auto& b : ants.UserAntInfo_List) {
        // A null entry still takes a row, with branch 0 and no ants, to keep row numbers equal to
        // list positions; Commit refuses such a record.
        m_branch.push_back(b ? b->BranchId : 0);
        m_base.push_back(b ? b->CurAntNum : 0);
    }
    m_pending.assign(m_base.size(), 0);
    m_basePool = m_pool = ants.CurRemainAntNum;
    m_total = ants.CurTotalAntNum();
}

int AntDistributionRules::BranchId(int row) const {
    return Valid(row) ? m_branch[static_cast<size_t>(row)] : 0;
}

int AntDistributionRules::Shown(int row) const {
    return Valid(row) ? m_base[static_cast<size_t>(row)] + m_pending[static_cast<size_t>(row)] : 0;
}

bool AntDistributionRules::Add(int row) {
    if (!CanAdd(row)) return false;
    // With 3 ants in the branch and 2 in the pool, one Add shows 4 and 1: still 5 together.
    m_pending[static_cast<size_t>(row)] += 1;
    m_pool -= 1;
    return true;
}

bool AntDistributionRules::Sub(int row) {
    if (!CanSub(row)) return false;
    m_pending[static_cast<size_t>(row)] -= 1;
    m_pool += 1;
    return true;
}

bool AntDistributionRules::Commit(UserAntInfos& ants) const {
    // The record must still be the one the window showed: the same branches, counts and ants.
    AntPlacement::Settle(ants);
    if (ants.UserAntInfo_List.size() != m_base.size() || ants.CurRemainAntNum != m_basePool ||
        ants.CurTotalAntNum() != m_total)
        return false;
    for (size_t i = 0; i < m_base.size(); ++i) {
        const auto& b = ants.UserAntInfo_List[i];
        if (!b || b->BranchId != m_branch[i] || b->CurAntNum != m_base[i]) return false;
    }
    // Written after the loop above has passed every row, so a mismatch in a late branch cannot
    // leave earlier ones changed.
    for (size_t i = 0; i < m_base.size(); ++i) ants.UserAntInfo_List[i]->CurAntNum = m_base[i] + m_pending[i];
    ants.CurRemainAntNum = m_pool;
    // The ants' own branches follow the counts, so the record is whole when it is saved.
    AntPlacement::Apply(ants);
    return true;
}

std::string AntDistributionRules::CountsText(const UserAntInfos& ants) {
    std::string t;
    for (const auto& b : ants.UserAntInfo_List) t += std::to_string(b ? b->CurAntNum : 0) + "_";
    return t + std::to_string(ants.CurRemainAntNum);
}
