/*
 * Builds placed boxes and spheres and answers ray, closest-point and overlap queries on them.
 * MakeBox() and MakeSphere() set valid as their last step, so an early return yields a shape that
 * Raycast() and Overlap() refuse. Overlap() compares the world boxes first and then picks a test
 * by the pair of kinds, using ClosestPoint() for a box against a sphere.
 */
#include "engine/world/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/world/Ray.h"

namespace TesselEngine {
namespace {

bool finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool finite(const Matrix4x4& m) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r])) return false;
    return true;
}

bool boxOverlap(const ColliderShape& a, const ColliderShape& b) {
    // Separating axis test of two oriented boxes (face axes of both, then edge cross products).
    constexpr float kEps = 1e-6f;
    float R[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(a.obbAxis[i], b.obbAxis[j]);
            // Nearly parallel edges have a cross product close to zero, which makes a useless
            // axis. The small addition keeps rounding there from reporting a false gap, at the
            // price of counting boxes a hair apart as touching.
            absR[i][j] = std::fabs(R[i][j]) + kEps;
        }
    const Vector3 d = b.obbCenter - a.obbCenter;
    // The centre offset in a's axes; the tests below reuse it instead of projecting onto world
    // axes.
    const float t[3] = {glm::dot(d, a.obbAxis[0]), glm::dot(d, a.obbAxis[1]), glm::dot(d, a.obbAxis[2])};
    const Vector3& ea = a.obbHalf;
    const Vector3& eb = b.obbHalf;
    for (int i = 0; i < 3; ++i) {
        const float ra = ea[i], rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        // The boxes are apart along this axis when the centre distance exceeds the sum of both
        // projected half sizes. One such axis settles it; equality counts as touching.
        if (std::fabs(t[i]) > ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j], rb = eb[j];
        if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            // Covers the nine edge pairs, which catch boxes crossing edge to edge that no face
            // axis separates.
            if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

}  // namespace

ColliderShape ColliderShape::MakeBox(const Matrix4x4& toWorld, const Vector3& center, const Vector3& size) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.localCenter = center;
    s.localHalf = glm::abs(size) * 0.5f;
    s.toWorld = toWorld;
    const float det = glm::determinant(glm::mat3(toWorld));
    // Written as a negated comparison so that a NaN determinant fails as well. A flattened box,
    // with one axis scaled to 0, has no inverse and stops here.
    if (!finite(toWorld) || !finite(center) || !finite(size) || !(std::fabs(det) > 1e-12f)) return s;
    s.toLocal = glm::inverse(toWorld);
    if (!finite(s.toLocal)) return s;
    s.obbCenter = Vector3(toWorld * Vector4(center, 1.0f));
    for (int i = 0; i < 3; ++i) {
        const Vector3 col(toWorld[i]);
        // A column's length is the scale along that axis: a size of 2 under scale 3 has local half
        // 1 and world half 3.
        const float len = glm::length(col);
        s.obbAxis[i] = col / len;
        s.obbHalf[i] = s.localHalf[i] * len;
    }
    s.aabb = Bounds::Transformed(Bounds(center, size), toWorld);
    s.valid = true;
    return s;
}

ColliderShape ColliderShape::MakeSphere(const Matrix4x4& toWorld, const Vector3& center, float radius) {
    ColliderShape s;
    s.kind = Kind::Sphere;
    if (!finite(toWorld) || !finite(center) || !std::isfinite(radius)) return s;
    float scale = 0.0f;
    // A sphere stays a sphere under uneven scale by taking the largest: scale (1, 2, 3) with
    // radius 0.5 gives 1.5.
    for (int i = 0; i < 3; ++i) scale = std::max(scale, glm::length(Vector3(toWorld[i])));
    s.sphereCenter = Vector3(toWorld * Vector4(center, 1.0f));
    s.radius = std::fabs(radius) * scale;
    if (!std::isfinite(s.radius) || !finite(s.sphereCenter)) return s;
    s.aabb.center = s.sphereCenter;
    s.aabb.extents = Vector3(s.radius);
    s.valid = true;
    return s;
}

