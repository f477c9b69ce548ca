/*
 * Loads the scene UiTestScene and checks its widgets by finding them through their hierarchy
 * paths, clicking them and reading their state. The fixture loads the scene and steps one frame
 * before each test body runs. Clicks go through UITestDriver, and listeners hung on the found
 * buttons count what arrives.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRenderList.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITestDriver.h"

namespace UiTests {
namespace {

class UiTemplateViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(SceneManager::LoadScene("UiTestScene"));
        Frame();
        // Errors gathered while loading are reported one by one without ending the setup, so one
        // run lists them all.
        for (auto& e : errors) ADD_FAILURE() << e;
    }
    // Gives null both for a path that finds no object and for an object without a T, so the tests
    // assert the result before using it.
    template <typename T>
    T* At(const char* path) {
        GameObject* g = GameObject::Find(path);
        return g ? g->GetComponent<T>() : nullptr;
    }
};

TEST_F(UiTemplateViewTest, ButtonsPressedByPath) {
    auto* ok = At<Button>("Canvas/Confirm/Panel/OkButton");
    auto* cancel = At<Button>("Canvas/Confirm/Panel/CancelButton");
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    int oks = 0, cancels = 0;
    ok->onClick.AddListener([&] { ++oks; });
    cancel->onClick.AddListener([&] { ++cancels; });

    EXPECT_TRUE(UITestDriver::Click(*engine, "Canvas/Confirm/Panel/OkButton"));
    // True tells that the click was delivered, not that the button acted: cancels stays 0.
    EXPECT_TRUE(UITestDriver::Click(*engine, "Canvas/Confirm/Panel/CancelButton"));
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 0) << "declared non-interactable in the template";
    EXPECT_FALSE(UITestDriver::Click(*engine, "Canvas/Confirm/Panel/Missing"));

    // The button sits 40 units in from the panel's lower-right corner.
    Vector2 p;
    ASSERT_TRUE(UITestDriver::ScreenCenter("Canvas/Confirm/Panel/OkButton", p));
    // From x 540, 400 to the panel's right edge, less the 40 margin and half the button's width,
    // gives 750; the same way up from the lower edge gives y = 860.
    EXPECT_NEAR(p.x, 540 + 400 - 40 - 150, 1e-3f);
    EXPECT_NEAR(p.y, 960 + 100 - 300 + 40 + 60, 1e-3f);
}

TEST_F(UiTemplateViewTest, TemplateMembersReachTheWidgets) {
    auto* title = At<Text>("Canvas/Confirm/Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetRuns().size(), 3u);
    EXPECT_EQ(title->alignment, TextAnchor::MiddleCenter);

    auto* music = At<Toggle>("Canvas/Confirm/Panel/Tabs/Music");
    auto* sound = At<Toggle>("Canvas/Confirm/Panel/Tabs/Sound");
    ASSERT_NE(music, nullptr);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(music->isOn());
    ASSERT_TRUE(UITestDriver::Click(*engine, "Canvas/Confirm/Panel/Tabs/Sound"));
    EXPECT_TRUE(sound->isOn());
    EXPECT_FALSE(music->isOn());

    // The view's own canvas sorts at 60 over the root canvas.
    const auto items = CanvasRenderList::Gather();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back().sortingOrder, 60);
    EXPECT_EQ(EventSystem::current()->pixelDragThreshold, 12);
}

TEST_F(UiTemplateViewTest, CopiesOfAViewKeepTheirLayout) {
    GameObject* view = GameObject::Find("Canvas/Confirm");
    ASSERT_NE(view, nullptr);
    GameObject* copy = Object::Instantiate(*view, GameObject::Find("Canvas")->transform());
    ASSERT_NE(copy, nullptr);
    // The original is hidden first, so that the click has to land on the copy and not on a view in
    // the same place.
    view->SetActive(false);
    Frame();
    auto* ok = copy->FindChild("Panel/OkButton")->GetComponent<Button>();
    int oks = 0;
    ok->onClick.AddListener([&] { ++oks; });
    EXPECT_TRUE(UITestDriver::Click(*engine, "Canvas/Confirm(Clone)/Panel/OkButton"));
    EXPECT_EQ(oks, 1);
}

} // namespace
} // namespace UiTests
