#include "engine/render/UiFrameGatherer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/platform/Screen.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TesselEngine {

namespace {

// Built in place so a kept frame's string is reused.
void SpriteKey(std::string& out, const std::string& key) {
    constexpr std::string_view kPrefix = "Textures/";
    const std::string_view k(key);
    out.assign(k.rfind(kPrefix, 0) == 0 ? k.substr(kPrefix.size()) : k);
}

glm::vec2 ToScreen(const Matrix4x4& m, Vector2 local) {
    const glm::vec4 p = m * glm::vec4(local.x, local.y, 0.0f, 1.0f);
    return {p.x, p.y};
}

// Screen box of a graphic's corners.
Rect Bounds(const std::array<Vector3, 4>& c) {
    Vector2 lo(c[0]), hi(c[0]);
    for (const Vector3& p : c) {
        lo = glm::min(lo, Vector2(p));
        hi = glm::max(hi, Vector2(p));
    }
    return Rect::MinMax(lo, hi);
}

// How a graphic's space is turned on the screen: the angle of its x axis (of its y axis when
// mirrored, which is drawn unmirrored) about its pivot. Near-zero turns count as none, so
// upright graphics keep the exact upright path.
struct Turn {
    float degrees = 0.0f;
    glm::vec2 pivot{0.0f};
    float cs = 1.0f, sn = 0.0f;  // of the turn back

