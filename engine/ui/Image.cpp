/*
 * Holds an image's sprite and fill settings and turns them into the shape to draw. GetDrawingRect
 * gives the rectangle, narrowed to the sprite's aspect if asked, and a filled image then has a
 * polygon cut from it. Linear fills give a smaller quad; radial fills become a pivot and two
 * angles, from which Sector follows the border. Angles are in degrees, counter-clockwise from the
 * positive x axis.
 */
#include "engine/ui/Image.h"

#include <typeinfo>

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Where a ray from p (inside or on the border of r) at `deg` leaves the rectangle.
Vector2 RayExit(const Rect& r, Vector2 p, float deg) {
    const float a = deg * kPi / 180.0f;
    const Vector2 d(std::cos(a), std::sin(a));
    // Starts beyond any real distance; each side the ray heads for can lower t, and the nearest
    // wins. A direction component close to zero skips its sides, as the ray runs parallel to them.
    float t = 1.0e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - p.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - p.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - p.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - p.y) / d.y);
    if (t > 1.0e29f) t = 0.0f;
    Vector2 q = p + d * std::max(t, 0.0f);
    // Rounding can put the point slightly outside, so it is brought back to the border.
    q.x = std::clamp(q.x, r.xMin(), r.xMax());
    q.y = std::clamp(q.y, r.yMin(), r.yMax());
    return q;
}

// Angle of v in degrees, brought into [from, from + 360).
float AngleFrom(Vector2 v, float from) {
    // atan2 answers within -180 to 180, so whole turns are added or taken off: straight down is
    // -90, which becomes 270 when from is 90.
    float a = std::atan2(v.y, v.x) * 180.0f / kPi;
    while (a < from) a += 360.0f;
    while (a >= from + 360.0f) a -= 360.0f;
    return a;
}

// The part of r seen from p between the angles lo and hi (degrees, lo <= hi, hi - lo <= 360),
// counter-clockwise.
std::vector<Vector2> Sector(const Rect& r, Vector2 p, float lo, float hi) {
    std::vector<Vector2> out;
    if (hi - lo <= 0.0f) return out;
    // The outline runs from the pivot to the border at lo, over the corners in between, and to the
    // border at hi.
    out.push_back(p);
    out.push_back(RayExit(r, p, lo));
    struct Corner {
        float angle;
        Vector2 pos;
    };
    std::vector<Corner> corners;
    for (Vector2 c : {r.min(), Vector2(r.xMax(), r.yMin()), r.max(), Vector2(r.xMin(), r.yMax())}) {
        const Vector2 v = c - p;
        // A corner that is the pivot itself, as in Radial90, has no direction and is already in
        // the outline.
        if (glm::dot(v, v) < 1e-12f) continue;
        const float a = AngleFrom(v, lo);
        // A corner lying on one of the two rays is left to RayExit. In a square seen from its
        // lower left corner between 0 and 90, just the corner at 45 is added.
        if (a > lo && a < hi) corners.push_back({a, c});
    }
    // The corners were gathered in a fixed order, which need not be the order met when starting
    // from lo.
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.angle < b.angle; });
    for (auto& c : corners) out.push_back(c.pos);
    out.push_back(RayExit(r, p, hi));
    return out;
}

} // namespace

const std::string& Image::spriteName() const {
    // The result is a reference, so the empty name needs storage that outlives the call.
    static const std::string kNone;
    return sprite_ ? sprite_->path : kNone;
}

void Image::SetSprite(std::string_view path) { SetSprite(path.empty() ? nullptr : Sprite::Load(path)); }

void Image::SetSprite(std::shared_ptr<const Sprite> s) {
    if (s == sprite_) return;
    // Worked out before the move, while both sprites can still be compared. Gaining or losing a
    // sprite counts as a new size, because the preferred size comes from it.
    const bool resized = !s || !sprite_ || s->size != sprite_->size;
    sprite_ = std::move(s);
    if (resized) SetLayoutDirty();
}

// A constant is enough for a plain image, since SetSprite reports a changed size through
// SetLayoutDirty.
std::uint64_t Image::LayoutSignature() const { return typeid(*this) == typeid(Image) ? 0 : kUntracked; }

// NaN is caught first because std::clamp would hand it back unchanged.
void Image::SetFillAmount(float f) { fillAmount_ = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    auto* rt = rectTransform();
    if (!rt || !sprite_) return;
    // Brings the anchors together first, so that the size delta means the full size and not a
    // difference from the anchored area.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite_->size);
}

Rect Image::GetDrawingRect() const {
    auto* rt = rectTransform();
    return DrawingRectFor(rt ? rt->rect() : Rect());
}

Rect Image::DrawingRectFor(const Rect& r) const {
    if (!preserveAspect_ || !sprite_ || sprite_->size.x <= 0.0f || sprite_->size.y <= 0.0f || r.width <= 0.0f ||
        r.height <= 0.0f)
        return r;
    const float spriteAspect = sprite_->size.x / sprite_->size.y;
    const float rectAspect = r.width / r.height;
    // A 200 x 100 sprite in a 100 x 100 rectangle has aspect 2 against 1, so it keeps the width,
    // gets height 50 and moves up by 25 to stay centred.
    if (spriteAspect > rectAspect) {
        const float h = r.width / spriteAspect;
        return Rect(r.x, r.y + (r.height - h) * 0.5f, r.width, h);
    }
    const float w = r.height * spriteAspect;
    return Rect(r.x + (r.width - w) * 0.5f, r.y, w, r.height);
}

