/*
 * Draws a RenderFrame through SDL: views and UI layers are sorted, interleaved by order, and
 * broken down into textured quads, polygons, plain fills, rectangle copies and text. On an
 * accelerated renderer, quads and polygons collect in one pending batch that Flush sends, so code
 * that draws directly or changes the clip has to flush first or the picture's order breaks. On
 * SDL's software renderer nothing is batched, and upright boxes and sprites take cheaper fills and
 * copies. Frame coordinates have y up and SDL's have y down, so a box's top edge becomes H - y -
 * h. The scratch vectors are members reused between calls, and the sorted pointer lists refer into
 * the frame, which must stay unchanged while it is drawn.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/Debug.h"
#include "engine/render/FlowlightPainter.h"
#include "engine/render/PolygonTriangulator.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/SlicedPictures.h"
#include "engine/render/TextPainter.h"
#include "engine/render/TextureCache.h"

namespace TesselEngine {

namespace {

constexpr float kDegToRad = 0.017453292519943295f;

// Non-finite input gives 0, because lround has no defined result for it. Otherwise the value is
// clamped and rounded to nearest, so 0.5 becomes 127.5 and then 128.
Uint8 ToByte(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
SDL_Color ToSdl(glm::vec4 c) {
    return SDL_Color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Coordinates far outside the screen only waste work and can overflow SDL's integer paths.
constexpr float kLimit = 1.0e6f;
// Used for sizes as well as positions. The bound is strict, so a component of exactly 1e6 is
// refused, as are NaN and infinities.
bool Sane(glm::vec2 v) {
    return Finite(v) && std::abs(v.x) < kLimit && std::abs(v.y) < kLimit;
}

}  // namespace

// Pixels are stored row by row, four bytes each: with a width of 10, pixel (3, 2) starts at byte
// (2 * 10 + 3) * 4 = 92. The index is computed in size_t so that large captures do not overflow
// int. A position outside the picture reads as transparent black.
glm::u8vec4 SdlRenderer::Capture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

SdlRenderer::SdlRenderer(SdlWindow& window)
    : window_(window),
      sdl_(window.renderer()),
      textures_(std::make_unique<TextureCache>(window.renderer())),
      text_(std::make_unique<TextPainter>(window.renderer())),
      slices_(std::make_unique<SlicedPictures>(window.renderer())) {
    SDL_RendererInfo info{};
    // Without an SDL renderer this counts as software. If SDL cannot describe an existing
    // renderer, the flag stays false and the batched path is used.
    software_ = !sdl_ || (SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0);
}

// Defaulted here, where the helper classes are complete types, as deleting them through their
// owning pointers requires.
SdlRenderer::~SdlRenderer() = default;

int SdlRenderer::width() const {
    return window_.drawableWidth();
}
int SdlRenderer::height() const {
    return window_.drawableHeight();
}

// Only remembers the path; the picture is taken by the next Render. A second request before then
// replaces the first, and an empty path asks for nothing.
void SdlRenderer::RequestScreenshot(const std::string& path) {
    screenshotPath_ = path;
}

void SdlRenderer::Render(const RenderFrame& frame) {
    if (!sdl_) return;
    Draw(frame);
    // The picture has to be read between drawing and presenting, since SDL leaves the back
    // buffer's content undefined after a present. The path is cleared even when saving failed, so
    // a request is tried once; screenshotOk_ keeps the result.
    if (!screenshotPath_.empty()) {
        screenshotOk_ = SavePng(screenshotPath_);
        screenshotPath_.clear();
    }
    Present();
}

void SdlRenderer::Present() {
    if (sdl_) SDL_RenderPresent(sdl_);
}

// Returns the SDL pixel of a world point and, through ppuOut, the pixels per world unit at its
// depth. With a full 800x600 viewport and an orthographic size of 5, ppu is 600 / 10 = 60, so a
// point 2 right of and 1 above the camera lands at (400 + 120, 300 - 60) = (520, 240).
glm::vec2 SdlRenderer::WorldToPixel(const RenderFrame::View& v, glm::vec3 world, float* ppuOut) const {
    const float W = static_cast<float>(width()), H = static_cast<float>(height());
    const float vx = v.viewport.x * W, vw = v.viewport.z * W, vh = v.viewport.w * H;
    // The viewport's y counts from the bottom, so its top edge in SDL is H minus its upper end: y
    // 0.5 and height 0.5 give 0, the upper half of the window.
    const float vyTop = H - (v.viewport.y + v.viewport.w) * H;
    float ppu;
    if (v.orthographic) {
        ppu = vh / (2.0f * std::max(v.orthographicSize, 1e-4f));
    } else {
        const float d = world.z - v.position.z;
        const float half = std::tan(std::clamp(v.fieldOfView, 1.0f, 179.0f) * 0.5f * kDegToRad);
        // Scale falls with distance: at a 90 degree field of view, a 600 pixel high viewport and a
        // distance of 10, half is 1 and ppu is 600 / 20 = 30. A point at or behind the camera gets
        // 0, which DrawWorldItem takes as not drawable. The clamp on the angle keeps the tangent
        // positive and finite.
        ppu = d > 1e-4f ? vh / (2.0f * d * half) : 0.0f;
    }
    if (ppuOut) *ppuOut = ppu;
    return {vx + vw * 0.5f + (world.x - v.position.x) * ppu, vyTop + vh * 0.5f - (world.y - v.position.y) * ppu};
}

// Null removes the clip. Batched triangles were gathered under the old clip, and SDL applies the
// clip in force when they are sent, so they must go out before it changes.
void SdlRenderer::SetClip(const SDL_Rect* c) {
    if (!c) {
        if (!clipSet_) return;
        Flush();
        SDL_RenderSetClipRect(sdl_, nullptr);
        clipSet_ = false;
        return;
    }
    // An unchanged rectangle returns before the flush, so neighbouring items with the same clip
    // can share one batch.
    if (clipSet_ && clip_[0] == c->x && clip_[1] == c->y && clip_[2] == c->w && clip_[3] == c->h) return;
    Flush();
    SDL_RenderSetClipRect(sdl_, c);
    clipSet_ = true;
    clip_[0] = c->x, clip_[1] = c->y, clip_[2] = c->w, clip_[3] = c->h;
}

// Sends the pending triangles as one geometry call and resets the batch state, so that the next
// Batch starts clean whatever its texture. With nothing pending it draws nothing and can be called
// freely.
void SdlRenderer::Flush() {
    if (!batchIndices_.empty()) {
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        // Untextured geometry uses the renderer's draw blend mode, so an opaque batch turns
        // blending off for this one call. The previous mode is put back afterwards, since later
        // draws rely on it.
        if (batchOpaque_) SDL_GetRenderDrawBlendMode(sdl_, &mode), SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(sdl_, batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                           batchIndices_.data(), static_cast<int>(batchIndices_.size()));
        if (batchOpaque_) SDL_SetRenderDrawBlendMode(sdl_, mode);
        ++stats_.batches;
    }
    batchVertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
    batchOpaque_ = false;
}

// Draws at once, past the batch: on the accelerated path the caller flushes first, or triangles
// gathered earlier would land on top of the fill. A translucent colour is accepted too and uses
// the blend mode already set.
void SdlRenderer::FillOpaque(const SDL_FRect& box, SDL_Color c) {
    // An opaque colour blends to itself; unblended fills are far cheaper for SDL.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (c.a == 255) SDL_GetRenderDrawBlendMode(sdl_, &mode), SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(sdl_, &box);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(sdl_, mode);
}

void SdlRenderer::Batch(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                        bool opaque) {
    // One geometry call per run of equal textures; triangles keep their order, so overlaps
    // blend as the separate draws would.
    constexpr size_t kMaxVertices = 1 << 16;
    // A texture may carry its own transparency, so a fully opaque tint does not make a textured
    // draw opaque.
    opaque = opaque && !texture;
    // A change of texture or opacity ends the batch, as does passing 65536 vertices. One shape
    // larger than that limit still goes out whole, as a batch of its own.
    if (texture != batchTexture_ || opaque != batchOpaque_ || batchVertices_.size() + vertices.size() > kMaxVertices)
        Flush();
    batchTexture_ = texture;
    batchOpaque_ = opaque;
    // Incoming indices count from the shape's own first vertex, so they are shifted past what is
    // already stored: after one quad, the next quad's 0, 1, 2 become 4, 5, 6.
    const int base = static_cast<int>(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), vertices.begin(), vertices.end());
    for (int i : indices) batchIndices_.push_back(base + i);
}

// Corners run around the outline, because the quad is split along the diagonal from corner 0 to
// corner 2. The tint goes on the vertices rather than on the texture, which lets sprites of
// different colours share a batch. Overwrites vertices_ and indices_.
void SdlRenderer::Quad(SDL_Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uv)[4], glm::u8vec4 c) {
    const SDL_Color col{c.r, c.g, c.b, c.a};
    vertices_.clear();
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(SDL_Vertex{SDL_FPoint{corners[i].x, corners[i].y}, col, SDL_FPoint{uv[i].x, uv[i].y}});
    indices_.assign({0, 1, 2, 0, 2, 3});
    Batch(texture, vertices_, indices_);
}

void SdlRenderer::CopyUpright(const std::string& sprite, const SDL_FRect& dst, SDL_Color col) {
    // SDL's software path puts a float rectangle on whole pixels by truncation; a texture of
    // exactly that size is copied without scaling.
    const SDL_Rect px{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                      static_cast<int>(dst.h)};
    // A box at 10.7 that is 32.9 wide truncates to 10 and 32, so a texture 32 wide is asked for. A
    // box thinner than one pixel truncates to 0, for which there is no exact size, and goes
    // through the float copy instead.
    const auto& tex = px.w > 0 && px.h > 0 ? textures_->GetExact(sprite, px.w, px.h)
                                           : textures_->GetForSize(sprite, dst.w, dst.h);
    if (!tex.texture) return;
    // Modulation is a state of the texture that outlasts the copy, so each copy sets its own; a
    // white, solid sprite would otherwise take on the tint of the previous one.
    SDL_SetTextureColorMod(tex.texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex.texture, col.a);
    if (tex.width == px.w && tex.height == px.h)
        SDL_RenderCopy(sdl_, tex.texture, nullptr, &px);
    else
        SDL_RenderCopyF(sdl_, tex.texture, nullptr, &dst);
}

void SdlRenderer::Draw(const RenderFrame& frame) {
    if (!sdl_) return;
    stats_ = Stats{};
    textures_->BeginFrame();
    // Reset directly rather than through SetClip, which does nothing while clipSet_ is false and
    // would miss a clip that someone else left on the renderer.
    SDL_RenderSetClipRect(sdl_, nullptr);
    clipSet_ = false;
    const SDL_Color bg = ToSdl(frame.background);
    SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(sdl_);

    // Pointers are sorted instead of the views themselves, because the frame is const and its
    // views hold whole item lists.
    views_.clear();
    for (const auto& v : frame.views) views_.push_back(&v);
    // Views in their UI slot (below every canvas first), each slot by depth.
    std::stable_sort(views_.begin(), views_.end(), [](auto* a, auto* b) {
        if (a->aboveUiOrder != b->aboveUiOrder) return a->aboveUiOrder < b->aboveUiOrder;
        return a->depth < b->depth;
    });
    size_t nextView = 0;
    // Views with the default order go before all layers. They need their own loop because the test
    // below is a strict less-than, which a layer sorted at INT_MIN would never pass.
    while (nextView < views_.size() && views_[nextView]->aboveUiOrder == RenderFrame::View{}.aboveUiOrder)
        DrawView(*views_[nextView++]);

    layers_.clear();
    for (const auto& l : frame.layers) layers_.push_back(&l);
    // The sort is stable, so canvases with equal order keep the order in which they were gathered.
    std::stable_sort(layers_.begin(), layers_.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    for (const auto* l : layers_) {
        // Strictly less means that a view shares its slot with layers of equal order and comes
        // after them. With layers at 0, 10 and 20, a view at 10 is drawn after the layer at 10 and
        // before the one at 20.
        if (nextView < views_.size() && views_[nextView]->aboveUiOrder < l->sortingOrder) {
            Flush();
            while (nextView < views_.size() && views_[nextView]->aboveUiOrder < l->sortingOrder)
                DrawView(*views_[nextView++]);
        }
        for (const auto& item : l->items) DrawUiItem(item);
    }
    // What remains belongs above the last canvas. Pending UI triangles go out first so that they
    // stay underneath.
    if (nextView < views_.size()) Flush();
    while (nextView < views_.size()) DrawView(*views_[nextView++]);
    Flush();
    SetClip(nullptr);
}

// Clips to the view's part of the window, optionally fills it, then draws its items in sorted
// order. The clip is removed at the end so that it does not cut whatever is drawn next.
void SdlRenderer::DrawView(const RenderFrame::View& v) {
    const float W = static_cast<float>(width()), H = static_cast<float>(height());
    SDL_Rect vp{static_cast<int>(std::lround(v.viewport.x * W)),
                static_cast<int>(std::lround(H - (v.viewport.y + v.viewport.w) * H)),
                static_cast<int>(std::lround(v.viewport.z * W)), static_cast<int>(std::lround(v.viewport.w * H))};
    if (vp.w <= 0 || vp.h <= 0) return;
    SetClip(&vp);
    if (v.clear) {
        // FillOpaque bypasses the batch, so pending triangles must go out first. A fill is used
        // because SDL_RenderClear would wipe the whole target, not just this viewport. Alpha is
        // forced to 255 so that nothing underneath shows through.
        Flush();
        SDL_Color c = ToSdl(v.background);
        c.a = 255;
        FillOpaque(SDL_FRect{static_cast<float>(vp.x), static_cast<float>(vp.y), static_cast<float>(vp.w),
                             static_cast<float>(vp.h)},
                   c);
    }
    items_.clear();
    items_.reserve(v.items.size());
    // Only a perspective camera drops items by depth; an orthographic one shows them at any z,
    // even behind its own position.
    for (const auto& it : v.items)
        if (v.orthographic || it.position.z > v.position.z) items_.push_back(&it);  // behind the camera: unseen
    // Later items paint over earlier ones. Within one sorting layer and order, an item at z 5 is
    // drawn before one at z 2, so the nearer one ends up on top.
    auto order = [](const RenderFrame::WorldItem* a, const RenderFrame::WorldItem* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->position.z > b->position.z;
    };
    // Gathered views come sorted already; a stable sort of sorted items would keep them as they are.
    if (!std::is_sorted(items_.begin(), items_.end(), order)) std::stable_sort(items_.begin(), items_.end(), order);
    for (const auto* it : items_) DrawWorldItem(v, *it, vp);
    Flush();
    SetClip(nullptr);
}

// Projects the item's position, skips what lies outside the viewport, then draws by shape. Text
// and sprites, and upright rectangles in software, finish inside their own branch; the other
// shapes fill outline_ and share the FillPolygon call at the end.
void SdlRenderer::DrawWorldItem(const RenderFrame::View& v, const RenderFrame::WorldItem& it, const SDL_Rect& vp) {
    float ppu = 0;
    const glm::vec2 c = WorldToPixel(v, it.position, &ppu);
    // A ppu of 0 is WorldToPixel's sign for a point that is not in front of a perspective camera.
    // Such items return before any counter is touched.
    if (!Sane(c) || ppu <= 0 || !std::isfinite(ppu)) return;
    if (it.shape == RenderFrame::Shape::Text) {
        DrawWorldText(it, c, ppu, vp);
        return;
    }
    const float rad = (std::isfinite(it.rotation) ? it.rotation : 0.0f) * kDegToRad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // Local world offsets to SDL pixels (y flipped).
    auto toPx = [&](glm::vec2 local) {
        const glm::vec2 r{local.x * cs - local.y * sn, local.x * sn + local.y * cs};
        return glm::vec2{c.x + r.x * ppu, c.y - r.y * ppu};
    };
    const glm::vec2 half = it.size * 0.5f;
    // Wholly outside the viewport: nothing of it would show.
    glm::vec2 extent;
    // The farthest point's distance is used as a radius, which bounds the polygon at any rotation
    // without turning each point.
    if (it.shape == RenderFrame::Shape::Polygon) {
        float r = 0;
        for (const auto& p : it.points) r = std::max(r, glm::length(p));
        extent = glm::vec2(r * ppu);
    } else {
        const glm::vec2 h = glm::abs(half);
        // Half extents of the box around the turned rectangle: half sizes 2 and 1 turned by 90
        // degrees give 1 and 2. The ellipse fits inside that rectangle, so the same bound holds
        // for it.
        extent = glm::vec2(std::abs(cs) * h.x + std::abs(sn) * h.y, std::abs(sn) * h.x + std::abs(cs) * h.y) * ppu;
    }
    // An extent that is not finite cannot prove the item hidden, so it is not skipped here. Merely
    // touching the viewport's edge also counts as visible.
    if (std::isfinite(extent.x) && std::isfinite(extent.y) &&
        (c.x + extent.x < static_cast<float>(vp.x) || c.x - extent.x > static_cast<float>(vp.x + vp.w) ||
         c.y + extent.y < static_cast<float>(vp.y) || c.y - extent.y > static_cast<float>(vp.y + vp.h))) {
        ++stats_.worldSkipped;
        return;
    }
    ++stats_.worldDrawn;
    outline_.clear();
    switch (it.shape) {
        case RenderFrame::Shape::Sprite: {
            const glm::vec2 sz = it.size * ppu;
            // A negative size mirrors the sprite but still needs a texture of positive size, hence
            // the absolute values.
            const auto& tex = textures_->GetForSize(it.sprite, std::abs(sz.x), std::abs(sz.y));
            if (!tex.texture || !Sane(sz)) return;
            const SDL_Color col = ToSdl(it.color);
            const SDL_FRect dst{c.x - sz.x / 2, c.y - sz.y / 2, sz.x, sz.y};
            // A shine material draws its light band over the sprite's box once the sprite is out.
            const bool shine = FlowlightPainter::Wants(it.material.get());
            if (!software_) {
                const glm::vec2 corners[4] = {toPx({-half.x, half.y}), toPx({half.x, half.y}), toPx({half.x, -half.y}),
                                              toPx({-half.x, -half.y})};
                // Mirroring swaps texture coordinates and leaves the corners alone: flipX makes u
                // run from 1 to 0. It therefore combines with any rotation and still fits the
                // batch.
                const float u0 = it.flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
                const float v0 = it.flipY ? 1.0f : 0.0f, v1 = 1.0f - v0;
                const glm::vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
                Quad(tex.texture, corners, uv, {col.r, col.g, col.b, col.a});
                if (shine) {
                    // The light band is drawn directly, so the sprite has to leave the batch first
                    // or it would cover the band.
                    Flush();
                    FlowlightPainter::Draw(sdl_, *it.material, dst);
                }
                return;
            }
            const int flip = (it.flipX ? SDL_FLIP_HORIZONTAL : 0) | (it.flipY ? SDL_FLIP_VERTICAL : 0);
            // SDL turns clockwise for positive angles while the item's rotation is
            // counter-clockwise, hence the minus.
            const double angle = std::isfinite(it.rotation) ? -static_cast<double>(it.rotation) : 0.0;
            // SDL's software path rotates through scratch surfaces even by zero degrees.
            if (angle == 0.0 && flip == 0) {
                CopyUpright(it.sprite, dst, col);
            } else {
                SDL_SetTextureColorMod(tex.texture, col.r, col.g, col.b);
                SDL_SetTextureAlphaMod(tex.texture, col.a);
                SDL_RenderCopyExF(sdl_, tex.texture, nullptr, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
            }
            if (shine) FlowlightPainter::Draw(sdl_, *it.material, dst);
            return;
        }
        case RenderFrame::Shape::Rect:
            if (software_ && rad == 0.0f) {
                // Upright boxes (soil strata, backgrounds) fill faster than they rasterise.
                const glm::vec2 a = toPx({-half.x, half.y}), b = toPx({half.x, -half.y});
                // A negative size swaps the two corners; taking the minimum and maximum keeps the
                // filled box's width and height from going negative.
                const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
                FillOpaque(SDL_FRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, ToSdl(it.color));
                return;
            }
            outline_ = {toPx({-half.x, -half.y}), toPx({half.x, -half.y}), toPx({half.x, half.y}),
                        toPx({-half.x, half.y})};
            break;
        case RenderFrame::Shape::Ellipse: {
            constexpr int kSegments = 40;
            for (int i = 0; i < kSegments; ++i) {
                // Forty steps of 9 degrees around the ellipse: i = 10 is 90 degrees, the point (0,
                // half.y). Rotation is applied afterwards by toPx.
                const float a = 6.2831853f * static_cast<float>(i) / kSegments;
                outline_.push_back(toPx({half.x * std::cos(a), half.y * std::sin(a)}));
            }
            break;
        }
        case RenderFrame::Shape::Polygon:
            for (const auto& p : it.points) outline_.push_back(toPx(p));
            break;
        case RenderFrame::Shape::Text:  // drawn above
            return;
    }
    // Rectangles and ellipses are convex and can be cut as a fan; a free polygon may be concave
    // and has to be triangulated.
    FillPolygon(outline_, it.color, {}, {}, it.shape != RenderFrame::Shape::Polygon);
}

// Builds the matrix callers apply as pivot + linear * (p - pivot), scaling first and then turning.
// At 90 degrees (1, 0) becomes (0, -1), which points up in y-down pixels. A non-finite angle
// counts as 0.
TextPainter::Placement SdlRenderer::Turned(glm::vec2 pivot, float degrees, glm::vec2 scale) {
    // Counter-clockwise on the screen (y up) is clockwise in SDL's y-down pixels.
    const float rad = (std::isfinite(degrees) ? degrees : 0.0f) * kDegToRad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    TextPainter::Placement p;
    p.pivot = pivot;
    p.linear = glm::mat2(cs, -sn, sn, cs) * glm::mat2(scale.x, 0.0f, 0.0f, scale.y);
    return p;
}

// Turns a world text into a UI text item in worldText_ and lets the text painter draw it. The font
// size absorbs as much of the world scale as the font limits allow, and the placement matrix
// carries the rest.
void SdlRenderer::DrawWorldText(const RenderFrame::WorldItem& it, glm::vec2 anchor, float ppu, const SDL_Rect& vp) {
    // Screen pixels per font pixel, along the text's own axes.
    const float kx = std::abs(it.size.x) * ppu, ky = std::abs(it.size.y) * ppu;
    if (!std::isfinite(kx) || !std::isfinite(ky) || kx <= 0 || ky <= 0 || it.spans.empty()) {
        ++stats_.worldSkipped;
        return;
    }
    int smallest = 1 << 30, largest = 0;
    for (const auto& s : it.spans) {
        smallest = std::min(smallest, std::max(1, s.size));
        largest = std::max(largest, std::max(1, s.size));
    }
    // Below a pixel a glyph is no more than a speck.
    if (static_cast<float>(largest) * ky < 1.0f) {
        ++stats_.worldSkipped;
        return;
    }
    // Glyphs are rasterised at their drawn size where the fonts allow it, else at the nearest
    // size they allow and scaled the rest of the way.
    float raster = ky;
    // raster is the factor from a span's size to its rasterised size, shared by the spans so that
    // their proportions hold. The lower limit is applied last, so it wins when the sizes lie too
    // far apart to meet both.
    if (static_cast<float>(largest) * raster > static_cast<float>(FontLibrary::kMaxSize))
        raster = static_cast<float>(FontLibrary::kMaxSize) / static_cast<float>(largest);
    if (static_cast<float>(smallest) * raster < static_cast<float>(FontLibrary::kMinSize))
        raster = static_cast<float>(FontLibrary::kMinSize) / static_cast<float>(smallest);
    RenderFrame::UiItem& t = worldText_;
    t.kind = RenderFrame::UiItem::Kind::Text;
    const float H = static_cast<float>(height());
    // UI rectangles have y up, so the SDL anchor is flipped back. With zero width and height, the
    // alignment alone decides where the block sits around that point.
    t.rect = {anchor.x, H - anchor.y, 0.0f, 0.0f};  // the anchor point; the block sits around it
    t.align = it.anchor;
    t.lineAlignment = it.lineAlignment;
    t.wrap = false;
    t.lineSpacing = it.lineSpacing;
    // worldText_ is kept between calls, so resizing and assigning into it reuses the storage of
    // earlier texts. Each field of a span is overwritten, as the old values would otherwise show
    // up in this text.
    t.spans.resize(it.spans.size());
    for (size_t i = 0; i < it.spans.size(); ++i) {
        t.spans[i].text.assign(it.spans[i].text);
        t.spans[i].color = it.spans[i].color;
        t.spans[i].bold = it.spans[i].bold;
        t.spans[i].size = std::max(1, static_cast<int>(std::lround(static_cast<float>(it.spans[i].size) * raster)));
    }
    // The scale still missing after rasterising: if the size limit holds raster at 1 where kx and
    // ky are 2, the glyphs are drawn at 2. When no limit applies, y gives 1 and x gives kx / ky.
    // Flips make a factor negative, which also rules out the upright path below.
    const glm::vec2 scale{kx / raster * (it.flipX ? -1.0f : 1.0f), ky / raster * (it.flipY ? -1.0f : 1.0f)};
    // Upright texts at their raster size take the UI texts' path (cached pictures, whole pixels).
    const bool upright = (it.rotation == 0.0f || !std::isfinite(it.rotation)) && std::abs(scale.x - 1.0f) < 0.02f &&
                         std::abs(scale.y - 1.0f) < 0.02f;
    const TextPainter::Placement placement = Turned(anchor, it.rotation, scale);
    // The painter draws with the SDL renderer itself, so shapes gathered earlier have to be sent
    // first to stay underneath the text.
    Flush();
    if (text_->Draw(t, height(), &vp, upright ? nullptr : &placement))
        ++stats_.worldDrawn;
    else
        ++stats_.worldSkipped;
}

// px is the outline in SDL pixels before turning, and uvRect the x, y, width and height that the
// sprite spans there. A single point out of range drops the whole shape. Overwrites vertices_ and
// indices_ but not outline_, which callers pass in as px.
void SdlRenderer::FillPolygon(const std::vector<glm::vec2>& px, glm::vec4 color, const std::string& sprite,
                              glm::vec4 uvRect, bool convex, const TextPainter::Placement* placement) {
    if (px.size() < 3) return;
    for (const auto& p : px)
        if (!Sane(p)) return;
    SDL_Texture* tex = nullptr;
    if (!sprite.empty()) tex = textures_->GetForSize(sprite, std::abs(uvRect.z), std::abs(uvRect.w)).texture;
    const SDL_Color col = ToSdl(color);
    vertices_.clear();
    for (const auto& p : px) {
        SDL_FPoint uv{0, 0};
        // Texture coordinates come from the unturned point: with uvRect starting at x 100 and 200
        // wide, a point at 150 gets u = 0.25. Taking the turned point would make the picture slide
        // within its outline.
        if (tex && uvRect.z != 0 && uvRect.w != 0) uv = {(p.x - uvRect.x) / uvRect.z, (p.y - uvRect.y) / uvRect.w};
        // The texture is mapped upright; the outline is then moved as a whole.
        const glm::vec2 q = placement ? placement->pivot + placement->linear * (p - placement->pivot) : p;
        if (!Sane(q)) return;
        vertices_.push_back(SDL_Vertex{SDL_FPoint{q.x, q.y}, col, uv});
    }
    indices_.clear();
    if (convex) {
        // A fan from the first point: five points give (0,1,2), (0,2,3) and (0,3,4). On a concave
        // outline these triangles would spill outside it.
        for (int i = 1; i + 1 < static_cast<int>(px.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    } else {
        // Triangulated from the unturned outline. The vertices were stored in the same order, so
        // the indices fit them after turning as well.
        for (const auto& t : PolygonTriangulator::Triangulate(px)) indices_.insert(indices_.end(), t.begin(), t.end());
    }
    if (indices_.empty()) return;
    if (!software_) {
        Batch(tex, vertices_, indices_, col.a == 255);
        return;
    }
    // The colour is already on the vertices, and CopyUpright leaves its tint on textures, so the
    // modulation is returned to neutral first.
    if (tex) SDL_SetTextureColorMod(tex, 255, 255, 255), SDL_SetTextureAlphaMod(tex, 255);
    SDL_RenderGeometry(sdl_, tex, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

// Sets the clip for this one item, then hands it to the text painter or to DrawImage. visible is
// the part of the window where the item can show, and is what the later skip tests compare
// against.
void SdlRenderer::DrawUiItem(const RenderFrame::UiItem& item) {
    const int H = height();
    SDL_Rect visible{0, 0, width(), H};
    if (item.clipped) {
        // The clip's lower edge is turned into an SDL top edge, with the origin rounded down and
        // the size up. In a 600 pixel high window, y 100.5 and height 50.2 give a top of
        // floor(449.3) = 449 and a height of 51.
        SDL_Rect clip{static_cast<int>(std::floor(item.clip.x)),
                      static_cast<int>(std::floor(H - item.clip.y - item.clip.w)),
                      static_cast<int>(std::ceil(item.clip.z)), static_cast<int>(std::ceil(item.clip.w))};
        if (clip.w <= 0 || clip.h <= 0) return;
        if (!SDL_IntersectRect(&visible, &clip, &visible)) {
            ++stats_.uiSkipped;
            return;
        }
        SetClip(&clip);
    } else {
        // The previous item may have left its clip set, and it must not cut this one.
        SetClip(nullptr);
    }
    if (item.kind == RenderFrame::UiItem::Kind::Text) {
        Flush();
        const TextPainter::Placement turn =
            Turned({item.pivot.x, static_cast<float>(H) - item.pivot.y}, item.rotation, glm::vec2(1.0f));
        if (text_->Draw(item, H, &visible, Upright(item) ? nullptr : &turn))
            ++stats_.uiDrawn;
        else
            ++stats_.uiSkipped;
        return;
    }
    DrawImage(item, visible);
}

void SdlRenderer::DrawImage(const RenderFrame::UiItem& item, const SDL_Rect& visible) {
    if (!Upright(item)) {
        DrawTurnedImage(item, visible);
        return;
    }
    DrawImagePicture(item, visible);
    // The band takes an upright box, so it is drawn only for images that are not turned. The
    // rectangle is tested again because DrawImagePicture returns nothing that would tell whether
    // it accepted it.
    if (FlowlightPainter::Wants(item.material.get())) {
        const float H = static_cast<float>(height());
        const glm::vec4 r = item.rect;
        if (Sane({r.x, r.y}) && Sane({r.z, r.w}) && r.z > 0 && r.w > 0) {
            Flush();
            FlowlightPainter::Draw(sdl_, *item.material, SDL_FRect{r.x, H - r.y - r.w, r.z, r.w});
        }
    }
}

// Compares with exactly 0, so a rotation of 360 takes the turned path. A rotation that is not
// finite counts as none, in agreement with Turned.
bool SdlRenderer::Upright(const RenderFrame::UiItem& item) {
    return item.rotation == 0.0f || !std::isfinite(item.rotation);
}

// Here uv holds two corners (u0, v0, u1, v1), unlike FillPolygon's uvRect, which holds a corner
// and a size. The piece is dropped if any turned corner is out of range.
void SdlRenderer::PlacedQuad(SDL_Texture* texture, const SDL_FRect& d, glm::vec4 uv, SDL_Color c,
                             const TextPainter::Placement& pl) {
    const glm::vec2 box[4] = {{d.x, d.y}, {d.x + d.w, d.y}, {d.x + d.w, d.y + d.h}, {d.x, d.y + d.h}};
    glm::vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = pl.pivot + pl.linear * (box[i] - pl.pivot);
        if (!Sane(corners[i])) return;
    }
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    if (!software_) {
        Quad(texture, corners, uvs, {c.r, c.g, c.b, c.a});
        return;
    }
    // The tint goes on the vertices; the texture's own modulation stays neutral.
    if (texture) SDL_SetTextureColorMod(texture, 255, 255, 255), SDL_SetTextureAlphaMod(texture, 255);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{SDL_FPoint{corners[i].x, corners[i].y}, c, SDL_FPoint{uvs[i].x, uvs[i].y}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl_, texture, v, 4, kIndices, 6);
}

void SdlRenderer::DrawTurnedImage(const RenderFrame::UiItem& item, const SDL_Rect& visible) {
    // The upright drawing in SDL pixels, turned about the pivot as a whole: plain, sliced and
    // filled images alike, on both renderers.
    const float H = static_cast<float>(height());
    const glm::vec4 r = item.rect;
    if (!Sane({r.x, r.y}) || !Sane({r.z, r.w}) || r.z <= 0 || r.w <= 0 || item.color.a <= 0 ||
        !Sane(item.pivot)) {
        ++stats_.uiSkipped;
        return;
    }
    const TextPainter::Placement pl = Turned({item.pivot.x, H - item.pivot.y}, item.rotation, glm::vec2(1.0f));
    const SDL_FRect dst{r.x, H - r.y - r.w, r.z, r.w};
    // Wholly outside what is visible: the turned box's bounds.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2 p : {glm::vec2{dst.x, dst.y}, glm::vec2{dst.x + dst.w, dst.y},
                              glm::vec2{dst.x + dst.w, dst.y + dst.h}, glm::vec2{dst.x, dst.y + dst.h}}) {
        const glm::vec2 q = pl.pivot + pl.linear * (p - pl.pivot);
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    // Unlike in DrawWorldItem, a box that only touches the visible edge counts as outside, since
    // it covers no pixel there.
    if (hi.x <= static_cast<float>(visible.x) || lo.x >= static_cast<float>(visible.x + visible.w) ||
        hi.y <= static_cast<float>(visible.y) || lo.y >= static_cast<float>(visible.y + visible.h)) {
        ++stats_.uiSkipped;
        return;
    }
    if (item.usePolygon) {
        outline_.clear();
        for (const auto& p : item.polygon) outline_.push_back({p.x, H - p.y});
        if (outline_.size() < 3) {
            ++stats_.uiSkipped;
            return;
        }
        ++stats_.uiDrawn;
        // The outline and the sprite's box are passed unturned; FillPolygon applies the placement
        // after mapping the texture. The outline may be concave, as a partly filled image can be,
        // so it is triangulated.
        FillPolygon(outline_, item.color, item.sprite, {dst.x, dst.y, dst.w, dst.h}, false, &pl);
        return;
    }
    ++stats_.uiDrawn;
    const SDL_Color col = ToSdl(item.color);
    if (item.sprite.empty()) {
        outline_ = {{dst.x, dst.y}, {dst.x + dst.w, dst.y}, {dst.x + dst.w, dst.y + dst.h}, {dst.x, dst.y + dst.h}};
        FillPolygon(outline_, item.color, {}, {}, true, &pl);
        return;
    }
    const glm::vec4 b = item.sliceBorder;
    const bool sliced = b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
    // Slice borders are counted in texture pixels, so sliced images take the texture from Get
    // rather than one chosen for the drawn size.
    const auto& tex = sliced ? textures_->Get(item.sprite) : textures_->GetForSize(item.sprite, dst.w, dst.h);
    if (!tex.texture) return;
    // A placeholder is not the sprite the border was measured on, so it is drawn whole.
    if (!sliced || tex.placeholder) {
        PlacedQuad(tex.texture, dst, {0, 0, 1, 1}, col, pl);
        return;
    }
    // Nine pieces, as upright sliced images are cut (SliceLayout), each turned.
    SDL_Rect srcs[9];
    SDL_FRect dsts[9];
    const int n = SliceLayout(item, dst, tex.width, tex.height, srcs, dsts);
    const float tw = static_cast<float>(std::max(tex.width, 1)), th = static_cast<float>(std::max(tex.height, 1));
    for (int k = 0; k < n; ++k) {
        const SDL_Rect& s = srcs[k];
        // Source pixels become fractions of the texture: a cut at 16 in a texture 64 wide is u =
        // 0.25.
        PlacedQuad(tex.texture, dsts[k],
                   {static_cast<float>(s.x) / tw, static_cast<float>(s.y) / th, static_cast<float>(s.x + s.w) / tw,
                    static_cast<float>(s.y + s.h) / th},
                   col, pl);
    }
}

// Draws an upright image by the cheapest route that fits: polygon, plain fill, whole copy or nine
// slices. Unusable rectangles and fully transparent colours return without being counted.
void SdlRenderer::DrawImagePicture(const RenderFrame::UiItem& item, const SDL_Rect& visible) {
    const float H = static_cast<float>(height());
    const glm::vec4 r = item.rect;
    if (!Sane({r.x, r.y}) || !Sane({r.z, r.w}) || r.z <= 0 || r.w <= 0 || item.color.a <= 0) return;
    const SDL_FRect dst{r.x, H - r.y - r.w, r.z, r.w};
    auto outside = [&](float x0, float y0, float x1, float y1) {
        return x1 <= static_cast<float>(visible.x) || x0 >= static_cast<float>(visible.x + visible.w) ||
               y1 <= static_cast<float>(visible.y) || y0 >= static_cast<float>(visible.y + visible.h);
    };
    if (item.usePolygon) {
        outline_.clear();
        glm::vec2 lo(1e30f), hi(-1e30f);
        // Points are flipped into SDL pixels while their bounds are gathered, so the skip test
        // uses the visible outline and not the full rectangle. An empty or two-point outline
        // counts as skipped.
        for (const auto& p : item.polygon) {
            outline_.push_back({p.x, H - p.y});
            lo = glm::min(lo, outline_.back());
            hi = glm::max(hi, outline_.back());
        }
        if (outline_.size() < 3 || outside(lo.x, lo.y, hi.x, hi.y)) {
            ++stats_.uiSkipped;
            return;
        }
        ++stats_.uiDrawn;
        // The sprite spans the rectangle; in SDL pixels its top-left is (x, H - y - h).
        FillPolygon(outline_, item.color, item.sprite, {dst.x, dst.y, dst.w, dst.h});
        return;
    }
    if (outside(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h)) {
        ++stats_.uiSkipped;
        return;
    }
    ++stats_.uiDrawn;
    const SDL_Color col = ToSdl(item.color);
    if (item.sprite.empty()) {
        // The fill goes straight to SDL, so items batched before it must be sent first to stay
        // below it.
        Flush();
        FillOpaque(dst, col);
        return;
    }
    const glm::vec4 b = item.sliceBorder;
    const bool sliced = b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
    const auto& tex = sliced ? textures_->Get(item.sprite) : textures_->GetForSize(item.sprite, dst.w, dst.h);
    if (!tex.texture) return;
    const glm::u8vec4 tint{col.r, col.g, col.b, col.a};
    // A null source means the whole texture. Software copies take their tint from the texture's
    // modulation, set below before copy is called; the accelerated path puts it on the vertices
    // instead.
    auto copy = [&](const SDL_Rect* src, const SDL_FRect& d) {
        if (software_) {
            SDL_RenderCopyF(sdl_, tex.texture, src, &d);
            return;
        }
        const float tw = static_cast<float>(std::max(tex.width, 1)), th = static_cast<float>(std::max(tex.height, 1));
        const float u0 = src ? static_cast<float>(src->x) / tw : 0.0f, v0 = src ? static_cast<float>(src->y) / th : 0.0f;
        const float u1 = src ? static_cast<float>(src->x + src->w) / tw : 1.0f;
        const float v1 = src ? static_cast<float>(src->y + src->h) / th : 1.0f;
        const glm::vec2 corners[4] = {{d.x, d.y}, {d.x + d.w, d.y}, {d.x + d.w, d.y + d.h}, {d.x, d.y + d.h}};
        const glm::vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        Quad(tex.texture, corners, uv, tint);
    };
    if (software_) {
        SDL_SetTextureColorMod(tex.texture, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(tex.texture, col.a);
    }
    if (software_ && !sliced && !tex.placeholder) {
        CopyUpright(item.sprite, dst, col);
        return;
    }
    if (tex.placeholder || !sliced) {
        copy(nullptr, dst);
        return;
    }
    SDL_Rect srcs[9], dsts[9];
    SDL_FRect fdsts[9];
    const int n = SliceLayout(item, dst, tex.width, tex.height, srcs, fdsts, &dsts);
    if (software_) {
        // Whole pixels, neighbours sharing their edges: SDL would cut each piece's place and
        // width apart and could leave a column or row between two pieces.
        if (slices_->Draw(item.sprite, textures_->Pixels(item.sprite), srcs, dsts, n, col)) return;
        // Reached only when the sliced picture could not be drawn in one go. The whole-pixel boxes
        // are used here too, so neighbouring pieces still meet without a gap.
        for (int k = 0; k < n; ++k) SDL_RenderCopy(sdl_, tex.texture, &srcs[k], &dsts[k]);
        return;
    }
    for (int k = 0; k < n; ++k) copy(&srcs[k], fdsts[k]);
}

// Writes the non-empty pieces to the front of the arrays, row by row from the top, and returns
// their count, at most nine. The entries after that are left untouched, so callers loop to the
// count.
int SdlRenderer::SliceLayout(const RenderFrame::UiItem& item, const SDL_FRect& dst, int texWidth, int texHeight,
                             SDL_Rect (&srcs)[9], SDL_FRect (&dsts)[9], SDL_Rect (*pixels)[9]) {
    // Nine pieces: corners keep their size (scaled), edges stretch one way, the middle both.
    const glm::vec4 b = item.sliceBorder;
    const float tw = static_cast<float>(texWidth), th = static_cast<float>(texHeight);
    // The border is ordered left, bottom, right, top, while texture rows run downwards, so b.w
    // cuts at the top. Right and bottom get at most what left and top leave over, which keeps the
    // cuts in ascending order.
    const float l = std::clamp(b.x, 0.0f, tw), rgt = std::clamp(b.z, 0.0f, tw - l);
    const float top = std::clamp(b.w, 0.0f, th), bot = std::clamp(b.y, 0.0f, th - top);
    const float s = item.sliceScale > 0 && std::isfinite(item.sliceScale) ? item.sliceScale : 1.0f;
    float dl = l * s, dr = rgt * s, dt = top * s, db = bot * s;
    // Borders larger than the rectangle shrink evenly, as the toolkit's sliced images do.
    if (dl + dr > dst.w) {
        const float k = dst.w / (dl + dr);
        dl *= k, dr *= k;
    }
    if (dt + db > dst.h) {
        const float k = dst.h / (dt + db);
        dt *= k, db *= k;
    }
    const float sx[4] = {0, l, tw - rgt, tw}, sy[4] = {0, top, th - bot, th};
    const float dx[4] = {dst.x, dst.x + dl, dst.x + dst.w - dr, dst.x + dst.w};
    const float dy[4] = {dst.y, dst.y + dt, dst.y + dst.h - db, dst.y + dst.h};
    int px[4], py[4];
    // Edges are rounded, not widths, so adjoining pieces share the same pixel: cuts at 0, 3.4, 6.6
    // and 10 become 0, 3, 7 and 10, giving widths of 3, 4 and 3 with no gap or overlap.
    for (int i = 0; i < 4; ++i) {
        px[i] = static_cast<int>(std::lround(dx[i]));
        py[i] = static_cast<int>(std::lround(dy[i]));
    }
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const SDL_Rect src{static_cast<int>(sx[i]), static_cast<int>(sy[j]), static_cast<int>(sx[i + 1] - sx[i]),
                               static_cast<int>(sy[j + 1] - sy[j])};
            const SDL_FRect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            // A border of 0 leaves an empty column or row. With only a left border, just two
            // pieces remain: the left edge and the middle.
            if (src.w <= 0 || src.h <= 0 || d.w <= 0 || d.h <= 0) continue;
            srcs[n] = src;
            dsts[n] = d;
            if (pixels) (*pixels)[n] = SDL_Rect{px[i], py[j], px[i + 1] - px[i], py[j + 1] - py[j]};
            ++n;
        }
    return n;
}

// Reads the drawn picture as tightly packed RGBA rows, top row first. It has to run before the
// frame is presented. Failure gives an empty Capture rather than a partly filled one, so callers
// only need to test rgba.
SdlRenderer::Capture SdlRenderer::ReadPixels() const {
    Capture c;
    if (!sdl_) return c;
    c.width = width();
    c.height = height();
    c.rgba.assign(static_cast<size_t>(c.width) * static_cast<size_t>(c.height) * 4, 0);
    if (c.rgba.empty() ||
        SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, c.rgba.data(), c.width * 4) != 0) {
        Debug::LogFormat(LogKind::Error, "Screen pixels could not be read: {0}", SDL_GetError());
        c = Capture{};
    }
    return c;
}

bool SdlRenderer::SavePng(const std::string& path) const {
    Capture c = ReadPixels();
    if (c.rgba.empty()) return false;
    // The surface uses c.rgba's memory without copying it. The buffer must therefore outlive the
    // surface and not be resized meanwhile, and the alpha written below still reaches the file.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(c.rgba.data(), c.width, c.height, 32, c.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // Read-back alpha is meaningless for a window; store the picture opaque.
    for (size_t i = 3; i < c.rgba.size(); i += 4) c.rgba[i] = 255;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Debug::LogFormat(LogKind::Error, "Screenshot {0} could not be written: {1}", path, IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace TesselEngine
