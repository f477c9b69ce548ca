#pragma once
// A sprite (or a plain colour when it has none) drawn in its rectangle. Simple stretches the
// sprite, Sliced keeps its 9-slice border, Tiled repeats it, Filled shows only a fraction:
// along one axis (Horizontal from the left or right, Vertical from the bottom or top) or as a
// sweep about a corner (Radial90), an edge middle (Radial180) or the centre (Radial360).
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace TesselEngine {

class Image : public Graphic, public ILayoutElement {
public:
    Image() : Graphic(Drawn::Image) {}

    ILayoutElement* layoutElement() override { return this; }

    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    // "Folder/Name" of the sprite, or "" for none.
    const std::string& spriteName() const;
    // A new sprite changes the preferred size: layouts around it follow.
    void SetSprite(std::shared_ptr<const Sprite> s);
    void SetSprite(std::string_view path);

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    float fillAmount() const { return fillAmount_; }
    // Kept within [0, 1]; NaN counts as 0.
    void SetFillAmount(float f);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool cw) { fillClockwise_ = cw; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

    // Pins the anchors together and sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    // The rectangle the sprite is drawn in (local space): the own rectangle, or with
    // preserveAspect the largest centred part with the sprite's aspect.
    Rect GetDrawingRect() const;
    // The same for a given own rectangle (callers that already know it).
    Rect DrawingRectFor(const Rect& ownRect) const;
    // The visible outline in local space, counter-clockwise: the drawing rectangle, or for
    // Filled the part the fill shows (empty at fill 0).
    std::vector<Vector2> GetFillPolygon() const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    // Tracked through SetSprite (subclasses: untracked).
    std::uint64_t LayoutSignature() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }

    // {"sprite": "Folder/Name", "imageType" ("type" names the component), "fillMethod", "fillOrigin", "fillAmount",
    //  "fillClockwise", "preserveAspect"} besides the graphic's members.
    void ReadProperties(const nlohmann::json& props) override;

    // The fill outline for a rectangle (exposed for the renderer and tests).
    static std::vector<Vector2> FillPolygon(const Rect& r, FillMethod method, int origin, float amount, bool clockwise);

private:
    std::shared_ptr<const Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

} // namespace TesselEngine
