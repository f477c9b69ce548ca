/*
 * Lays out UTF-8 spans with SDL_ttf glyphs and copies them to an SDL renderer, caching both single
 * glyphs and whole texts. Draw builds a byte key from what shapes the text and looks it up; a miss
 * runs FitFactor, LayOut and DrawGlyphs, while a repeated text is normally composed into one
 * texture. Layouts hold raw pointers into the glyph cache, so that cache may be emptied only
 * before a layout starts. Methods share scratch members such as laidOut_ and fitted_, so a result
 * must be used before the next call refills it.
 */
#include "engine/render/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/common.hpp>
#include <glm/mat2x2.hpp>

#include "engine/ui/LineBreakRules.h"

namespace TesselEngine {

namespace {

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}


// Maps 0..1 to 0..255 with rounding, so 0.5 gives 128. NaN and infinities become 0 before the
// clamp, since clamping leaves NaN as it is and lround has no defined result for it.
Uint8 ToByte(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Appends to `out` without clearing it. The lead byte gives the length and the top bits, and each
// continuation byte adds six more: E4 B8 AD starts at 0x4, becomes 0x138, then 0x4E2D.
void DecodeInto(std::string_view s, std::vector<char32_t>& out) {
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + static_cast<size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c >> 6) != 0x2)
                ok = false;
            else
                cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are malformed too.
        if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
                   (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF))
            ok = false;
        // Only one byte is skipped after a failure, so decoding resumes at the next possible lead
        // byte. A three-byte sequence cut off after two bytes yields two replacement characters.
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
        } else {
            out.push_back(cp);
            i += static_cast<size_t>(len);
        }
    }
}

// Appends the raw bytes of `v`, so T must be trivially copyable. The result depends on the
// machine's byte order, which is fine for a key that lives only in memory.
template <typename T>
void Append(std::string& key, const T& v) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    key.append(bytes, sizeof(T));
}

// Coordinates far outside any screen are not drawn (and would overflow SDL's integer paths).
constexpr float kLimit = 1.0e6f;

// The comparisons are strict, so boxes that merely touch an edge of the visible area do not count
// as meeting it.
bool Intersects(const SDL_Rect* visible, float x, float y, float w, float h) {
    if (!visible) return true;
    return x < static_cast<float>(visible->x + visible->w) && x + w > static_cast<float>(visible->x) &&
           y < static_cast<float>(visible->y + visible->h) && y + h > static_cast<float>(visible->y);
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
// The renderer is not owned here and must still exist at this point, because destroying an SDL
// renderer also frees the textures made with it.
TextPainter::~TextPainter() {
    ClearTexts();
    ClearGlyphs();
}

// Invalidates every Glyph pointer held by a layout. Pictures of whole texts have textures of their
// own and stay usable.
void TextPainter::ClearGlyphs() {
    for (auto& [k, g] : glyphs_)
        if (g.texture) SDL_DestroyTexture(g.texture);
    glyphs_.clear();
}

void TextPainter::ClearTexts() {
    for (auto& [k, t] : texts_)
        for (Picture& p : t.pictures)
            if (p.texture) SDL_DestroyTexture(p.texture);
    texts_.clear();
    textBytes_ = 0;
}

std::vector<char32_t> TextPainter::DecodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    // Each code point uses at least one byte, so the byte count is enough room for the result.
    out.reserve(s.size());
    DecodeInto(s, out);
    return out;
}

