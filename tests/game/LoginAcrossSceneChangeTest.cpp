// The login keeps hearing its replies across the change from the start scene to the game
// scene. A returning player whose account the server no longer knows is answered "NoRecord"
// with back-off until well after the loading screen has handed over to the game scene, then
// registers anew and logs in. Receivers of the start scene that unbind when their scene goes
// (the UI root's pop-up queue) must leave the login's binding alone, whether the application
// object woke before the start scene (as the program boots) or after its UI root.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "StandinServer.h"
#include "core/app/GameConfig.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/bus/ProtocolMessageDefine.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "net/actions/GameAction.h"
#include "net/login/MemoryLoginAccount.h"
#include "net/login/NetworkManager.h"
#include "net/transport/Net.h"
#include "support/UiTestSupport.h"
#include "uikit/load/SceneDefine.h"

namespace {

using namespace uitest;
using namespace std::chrono_literals;
using TesselEngine::GameObject;
using TesselEngine::SceneManager;

// A start scene with a UI root and a game scene that brings its own.
void RegisterGameScene() {
    SceneManager::RegisterSceneBuilder(SceneDefine::GameScene_1, [](TesselEngine::Scene&) {
        GameObject::Create("GameSceneMarker");
        if (GameObject* r = TesselEngine::Object::Instantiate("UI/UIRoot")) r->SetName("UIRoot");
    });
}

std::size_t CountLines(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

enum class BootOrder { ApplicationFirst, StartSceneFirst };

const char* NameOf(BootOrder o) {
    return o == BootOrder::ApplicationFirst ? "ApplicationFirst" : "StartSceneFirst";
}
void PrintTo(BootOrder o, std::ostream* os) {
    *os << NameOf(o);
}

class LoginAcrossSceneChange : public UiTest, public ::testing::WithParamInterface<BootOrder> {
protected:
    bool WithUIRoot() override { return false; }
    bool StepFirstFrame() override { return false; }

    void BeforeApp() override {
        server = std::make_unique<standin::StandinServer>(standin::ServerOptions{});
        ASSERT_TRUE(server->Start());
        GameConfig::HttpIP = server->HttpBase();
        GameConfig::MasterSeverIP.clear();
        GameConfig::BranchServerIP.clear();
        TesselEngine::SystemInfo::SetDeviceUniqueIdentifier("0123456789abcdef0123456789abcdef");
        TesselEngine::Application::SetInternetReachability(
            TesselEngine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Net::DestroyInstance();
        Net::Instance().SetClock([] { return TesselEngine::Time::timeAsDouble(); });
        netHook = Net::Instance().AttachTo(*engine);
        GameMain::Wire().netClient = []() -> INetClient* { return &Net::Instance(); };
        RegisterGameScene();
        // A saved account from before the server kept its accounts.
        account.passportId = "00000000deadbeef";
        account.password = "feedfacefeedface";
        account.firstLogin = false;
        if (GetParam() == BootOrder::StartSceneFirst) {
            ASSERT_TRUE(SceneManager::LoadScene(SceneDefine::LoginScene));
        }
    }

    void AddLoginProcess(GameObject& app) override {
        manager = app.AddComponent<NetworkManager>();
        manager->SetAccount(&account);
        appObject = &app;
    }

    void SetUp() override {
        UiTest::SetUp();
        ASSERT_NE(appObject.get(), nullptr);
        GameMain* main = appObject->GetComponent<GameMain>();
        ASSERT_NE(main, nullptr);
        // Connected the way the program connects the login once the application object is awake.
        manager->SetMessageManager(main->Bus());
        TesselEngine::ObjectRef<GameMain> app(main);
        GameAction::SetReplySink([this, app](Message msg) {
            if (msg.what == ProtocolMessageDefine::MS_GetDivideServerIP) ++branchReplies;
            GameMain* m = app.get();
            return m && m->sendMessageToClient(std::move(msg));
        });
        if (GetParam() == BootOrder::ApplicationFirst) {
            ASSERT_TRUE(SceneManager::LoadScene(SceneDefine::LoginScene));
        }
    }

    void TearDown() override {
        GameAction::SetReplySink(nullptr);
        if (engine) engine->RemovePhaseHook(netHook);
        Net::DestroyInstance();
        UiTest::TearDown();
        if (server) server->Stop();
        SceneManager::UnregisterSceneBuilder(SceneDefine::GameScene_1);
        GameConfig::MasterSeverIP.clear();
        GameConfig::BranchServerIP.clear();
        TesselEngine::Application::Reset();
        TesselEngine::SystemInfo::Reset();
    }

    // One frame; while requests are out, a short wait for the transports to report.
    void NetFrame() {
        Frame();
        if (Net::Instance().PendingCount() > 0) Net::Instance().WaitForActivity(20ms);
    }

    std::unique_ptr<standin::StandinServer> server;
    MemoryLoginAccount account;
    NetworkManager* manager = nullptr;
    TesselEngine::ObjectRef<GameObject> appObject;
    int netHook = 0;
    std::size_t branchReplies = 0;
};

TEST_P(LoginAcrossSceneChange, RepliesAfterTheChangeStillReachTheLoginUntilItSucceeds) {
    const std::string heard = "收到消息 " + std::to_string(ProtocolMessageDefine::MS_GetDivideServerIP);
    double changedAt = -1.0, loggedInAt = -1.0;
    std::size_t repliesBeforeChange = 0;
    for (int i = 0; i < 45 * 60 && loggedInAt < 0; ++i) {
        NetFrame();
        const double now = TesselEngine::Time::timeAsDouble();
        if (changedAt < 0 && GameObject::Find("GameSceneMarker")) {
            changedAt = now;
            repliesBeforeChange = branchReplies;
            EXPECT_EQ(CountLines(logs, heard), branchReplies) << "before the change";
        }
        if (NetworkManager::IsLoginSuccess()) loggedInAt = now;
    }
    ASSERT_GE(changedAt, 0.0) << "the loading screen handed over to the game scene";
    ASSERT_GE(loggedInAt, 0.0) << "the login finished";
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), SceneDefine::GameScene_1);
    EXPECT_GT(loggedInAt, changedAt);
    EXPECT_GT(branchReplies, repliesBeforeChange) << "a \"NoRecord\" answer came after the change";
    EXPECT_EQ(branchReplies, static_cast<std::size_t>(NetworkManager::NoRecordLimit));
    EXPECT_EQ(CountLines(logs, heard), branchReplies) << "every reply posted on the bus reached the login";
    EXPECT_EQ(account.forgotten, 1);
    EXPECT_NE(account.passportId, "00000000deadbeef");
    EXPECT_EQ(server->KnownAccounts(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Boot, LoginAcrossSceneChange,
                         ::testing::Values(BootOrder::ApplicationFirst, BootOrder::StartSceneFirst),
                         [](const ::testing::TestParamInfo<BootOrder>& p) { return std::string(NameOf(p.param)); });

// A receiver that counts the messages of one id.
class Probe : public IBindable {
public:
    bool isBindValid() override { return true; }
    const MessageHandlerTable& GetMessageHandlers() const override {
        static const MessageHandlerTable table =
            MessageHandlerTable("LoginAcrossSceneChange+Probe")
                .On(GameMessageDefine::End_Build_House, "Receive_End_Build_House_Message", &Probe::OnMessage);
        return table;
    }
    void OnMessage(Message&) { ++heard; }
    int heard = 0;
};

// A UI root that woke before any application object made one of its own; its pop-up queue
// took its bind id there. Going away, it must not unbind that id on the application object
// that is current by then, where the same number names another receiver.
class ForeignUnbind : public UiTest {
protected:
    bool WithUIRoot() override { return false; }
    void BeforeApp() override {
        uiRoot = MakeUIRoot();
        ASSERT_NE(uiRoot.get(), nullptr);
        stray = TesselEngine::Object::FindObjectOfType<GameMain>();
        ASSERT_NE(stray.get(), nullptr) << "the pop-up queue made an application object of its own";
    }
    TesselEngine::ObjectRef<GameObject> uiRoot;
    TesselEngine::ObjectRef<GameMain> stray;
};

TEST_F(ForeignUnbind, AnOwnerUnbindsOnlyOnTheBusThatGaveItsId) {
    GameMain* app = nullptr;
    for (GameMain* g : TesselEngine::Object::FindObjectsOfType<GameMain>())
        if (g != stray.get()) app = g;
    ASSERT_NE(app, nullptr);
    auto probe = std::make_shared<Probe>();
    const int id = app->bindToMessage(probe);
    ASSERT_EQ(id, 1) << "the same number as the pop-up queue's id on the other bus";

    TesselEngine::Object::DestroyImmediate(stray->gameObject());
    uiRoot->SetActive(false);  // the pop-up queue unbinds
    app->sendMessageToClient(MessageFactory::CreateMessage(GameMessageDefine::End_Build_House));
    EXPECT_EQ(probe->heard, 1);

    // Back on, it binds where it is now, and unbinds there and only its own id.
    uiRoot->SetActive(true);
    uiRoot->SetActive(false);
    app->sendMessageToClient(MessageFactory::CreateMessage(GameMessageDefine::End_Build_House));
    EXPECT_EQ(probe->heard, 2);
}

}  // namespace
