/*
 * Checks how scenes are loaded, replaced and unloaded, and in which order objects hear of it.
 * Scenes come either from a scene file or from the builder that the fixture registers as "Built".
 * Probe components append their lifecycle calls to a shared event list, which Take() hands over,
 * so a test can compare exact sequences. Outside a frame a load takes effect before the call
 * returns; during Update it is put off to the end of that frame.
 */
#include "EngineTestSupport.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/ObjectRef.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace EngineTests {
namespace {

class SceneManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The file names its component "Counter", so Probe is registered under that name to stand
        // in for it.
        ComponentRegistry::Register<Probe>("Counter");  // the scene file's UI component
        SceneManager::RegisterSceneBuilder("Built", [](Scene&) {
            GameObject* g = GameObject::Create("BuiltRoot");
            g->AddComponent<Probe>();
        });
    }
    void TearDown() override {
        // The builder is removed before the base fixture shuts down, the reverse of the order in
        // SetUp.
        SceneManager::UnregisterSceneBuilder("Built");
        EngineTest::TearDown();
    }
};

TEST_F(SceneManagerTest, LoadsSceneFileAndAnnouncesIt) {
    std::vector<std::string> loaded;
    SceneManager::AddSceneLoadedListener([&](Scene& s, LoadSceneMode m) {
        loaded.push_back(s.name() + (m == LoadSceneMode::Single ? ":single" : ":add"));
    });
    ASSERT_TRUE(SceneManager::LoadScene("TestScene"));
    // No frame has been stepped yet, so the listener must have run inside LoadScene.
    EXPECT_EQ(loaded, (std::vector<std::string>{"TestScene:single"}));
    Scene* s = SceneManager::GetActiveScene();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name(), "TestScene");
    EXPECT_EQ(s->rootCount(), 2u);
    EXPECT_NE(GameObject::Find("World/Ant/SpecialPoints"), nullptr);
    EXPECT_NE(GameObject::Find("UI"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SceneManagerTest, BuilderObjectsWakeBeforeTheEventAndStartAfterIt) {
    // The listener writes to the same list as the probes, which places the event between OnEnable
    // and Start.
    SceneManager::AddSceneLoadedListener([](Scene& s, LoadSceneMode) { Events().push_back("loaded " + s.name()); });
    SceneManager::LoadScene("Built");
    engine->Step(0.01f);
    EXPECT_EQ(Take(), (Seq{"BuiltRoot.Awake", "BuiltRoot.OnEnable", "loaded Built", "BuiltRoot.Start",
                           "BuiltRoot.Update", "BuiltRoot.LateUpdate"}));
    EXPECT_EQ(GameObject::Find("BuiltRoot")->scene()->name(), "Built");
}

TEST_F(SceneManagerTest, SingleLoadDestroysTheOldSceneButKeepsMarkedObjects) {
    SceneManager::LoadScene("Built");
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Probe>();
    GameObject* child = GameObject::Create("Child", keeper->transform());
    // The mark is put on the child, yet the whole tree under "Keeper" moves to the scene
    // "DontDestroyOnLoad", which sceneCount leaves out.
    Object::DontDestroyOnLoad(child);  // marks its root
    ObjectRef<GameObject> built(GameObject::Find("BuiltRoot"));
    // Drops the events of the set-up, so only those of the scene change are compared.
    Take();
    SceneManager::LoadScene("OtherScene");
    // The keeper has a probe too; the lack of any event from it shows it was neither disabled nor
    // destroyed.
    EXPECT_EQ(Take(), (Seq{"BuiltRoot.OnDisable", "BuiltRoot.OnDestroy"}));
    EXPECT_FALSE(built);
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_EQ(keeper->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(GameObject::Find("Keeper/Child"), child);
    EXPECT_NE(GameObject::Find("Other"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneByName("Built"), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync("OtherScene");
    ASSERT_NE(op, nullptr);
    op->SetAllowSceneActivation(false);
    int completions = 0;
    op->AddCompletedListener([&](AsyncOperation&) { ++completions; });
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        engine->Step(1.0f / 60);
        progress.push_back(op->progress());
    }
    // Loading adds 0.3 a frame and stops at 0.9 from the third frame on, as long as activation is
    // withheld.
    const std::vector<float> expect{0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f};
    for (size_t i = 0; i < expect.size(); ++i) EXPECT_NEAR(progress[i], expect[i], 1e-6f) << i;
    EXPECT_FALSE(op->isDone());
    // While held, the scene cannot be found by name; it appears only once activated.
    EXPECT_EQ(SceneManager::GetSceneByName("OtherScene"), nullptr);
    op->SetAllowSceneActivation(true);
    engine->Step(1.0f / 60);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "OtherScene");
    // A listener added after completion is called at once, so the count rises without another
    // step.
    op->AddCompletedListener([&](AsyncOperation&) { ++completions; });
    EXPECT_EQ(completions, 2);
}

TEST_F(SceneManagerTest, AllowedAsyncLoadFinishesAfterItsLoadingFrames) {
    auto op = SceneManager::LoadSceneAsync("Built", LoadSceneMode::Additive);
    int frames = 0;
    // The limit of 10 keeps a load that never finishes from hanging the test.
    while (!op->isDone() && frames < 10) {
        engine->Step(1.0f / 60);
        ++frames;
    }
    // Three frames of progress plus one to activate make four.
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled");  // additive keeps the active scene
}

TEST_F(SceneManagerTest, LoadRequestedDuringUpdateHappensAtTheEndOfTheFrame) {
    GameObject* a = GameObject::Create("A");
    Probe* p = a->AddComponent<Probe>();
    p->on["Update"] = [](Probe& self) {
        self.on.clear();
        // The call reports success although the old scene is still active, so code after it in the
        // same Update goes on in the old scene.
        EXPECT_TRUE(SceneManager::LoadScene("OtherScene"));
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled");
    };
    Take();
    engine->Step(0.01f);
    // "A" completes its LateUpdate before it is disabled and destroyed.
    EXPECT_EQ(Take(), (Seq{"A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "OtherScene");
}

TEST_F(SceneManagerTest, UnknownSceneIsAnErrorNotALoad) {
    EXPECT_FALSE(SceneManager::LoadScene("NoSuchScene"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("NoSuchScene"), nullptr);
    // A name that climbs out with ".." is turned down like an unknown one. Each of the three
    // failed calls reports one error and leaves the active scene as it was.
    EXPECT_FALSE(SceneManager::LoadScene("../Prefab/Test/Ant"));
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_TRUE(ErrorMentions("NoSuchScene"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled");
}

TEST_F(SceneManagerTest, UnloadAdditiveScene) {
    SceneManager::LoadScene("Built", LoadSceneMode::Additive);
    EXPECT_EQ(Object::FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_TRUE(SceneManager::UnloadScene("Built"));
    // The probe is gone as soon as UnloadScene returns, with no frame stepped in between.
    EXPECT_TRUE(Object::FindObjectsOfType<Probe>().empty());
    EXPECT_FALSE(SceneManager::UnloadScene("Untitled"));  // the last scene stays
}

}  // namespace
}  // namespace EngineTests
