#pragma once
// Lays out and draws text runs with SDL_ttf. Each glyph is rasterised once per face and
// size into a white texture and tinted at draw time, so changing numbers and colours cost
// no new rasterising. Latin text uses the regular or bold face; characters those lack (the
// Chinese texts) come from the CJK face. Lines break at spaces, and between any two CJK
// characters, when a line would pass the rectangle's width.
//
// A text drawn again as it was (same spans, colours, sizes, wrap width, spacing and
// alignment) comes from a cached picture of the whole text: one copy instead of one per
// glyph, and no layout. A text is pictured from its second frame on, so figures that change
// every frame are drawn glyph by glyph and never fill the cache. The cache is bounded by
// count and bytes, dropping the least recently drawn. Texts wholly outside the visible area
// are skipped.
//
// Best-fit texts (UiItem::fitMinSize) were sized by the toolkit's estimate; where the real
// glyphs do not fit the rectangle they are drawn smaller, down to that size.
#include <cstdint>
#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/RenderFrame.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace TesselEngine {

class TextPainter {
public:
    // Beyond this many cached glyphs the cache starts over (bounded memory for any text).
    static constexpr size_t kMaxGlyphs = 6000;
    // Bounds of the cache of whole texts.
    static constexpr size_t kMaxTexts = 1024;
    static constexpr size_t kMaxTextBytes = size_t{48} << 20;
    // Larger texts are always drawn glyph by glyph.
    static constexpr int kMaxPictureSide = 2048;

    // Where a text drawn turned, mirrored or scaled lands: a point p of the upright drawing
    // (SDL pixels) goes to pivot + linear * (p - pivot).
    struct Placement {
        glm::vec2 pivot{0.0f};
        glm::mat2 linear{1.0f};
    };

    explicit TextPainter(SDL_Renderer* renderer);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws the spans of a text item into its rectangle; `screenHeight` flips y.
    void Draw(const RenderFrame::UiItem& item, int screenHeight);
    // The same, skipping what falls outside `visible` (SDL pixels, y down; null: no limit).
    // False when nothing of it was visible.
    bool Draw(const RenderFrame::UiItem& item, int screenHeight, const SDL_Rect* visible);
    // The same, moved by `placement` (null: drawn upright, as above).
    bool Draw(const RenderFrame::UiItem& item, int screenHeight, const SDL_Rect* visible, const Placement* placement);
    // Width and height the spans take without wrapping (pixels).
    glm::vec2 Measure(const std::vector<RenderFrame::TextSpan>& spans);
    // Lines the item's text takes in its rectangle, wrapped as it is drawn.
    int LineCount(const RenderFrame::UiItem& item);
    // The block the item's text takes as it is drawn (best fit applied), in pixels, placed in
    // its rectangle by the alignment: x, y (bottom-left, the frame's y up), width, height.
    struct Block {
        glm::vec4 rect{0.0f};
        int lines = 0;
        float fit = 1.0f;  // the factor best fit put on the span sizes
    };
    Block Lay(const RenderFrame::UiItem& item);

    // Decodes UTF-8; malformed bytes become U+FFFD, one per byte.
    static std::vector<char32_t> DecodeUtf8(std::string_view text);

    size_t cachedGlyphs() const { return glyphs_.size(); }
    long long rasterised() const { return rasterised_; }
    // Whole texts known to the cache, and pictures made of them so far.
    size_t cachedTexts() const { return texts_.size(); }
    long long pictured() const { return pictured_; }
    // Copies issued for texts (one per pictured text, one per glyph otherwise).
    long long copies() const { return copies_; }
    void ClearTexts();
    FontLibrary& fonts() { return fonts_; }

private:
    struct Glyph {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0, minx = 0, maxy = 0, advance = 0;
        int ascent = 0, lineSkip = 0;  // of the face that drew it
        std::vector<std::uint8_t> alpha;  // coverage, w x h, for pictures of whole texts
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
    // The laid-out text relative to its block: x from the block's left edge (the widest
    // line's), y from its top.
    struct LaidOut {
        std::vector<Placed> glyphs;
        std::vector<float> widths;
        std::vector<int> ascent, heights;
        float width = 0, height = 0;  // widest line, all lines
    };
    // A cached text: its block size, and a picture for each half-pixel phase of a centred
    // text's left edge (other alignments only use the first).
    struct Picture {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, w = 0, h = 0;  // the glyphs' box in block pixels
        bool placed = false;             // the box is known
        bool tried = false;              // a texture was made (or could not be)
    };
    struct Spot {
        int x, y;
    };
    struct CachedText {
        float width = 0, height = 0;
        float fit = 1.0f;  // best fit: the factor on the span sizes that makes the text fit
        Picture pictures[2];
        std::uint64_t lastUsed = 0;
        int uses = 0;
        size_t bytes = 0;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    const Glyph* GetGlyph(char32_t cp, int size, bool bold);
    void LayOut(const RenderFrame::UiItem& item, LaidOut& out);
    // Left edge of line `l` in the block.
    static float LineStart(const LaidOut& lo, size_t l, int column);
    // The glyphs' places in the block (into spots_) and their box.
    void PlaceGlyphs(const LaidOut& lo, int column, int phaseIndex, Picture& out);
    // Paints the picture; false when it cannot be made (too large, no texture).
    bool Compose(const LaidOut& lo, int column, int phaseIndex, Picture& out);
    // Glyph by glyph: `rx`, `rw` the rectangle's left and width, `bx` the block's left and
    // `y0` its top; `block` the block's column in the rectangle, `column` the lines' one.
    void DrawGlyphs(const LaidOut& lo, int block, int column, float rx, float rw, float bx, float y0,
                    const SDL_Rect* visible, const Placement* placement);
    // A texture over the upright box `dst`, moved by the placement, tinted by `tint`.
    void CopyPlaced(SDL_Texture* texture, float x, float y, float w, float h, const Placement& placement,
                    glm::vec4 tint);
    // Whether the upright box, once placed, meets what is visible.
    static bool Meets(const SDL_Rect* visible, float x, float y, float w, float h, const Placement* placement);
    void BuildKey(const RenderFrame::UiItem& item);
    // Best fit with the real glyphs: the largest factor on the span sizes (down to the item's
    // smallest size) whose layout fits the rectangle; 1 when it fits as it is.
    float FitFactor(const RenderFrame::UiItem& item);
    // The item with its span sizes scaled (into fitted_).
    const RenderFrame::UiItem& Scaled(const RenderFrame::UiItem& item, float factor);
    void Evict();
    void ClearGlyphs();

    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<std::string, CachedText, KeyHash, std::equal_to<>> texts_;
    std::string key_;        // reused for every lookup
    LaidOut laidOut_;        // reused for every layout
    RenderFrame::UiItem fitted_;  // a best-fit text at its fitted sizes
    std::vector<std::uint32_t> pixels_;
    std::vector<int> lineTops_;
    std::vector<float> lineTopsF_;
    std::vector<Spot> spots_;
    std::vector<char32_t> codePoints_;
    size_t textBytes_ = 0;
    std::uint64_t clock_ = 0;
    long long rasterised_ = 0, pictured_ = 0, copies_ = 0;
};

}  // namespace TesselEngine
