// Scene loading behind the loading screen: the bar's rule on its own (never ahead of the real
// progress, at most 9 s for the login, then the rest at one unit a second), whole loads with
// the login arriving early, late and never, the scene-loaded event, a load with no loading
// view, and the start scene handing over to the game scene.
#include <gtest/gtest.h>

#include "data/persist/UserDataRoot.h"
#include "data/stores/UserMapData.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/UiTestSupport.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/load/LoadingProgress.h"
#include "uikit/load/LoadingView.h"
#include "uikit/load/SceneDefine.h"
#include "uikit/load/SceneLoadManager.h"

namespace {

using namespace uitest;
using TesselEngine::GameObject;
using TesselEngine::SceneManager;

// Step takes the frame time, whether a load is running, the load's real progress and whether the
// login is there. The bar is driven by hand here, with no scene or view involved.
TEST(LoadingBar, NeverRunsAheadOfTheLoadAndWaitsAtMostNineSecondsForTheLogin) {
    LoadingProgress bar;
    // A slow load: the real progress caps the bar.
    for (int i = 0; i < 60; ++i) bar.Step(0.1f, true, 0.2f, true);
    // 60 steps of 0.1 s make 6 s with the login present, so time alone would let the bar go much
    // further. Only the real progress of 0.2 holds it.
    EXPECT_FLOAT_EQ(bar.Value(), 0.2f);
    // Early in a fast load the time caps it.
    LoadingProgress fast;
    fast.Step(0.1f, true, 0.5f, false);
    EXPECT_NEAR(fast.Value(), 0.01f, 1e-6f);
    // Loaded, no login: t / 10 up to 0.9 at 9 s, then the rest.
    LoadingProgress never;
    // 90 steps of 0.1 s are 9 s. A real progress of 0.9 already counts as loaded, since the bar
    // goes on to 1 from here without it rising.
    for (int i = 0; i < 90; ++i) never.Step(0.1f, true, 0.9f, false);
    EXPECT_NEAR(never.Value(), 0.9f, 1e-4f);
    EXPECT_FALSE(never.IsFull());
    // At one unit a second the missing 0.1 takes one step. A second step is allowed because 90
    // additions of 0.1f need not sum to exactly 9.
    for (int i = 0; i < 2 && never.Value() < 1.0f; ++i) never.Step(0.1f, true, 0.9f, false);
    EXPECT_FLOAT_EQ(never.Value(), 1.0f);
    EXPECT_FALSE(never.IsFull()) << "full from the frame after the bar shows 1";
    never.Step(0.1f, true, 0.9f, false);
    EXPECT_TRUE(never.IsFull());
    // No load: empty.
    LoadingProgress none;
    none.Step(1.0f, false, 0.0f, true);
    EXPECT_EQ(none.Value(), 0.0f);
    EXPECT_FALSE(none.IsFull());
    // A bad frame time counts as none.
    none.Step(-5.0f, true, 0.9f, true);
    // The second of the earlier step was counted even though no load ran, and the negative step
    // does not take it back.
    EXPECT_EQ(none.Time(), 1.0f);
}

// Loads a small target scene through the real loader and notes when its scene-loaded event
// arrives. Derived fixtures reuse these records, varying the login or the assets.
class SceneLoading : public UiTest {
protected:
    static constexpr const char* kTarget = "TestTargetScene";
    void SetUp() override {
        // The marker exists only once the target scene has been built, so finding it proves
        // activation. The root is renamed because views are looked up under the path "UIRoot/...".
        SceneManager::RegisterSceneBuilder(kTarget, [](TesselEngine::Scene&) {
            GameObject::Create("TargetMarker");
            if (GameObject* r = TesselEngine::Object::Instantiate("UI/UIRoot")) r->SetName("UIRoot");
        });
        UiTest::SetUp();
        loader = SceneLoadManager::Instance();
        // Time and marker are recorded inside the callback, because by the time a waiting test
        // looks again the state may have moved on.
        loader->AddLoadSceneEvent([this](const std::string& name) {
            loaded.push_back(name);
            loadedAt = TesselEngine::Time::time();
            markerWhenRaised = GameObject::Find("TargetMarker") != nullptr;
        });
    }
    void TearDown() override {
        UiTest::TearDown();
        // Scene builders are registered statically and outlive the test, so this one is removed by
        // hand once the base fixture is down.
        SceneManager::UnregisterSceneBuilder(kTarget);
    }
    // Steps until the scene-loaded event; the time it took, or -1.
    float LoadAndWait(float limit = 15.0f) {
        const float start = TesselEngine::Time::time();
        loader->AsyneLoadScene(kTarget);
        // `loaded` must be empty on entry. An entry left from an earlier load would end the wait
        // at once, with a `loadedAt` from before `start`.
        if (!driver->StepUntil([&] { return !loaded.empty(); }, limit)) return -1.0f;
        return loadedAt - start;
    }
    SceneLoadManager* loader = nullptr;
    std::vector<std::string> loaded;
    float loadedAt = 0.0f;
    bool markerWhenRaised = false;
};

TEST_F(SceneLoading, TheLoginArrivingAtThreeSecondsFillsTheRestOfTheBarThenTheSceneActivates) {
    loader->AsyneLoadScene(kTarget);
    Run(3.0f);
    // Without a login the bar follows t / 10, so 3 s give 0.3.
    EXPECT_NEAR(loader->Progress().Value(), 0.3f, 0.02f);
    const std::string info = "UIRoot/UIManager/Container/Center/LoadingView(Clone)/BG/Image/Info";
    EXPECT_EQ(driver->ReadText(info), "30.00%");
    login->loggedIn = true;
    const float start = TesselEngine::Time::time();
    ASSERT_TRUE(driver->StepUntil([&] { return !loaded.empty(); }, 5.0f));
    // The remaining 0.7 fills at one unit a second and so takes 0.7 s.
    EXPECT_NEAR(loadedAt - start, 0.7f, 0.1f);
    EXPECT_EQ(loaded, (std::vector<std::string>{kTarget}));
    EXPECT_TRUE(markerWhenRaised) << "raised after the scene was activated";
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), kTarget);
    EXPECT_FALSE(loader->isLoading);
}

