/*
 * Draws an additive band of light over a rectangle as one strip of coloured triangles. Draw reads
 * its settings from the material, gets the position from BandCentre, and keeps widths as fractions
 * of the rectangle until the vertices are built. The renderer's clip and blend mode are changed
 * only around the drawing and put back afterwards.
 */
#include "engine/render/FlowlightPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/world/Material.h"

namespace TesselEngine {

namespace {

Uint8 Byte(float v) {
    // Clamp lets NaN through and lround has no defined result for it, so non-finite values become
    // 0. A value of 0.5 gives 127.5, rounded to 128.
    if (!std::isfinite(v)) return 0;
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

bool FlowlightPainter::Wants(const Material* material) {
    return material && material->shader() == kShader;
}

float FlowlightPainter::BandCentre(float moveTime, float speed) {
    float p = moveTime * speed;
    if (!std::isfinite(p)) p = 0.0f;
    // Keeps only the fraction, so 2.3 acts as 0.3 and -0.2 as 0.8. The centre is then -0.25 at 0
    // and 1.25 at 0.85.
    p -= std::floor(p);
    // 0..0.85 carries the band from just off the left edge to just off the right one.
    return -0.25f + p * (1.5f / 0.85f);
}

void FlowlightPainter::Draw(SDL_Renderer* sdl, const Material& m, const SDL_FRect& rect) {
    // Written as a negated test so that NaN sizes are rejected too.
    if (!sdl || !(rect.w > 0.0f) || !(rect.h > 0.0f)) return;
    const float power = std::clamp(m.GetFloat("_Power"), 0.0f, 4.0f);
    if (power <= 0.0f) return;
    const float centre = BandCentre(m.GetFloat("_MoveTime"), m.GetFloat("_MoveSpeed"));
    if (centre < -0.6f || centre > 1.6f) return;
    const float core = 0.04f + std::max(0.0f, m.GetFloat("_LittleWidth")) * 4.0f;
    // Glow is at least 0.08 wider than core, which keeps the five columns in left-to-right order.
    const float glow = core + 0.08f + std::max(0.0f, m.GetFloat("_LargeWidth")) * 4.0f +
                       std::clamp(m.GetFloat("_Lengthlitandlar"), 0.0f, 0.5f);
    const float skew = std::clamp(m.GetFloat("_SkewRadio"), 0.0f, 1.0f) * rect.h;
    Color c = m.HasColor("_FlowlightColor") ? m.GetColor("_FlowlightColor") : Color::white();
    // Power 1 gives 0.55; the cap of 0.9 is reached at about 2.17.
    const float alpha = std::clamp(0.25f + power * 0.3f, 0.0f, 0.9f) * c.a;

    SDL_Rect old;
    const bool hadClip = SDL_RenderIsClipEnabled(sdl);
    if (hadClip) SDL_RenderGetClipRect(sdl, &old);
    SDL_Rect clip{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                  static_cast<int>(std::ceil(rect.w)), static_cast<int>(std::ceil(rect.h))};
    // The caller's clip may only be narrowed. Leaving here is fine without a restore, as no
    // renderer state has changed yet.
    if (hadClip && !SDL_IntersectRect(&clip, &old, &clip)) return;
    SDL_RenderSetClipRect(sdl, &clip);

    // Five columns across the band (edge, glow, core, glow, edge); the top row leans by `skew`.
    const float xs[5] = {centre - glow, centre - core, centre, centre + core, centre + glow};
    const float as[5] = {0.0f, alpha * 0.6f, alpha, alpha * 0.6f, 0.0f};
    std::vector<SDL_Vertex> v;
    v.reserve(10);
    for (int i = 0; i < 5; ++i) {
        const SDL_Color col{Byte(c.r), Byte(c.g), Byte(c.b), Byte(as[i])};
        const float x = rect.x + xs[i] * rect.w;
        v.push_back(SDL_Vertex{SDL_FPoint{x + skew * 0.5f, rect.y}, col, SDL_FPoint{0, 0}});
        v.push_back(SDL_Vertex{SDL_FPoint{x - skew * 0.5f, rect.y + rect.h}, col, SDL_FPoint{0, 0}});
    }
    std::vector<int> idx;
    for (int i = 0; i < 4; ++i) {
        const int a = i * 2;
        // Column i owns vertices 2i (top) and 2i + 1 (bottom), so the first quad is 0,1,2 and
        // 1,3,2.
        idx.insert(idx.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    SDL_BlendMode mode;
    SDL_GetRenderDrawBlendMode(sdl, &mode);
    // Geometry without a texture takes the renderer's draw blend mode, so that is the one to
    // switch.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_ADD);
    SDL_RenderGeometry(sdl, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    SDL_SetRenderDrawBlendMode(sdl, mode);
    if (hadClip)
        SDL_RenderSetClipRect(sdl, &old);
    else
        SDL_RenderSetClipRect(sdl, nullptr);
}

}  // namespace TesselEngine
