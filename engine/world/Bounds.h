#pragma once
// An axis-aligned box in world space: centre and half sizes (extents).
#include "engine/base/Math3D.h"

namespace TesselEngine {

struct Ray;

struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    Bounds() = default;
    Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}
    static Bounds FromMinMax(const Vector3& min, const Vector3& max);

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }

    bool Contains(const Vector3& p) const;
    bool Intersects(const Bounds& o) const;
    // Entry distance of the ray (0 when it starts inside); false when it misses.
    bool IntersectRay(const Ray& ray, float& distance) const;
    // Grows to take in the point or the other box.
    void Encapsulate(const Vector3& p);
    void Encapsulate(const Bounds& o);
    // The world box of a local box transformed by `m` (all eight corners).
    static Bounds Transformed(const Bounds& local, const Matrix4x4& m);
};

}  // namespace TesselEngine
