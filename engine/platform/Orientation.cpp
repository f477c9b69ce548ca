/*
 * Builds unit quaternions from directions, falling back to identity or a substitute axis where a
 * cross product vanishes.
 */
#include "engine/platform/Orientation.h"

#include <cmath>

namespace TesselEngine {
namespace {

// Rejects NaN too, since a comparison with it is false.
bool usable(const Vector3& v) {
    const float l = glm::length(v);
    return l > 1e-12f && std::isfinite(l);
}

}  // namespace

Quaternion Orientation::LookRotation(const Vector3& forward, const Vector3& up) {
    if (!usable(forward)) return Math3D::Identity();
    const Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // Forward (0,1,0) with the default up gives zero twice; the -z fallback then gives right
    // (1,0,0).
    if (!usable(r)) r = glm::cross(Vector3(0, 1, 0), f);
    if (!usable(r)) r = glm::cross(Vector3(0, 0, -1), f);
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Orientation::FromToRotation(const Vector3& from, const Vector3& to) {
    if (!usable(from) || !usable(to)) return Math3D::Identity();
    const Vector3 a = glm::normalize(from), b = glm::normalize(to);
    const float d = glm::dot(a, b);
    if (d >= 1.0f - 1e-7f) return Math3D::Identity();
    // For opposite directions 1 + d and the cross product both vanish, so a half turn about a
    // perpendicular axis is used.
    if (d <= -1.0f + 1e-7f) {
        Vector3 axis = glm::cross(Vector3(1, 0, 0), a);
        if (!usable(axis)) axis = glm::cross(Vector3(0, 1, 0), a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    const Vector3 c = glm::cross(a, b);
    // Normalising halves the angle: at 90 degrees, w is 1/sqrt(2), the cosine of 45.
    return glm::normalize(Quaternion(1.0f + d, c.x, c.y, c.z));
}

}  // namespace TesselEngine
