#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

void Graphic::CrossFadeColor(const Color& c, bool useAlpha) {
    const float a = rendererColor_.a;
    rendererColor_ = c;
    if (!useAlpha) rendererColor_.a = a;
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const {
    for (const GameObject* g = gameObject(); g; g = g->parentObject())
        for (auto* c : g->GetComponents<Canvas>())
            if (c->enabled()) return c;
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
