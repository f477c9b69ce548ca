/*
 * Converts between Euler angles in degrees and quaternions and builds transform matrices with glm.
 * Euler and ToEuler depend on the same axis order, so changing one alone breaks the round trip.
 */
#include "engine/base/Math3D.h"

#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

namespace TesselEngine {

Quaternion Math3D::Euler(const Vector3& d) {
    const Vector3 r = glm::radians(d);
    const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    // The rightmost factor acts first on a vector, giving Z, then X, then Y.
    return qy * qx * qz;
}

Vector3 Math3D::ToEuler(const Quaternion& q) {
    float y = 0, x = 0, z = 0;
    // The matrix conversion expects a unit quaternion, hence the normalize.
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    return Vector3(Repeat360(glm::degrees(x)), Repeat360(glm::degrees(y)), Repeat360(glm::degrees(z)));
}

Quaternion Math3D::AngleAxis(float degrees, const Vector3& axis) {
    const float len = glm::length(axis);
    // Written as a negation so that a NaN length also gives identity.
    if (!(len > 0.0f)) return Identity();
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

Matrix4x4 Math3D::TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
    Matrix4x4 m = glm::mat4_cast(r);
    // Scaling the rotation's columns equals rotation * scale, so scale acts along the local axes.
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4(t, 1.0f);
    return m;
}

float Math3D::Repeat360(float degrees) {
    if (!std::isfinite(degrees)) return 0.0f;
    // fmod keeps the sign: -450 gives -90, which the next step turns into 270.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // Rounding can land exactly on 360 for tiny negative inputs.
    if (r >= 360.0f) r = 0.0f;
    // Snap values a hair below a whole degree grid point back onto it (e.g. 359.99997 -> 0).
    if (360.0f - r < 1e-4f) r = 0.0f;
    return r;
}

}  // namespace TesselEngine
