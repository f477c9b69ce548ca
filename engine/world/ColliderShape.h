#pragma once
// A collider's shape placed in the world: an oriented box (with the exact local<->world
// matrices for rays) or a sphere, plus its world box for quick rejection.
#include "engine/world/Bounds.h"
#include "engine/base/Math3D.h"

namespace TesselEngine {

struct Ray;

struct ColliderShape {
    enum class Kind { Box, Sphere };

    Kind kind = Kind::Box;
    bool valid = false;  // false for degenerate (zero or non-finite) placements: never hit
    Bounds aabb;
    // Box: local centre and half size, the matrices, and the oriented box in the world.
    Vector3 localCenter{0.0f};
    Vector3 localHalf{0.5f};
    Matrix4x4 toWorld{1.0f};
    Matrix4x4 toLocal{1.0f};
    Vector3 obbCenter{0.0f};
    Vector3 obbAxis[3] = {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};
    Vector3 obbHalf{0.5f};
    // Sphere: world centre and radius.
    Vector3 sphereCenter{0.0f};
    float radius = 0.5f;

    static ColliderShape MakeBox(const Matrix4x4& toWorld, const Vector3& center, const Vector3& size);
    static ColliderShape MakeSphere(const Matrix4x4& toWorld, const Vector3& center, float radius);

    // Entry distance within maxDistance, with the hit point and outward normal. A ray that
    // starts inside the shape does not hit it.
    bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& point, Vector3& normal) const;
    // Whether the two shapes touch or overlap.
    static bool Overlap(const ColliderShape& a, const ColliderShape& b);
    // Nearest point of the shape to p (p itself when inside).
    Vector3 ClosestPoint(const Vector3& p) const;
};

}  // namespace TesselEngine
