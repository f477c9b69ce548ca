#include "engine/render/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace TesselEngine {

namespace {

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

} // namespace

TextPainter::TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
TextPainter::~TextPainter() { ClearGlyphs(); }

void TextPainter::ClearGlyphs() {
    for (auto& [k, g] : glyphs_)
        if (g.texture) SDL_DestroyTexture(g.texture);
    glyphs_.clear();
}

std::vector<char32_t> TextPainter::DecodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + static_cast<size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c >> 6) != 0x2) ok = false;
            else cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are malformed too.
        if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
                   (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF))
            ok = false;
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
        } else {
            out.push_back(cp);
            i += static_cast<size_t>(len);
        }
    }
    return out;
}

const TextPainter::Glyph* TextPainter::GetGlyph(char32_t cp, int size, bool bold, int& ascent, int& lineSkip) {
    size = std::clamp(size, FontLibrary::kMinSize, FontLibrary::kMaxSize);
    FontLibrary::Face face = bold ? FontLibrary::Face::Bold : FontLibrary::Face::Regular;
    TTF_Font* font = fonts_.Get(face, size);
    if (!font || !TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) {
        if (TTF_Font* cjk = fonts_.Get(FontLibrary::Face::Cjk, size); cjk && TTF_GlyphIsProvided32(cjk, static_cast<Uint32>(cp))) {
            face = FontLibrary::Face::Cjk;
            font = cjk;
            if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
            else TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
        }
    }
    if (!font) return nullptr;
    ascent = TTF_FontAscent(font);
    lineSkip = TTF_FontLineSkip(font);
    const std::uint64_t key = (static_cast<std::uint64_t>(face) << 60) | (static_cast<std::uint64_t>(bold) << 59) |
                              (static_cast<std::uint64_t>(size) << 32) | static_cast<std::uint64_t>(cp);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return &it->second;
    if (glyphs_.size() >= kMaxGlyphs) ClearGlyphs();
    Glyph g;
    int maxx = 0, miny = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &g.minx, &maxx, &miny, &g.maxy, &g.advance) != 0) g.advance = size / 2;
    if (cp != U' ' && cp != U'\t') {
        const SDL_Color white{255, 255, 255, 255};
        if (SDL_Surface* s = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), white)) {
            g.texture = SDL_CreateTextureFromSurface(renderer_, s);
            g.w = s->w;
            g.h = s->h;
            SDL_FreeSurface(s);
            if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
            ++rasterised_;
        }
    }
    return &(glyphs_[key] = g);
}

std::vector<TextPainter::Placed> TextPainter::Layout(const std::vector<RenderFrame::TextSpan>& spans, float maxWidth,
                                                     std::vector<float>& lineWidths, std::vector<int>& lineAscent,
                                                     std::vector<int>& lineHeights, float lineSpacing) {
    std::vector<Placed> glyphs;
    std::vector<size_t> lineBreaks;  // index of the first glyph of each hard line
    for (const auto& span : spans) {
        for (char32_t cp : DecodeUtf8(span.text)) {
            if (cp == U'\r') continue;
            if (cp == U'\n') {
                glyphs.push_back(Placed{nullptr, cp, span.color, 0, 0, false, true});
                continue;
            }
            int ascent = 0, skip = 0;
            const Glyph* g = GetGlyph(cp == U'\t' ? U' ' : cp, span.size, span.bold, ascent, skip);
            if (!g) continue;
            const bool space = cp == U' ' || cp == U'\t';
            glyphs.push_back(Placed{g, cp, span.color, ascent, skip, space, space || IsCjk(cp)});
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
        if (maxWidth > 0 && x + adv > maxWidth && i > lineStart && !p.space) {
            size_t from = (lastBreak >= static_cast<long>(lineStart)) ? static_cast<size_t>(lastBreak) + 1 : i;
            if (IsCjk(p.cp)) from = i;
            ++line;
            x = 0;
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
    const int lines = line + 1;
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
        if (h == 0) h = fallbackSkip;
        h = static_cast<int>(std::lround(static_cast<float>(h) * (lineSpacing > 0 ? lineSpacing : 1.0f)));
    }
    for (size_t l = 0; l < lineAscent.size(); ++l)
        if (lineAscent[l] == 0) lineAscent[l] = lineHeights[l] * 4 / 5;
    return glyphs;
}

glm::vec2 TextPainter::Measure(const std::vector<RenderFrame::TextSpan>& spans) {
    std::vector<float> widths;
    std::vector<int> asc, heights;
    Layout(spans, 0.0f, widths, asc, heights, 1.0f);
    float w = 0, h = 0;
    for (float v : widths) w = std::max(w, v);
    for (int v : heights) h += static_cast<float>(v);
    return {w, h};
}

void TextPainter::Draw(const RenderFrame::UiItem& item, int screenHeight) {
    if (!renderer_) return;
    const float rx = item.rect.x, rw = item.rect.z, rh = item.rect.w;
    const float top = static_cast<float>(screenHeight) - (item.rect.y + rh);  // SDL y of the rect's top
    std::vector<float> widths;
    std::vector<int> ascent, heights;
    const auto glyphs = Layout(item.spans, item.wrap ? rw : 0.0f, widths, ascent, heights, item.lineSpacing);
    float total = 0;
    for (int h : heights) total += static_cast<float>(h);
    const int a = static_cast<int>(item.align);
    const int col = a % 3, row = a / 3;
    const float y0 = top + (row == 0 ? 0.0f : row == 1 ? (rh - total) / 2 : rh - total);
    std::vector<float> lineTop(heights.size(), y0);
    for (size_t l = 1; l < heights.size(); ++l) lineTop[l] = lineTop[l - 1] + static_cast<float>(heights[l - 1]);
    for (const Placed& p : glyphs) {
        if (!p.glyph || !p.glyph->texture) continue;
        const auto l = static_cast<size_t>(p.line);
        const float lx = rx + (col == 0 ? 0.0f : col == 1 ? (rw - widths[l]) / 2 : rw - widths[l]);
        // Glyph surfaces span the font's full height from its ascent line down.
        const float baseline = lineTop[l] + static_cast<float>(ascent[l]);
        SDL_FRect dst{std::floor(lx + p.x), std::floor(baseline - static_cast<float>(p.ascent)),
                      static_cast<float>(p.glyph->w), static_cast<float>(p.glyph->h)};
        SDL_SetTextureColorMod(p.glyph->texture, ToByte(p.color.r), ToByte(p.color.g), ToByte(p.color.b));
        SDL_SetTextureAlphaMod(p.glyph->texture, ToByte(p.color.a));
        SDL_RenderCopyF(renderer_, p.glyph->texture, nullptr, &dst);
    }
}

} // namespace TesselEngine
