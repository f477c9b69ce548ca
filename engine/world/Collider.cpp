/*
 * Connects a collider to its engine's PhysicsWorld and caches its shape as placed in the world.
 * Shape edits go through MarkShapeChanged(), which drops the cache and flags the collider to the
 * world; worldShape() then rebuilds on the next query.
 */
#include "engine/world/Collider.h"

#include "engine/object/GameObject.h"
#include "engine/object/JsonProps.h"
#include "engine/world/PhysicsWorld.h"
#include "engine/world/Ray.h"
#include "engine/world/RaycastHit.h"

namespace TesselEngine {

GameObject* RaycastHit::gameObject() const {
    Collider* c = collider();
    return c ? c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    Collider* c = collider();
    return c ? c->transform() : nullptr;
}

// Registration, slot and cached shape are deliberately not copied, so the copy starts unregistered
// and builds its own shape.
Collider::Collider(const Collider& other) : Behaviour(other), isTrigger_(other.isTrigger_), center_(other.center_) {}

Collider::~Collider() = default;

void Collider::SetIsTrigger(bool t) {
    if (t == isTrigger_) return;
    isTrigger_ = t;
    if (PhysicsWorld* w = PhysicsWorld::Of(registeredWith_)) w->OnTriggerFlagChanged(*this);
}

void Collider::SetCenter(const Vector3& c) {
    center_ = c;
    MarkShapeChanged();
}

void Collider::MarkShapeChanged() {
    ++shapeEpoch_;
    // The epoch starts at 1 and counts up, so 0 can mean "no valid cache".
    shapeVersion_ = 0;
    if (PhysicsWorld* w = PhysicsWorld::Of(registeredWith_)) w->MarkDirty(*this);
}

const ColliderShape& Collider::worldShape() const {
    const Transform* t = transform();
    // Transform movement is found here by comparing stamps, so moving an object needs no call to
    // MarkShapeChanged().
    if (shapeVersion_ == 0 || !t || t->ChangedSince(shapeStamp_)) {
        shape_ = BuildShape(t ? t->localToWorldMatrix() : Matrix4x4(1.0f));
        shapeStamp_ = Transform::changeEpoch();
        shapeVersion_ = shapeEpoch_;
    }
    return shape_;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    float d = 0.0f;
    Vector3 p, n;
    if (!worldShape().Raycast(ray, maxDistance, d, p, n)) return false;
    // The hit is filled in only on success; a miss leaves the caller's value untouched.
    hit.colliderRef = ObjectRef<Collider>(const_cast<Collider*>(this));
    hit.distance = d;
    hit.point = p;
    hit.normal = n;
    return true;
}

void Collider::ReadProperties(const nlohmann::json& p) {
    JsonProps::Read(p, "isTrigger", isTrigger_);
    if (JsonProps::Read(p, "center", center_)) MarkShapeChanged();
}

void Collider::OnEnable() {
    Engine* e = engine();
    if (!e) return;
    registeredWith_ = e;
    shapeVersion_ = 0;
    PhysicsWorld::Obtain(*e).Add(*this);
    // Kept so that the decrement in OnDisable() reaches the same transform as this increment.
    countedOn_ = transform();
    Transform::CountCollider(countedOn_, 1);
}

void Collider::OnDisable() {
    if (!registeredWith_) return;
    if (PhysicsWorld* w = PhysicsWorld::Of(registeredWith_)) w->Remove(*this);
    registeredWith_ = nullptr;
    Transform::CountCollider(countedOn_, -1);
    countedOn_ = nullptr;
}

}  // namespace TesselEngine