// Finds or rasterises one glyph. The pointer stays valid until ClearGlyphs, because unordered_map
// keeps its elements in place when it rehashes. Null means no font could be had for the character,
// and that outcome is not cached.
const TextPainter::Glyph* TextPainter::GetGlyph(char32_t cp, int size, bool bold) {
    size = std::clamp(size, FontLibrary::kMinSize, FontLibrary::kMaxSize);
    // The code point fills the low 32 bits, the size starts at bit 32 and bold is bit 59, so the
    // three cannot overlap. Using the clamped size lets all out-of-range sizes share the entry of
    // the nearest limit.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(bold) << 59) | (static_cast<std::uint64_t>(size) << 32) | static_cast<std::uint64_t>(cp);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return &it->second;
    TTF_Font* font = fonts_.Get(bold ? FontLibrary::Face::Bold : FontLibrary::Face::Regular, size);
    // The CJK face replaces the first choice only when it really has the character. If neither has
    // it, the first font is kept, and its own substitute glyph is what gets rendered.
    if (!font || !TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) {
        if (TTF_Font* cjk = fonts_.Get(FontLibrary::Face::Cjk, size);
            cjk && TTF_GlyphIsProvided32(cjk, static_cast<Uint32>(cp))) {
            font = cjk;
            // The style stays set on the font handle, so it is set for both weights; otherwise a
            // regular glyph could inherit bold from an earlier request.
            TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        }
    }
    if (!font) return nullptr;
    Glyph g;
    g.ascent = TTF_FontAscent(font);
    g.lineSkip = TTF_FontLineSkip(font);
    int maxx = 0, miny = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &g.minx, &maxx, &miny, &g.maxy, &g.advance) != 0)
        g.advance = size / 2;
    // Spaces get no texture but are cached all the same, since layout needs their advance and line
    // metrics.
    if (cp != U' ' && cp != U'\t') {
        const SDL_Color white{255, 255, 255, 255};
        if (SDL_Surface* s = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), white)) {
            g.texture = SDL_CreateTextureFromSurface(renderer_, s);
            g.w = s->w;
            g.h = s->h;
            // Keep the coverage for pictures of whole texts (the glyph is white).
            g.alpha.assign(static_cast<size_t>(g.w) * static_cast<size_t>(g.h), 0);
            if (SDL_LockSurface(s) == 0) {
                for (int y = 0; y < g.h; ++y) {
                    // Rows are found through the pitch, which may be larger than the width times
                    // four.
                    const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
                    for (int x = 0; x < g.w; ++x) {
                        Uint32 px = 0;
                        std::memcpy(&px, row + static_cast<size_t>(x) * 4, 4);
                        Uint8 r, gg, b, a;
                        SDL_GetRGBA(px, s->format, &r, &gg, &b, &a);
                        g.alpha[static_cast<size_t>(y) * static_cast<size_t>(g.w) + static_cast<size_t>(x)] = a;
                    }
                }
                SDL_UnlockSurface(s);
            }
            // The texture holds its own copy of the pixels, so the surface can go now.
            SDL_FreeSurface(s);
            if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
            ++rasterised_;
        }
    }
    return &(glyphs_[key] = std::move(g));
}

