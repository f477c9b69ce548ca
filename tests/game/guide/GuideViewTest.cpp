// The tutorial view: the tip that types itself in, its panel's places, the mask's colours and
// touches, and the finger on the centre of the element to press.
#include "GuideFixture.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestDriver.h"
#include "screens/guide/GuideView.h"

namespace guide_test {
namespace {

using K = GameGuideType;

// One row of the typing table: the full tip, how many letters are showing, and the rich text the
// label should then hold.
struct PrefixCase {
    std::string text;
    size_t shown;
    std::string prefix;
};

// Tags cost no letters but must stay balanced. With two letters of "<b>a<i>bc</i></b>d" shown, a
// and b are out while both tags are still open, so the prefix closes i before b. With two of
// "<b>ab</b><i>cd</i>", b is already closed and i not yet reached, so no empty pair trails behind.
// A count past the end gives the whole text, a Chinese character counts as one letter whatever its
// bytes, and a "<" that starts no tag is a letter like another.
TEST(GuideTyping, APrefixCountsLettersNotTagsAndClosesWhatItLeavesOpen) {
    const std::vector<PrefixCase> cases = {
        {"hello", 0, ""},
        {"hello", 3, "hel"},
        {"hello", 9, "hello"},
        {"<color=#ff0000>red</color> tail", 2, "<color=#ff0000>re</color>"},
        {"<color=#ff0000>red</color> tail", 3, "<color=#ff0000>red</color>"},
        {"<b>a<i>bc</i></b>d", 2, "<b>a<i>b</i></b>"},
        {"<b>ab</b><i>cd</i>", 2, "<b>ab</b>"},
        {"挖一条路", 2, "挖一"},
        {"a < b", 3, "a <"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GuideView::TypedPrefix(c.text, c.shown), c.prefix) << c.text << " / " << c.shown;
    }
    // Three letters in "red" and five in " tail", its space included.
    EXPECT_EQ(GuideView::LetterCount("<color=#ff0000>red</color> tail"), 8u);
    EXPECT_EQ(GuideView::LetterCount("挖一条路"), 4u);
    // 100 letters in 0.625 s is 160 letters a second.
    EXPECT_FLOAT_EQ(GuideView::TypeDuration(std::string(100, 'a')), 0.625f);
}

// Opens one made-up guide row at a time and reads the result back from the view's own scene
// objects, so these tests depend on the child paths "Tip/BG/Info", "Tip/BG" and "Mask".
class GuideViewTest : public GuideTest {
protected:
    static std::string Hire() { return std::string(kMain) + "Hire"; }
    static TesselEngine::GameObject* Part(const std::string& rest) {
        return TesselEngine::GameObject::Find(std::string(kGuideView) + "/" + rest);
    }
    static std::string Tip() {
        auto* g = Part("Tip/BG/Info");
        auto* t = g ? g->GetComponent<TesselEngine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // A missing panel reads as -9999, far from each height the tables below expect.
    static float TipY() {
        auto* g = Part("Tip/BG");
        return g ? TesselEngine::RectTransform::From(g->transform())->anchoredPosition().y : -9999.0f;
    }
    static TesselEngine::Image* Mask() {
        auto* g = Part("Mask");
        return g ? g->GetComponent<TesselEngine::Image>() : nullptr;
    }
    // Returns once the view shows, so the times a test runs afterwards count from that moment. It
    // must stay void because ASSERT_TRUE returns from it.
    void Open(const GuideBaseInfo& r) {
        Table({r});
        Guide()->StartGuide(r.GuideId, nullptr);
        ASSERT_TRUE(driver->StepUntil([&] { return ViewShown(); }, 2.0f));
    }
};

TEST_F(GuideViewTest, AHundredLetterTipTypesInOverFiveEighthsOfASecondAfterAPause) {
    Begin(202);
    GuideBaseInfo r = Row(202, 202, K::GGT_Null);
    r.GuideDialogViewType = GuideDialogViewType::TipDown;
    r.ShowTip = std::string(100, 'x');  // no text id: shown as it is
    Open(r);
    Run(0.5f);
    EXPECT_EQ(Tip(), "");
    // Typing starts about 0.6 s after the view shows, so 0.3 s of 0.625 s is roughly 48 letters.
    // The wide bounds below leave room for the engine's steps.
    Run(0.4f);  // 0.3 s into the typing
    const std::string part = Tip();
    EXPECT_GT(part.size(), 20u);
    EXPECT_LT(part.size(), 80u);
    // Now 1.3 s in, just past the end of the typing at about 1.225 s.
    Run(0.4f);
    EXPECT_EQ(Tip(), r.ShowTip);
    EXPECT_NEAR(TipY(), -560.0f, 1.0f) << "a tip at the foot of the screen";
}

TEST_F(GuideViewTest, TheTipPanelGoesWhereItsKindSaysAndAStepWithoutATipLeavesItAlone) {
    struct Case {
        GuideDialogViewType type;
        float y;
    };
    const std::vector<Case> cases = {{GuideDialogViewType::TipUp, 560.0f},
                                     {GuideDialogViewType::TipVertical, 0.0f},
                                     {GuideDialogViewType::TipDown, -560.0f},
                                     {GuideDialogViewType::PosUp, -1500.0f}};
    Begin(202);
    // Each case takes a fresh step id, while the second argument of Row stays at the 202 given to
    // Begin.
    int id = 202;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        GuideBaseInfo r = Row(id, 202, K::GGT_Null);
        r.GuideDialogViewType = c.type;
        r.ShowTip = "119";
        Open(r);
        Run(0.6f);
        EXPECT_NEAR(TipY(), c.y, 1.0f);
        // Ends this case's step before the next one opens.
        Guide()->SkipGuide(id);
        ++id;
    }
    // Has tip text but keeps the dialog type Row gave it: the empty label below shows that text
    // alone doesn't bring up a tip.
    GuideBaseInfo none = Row(id, 202, K::GGT_Null);
    none.ShowTip = "119";
    Open(none);
    // The panel is compared with its own earlier height, as such a step names no place for it.
    const float before = TipY();
    // Longer than the pause and a hundred letters together, so a tip that was going to type would
    // be showing by now.
    Run(1.5f);
    EXPECT_EQ(Tip(), "");
    EXPECT_NEAR(TipY(), before, 1.0f);
}

// A tip never hides under what its step lifts above the mask: where the lifted element would
// cover the panel's place, the panel goes to another place that it leaves free.
TEST_F(GuideViewTest, TheTipPanelMovesOffTheElementItsStepLifts) {
    struct Case {
        GuideDialogViewType type;
        bool liftHire;  // the hire button, at the foot of the screen
        float y;
    };
    // Only the first case has to move: the lifted button covers the foot, so the panel goes from
    // -560 to 560. The next two places are clear of the button and stay. The last repeats TipDown
    // with nothing lifted, which pins the move on the lift and not on the type.
    const std::vector<Case> cases = {{GuideDialogViewType::TipDown, true, 560.0f},
                                     {GuideDialogViewType::TipUp, true, 560.0f},
                                     {GuideDialogViewType::TipVertical, true, 0.0f},
                                     {GuideDialogViewType::TipDown, false, -560.0f}};
    Begin(202);
    int id = 202;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.liftHire ? " over the hire button" : ""));
        GuideBaseInfo r = Row(id, 202, K::GGT_Null);
        r.GuideDialogViewType = c.type;
        r.ShowTip = "119";
        if (c.liftHire) {
            r.IsHighLight = true;
            r.HighLightPathList = {Hire()};
        }
        Open(r);
        Run(1.0f);
        EXPECT_NEAR(TipY(), c.y, 1.0f);
        Guide()->SkipGuide(id);
        ++id;
    }
}

