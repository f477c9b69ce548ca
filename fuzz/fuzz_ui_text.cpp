// Label texts come from tables, the server and players: markup parsing, code-point walking,
// colour texts, size estimates and sprite headers must never misbehave on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/ui/ColorUtility.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Utf8.h"

using namespace TesselEngine;

// A failed check calls abort, which libFuzzer reports as a crash and keeps the input for;
// returning 0 means the bytes passed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TextRun base;
    const auto runs = RichText::Parse(text, base);
    std::string joined;
    for (const auto& r : runs) {
        if (r.size <= 0 || r.size > RichText::kMaxSize) std::abort();
        joined += r.text;
    }
    // Ties the two tag readers together: a tag that one drops and the other keeps as text ends the
    // run here.
    if (joined != RichText::StripTags(text)) std::abort();
    // The second argument follows the input length, 0 to 299 (650 bytes give 50), so a saved input
    // repeats the same call.
    const auto measured = TextMetrics::Measure(runs, static_cast<float>(size % 300), 1.0f);
    // Written as a negated >= so that NaN aborts too; a plain < 0 test would let it through.
    if (!(measured.x >= 0.0f) || !(measured.y >= 0.0f)) std::abort();

    const size_t n = Utf8::CountCodePoints(text);
    if (Utf8::Truncate(text, n) != text) std::abort();
    if (Utf8::Truncate(text, n / 2).size() > text.size()) std::abort();
    (void)Utf8::DropLast(text);

    Color c;
    (void)ColorUtility::TryParseHtmlString(text.substr(0, 16), c);
    glm::vec2 s;
    (void)Sprite::ReadPngSize(text, s);
    (void)Sprite::ReadSvgSize(text, s);
    return 0;
}