// Works in three passes: spans become a flat glyph list, the list is broken into lines, then each
// line gets its width, ascent and height. Existing vectors in `out` are reused to save
// allocations. A width of zero or less, or wrap turned off, means only newlines break.
void TextPainter::LayOut(const RenderFrame::UiItem& item, LaidOut& out) {
    const auto& spans = item.spans;
    const float maxWidth = item.wrap ? item.rect.z : 0.0f;
    const float lineSpacing = item.lineSpacing;
    std::vector<Placed>& glyphs = out.glyphs;
    glyphs.clear();
    for (const auto& span : spans) {
        codePoints_.clear();
        DecodeInto(span.text, codePoints_);
        for (char32_t cp : codePoints_) {
            if (cp == U'\r') continue;
            if (cp == U'\n') {
                // A newline stays in the list with a null glyph, so later passes must test the
                // pointer before using it.
                glyphs.push_back(Placed{nullptr, cp, span.color, 0, 0, false, true});
                continue;
            }
            // A tab is measured as a single space, but keeps its own code point.
            const Glyph* g = GetGlyph(cp == U'\t' ? U' ' : cp, span.size, span.bold);
            if (!g) continue;
            const bool space = cp == U' ' || cp == U'\t';
            glyphs.push_back(Placed{g, cp, span.color, g->ascent, g->lineSkip, space, space || IsCjk(cp)});
        }
    }
    // Greedy breaking: a glyph that would pass maxWidth starts a new line at the last break
    // opportunity on the line (or right there when there is none).
    int line = 0;
    float x = 0;
    size_t lineStart = 0;
    long lastBreak = -1;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        Placed& p = glyphs[i];
        if (p.cp == U'\n') {
            p.line = line;
            ++line;
            x = 0;
            lineStart = i + 1;
            lastBreak = -1;
            continue;
        }
        const float adv = static_cast<float>(p.glyph->advance);
        // Spaces may hang past the edge, and so may characters for which NoLineStart is true.
        // Requiring i > lineStart leaves at least one glyph on each line, so a glyph wider than
        // the rectangle does not produce empty lines.
        if (maxWidth > 0 && x + adv > maxWidth && i > lineStart && !p.space && !NoLineStart(p.cp)) {
            // With width 50 and advances of 10, "abc defg" overflows at "e"; the last break is the
            // space at index 3, so "d" moves to x 0 of the new line and "e" follows at 10.
            size_t from = (lastBreak >= static_cast<long>(lineStart)) ? static_cast<size_t>(lastBreak) + 1 : i;
            // A CJK character may begin a line itself, so nothing before it needs to move even if
            // there was a space earlier.
            if (IsCjk(p.cp)) from = i;
            ++line;
            x = 0;
            // No newline can lie between `from` and `i`, because one would have moved lineStart
            // beyond it. The glyph pointers here are therefore non-null.
            for (size_t k = from; k < i; ++k) {
                glyphs[k].line = line;
                glyphs[k].x = x;
                x += static_cast<float>(glyphs[k].glyph->advance);
            }
            lineStart = from;
            lastBreak = -1;
        }
        p.line = line;
        p.x = x;
        x += adv;
        if (p.breakAfter) lastBreak = static_cast<long>(i);
    }
    // There is at least one line, so an empty text still has a height: its first span's size, or
    // 14 without spans, before line spacing is applied.
    const int lines = line + 1;
    auto& lineWidths = out.widths;
    auto& lineAscent = out.ascent;
    auto& lineHeights = out.heights;
    lineWidths.assign(static_cast<size_t>(lines), 0.0f);
    lineAscent.assign(static_cast<size_t>(lines), 0);
    lineHeights.assign(static_cast<size_t>(lines), 0);
    int fallbackSkip = spans.empty() ? 14 : std::max(1, spans.front().size);
    for (const Placed& p : glyphs) {
        if (!p.glyph) continue;
        auto l = static_cast<size_t>(p.line);
        // Trailing spaces do not count towards the width used for alignment.
        if (!p.space) lineWidths[l] = std::max(lineWidths[l], p.x + static_cast<float>(p.glyph->advance));
        lineAscent[l] = std::max(lineAscent[l], p.ascent);
        lineHeights[l] = std::max(lineHeights[l], p.lineSkip);
        fallbackSkip = p.lineSkip;
    }
    for (auto& h : lineHeights) {
        // Only lines without glyphs, such as the one between two newlines, still have height 0.
        // They take the line skip of the last glyph in the text.
        if (h == 0) h = fallbackSkip;
        h = static_cast<int>(std::lround(static_cast<float>(h) * (lineSpacing > 0 ? lineSpacing : 1.0f)));
    }
    for (size_t l = 0; l < lineAscent.size(); ++l)
        if (lineAscent[l] == 0) lineAscent[l] = lineHeights[l] * 4 / 5;
    out.width = 0;
    out.height = 0;
    for (float w : lineWidths) out.width = std::max(out.width, w);
    for (int h : lineHeights) out.height += static_cast<float>(h);
}

// Uses a layout of its own, leaving laidOut_ untouched, and does not apply best fit. An empty text
// gives 0, and a trailing newline adds nothing: "a\n" gives 1.
int TextPainter::LineCount(const RenderFrame::UiItem& item) {
    LaidOut laid;
    LayOut(item, laid);
    int lines = 0;
    for (const Placed& p : laid.glyphs) lines = std::max(lines, p.line + 1);
    return lines;
}

