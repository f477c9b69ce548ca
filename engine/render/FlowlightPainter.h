#pragma once
// Draws the light band of the shader "Custom/UI/Flowlight" over a drawn rectangle: a soft,
// skewed band added to the picture, running across it as "_MoveTime" x "_MoveSpeed" grows
// (0 to 0.85 is one crossing; the sweep repeats after 1). "_Power" sets its brightness,
// "_FlowlightColor" its colour, "_LittleWidth" and "_LargeWidth" its core and glow,
// "_Lengthlitandlar" the soft part between them, "_SkewRadio" how far its top leans right.
// Kept apart from the renderer so the effect stays one small piece.
#include <SDL.h>

#include <glm/vec4.hpp>
#include <string_view>

namespace TesselEngine {

class Material;

class FlowlightPainter {
public:
    static constexpr std::string_view kShader = "Custom/UI/Flowlight";

    // Whether the material asks for the band.
    static bool Wants(const Material* material);
    // The band over `rect` (SDL pixels, top-left origin), clipped to it and to the renderer's
    // current clip.
    static void Draw(SDL_Renderer* sdl, const Material& material, const SDL_FRect& rect);
    // Where the band's centre is across the rectangle (0 left edge, 1 right edge).
    static float BandCentre(float moveTime, float speed);
};

}  // namespace TesselEngine
