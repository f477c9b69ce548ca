#pragma once
// A sphere collider; the radius grows with the largest axis of its object's scale.
#include "engine/world/Collider.h"

namespace TesselEngine {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);

    // Collider's members and {"radius"}.
    void ReadProperties(const nlohmann::json& props) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SphereCollider>(*this); }

protected:
    ColliderShape BuildShape(const Matrix4x4& toWorld) const override {
        return ColliderShape::MakeSphere(toWorld, center(), radius_);
    }

private:
    float radius_ = 0.5f;
};

}  // namespace TesselEngine
