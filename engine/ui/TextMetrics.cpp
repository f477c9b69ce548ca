/*
 * Estimates the size of styled text in one pass over its characters, without loading a font.
 * Characters gather in a pending word, which joins the line, or opens a new one, once a space,
 * newline, wide character or the end of the text completes it. Measure and CountLines share this
 * pass, so they break lines alike.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>

#include "engine/ui/LineBreakRules.h"
#include "engine/ui/Utf8.h"

namespace TesselEngine {

namespace {

bool Wide(char32_t cp) { return cp >= 0x2E80; }

struct Layout {
    float maxWidth = 0, height = 0;
    int lines = 0;
};

// The pending word outlives the end of a run, so a word whose style changes halfway is still not
// broken there.
Layout Run(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing) {
    Layout out;
    float lineWidth = 0, lineSize = 0;
    float wordWidth = 0, wordSize = 0;  // pending word (no break inside)
    float pendingSpace = 0;             // spaces between the line and the word
    bool any = false;
    auto endLine = [&]() {
        out.maxWidth = std::max(out.maxWidth, lineWidth);
        out.height += (lineSize > 0 ? lineSize : 0) * TextMetrics::kLineHeightEm * lineSpacing;
        ++out.lines;
        lineWidth = 0;
        lineSize = 0;
        pendingSpace = 0;
    };
    auto placeWord = [&](bool hangs = false) {
        if (wordWidth <= 0 && wordSize <= 0) return;
        // Breaks only if the line already holds something, so an overlong word adds no empty line
        // before it. At size 10 and wrapWidth 50, two four-letter words take 22 + 3 + 22 = 47 and
        // fit; a third would need 72 and wraps.
        if (wrapWidth > 0 && lineWidth > 0 && lineWidth + pendingSpace + wordWidth > wrapWidth && !hangs) endLine();
        lineWidth += (lineWidth > 0 ? pendingSpace : 0) + wordWidth;
        lineSize = std::max(lineSize, wordSize);
        pendingSpace = 0;
        wordWidth = 0;
        wordSize = 0;
    };
    for (const auto& r : runs) {
        const float size = static_cast<float>(std::max(r.size, 0));
        char32_t cp;
        for (size_t pos = 0; pos < r.text.size();) {
            pos += Utf8::Next(r.text, pos, cp);
            any = true;
            if (cp == '\n') {
                placeWord();
                // Gives a blank line the height of its newline's style.
                lineSize = std::max(lineSize, size);
                endLine();
                continue;
            }
            const float adv = TextMetrics::Advance(cp, size, r.bold);
            if (cp == ' ' || cp == '\t') {
                placeWord();
                // Added after placeWord, which clears it. Spaces at a line's start or end never
                // count towards its width.
                pendingSpace += adv;
                lineSize = std::max(lineSize, size);
                continue;
            }
            if (Wide(cp)) {
                placeWord();
                wordWidth = adv;
                wordSize = size;
                // A character that may not start a line stays on this one, even past wrapWidth.
                placeWord(NoLineStart(cp));
                continue;
            }
            wordWidth += adv;
            wordSize = std::max(wordSize, size);
        }
    }
    placeWord();
    // Closes the last line; empty input keeps zero lines.
    if (any) endLine();
    return out;
}

} // namespace

float TextMetrics::Advance(char32_t cp, float size, bool bold) {
    float em = 0.55f;
    if (cp == ' ' || cp == '\t') em = 0.3f;
    else if (Wide(cp)) em = 1.0f;
    return em * size * (bold ? 1.05f : 1.0f);
}

glm::vec2 TextMetrics::Measure(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing) {
    const Layout l = Run(runs, wrapWidth, lineSpacing);
    // "Hi" at size 13 measures 2 x 7.15 = 14.3 wide and 14.95 high.
    return {l.maxWidth, l.height};
}

int TextMetrics::CountLines(const std::vector<TextRun>& runs, float wrapWidth) { return Run(runs, wrapWidth, 1.0f).lines; }

} // namespace TesselEngine
