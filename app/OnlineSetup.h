#pragma once
// The program's network side: which connection service the login talks to (the embedded
// stand-in server on loopback unless --server names another, none with --offline), the bus
// and client wiring, and a frame loop that takes real replies as they arrive between frames.
#include <functional>
#include <memory>
#include <string>

#include "net/login/UserInfoLoginAccount.h"

class GameMain;
namespace TesselEngine {
class Engine;
class GameObject;
}
namespace standin {
class StandinServer;
}
class NetworkManager;

class OnlineSetup {
public:
    OnlineSetup();
    ~OnlineSetup();

    // Decides and logs the choice; false when the embedded server cannot start.
    bool Start(bool offline, const std::string& serverUrl);
    // Puts the network client into the frame and the login process on the application
    // object `app` (before GameMain wakes there, so it finds the login state).
    void Attach(TesselEngine::Engine& engine, TesselEngine::GameObject& app);
    // Once GameMain is awake: replies and the login process use its bus.
    void Connect(GameMain* main);
    // Steps `seconds` of game time, or until `stop` (asked before every frame) says so. Replies
    // are taken as they have arrived at each frame; a frame never waits for the network.
    void RunFor(TesselEngine::Engine& engine, double seconds, float dt, const std::function<bool()>& stop);
    // Prints the login result and what the embedded server recorded.
    void Report();
    // Whether a login process runs in this run (false with --offline).
    bool Online() const { return _online; }

    // The embedded server's accounts, in the data folder.
    static constexpr const char* kAccountBook = "standin-accounts.json";

private:
    bool _online = false;
    std::unique_ptr<standin::StandinServer> _server;
    UserInfoLoginAccount _account;
    NetworkManager* _manager = nullptr;
};
