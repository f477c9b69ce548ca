/*
 * Picks the drawn colour and reads the shape's properties, refreshing the bounds afterwards.
 */
#include "engine/world/MeshRenderer.h"

#include "engine/object/JsonProps.h"

namespace TesselEngine {

Color MeshRenderer::color() const {
    auto m = sharedMaterial();
    // A material that lacks the colour parameter must not decide, since its color() would answer
    // white and hide color_.
    return m && m->HasColor(Material::kColorProperty) ? m->color() : color_;
}

void MeshRenderer::ReadProperties(const nlohmann::json& p) {
    Renderer::ReadProperties(p);
    std::string s;
    if (JsonProps::Read(p, "shape", s)) {
        if (s == "Box")
            shape_ = Shape::Box;
        else if (s == "Circle")
            shape_ = Shape::Circle;
        else
            JsonProps::Bad("shape", "\"Box\" or \"Circle\"");
    }
    JsonProps::Read(p, "center", center_);
    JsonProps::Read(p, "size", size_);
    if (const auto* c = JsonProps::Find(p, "color"))
        if (!Color::FromJson(*c, color_)) JsonProps::Bad("color", "[r, g, b(, a)] or \"#RRGGBB(AA)\"");
    // The reads above write center_ and size_ directly, bypassing the setters that would report
    // the change.
    LocalBoundsChanged();
}

}  // namespace TesselEngine
