/*
 * Checks where the row, column and grid layout groups put their children, and how content sizes
 * reach a ContentSizeFitter or come from a Text. The fixture supplies one panel of known place and
 * size; a test adds a group to it, adds children, calls Canvas::ForceUpdateCanvases and then reads
 * the resulting rectangles. Nothing is placed before that call, so it has to be repeated after a
 * setting or a child changes. Expected values are worked out in panel coordinates, with y growing
 * upwards.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace UiTests {
namespace {

class UiLayoutGroupTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        // 600 x 200 panel with its lower-left corner at (240, 860).
        panel = MakeBox(canvas->transform(), "Panel", {0, 0}, {600, 200}, false);
    }
    // Negative widths mean "not given". With both left out the child gets no LayoutElement at all,
    // so code that fetches the element later must have passed at least one width.
    GameObject* Child(const std::string& name, Vector2 size, float preferredWidth = -1, float flexibleWidth = -1) {
        GameObject* g = MakeBox(panel->transform(), name, {0, 0}, size);
        if (preferredWidth >= 0 || flexibleWidth >= 0) {
            auto* le = g->AddComponent<LayoutElement>();
            le->preferredWidthValue = preferredWidth;
            le->flexibleWidthValue = flexibleWidth;
        }
        return g;
    }
    // Lower-left corner relative to the panel's, and size.
    static Vector4 Place(GameObject* g) {
        // Corner 0 is the lower left and corner 2 the upper right. The fixed 240 and 860 hold only
        // while the panel keeps its original place and size.
        auto c = RT(g)->GetWorldCorners();
        return {c[0].x - 240, c[0].y - 860, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    Canvas* canvas = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(UiLayoutGroupTest, HorizontalSharesFlexibleSpaceAfterPreferredSizes) {
    auto* h = panel->AddComponent<HorizontalLayoutGroup>();
    h->padding = {10, 10, 20, 20};
    h->spacing = 10;
    // Without forced expansion A, which has no flexible width, stays at its preferred 100 and
    // takes no share of the surplus.
    h->childForceExpandWidth = false;
    GameObject* a = Child("A", {0, 0}, 100);
    GameObject* b = Child("B", {0, 0}, 100, 1);
    GameObject* c = Child("C", {0, 0}, 50, 3);
    Canvas::ForceUpdateCanvases();
    // 600 - (20 padding + 250 preferred + 20 spacing) = 310 surplus; B gets 1/4, C 3/4.
    EXPECT_EQ(Place(a), Vector4(10, 20, 100, 160));
    // B starts at 10 + 100 + 10 = 120 and gets 100 + 310 / 4 = 177.5. C then starts at 307.5 and
    // ends at 590, just short of the right padding.
    EXPECT_EQ(Place(b), Vector4(120, 20, 177.5f, 160));
    EXPECT_EQ(Place(c), Vector4(307.5f, 20, 282.5f, 160));
    // The preferred width is 290: padding, preferred sizes and spacing, without the surplus handed
    // out above.
    EXPECT_FLOAT_EQ(h->preferredWidth(), 10 + 100 + 10 + 100 + 10 + 50 + 10);
}

struct AlignCase {
    TextAnchor alignment;
    // Lower-left corner of child A, relative to the panel's.
    Vector2 expectMin;
};

TEST_F(UiLayoutGroupTest, VerticalWithoutControlAlignsFixedSizeChildren) {
    auto* v = panel->AddComponent<VerticalLayoutGroup>();
    // The children keep the sizes they were created with, so alignment alone decides where they
    // go.
    v->childControlWidth = v->childControlHeight = false;
    v->childForceExpandWidth = v->childForceExpandHeight = false;
    v->spacing = 20;
    GameObject* a = Child("A", {100, 50});
    // Not checked itself, but it makes the column 50 + 20 + 30 = 100 high. Centred in 200 that
    // block spans y 50 to 150, which puts A's lower edge at 100. Across the column A is aligned by
    // its own width: (600 - 100) / 2 = 250.
    Child("B", {200, 30});
    const AlignCase cases[] = {
        {TextAnchor::UpperLeft, {0, 150}},
        {TextAnchor::MiddleCenter, {250, 100}},
        {TextAnchor::LowerRight, {500, 50}},
    };
    for (const auto& c : cases) {
        v->childAlignment = c.alignment;
        Canvas::ForceUpdateCanvases();
        const Vector4 p = Place(a);
        EXPECT_FLOAT_EQ(p.x, c.expectMin.x) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(p.y, c.expectMin.y) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(p.z, 100);
    }
}

TEST_F(UiLayoutGroupTest, InactiveAndIgnoringChildrenTakeNoPlace) {
    auto* h = panel->AddComponent<HorizontalLayoutGroup>();
    h->childForceExpandWidth = false;
    GameObject* a = Child("A", {0, 0}, 100);
    Child("Hidden", {0, 0}, 100)->SetActive(false);
    GameObject* free = Child("Free", {40, 40}, 100);
    // Needs the element that the preferred width of 100 made Child add.
    free->GetComponent<LayoutElement>()->ignoreLayout = true;
    GameObject* b = Child("B", {0, 0}, 100);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(Place(a).x, 0);
    EXPECT_FLOAT_EQ(Place(b).x, 100);
    // Left where it was created, centred in the panel: 300 - 20 and 100 - 20.
    EXPECT_EQ(Place(free), Vector4(280, 80, 40, 40));
}

TEST_F(UiLayoutGroupTest, GridFillsRowsFromTheStartCorner) {
    auto* g = panel->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Five cells in three columns make two rows, so the preferred height is 50 + 10 + 50 = 110.
    g->constraintCount = 3;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child("Cell" + std::to_string(i), {1, 1}));
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Place(cells[0]), Vector4(0, 150, 100, 50));
    EXPECT_EQ(Place(cells[2]), Vector4(220, 150, 100, 50));
    // The fourth cell opens the second row: 200 - 50 - 10 - 50 = 90.
    EXPECT_EQ(Place(cells[3]), Vector4(0, 90, 100, 50));
    EXPECT_FLOAT_EQ(g->preferredHeight(), 110);

    g->startCorner = GridLayoutGroup::Corner::LowerRight;
    // The alignment moves the whole block to the lower right, while the start corner decides which
    // cell of the block comes first. Rows now stack upwards, so the fourth cell sits at 50 + 10 =
    // 60.
    g->childAlignment = TextAnchor::LowerRight;
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Place(cells[0]), Vector4(500, 0, 100, 50));
    EXPECT_EQ(Place(cells[3]), Vector4(500, 60, 100, 50));
}

TEST_F(UiLayoutGroupTest, ContentSizeFitterGrowsWithItsChildren) {
    auto* v = panel->AddComponent<VerticalLayoutGroup>();
    v->childForceExpandHeight = false;
    // Rows keep their own height of 100, so four of them plus 10 of padding make 410, and hiding
    // one leaves 310.
    v->childControlHeight = false;
    v->padding = {0, 0, 5, 5};
    auto* fit = panel->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) Child("Row" + std::to_string(i), {10, 100});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(RT(panel)->rect().height, 410);
    panel->transform()->GetChild(0)->gameObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(RT(panel)->rect().height, 310);
}

TEST_F(UiLayoutGroupTest, TextReportsItsPreferredWidth) {
    auto* h = panel->AddComponent<HorizontalLayoutGroup>();
    h->childForceExpandWidth = false;
    // Created with no width, so the width checked below has to come from the text by way of the
    // group.
    GameObject* label = MakeBox(panel->transform(), "Label", {0, 0}, {0, 0}, false);
    auto* t = label->AddComponent<Text>();
    t->SetFontSize(20);
    t->SetText("abcd");
    Canvas::ForceUpdateCanvases();
    // Four characters at 0.55 of the font size each: 44.
    EXPECT_FLOAT_EQ(RT(label)->rect().width, 4 * 0.55f * 20);
}

} // namespace
} // namespace UiTests
