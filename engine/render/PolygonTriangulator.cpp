/*
 * Triangulates by cutting ears from a list of indices, leaving the caller's points untouched. The
 * list is first put in counter-clockwise order, which the corner and inside tests rely on. Cutting
 * ends at three corners, when no corner can be cut, or when the guard runs out.
 */
#include "engine/render/PolygonTriangulator.h"

#include <algorithm>
#include <numeric>

namespace TesselEngine {

namespace {

// Twice the signed area of a, b, c: positive for a left turn, as 1 for (0,0), (1,0), (0,1).
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool Inside(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Holds for counter-clockwise triangles only; points on an edge count as inside.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

} // namespace

std::vector<std::array<int, 3>> PolygonTriangulator::Triangulate(const std::vector<glm::vec2>& points) {
    std::vector<std::array<int, 3>> out;
    const int n = static_cast<int>(points.size());
    if (n < 3) return out;
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const glm::vec2 a = points[static_cast<size_t>(i)], b = points[static_cast<size_t>((i + 1) % n)];
        // Sums to twice the signed area; a unit square listed clockwise gives -2 and is reversed.
        area += a.x * b.y - b.x * a.y;
    }
    std::vector<int> idx(static_cast<size_t>(n));
    std::iota(idx.begin(), idx.end(), 0);
    if (area < 0) std::reverse(idx.begin(), idx.end());  // work counter-clockwise
    auto P = [&](int i) { return points[static_cast<size_t>(i)]; };
    int guard = 0;
    while (idx.size() > 3 && guard < 4 * n * n) {
        bool clipped = false;
        const size_t m = idx.size();
        for (size_t i = 0; i < m; ++i) {
            const int a = idx[(i + m - 1) % m], b = idx[i], c = idx[(i + 1) % m];
            ++guard;
            const float cr = Cross(P(a), P(b), P(c));
            if (cr <= 0) {
                if (cr == 0) {  // collinear: drop the middle point
                    idx.erase(idx.begin() + static_cast<long>(i));
                    clipped = true;
                    break;
                }
                continue;
            }
            bool ear = true;
            for (size_t k = 0; k < m && ear; ++k) {
                const int q = idx[k];
                if (q == a || q == b || q == c) continue;
                // Compared by position as well as index: a repeated point lying on a corner would
                // otherwise count as inside and block the ear.
                if (P(q) != P(a) && P(q) != P(b) && P(q) != P(c) && Inside(P(q), P(a), P(b), P(c))) ear = false;
            }
            if (!ear) continue;
            out.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon; keep what was found
    }
    // The last three corners form a triangle unless they lie on one line.
    if (idx.size() == 3 && Cross(P(idx[0]), P(idx[1]), P(idx[2])) != 0) out.push_back({idx[0], idx[1], idx[2]});
    return out;
}

} // namespace TesselEngine
