#pragma once
// Base of everything a canvas draws: a colour with alpha, whether pointers hit it, and the
// name of its material. The colour a renderer uses is colour x the selectable's tint
// (canvasRendererColor) x the alpha of the canvas groups above.
#include <memory>
#include <string>

#include "engine/ui/UIBehaviour.h"
#include "engine/base/Math3D.h"
#include "engine/ui/Color.h"

namespace TesselEngine {

class Canvas;
class Material;
class RectTransform;

class Graphic : public UIBehaviour {
public:
    // What a graphic is drawn as, so the walks need no cast to tell images and texts apart.
    enum class Drawn : std::uint8_t { Other, Image, Text };

    Graphic() : UIBehaviour(Kind::Graphic) {}

    Drawn drawnAs() const { return drawn_; }

    static constexpr const char* kDefaultMaterial = "Default UI Material";

    const Color& color() const { return color_; }
    virtual void SetColor(const Color& c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    const std::string& material() const { return material_; }
    void SetMaterial(std::string name) {
        material_ = name.empty() ? kDefaultMaterial : std::move(name);
        materialObject_.reset();
    }
    // A material with parameters the renderer reads (a shader effect such as a light sweep);
    // null for the plain look. Setting one names the graphic's material after it (null goes
    // back to the default); SetMaterial(name) drops it.
    const std::shared_ptr<const Material>& materialObject() const { return materialObject_; }
    void SetMaterialObject(std::shared_ptr<const Material> material);
    bool usesDefaultMaterial() const { return material_ == kDefaultMaterial; }

    // Tint set by selectables and toggles, kept apart from the colour the view chose.
    const Color& canvasRendererColor() const { return rendererColor_; }
    void CrossFadeColor(const Color& c, bool useAlpha = true);
    void CrossFadeAlpha(float alpha) { rendererColor_.a = alpha; }

    RectTransform* rectTransform() const;
    // Nearest enabled canvas on this object or above.
    Canvas* canvas() const;

    // An extra test after the rectangle test passed (point in screen pixels).
    virtual bool Raycast(Vector2 /*screenPoint*/) const { return true; }

    // {"color", "raycastTarget", "material"}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    explicit Graphic(Drawn drawn) : UIBehaviour(Kind::Graphic), drawn_(drawn) {}

    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    Color rendererColor_{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget_ = true;
    std::string material_ = kDefaultMaterial;
    std::shared_ptr<const Material> materialObject_;

private:
    Drawn drawn_ = Drawn::Other;
    mutable RectTransform* rectTransform_ = nullptr;
    mutable bool rectTransformKnown_ = false;
};

} // namespace TesselEngine