struct LoginCase {
    float loginAt;  // < 0: never
    float expected;
};

class LoginWait : public SceneLoading, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(LoginWait, TheSceneActivatesOnceTheBarIsFull) {
    const LoginCase c = GetParam();
    // The loop below handles only logins later than zero, so an immediate login is set before the
    // load starts.
    if (c.loginAt == 0.0f) login->loggedIn = true;
    loader->AsyneLoadScene(kTarget);
    float maxShown = 0.0f;
    const float start = TesselEngine::Time::time();
    ASSERT_TRUE(driver->StepUntil(
        [&] {
            const float t = TesselEngine::Time::time() - start;
            if (c.loginAt > 0.0f && t >= c.loginAt) login->loggedIn = true;
            // The view is looked up again on every step, as it goes away together with the old
            // scene.
            if (GameObject* v = GameObject::Find("UIRoot/UIManager/Container/Center/LoadingView(Clone)"))
                maxShown = std::max(maxShown, v->GetComponent<LoadingView>()->GetValue());
            return !loaded.empty();
        },
        15.0f));
    EXPECT_NEAR(loadedAt - start, c.expected, 0.15f);
    EXPECT_LE(maxShown, 1.0f);
}

// The expected times are the login time plus the rest of the bar at one unit a second: 0 + 1.0, 3
// + 0.7 and 6 + 0.4. Without a login the bar reaches 0.9 after 9 s and needs 0.1 s more.
INSTANTIATE_TEST_SUITE_P(Login, LoginWait,
                         ::testing::Values(LoginCase{0.0f, 1.0f}, LoginCase{3.0f, 3.7f}, LoginCase{6.0f, 6.4f},
                                           LoginCase{-1.0f, 9.1f}));

TEST_F(SceneLoading, TheLabelReadsAHundredPercentAtTheEndAndTheViewsOfTheOldSceneAreClosed) {
    login->loggedIn = true;
    GameObject* toast = nullptr;
    // A view has to be open before the load, or there would be nothing for it to close.
    Ui()->GetView("Prefab/UI/CommonView", "Toast", toast, true);
    Ui()->ShowView(toast);
    loader->AsyneLoadScene(kTarget);
    EXPECT_FALSE(toast->activeSelf()) << "every view of the scene closes when a load starts";
    EXPECT_EQ(Ui()->CacheCount(), 1u) << "only the loading view is cached again";
    auto* view = GameObject::Find("UIRoot/UIManager/Container/Center/LoadingView(Clone)");
    ASSERT_NE(view, nullptr);
    auto* lv = view->GetComponent<LoadingView>();
    EXPECT_EQ(lv->text_Tip->text(), "Digging the tunnels...");
    std::string lastLabel;
    float lastRunner = 0.0f;
    // The loading view is destroyed during the wait, so a raw pointer would dangle. The reference
    // turns null instead, and the last values read before that remain for the checks.
    TesselEngine::ObjectRef<LoadingView> ref(lv);
    ASSERT_TRUE(driver->StepUntil(
        [&] {
            if (LoadingView* v = ref.get()) {
                lastLabel = v->text_Value->text();
                lastRunner = v->rect_Run->anchoredPosition().x;
            }
            return !loaded.empty();
        },
        5.0f));
    EXPECT_EQ(lastLabel, "100.00%") << "the full bar is shown before the scene changes";
    EXPECT_FLOAT_EQ(lastRunner, 750.0f);
    EXPECT_FALSE(ref) << "the loading view went with its scene";
    // Values beyond the bar stay on it.
    GameObject* probe = nullptr;
    Ui()->GetView("Prefab/UI/CommonView", "LoadingView", probe, false);
    lv = probe->GetComponent<LoadingView>();
    // 1.7 is cut to 1, for the label as well as for the stored value.
    lv->SetValue(1.7f);
    EXPECT_EQ(lv->text_Value->text(), "100.00%");
    EXPECT_FLOAT_EQ(lv->GetValue(), 1.0f);
}

