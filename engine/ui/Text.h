#pragma once
// A text label. With rich text on, markup becomes styled runs (see RichText). Its preferred
// size is an estimate (TextMetrics); the renderer lays the glyphs out for real. With best fit
// the font size used is the largest in [resizeTextMinSize, resizeTextMaxSize] whose estimate
// fits the rectangle.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextRun.h"

namespace TesselEngine {

class Text : public Graphic, public ILayoutElement {
public:
    Text() : Graphic(Drawn::Text) {}

    ILayoutElement* layoutElement() override { return this; }

    enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
    enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
    enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

    static constexpr const char* kDefaultFont = "DejaVuSans";

    const std::string& text() const { return text_; }
    virtual void SetText(std::string t) {
        if (t == text_) return;
        text_ = std::move(t);
        ++wordsVersion_;
    }
    const std::string& font() const { return font_; }
    void SetFont(std::string f) {
        if (f == font_) return;
        font_ = std::move(f);
        ++wordsVersion_;
    }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s < 0 ? 0 : s; }
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // Size after best fit (the font size without it).
    int ResolvedFontSize() const;
    // The same for a given own rectangle; the best-fit search is kept until what it depends on
    // changes.
    int ResolvedFontSizeFor(const Rect& ownRect) const;
    // The styled runs at the resolved size (one run of the base style without rich text).
    std::vector<TextRun> GetRuns() const;
    std::vector<TextRun> RunsAtSize(int size) const;
    // RunsAtSize, kept until the text, the size asked for, the colour or the style changes:
    // the renderer asks for every label every frame. Valid until the next call.
    const std::vector<TextRun>& CachedRunsAtSize(int size) const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    // The text, font, size, style, rich-text flag, wrapping and line spacing.
    std::uint64_t LayoutSignature() const override;

    // {"text", "font", "fontSize", "fontStyle", "alignment", "supportRichText",
    //  "horizontalOverflow", "verticalOverflow", "lineSpacing", "resizeTextForBestFit",
    //  "resizeTextMinSize", "resizeTextMaxSize"} besides the graphic's members.
    void ReadProperties(const nlohmann::json& props) override;

    static void ReadAnchor(const nlohmann::json& props, const char* key, TextAnchor& out);

private:
    int SearchBestFit(const Rect& ownRect) const;

    std::string text_;
    std::string font_ = kDefaultFont;
    int fontSize_ = 14;
    // Counts changes of the text and the font, so the layout's digest need not read them.
    std::uint64_t wordsVersion_ = 0;
    // What CachedRunsAtSize was made from.
    struct RunsKey {
        std::string text;
        int size = -1, fontSize = -1;
        Color color;
        FontStyle style = FontStyle::Normal;
        bool rich = true;
    };
    mutable RunsKey runsKey_;
    struct FitKey {
        RunsKey runs;
        float width = -1, height = -1, lineSpacing = 0;
        int minSize = 0, maxSize = 0, result = 0;
        HorizontalWrapMode wrap = HorizontalWrapMode::Wrap;
    };
    mutable FitKey fitKey_;
    mutable bool fitKnown_ = false;
    mutable std::vector<TextRun> runs_;
    mutable bool runsKnown_ = false;
};

} // namespace TesselEngine
