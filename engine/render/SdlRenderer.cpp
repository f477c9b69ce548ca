#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/Debug.h"
#include "engine/render/FlowlightPainter.h"
#include "engine/render/PolygonTriangulator.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/TextPainter.h"
#include "engine/render/TextureCache.h"

namespace TesselEngine {

namespace {

constexpr float kDegToRad = 0.017453292519943295f;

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
bool Sane(glm::vec2 v) {
    return Finite(v) && std::abs(v.x) < kLimit && std::abs(v.y) < kLimit;
}

}  // namespace

glm::u8vec4 SdlRenderer::Capture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

SdlRenderer::SdlRenderer(SdlWindow& window)
    : window_(window),
      sdl_(window.renderer()),
      textures_(std::make_unique<TextureCache>(window.renderer())),
      text_(std::make_unique<TextPainter>(window.renderer())) {}

SdlRenderer::~SdlRenderer() = default;

int SdlRenderer::width() const {
    return window_.drawableWidth();
}
int SdlRenderer::height() const {
    return window_.drawableHeight();
}

void SdlRenderer::RequestScreenshot(const std::string& path) {
    screenshotPath_ = path;
}

void SdlRenderer::Render(const RenderFrame& frame) {
    if (!sdl_) return;
    Draw(frame);
    if (!screenshotPath_.empty()) {
        screenshotOk_ = SavePng(screenshotPath_);
        screenshotPath_.clear();
    }
    Present();
}

void SdlRenderer::Present() {
    if (sdl_) SDL_RenderPresent(sdl_);
}

glm::vec2 SdlRenderer::WorldToPixel(const RenderFrame::View& v, glm::vec3 world, float* ppuOut) const {
    const float W = static_cast<float>(width()), H = static_cast<float>(height());
    const float vx = v.viewport.x * W, vw = v.viewport.z * W, vh = v.viewport.w * H;
    const float vyTop = H - (v.viewport.y + v.viewport.w) * H;
    float ppu;
    if (v.orthographic) {
        ppu = vh / (2.0f * std::max(v.orthographicSize, 1e-4f));
    } else {
        const float d = world.z - v.position.z;
        const float half = std::tan(std::clamp(v.fieldOfView, 1.0f, 179.0f) * 0.5f * kDegToRad);
        ppu = d > 1e-4f ? vh / (2.0f * d * half) : 0.0f;
    }
    if (ppuOut) *ppuOut = ppu;
    return {vx + vw * 0.5f + (world.x - v.position.x) * ppu, vyTop + vh * 0.5f - (world.y - v.position.y) * ppu};
}

void SdlRenderer::Draw(const RenderFrame& frame) {
    if (!sdl_) return;
    SDL_RenderSetClipRect(sdl_, nullptr);
    const SDL_Color bg = ToSdl(frame.background);
    SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(sdl_);

    std::vector<const RenderFrame::View*> views;
    for (const auto& v : frame.views) views.push_back(&v);
    std::stable_sort(views.begin(), views.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
    for (const auto* v : views) DrawView(*v);

    std::vector<const RenderFrame::Layer*> layers;
    for (const auto& l : frame.layers) layers.push_back(&l);
    std::stable_sort(layers.begin(), layers.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    for (const auto* l : layers)
        for (const auto& item : l->items) DrawUiItem(item);
    SDL_RenderSetClipRect(sdl_, nullptr);
}

void SdlRenderer::DrawView(const RenderFrame::View& v) {
    const float W = static_cast<float>(width()), H = static_cast<float>(height());
    SDL_Rect vp{static_cast<int>(std::lround(v.viewport.x * W)),
                static_cast<int>(std::lround(H - (v.viewport.y + v.viewport.w) * H)),
                static_cast<int>(std::lround(v.viewport.z * W)), static_cast<int>(std::lround(v.viewport.w * H))};
    if (vp.w <= 0 || vp.h <= 0) return;
    SDL_RenderSetClipRect(sdl_, &vp);
    if (v.clear) {
        const SDL_Color c = ToSdl(v.background);
        SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(sdl_, &vp);
    }
    std::vector<const RenderFrame::WorldItem*> items;
    items.reserve(v.items.size());
    for (const auto& it : v.items)
        if (v.orthographic || it.position.z > v.position.z) items.push_back(&it);  // behind the camera: unseen
    std::stable_sort(items.begin(), items.end(), [](auto* a, auto* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->position.z > b->position.z;
    });
    for (const auto* it : items) DrawWorldItem(v, *it);
    SDL_RenderSetClipRect(sdl_, nullptr);
}

void SdlRenderer::DrawWorldItem(const RenderFrame::View& v, const RenderFrame::WorldItem& it) {
    float ppu = 0;
    const glm::vec2 c = WorldToPixel(v, it.position, &ppu);
    if (!Sane(c) || ppu <= 0 || !std::isfinite(ppu)) return;
    const float rad = (std::isfinite(it.rotation) ? it.rotation : 0.0f) * kDegToRad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // Local world offsets to SDL pixels (y flipped).
    auto toPx = [&](glm::vec2 local) {
        const glm::vec2 r{local.x * cs - local.y * sn, local.x * sn + local.y * cs};
        return glm::vec2{c.x + r.x * ppu, c.y - r.y * ppu};
    };
    const glm::vec2 half = it.size * 0.5f;
    std::vector<glm::vec2> outline;
    switch (it.shape) {
        case RenderFrame::Shape::Sprite: {
            const auto& tex = textures_->Get(it.sprite);
            const glm::vec2 sz = it.size * ppu;
            if (!tex.texture || !Sane(sz)) return;
            SDL_FRect dst{c.x - sz.x / 2, c.y - sz.y / 2, sz.x, sz.y};
            const SDL_Color col = ToSdl(it.color);
            SDL_SetTextureColorMod(tex.texture, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(tex.texture, col.a);
            const int flip = (it.flipX ? SDL_FLIP_HORIZONTAL : 0) | (it.flipY ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(sdl_, tex.texture, nullptr, &dst,
                              std::isfinite(it.rotation) ? -static_cast<double>(it.rotation) : 0.0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
            if (FlowlightPainter::Wants(it.material.get())) FlowlightPainter::Draw(sdl_, *it.material, dst);
            return;
        }
        case RenderFrame::Shape::Rect:
            outline = {toPx({-half.x, -half.y}), toPx({half.x, -half.y}), toPx({half.x, half.y}),
                       toPx({-half.x, half.y})};
            break;
        case RenderFrame::Shape::Ellipse: {
            constexpr int kSegments = 40;
            for (int i = 0; i < kSegments; ++i) {
                const float a = 6.2831853f * static_cast<float>(i) / kSegments;
                outline.push_back(toPx({half.x * std::cos(a), half.y * std::sin(a)}));
            }
            break;
        }
        case RenderFrame::Shape::Polygon:
            for (const auto& p : it.points) outline.push_back(toPx(p));
            break;
    }
    FillPolygon(outline, it.color, {}, {});
}

void SdlRenderer::FillPolygon(const std::vector<glm::vec2>& px, glm::vec4 color, const std::string& sprite,
                              glm::vec4 uvRect) {
    if (px.size() < 3) return;
    for (const auto& p : px)
        if (!Sane(p)) return;
    SDL_Texture* tex = nullptr;
    if (!sprite.empty()) tex = textures_->Get(sprite).texture;
    const SDL_Color col = ToSdl(color);
    std::vector<SDL_Vertex> verts;
    verts.reserve(px.size());
    for (const auto& p : px) {
        SDL_FPoint uv{0, 0};
        if (tex && uvRect.z != 0 && uvRect.w != 0) uv = {(p.x - uvRect.x) / uvRect.z, (p.y - uvRect.y) / uvRect.w};
        verts.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, col, uv});
    }
    std::vector<int> indices;
    for (const auto& t : PolygonTriangulator::Triangulate(px)) indices.insert(indices.end(), t.begin(), t.end());
    if (indices.empty()) return;
    if (tex) SDL_SetTextureColorMod(tex, 255, 255, 255), SDL_SetTextureAlphaMod(tex, 255);
    SDL_RenderGeometry(sdl_, tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderer::DrawUiItem(const RenderFrame::UiItem& item) {
    const int H = height();
    if (item.clipped) {
        SDL_Rect clip{static_cast<int>(std::floor(item.clip.x)),
                      static_cast<int>(std::floor(H - item.clip.y - item.clip.w)),
                      static_cast<int>(std::ceil(item.clip.z)), static_cast<int>(std::ceil(item.clip.w))};
        if (clip.w <= 0 || clip.h <= 0) return;
        SDL_RenderSetClipRect(sdl_, &clip);
    } else {
        SDL_RenderSetClipRect(sdl_, nullptr);
    }
    if (item.kind == RenderFrame::UiItem::Kind::Text)
        text_->Draw(item, H);
    else
        DrawImage(item);
}

void SdlRenderer::DrawImage(const RenderFrame::UiItem& item) {
    DrawImagePicture(item);
    if (FlowlightPainter::Wants(item.material.get())) {
        const float H = static_cast<float>(height());
        const glm::vec4 r = item.rect;
        if (Sane({r.x, r.y}) && Sane({r.z, r.w}) && r.z > 0 && r.w > 0)
            FlowlightPainter::Draw(sdl_, *item.material, SDL_FRect{r.x, H - r.y - r.w, r.z, r.w});
    }
}

void SdlRenderer::DrawImagePicture(const RenderFrame::UiItem& item) {
    const float H = static_cast<float>(height());
    const glm::vec4 r = item.rect;
    if (!Sane({r.x, r.y}) || !Sane({r.z, r.w}) || r.z <= 0 || r.w <= 0 || item.color.a <= 0) return;
    const SDL_FRect dst{r.x, H - r.y - r.w, r.z, r.w};
    if (item.usePolygon) {
        std::vector<glm::vec2> px;
        for (const auto& p : item.polygon) px.push_back({p.x, H - p.y});
        // The sprite spans the rectangle; in SDL pixels its top-left is (x, H - y - h).
        FillPolygon(px, item.color, item.sprite, {dst.x, dst.y, dst.w, dst.h});
        return;
    }
    const SDL_Color col = ToSdl(item.color);
    if (item.sprite.empty()) {
        SDL_SetRenderDrawColor(sdl_, col.r, col.g, col.b, col.a);
        SDL_RenderFillRectF(sdl_, &dst);
        return;
    }
    const auto& tex = textures_->Get(item.sprite);
    if (!tex.texture) return;
    SDL_SetTextureColorMod(tex.texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex.texture, col.a);
    const glm::vec4 b = item.sliceBorder;
    if (tex.placeholder || (b.x <= 0 && b.y <= 0 && b.z <= 0 && b.w <= 0)) {
        SDL_RenderCopyF(sdl_, tex.texture, nullptr, &dst);
        return;
    }
    // Nine pieces: corners keep their size (scaled), edges stretch one way, the middle both.
    const float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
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
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const SDL_Rect src{static_cast<int>(sx[i]), static_cast<int>(sy[j]), static_cast<int>(sx[i + 1] - sx[i]),
                               static_cast<int>(sy[j + 1] - sy[j])};
            const SDL_FRect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            if (src.w <= 0 || src.h <= 0 || d.w <= 0 || d.h <= 0) continue;
            SDL_RenderCopyF(sdl_, tex.texture, &src, &d);
        }
}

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
