/*
 * Checks which UI object a pointer position lands on, and the draw list that follows the same
 * canvas order. Tests build canvases and boxes through the UiTest helpers, then ask
 * GraphicRaycaster::RaycastAll or CanvasRenderList::Gather directly, with no frame in between. The
 * finger test is different: it injects touches and needs an event system and a Frame() call before
 * it can ask Input. Hit tests list the frontmost object first, while the render list runs back to
 * front, so the two are read from opposite ends.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderList.h"
#include "engine/ui/RectMask2D.h"

namespace UiTests {
namespace {

class UiHitTestTest : public UiTest {
protected:
    // Reduces a raycast to the name of its frontmost hit, or "-" when nothing is hit, so a miss
    // can be compared like any other answer.
    std::string Top(Vector2 p) {
        std::vector<RaycastResult> hits;
        GraphicRaycaster::RaycastAll(p, hits);
        return hits.empty() ? std::string("-") : hits.front().gameObject->name();
    }
    // Middle of the 1080 x 1920 screen, where a box placed at {0, 0} on a root canvas is centred.
    const Vector2 centre{540, 960};
};

TEST_F(UiHitTestTest, HigherSortingOrderWinsThenLaterInHierarchy) {
    Canvas* a = MakeCanvas("A", 0);
    Canvas* b = MakeCanvas("B", 10);
    MakeBox(a->transform(), "BoxA", {0, 0}, {200, 200});
    MakeBox(b->transform(), "BoxB", {0, 0}, {200, 200});
    EXPECT_EQ(Top(centre), "BoxB");
    b->SetSortingOrder(-5);
    EXPECT_EQ(Top(centre), "BoxA");
    b->SetSortingOrder(0);
    EXPECT_EQ(Top(centre), "BoxB");  // equal orders: the later root is on top
    // Both orders are 0 by now, so moving root A behind B in the hierarchy is enough to bring it
    // to the front.
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(Top(centre), "BoxA");
}

TEST_F(UiHitTestTest, OverlappingWidgetsInOneCanvasGoByDrawOrder) {
    Canvas* c = MakeCanvas("C");
    // Back spans x 340 to 740, Child 540 to 640 and Front 440 to 540. So x = 590 meets Child but
    // not Front, x = 490 the reverse, and y = 1100 lies above both small boxes but inside Back.
    GameObject* back = MakeBox(c->transform(), "Back", {0, 0}, {400, 400});
    MakeBox(back->transform(), "Child", {50, 0}, {100, 100});
    MakeBox(c->transform(), "Front", {-50, 0}, {100, 100});
    EXPECT_EQ(Top({590, 960}), "Child");   // a child is drawn over its parent
    EXPECT_EQ(Top({490, 960}), "Front");   // later sibling over earlier
    EXPECT_EQ(Top({540, 1100}), "Back");
    EXPECT_EQ(Top({10, 10}), "-");
}

TEST_F(UiHitTestTest, TargetsThatDoNotTakePointersAreSkipped) {
    struct Case {
        const char* name;
        // Gets both the box and its parent, so a case can switch off the target itself or
        // something above it.
        std::function<void(GameObject* front, GameObject* holder)> change;
    };
    const Case cases[] = {
        {"raycastTarget off", [](GameObject* f, GameObject*) { f->GetComponent<Image>()->SetRaycastTarget(false); }},
        {"inactive", [](GameObject* f, GameObject*) { f->SetActive(false); }},
        {"disabled image", [](GameObject* f, GameObject*) { f->GetComponent<Image>()->SetEnabled(false); }},
        {"group blocks no raycasts",
         [](GameObject*, GameObject* h) { h->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"nested group blocks none",
         [](GameObject* f, GameObject*) {
             f->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         }},
        {"holder inactive", [](GameObject*, GameObject* h) { h->SetActive(false); }},
    };
    for (const auto& k : cases) {
        Canvas* c = MakeCanvas(std::string("Canvas ") + k.name);
        MakeBox(c->transform(), "Below", {0, 0}, {300, 300});
        GameObject* holder = RectTransform::Create("Holder", c->transform());
        GameObject* front = MakeBox(holder->transform(), "Front", {0, 0}, {300, 300});
        // Proves Front was the target before the change; otherwise a later "Below" would say
        // nothing about the change.
        ASSERT_EQ(Top(centre), "Front") << k.name;
        k.change(front, holder);
        EXPECT_EQ(Top(centre), "Below") << k.name;
        // Removed at once so that this canvas adds no hits at the same point in the next case.
        Object::DestroyImmediate(c->gameObject());
    }
}

TEST_F(UiHitTestTest, CanvasWithoutRaycasterOrDisabledIsNotHit) {
    Canvas* c = MakeCanvas("C");
    MakeBox(c->transform(), "Box", {0, 0}, {100, 100});
    c->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(Top(centre), "-");
    // Switched back on so that the next miss can come from the disabled canvas alone.
    c->GetComponent<GraphicRaycaster>()->SetEnabled(true);
    c->SetEnabled(false);
    EXPECT_EQ(Top(centre), "-");
}

TEST_F(UiHitTestTest, OverridingNestedCanvasSortsOnItsOwn) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* mid = MakeCanvas("Mid", 50);
    MakeBox(mid->transform(), "MidBox", {0, 0}, {200, 200});
    GameObject* lifted = MakeBox(low->transform(), "Lifted", {0, 0}, {100, 100});
    EXPECT_EQ(Top(centre), "MidBox");
    // From here Lifted belongs to its own canvas, and order 1000 does not make it a target until
    // that canvas has a raycaster.
    auto* own = lifted->AddComponent<Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingOrder(1000);
    EXPECT_EQ(Top(centre), "MidBox") << "a canvas of its own needs its own raycaster";
    // y = 1050 is above Lifted, which ends at 1010, but inside MidBox, which ends at 1060. It
    // stays MidBox's throughout.
    EXPECT_EQ(Top({540, 1050}), "MidBox");
    lifted->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(Top(centre), "Lifted");
    EXPECT_EQ(Top({540, 1050}), "MidBox");
}

TEST_F(UiHitTestTest, MasksClipPointerTests) {
    Canvas* c = MakeCanvas("C");
    GameObject* view = MakeBox(c->transform(), "Viewport", {0, 0}, {200, 200}, false);
    view->AddComponent<RectMask2D>();
    // Item spans x 240 to 840 and the mask 440 to 640, so x = 790 hits the item's rectangle but is
    // clipped away.
    MakeBox(view->transform(), "Item", {0, 0}, {600, 100});
    EXPECT_EQ(Top(centre), "Item");
    EXPECT_EQ(Top({540 + 250, 960}), "-");  // inside the item, outside the mask
    const auto items = CanvasRenderList::Gather();
    // The viewport has no graphic of its own, so Item is the sole entry.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].clipped);
    EXPECT_EQ(items[0].clipRect, Rect(440, 860, 200, 200));
}

TEST_F(UiHitTestTest, PointerOverUiAnswersForEachFinger) {
    MakeEventSystem();
    Canvas* c = MakeCanvas("C");
    MakeBox(c->transform(), "Box", {0, 0}, {100, 100});
    Input::InjectTouch(0, TouchPhase::Began, centre);
    Input::InjectTouch(1, TouchPhase::Began, {10, 10});
    Frame();
    EXPECT_TRUE(Input::IsPointerOverGameObject(0));
    EXPECT_FALSE(Input::IsPointerOverGameObject(1));
    // No touch with id 7 was injected; an unknown finger counts as not over the UI.
    EXPECT_FALSE(Input::IsPointerOverGameObject(7));
}

TEST_F(UiHitTestTest, RenderListIsBackToFrontWithFinalColours) {
    // Created first but sorted later, so creation order cannot pass for sorting order.
    Canvas* top = MakeCanvas("Top", 5);
    Canvas* bottom = MakeCanvas("Bottom", 1);
    GameObject* a = MakeBox(top->transform(), "A", {0, 0}, {10, 10});
    GameObject* b = MakeBox(bottom->transform(), "B", {0, 0}, {10, 10});
    b->GetComponent<Image>()->SetColor({1, 0, 0, 0.5f});
    bottom->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    const auto items = CanvasRenderList::Gather();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].graphic->gameObject(), b);
    EXPECT_EQ(items[1].graphic->gameObject(), a);
    // The image's alpha 0.5 is multiplied by the group's 0.5.
    EXPECT_FLOAT_EQ(items[0].color.a, 0.25f);
    EXPECT_EQ(items[0].sortingOrder, 1);
    const auto canvases = CanvasRenderList::SortedCanvases();
    ASSERT_EQ(canvases.size(), 2u);
    EXPECT_EQ(canvases[0], bottom);
}

} // namespace
} // namespace UiTests
