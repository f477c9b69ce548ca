/*
 * Stores the sphere's radius and calls MarkShapeChanged after SetRadius or a successful read of
 * the "radius" property.
 */
#include "engine/world/SphereCollider.h"

#include "engine/object/JsonProps.h"

namespace TesselEngine {

void SphereCollider::SetRadius(float r) {
    radius_ = r;
    MarkShapeChanged();
}

void SphereCollider::ReadProperties(const nlohmann::json& p) {
    Collider::ReadProperties(p);
    if (JsonProps::Read(p, "radius", radius_)) MarkShapeChanged();
}

}  // namespace TesselEngine
