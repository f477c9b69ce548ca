/*
 * Works on plain data passed in: the display order, the grid size and the clearing of new marks.
 */
#include "windows/props/BackpackRules.h"

#include <algorithm>

#include "data/records/UserBackPackInfo.h"
#include "data/records/UserPropInfo.h"

using Nq::Game::Data::UserPropInfo;

void BackpackRules::Sort(std::vector<std::shared_ptr<UserPropInfo>>& props) {
    std::stable_sort(props.begin(), props.end(),
                     [](const std::shared_ptr<UserPropInfo>& a, const std::shared_ptr<UserPropInfo>& b) {
                         // Two missing records compare as equal, which the strict ordering of the
                         // sort requires.
                         if (!a || !b) return a && !b;
                         if (a->IsNewGet != b->IsNewGet) return a->IsNewGet;
                         if (a->PropType != b->PropType) return a->PropType < b->PropType;
                         return a->PropId < b->PropId;
                     });
}

int BackpackRules::CellCount(int propCount) {
    // Rounds up to whole rows: 10 props give 9 / 3 + 1 = 4 rows and 12 cells, while 4 props give 2
    // rows, raised to the minimum of 9 cells.
    const int rows = propCount <= 0 ? 0 : (propCount - 1) / kColumns + 1;
    return std::max(kMinCells, rows * kColumns);
}

bool BackpackRules::ClearNewMarks(Nq::Game::Data::UserBackPackInfo& pack) {
    bool any = false;
    for (const auto& p : pack.UserPropInfos)
        if (p && p->IsNewGet) {
            p->IsNewGet = false;
            any = true;
        }
    return any;
}
