#pragma once
// The colliders that are active and enabled in one engine, a cache of their world boxes for
// ray queries, and the trigger contacts, updated once per fixed step (after FixedUpdate).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/LayerMask.h"
#include "engine/Math3D.h"
#include "engine/ObjectRef.h"

namespace TesselEngine {

class Collider;
class Engine;
struct Ray;
struct RaycastHit;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of an engine (null when it has no collider).
    static PhysicsWorld* Of(const Engine* engine);
    static std::shared_ptr<PhysicsWorld> Share(const Engine* engine);
    static PhysicsWorld& Obtain(Engine& engine);

    void Add(Collider& c);
    // Leaving may end this world (when it was the last collider); touch nothing after it.
    void Remove(Collider& c);
    void OnTriggerFlagChanged(Collider& c);
    size_t colliderCount() const { return colliders_.size(); }
    const std::vector<Collider*>& colliders() const { return colliders_; }

    // Nearest hit within maxDistance on the mask's layers; triggers only when `hitTriggers`.
    bool Raycast(const Ray& ray, float maxDistance, LayerMask mask, bool hitTriggers, RaycastHit& hit);
    // Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, bool hitTriggers);
    // Colliders touching the sphere, in enable order.
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, LayerMask mask, bool hitTriggers);

    // One contact pass: OnTriggerEnter/Stay/Exit. Run by the engine after each fixed step.
    void RunTriggerPass();
    // Contacts currently known (pairs).
    size_t contactCount() const { return contacts_.size(); }

private:
    struct Box {
        float mn[3], mx[3];
        bool valid;
    };
    struct Contact {
        std::uint64_t key;
        ObjectRef<Collider> a, b;
    };

    void Sync();
    template <typename Fn>
    void ForEachRayCandidate(const Ray& ray, float maxDistance, LayerMask mask, bool hitTriggers, Fn&& fn);

    Engine* engine_;
    int hook_ = 0;
    std::vector<Collider*> colliders_;
    std::vector<Box> boxes_;  // parallel to colliders_
    std::uint64_t syncedTransformEpoch_ = 0;
    std::uint64_t syncedShapeEpoch_ = 0;
    bool membershipChanged_ = true;
    int triggerCount_ = 0;
    std::vector<Contact> contacts_;
};

} // namespace TesselEngine