TEST_F(SceneLoading, ASecondLoadWhileOneRunsIsRefused) {
    loader->AsyneLoadScene(kTarget);
    Run(0.5f);
    loader->AsyneLoadScene(kTarget);
    // back() on an empty vector is undefined, so a missing warning is compared as an empty string
    // and fails normally.
    EXPECT_EQ(warnings.size() > 0 ? warnings.back() : "",
              std::string("异步加载场景") + kTarget + "失败，当前正在加载场景");
    login->loggedIn = true;
    ASSERT_TRUE(driver->StepUntil([&] { return !loaded.empty(); }, 5.0f));
    // The extra second gives a wrongly queued second load time to finish and show up as another
    // event.
    Run(1.0f);
    EXPECT_EQ(loaded.size(), 1u);
    // Once done, a new load is accepted.
    loaded.clear();
    // This works only because `loaded` was cleared just before.
    EXPECT_GT(LoadAndWait(), 0.0f);
}

TEST_F(SceneLoading, AnUnknownSceneEndsTheLoadAtOnce) {
    loader->AsyneLoadScene("NoSuchScene");
    EXPECT_FALSE(loader->isLoading);
    EXPECT_GE(ErrorsWith("Scene 'NoSuchScene' cannot be loaded"), 1u);
    login->loggedIn = true;
    // The failed load must leave the loader free. It must also have raised no event, as
    // LoadAndWait would otherwise return at once without a positive time.
    EXPECT_GT(LoadAndWait(), 0.0f);
}

class SceneLoadingWithoutView : public SceneLoading {
protected:
    // The mirror is built without the loading view's prefab, so the loader asks for a view that
    // cannot be found.
    std::unique_ptr<UiAssetMirror> MakeMirror() override {
        return std::make_unique<UiAssetMirror>(FixtureRoots(),
                                               std::set<std::string>{"Prefab/UI/CommonView/LoadingView.json"});
    }
};

TEST_F(SceneLoadingWithoutView, ALoadCompletesWithNoLoadingView) {
    login->loggedIn = true;
    const float took = LoadAndWait();
    // One second is the same time as with a view and an early login: the bar's rule also runs with
    // nothing to show it. The missing view is reported once, not on every frame.
    EXPECT_NEAR(took, 1.0f, 0.15f);
    EXPECT_EQ(ErrorsWith("ResName=LoadingView"), 1u);
}

class LoginScene : public UiTest {
protected:
    bool WithUIRoot() override { return false; }
    void BeforeApp() override {
        SceneManager::RegisterSceneBuilder(SceneDefine::GameScene_1, [](TesselEngine::Scene&) {
            GameObject::Create("GameSceneMarker");
            if (GameObject* r = TesselEngine::Object::Instantiate("UI/UIRoot")) r->SetName("UIRoot");
        });
        auto maps = Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserMapData>().GetInfo(-1);
        maps->LastInfoMapId = 1;
        maps->LastInfoBranchId = 2;
        ASSERT_TRUE(SceneManager::LoadScene(SceneDefine::LoginScene));
    }
    void TearDown() override {
        UiTest::TearDown();
        SceneManager::UnregisterSceneBuilder(SceneDefine::GameScene_1);
    }
};

TEST_F(LoginScene, TheStartSceneHandsTheSavedBranchOverAndLoadsTheGameScene) {
    // The branch is 2 and the map is 1, so swapping the two values would be noticed.
    auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOAD_GAME_SCENE_INFO);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(PlayerprefsMg::Entry<int>(*info, "MapId"), 1);
    EXPECT_EQ(PlayerprefsMg::Entry<int>(*info, "BranchId"), 2);
    EXPECT_TRUE(driver->IsShown("UIRoot/UIManager/Container/Center/LoadingView(Clone)"));
    EXPECT_EQ(driver->ReadText("UIRoot/UIManager/Container/Center/LoadingView(Clone)/BG/Title"), "Tunnelwork");
    // No login: the bar waits its 9 s, then the game scene comes.
    ASSERT_TRUE(driver->StepUntil([] { return GameObject::Find("GameSceneMarker") != nullptr; }, 12.0f));
    EXPECT_GT(TesselEngine::Time::time(), 9.0f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), SceneDefine::GameScene_1);
    // The managers the application object made are still there.
    EXPECT_NE(GameObject::Find("LanguageManager"), nullptr);
    // Objects normally go with their scene, so finding these after the change shows that they were
    // kept across it.
    EXPECT_NE(GameObject::Find("SceneLoadManager"), nullptr);
    EXPECT_NE(GameObject::Find("GameMain"), nullptr);
    EXPECT_FALSE(driver->IsShown("UIRoot/UIManager/Container/Center/LoadingView(Clone)"));
}

}  // namespace
