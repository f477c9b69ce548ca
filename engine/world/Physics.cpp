/*
 * Static front for ray and overlap queries: each call finds the physics world of the current
 * engine, turns the trigger option into a plain yes or no, and forwards the rest. The convenience
 * overloads all end in the first Raycast. When there is no world, queries report no hit or an
 * empty list.
 */
#include "engine/world/Physics.h"

#include "engine/world/Camera.h"
#include "engine/loop/Engine.h"
#include "engine/world/PhysicsWorld.h"

namespace TesselEngine {
namespace {

// Read at the time of each query, so a change affects later UseGlobal calls at once.
bool g_queriesHitTriggers = true;

}  // namespace

bool Physics::queriesHitTriggers() {
    return g_queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    g_queriesHitTriggers = hit;
}

bool Physics::HitTriggers(QueryTriggerInteraction q) {
    // Ignore and Collide override the global setting: with it on, Ignore still gives false.
    return q == QueryTriggerInteraction::UseGlobal ? g_queriesHitTriggers : q == QueryTriggerInteraction::Collide;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::Of(Engine::Current());
    // Without a world the call stops before the query and hit is left as the caller passed it.
    return w && w->Raycast(ray, maxDistance, mask, HitTriggers(triggers), hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, mask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    // The hit is needed only to reach the full overload and is thrown away; triggers follow the
    // global setting.
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, mask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::Of(Engine::Current());
    return w ? w->RaycastAll(ray, maxDistance, mask, HitTriggers(triggers)) : std::vector<RaycastHit>{};
}

bool Physics::RaycastFromScreen(const Camera& camera, const Vector2& screenPoint, RaycastHit& hit, LayerMask mask,
                                float maxDistance) {
    // Takes no trigger option, so a tap also follows the global setting.
    return Raycast(camera.ScreenPointToRay(screenPoint), hit, maxDistance, mask);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::Of(Engine::Current());
    return w ? w->OverlapSphere(center, radius, mask, HitTriggers(triggers)) : std::vector<Collider*>{};
}

}  // namespace TesselEngine
