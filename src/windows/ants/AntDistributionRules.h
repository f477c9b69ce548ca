#pragma once
// The ant distribution window's rules: the presses gather in the window, each moving one ant
// between a branch and the pool of resting ants, and only Exit writes them into the map's ant
// record, branch counts and pool together. Closing the window another way, or a save while it
// is open, leaves the record as it was: no ant is lost or added.
#include <string>
#include <vector>

namespace Nq::Game::Data {
class UserAntInfos;
}

class AntDistributionRules {
public:
    // A new showing: the counts read afresh (settled on the ants' own branches), no change pending.
    void Open(Nq::Game::Data::UserAntInfos& ants);

    int Rows() const { return static_cast<int>(m_base.size()); }
    int BranchId(int row) const;
    // The branch's count with the pending change.
    int Shown(int row) const;
    // The pool with the pending changes.
    int Pool() const { return m_pool; }
    int Total() const { return m_total; }
    const std::vector<int>& Pending() const { return m_pending; }

    bool CanAdd(int row) const { return Valid(row) && m_pool > 0; }
    bool CanSub(int row) const { return Valid(row) && Shown(row) > 0; }
    // One ant from the pool to the branch, or back; false (nothing changes) when it cannot.
    bool Add(int row);
    bool Sub(int row);

    // Writes the shown counts into the record: true when they still add up to the map's ants
    // (they are written then); false, with nothing written, when the record changed meanwhile.
    bool Commit(Nq::Game::Data::UserAntInfos& ants) const;
    // "3_2_0": each branch's count and "_", then the pool (the record's counts).
    static std::string CountsText(const Nq::Game::Data::UserAntInfos& ants);

private:
    bool Valid(int row) const { return row >= 0 && row < Rows(); }

    std::vector<int> m_branch, m_base, m_pending;
    int m_pool = 0;
    int m_basePool = 0;
    int m_total = 0;
};
