// The canvas update lays out only what changed: each change below must lay out exactly the
// subtree it affects, a frame without changes must touch nothing, and pointer tests must see
// the layout as it is now.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "UiTestSupport.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/UiFrameGatherer.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutTracker.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace UiTests {
namespace {

// A layout element that counts the layout passes over its object, and joins the tracking
// with a digest of the settings it uses.
struct CountingElement : LayoutElement {
    int passes = 0;
    void CalculateLayoutInputHorizontal() override { ++passes; }
    // Must cover each setting a test changes on this element: ignoreLayout is assigned directly,
    // and the change is noticed because the digest comes out different.
    std::uint64_t LayoutSignature() const override {
        LayoutTracker::Digest d;
        d.Add(preferredWidthValue);
        d.Add(preferredHeightValue);
        d.Add(ignoreLayout);
        return d.value;
    }
};

// The same without a digest: the tracking cannot know what it depends on.
struct UntrackedElement : LayoutElement {
    int passes = 0;
    void CalculateLayoutInputHorizontal() override { ++passes; }
};

class UiLayoutTrackingTest : public UiTest {
protected:
    // Canvas
    //   Bar: a row sized to its content (icon and label)
    //   List: a column of four rows, 100 high, 10 apart
    //   Loose: a plain rectangle, no layout
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        bar = MakeBox(canvas->transform(), "Bar", {0, 600}, {10, 100});
        auto* row = bar->AddComponent<HorizontalLayoutGroup>();
        row->childForceExpandWidth = false;
        row->spacing = 10;
        bar->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        // The counter sits on the group's object itself. Icon and Label get none, so passes over
        // them never show up in Touched.
        Count(bar);
        GameObject* icon = MakeBox(bar->transform(), "Icon", {0, 0}, {80, 80});
        icon->AddComponent<LayoutElement>()->preferredWidthValue = 80;
        GameObject* labelObject = MakeBox(bar->transform(), "Label", {0, 0}, {10, 80}, false);
        label = labelObject->AddComponent<Text>();
        label->SetFontSize(40);
        // Two characters at 0.55 of size 40 are 44 wide, so the bar starts at 80 + 10 + 44 = 134.
        label->SetText("12");

        list = MakeBox(canvas->transform(), "List", {0, -200}, {400, 600});
        column = list->AddComponent<VerticalLayoutGroup>();
        column->spacing = 10;
        // Rows keep their own height, so resizing one by hand really changes the column.
        column->childControlHeight = false;
        column->childForceExpandHeight = false;
        Count(list);
        for (int i = 0; i < 4; ++i) {
            rows.push_back(MakeBox(list->transform(), "Row" + std::to_string(i), {0, 0}, {400, 100}));
            Count(rows.back());
        }
        loose = MakeBox(canvas->transform(), "Loose", {300, 300}, {50, 50});
        Count(loose);
        // Settles the first full layout, so that a test sees only what its own change causes.
        Update();
    }

    // Keyed by object name, so counted objects need distinct names.
    void Count(GameObject* g) { counters[g->name()] = g->AddComponent<CountingElement>(); }
    // One frame's canvas update.
    void Update() {
        engine->Step(1.0f / 60.0f);
        Canvas::ForceUpdateCanvases();
    }
    // A snapshot by value; take it before a change and hand it to Touched afterwards.
    std::map<std::string, int> Passes() const {
        std::map<std::string, int> p;
        for (const auto& [name, c] : counters) p[name] = c->passes;
        return p;
    }
    // Roots of the latest update only, so it has to be read before another update runs. A root
    // stands for its whole subtree, which is why a changed row appears here as "List".
    static std::set<std::string> LaidOut() {
        std::set<std::string> names;
        for (const RectTransform* r : LayoutTracker::lastLaidOut()) names.insert(r->gameObject()->name());
        return names;
    }
    // Names whose pass count went up since `before`.
    std::set<std::string> Touched(const std::map<std::string, int>& before) const {
        // Both snapshots must hold the same names, since at() throws on one that is missing.
        std::set<std::string> t;
        for (const auto& [name, n] : Passes())
            if (n != before.at(name)) t.insert(name);
        return t;
    }
    // Corner 1 is the upper left.
    float Top(GameObject* g) { return RT(g)->GetWorldCorners()[1].y; }
    float Width(GameObject* g) { return RT(g)->rect().width; }

public:
    // Public because the lambdas in kChanges work on the fixture from outside the class.
    Canvas* canvas = nullptr;
    GameObject *bar = nullptr, *list = nullptr, *loose = nullptr;
    Text* label = nullptr;
    VerticalLayoutGroup* column = nullptr;
    std::vector<GameObject*> rows;
    std::map<std::string, CountingElement*> counters;
};