TextPainter::Block TextPainter::Lay(const RenderFrame::UiItem& item) {
    if (glyphs_.size() >= kMaxGlyphs) ClearGlyphs();
    Block b;
    // FitFactor overwrites laidOut_ and fitted_ with its trials, so the final layout is made again
    // afterwards, into a local one.
    b.fit = FitFactor(item);
    LaidOut laid;
    LayOut(b.fit < 1.0f ? Scaled(item, b.fit) : item, laid);
    for (const Placed& p : laid.glyphs) b.lines = std::max(b.lines, p.line + 1);
    // The alignment is a 3 by 3 grid read row by row: 5 gives column 2 and row 1, meaning right
    // and vertically centred.
    const int a = std::clamp(static_cast<int>(item.align), 0, 8);
    const int col = a % 3, row = a / 3;
    const float rx = item.rect.x, ry = item.rect.y, rw = item.rect.z, rh = item.rect.w;
    const float x = rx + (col == 0 ? 0.0f : col == 1 ? (rw - laid.width) / 2 : rw - laid.width);
    // Rows count from the top; the frame's y runs up.
    const float top = ry + rh - (row == 0 ? 0.0f : row == 1 ? (rh - laid.height) / 2 : rh - laid.height);
    b.rect = {x, top - laid.height, laid.width, laid.height};
    return b;
}

glm::vec2 TextPainter::Measure(const std::vector<RenderFrame::TextSpan>& spans) {
    if (glyphs_.size() >= kMaxGlyphs) ClearGlyphs();
    RenderFrame::UiItem item;
    item.spans = spans;
    item.wrap = false;
    LayOut(item, laidOut_);
    return {laidOut_.width, laidOut_.height};
}

// In a block 100 wide, a line of 60 starts at 0, 20 or 40 for left, centre and right.
float TextPainter::LineStart(const LaidOut& lo, size_t l, int column) {
    const float w = lo.widths[l];
    return column == 0 ? 0.0f : column == 1 ? (lo.width - w) / 2 : lo.width - w;
}

// The key must hold whatever changes the picture, or two different texts would share one. The
// rectangle's position is left out, so a text that only moves keeps its entry.
void TextPainter::BuildKey(const RenderFrame::UiItem& item) {
    key_.clear();
    const float wrap = item.wrap && item.rect.z > 0 ? item.rect.z : 0.0f;
    const float spacing = item.lineSpacing > 0 ? item.lineSpacing : 1.0f;
    Append(key_, wrap);
    Append(key_, spacing);
    const int column = item.lineAlignment >= 0 && item.lineAlignment <= 2
                           ? item.lineAlignment
                           : std::clamp(static_cast<int>(item.align), 0, 8) % 3;
    Append(key_, static_cast<std::uint8_t>(column));
    if (item.fitMinSize > 0) {
        // What the fit depends on besides the spans.
        Append(key_, item.fitMinSize);
        Append(key_, item.rect.z);
        Append(key_, item.rect.w);
    }
    for (const auto& s : item.spans) {
        Append(key_, s.size);
        const std::uint8_t style[5] = {static_cast<std::uint8_t>(s.bold), ToByte(s.color.r), ToByte(s.color.g),
                                       ToByte(s.color.b), ToByte(s.color.a)};
        key_.append(reinterpret_cast<const char*>(style), sizeof(style));
        // The length before the text marks where each span ends, so the same characters divided
        // differently between spans give different keys.
        Append(key_, static_cast<std::uint32_t>(s.text.size()));
        key_.append(s.text);
    }
}

float TextPainter::FitFactor(const RenderFrame::UiItem& item) {
    const float w = item.rect.z, h = item.rect.w;
    // Written as negated comparisons so that a NaN width or height also counts as nothing to fit.
    if (item.fitMinSize <= 0 || !(w > 0) || !(h > 0)) return 1.0f;
    auto fits = [&](const RenderFrame::UiItem& it) {
        LayOut(it, laidOut_);
        // Half a pixel of tolerance keeps rounding from shrinking a text that fits. Each trial
        // replaces laidOut_, so on return it holds the last size tried, which need not be the best
        // one.
        return laidOut_.width <= w + 0.5f && laidOut_.height <= h + 0.5f;
    };
    if (fits(item)) return 1.0f;
    int largest = 0;
    for (const auto& s : item.spans) largest = std::max(largest, s.size);
    if (largest <= item.fitMinSize) return 1.0f;
    // The largest size of the biggest span that fits, by bisection (the smallest if none does).
    int lo = item.fitMinSize, hi = largest - 1, best = item.fitMinSize;
    // Assumes that if a size fits, smaller ones do too. With a largest span of 40, a minimum of 10
    // and 30 as the true limit, it tries 24, 32, 28, 30 and 31, and returns 30 / 40 = 0.75.
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (fits(Scaled(item, static_cast<float>(mid) / static_cast<float>(largest)))) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return static_cast<float>(best) / static_cast<float>(largest);
}

