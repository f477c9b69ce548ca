/*
 * Turns a world label's text into styled runs, estimates their size and derives the culling box
 * from it. EstimatedSize and localBounds both go through CachedRuns, which parses again when the
 * text or a style field differs and then raises a version number. That number stands for the whole
 * text in the digest localBounds compares. The caches are mutable, so these const methods still
 * write to the object.
 */
#include "engine/ui/TextMesh.h"

#include <cstring>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

namespace {

// Mixes one value into a digest (FNV-1a over its bytes).
template <typename T>
void Mix(std::uint64_t& h, const T& v) {
    // Hashes the object representation, so T must be trivially copyable and free of padding bytes,
    // whose values could differ between equal inputs.
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
}

}  // namespace

std::vector<TextRun> TextMesh::GetRuns() const {
    TextRun base;
    base.color = color;
    base.size = fontSize;
    // Markup stays literal here; empty text gives no runs at all rather than one empty run.
    if (!richText) {
        base.text = text;
        return text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{base};
    }
    return RichText::Parse(text, base);
}

const std::vector<TextRun>& TextMesh::CachedRuns() const {
    RunsKey& k = runsKey_;
    if (!k.known || k.text != text || k.color != color || k.fontSize != fontSize || k.richText != richText) {
        runs_ = GetRuns();
        k.text = text;
        k.color = color;
        k.fontSize = fontSize;
        k.richText = richText;
        k.known = true;
        ++runsVersion_;
    }
    return runs_;
}

glm::vec2 TextMesh::EstimatedSize() const {
    return TextMetrics::Measure(CachedRuns(), 0.0f, lineSpacing) * characterSize;
}

Bounds TextMesh::localBounds() const {
    // Has to run before the hash: it updates runsVersion_, without which a changed text would
    // match the old digest and get the old box.
    CachedRuns();
    std::uint64_t h = 1469598103934665603ull;
    Mix(h, runsVersion_);
    Mix(h, characterSize);
    Mix(h, lineSpacing);
    Mix(h, anchor);
    if (h == boundsOf_) return bounds_;
    const glm::vec2 size = EstimatedSize();
    // LowerCenter is 7, so col is 1 and row is 2: the block is centred sideways and lies half its
    // height above the anchor.
    const int a = static_cast<int>(anchor), col = a % 3, row = a / 3;
    // The block's centre relative to the anchor point (y up).
    const float cx = col == 0 ? size.x * 0.5f : col == 1 ? 0.0f : -size.x * 0.5f;
    const float cy = row == 0 ? -size.y * 0.5f : row == 1 ? 0.0f : size.y * 0.5f;
    // The estimate is an average; real glyphs run wider or taller by a fraction of an em.
    const float em = static_cast<float>(fontSize > 0 ? fontSize : 1) * characterSize;
    // With fontSize 13, characterSize 1 and an estimate of 40 x 15, the room is 65 x 32.5. The
    // absolute values keep it positive when characterSize is negative.
    const glm::vec2 room = glm::abs(size) * 1.3f + glm::vec2(std::abs(em));
    bounds_ = Bounds(Vector3(cx, cy, 0.0f), Vector3(room.x, room.y, 0.0f));
    boundsOf_ = h;
    return bounds_;
}

void TextMesh::ReadProperties(const nlohmann::json& props) {
    if (!props.is_object()) return;
    Renderer::ReadProperties(props);
    UiJson::Read(props, "text", text);
    UiJson::Read(props, "font", font);
    UiJson::Read(props, "fontSize", fontSize);
    UiJson::Read(props, "characterSize", characterSize);
    UiJson::Read(props, "lineSpacing", lineSpacing);
    UiJson::ReadColor(props, "color", color);
    Text::ReadAnchor(props, "anchor", anchor);
    UiJson::ReadEnum(props, "alignment", alignment,
                     {{"Left", Alignment::Left}, {"Center", Alignment::Center}, {"Right", Alignment::Right}});
    UiJson::Read(props, "richText", richText);
}

} // namespace TesselEngine
