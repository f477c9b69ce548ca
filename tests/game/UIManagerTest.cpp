// The UI manager on the real UI root: the view cache, layers and their drawing order, single
// show, closing by tab, containers, and the fitting of the layout to the window, also when the
// window changes size.
#include <gtest/gtest.h>

#include "TestViews.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderList.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "support/UiTestSupport.h"
#include "uikit/view/LayerManager.h"

namespace {

using namespace uitest;
using TesselEngine::GameObject;
using TesselEngine::RectTransform;

// Drives the UI manager through the calls a game makes and checks what they leave behind: parents,
// active flags, drawing order, list membership and logged errors. Views come from two sources:
// templates loaded through GetView, where the cache matters, and bare objects from MakeView, where
// only layer, tab and single-show flag matter. Either kind is then handed to ShowView and taken
// away by one of the closing calls. The screen tests instead set a resolution, let a frame pass
// and read the masks and the container.
class UIManagerTest : public UiTest {
protected:
    void RegisterTestTypes() override { RegisterTestViews(); }
    // A view object with a ViewClass on the given layer, made in code.
    GameObject* MakeView(const std::string& name, UILayerType layer, UISceneType scene = UISceneType::Main,
                         bool single = false) {
        GameObject* g = RectTransform::Create(name);
        auto* vc = g->AddComponent<ViewClass>();
        // The layer, tab and single flag have to be set before the view is shown, because showing
        // and closing are decided by them.
        vc->m_UILayer = layer;
        vc->m_UISceneType = scene;
        vc->m_SingleShow = single;
        g->AddComponent<TesselEngine::Image>();
        return g;
    }
    LayerManager* Layers() { return Ui()->GetLayerManager(); }
};

// GetView answers in its return value: 0 for a view loaded now, 1 for one taken from the cache, -1
// for a failure. The object itself comes back through the reference.
TEST_F(UIManagerTest, GetViewCachesByFolderAndNameUntilTheObjectIsDestroyed) {
    GameObject* first = nullptr;
    GameObject* again = nullptr;
    EXPECT_EQ(Ui()->GetView("Prefab/UI/MainScene", "TestPopupA", first, true), 0);
    EXPECT_EQ(Ui()->GetView("Prefab/UI/MainScene", "TestPopupA", again, true), 1);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->name(), "TestPopupA(Clone)");
    EXPECT_FALSE(first->activeSelf()) << "a loaded view is active as its template is";

    // No frame runs between this and the next request, so the cache has to notice at once that its
    // object is gone. Handing out the old entry would return 1 and a dead pointer.
    GameObject::DestroyImmediate(first);
    GameObject* fresh = nullptr;
    EXPECT_EQ(Ui()->GetView("Prefab/UI/MainScene", "TestPopupA", fresh, true), 0);
    // The new pointer is not compared with the old one: freed memory may be reused, so equal
    // addresses would prove nothing. The 0 above is what shows a fresh load.
    EXPECT_NE(fresh, nullptr);

    // Uncached: a new instance every time.
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    Ui()->GetView("Prefab/UI/CommonView", "Toast", a, false);
    Ui()->GetView("Prefab/UI/CommonView", "Toast", b, false);
    EXPECT_NE(a, b);

    // A junk value that is not null, so that the check for null below proves a failed load writes
    // the reference. It must never be dereferenced.
    GameObject* none = reinterpret_cast<GameObject*>(1);
    EXPECT_EQ(Ui()->GetView("Prefab/UI/MainScene", "NoSuchView", none, true), -1);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(ErrorsWith("loadResource Fiald. ResPath=Prefab/UI/MainScene  ResName=NoSuchView"), 1u);
}