TEST_F(UiLayoutTrackingTest, FramesWithoutChangesLayOutAndMoveNothing) {
    RenderFrame frame;
    UiFrameGatherer::Gather(frame);  // as a drawn frame would
    const auto before = Passes();
    // Taken after the first gathering, so that whatever it sets up is not counted against the
    // clean frames.
    const auto stamp = Transform::changeEpoch();
    const auto clean = LayoutTracker::stats().cleanUpdates;
    for (int i = 0; i < 5; ++i) {
        Update();
        frame.Clear();
        UiFrameGatherer::Gather(frame);
        EXPECT_EQ(frame.layers.size(), 1u);
    }
    // Five rounds with two updates each, one in Update() and one in the gathering, make 10.
    EXPECT_EQ(LayoutTracker::stats().cleanUpdates, clean + 10) << "the frame's update and the gathering's";
    EXPECT_EQ(LayoutTracker::stats().lastRoots, 0);
    EXPECT_TRUE(Touched(before).empty());
    EXPECT_EQ(Transform::changeEpoch(), stamp) << "a clean update changed a transform";
}

struct ChangeCase {
    const char* name;
    std::function<void(UiLayoutTrackingTest&)> change;
    std::set<std::string> roots;    // subtrees laid out
    std::set<std::string> touched;  // objects the layout passes went over
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes. It has to stay in ChangeCase's namespace for that.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class UiLayoutChangeTest : public UiLayoutTrackingTest, public ::testing::WithParamInterface<ChangeCase> {};

RectTransform* Rect(GameObject* g) { return RectTransform::From(g->transform()); }

// The sets are copied into kChanges during static initialisation, which runs from top to bottom in
// a file, so they must be defined above it.
const std::set<std::string> kListTree = {"List", "Row0", "Row1", "Row2", "Row3"};
const std::set<std::string> kEverything = {"Bar", "List", "Row0", "Row1", "Row2", "Row3", "Loose"};

// A change inside a group is laid out from the object holding the group: a new label text is
// listed as "Bar", a resized row as "List" with all its rows. Hidden rows are not passed over, so
// Row1 is absent from its own case. A window resize starts at the canvas, which has no counter and
// so shows among the roots but not among the touched objects.
const ChangeCase kChanges[] = {
    {"TextUnderAFitter", [](UiLayoutTrackingTest& t) { t.label->SetText("123456"); }, {"Bar"}, {"Bar"}},
    {"TextStyleAssigned", [](UiLayoutTrackingTest& t) { t.label->fontStyle = Text::FontStyle::Bold; }, {"Bar"}, {"Bar"}},
    {"ChildOfAGroupHidden", [](UiLayoutTrackingTest& t) { t.rows[1]->SetActive(false); }, {"List"},
     {"List", "Row0", "Row2", "Row3"}},
    {"GroupSettingAssigned", [](UiLayoutTrackingTest& t) { t.column->spacing = 30; }, {"List"}, kListTree},
    {"ChildResized", [](UiLayoutTrackingTest& t) { Rect(t.rows[2])->SetSizeDelta({400, 50}); },
     {"List"}, kListTree},
    {"ChildMovedByHand", [](UiLayoutTrackingTest& t) { t.rows[2]->transform()->SetLocalPosition(Vector3(5, 5, 0)); },
     {"List"}, kListTree},
    {"ChildLayoutElementAssigned", [](UiLayoutTrackingTest& t) { t.counters.at("Row3")->ignoreLayout = true; }, {"List"},
     {"List", "Row0", "Row1", "Row2", "Row3"}},
    // No controller there: brought in line with its parent, no layout pass.
    {"LooseRectangleResized", [](UiLayoutTrackingTest& t) { Rect(t.loose)->SetSizeDelta({70, 70}); }, {"Loose"}, {}},
    {"WindowResized", [](UiLayoutTrackingTest&) { Screen::SetResolution(900, 1600); }, {"Canvas"}, kEverything},
    {"MarkedByHand", [](UiLayoutTrackingTest& t) { LayoutRebuilder::MarkLayoutForRebuild(*Rect(t.rows[0])); },
     {"List"}, kListTree},
};

TEST_P(UiLayoutChangeTest, LaysOutExactlyWhatTheChangeAffects) {
    const auto before = Passes();
    GetParam().change(*this);
    Update();
    EXPECT_EQ(LaidOut(), GetParam().roots);
    // Checks the counters as well as the reported roots, so the tracker's own account is compared
    // with the passes that really ran.
    EXPECT_EQ(Touched(before), GetParam().touched);
    // And the next frame is clean again.
    const auto after = Passes();
    // Laying out writes to the same rectangles that are tracked; if those writes counted as
    // changes, this update would not be clean.
    Update();
    EXPECT_EQ(LayoutTracker::stats().lastRoots, 0);
    EXPECT_TRUE(Touched(after).empty());
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Changes, UiLayoutChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiLayoutTrackingTest, ChangesLandWhereAFullLayoutWouldPutThem) {
    const float narrow = Width(bar);
    // Ten characters are 220 wide against 44 before, so the bar grows by 176.
    label->SetText("1234567890");
    rows[0]->SetActive(false);
    rows[2]->transform()->SetLocalPosition(Vector3(0, 0, 0));
    Update();
    EXPECT_GT(Width(bar), narrow + 100) << "the fitter follows the longer figure";
    // Row1 took Row0's place at the top of the list, Row2 is back in its slot under it.
    const float listTop = Top(list);
    EXPECT_FLOAT_EQ(Top(rows[1]), listTop);
    // One slot is a row of 100 plus the spacing of 10.
    EXPECT_FLOAT_EQ(Top(rows[2]), listTop - 110);
    rows[0]->SetActive(true);
    Update();
    EXPECT_FLOAT_EQ(Top(rows[0]), listTop);
    EXPECT_FLOAT_EQ(Top(rows[1]), listTop - 110);
}

TEST_F(UiLayoutTrackingTest, PointerTestsSeeTheLayoutBeforeAFrameRuns) {
    column->spacing = 200;  // no frame runs after this
    // With 200 between rows a slot is 300 high, so Row3 starts 900 below the list's top, and 50
    // more is its middle. That lies outside the list's own 600, but nothing clips it. Half the
    // list's width of 400 gives the 200 across.
    const Vector2 row3 = Vector2(RT(list)->GetWorldCorners()[1]) + Vector2(200, -(3 * 300 + 50));
    std::vector<RaycastResult> hits;
    // The new spacing has to be applied inside this call, since no update was asked for.
    GraphicRaycaster::RaycastAll(row3, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject, rows[3]);
}

TEST_F(UiLayoutTrackingTest, ReparentedChildLeavesOneGroupForAnother) {
    const float before = Width(bar);
    rows[3]->transform()->SetParent(bar->transform(), false);
    Update();
    // Both the group left behind and the one joined have to be laid out again.
    EXPECT_EQ(LaidOut(), (std::set<std::string>{"Bar", "List"}));
    // An empty image wants no width: the bar grows by one more spacing.
    EXPECT_FLOAT_EQ(Width(bar), before + 10);
}

TEST_F(UiLayoutTrackingTest, ChangedThenDestroyedBeforeTheUpdateLeavesTheGroupToCloseUp) {
    // The row is recorded as changed and then destroyed, so the update meets a change whose object
    // no longer exists.
    RT(rows[1])->SetSizeDelta({400, 40});
    Object::DestroyImmediate(rows[1]);
    // From here rows[1] is Row2. The counters map still lists the destroyed Row1, so the test
    // reads LaidOut and not the pass counts.
    rows.erase(rows.begin() + 1);
    Update();
    EXPECT_EQ(LaidOut(), (std::set<std::string>{"List"}));
    EXPECT_FLOAT_EQ(Top(rows[1]), Top(list) - 110);
}

TEST_F(UiLayoutTrackingTest, ChangesWhileHiddenWaitForTheReturn) {
    rows[2]->SetActive(false);
    Update();
    RT(rows[2])->SetSizeDelta({400, 30});
    Update();
    EXPECT_EQ(LayoutTracker::stats().lastRoots, 0) << "nothing shows the hidden row";
    rows[2]->SetActive(true);
    Update();
    EXPECT_EQ(LaidOut(), (std::set<std::string>{"List"}));
    // Row0 and Row1 take 110 each; Row2 takes 30 + 10, which shows that the size set while it was
    // hidden was kept.
    EXPECT_FLOAT_EQ(Top(rows[3]), Top(list) - 110 - 110 - 40);
}

TEST_F(UiLayoutTrackingTest, ComponentsTheTrackingCannotReadAreLaidOutAtEveryUpdate) {
    auto* custom = rows[0]->AddComponent<UntrackedElement>();
    // Absorbs the layout caused by adding the component, so the counts below start from a settled
    // state.
    Update();
    const int passes = custom->passes;
    const int barPasses = counters["Bar"]->passes;
    Update();
    Update();
    // One pass for each of the two updates, although nothing changed in between.
    EXPECT_EQ(custom->passes, passes + 2);
    EXPECT_EQ(LaidOut(), (std::set<std::string>{"List"}));
    // The cost stays within the list: the bar is not laid out along with it.
    EXPECT_EQ(counters["Bar"]->passes, barPasses);
}

}  // namespace
}  // namespace UiTests
