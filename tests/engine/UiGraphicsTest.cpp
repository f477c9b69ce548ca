/*
 * Checks the arithmetic behind UI images and text: fill polygons, sprite sizes, colour parsing,
 * markup, line breaks and size estimates. Most tests call static functions or bare components;
 * those that need a canvas and a sized box use the UiTest fixture. Estimated text widths are fixed
 * shares of the font size, 0.55 for a letter or digit, 0.3 for a space and 1 for a wide character,
 * so the expected numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/ui/ColorUtility.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/TextMetrics.h"

namespace UiTests {
namespace {

// Shoelace formula, with the sign kept: positive when the points run counter-clockwise with y up.
// The unit square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1. The modulo closes the outline,
// and an empty list gives 0.
float Area(const std::vector<Vector2>& poly) {
    float a = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vector2 p = poly[i], q = poly[(i + 1) % poly.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

bool Inside(const std::vector<Vector2>& poly, Vector2 p) {
    // Star-shaped from its first point: test each triangle fan piece.
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
        const Vector2 a = poly[0], b = poly[i], c = poly[i + 1];
        // Each cross product is at least zero when p lies on or to the left of that edge. This
        // works only for counter-clockwise triangles, and points on an edge count as inside.
        const float d1 = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const float d2 = (c.x - b.x) * (p.y - b.y) - (c.y - b.y) * (p.x - b.x);
        const float d3 = (a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x);
        if (d1 >= 0 && d2 >= 0 && d3 >= 0) return true;
    }
    return false;
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    // Its meaning depends on the method: 0 is left for Horizontal, bottom for Vertical and
    // Radial360, and the bottom-left corner for Radial90.
    int origin;
    float amount;
    bool clockwise;
    float area;        // fraction of the 100 x 100 square
    Vector2 in, out;   // a point shown and one hidden (square from (0,0) to (100,100))
};

TEST(UiImageFill, EachMethodShowsTheRightPart) {
    using M = Image::FillMethod;
    // The two points pin down the direction, which the area alone cannot. For example, three
    // quarters of Radial360 clockwise from the bottom cover the left half and then the upper
    // right, so (90,90) shows and (90,10) stays hidden.
    const FillCase cases[] = {
        {"horizontal left", M::Horizontal, 0, 0.25f, true, 0.25f, {10, 50}, {40, 50}},
        {"horizontal right", M::Horizontal, 1, 0.25f, true, 0.25f, {90, 50}, {60, 50}},
        {"vertical bottom", M::Vertical, 0, 0.5f, true, 0.5f, {50, 10}, {50, 90}},
        {"vertical top", M::Vertical, 1, 0.3f, true, 0.3f, {50, 90}, {50, 50}},
        {"radial90 bottom-left cw", M::Radial90, 0, 0.5f, true, 0.5f, {10, 90}, {90, 10}},
        {"radial90 bottom-left ccw", M::Radial90, 0, 0.5f, false, 0.5f, {90, 10}, {10, 90}},
        {"radial90 top-right cw", M::Radial90, 2, 0.5f, true, 0.5f, {90, 10}, {10, 90}},
        {"radial180 bottom cw", M::Radial180, 0, 0.5f, true, 0.5f, {10, 50}, {90, 50}},
        {"radial180 left cw", M::Radial180, 1, 0.5f, true, 0.5f, {50, 90}, {50, 10}},
        {"radial360 bottom cw half", M::Radial360, 0, 0.5f, true, 0.5f, {10, 50}, {90, 50}},
        {"radial360 bottom ccw half", M::Radial360, 0, 0.5f, false, 0.5f, {90, 50}, {10, 50}},
        {"radial360 top cw quarter", M::Radial360, 2, 0.25f, true, 0.25f, {90, 90}, {10, 90}},
        {"radial360 full", M::Radial360, 0, 1.0f, true, 1.0f, {5, 5}, {-1, -1}},
        {"radial360 three quarters", M::Radial360, 0, 0.75f, true, 0.75f, {90, 90}, {90, 10}},
    };
    const Rect r(0, 0, 100, 100);
    for (const auto& c : cases) {
        const auto poly = Image::FillPolygon(r, c.method, c.origin, c.amount, c.clockwise);
        EXPECT_NEAR(std::fabs(Area(poly)), c.area * 10000.0f, 1.0f) << c.name;
        // The winding is checked on its own because the area check drops the sign, and Inside
        // depends on it.
        EXPECT_GT(Area(poly), 0.0f) << c.name << " is counter-clockwise";
        EXPECT_TRUE(Inside(poly, c.in)) << c.name;
        EXPECT_FALSE(Inside(poly, c.out)) << c.name;
    }
    // With nothing to show, the result is an empty polygon, not a flat one. A NaN amount is
    // treated the same way.
    EXPECT_TRUE(Image::FillPolygon(r, M::Radial360, 0, 0.0f, true).empty());
    EXPECT_TRUE(Image::FillPolygon(r, M::Horizontal, 0, std::nanf(""), true).empty());
}

TEST(UiImageFill, FillAmountIsKeptInRange) {
    Image img;
    img.SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(img.fillAmount(), 1.0f);
    img.SetFillAmount(-0.2f);
    EXPECT_FLOAT_EQ(img.fillAmount(), 0.0f);
    // NaN fails every comparison, so a clamp made only of comparisons can let it through. It has
    // to end up as 0.
    img.SetFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(img.fillAmount(), 0.0f);
}

class UiImageTest : public UiTest {};

TEST_F(UiImageTest, NativeSizeAndPreserveAspectUseSpriteMetadata) {
    Canvas* c = MakeCanvas("C");
    GameObject* g = MakeBox(c->transform(), "Icon", {0, 0}, {10, 10});
    auto* img = g->GetComponent<Image>();
    img->SetSprite(Sprite::Make("Textures/UI/Coin", {64, 32}));
    img->SetNativeSize();
    EXPECT_EQ(RT(g)->rect().size(), Vector2(64, 32));
    RT(g)->SetSizeDelta({100, 100});
    img->SetPreserveAspect(true);
    // The 64 x 32 sprite is twice as wide as it is high, so in the 100 x 100 box it keeps the full
    // width, gets a height of 50 and is centred, with y from -25 to 25.
    EXPECT_EQ(img->GetDrawingRect(), Rect(-50, -25, 100, 50));
}

TEST(UiSprite, SizesFromPngHeaderAndSvgRoot) {
    // The length is given because the data contains zero bytes; without it the string would end at
    // the first one.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\x00\0\0\0\x40", 24);
    glm::vec2 size;
    ASSERT_TRUE(Sprite::ReadPngSize(png, size));
    EXPECT_EQ(size, glm::vec2(256, 64));
    // Twenty bytes stop before the end of the size fields, so the reader must refuse rather than
    // read past the data.
    EXPECT_FALSE(Sprite::ReadPngSize(png.substr(0, 20), size));
    EXPECT_FALSE(Sprite::ReadPngSize("GIF89a................", size));
    // Covers a size with a px suffix and one without. The next call has neither width nor height
    // and falls back to the last two numbers of the viewBox.
    ASSERT_TRUE(Sprite::ReadSvgSize("<?xml?><svg xmlns='x' width=\"48px\" height=\"24\">", size));
    EXPECT_EQ(size, glm::vec2(48, 24));
    ASSERT_TRUE(Sprite::ReadSvgSize("<svg viewBox=\"0 0 30 10\"></svg>", size));
    EXPECT_EQ(size, glm::vec2(30, 10));
    // The attribute's quote is never closed, so the search for its end must fail cleanly.
    EXPECT_FALSE(Sprite::ReadSvgSize("<svg width=\"", size));
    EXPECT_FALSE(Sprite::ReadSvgSize("no svg", size));
}

TEST(UiColor, ParsesHexAndNames) {
    Color c;
    // The leading # is optional, and a fourth pair of digits is alpha: hex 80 is 128, hence
    // 128/255.
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("FFFFFF80", c));
    EXPECT_NEAR(c.a, 128.0f / 255.0f, 1e-6f);
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#ff0000", c));
    EXPECT_EQ(c, Color(1, 0, 0, 1));
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("yellow", c));
    EXPECT_EQ(c, Color(1, 1, 0, 1));
    // Five digits fit neither the six-digit nor the eight-digit form.
    EXPECT_FALSE(ColorUtility::TryParseHtmlString("#12345", c));
    EXPECT_FALSE(ColorUtility::TryParseHtmlString("#gg0000", c));
    EXPECT_FALSE(ColorUtility::TryParseHtmlString("", c));
}

struct RichCase {
    const char* text;
    std::vector<TextRun> expect;
};

TEST(UiRichText, MarkupBecomesRuns) {
    const Color W(1, 1, 1, 1), R(1, 0, 0, 1), G(0, 1, 0, 128.0f / 255.0f), Y(1, 1, 0, 1);
    // The defaults match the base style used below, so each case spells out only what its markup
    // changes.
    auto run = [](const char* t, Color c, int size = 14, bool b = false, bool i = false) {
        return TextRun{t, c, size, b, i};
    };
    // A tag counts only if it is known, has a usable value and is properly closed; otherwise it
    // stays in the text as written. In the crossed case <i> finds its partner, so the </b> between
    // them becomes italic text, while <b> finds none and stays literal.
    const RichCase cases[] = {
        {"plain", {run("plain", W)}},
        {"a<color=#ff0000>red</color>b", {run("a", W), run("red", R), run("b", W)}},
        {"<color=#00ff0080>g</color>", {run("g", G)}},
        {"<color=yellow>y</color>", {run("y", Y)}},
        {"<b>bold <i>both</i></b>", {run("bold ", W, 14, true), run("both", W, 14, true, true)}},
        {"x<size=30>big</size>", {run("x", W), run("big", W, 30)}},
        {"<size=20><color=#ff0000>+5</color> gold</size>", {run("+5", R, 20), run(" gold", W, 20)}},
        {"<b>never closed", {run("<b>never closed", W)}},
        {"<b>crossed<i></b></i>", {run("<b>crossed", W), run("</b>", W, 14, false, true)}},
        {"stray </b> close", {run("stray </b> close", W)}},
        {"<color=#zzz>bad</color>", {run("<color=#zzz>bad</color>", W)}},
        {"<size=0>x</size><size=abc>y</size>", {run("<size=0>x</size><size=abc>y</size>", W)}},
        {"a < b > c", {run("a < b > c", W)}},
        {"<unknown>t</unknown>", {run("<unknown>t</unknown>", W)}},
        {"", {}},
    };
    // Only the colour is set here. The size of 14 and the plain style expected above are the
    // defaults of TextRun.
    TextRun base;
    base.color = W;
    for (const auto& c : cases) EXPECT_EQ(RichText::Parse(c.text, base), c.expect) << c.text;
    EXPECT_EQ(RichText::StripTags("Hire <color=#ff0000>3</color> ants"), "Hire 3 ants");
}

TEST(UiRichText, TextComponentRunsCarryItsStyle) {
    Text t;
    t.SetText("a<b>b</b>");
    t.SetFontSize(20);
    t.SetColor({0, 0, 1, 1});
    const auto runs = t.GetRuns();
    ASSERT_EQ(runs.size(), 2u);
    // The size and colour come from the component and reach every run, while bold is added by the
    // tag.
    EXPECT_EQ(runs[1].size, 20);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[0].color, Color(0, 0, 1, 1));
    // With markup off, the whole string comes back as a single run, tags included.
    t.supportRichText = false;
    EXPECT_EQ(t.GetRuns().front().text, "a<b>b</b>");
}

TEST(UiTextMetrics, EstimateWrapsAtSpacesAndWideCharacters) {
    TextRun r;
    r.size = 20;
    r.text = "ab cd";
    // 4 letters of 11 and a space of 6.
    EXPECT_FLOAT_EQ(TextMetrics::Measure({r}, 0, 1).x, 50.0f);
    // "ab" and the space take 28 of the 30, so "cd" moves to a second line.
    EXPECT_EQ(TextMetrics::CountLines({r}, 30.0f), 2);
    r.text = "蚂蚁蚂蚁";
    // Wide characters may break anywhere, without a space. Each is 20 across, so two fit into 45
    // and four need two lines.
    EXPECT_EQ(TextMetrics::CountLines({r}, 45.0f), 2);
    r.text = "one\ntwo\n";
    // A width of 0 turns wrapping off, so only newlines make lines here.
    EXPECT_EQ(TextMetrics::CountLines({r}, 0), 3);  // the trailing newline opens an empty line
    EXPECT_NEAR(TextMetrics::Measure({r}, 0, 2).y, 2 * 20 * 1.15f * 2, 1e-3f);
}

TEST(UiTextMetrics, ClosingChinesePunctuationNeverStartsALine) {
    TextRun r;
    r.size = 20;  // a wide character is 20 across
    struct Case {
        const char* text;
        float width;
        int lines;
    } cases[] = {
        {"蚂蚁蚂蚁", 80.0f, 1},
        {"蚂蚁蚂蚁蚁", 80.0f, 2},    // a fifth character goes on
        {"蚂蚁蚂蚁。", 80.0f, 1},    // the full stop hangs at the end of the line
        {"蚂蚁蚂蚁，蚁", 80.0f, 2},  // so does a comma; the character after it goes on
        {"蚂蚁蚂蚁！」", 80.0f, 1},  // a run of closing marks hangs together
        {"。。", 10.0f, 1},
    };
    // The last case is narrower than one character. The first mark is placed all the same and the
    // second hangs behind it, so no extra line appears.
    for (const auto& c : cases) {
        r.text = c.text;
        EXPECT_EQ(TextMetrics::CountLines({r}, c.width), c.lines) << c.text;
    }
}

TEST(UiTextMesh, WorldLabelsParseMarkupAndEstimateTheirSize) {
    TextMesh label;
    label.text = "<color=#ff0000>+12</color> gold";
    label.fontSize = 10;
    label.characterSize = 0.1f;
    // Tags take no width: the seven characters counted below are those of "+12" and "gold".
    const auto runs = label.GetRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, Color(1, 0, 0, 1));
    // 7 characters of 5.5 and a space of 3, at a tenth of a unit per font pixel (characterSize).
    EXPECT_NEAR(label.EstimatedSize().x, (7 * 5.5f + 3.0f) * 0.1f, 1e-4f);
    label.richText = false;
    EXPECT_EQ(label.GetRuns().front().text, label.text);
}

class UiTextTest : public UiTest {};

TEST_F(UiTextTest, BestFitPicksTheLargestSizeThatFits) {
    Canvas* c = MakeCanvas("C");
    GameObject* g = MakeBox(c->transform(), "Label", {0, 0}, {110, 100}, false);
    auto* t = g->AddComponent<Text>();
    t->SetText("0123456789");
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 10;
    t->resizeTextMaxSize = 40;
    // Without wrapping, the text can fit the width only by shrinking, which makes the expected
    // size easy to work out.
    t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    EXPECT_EQ(t->ResolvedFontSize(), 20);  // 10 x 0.55 x 20 = 110
    RT(g)->SetSizeDelta({10, 10});
    // Even size 10 would need 55 across, far more than the box offers, so the result stops at the
    // minimum instead of going lower.
    EXPECT_EQ(t->ResolvedFontSize(), 10);
    // The preferred width is based on the component's own font size, 14 by default, not on the
    // best-fit result: 77 rather than 55.
    EXPECT_FLOAT_EQ(t->preferredWidth(), 10 * 0.55f * 14);
}

} // namespace
} // namespace UiTests
