#pragma once
// Rich-text markup: <b>, <i>, <size=N>, <color=#rrggbb>, <color=#rrggbbaa>, <color=name>,
// closed by </b>, </i>, </size>, </color>. Only well-formed pairs are markup: a tag that is
// never closed, a closing tag that does not close the innermost open tag, an unknown tag or a
// bad value stays in the text as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextRun.h"

namespace TesselEngine {

class RichText {
public:
    static constexpr int kMaxSize = 1000;

    // Runs with the base style where no markup applies; adjacent runs of one style merge.
    static std::vector<TextRun> Parse(std::string_view text, const TextRun& base);
    // The text with its markup removed (what is shown).
    static std::string StripTags(std::string_view text);
};

} // namespace TesselEngine
