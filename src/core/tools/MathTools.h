#pragma once
// Curve helpers for the flights of coins and skill books, in single precision.
#include <glm/vec3.hpp>

namespace Nq::Tools {

class MathTools {
public:
    // The point at t of the quadratic curve from p0 over p1 to p2.
    static glm::vec3 Bezier(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t);
    // A unit bending direction for a flight; lineType 0 or 1 picks the side.
    static glm::vec3 GetCZPFLine(glm::vec3 startPos, glm::vec3 endPos, int lineType);
};

} // namespace Nq::Tools
