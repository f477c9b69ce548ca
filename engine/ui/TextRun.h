#pragma once
// A stretch of text with one style, as rich-text markup produces it.
#include <string>

#include "engine/ui/Color.h"

namespace TesselEngine {

struct TextRun {
    std::string text;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    int size = 14;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextRun& o) const = default;
};

} // namespace TesselEngine
