#pragma once
// Splits a simple polygon (either winding, convex or not: fill outlines of radial images are
// not convex past half a turn) into triangles by ear clipping. Degenerate input gives fewer
// or no triangles, never an endless loop.
#include <array>
#include <vector>

#include <glm/vec2.hpp>

namespace TesselEngine {

class PolygonTriangulator {
public:
    // Index triples into `points`.
    static std::vector<std::array<int, 3>> Triangulate(const std::vector<glm::vec2>& points);
};

} // namespace TesselEngine
