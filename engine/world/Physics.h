#pragma once
// Ray and overlap queries against the colliders of the current engine. Only colliders that
// are enabled on objects active in hierarchy take part. Rays starting inside a collider do
// not hit it. Layer 2 ("Ignore Raycast") is outside the default mask.
#include <limits>
#include <vector>

#include "engine/world/LayerMask.h"
#include "engine/world/Ray.h"
#include "engine/world/RaycastHit.h"

namespace TesselEngine {

class Camera;
class Collider;

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr LayerMask DefaultRaycastLayers() { return ~LayerMask::Layer(2); }
    static constexpr LayerMask AllLayers() { return LayerMask::Everything(); }

    // Whether queries hit trigger colliders when they say UseGlobal (true by default).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The nearest hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask mask = DefaultRaycastLayers(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask mask = DefaultRaycastLayers(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Whether anything is hit.
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = DefaultRaycastLayers());
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              LayerMask mask = DefaultRaycastLayers(),
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A tap: the ray through a screen point (pixels, origin bottom-left) of `camera`.
    static bool RaycastFromScreen(const Camera& camera, const Vector2& screenPoint, RaycastHit& hit,
                                  LayerMask mask = DefaultRaycastLayers(), float maxDistance = kInfinity);
    // Colliders touching a sphere, in enable order.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, LayerMask mask = AllLayers(),
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

private:
    static bool HitTriggers(QueryTriggerInteraction q);
};

}  // namespace TesselEngine
