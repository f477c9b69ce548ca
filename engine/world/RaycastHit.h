#pragma once
// What a ray met: the collider (held weakly), the point, the surface normal there and the
// distance from the ray's origin.
#include "engine/base/Math3D.h"
#include "engine/object/ObjectRef.h"

namespace TesselEngine {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
    ObjectRef<Collider> colliderRef;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;

    Collider* collider() const { return colliderRef.get(); }
    // Null once the collider is gone.
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace TesselEngine
