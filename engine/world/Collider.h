#pragma once
// Base of the colliders. A collider takes part in rays and trigger contacts while it is
// enabled and its object is active in hierarchy; it follows its transform (position,
// rotation and scale up the parent chain). A trigger collider reports contacts with any
// other collider (no rigid body is needed) and can still be hit by rays unless the query
// says otherwise.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/world/Bounds.h"
#include "engine/world/ColliderShape.h"

namespace TesselEngine {

class Engine;
struct Ray;
struct RaycastHit;

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool t);
    // Centre in the object's local space.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c);

    // World box around the collider.
    Bounds bounds() const { return worldShape().aabb; }
    // This collider alone.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    Vector3 ClosestPoint(const Vector3& p) const { return worldShape().ClosestPoint(p); }

    // The placed shape, rebuilt when the collider or a transform up its chain changed.
    const ColliderShape& worldShape() const;

    // Engine-side bookkeeping of the physics world.
    int worldSlot() const { return slot_; }

    // {"isTrigger", "center": [x, y, z]}
    void ReadProperties(const nlohmann::json& props) override;

    // Bumped on every change of any collider's own shape values (centre, size, radius).
    static std::uint64_t shapeEpoch() { return shapeEpoch_; }

protected:
    Collider() = default;
    Collider(const Collider& other);

    virtual ColliderShape BuildShape(const Matrix4x4& toWorld) const = 0;
    void MarkShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    static inline std::uint64_t shapeEpoch_ = 1;

    bool isTrigger_ = false;
    Vector3 center_{0.0f};
    mutable ColliderShape shape_;
    mutable std::uint64_t shapeStamp_ = 0;    // transform epoch of the cached shape
    mutable std::uint64_t shapeVersion_ = 0;  // shape epoch of the cached shape
    Engine* registeredWith_ = nullptr;
    Transform* countedOn_ = nullptr;  // the transform whose line counts this collider
    int slot_ = -1;
    bool worldDirty_ = false;
};

}  // namespace TesselEngine
