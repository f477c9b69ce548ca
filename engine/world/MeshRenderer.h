#pragma once
// Stands in for a modelled mesh: drawn as a simple shape (a box or a circle) of one colour,
// `size` world units large around `center` in the object's local space.
#include <string>

#include "engine/base/Color.h"
#include "engine/world/Renderer.h"

namespace TesselEngine {

class MeshRenderer : public Renderer {
public:
    enum class Shape { Box, Circle };

    Shape shape() const { return shape_; }
    void SetShape(Shape s) { shape_ = s; }
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c) {
        center_ = c;
        LocalBoundsChanged();
    }
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& s) {
        size_ = s;
        LocalBoundsChanged();
    }
    // The drawn colour: the first material's main colour when there is a material, else this.
    Color color() const;
    void SetColor(const Color& c) { color_ = c; }

    Bounds localBounds() const override { return Bounds(center_, size_); }

    // Renderer's members and {"shape": "Box" | "Circle", "center", "size", "color"}.
    void ReadProperties(const nlohmann::json& props) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshRenderer>(*this); }

private:
    Shape shape_ = Shape::Box;
    Vector3 center_{0.0f};
    Vector3 size_{1.0f};
    Color color_ = Color::white();
};

}  // namespace TesselEngine
