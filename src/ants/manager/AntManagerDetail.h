/*
 * Sweeps, tests and counts lists whose entries go null once their ant is gone; such dead entries
 * stay listed until an erasing helper runs, so the plain list size can exceed the number of live
 * ants.
 */
#pragma once
// Small helpers of the ant manager's lists of weakly held ants.
#include <algorithm>

#include "ants/AntManager.h"
#include "ants/worker/AntFsm.h"

namespace Nq::Game::AntDetail {

using AntList = AntManager::AntList;

// Drops the ants that are gone.
inline void Compact(AntList& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& a) { return a.get() == nullptr; }), list.end());
}

// Sweeps dead entries as well, so with a null ant it does the same as Compact.
inline void EraseAnt(AntList& list, const AI::AntFsm* ant) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const auto& a) { return a.get() == nullptr || a.get() == ant; }),
        list.end());
}

// Needs a non-null ant: a null one would match a dead entry.
inline bool Contains(const AntList& list, const AI::AntFsm* ant) {
    return std::any_of(list.begin(), list.end(), [&](const auto& a) { return a.get() == ant; });
}

inline int LiveCount(const AntList& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& a) { return a.get() != nullptr; }));
}

inline int NormalCount(const AntList& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& a) {
        return a.get() != nullptr && a.get()->AntType == Data::AntType::Normal;
    }));
}

}  // namespace Nq::Game::AntDetail
