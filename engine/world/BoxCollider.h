#pragma once
// A box collider: `size` local units around the centre, turned and scaled with its object.
#include "engine/world/Collider.h"

namespace TesselEngine {

class BoxCollider : public Collider {
public:
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& s);

    // Collider's members and {"size": [x, y, z]}.
    void ReadProperties(const nlohmann::json& props) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider>(*this); }

protected:
    ColliderShape BuildShape(const Matrix4x4& toWorld) const override {
        return ColliderShape::MakeBox(toWorld, center(), size_);
    }

private:
    Vector3 size_{1.0f};
};

}  // namespace TesselEngine
