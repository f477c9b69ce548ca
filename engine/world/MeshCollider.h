#pragma once
// Stands in for a collider of a modelled mesh: the mesh's bounding box. Without a size of its
// own it takes the box of the MeshRenderer on its object when it wakes (a unit box otherwise).
#include "engine/world/Collider.h"

namespace TesselEngine {

class MeshCollider : public Collider {
public:
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& s);
    bool convex() const { return convex_; }
    void SetConvex(bool c) { convex_ = c; }

    // Collider's members and {"size": [x, y, z], "convex"}.
    void ReadProperties(const nlohmann::json& props) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshCollider>(*this); }

protected:
    void Awake() override;
    ColliderShape BuildShape(const Matrix4x4& toWorld) const override {
        return ColliderShape::MakeBox(toWorld, center(), size_);
    }

private:
    Vector3 size_{1.0f};
    bool hasSize_ = false;
    bool convex_ = false;
};

}  // namespace TesselEngine
