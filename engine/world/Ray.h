#pragma once
// A half-line: origin and a unit direction (a zero direction stays zero and hits nothing).
#include <cmath>

#include "engine/base/Math3D.h"

namespace TesselEngine {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(Normalised(d)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    static Vector3 Normalised(const Vector3& d) {
        const float len = glm::length(d);
        return len > 0.0f && std::isfinite(len) ? d / len : Vector3(0.0f);
    }
};

}  // namespace TesselEngine
