/*
 * Keeps a box size that is either set explicitly, by SetSize or the "size" property, or measured
 * from the MeshRenderer on waking.
 */
#include "engine/world/MeshCollider.h"

#include "engine/object/GameObject.h"
#include "engine/object/JsonProps.h"
#include "engine/world/MeshRenderer.h"

namespace TesselEngine {

void MeshCollider::SetSize(const Vector3& s) {
    size_ = s;
    hasSize_ = true;
    MarkShapeChanged();
}

void MeshCollider::Awake() {
    // An explicit size wins. Otherwise the renderer's box supplies the centre too, replacing one
    // set earlier.
    if (hasSize_) return;
    if (const MeshRenderer* r = GetComponent<MeshRenderer>()) {
        const Bounds b = r->localBounds();
        SetCenter(b.center);
        size_ = b.size();
        MarkShapeChanged();
    }
}

void MeshCollider::ReadProperties(const nlohmann::json& p) {
    Collider::ReadProperties(p);
    if (JsonProps::Read(p, "size", size_)) {
        hasSize_ = true;
        MarkShapeChanged();
    }
    JsonProps::Read(p, "convex", convex_);
}

}  // namespace TesselEngine
