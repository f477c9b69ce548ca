/*
 * Runs scenes in a real Engine to check how SingletonOfMono finds or creates its component, and
 * how DontDestroy keeps objects across a scene change. The fixture registers two scene builders,
 * Plain with a Ground object and WithManager with a TestManager, and collects logged errors. A
 * scene load replaces the objects of the old scene, so Instance has to find or create its
 * component again after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/DontDestroy.h"
#include "core/app/SingletonOfMono.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Nq::Game {
// A scene manager as the game declares them.
class TestManager : public SingletonOfMono<TestManager> {
public:
    int awakes = 0;

protected:
    void Awake() override { ++awakes; }
};
} // namespace Nq::Game

namespace {

using namespace TesselEngine;
using Nq::Game::TestManager;

class SceneSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        listener = Debug::AddLogListener([this](const std::string& c, const std::string&, LogKind k) {
            if (k == LogKind::Error) errors.push_back(c);
        });
        SceneManager::RegisterSceneBuilder("Plain", [](Scene&) { GameObject::Create("Ground"); });
        SceneManager::RegisterSceneBuilder("WithManager", [](Scene&) {
            GameObject::Create("Managers")->AddComponent<TestManager>();
        });
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        // The engine goes first, while the listener and builders are still in place. The listener
        // captures this, so it must be removed before the fixture is gone. After a test that
        // already reset the engine, this call does nothing.
        engine.reset();
        SceneManager::UnregisterSceneBuilder("Plain");
        SceneManager::UnregisterSceneBuilder("WithManager");
        Debug::RemoveLogListener(listener);
        Debug::SetConsoleEnabled(true);
    }
    std::unique_ptr<Engine> engine;
    std::vector<std::string> errors;
    int listener = 0;
};

TEST_F(SceneSingletonTest, FindsTheComponentOfTheSceneAndCreatesNothing) {
    SceneManager::LoadScene("WithManager");
    const size_t before = engine->CountGameObjects();
    TestManager* m = TestManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name(), "Managers");
    EXPECT_EQ(engine->CountGameObjects(), before);
}

TEST_F(SceneSingletonTest, CreatesOneNamedObjectWhenTheSceneHasNone) {
    SceneManager::LoadScene("Plain");
    TestManager* m = TestManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name(), "(singleton)Nq.Game.TestManager");
    EXPECT_EQ(m->awakes, 1);
    EXPECT_EQ(TestManager::Instance(), m);
    // Two objects: Ground from the builder and the created singleton; the repeated Instance call
    // added none.
    EXPECT_EQ(engine->CountGameObjects(), 2u);
}

TEST_F(SceneSingletonTest, AfterASceneChangeTheNewScenesComponentIsFound) {
    SceneManager::LoadScene("Plain");
    // An ObjectRef can still be tested after its object is destroyed, which a plain pointer could
    // not.
    ObjectRef<TestManager> first(TestManager::Instance());
    SceneManager::LoadScene("WithManager");
    EXPECT_FALSE(first);
    TestManager* second = TestManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject()->name(), "Managers");
    SceneManager::LoadScene("Plain");
    TestManager* third = TestManager::Instance();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->gameObject()->name(), "(singleton)Nq.Game.TestManager");
}

TEST_F(SceneSingletonTest, WithoutAnEngineTheFailureIsLogged) {
    engine.reset();
    // Drops messages logged so far, so the error checked below comes from Instance.
    errors.clear();
    EXPECT_EQ(TestManager::Instance(), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "SingletonOfMono<Nq.Game.TestManager> 添加错误！");
}

TEST_F(SceneSingletonTest, DontDestroyKeepsItsTreeFromStartOn) {
    SceneManager::LoadScene("Plain");
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<DontDestroy>();
    GameObject* child = GameObject::Create("Child", root->transform());
    ObjectRef<GameObject> ground(GameObject::Find("Ground"));
    // The step has to come before the second load, as DontDestroy takes effect in Start.
    engine->Step(0.02f);  // Start runs
    SceneManager::LoadScene("Plain");
    EXPECT_TRUE(root->IsAlive());
    EXPECT_EQ(GameObject::Find("Root/Child"), child);
    // The new Plain scene has a Ground of its own, but the reference follows the old object and
    // not the name.
    EXPECT_FALSE(ground);
}

} // namespace
