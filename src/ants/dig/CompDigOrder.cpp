/*
 * Turns chunk positions and neighbour lists into the sequence of chunk indexes in which a model is
 * dug. One walk spreads outward from a start chunk, one sort goes by closeness, and the combined
 * form appends what the walk missed. No state is kept, so equal input gives an equal order, which
 * dug indexes stored in a job depend on.
 */
#include "ants/dig/CompDigOrder.h"

#include <cmath>
#include <deque>

namespace Nq::Game::Data {

float CompDigOrder::PlaneDistance(const TesselEngine::Vector3& a, const TesselEngine::Vector3& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

std::vector<int> CompDigOrder::BreadthFirst(int start, const std::vector<std::vector<int>>& adjacency) {
    const int count = static_cast<int>(adjacency.size());
    std::vector<int> order;
    if (start < 0 || start >= count) return order;
    std::vector<bool> visited(adjacency.size(), false);
    std::deque<int> queue{start};
    visited[static_cast<size_t>(start)] = true;
    while (!queue.empty()) {
        const int c = queue.front();
        queue.pop_front();
        order.push_back(c);
        for (int n : adjacency[static_cast<size_t>(c)]) {
            if (n < 0 || n >= count || visited[static_cast<size_t>(n)]) continue;
            // Marked when queued, not when taken out; otherwise a chunk next to two queued chunks
            // would enter twice.
            visited[static_cast<size_t>(n)] = true;
            queue.push_back(n);
        }
    }
    return order;
}

std::vector<int> CompDigOrder::ByDistance(const std::vector<TesselEngine::Vector3>& positions,
                                          const TesselEngine::Vector3& startPoint) {
    std::vector<int> order(positions.size());
    std::vector<float> dist(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        order[i] = static_cast<int>(i);
        dist[i] = PlaneDistance(positions[i], startPoint);
    }
    for (size_t i = 0; i < order.size(); ++i) {
        size_t best = i;
        // Ties go by current slot, not by chunk number. Distances {5, 5, 2} give {2, 1, 0},
        // because the first swap moves chunk 0 behind chunk 1. A stable sort would give {2, 0, 1}
        // and change what saved indexes mean.
        for (size_t j = i; j < order.size(); ++j)
            if (dist[j] < dist[best]) best = j;
        std::swap(order[i], order[best]);
        std::swap(dist[i], dist[best]);
    }
    return order;
}

std::vector<int> CompDigOrder::BreadthFirstThenByDistance(int start, const std::vector<std::vector<int>>& adjacency,
                                                          const std::vector<TesselEngine::Vector3>& positions,
                                                          const TesselEngine::Vector3& startPoint) {
    std::vector<int> order = BreadthFirst(start, adjacency);
    std::vector<bool> placed(positions.size(), false);
    for (int c : order)
        if (c >= 0 && static_cast<size_t>(c) < placed.size()) placed[static_cast<size_t>(c)] = true;
    // With four chunks, a walk of {0, 2} and chunk 3 nearer than chunk 1, the result is {0, 2, 3,
    // 1}.
    for (int c : ByDistance(positions, startPoint))
        if (!placed[static_cast<size_t>(c)]) order.push_back(c);
    return order;
}

}  // namespace Nq::Game::Data
