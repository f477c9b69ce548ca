/*
 * Drives toggles, sliders, scrollbars, input fields and dropdowns through their setters and
 * through injected touches, keys and text, then checks the value, the visible parts and the
 * listener calls. The fixture supplies an event system for the touches and a root canvas. Boxes
 * are placed from the centre of the canvas, which is screen point (540, 960), so pointer positions
 * such as 540 + 300 are offsets from there.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UITestDriver.h"

namespace UiTests {
namespace {

class UiWidgetsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas("Canvas");
    }
    Canvas* canvas = nullptr;
};

TEST_F(UiWidgetsTest, ToggleGroupKeepsExactlyOneOn) {
    GameObject* holder = RectTransform::Create("Tabs", canvas->transform());
    auto* group = holder->AddComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // Offsets -300, 0 and 300 put the toggles at screen x 240, 540 and 840, so the taps at 540
        // + 300 hit T2.
        GameObject* g = MakeBox(holder->transform(), "T" + std::to_string(i), {-300.0f + 300.0f * i, 0}, {200, 100});
        auto* tg = g->AddComponent<Toggle>();
        tg->SetGroup(group);
        tg->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        t.push_back(tg);
    }
    Frame();  // the group's start switches the first one on
    EXPECT_TRUE(t[0]->isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"0+"}));
    changes.clear();

    UITestDriver::Tap(*engine, {540 + 300, 960});
    // The toggle that loses its place reports before the new one does.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{t[2]}));

    changes.clear();
    UITestDriver::Tap(*engine, {540 + 300, 960});  // the one that is on stays on
    EXPECT_TRUE(t[2]->isOn());
    EXPECT_TRUE(changes.empty());

    group->allowSwitchOff = true;
    UITestDriver::Tap(*engine, {540 + 300, 960});
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"2-"}));

    t[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(t[1]->isOn());
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(UiWidgetsTest, ToggleCheckmarkFollowsTheValue) {
    GameObject* g = MakeBox(canvas->transform(), "Sound", {0, 0}, {100, 100});
    auto* tg = g->AddComponent<Toggle>();
    auto* check = MakeBox(g->transform(), "Check", {0, 0}, {50, 50})->GetComponent<Image>();
    tg->SetGraphic(check);
    // No frame has run yet: handing over the graphic must by itself hide it for a toggle that is
    // off.
    EXPECT_FLOAT_EQ(check->canvasRendererColor().a, 0.0f);
    UITestDriver::Tap(*engine, {540, 960});
    EXPECT_TRUE(tg->isOn());
    EXPECT_FLOAT_EQ(check->canvasRendererColor().a, 1.0f);
    tg->SetInteractable(false);
    UITestDriver::Tap(*engine, {540, 960});
    EXPECT_TRUE(tg->isOn());
}

TEST_F(UiWidgetsTest, SliderClampsRoundsAndFollowsThePointer) {
    GameObject* g = MakeBox(canvas->transform(), "Volume", {0, 0}, {400, 40});
    auto* s = g->AddComponent<Slider>();
    GameObject* area = RectTransform::Create("Fill Area", g->transform());
    // The area is stretched over the whole slider, so the fill's anchors read as fractions of the
    // slider's width.
    RT(area)->SetAnchors({0, 0}, {1, 1});
    RT(area)->SetSizeDelta({0, 0});
    auto* fill = RT(MakeBox(area->transform(), "Fill", {0, 0}, {0, 0}));
    s->SetFillRect(fill);
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    struct Case {
        float min, max;
        bool whole;
        float set, expect;
    };
    // Each case starts from the limits left by the one before. With whole numbers 3.6 rounds to 4
    // and 12 stops at 10; the empty range from 5 to 5 turns 9 into 5.
    const Case cases[] = {{0, 1, false, 0.25f, 0.25f}, {0, 1, false, 2.0f, 1.0f},  {0, 1, false, -1.0f, 0.0f},
                          {0, 10, true, 3.6f, 4.0f},   {0, 10, true, 12.0f, 10.0f}, {5, 5, false, 9.0f, 5.0f}};
    for (const auto& c : cases) {
        s->SetMinValue(c.min);
        s->SetMaxValue(c.max);
        s->SetWholeNumbers(c.whole);
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.expect) << c.set;
    }
    s->SetMinValue(0);
    s->SetMaxValue(100);
    s->SetWholeNumbers(false);
    s->SetValue(50);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5f);

    // A press at three quarters of the width sets 75; dragging to the right end sets 100.
    seen.clear();
    // The slider spans x 340 to 740, so a press at 640 gives (640 - 340) / 400 = 0.75 of the
    // range.
    Input::InjectTouch(0, TouchPhase::Began, {340 + 300, 960});
    Frame();
    EXPECT_FLOAT_EQ(s->value(), 75.0f);
    // 900 lies beyond the right end at 740, so the value stops at 100; the release at the same
    // point must not report again.
    Input::InjectTouch(0, TouchPhase::Moved, {900, 960});
    Frame();
    Input::InjectTouch(0, TouchPhase::Ended, {900, 960});
    Frame();
    EXPECT_FLOAT_EQ(s->value(), 100.0f);
    EXPECT_EQ(seen, (std::vector<float>{75.0f, 100.0f}));
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);
}

TEST_F(UiWidgetsTest, ScrollbarStepsSnapTheValue) {
    GameObject* g = MakeBox(canvas->transform(), "Bar", {0, 0}, {300, 20});
    auto* bar = g->AddComponent<Scrollbar>();
    GameObject* area = RectTransform::Create("Sliding Area", g->transform());
    RT(area)->SetAnchors({0, 0}, {1, 1});
    RT(area)->SetSizeDelta({0, 0});
    auto* handle = RT(MakeBox(area->transform(), "Handle", {0, 0}, {0, 0}));
    bar->SetHandleRect(handle);
    bar->SetSize(0.25f);
    std::vector<float> seen;
    bar->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    bar->SetValue(0.4f);
    // A handle of size 0.25 has 0.75 of the track to travel: it starts at 0.4 x 0.75 = 0.3 and
    // ends at 0.3 + 0.25 = 0.55.
    EXPECT_NEAR(handle->anchorMin().x, 0.3f, 1e-6f);
    EXPECT_NEAR(handle->anchorMax().x, 0.55f, 1e-6f);
    bar->SetNumberOfSteps(3);  // 0, 0.5, 1: 0.4 snaps to 0.5
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    // With three steps 0.8 falls nearer to 1 than to 0.5; the 0.8 itself is kept and comes back
    // below.
    bar->SetValue(0.8f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    bar->SetNumberOfSteps(1);  // free again: the raw value shows
    EXPECT_FLOAT_EQ(bar->value(), 0.8f);
    // Changing the number of steps can change the value and is then reported: 0.5 and 0.8 come
    // from SetNumberOfSteps.
    EXPECT_EQ(seen, (std::vector<float>{0.4f, 0.5f, 1.0f, 0.8f}));
}

TEST_F(UiWidgetsTest, InputFieldFiltersLimitsAndReportsEdits) {
    GameObject* g = MakeBox(canvas->transform(), "Name", {0, 0}, {400, 80});
    auto* field = g->AddComponent<InputField>();
    auto* label = MakeBox(g->transform(), "Text", {0, 0}, {400, 80}, false)->AddComponent<Text>();
    field->SetTextComponent(label);
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });

    InputField::InjectTextInput("ignored");  // nothing focused yet
    EXPECT_EQ(field->text(), "");
    UITestDriver::Tap(*engine, {540, 960});
    ASSERT_TRUE(field->isFocused());

    field->SetCharacterLimit(5);
    // The limit counts characters, not bytes: the two Chinese ones with a and b make four, the
    // line break is dropped, c is the fifth and the rest is cut.
    InputField::InjectTextInput("蚂蚁ab\ncdef");
    EXPECT_EQ(field->text(), "蚂蚁abc");
    InputField::InjectKey(InputField::Key::Backspace);
    EXPECT_EQ(field->text(), "蚂蚁ab");
    InputField::InjectKey(InputField::Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"蚂蚁ab"}));
    EXPECT_EQ(label->text(), "蚂蚁ab");

    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* expect;
    };
    using T = InputField::ContentType;
    // A minus stays only in front, a second decimal point or @ is dropped, and the space in the
    // address goes too.
    const Case cases[] = {{T::IntegerNumber, "-12-3a4", "-1234"}, {T::DecimalNumber, "3.1.4x", "3.14"},
                          {T::Alphanumeric, "a_b-9!", "ab9"},     {T::Pin, "12ab34", "1234"},
                          {T::EmailAddress, "a@b@c d.e", "a@bcd.e"}};
    field->SetCharacterLimit(0);
    for (const auto& c : cases) {
        field->SetContentType(c.type);
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.expect) << c.typed;
    }
    field->SetContentType(T::Password);
    field->SetText("abc");
    EXPECT_EQ(label->text(), "***");

    // Escape puts back the text the field had when it was focused.
    UITestDriver::Tap(*engine, {540, 960});
    InputField::InjectTextInput("zz");
    EXPECT_EQ(field->text(), "abczz");
    InputField::InjectKey(InputField::Key::Escape);
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(UiWidgetsTest, InputFieldSurvivesMalformedText) {
    GameObject* g = MakeBox(canvas->transform(), "Field", {0, 0}, {400, 80});
    auto* field = g->AddComponent<InputField>();
    field->SetCharacterLimit(3);
    // Three bytes of a four-byte character, then a lead byte with no continuation: four
    // replacements and ab, cut to three characters by the limit. The literal is split before ab
    // because a and b are hex digits and would be read into the escape.
    field->SetText(std::string("\xF0\x9F\x98", 3) + "\xC3" + "ab");
    EXPECT_EQ(field->text(), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // each broken byte is one replacement
}

TEST_F(UiWidgetsTest, DropdownClampsAndShowsTheChoice) {
    GameObject* g = MakeBox(canvas->transform(), "Lang", {0, 0}, {300, 80});
    auto* dd = g->AddComponent<Dropdown>();
    auto* caption = MakeBox(g->transform(), "Label", {0, 0}, {300, 80}, false)->AddComponent<Text>();
    dd->SetCaptionText(caption);
    dd->AddOptions(std::vector<std::string>{"English", "中文", "Deutsch"});
    EXPECT_EQ(caption->text(), "English");
    std::vector<int> seen;
    dd->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    // Past the end, 5 becomes the last index 2, and the listener gets 2.
    dd->SetValue(5);
    EXPECT_EQ(dd->value(), 2);
    UITestDriver::Tap(*engine, {540, 960});
    EXPECT_TRUE(dd->IsExpanded());
    // Select sets and reports the choice and also closes the open list.
    dd->Select(1);
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
    EXPECT_EQ(caption->text(), "中文");
}

} // namespace
} // namespace UiTests
