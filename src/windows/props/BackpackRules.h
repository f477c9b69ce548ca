#pragma once
// The backpack window's rules without a view: the order the props are shown in, how many cells
// the grid shows, and the "new" marks that closing the window clears.
#include <memory>
#include <vector>

namespace Nq::Game::Data {
class UserBackPackInfo;
class UserPropInfo;
}  // namespace Nq::Game::Data

class BackpackRules {
public:
    static constexpr int kColumns = 3;
    static constexpr int kMinCells = 9;

    // Sorts the list in place (the stored order changes): newly received first, then by kind,
    // then by prop id; records that are missing go last.
    static void Sort(std::vector<std::shared_ptr<Nq::Game::Data::UserPropInfo>>& props);
    // The cells the grid shows for n props: whole rows of three, at least three rows.
    static int CellCount(int propCount);
    // Clears every "new" mark; whether any was set (the caller then stamps the store, so the
    // cleared marks reach the file and do not come back after a restart).
    static bool ClearNewMarks(Nq::Game::Data::UserBackPackInfo& pack);
};
