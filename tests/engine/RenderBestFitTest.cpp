// Best-fit labels are sized by the toolkit's font-free estimate; drawn with the real glyphs
// they must still fit their rectangles (titles on their ribbons), getting smaller where the
// estimate was too hopeful but never below their smallest size. Labels without best fit are
// drawn at their size. Runs on SDL's software renderer and the accelerated one.
#include <gtest/gtest.h>

#include <string>

#include "RenderTestWindow.h"
#include "UiRenderSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

namespace UiTests {

using BestFitRender = UiRenderTest;

TEST_P(BestFitRender, BestFitLabelsFitTheirRectanglesWithTheRealGlyphs) {
    struct Case {
        const char* what;
        const char* text;
        bool bestFit;
        int minSize;
        bool fits;  // drawn within its rectangle
    } cases[] = {
        {"a bold title the estimate fits", "While you were away", true, 12, true},
        {"the same without best fit", "While you were away", false, 12, false},
        {"a floor above what would fit", "While you were away", true, 25, false},
        {"a Chinese title the glyphs fit as estimated", "离线期间的收益已到账", true, 12, true},
    };
    Canvas* c = MakeCanvas("C");
    GameObject* label = MakeBox(c->transform(), "Title", {0, 0}, {280, 50}, false);
    auto* t = label->AddComponent<Text>();
    t->SetFontSize(25);
    t->fontStyle = Text::FontStyle::Bold;
    t->SetColor(Color(1, 0, 0, 1));
    t->alignment = TextAnchor::MiddleCenter;
    t->resizeTextMaxSize = 25;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        t->SetText(k.text);
        t->resizeTextForBestFit = k.bestFit;
        t->resizeTextMinSize = k.minSize;
        // The toolkit's estimate says the largest size fits: only the real glyphs disagree.
        ASSERT_EQ(t->ResolvedFontSizeFor(Rect(0, 0, 280, 50)), 25);
        const EngineTests::Ink ink = EngineTests::Ink::Of(Draw(), EngineTests::Reddish);
        ASSERT_GT(ink.count, 100);
        const bool inside = ink.minX >= 130 && ink.maxX <= 410 && ink.minY >= 455 && ink.maxY <= 505;
        EXPECT_EQ(inside, k.fits) << ink.minX << ".." << ink.maxX << " x " << ink.minY << ".." << ink.maxY;
        if (k.fits) {
            // On one line, as large as fits: nearly the rectangle's width.
            EXPECT_LT(ink.height(), 30);
            EXPECT_GT(ink.width(), 220);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, BestFitRender, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Software" : "Accelerated"); });

}  // namespace UiTests
