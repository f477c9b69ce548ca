#pragma once
// The end-to-end fixture of the login, transport and analytics tests: an engine stepped by
// the test, the in-process stand-in server, the bus, the network client on the engine's
// game clock and the login process on an application object.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StandinServer.h"
#include "core/app/GameConfig.h"
#include "core/app/INetClient.h"
#include "core/bus/MessageManager.h"
#include "engine/loop/Application.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/loop/Time.h"
#include "net/actions/GameAction.h"
#include "net/login/MemoryLoginAccount.h"
#include "net/transport/Net.h"
#include "net/login/NetworkManager.h"

namespace LoginTests {

using namespace std::chrono_literals;
using standin::Endpoint;
using standin::Faults;
using standin::Transport;

// A frame of play may take this long at most; a blocking connect, send or receive would
// stall for a second or more. (A frame is 16.7 ms; the margin is for loaded test machines.)
constexpr auto kFrameBudget = std::chrono::milliseconds(100);

// The network client with the game time of every request it is handed.
class TimedNetClient : public INetClient {
public:
    struct Sent {
        int actionId;
        double gameTime;
    };
    void SetUrl(const std::string& url, NetServerType serverType) override { Net::Instance().SetUrl(url, serverType); }
    void Send(int actionId, const std::any& actionParam, NetServerType serverType, bool bShowLoading) override {
        sent.push_back({actionId, TesselEngine::Time::timeAsDouble()});
        Net::Instance().Send(actionId, actionParam, serverType, bShowLoading);
    }
    // Game times of the requests of one action, in order.
    std::vector<double> TimesOf(int actionId) const {
        std::vector<double> out;
        for (const auto& s : sent)
            if (s.actionId == actionId) out.push_back(s.gameTime);
        return out;
    }
    std::vector<Sent> sent;
};

class LoginFixture : public ::testing::Test {
protected:
    explicit LoginFixture(Transport transport = Transport::Http) : transport_(transport) {}

    void SetUp() override {
        TesselEngine::Debug::SetConsoleEnabled(std::getenv("TW_NET_LOG") != nullptr);
        standin::ServerOptions options;
        options.transport = transport_;
        server = std::make_unique<standin::StandinServer>(options);
        ASSERT_TRUE(server->Start());
        GameConfig::HttpIP = server->HttpBase();
        GameConfig::MasterSeverIP.clear();
        GameConfig::BranchServerIP.clear();
        TesselEngine::SystemInfo::SetDeviceUniqueIdentifier("0123456789abcdef0123456789abcdef");
        TesselEngine::Application::SetInternetReachability(
            TesselEngine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Net::DestroyInstance();
        Net& net = Net::Instance();
        net.SetClock([] { return TesselEngine::Time::timeAsDouble(); });
        net.AttachTo(engine);
        errors.clear();
        net.NetErrorCallback = [this](Net::eNetError, int actionId, const std::string& msg) {
            errors.push_back(std::to_string(actionId) + ":" + msg);
        };
        bus.SetNetClientProvider([this] { return &timed; });
        GameAction::SetReplySink([this](Message msg) {
            busMessages.push_back(msg.what);
            return bus.sendMsgToMainThread(std::move(msg));
        });
    }

    void TearDown() override {
        if (app) TesselEngine::Object::DestroyImmediate(app);
        app = nullptr;
        manager = nullptr;
        Net::DestroyInstance();
        GameAction::SetReplySink(nullptr);
        server->Stop();
        GameConfig::MasterSeverIP.clear();
        GameConfig::BranchServerIP.clear();
        TesselEngine::Application::Reset();
        TesselEngine::SystemInfo::Reset();
        TesselEngine::Debug::SetConsoleEnabled(true);
    }

    // The login process beside a new application object; it starts at the next frame.
    NetworkManager& StartLogin(ILoginAccount* with = nullptr) {
        app = TesselEngine::GameObject::Create("GameMain");
        manager = app->AddComponent<NetworkManager>();
        manager->SetMessageManager(&bus);
        manager->SetAccount(with ? with : &account);
        return *manager;
    }

    void StopLogin() {
        if (app) TesselEngine::Object::DestroyImmediate(app);
        app = nullptr;
        manager = nullptr;
    }

    // One frame of `dt` game seconds, timed.
    void Frame(float dt) {
        const auto t0 = std::chrono::steady_clock::now();
        engine.Step(dt);
        const auto took = std::chrono::steady_clock::now() - t0;
        maxFrame = std::max(maxFrame, std::chrono::duration_cast<std::chrono::microseconds>(took));
    }

    // Steps frames until `done` holds or `gameSeconds` have passed. Between frames, while
    // requests are out, it waits at most `wait` for the transports to report something.
    // (The waits end as soon as a transport has news; they are not counted as frame time.)
    bool PumpUntil(const std::function<bool()>& done, double gameSeconds, float dt = 0.05f,
                   std::chrono::milliseconds wait = 20ms) {
        const double until = TesselEngine::Time::timeAsDouble() + gameSeconds;
        const auto realCap = std::chrono::steady_clock::now() + 60s;
        while (TesselEngine::Time::timeAsDouble() < until && std::chrono::steady_clock::now() < realCap) {
            Frame(dt);
            if (done()) return true;
            // Unasked pushes can arrive at any time: a short wait even with nothing out.
            Net::Instance().WaitForActivity(Net::Instance().PendingCount() > 0 ? wait : std::min(wait, 5ms));
        }
        return done();
    }

    void PumpGameTime(double seconds, std::chrono::milliseconds wait = 1ms) {
        PumpUntil([] { return false; }, seconds, 0.05f, wait);
    }

    // The game-server and environment requests, without heartbeats and events.
    std::vector<std::string> LoginTrail() const {
        std::vector<std::string> out;
        for (const auto& r : server->Requests()) {
            if (r.endpoint == Endpoint::Environment) {
                out.push_back("environment");
            } else if (r.actionId != 1 && r.actionId != 19804) {
                out.push_back(std::to_string(r.actionId));
            }
        }
        return out;
    }

    std::size_t CountEvents(const std::string& id) const {
        const auto events = server->Events();
        return static_cast<std::size_t>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.eventId == id; }));
    }

    Transport transport_;
    TesselEngine::Engine engine;
    std::unique_ptr<standin::StandinServer> server;
    MessageManager bus;
    TimedNetClient timed;
    MemoryLoginAccount account;
    TesselEngine::GameObject* app = nullptr;
    NetworkManager* manager = nullptr;
    std::vector<std::string> errors;
    std::vector<int> busMessages;
    std::chrono::microseconds maxFrame{0};
};

}  // namespace LoginTests
