#pragma once
// Lays out and draws text runs with SDL_ttf. Each glyph is rasterised once per face and
// size into a white texture and tinted at draw time, so changing numbers and colours cost
// no new rasterising. Latin text uses the regular or bold face; characters those lack (the
// Chinese texts) come from the CJK face. Lines break at spaces, and between any two CJK
// characters, when a line would pass the rectangle's width.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/FontLibrary.h"
#include "engine/render/RenderFrame.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace TesselEngine {

class TextPainter {
public:
    // Beyond this many cached glyphs the cache starts over (bounded memory for any text).
    static constexpr size_t kMaxGlyphs = 6000;

    explicit TextPainter(SDL_Renderer* renderer);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws the spans of a text item into its rectangle; `screenHeight` flips y.
    void Draw(const RenderFrame::UiItem& item, int screenHeight);
    // Width and height the spans take without wrapping (pixels).
    glm::vec2 Measure(const std::vector<RenderFrame::TextSpan>& spans);

    // Decodes UTF-8; malformed bytes become U+FFFD, one per byte.
    static std::vector<char32_t> DecodeUtf8(std::string_view text);

    size_t cachedGlyphs() const { return glyphs_.size(); }
    long long rasterised() const { return rasterised_; }
    FontLibrary& fonts() { return fonts_; }

private:
    struct Glyph {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0, minx = 0, maxy = 0, advance = 0;
    };
    struct Placed {
        const Glyph* glyph;
        char32_t cp;
        glm::vec4 color;
        int ascent, lineSkip;
        bool space, breakAfter;
        float x = 0;
        int line = 0;
    };

    const Glyph* GetGlyph(char32_t cp, int size, bool bold, int& ascent, int& lineSkip);
    std::vector<Placed> Layout(const std::vector<RenderFrame::TextSpan>& spans, float maxWidth, std::vector<float>& lineWidths,
                               std::vector<int>& lineAscent, std::vector<int>& lineHeights, float lineSpacing);
    void ClearGlyphs();

    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    long long rasterised_ = 0;
};

} // namespace TesselEngine
