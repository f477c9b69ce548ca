#pragma once
// Colour texts: "#rrggbb", "#rrggbbaa", "rrggbbaa" without the '#', "#rgb" and the common
// colour names used in rich-text markup ("red", "white", ...).
#include <string_view>

#include "engine/ui/Color.h"

namespace TesselEngine {

class ColorUtility {
public:
    // A leading '#' is optional for hex forms; names never take one. Unparsable text leaves
    // `out` untouched and returns false.
    static bool TryParseHtmlString(std::string_view text, Color& out);
    // Named colours only (case-insensitive).
    static bool TryParseName(std::string_view name, Color& out);
};

} // namespace TesselEngine
