#pragma once
// The colliders that are active and enabled in one engine, a cache of their world boxes for
// ray queries, and the trigger contacts, updated once per fixed step (after FixedUpdate).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/world/Bounds.h"
#include "engine/world/LayerMask.h"
#include "engine/base/Math3D.h"
#include "engine/object/ObjectRef.h"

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
    // The collider's cached box is refreshed before the next query.
    void MarkDirty(Collider& c);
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
    // Broad phase: a uniform grid over the x-y plane (the picture plane). A collider is listed
    // in every cell its world box covers; very large boxes sit in one list tested always.
    static constexpr float kCellSize = 2.0f;
    static constexpr long long kMaxCellsPerCollider = 64;
    struct GridEntry {
        long long x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        int state = 0;  // 0 not listed, 1 in cells, 2 in the large list
    };
    struct Contact {
        std::uint64_t key;
        ObjectRef<Collider> a, b;
    };

    void Sync();
    // Hands the colliders under changed transforms to their worlds as dirty.
    static void DrainTransformChanges();
    template <typename Fn>
    void ForEachRayCandidate(const Ray& ray, float maxDistance, LayerMask mask, bool hitTriggers, const float* best,
                             Fn&& fn);
    // Colliders whose cells meet the world box (a superset of those that touch it), in enable order.
    void BoxCandidates(const Bounds& box, std::vector<Collider*>& out);
    void GridInsert(Collider& c);
    void GridRemove(Collider& c);
    std::vector<Collider*>* Cell(long long x, long long y);

    Engine* engine_;
    int hook_ = 0;
    std::vector<Collider*> colliders_;
    std::vector<Box> boxes_;            // parallel to colliders_
    std::vector<GridEntry> grid_;       // parallel to colliders_
    std::vector<std::uint32_t> marks_;  // parallel to colliders_: last query that looked at it
    std::uint32_t query_ = 0;
    std::unordered_map<std::uint64_t, std::vector<Collider*>> cells_;
    std::vector<Collider*> large_;
    long long minCellX_ = 0, minCellY_ = 0, maxCellX_ = -1, maxCellY_ = -1;  // cells ever used
    std::vector<Collider*> dirty_;  // colliders whose cached box must be refreshed
    int triggerCount_ = 0;
    std::vector<Contact> contacts_;
};

}  // namespace TesselEngine