// Returns a reference to fitted_, valid until the next call. Sizes are rounded and kept at 1 or
// more: 15 at 0.75 becomes 11. Clearing fitMinSize marks the copy as already fitted.
const RenderFrame::UiItem& TextPainter::Scaled(const RenderFrame::UiItem& item, float factor) {
    RenderFrame::UiItem& f = fitted_;
    f.kind = item.kind;
    f.rect = item.rect;
    f.align = item.align;
    f.lineAlignment = item.lineAlignment;
    f.wrap = item.wrap;
    f.lineSpacing = item.lineSpacing;
    f.fitMinSize = 0;
    f.spans.resize(item.spans.size());
    for (size_t i = 0; i < item.spans.size(); ++i) {
        f.spans[i].text.assign(item.spans[i].text);
        f.spans[i].color = item.spans[i].color;
        f.spans[i].bold = item.spans[i].bold;
        f.spans[i].size = std::max(1, static_cast<int>(std::lround(static_cast<float>(item.spans[i].size) * factor)));
    }
    return f;
}

void TextPainter::PlaceGlyphs(const LaidOut& lo, int column, int phaseIndex, Picture& out) {
    // Where each glyph lands in the block, whole pixels: the phase stands for the fraction
    // of the block's left edge (only a centred line's half-pixel start depends on it).
    const float phase = phaseIndex ? 0.75f : 0.25f;
    lineTops_.assign(lo.heights.size(), 0);
    for (size_t l = 1; l < lo.heights.size(); ++l) lineTops_[l] = lineTops_[l - 1] + lo.heights[l - 1];
    spots_.clear();
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
    for (const Placed& p : lo.glyphs) {
        if (!p.glyph || !p.glyph->texture) {
            // An entry is added even for glyphs that are not drawn, because Compose reads spots_
            // with the same index as lo.glyphs.
            spots_.push_back({0, 0});
            continue;
        }
        const auto l = static_cast<size_t>(p.line);
        const int gx = static_cast<int>(std::floor(phase + LineStart(lo, l, column) + p.x));
        // Subtracting the glyph's ascent from the line's puts mixed sizes on one baseline: with
        // ascents of 30 and 20, the smaller glyph starts 10 pixels lower.
        const int gy = lineTops_[l] + lo.ascent[l] - p.ascent;
        spots_.push_back({gx, gy});
        x0 = std::min(x0, gx);
        y0 = std::min(y0, gy);
        x1 = std::max(x1, gx + p.glyph->w);
        y1 = std::max(y1, gy + p.glyph->h);
    }
    out.placed = true;
    if (x1 <= x0 || y1 <= y0) {
        out.x = out.y = out.w = out.h = 0;  // nothing visible in it (spaces only)
        return;
    }
    out.x = x0;
    out.y = y0;
    out.w = x1 - x0;
    out.h = y1 - y0;
}

