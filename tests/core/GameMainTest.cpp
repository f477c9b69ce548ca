/*
 * Runs GameMain inside an engine whose scenes, network and hooks are replaced by test doubles, and
 * checks what it does on waking, on scene loads, on suspension and on destruction. The hooks write
 * lines into one shared journal, which the tests compare as a whole, so order and repetition count
 * as well as content. SetUp wires the hooks and registers the scene builders first; start() then
 * loads the login scene, whose builder creates the application object. Tests that need other
 * conditions change the flags or the wiring before calling start().
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/DontDestroy.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/app/RecordingNetClient.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/loop/RealClock.h"
#include "engine/scene/SceneManager.h"
#include "engine/object/Transform.h"

namespace {

using namespace TesselEngine;

std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// A component on the application object that also answers the network questions. Tests flip its
// two flags after start, and the new answers count at once, with no frame in between.
class FakeNetwork : public Behaviour, public INetworkState {
public:
    bool IsConnectNetWork() const override { return reachable; }
    bool isLoginSucc() const override { return loggedIn; }
    bool reachable = true;
    bool loggedIn = false;
};

class Opener : public IBindable {
public:
    bool isBindValid() override { return true; }
    const MessageHandlerTable& GetMessageHandlers() const override {
        // The table is static, so it is built on the first call and shared by all Opener
        // instances; the reference returned stays valid.
        static const MessageHandlerTable t = MessageHandlerTable("BuildSelectCreator")
                                                 .On(GameMessageDefine::Open_Build_Select_View_Msg,
                                                     "Receive_Open_Build_Select_View_Msg", &Opener::OnOpen);
        return t;
    }
    void OnOpen(Message&) { Journal().push_back("open build select"); }
};

class Marker : public Behaviour {};

class GameMainTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        Journal().clear();
        RealClock::SetSource([this] { return real; });
        GameMain::Wiring& w = GameMain::Wire();
        // The wiring is shared by the whole process, so it is emptied before this test's hooks go
        // in.
        w = {};
        w.addLanguageManager = [](GameObject& g) {
            Journal().push_back("language " + g.name() + " under " + g.parentObject()->name());
        };
        w.addSceneLoadManager = [](GameObject& g) {
            Journal().push_back("loader " + g.name() + " under " + g.parentObject()->name());
        };
        w.addLoadSceneHandler = [this](std::function<void(const std::string&)> h) {
            Journal().push_back("hooked");
            // Identifiers start at 1 and double as the map keys, so the remove hook can erase
            // exactly the handler this call registered.
            handlers[++nextHandler] = std::move(h);
            return nextHandler;
        };
        w.removeLoadSceneHandler = [this](int id) {
            Journal().push_back("unhooked");
            handlers.erase(id);
        };
        w.addGuideManager = [](GameObject& g) {
            g.AddComponent<Marker>();
            Journal().push_back("guide on " + g.name());
        };
        w.appReceivers.push_back([this] {
            auto o = std::make_shared<Opener>();
            // Only a weak reference is kept here, so the tests can see whether the application
            // itself keeps the receiver alive.
            opener = o;
            Journal().push_back("opener made");
            return o;
        });
        w.saveDate = [] { Journal().push_back("save"); };
        w.netClient = [this] { return &net; };
        // The builder runs when the scene is loaded and not at registration, so withNetwork and
        // withGuide still take effect when a test sets them before start().
        SceneManager::RegisterSceneBuilder("00.LoginScene", [this](Scene&) {
            GameObject* root = GameObject::Create("Root");
            root->AddComponent<DontDestroy>();
            GameObject* app = GameObject::Create("GameMain", root->transform());
            network = app->AddComponent<FakeNetwork>();
            // The component is removed before GameMain is added, so GameMain wakes on an object
            // without a network. The pointer must not be used after this; the test that clears
            // withNetwork leaves it alone.
            if (withNetwork == false) Object::DestroyImmediate(network);
            app->AddComponent<GameMain>();
            if (withGuide) GameObject::Create("GuideManager", root->transform());
        });
        SceneManager::RegisterSceneBuilder("GameScene 1", [](Scene&) { GameObject::Create("World"); });
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        // The engine goes first, while the hooks are still wired, because destroying GameMain
        // calls the remove hook, which writes to the handlers map.
        engine.reset();
        SceneManager::UnregisterSceneBuilder("00.LoginScene");
        SceneManager::UnregisterSceneBuilder("GameScene 1");
        // The wiring and the real-time source hold lambdas that capture this fixture, so they are
        // emptied before it is destroyed.
        GameMain::Wire() = {};
        GameClock::SetEngineTimeSource({});
        RealClock::SetSource({});
        Debug::SetConsoleEnabled(true);
    }
    // Loads the login scene and keeps the GameMain it produced. A failed ASSERT in here returns
    // from start() only; the calling test goes on.
    void start() {
        ASSERT_TRUE(SceneManager::LoadScene("00.LoginScene"));
        main = GameMain::Instance();
        ASSERT_NE(main, nullptr);
    }
    void fire(const std::string& scene) {
        // A handler may unhook itself while it runs, which erases its entry from the map. Looping
        // over a copy keeps the iteration and the function being called valid.
        auto copy = handlers;
        for (auto& [id, h] : copy) h(scene);
    }

    std::unique_ptr<Engine> engine;
    // RealClock reads this member through the lambda set in SetUp, so assigning to it moves real
    // time for the code under test.
    std::chrono::system_clock::time_point real{std::chrono::seconds(1772885109)};
    std::map<int, std::function<void(const std::string&)>> handlers;
    int nextHandler = 0;
    std::weak_ptr<Opener> opener;
    RecordingNetClient net;
    FakeNetwork* network = nullptr;
    GameMain* main = nullptr;
    bool withNetwork = true;
    bool withGuide = true;
};

using J = std::vector<std::string>;

TEST_F(GameMainTest, WakesInOrderAndBindsTheApplicationOpeners) {
    start();
    EXPECT_EQ(Journal(), (J{"language LanguageManager under Root", "loader SceneLoadManager under Root", "hooked",
                            "opener made"}));
    EXPECT_EQ(main->GameStartTime(), real);
    // Drops the lines written on waking, so that only the effect of the message remains to
    // compare.
    Journal().clear();
    EXPECT_TRUE(main->sendMessageToClient(MessageFactory::CreateMessage(GameMessageDefine::Open_Build_Select_View_Msg)));
    EXPECT_EQ(Journal(), (J{"open build select"}));
    EXPECT_FALSE(opener.expired());  // the application keeps it alive
}

TEST_F(GameMainTest, GameClockFollowsEngineTimeAndStandsStillWhileSuspended) {
    start();
    auto t0 = main->GameNowTime();
    // Four steps of 0.25 add up to exactly 1.0 in binary floating point, so the comparison below
    // needs no tolerance.
    engine->RunFor(1.0f, 0.25f);
    auto t1 = main->GameNowTime();
    EXPECT_EQ(t1 - t0, std::chrono::seconds(1));
    EXPECT_EQ(main->GameNowTime(), t1);  // constant within a frame
    engine->SetSuspended(true);
    real += std::chrono::minutes(10);
    // Both real time and a 600-second step pass during the suspension, and neither may reach the
    // game clock.
    engine->Step(600.0f);
    engine->SetSuspended(false);
    EXPECT_EQ(main->GameNowTime(), t1);
}

TEST_F(GameMainTest, TutorialManagerIsAddedOnceWhenTheGameSceneLoads) {
    start();
    Journal().clear();
    fire("00.LoginScene");
    EXPECT_TRUE(Journal().empty());
    fire("GameScene 1");
    // The first firing has already unhooked the handler, so this one finds an empty map and adds
    // no second guide. The login scene before it neither added a guide nor unhooked.
    fire("GameScene 1");
    EXPECT_EQ(Journal(), (J{"guide on GuideManager", "unhooked"}));
    EXPECT_TRUE(handlers.empty());
}

TEST_F(GameMainTest, AnApplicationObjectAtTheRootFindsTheTutorialObjectAtTheRootBesideIt) {
    withGuide = false;
    // Registering the same name again replaces the builder from SetUp, so here the application
    // object and the guide object both stand at the root.
    SceneManager::RegisterSceneBuilder("00.LoginScene", [this](Scene&) {
        GameObject* app = GameObject::Create("GameMain");
        Object::DontDestroyOnLoad(app);
        network = app->AddComponent<FakeNetwork>();
        app->AddComponent<GameMain>();
        Object::DontDestroyOnLoad(GameObject::Create("GuideManager"));
    });
    // The managers made beside a root application object have no parent to name.
    GameMain::Wire().addLanguageManager = nullptr;
    GameMain::Wire().addSceneLoadManager = nullptr;
    start();
    Journal().clear();
    fire("GameScene 1");
    EXPECT_EQ(Journal(), (J{"guide on GuideManager", "unhooked"}));
}

TEST_F(GameMainTest, WithoutGuideObjectNothingIsAddedButTheHandlerUnhooks) {
    withGuide = false;
    start();
    Journal().clear();
    fire("GameScene 1");
    // The handler leaves after the first game scene even when it finds no guide object; it does
    // not wait for a later one.
    EXPECT_EQ(Journal(), (J{"unhooked"}));
}

TEST_F(GameMainTest, ServerFrontIsGatedOnReachabilityAndLoginIsAnswered) {
    start();
    EXPECT_FALSE(main->IsLoginSuccess());
    network->loggedIn = true;
    EXPECT_TRUE(main->IsLoginSuccess());
    EXPECT_TRUE(main->sendMessageToServer(MessageFactory::CreateMessage(17002), NetServerType::MainServer));
    network->reachable = false;
    EXPECT_FALSE(main->sendMessageToServer(MessageFactory::CreateMessage(17002), NetServerType::MainServer));
    EXPECT_FALSE(main->resendMessageToServer());
    // Only the send made while the network was reachable arrived. The refused send and the refused
    // resend left nothing in the client.
    EXPECT_EQ(net.sent.size(), 1u);
}

TEST_F(GameMainTest, NoLoginComponentMeansNoLoginAndNoServer) {
    withNetwork = false;
    start();
    EXPECT_FALSE(main->IsLoginSuccess());
    EXPECT_FALSE(main->sendMessageToServer(MessageFactory::CreateMessage(17002), NetServerType::MainServer));
}

TEST_F(GameMainTest, PauseAndQuitSaveResumeDoesNot) {
    start();
    engine->Step(0.02f);
    Journal().clear();
    engine->SetSuspended(true);
    engine->SetSuspended(false);
    engine->SetSuspended(true);
    engine->SetSuspended(false);
    engine->Quit();
    // Two suspensions and one quit give three saves; a save on resuming would make it five.
    EXPECT_EQ(Journal(), (J{"save", "save", "save"}));
}

TEST_F(GameMainTest, SurvivesTheChangeToTheGameSceneAndDropsTheBusWhenDestroyed) {
    start();
    // The frame has to come before the scene change, because DontDestroy takes effect when it
    // starts and not when it is added.
    engine->Step(0.02f);  // DontDestroy starts
    SceneManager::LoadScene("GameScene 1");
    EXPECT_EQ(GameMain::Instance(), main);
    ObjectRef<GameObject> app(main->gameObject());
    Object::DestroyImmediate(app.get());
    // The application held the only strong reference to the receiver, so destroying it must
    // release the receiver too.
    EXPECT_TRUE(opener.expired());
    // fire() was never called in this test, so the handler stayed registered until the destruction
    // removed it.
    EXPECT_TRUE(handlers.empty());
}

} // namespace