// The first two rows both leave MaskColor empty yet expect alphas of 1/255 and 200/255, so an
// empty colour has no single default.
TEST_F(GuideViewTest, TheMaskTakesTheRowsColourAndTheStepsWithoutMaskAreAllButInvisibleYetStillCatchTouches) {
    Begin(22);
    GuideBaseInfo r = Row(22, 22, K::GGT_UIClick, Hire());
    r.MaskColor = "";
    r.IsHighLight = true;
    r.HighLightPathList = {Hire()};
    Open(r);
    ASSERT_NE(Mask(), nullptr);
    EXPECT_NEAR(Mask()->color().a, 1.0f / 255.0f, 1e-4);
    // Even at 1/255 the mask must remain a raycast target, or touches would pass through to the
    // screen beneath.
    EXPECT_TRUE(Mask()->raycastTarget());
    Guide()->SkipGuide(22);
    // Moves the save on to the chapter that the next two rows belong to.
    User().GuideValue = 202;
    GuideBaseInfo plain = Row(202, 202, K::GGT_Null);
    plain.MaskColor = "";
    Open(plain);
    EXPECT_NEAR(Mask()->color().a, 200.0f / 255.0f, 1e-4);
    EXPECT_NEAR(Mask()->color().r, 0.0f, 1e-4);
    Guide()->SkipGuide(202);
    GuideBaseInfo tinted = Row(203, 202, K::GGT_Null);
    // Read as red, green, blue, alpha: FF gives red 1.0 and 80 is 128, an alpha of about 0.5.
    tinted.MaskColor = "FF000080";
    Open(tinted);
    EXPECT_NEAR(Mask()->color().r, 1.0f, 1e-4);
    EXPECT_NEAR(Mask()->color().a, 128.0f / 255.0f, 1e-3);
}

TEST_F(GuideViewTest, TheFingerLandsOnTheCentreOfATargetWhatEverItsPivot) {
    Begin(202);
    auto* go = TesselEngine::GameObject::Create("Corner", TesselEngine::GameObject::Find(kMain)->transform(),
                                                std::make_unique<TesselEngine::RectTransform>());
    auto* rect = TesselEngine::RectTransform::From(go->transform());
    // With the pivot in the lower left corner, the centre lies 150 right of and 60 above it, so a
    // finger placed at the pivot would miss by far more than the 1 allowed below.
    rect->SetPivot({0.0f, 0.0f});
    rect->SetSizeDelta({300.0f, 120.0f});
    rect->SetAnchoredPosition({-200.0f, 100.0f});
    go->AddComponent<TesselEngine::Image>();
    GuideBaseInfo r = Row(202, 202, K::GGT_UIClick, std::string(kMain) + "Corner");
    r.IsHighLight = true;
    r.HighLightPathList = {r.ClickPath};
    r.AnimationSpeed = 2.0f;
    Open(r);
    Run(0.5f);
    TesselEngine::Vector2 target, finger;
    ASSERT_TRUE(TesselEngine::UITestDriver::ScreenCenter(r.ClickPath, target));
    // The finger is found as a child of the target itself. Both centres come from the same helper,
    // so they compare in the same screen units.
    ASSERT_TRUE(TesselEngine::UITestDriver::ScreenCenter(r.ClickPath + "/Finger", finger));
    EXPECT_NEAR(finger.x, target.x, 1.0f);
    EXPECT_NEAR(finger.y, target.y, 1.0f);
    // The row's AnimationSpeed has to reach the finger's animator.
    auto* anim = TesselEngine::GameObject::Find(r.ClickPath + "/Finger")->GetComponent<TesselEngine::Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_FLOAT_EQ(anim->speed(), 2.0f);
}

}  // namespace
}  // namespace guide_test