std::vector<Vector2> Image::GetFillPolygon() const {
    const Rect r = GetDrawingRect();
    if (type_ != Type::Filled)
        return {r.min(), Vector2(r.xMax(), r.yMin()), r.max(), Vector2(r.xMin(), r.yMax())};
    return FillPolygon(r, fillMethod_, fillOrigin_, fillAmount_, fillClockwise_);
}

std::vector<Vector2> Image::FillPolygon(const Rect& r, FillMethod method, int origin, float amount, bool clockwise) {
    amount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return {};
    // A negative origin would give a negative remainder and so a bad index into the pivot tables
    // below.
    origin = std::max(origin, 0);
    switch (method) {
    case FillMethod::Horizontal: {
        const float w = r.width * amount;
        // Odd origins fill from the right: for x from 0 to 100 and an amount of 0.25, origin 1
        // covers 75 to 100.
        const float x0 = (origin % 2 == 1) ? r.xMax() - w : r.xMin();
        return {Vector2(x0, r.yMin()), Vector2(x0 + w, r.yMin()), Vector2(x0 + w, r.yMax()), Vector2(x0, r.yMax())};
    }
    case FillMethod::Vertical: {
        const float h = r.height * amount;
        const float y0 = (origin % 2 == 1) ? r.yMax() - h : r.yMin();
        return {Vector2(r.xMin(), y0), Vector2(r.xMax(), y0), Vector2(r.xMax(), y0 + h), Vector2(r.xMin(), y0 + h)};
    }
    default: break;
    }
    // Radial fills: a pivot, the direction the sweep starts in and its full span.
    const int o = origin % 4;
    Vector2 p;
    float span, cwStart, ccwStart;
    if (method == FillMethod::Radial90) {
        // The pivots go clockwise from the lower left, and each step turns the quarter by -90
        // degrees. Origin 1, the upper left, spans -90 to 0: a clockwise fill starts at 0, the
        // other at -90.
        const Vector2 corners[4] = {r.min(), Vector2(r.xMin(), r.yMax()), r.max(), Vector2(r.xMax(), r.yMin())};
        p = corners[o];
        span = 90.0f;
        cwStart = 90.0f - 90.0f * static_cast<float>(o);
        ccwStart = -90.0f * static_cast<float>(o);
    } else if (method == FillMethod::Radial180) {
        // Middles of the bottom, left, top and right sides. From the bottom the half turn spans 0
        // to 180, and a clockwise fill starts at 180.
        const Vector2 mids[4] = {Vector2(r.center().x, r.yMin()), Vector2(r.xMin(), r.center().y),
                                 Vector2(r.center().x, r.yMax()), Vector2(r.xMax(), r.center().y)};
        p = mids[o];
        span = 180.0f;
        cwStart = 180.0f - 90.0f * static_cast<float>(o);
        ccwStart = -90.0f * static_cast<float>(o);
    } else {
        p = r.center();
        span = 360.0f;
        // Origins 0 to 3 start at the bottom, right, top and left. A full turn starts at the same
        // angle in both directions.
        cwStart = -90.0f + 90.0f * static_cast<float>(o);
        ccwStart = cwStart;
    }
    const float sweep = span * amount;
    // Sector needs lo <= hi, so a clockwise fill ends its range at the start angle. Radial360 from
    // the top with amount 0.25 gives 0 to 90, the upper right quarter.
    const float lo = clockwise ? cwStart - sweep : ccwStart;
    const float hi = clockwise ? cwStart : ccwStart + sweep;
    return Sector(r, p, lo, hi);
}

// Without a sprite the answer is 0, which is a real size, unlike the -1 that stands for no
// opinion.
float Image::preferredWidth() const { return sprite_ ? sprite_->size.x : 0.0f; }
float Image::preferredHeight() const { return sprite_ ? sprite_->size.y : 0.0f; }

void Image::ReadProperties(const nlohmann::json& props) {
    Graphic::ReadProperties(props);
    if (!props.is_object()) return;
    std::string s;
    if (UiJson::Read(props, "sprite", s)) SetSprite(s);
    UiJson::ReadEnum(props, "imageType", type_,
                     {{"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Tiled", Type::Tiled}, {"Filled", Type::Filled}});
    UiJson::ReadEnum(props, "fillMethod", fillMethod_,
                     {{"Horizontal", FillMethod::Horizontal},
                      {"Vertical", FillMethod::Vertical},
                      {"Radial90", FillMethod::Radial90},
                      {"Radial180", FillMethod::Radial180},
                      {"Radial360", FillMethod::Radial360}});
    UiJson::Read(props, "fillOrigin", fillOrigin_);
    float f = fillAmount_;
    // Read into a copy first, so that the value passes through the limits of SetFillAmount.
    if (UiJson::Read(props, "fillAmount", f)) SetFillAmount(f);
    UiJson::Read(props, "fillClockwise", fillClockwise_);
    UiJson::Read(props, "preserveAspect", preserveAspect_);
}

} // namespace TesselEngine