bool TextPainter::Compose(const LaidOut& lo, int column, int phaseIndex, Picture& out) {
    // Set before anything can fail, so a text that cannot be pictured is not attempted again on
    // each draw.
    out.tried = true;
    PlaceGlyphs(lo, column, phaseIndex, out);
    if (out.w <= 0 || out.h <= 0 || out.w > kMaxPictureSide || out.h > kMaxPictureSide) return false;
    pixels_.assign(static_cast<size_t>(out.w) * static_cast<size_t>(out.h), 0u);
    for (size_t i = 0; i < lo.glyphs.size(); ++i) {
        const Placed& p = lo.glyphs[i];
        const Glyph* g = p.glyph;
        if (!g || !g->texture || g->alpha.empty()) continue;
        // The box from PlaceGlyphs encloses each textured glyph, so these offsets and the writes
        // below stay inside pixels_.
        const int gx = spots_[i].x - out.x, gy = spots_[i].y - out.y;
        const unsigned cr = ToByte(p.color.r), cg = ToByte(p.color.g), cb = ToByte(p.color.b);
        const unsigned ca = ToByte(p.color.a);
        for (int y = 0; y < g->h; ++y) {
            std::uint32_t* row = pixels_.data() + static_cast<size_t>(gy + y) * static_cast<size_t>(out.w);
            const std::uint8_t* cov = g->alpha.data() + static_cast<size_t>(y) * static_cast<size_t>(g->w);
            for (int x = 0; x < g->w; ++x) {
                // Tinted as a drawn glyph is: coverage scaled by the colour's alpha.
                const unsigned sa = cov[x] * ca / 255u;
                if (sa == 0) continue;
                std::uint32_t& d = row[gx + x];
                const unsigned da = d >> 24;
                // An empty destination or an opaque source needs no mixing, and the colour is
                // stored exactly.
                if (da == 0 || sa == 255) {
                    d = (sa << 24) | (cr << 16) | (cg << 8) | cb;
                    continue;
                }
                // Straight-alpha "over": the picture blended once gives what the glyphs
                // blended one after another would.
                const float fa = static_cast<float>(sa) / 255.0f;
                // Half coverage over half coverage: 128 over 128 gives about 0.50 + 0.25 = 0.75,
                // stored as 192. The divisor `oa` cannot be zero because sa is at least 1 here.
                const float fd = static_cast<float>(da) / 255.0f * (1.0f - fa);
                const float oa = fa + fd;
                auto mix = [&](unsigned c, unsigned dc) {
                    const float v = (static_cast<float>(c) * fa + static_cast<float>(dc) * fd) / oa;
                    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
                };
                d = (static_cast<std::uint32_t>(std::lround(oa * 255.0f)) << 24) | (mix(cr, (d >> 16) & 0xFF) << 16) |
                    (mix(cg, (d >> 8) & 0xFF) << 8) | mix(cb, d & 0xFF);
            }
        }
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, out.w, out.h);
    if (!t) return false;
    if (SDL_UpdateTexture(t, nullptr, pixels_.data(), out.w * 4) != 0) {
        SDL_DestroyTexture(t);
        return false;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // The picture now owns the texture; ClearTexts or Evict destroys it.
    out.texture = t;
    ++pictured_;
    return true;
}

// Tests the bounding box of the four moved corners. For a turned text this can be true although
// only the empty corner of that box is visible, which costs a copy but loses nothing.
bool TextPainter::Meets(const SDL_Rect* visible, float x, float y, float w, float h, const Placement* pl) {
    if (!pl) return Intersects(visible, x, y, w, h);
    if (!visible) return true;
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2 p : {glm::vec2{x, y}, glm::vec2{x + w, y}, glm::vec2{x + w, y + h}, glm::vec2{x, y + h}}) {
        const glm::vec2 q = pl->pivot + pl->linear * (p - pl->pivot);
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    return Intersects(visible, lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

void TextPainter::CopyPlaced(SDL_Texture* texture, float x, float y, float w, float h, const Placement& pl,
                             glm::vec4 tint) {
    // The tint goes on the vertices; the texture's own modulation stays neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_Color c{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
    const glm::vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 q = pl.pivot + pl.linear * (corners[i] - pl.pivot);
        // One unusable corner drops the whole quad, since its two triangles need all four.
        if (!std::isfinite(q.x) || !std::isfinite(q.y) || std::abs(q.x) > kLimit || std::abs(q.y) > kLimit) return;
        v[i] = SDL_Vertex{SDL_FPoint{q.x, q.y}, c, uv[i]};
    }
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

void TextPainter::DrawGlyphs(const LaidOut& lo, int block, int column, float rx, float rw, float bx, float y0,
                             const SDL_Rect* visible, const Placement* placement) {
    lineTopsF_.assign(lo.heights.size(), y0);
    for (size_t l = 1; l < lo.heights.size(); ++l)
        lineTopsF_[l] = lineTopsF_[l - 1] + static_cast<float>(lo.heights[l - 1]);
    for (const Placed& p : lo.glyphs) {
        if (!p.glyph || !p.glyph->texture) continue;
        const auto l = static_cast<size_t>(p.line);
        const float w = lo.widths[l];
        // Lines aligned as their block is placed: straight from the rectangle (as pictures
        // round them); otherwise from the block's left edge.
        const float lx = block == column ? rx + (column == 0 ? 0.0f : column == 1 ? (rw - w) / 2 : rw - w)
                                         : bx + LineStart(lo, l, column);
        // Glyph surfaces span the font's full height from its ascent line down.
        const float baseline = lineTopsF_[l] + static_cast<float>(lo.ascent[l]);
        SDL_FRect dst{std::floor(lx + p.x), std::floor(baseline - static_cast<float>(p.ascent)),
                      static_cast<float>(p.glyph->w), static_cast<float>(p.glyph->h)};
        if (!Meets(visible, dst.x, dst.y, dst.w, dst.h, placement)) continue;
        if (placement) {
            CopyPlaced(p.glyph->texture, dst.x, dst.y, dst.w, dst.h, *placement, p.color);
        } else {
            // Glyph textures are shared by texts of different colours, so the tint is set before
            // each copy.
            SDL_SetTextureColorMod(p.glyph->texture, ToByte(p.color.r), ToByte(p.color.g), ToByte(p.color.b));
            SDL_SetTextureAlphaMod(p.glyph->texture, ToByte(p.color.a));
            SDL_RenderCopyF(renderer_, p.glyph->texture, nullptr, &dst);
        }
        ++copies_;
    }
}

// Runs before a new text is inserted. Clock values are distinct, so with 1024 entries the cutoff
// is the value at index 256 and 257 entries go. The map cannot be empty past the first test, so
// the cutoff exists.
void TextPainter::Evict() {
    if (texts_.size() < kMaxTexts && textBytes_ <= kMaxTextBytes) return;
    // Drop the least recently drawn quarter.
    std::vector<std::uint64_t> ages;
    ages.reserve(texts_.size());
    for (const auto& [k, t] : texts_) ages.push_back(t.lastUsed);
    auto nth = ages.begin() + static_cast<long>(ages.size() / 4);
    std::nth_element(ages.begin(), nth, ages.end());
    const std::uint64_t cutoff = *nth;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastUsed <= cutoff) {
            for (Picture& p : it->second.pictures)
                if (p.texture) SDL_DestroyTexture(p.texture);
            textBytes_ -= std::min(textBytes_, it->second.bytes);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextPainter::Draw(const RenderFrame::UiItem& item, int screenHeight) {
    Draw(item, screenHeight, nullptr, nullptr);
}

bool TextPainter::Draw(const RenderFrame::UiItem& item, int screenHeight, const SDL_Rect* visible) {
    return Draw(item, screenHeight, visible, nullptr);
}

// Returns false for unusable coordinates as well as for text outside the visible area. A text's
// age and use count are updated before the visibility test, so hidden texts also stay recent.
bool TextPainter::Draw(const RenderFrame::UiItem& item, int screenHeight, const SDL_Rect* visible,
                       const Placement* placement) {
    if (!renderer_) return false;
    if (glyphs_.size() >= kMaxGlyphs) ClearGlyphs();  // between texts: no layout holds a glyph
    const float rx = item.rect.x, rw = item.rect.z, rh = item.rect.w;
    // On a screen 720 high, a rectangle at y 100 with height 50 has its top at 570.
    const float top = static_cast<float>(screenHeight) - (item.rect.y + rh);  // SDL y of the rect's top
    if (!std::isfinite(rx) || !std::isfinite(top) || !std::isfinite(rw) || !std::isfinite(rh) ||
        std::abs(rx) > kLimit || std::abs(top) > kLimit || std::abs(rw) > kLimit || std::abs(rh) > kLimit)
        return false;
    if (placement && (!std::isfinite(placement->pivot.x) || !std::isfinite(placement->pivot.y) ||
                      std::abs(placement->pivot.x) > kLimit || std::abs(placement->pivot.y) > kLimit))
        return false;
    const int a = std::clamp(static_cast<int>(item.align), 0, 8);
    const int col = a % 3, row = a / 3;
    const int lineCol = item.lineAlignment >= 0 && item.lineAlignment <= 2 ? item.lineAlignment : col;
    auto blockLeft = [&](float width) { return rx + (col == 0 ? 0.0f : col == 1 ? (rw - width) / 2 : rw - width); };
    auto blockTop = [&](float height) {
        return top + (row == 0 ? 0.0f : row == 1 ? (rh - height) / 2 : rh - height);
    };

    BuildKey(item);
    auto it = texts_.find(std::string_view(key_));
    bool laidOut = false;
    float fit = 1.0f;
    if (it == texts_.end()) {
        // First sight: laid out and drawn glyph by glyph; a picture waits for the next frame.
        fit = FitFactor(item);
        LayOut(fit < 1.0f ? Scaled(item, fit) : item, laidOut_);
        laidOut = true;
        Evict();
        it = texts_.emplace(key_, CachedText{}).first;
        it->second.width = laidOut_.width;
        it->second.height = laidOut_.height;
        it->second.fit = fit;
    } else if (it->second.fit < 1.0f) {
        fit = it->second.fit;
        // fitted_ may hold another text by now, so it is refilled before `src` refers to it.
        Scaled(item, fit);
    }
    // The text as drawn: at its fitted sizes when best fit made it smaller.
    const RenderFrame::UiItem& src = fit < 1.0f ? fitted_ : item;
    CachedText& c = it->second;
    c.lastUsed = ++clock_;
    ++c.uses;
    const float bx = blockLeft(c.width), by = blockTop(c.height);
    const float X0 = std::floor(bx), Y0 = std::floor(by);
    // Only centred lines start on half pixels, so only they depend on the block's fraction.
    const int phase = (lineCol == 1 && bx - X0 >= 0.5f) ? 1 : 0;
    Picture& p = c.pictures[phase];
    // The box is kept in the cache entry, so later draws can test visibility without a layout.
    if (!p.placed) {
        if (!laidOut) LayOut(src, laidOut_);
        laidOut = true;
        PlaceGlyphs(laidOut_, lineCol, phase, p);
    }
    // Wholly outside what is visible (or nothing but spaces): nothing to do.
    if (p.w <= 0 || p.h <= 0 ||
        !Meets(visible, X0 + static_cast<float>(p.x), Y0 + static_cast<float>(p.y), static_cast<float>(p.w),
               static_cast<float>(p.h), placement))
        return false;
    // `uses` counts draws of this key, so the second visible draw composes the picture and shows
    // it at once.
    if (!p.tried && c.uses > 1) {
        if (!laidOut) LayOut(src, laidOut_);
        laidOut = true;
        if (Compose(laidOut_, lineCol, phase, p)) {
            const size_t bytes = static_cast<size_t>(p.w) * static_cast<size_t>(p.h) * 4;
            c.bytes += bytes;
            textBytes_ += bytes;
        }
    }
    if (p.texture) {
        const float x = X0 + static_cast<float>(p.x), y = Y0 + static_cast<float>(p.y);
        if (placement) {
            // The tint is white because the span colours are already painted into the picture.
            CopyPlaced(p.texture, x, y, static_cast<float>(p.w), static_cast<float>(p.h), *placement, glm::vec4(1.0f));
        } else {
            const SDL_FRect dst{x, y, static_cast<float>(p.w), static_cast<float>(p.h)};
            SDL_RenderCopyF(renderer_, p.texture, nullptr, &dst);
        }
        ++copies_;
        return true;
    }
    // Reached on a first draw, or when no picture could be made; in the second case the text is
    // laid out again on each draw.
    if (!laidOut) LayOut(src, laidOut_);
    DrawGlyphs(laidOut_, col, lineCol, rx, rw, blockLeft(laidOut_.width), blockTop(laidOut_.height), visible,
               placement);
    return true;
}

}  // namespace TesselEngine
