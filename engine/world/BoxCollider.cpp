/*
 * Each change of the size is followed by MarkShapeChanged, since BuildShape works from `size_`;
 * properties without "size" leave it alone.
 */
#include "engine/world/BoxCollider.h"

#include "engine/object/JsonProps.h"

namespace TesselEngine {

void BoxCollider::SetSize(const Vector3& s) {
    size_ = s;
    MarkShapeChanged();
}

void BoxCollider::ReadProperties(const nlohmann::json& p) {
    Collider::ReadProperties(p);
    if (JsonProps::Read(p, "size", size_)) MarkShapeChanged();
}

}  // namespace TesselEngine
