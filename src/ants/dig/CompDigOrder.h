#pragma once
// The order in which the chunks of a dig model are dug, as plain functions over chunk
// positions and adjacency lists, so the rule is testable without a model.
#include <vector>

#include "engine/base/Math3D.h"

namespace Nq::Game::Data {

class CompDigOrder {
public:
    // Breadth first from `start` over `adjacency` (per chunk, its neighbours in their fixed
    // order): each chunk once, in visiting order. Neighbour indexes outside 0..count-1 are
    // skipped; an empty list for a start outside the range.
    static std::vector<int> BreadthFirst(int start, const std::vector<std::vector<int>>& adjacency);

    // Nearest first by distance in the x-y plane (z ignored) to `startPoint`, by a selection
    // sort that lets the earliest of equally near chunks take each slot.
    static std::vector<int> ByDistance(const std::vector<TesselEngine::Vector3>& positions,
                                       const TesselEngine::Vector3& startPoint);

    // Breadth first from `start`, then every chunk the walk did not reach, nearest first - so a
    // model whose adjacency misses a chunk still digs every chunk exactly once.
    static std::vector<int> BreadthFirstThenByDistance(int start, const std::vector<std::vector<int>>& adjacency,
                                                       const std::vector<TesselEngine::Vector3>& positions,
                                                       const TesselEngine::Vector3& startPoint);

    static float PlaneDistance(const TesselEngine::Vector3& a, const TesselEngine::Vector3& b);
};

}  // namespace Nq::Game::Data
