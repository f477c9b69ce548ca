/*
 * Keeps a graphic's tint and material name in step with what is set on it, and finds the rectangle
 * and canvas it belongs to through its game object. The rectangle is looked up once and kept,
 * while the canvas is searched for on each call, so a new parent or a disabled canvas counts at
 * once.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"
#include "engine/world/Material.h"

namespace TesselEngine {

void Graphic::CrossFadeColor(const Color& c, bool useAlpha) {
    const float a = rendererColor_.a;
    rendererColor_ = c;
    // Without useAlpha the tint keeps its present alpha, so an earlier CrossFadeAlpha survives a
    // change of colour.
    if (!useAlpha) rendererColor_.a = a;
}

RectTransform* Graphic::rectTransform() const {
    // An object keeps its transform for life.
    if (!rectTransformKnown_ && gameObject()) {
        rectTransform_ = RectTransform::From(gameObject()->transform());
        // The flag is separate from the pointer so that a null result is remembered too.
        rectTransformKnown_ = true;
    }
    return rectTransform_;
}

Canvas* Graphic::canvas() const {
    for (const GameObject* g = gameObject(); g; g = g->parentObject())
        for (size_t i = 0; i < g->componentCount(); ++i) {
            UIBehaviour* u = UIBehaviour::From(g->GetComponentAt(i));
            if (u && u->uiKind() == Kind::Canvas && u->enabled()) return static_cast<Canvas*>(u);
        }
    return nullptr;
}

void Graphic::ReadProperties(const nlohmann::json& props) {
    if (!props.is_object()) return;
    UiJson::ReadColor(props, "color", color_);
    UiJson::Read(props, "raycastTarget", raycastTarget_);
    std::string m;
    if (UiJson::Read(props, "material", m)) SetMaterial(m);
}

} // namespace TesselEngine

namespace TesselEngine {

void Graphic::SetMaterialObject(std::shared_ptr<const Material> material) {
    materialObject_ = std::move(material);
    // A material object without a name is still kept, under the default name.
    material_ = materialObject_ && !materialObject_->name().empty() ? materialObject_->name() : kDefaultMaterial;
}

}  // namespace TesselEngine
