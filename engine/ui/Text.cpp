/*
 * Turns a label's text and style into runs and measures them to choose a font size or report a
 * preferred size. RunsAtSize builds the runs; best fit calls it again for each size it tries,
 * which is why both the runs and the chosen size are kept with a copy of the inputs they came
 * from. The preferred sizes use the plain font size, not the best-fit one. The caches are mutable
 * members filled from const methods, so calls on one label must not run at the same time.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <typeinfo>

#include "engine/ui/LayoutTracker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

// The base run carries the label's own style, and the markup parser starts from it. Empty text
// without rich text gives no runs at all.
std::vector<TextRun> Text::RunsAtSize(int size) const {
    TextRun base;
    base.color = color_;
    base.size = size;
    base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    if (!supportRichText) {
        base.text = text_;
        if (base.text.empty()) return {};
        return {base};
    }
    auto runs = RichText::Parse(text_, base);
    if (size != fontSize_ && fontSize_ > 0) {
        // Sizes set by markup scale with the best-fit size.
        for (auto& r : runs)
            if (r.size != size)
                r.size = std::max(1, static_cast<int>(static_cast<float>(r.size) * static_cast<float>(size) /
                                                      static_cast<float>(fontSize_)));
    }
    return runs;
}

// The text is compared last, so a difference in the cheaper fields settles it first. An input
// newly read by RunsAtSize must be added to RunsKey, here and below, or stale runs are returned.
const std::vector<TextRun>& Text::CachedRunsAtSize(int size) const {
    RunsKey& k = runsKey_;
    if (runsKnown_ && k.size == size && k.fontSize == fontSize_ && k.color == color_ && k.style == fontStyle &&
        k.rich == supportRichText && k.text == text_)
        return runs_;
    runs_ = RunsAtSize(size);
    k.text = text_;
    k.size = size;
    k.fontSize = fontSize_;
    k.color = color_;
    k.style = fontStyle;
    k.rich = supportRichText;
    runsKnown_ = true;
    return runs_;
}

// Without a rectangle there is nothing to fit into, so the plain font size is used.
int Text::ResolvedFontSize() const {
    if (!resizeTextForBestFit) return fontSize_;
    auto* rt = rectTransform();
    if (!rt) return fontSize_;
    return ResolvedFontSizeFor(rt->rect());
}

// The key holds what SearchBestFit and RunsAtSize read, plus the rectangle's width and height but
// not its position, so moving a label does not repeat the search. verticalOverflow is left out
// because the search does not use it.
int Text::ResolvedFontSizeFor(const Rect& r) const {
    if (!resizeTextForBestFit) return fontSize_;
    FitKey& k = fitKey_;
    const bool same = fitKnown_ && k.width == r.width && k.height == r.height && k.lineSpacing == lineSpacing &&
                      k.minSize == resizeTextMinSize && k.maxSize == resizeTextMaxSize && k.wrap == horizontalOverflow &&
                      k.runs.fontSize == fontSize_ && k.runs.color == color_ && k.runs.style == fontStyle &&
                      k.runs.rich == supportRichText && k.runs.text == text_;
    if (same) return k.result;
    k.width = r.width;
    k.height = r.height;
    k.lineSpacing = lineSpacing;
    k.minSize = resizeTextMinSize;
    k.maxSize = resizeTextMaxSize;
    k.wrap = horizontalOverflow;
    k.runs.fontSize = fontSize_;
    k.runs.color = color_;
    k.runs.style = fontStyle;
    k.runs.rich = supportRichText;
    k.runs.text = text_;
    fitKnown_ = true;
    k.result = SearchBestFit(r);
    return k.result;
}

int Text::SearchBestFit(const Rect& r) const {
    // The two limits may come in either order, and the smaller is raised to at least 1.
    const int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
    const int hi = std::min(std::max(resizeTextMinSize, resizeTextMaxSize), RichText::kMaxSize);
    // When lines may overflow, 0 is passed in place of a width to wrap at.
    const float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? r.width : 0.0f;
    // Goes down from the largest size, so the first that fits is the answer. With limits 10 and 40
    // it measures 40 to 11, then returns 10 unmeasured, even if that does not fit. The 0.01 allows
    // for rounding in the measured size.
    for (int s = hi; s > lo; --s) {
        const auto size = TextMetrics::Measure(RunsAtSize(s), wrap, lineSpacing);
        if (size.x <= r.width + 0.01f && size.y <= r.height + 0.01f) return s;
    }
    return lo;
}

std::vector<TextRun> Text::GetRuns() const { return RunsAtSize(ResolvedFontSize()); }

std::uint64_t Text::LayoutSignature() const {
    // A subclass may size itself from other state.
    if (typeid(*this) != typeid(Text)) return kUntracked;
    LayoutTracker::Digest d;
    // Stands for both text and font, so their strings need not be read here. Code that changes
    // either one must raise the counter.
    d.Add(wordsVersion_);
    d.Add(fontSize_);
    d.Add(fontStyle);
    // Colour and the best-fit settings are absent because the preferred sizes do not depend on
    // them.
    d.Add(supportRichText);
    d.Add(horizontalOverflow);
    d.Add(lineSpacing);
    return d.value;
}

// Measured with no wrap width, so this is the width the text would take without wrapping to the
// rectangle.
float Text::preferredWidth() const { return TextMetrics::Measure(RunsAtSize(fontSize_), 0.0f, lineSpacing).x; }

// Wrapped text is measured at the rectangle's current width, so the width has to be settled before
// this height means anything. A width of zero or less counts as no wrapping.
float Text::preferredHeight() const {
    auto* rt = rectTransform();
    const float wrap = (horizontalOverflow == HorizontalWrapMode::Wrap && rt) ? rt->rect().width : 0.0f;
    return TextMetrics::Measure(RunsAtSize(fontSize_), wrap > 0.0f ? wrap : 0.0f, lineSpacing).y;
}

void Text::ReadAnchor(const nlohmann::json& props, const char* key, TextAnchor& out) {
    UiJson::ReadEnum(props, key, out,
                     {{"UpperLeft", TextAnchor::UpperLeft},
                      {"UpperCenter", TextAnchor::UpperCenter},
                      {"UpperRight", TextAnchor::UpperRight},
                      {"MiddleLeft", TextAnchor::MiddleLeft},
                      {"MiddleCenter", TextAnchor::MiddleCenter},
                      {"MiddleRight", TextAnchor::MiddleRight},
                      {"LowerLeft", TextAnchor::LowerLeft},
                      {"LowerCenter", TextAnchor::LowerCenter},
                      {"LowerRight", TextAnchor::LowerRight}});
}

void Text::ReadProperties(const nlohmann::json& props) {
    Graphic::ReadProperties(props);
    if (!props.is_object()) return;
    UiJson::Read(props, "text", text_);
    UiJson::Read(props, "font", font_);
    // The fields are written directly, past SetText and SetFont, so the counter is raised here,
    // even if neither value changed.
    ++wordsVersion_;
    int s = fontSize_;
    // Goes through the setter so that a negative size becomes 0.
    if (UiJson::Read(props, "fontSize", s)) SetFontSize(s);
    UiJson::ReadEnum(props, "fontStyle", fontStyle,
                     {{"Normal", FontStyle::Normal},
                      {"Bold", FontStyle::Bold},
                      {"Italic", FontStyle::Italic},
                      {"BoldAndItalic", FontStyle::BoldAndItalic}});
    ReadAnchor(props, "alignment", alignment);
    UiJson::Read(props, "supportRichText", supportRichText);
    UiJson::ReadEnum(props, "horizontalOverflow", horizontalOverflow,
                     {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    UiJson::ReadEnum(props, "verticalOverflow", verticalOverflow,
                     {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
    UiJson::Read(props, "lineSpacing", lineSpacing);
    UiJson::Read(props, "resizeTextForBestFit", resizeTextForBestFit);
    UiJson::Read(props, "resizeTextMinSize", resizeTextMinSize);
    UiJson::Read(props, "resizeTextMaxSize", resizeTextMaxSize);
}

} // namespace TesselEngine
