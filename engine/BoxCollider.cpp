/*
 * Stores the box's size and marks the shape changed on each write, so cached world shapes get
 * rebuilt.
 */
#include "engine/BoxCollider.h"

#include "engine/JsonProps.h"

namespace TesselEngine {

void BoxCollider::SetSize(const Vector3& s) {
    size_ = s;
    MarkShapeChanged();
}

void BoxCollider::ReadProperties(const nlohmann::json& p) {
    Collider::ReadProperties(p);
    if (JsonProps::Read(p, "size", size_)) MarkShapeChanged();
}

} // namespace TesselEngine
