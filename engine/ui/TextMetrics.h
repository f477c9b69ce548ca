#pragma once
// A font-free size estimate of text, so layout works headless: an average advance of 0.55 em
// per character (0.3 em for a space, 1 em for CJK and other wide scripts, 5% more in bold)
// and lines 1.15 em high times the line spacing. Wrapping breaks at spaces and between wide
// characters; a word longer than the width stands on its own line.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/TextRun.h"

namespace TesselEngine {

class TextMetrics {
public:
    static constexpr float kLineHeightEm = 1.15f;

    static float Advance(char32_t cp, float size, bool bold);
    // Width of the widest line and total height; wrapWidth <= 0 means no wrapping.
    static glm::vec2 Measure(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing);
    // Number of lines Measure lays the text out in.
    static int CountLines(const std::vector<TextRun>& runs, float wrapWidth);
};

} // namespace TesselEngine
