#pragma once
// Where the player's normal ants of a map work: each owned ant's record names its branch
// (`NormalAntInfo::CurBranchId`), or 0 for an ant resting in the pool, placed in no branch. The
// branch records' `CurAntNum` and the map's `CurRemainAntNum` are the same placement counted, so
// that the counts always add up to the owned ants.
//
// Until the player first places ants, every owned ant works in the ant branch (`CurAntInBranchId`),
// which is also where hired ants arrive. A saved placement keeps each ant in its branch across
// restarts; the ant distribution window changes the counts and the ant manager moves the ants.
#include <memory>
#include <vector>

namespace Nq::Game::Data {
class NormalAntInfo;
class UserAntInfos;
}  // namespace Nq::Game::Data

namespace Nq::Game {

class AntPlacement {
public:
    using NormalAntInfoPtr = std::shared_ptr<Data::NormalAntInfo>;
    static constexpr int kPool = 0;

    // The counts from the ants' own branches (the ants are right): an ant of a branch the map
    // does not have moves to the ant branch; with no placement yet (every count 0) every ant is
    // counted in the ant branch. Whether anything changed.
    static bool Settle(Data::UserAntInfos& ants);
    // The ants' branches from the counts (the counts are right): a branch holding more ants than
    // its count sends its weakest to the pool, then a branch holding fewer takes the pool's
    // strongest; what the counts cannot have (a count above the ants there are, a pool below
    // zero) is corrected by counting again. Whether anything changed.
    static bool Apply(Data::UserAntInfos& ants);

    // The branch new and unplaced ants go to: the ant branch when the map has it, else its first
    // branch; 0 when the map has no branch record.
    static int HomeBranch(const Data::UserAntInfos& ants);
    static bool IsBranch(const Data::UserAntInfos& ants, int branchId);
    // The owned ants placed in the branch (kPool: resting), in list order.
    static std::vector<NormalAntInfoPtr> In(const Data::UserAntInfos& ants, int branchId);
    static int CountIn(const Data::UserAntInfos& ants, int branchId);
    // The branch counts and the pool added up.
    static long long CountedTotal(const Data::UserAntInfos& ants);
    // Every count agrees with the ants' own branches.
    static bool IsSettled(const Data::UserAntInfos& ants);

private:
    static bool Recount(Data::UserAntInfos& ants);
};

}  // namespace Nq::Game