bool ColliderShape::Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& point, Vector3& normal) const {
    if (!valid || !(maxDistance >= 0.0f)) return false;
    if (kind == Kind::Sphere) {
        const Vector3 oc = ray.origin - sphereCenter;
        // Solves the ray equation for a unit direction. From (0, 0, -5) along +z at a unit sphere
        // on the origin, b = -5, c = 24 and disc = 1, so the entry is at t = 4.
        const float c = glm::dot(oc, oc) - radius * radius;
        if (c <= 0.0f) return false;  // starts inside
        const float b = glm::dot(oc, ray.direction);
        const float disc = b * b - c;
        if (b > 0.0f || disc < 0.0f) return false;
        const float t = -b - std::sqrt(disc);
        if (!(t >= 0.0f) || t > maxDistance) return false;
        distance = t;
        point = ray.GetPoint(t);
        normal = radius > 0.0f ? (point - sphereCenter) / radius : -ray.direction;
        return true;
    }
    // Box: the same parameter t runs along the ray in local and in world space.
    const Vector3 o = Vector3(toLocal * Vector4(ray.origin, 1.0f));
    // The direction is not normalised again after the transform; doing so would break the shared t
    // under scale.
    const Vector3 d = glm::mat3(toLocal) * ray.direction;
    const Vector3 mn = localCenter - localHalf, mx = localCenter + localHalf;
    float t0 = -std::numeric_limits<float>::infinity(), t1 = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces cannot cross them, so it must already lie between
        // them; this also avoids dividing by zero.
        if (d[i] == 0.0f) {
            if (o[i] < mn[i] || o[i] > mx[i]) return false;
            continue;
        }
        // For faces at -1 and 1, an origin of -3 and a direction of 2, the ray enters at t = 1 and
        // leaves at t = 2. A negative direction reverses the two, and the entry is then through
        // the upper face.
        float a = (mn[i] - o[i]) / d[i], b = (mx[i] - o[i]) / d[i];
        float s = -1.0f;
        if (a > b) {
            std::swap(a, b);
            s = 1.0f;
        }
        if (a > t0) {
            t0 = a;
            axis = i;
            sign = s;
        }
        t1 = std::min(t1, b);
        // t0 is the latest entry and t1 the earliest exit so far; once they cross, the ray misses
        // the box.
        if (!(t0 <= t1)) return false;
    }
    if (axis < 0 || !(t0 > 0.0f) || t0 > maxDistance) return false;  // inside, behind or too far
    distance = t0;
    point = ray.GetPoint(t0);
    Vector3 n(0.0f);
    n[axis] = sign;
    // Normals go through the inverse transpose of toWorld, which is the transpose of toLocal, to
    // stay perpendicular to the face under uneven scale.
    normal = Ray::Normalised(glm::transpose(glm::mat3(toLocal)) * n);
    return true;
}

Vector3 ColliderShape::ClosestPoint(const Vector3& p) const {
    if (kind == Kind::Sphere) {
        const Vector3 d = p - sphereCenter;
        const float len = glm::length(d);
        return len <= radius || len == 0.0f ? p : sphereCenter + d * (radius / len);
    }
    const Vector3 d = p - obbCenter;
    Vector3 q = obbCenter;
    // Clamping the offset along the box's own axes moves outside points to the surface and leaves
    // inside points where they are.
    for (int i = 0; i < 3; ++i) q += obbAxis[i] * std::clamp(glm::dot(d, obbAxis[i]), -obbHalf[i], obbHalf[i]);
    return q;
}

bool ColliderShape::Overlap(const ColliderShape& a, const ColliderShape& b) {
    if (!a.valid || !b.valid || !a.aabb.Intersects(b.aabb)) return false;
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) {
        const float r = a.radius + b.radius;
        const Vector3 d = a.sphereCenter - b.sphereCenter;
        // Squared lengths avoid a square root. Radii 1 and 2 with centres 3 apart compare 9 with
        // 9, which counts as touching.
        return glm::dot(d, d) <= r * r;
    }
    if (a.kind == Kind::Sphere || b.kind == Kind::Sphere) {
        const ColliderShape& s = a.kind == Kind::Sphere ? a : b;
        const ColliderShape& box = a.kind == Kind::Sphere ? b : a;
        const Vector3 d = box.ClosestPoint(s.sphereCenter) - s.sphereCenter;
        return glm::dot(d, d) <= s.radius * s.radius;
    }
    return boxOverlap(a, b);
}

}  // namespace TesselEngine
