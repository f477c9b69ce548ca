// Frames nothing draws (a headless run): what only serves the picture is skipped, what the
// game reads stays; and the table that tells UI components from other components.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/render/Drawing.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace UiTests {
namespace {

class UiUndrawnFrameTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas("Canvas");
    }
    void TearDown() override {
        Drawing::Set(true);
        UiTest::TearDown();
    }
    Canvas* canvas = nullptr;
    const Vector2 centre{540, 960};
};

// A group turning a button off: undrawn, the tint stays as it was, yet the button refuses taps
// (what the game reads); drawn again, the next frame shows the state.
TEST_F(UiUndrawnFrameTest, ButtonTintWaitsForDrawingButInteractableDoesNot) {
    GameObject* g = MakeBox(canvas->transform(), "Buy", {0, 0}, {200, 80});
    auto* b = g->AddComponent<Button>();
    int clicks = 0;
    b->onClick.AddListener([&clicks] { ++clicks; });
    Frame();
    auto* img = g->GetComponent<Image>();
    ASSERT_EQ(img->canvasRendererColor(), b->colors.normalColor);
    Drawing::Set(false);
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Frame();
    EXPECT_FALSE(b->IsInteractable());
    EXPECT_EQ(img->canvasRendererColor(), b->colors.normalColor);
    Input::InjectTouch(0, TouchPhase::Began, centre);
    Frame();
    Input::InjectTouch(0, TouchPhase::Ended, centre);
    Frame();
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    Input::InjectTouch(0, TouchPhase::Began, centre);
    Frame();
    Input::InjectTouch(0, TouchPhase::Ended, centre);
    Frame();
    EXPECT_EQ(clicks, 1);  // taps (touches) are followed undrawn
    group->interactable = false;
    Drawing::Set(true);
    Frame();
    EXPECT_EQ(img->canvasRendererColor(), b->colors.disabledColor);
}

// Many UI components made and destroyed in a mixed order: each one that is left is still known
// with its kind, the destroyed ones and plain components are not UI components.
TEST_F(UiUndrawnFrameTest, UiComponentsAreToldApartThroughManyMakesAndDestroys) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 600; ++i) {
        GameObject* g = RectTransform::Create("N" + std::to_string(i), canvas->transform());
        if (i % 3 == 0) g->AddComponent<CanvasGroup>();
        if (i % 3 == 1) g->AddComponent<Text>();
        objects.push_back(g);
    }
    for (int i = 0; i < 600; ++i)
        if (i % 4 == 1 || i % 7 == 3) Object::DestroyImmediate(objects[static_cast<size_t>(i)]);
    for (int i = 0; i < 600; ++i) {
        if (i % 4 == 1 || i % 7 == 3) continue;
        GameObject* g = objects[static_cast<size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(UIBehaviour::From(g->transform()), nullptr);
        if (i % 3 == 0) {
            auto* cg = g->GetComponent<CanvasGroup>();
            ASSERT_NE(cg, nullptr);
            EXPECT_EQ(UIBehaviour::From(cg), cg);
            EXPECT_EQ(cg->uiKind(), UIBehaviour::Kind::CanvasGroup);
        } else if (i % 3 == 1) {
            auto* t = g->GetComponent<Text>();
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(UIBehaviour::From(t), t);
            EXPECT_EQ(t->uiKind(), UIBehaviour::Kind::Graphic);
        }
    }
}

}  // namespace
}  // namespace UiTests