// The views are shown as dialog, menu, tip, which differs from the expected drawing order. The
// order therefore has to come from the layers and not from the sequence of the calls.
TEST_F(UIManagerTest, ViewsAreListedPerLayerAndAHigherLayerDrawsAndIsHitAbove) {
    GameObject* dialog = MakeView("Dialog", UILayerType::UILT_DialogView);
    GameObject* menu = MakeView("Menu", UILayerType::UILT_MainMenu);
    GameObject* tip = MakeView("Tip", UILayerType::UILT_TipView);
    EXPECT_EQ(Ui()->ShowView(dialog), 1);
    EXPECT_EQ(Ui()->ShowView(menu), 1);
    EXPECT_EQ(Ui()->ShowView(tip), 1);
    Frame();
    EXPECT_EQ(dialog->transform()->parent(), Ui()->GetContainerTf(UIContainerType::UICT_Center));
    // MakeView adds no Canvas, so this one came with showing. Its order counts only while
    // overrideSorting is on.
    EXPECT_EQ(dialog->GetComponent<TesselEngine::Canvas>()->sortingOrder(), 80);
    EXPECT_TRUE(dialog->GetComponent<TesselEngine::Canvas>()->overrideSorting());

    // Back to front: menu (50), dialog (80), tip (100).
    std::vector<std::string> order;
    for (const auto& e : TesselEngine::CanvasRenderList::Collect().entries) {
        const std::string n = e.graphic->gameObject()->name();
        // Neighbouring entries of one view collapse into one name, and all other graphics are
        // skipped. If another view drew in between, a name would appear twice, as in Menu, Dialog,
        // Menu, and the comparison would fail.
        if ((n == "Menu" || n == "Dialog" || n == "Tip") && (order.empty() || order.back() != n)) order.push_back(n);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Menu", "Dialog", "Tip"}));

    // A view of a layer without a list is still placed and shown, but listed nowhere.
    GameObject* stray = MakeView("Stray", UILayerType::UILT_DefaultLayer);
    // The result tells whether the view was listed, not whether it is visible: 0 here, though the
    // view is active.
    EXPECT_EQ(Ui()->ShowView(stray), 0);
    EXPECT_TRUE(stray->activeSelf());
    EXPECT_EQ(ErrorsWith("LayerManager -- AddViewToLayer Add(Stray) Don`t Find Layer(0)"), 1u);

    // Without a ViewClass nothing happens.
    GameObject* plain = RectTransform::Create("Plain");
    // Switched off first, so that the check after ShowView can tell an untouched object from a
    // shown one. The 0 alone cannot, since the stray view above returns it too.
    plain->SetActive(false);
    EXPECT_EQ(Ui()->ShowView(plain), 0);
    EXPECT_FALSE(plain->activeSelf());
    EXPECT_TRUE(Ui()->CloseView(plain));
    EXPECT_EQ(ErrorsWith("UIAnimManager Plain PlayAnim Filled,Check is have ViewClass components"), 1u);
    EXPECT_EQ(Layers()->CloseViewFromLayer(plain), 0);
    EXPECT_EQ(ErrorsWith("CloseView Plain Filled,Check is have ViewClass components"), 1u);
}

TEST_F(UIManagerTest, ASingleShowViewHidesTheOtherViewsOfItsLayerOnly) {
    GameObject* a = MakeView("A", UILayerType::UILT_OverView);
    GameObject* b = MakeView("B", UILayerType::UILT_OverView);
    GameObject* other = MakeView("Other", UILayerType::UILT_DialogView);
    GameObject* single = MakeView("Single", UILayerType::UILT_OverView, UISceneType::Main, true);
    // All three are up before the single view arrives. The dialog shares their tab but not their
    // layer, which shows that hiding goes by layer.
    for (GameObject* v : {a, b, other}) Ui()->ShowView(v);
    Ui()->ShowView(single);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(other->activeSelf());
    EXPECT_TRUE(single->activeSelf());
    // Already listed and shown again as single: the others go again.
    Ui()->ShowView(a);
    EXPECT_TRUE(a->activeSelf());
    Ui()->ShowView(single);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(Layers()->IsListed(single, UILayerType::UILT_OverView));
    // A view hidden by a single one also leaves the layer's list; it is not merely switched off.
    EXPECT_FALSE(Layers()->IsListed(a, UILayerType::UILT_OverView));
}

TEST_F(UIManagerTest, ATabSwitchClosesOnlyTheLowLayerViewsOfOtherTabs) {
    GameObject* mapEntity = MakeView("MapEntity", UILayerType::UILT_Entity, UISceneType::Map);
    GameObject* allFunction = MakeView("AllFunction", UILayerType::UILT_Function, UISceneType::All);
    GameObject* mainOver = MakeView("MainOver", UILayerType::UILT_OverView, UISceneType::Main);
    GameObject* shopOver = MakeView("ShopOver", UILayerType::UILT_OverView, UISceneType::Shop);
    GameObject* shopDialog = MakeView("ShopDialog", UILayerType::UILT_DialogView, UISceneType::Shop);
    GameObject* shopMenu = MakeView("ShopMenu", UILayerType::UILT_MainMenu, UISceneType::Shop);
    for (GameObject* v : {mapEntity, allFunction, mainOver, shopOver, shopDialog, shopMenu}) Ui()->ShowView(v);
    // The argument names the tab that stays. MapEntity and ShopOver go, being low-layer views of
    // other tabs. MainOver belongs to the tab, AllFunction to all tabs, and ShopDialog and
    // ShopMenu stay because of their layers, although their tab is Shop.
    Ui()->CloseOtherSceneView(UISceneType::Main);
    EXPECT_FALSE(mapEntity->activeSelf());
    EXPECT_FALSE(shopOver->activeSelf());
    for (GameObject* v : {allFunction, mainOver, shopDialog, shopMenu}) EXPECT_TRUE(v->activeSelf()) << v->name();

    Ui()->CloseAllView(true);
    // The views are still read after closing, so closing must not destroy objects made in code on
    // the spot.
    for (GameObject* v : {allFunction, mainOver, shopDialog, shopMenu}) EXPECT_FALSE(v->activeSelf()) << v->name();
    EXPECT_EQ(Ui()->CacheCount(), 0u);
}

TEST_F(UIManagerTest, ShowingPlacesTheViewAfreshInItsContainer) {
    GameObject* view = nullptr;
    Ui()->GetView("Prefab/UI/MainScene", "TestPopupB", view, true);
    auto* rt = RectTransform::From(view->transform());
    // Position and scale are spoiled on purpose; without that, the zero offset and unit scale
    // below could simply be the template's own values.
    rt->SetAnchoredPosition({300, 40});
    view->transform()->SetLocalScale(TesselEngine::Vector3(2.0f));
    Ui()->ShowView(view);
    EXPECT_EQ(rt->anchoredPosition(), TesselEngine::Vector2(0, 0));
    EXPECT_EQ(rt->sizeDelta(), TesselEngine::Vector2(0, 0));
    EXPECT_EQ(view->transform()->localScale(), TesselEngine::Vector3(1.0f));
    // Stretched over its container, which covers the UI area.
    EXPECT_FLOAT_EQ(rt->rect().width, 1080.0f);
    EXPECT_FLOAT_EQ(rt->rect().height, 1920.0f);
    // The enter animation scales the panel up from nothing.
    EXPECT_FLOAT_EQ(view->FindChild("Panel")->transform()->localScale().x, 0.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(view->FindChild("Panel")->transform()->localScale().x, 1.0f);
    for (auto c : {UIContainerType::UICT_Top, UIContainerType::UICT_Left, UIContainerType::UICT_Center,
                   UIContainerType::UICT_Right, UIContainerType::UICT_Botoom})
        EXPECT_NE(Ui()->GetContainerTf(c), nullptr);
    // 9 names no container, and the answer must be null rather than some other transform.
    EXPECT_EQ(Ui()->GetContainerTf(static_cast<UIContainerType>(9)), nullptr);
}

struct ScreenCase {
    int w, h;
    bool sides;
    // In UI units, not window pixels, and read only when sides is true.
    float sideWidth;
    bool notch;
};

class Adaptation : public UIManagerTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(Adaptation, MasksCoverWhatTheNineBySixteenLayoutDoesNotUse) {
    const ScreenCase c = GetParam();
    TesselEngine::Screen::SetResolution(c.w, c.h);
    Frame();
    GameObject* root = Ui()->gameObject();
    auto* left = root->FindChild("AdapterMask/LeftMask");
    auto* notch = root->FindChild("AdapterMask/LiuhaiMask");
    auto* container = RectTransform::From(root->FindChild("Container")->transform());
    EXPECT_EQ(left->activeSelf(), c.sides);
    EXPECT_EQ(root->FindChild("AdapterMask/RightMask")->activeSelf(), c.sides);
    EXPECT_EQ(notch->activeSelf(), c.notch);
    if (c.sides) {
        EXPECT_NEAR(RectTransform::From(left->transform())->sizeDelta().x, c.sideWidth, 0.01f);
        // The container is stretched, so a negative size delta narrows it: at 1440x1920, 1440 - 2
        // * 180 leaves the layout's 1080.
        EXPECT_NEAR(container->sizeDelta().x, -2.0f * c.sideWidth, 0.01f);
    } else {
        EXPECT_FLOAT_EQ(container->sizeDelta().x, 0.0f);
    }
    if (c.notch) {
        // With a centred pivot, taking 88 off the height frees 44 at each end. Moving down by 44
        // then puts the whole gap at the top and the bottom edge back in place.
        EXPECT_FLOAT_EQ(container->sizeDelta().y, -88.0f);
        EXPECT_FLOAT_EQ(container->anchoredPosition().y, -44.0f);
    }
    // The UI camera shows the screen's rectangle in screen pixels.
    auto* cam = Ui()->UICamera();
    ASSERT_NE(cam, nullptr);
    const auto world = cam->ScreenToWorldPoint({10.0f, 20.0f, 0.0f});
    EXPECT_NEAR(world.x, 10.0f, 0.01f);
    EXPECT_NEAR(world.y, 20.0f, 0.01f);
}

// Windows wider than 9:16 are scaled by height. For 960x960 the scale is 960 / 1920 = 0.5, so the
// width is 1920 units and each side gets (1920 - 1080) / 2 = 420. Narrower ones, such as
// 1080x2400, are scaled by width and need no side masks.
INSTANTIATE_TEST_SUITE_P(Screens, Adaptation,
                         ::testing::Values(ScreenCase{1080, 2400, false, 0, false},
                                           ScreenCase{1440, 1920, true, 180, false},
                                           ScreenCase{1125, 2436, false, 0, true},
                                           ScreenCase{540, 960, false, 0, false},
                                           ScreenCase{960, 960, true, 420, false}));

TEST_F(UIManagerTest, TheLayoutFollowsAWindowThatChangesSize) {
    TesselEngine::Screen::SetResolution(1440, 1920);
    Frame();
    GameObject* left = Ui()->gameObject()->FindChild("AdapterMask/LeftMask");
    EXPECT_TRUE(left->activeSelf());
    // The same UI root goes from a wide window to an exact 9:16 one, so the mask has to be
    // switched off again and the container's narrowing undone. The layout stays 1080 units wide
    // while the window has 540 pixels, hence the scale of 0.5.
    TesselEngine::Screen::SetResolution(540, 960);
    Frame();
    EXPECT_FALSE(left->activeSelf());
    auto* container = RectTransform::From(Ui()->gameObject()->FindChild("Container")->transform());
    EXPECT_FLOAT_EQ(container->sizeDelta().x, 0.0f);
    EXPECT_FLOAT_EQ(Ui()->UISize().x, 1080.0f);
    EXPECT_FLOAT_EQ(Ui()->UIScale(), 0.5f);
}

// A plain test without the fixture: the check is static and needs only a width and a height, no UI
// root.
TEST(UIManagerNotch, OnlyTheThreeNotchedSizesCount) {
    EXPECT_TRUE(UIManager::IsLiuHaiDevice(1125, 2436));
    EXPECT_TRUE(UIManager::IsLiuHaiDevice(828, 1792));
    EXPECT_TRUE(UIManager::IsLiuHaiDevice(1242, 2688));
    // Width comes first, so a listed size turned on its side does not count.
    EXPECT_FALSE(UIManager::IsLiuHaiDevice(2436, 1125));
    EXPECT_FALSE(UIManager::IsLiuHaiDevice(1080, 1920));
}

}  // namespace
