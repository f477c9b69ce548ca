#include <gtest/gtest.h>

#include <memory>

#include "PersistStoreSupport.h"
#include "core/time/GameClock.h"
#include "core/app/GameMain.h"
#include "data/persist/SaveAtPauseAndQuit.h"
#include "engine/loop/AppEvents.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"

using namespace Nq::Game::Data;
using namespace TesselEngine;

namespace {

// The app's pause and quit events reach the application object through the engine, and the
// application object saves the stores.
class UserDataRootPauseTest : public data_test::StoreFolderTest {
protected:
    void SetUp() override {
        data_test::StoreFolderTest::SetUp();
        AppEvents::Reset();
        GameMain::Wire() = {};
        SceneManager::RegisterSceneBuilder("00.LoginScene", [](Scene&) {
            GameObject* root = GameObject::Create("Root");
            GameObject::Create("GameMain", root->transform())->AddComponent<GameMain>();
        });
        engine = std::make_unique<Engine>();
        hook = std::make_unique<SaveAtPauseAndQuit>(*engine);
        ASSERT_TRUE(SceneManager::LoadScene("00.LoginScene"));
        engine->Step(0.02f);
        ASSERT_NE(GameMain::Instance(), nullptr);
    }
    void TearDown() override {
        hook.reset();
        engine.reset();
        SceneManager::UnregisterSceneBuilder("00.LoginScene");
        GameMain::Wire() = {};
        GameClock::SetEngineTimeSource({});
        AppEvents::Reset();
        data_test::StoreFolderTest::TearDown();
    }
    void Change(int diamonds) {
        auto d = Res().GetInfo(-1);
        d->Diamond = diamonds;
        Res().UpdateInfo(d, -1);
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<SaveAtPauseAndQuit> hook;
};

TEST_F(UserDataRootPauseTest, PauseResumePauseAndQuitEachWriteTheChangedStore) {
    Change(4);
    AppEvents::NotifyPause(true);
    EXPECT_EQ(Writes("UserResInfo"), 1);
    AppEvents::NotifyPause(true); // the same state again is no new pause
    EXPECT_EQ(Writes("UserResInfo"), 1);
    AppEvents::NotifyPause(false); // resume saves nothing
    EXPECT_EQ(Writes("UserResInfo"), 1);
    engine->Step(0.02f);
    AppEvents::NotifyPause(true); // unchanged since, but still marked
    EXPECT_EQ(Writes("UserResInfo"), 2);
    AppEvents::NotifyPause(false);
    Change(6);
    AppEvents::RequestQuit();
    EXPECT_EQ(Writes("UserResInfo"), 3);
    NewRun();
    EXPECT_EQ(Res().GetInfo(-1)->Diamond, 6);
}

TEST_F(UserDataRootPauseTest, StoreOnlyReadIsNotWrittenAtPause) {
    Change(4);
    AppEvents::NotifyPause(true);
    AppEvents::NotifyPause(false);
    NewRun();
    ClearLog();
    EXPECT_EQ(Res().GetInfo(-1)->Diamond, 4);
    AppEvents::NotifyPause(true);
    AppEvents::RequestQuit();
    EXPECT_EQ(Writes("UserResInfo"), 0);
}

TEST_F(UserDataRootPauseTest, TheHookIsUndoneWithIt) {
    hook.reset();
    EXPECT_FALSE(GameMain::Wire().saveDate);
    Change(1);
    AppEvents::NotifyPause(true);
    EXPECT_FALSE(engine->suspended());
    EXPECT_EQ(Writes("UserResInfo"), 0);
}

} // namespace