    glm::vec2 Back(glm::vec2 p) const {
        const glm::vec2 d = p - pivot;
        return pivot + glm::vec2(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
    }
};

Turn TurnOf(const Matrix4x4& m) {
    Turn t;
    const glm::vec2 ax(m[0].x, m[0].y), ay(m[1].x, m[1].y);
    // Upright and unmirrored, as nearly every graphic is: the angle below would be exactly 0.
    if (ax.y == 0.0f && ay.x == 0.0f && ax.x > 0.0f && ay.y > 0.0f) return t;
    const bool mirrored = ax.x * ay.y - ax.y * ay.x < 0.0f;
    float rad = mirrored ? std::atan2(ay.y, ay.x) - 1.5707963267948966f : std::atan2(ax.y, ax.x);
    if (rad <= -3.14159265f) rad += 6.2831853071795864f;
    if (!std::isfinite(rad) || std::abs(rad) < 1e-5f) return t;
    t.degrees = rad * 57.29577951308232f;
    t.pivot = {m[3].x, m[3].y};
    t.cs = std::cos(-rad);
    t.sn = std::sin(-rad);
    return t;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && a.xMax() > b.xMin() && a.yMin() < b.yMax() && a.yMax() > b.yMin();
}

}  // namespace

void UiFrameGatherer::Gather(RenderFrame& frame) {
    // Kept between frames (rendering runs on the main thread only).
    static CanvasRenderList::Walk walk;
    CanvasRenderList::Collect(walk, true);
    const Rect screen(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    RenderFrame::Layer* layer = nullptr;
    for (const CanvasRenderList::Entry& e : walk.entries) {
        if (e.hiddenMaskGraphic || !e.hasRect) continue;
        if (!e.ownerCanvas || !e.ownerCanvas->isScreenSpace()) continue;  // world space is not drawn yet
        const Graphic::Drawn drawn = e.graphic->drawnAs();
        if (drawn == Graphic::Drawn::Other) continue;
        const auto* img = drawn == Graphic::Drawn::Image ? static_cast<const Image*>(e.graphic) : nullptr;
        const auto* txt = drawn == Graphic::Drawn::Text ? static_cast<const Text*>(e.graphic) : nullptr;
        // The masks above it, as one clip rectangle.
        bool clipped = false;
        Rect clip;
        for (int c = e.clip; c >= 0; c = walk.clips[static_cast<size_t>(c)].parent) {
            const CanvasRenderList::Clip& cl = walk.clips[static_cast<size_t>(c)];
            if (!cl.mapped) continue;
            clip = clipped ? clip.Intersect(cl.bounds) : cl.bounds;
            clipped = true;
        }
        // What cannot show is not gathered: images wholly off the screen or outside their
        // masks, and anything whose mask lies off the screen. (Texts can spill out of their
        // rectangles, so the renderer culls them once laid out.)
        const Rect visible = clipped ? clip.Intersect(screen) : screen;
        if (visible.width <= 0.0f || visible.height <= 0.0f) continue;
        if (img && !Overlaps(Bounds(e.worldCorners), visible)) continue;
        if (!layer || layer->sortingOrder != e.sortingOrder) layer = &frame.AddLayer(e.sortingOrder);
        RenderFrame::UiItem& u = frame.AddItem(*layer);
        const Vector3 c0 = e.worldCorners[0], c2 = e.worldCorners[2];
        u.rect = {std::min(c0.x, c2.x), std::min(c0.y, c2.y), std::abs(c2.x - c0.x), std::abs(c2.y - c0.y)};
        Color color = e.graphic->color() * e.graphic->canvasRendererColor();
        color.a *= e.group.alpha;
        u.color = color;
        u.source = e.graphic;
        u.clipped = clipped;
        u.clip = {clip.x, clip.y, clip.width, clip.height};
        // Local units to screen pixels (canvas scale), for borders and font sizes.
        const float scale = glm::length(glm::vec3(e.localToWorld[0]));
        // A turned graphic is given upright about its pivot, with the turn beside it.
        const Turn turn = TurnOf(e.localToWorld);
        const bool turned = turn.degrees != 0.0f;
        auto upright = [&](glm::vec2 p) { return turned ? turn.Back(p) : p; };
        if (turned) {
            u.rotation = turn.degrees;
            u.pivot = turn.pivot;
            glm::vec2 lo(1e30f), hi(-1e30f);
            for (const Vector3& c : e.worldCorners) {
                const glm::vec2 p = turn.Back(glm::vec2(c));
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            u.rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        }
        if (img) {
            u.kind = RenderFrame::UiItem::Kind::Image;
            SpriteKey(u.sprite, img->spriteName());
            u.material = img->materialObject();
            const Rect drawn = img->DrawingRectFor(e.rect);
            if (img->type() == Image::Type::Filled) {
                u.usePolygon = true;
                for (const Vector2& p :
                     Image::FillPolygon(drawn, img->fillMethod(), img->fillOrigin(), img->fillAmount(), img->fillClockwise()))
                    u.polygon.push_back(upright(ToScreen(e.localToWorld, p)));
            } else {
                // The drawing rectangle (smaller than the own one with a preserved aspect): its bounds.
                const Vector2 pts[4] = {drawn.min(), Vector2(drawn.xMax(), drawn.yMin()), drawn.max(),
                                        Vector2(drawn.xMin(), drawn.yMax())};
                glm::vec2 lo(1e30f), hi(-1e30f);
                for (const Vector2& p : pts) {
                    const glm::vec2 s = upright(ToScreen(e.localToWorld, p));
                    lo = glm::min(lo, s);
                    hi = glm::max(hi, s);
                }
                u.rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
            }
            if (img->type() == Image::Type::Sliced) {
                u.sliceBorder = img->sprite() ? img->sprite()->border : glm::vec4(0.0f);
                u.sliceScale = scale;
            }
        } else {
            u.kind = RenderFrame::UiItem::Kind::Text;
            const Color tint = txt->canvasRendererColor();
            for (const TextRun& r : txt->CachedRunsAtSize(txt->ResolvedFontSizeFor(e.rect))) {
                RenderFrame::TextSpan& s = frame.AddSpan(u);
                s.text.assign(r.text);
                Color rc = r.color * tint;
                rc.a *= e.group.alpha;
                s.color = rc;
                s.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(r.size) * scale)));
                s.bold = r.bold;
            }
            u.align = static_cast<RenderFrame::Align>(static_cast<int>(txt->alignment));
            u.wrap = txt->horizontalOverflow == Text::HorizontalWrapMode::Wrap;
            u.lineSpacing = txt->lineSpacing;
            if (txt->resizeTextForBestFit)
                u.fitMinSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(txt->resizeTextMinSize) * scale)));
        }
    }
}

}  // namespace TesselEngine
