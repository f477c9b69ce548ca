/*
 * Chooses the connection service the login uses, wires the network client into the engine and the
 * application object, and steps the game for timed runs. The calls build on each other: Start sets
 * the online flag and the service address, Attach creates the login manager, and Connect gives
 * that manager the message bus. An offline run leaves the flag false, so Attach and Connect return
 * at once and Report prints only a socket count.
 */
#include "OnlineSetup.h"

#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "StandinServer.h"
#include "core/app/GameConfig.h"
#include "core/app/GameMain.h"
#include "engine/base/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "net/actions/GameAction.h"
#include "net/transport/Net.h"
#include "net/login/NetworkManager.h"
#include "services/GameRecordSender.h"
#include "services/SaveStoreEventStatus.h"

namespace {
// Sockets this process holds open now (from /proc/self/fd).
int openSockets() {
    int n = 0;
    if (DIR* d = ::opendir("/proc/self/fd")) {
        // The entries "." and ".." are no links, so readlink fails on them and they are skipped.
        // The descriptor opendir itself holds points to a directory and is not counted either.
        while (dirent* e = ::readdir(d)) {
            char target[64] = {0};
            const std::string path = std::string("/proc/self/fd/") + e->d_name;
            // readlink writes no terminator, so the text is built from the returned length; a
            // target cut at 63 bytes still shows its prefix.
            const ssize_t len = ::readlink(path.c_str(), target, sizeof target - 1);
            if (len > 0 && std::string(target, static_cast<std::size_t>(len)).starts_with("socket:")) ++n;
        }
        ::closedir(d);
    }
    return n;
}
}  // namespace

OnlineSetup::OnlineSetup() = default;

OnlineSetup::~OnlineSetup() {
    // HasInstance is asked first because Instance() would otherwise be called just to close
    // nothing. Connections close before the embedded server at their other end stops.
    if (Net::HasInstance()) Net::Instance().CloseAll();
    GameAction::SetReplySink(nullptr);
    if (_server) _server->Stop();
}

bool OnlineSetup::Start(bool offline, const std::string& serverUrl) {
    if (offline) {
        std::printf("tunnelwork: network: offline, no login is started\n");
        return true;
    }
    _online = true;
    // With a named service no server object is made, so Report later leaves out the recorded
    // events.
    if (!serverUrl.empty()) {
        GameConfig::HttpIP = serverUrl;
        std::printf("tunnelwork: network: connection service %s\n", serverUrl.c_str());
        return true;
    }
    // The embedded server keeps the accounts it issued in the data folder, so a returning
    // player logs in with the account (and password) it was given, as with any server.
    standin::ServerOptions options;
    options.accountBook = TesselEngine::Application::persistentDataPath() + "/" + kAccountBook;
    _server = std::make_unique<standin::StandinServer>(options);
    if (!_server->Start()) {
        std::fprintf(stderr, "tunnelwork: the embedded stand-in server cannot start\n");
        return false;
    }
    GameConfig::HttpIP = _server->HttpBase();
    std::printf("tunnelwork: network: embedded stand-in server, connection service %s, master %s, branch %s\n",
                _server->HttpBase().c_str(), _server->MasterAddress().c_str(), _server->BranchAddress().c_str());
    return true;
}

void OnlineSetup::Attach(TesselEngine::Engine& engine, TesselEngine::GameObject& app) {
    if (!_online) return;
    Net::Instance().AttachTo(engine);
    GameMain::Wire().netClient = []() -> INetClient* { return &Net::Instance(); };
    _manager = app.AddComponent<NetworkManager>();
    _manager->SetAccount(&_account);
    // Analytics events carry the player's status from the save stores.
    GameRecordSender::SetStatusSource(std::make_shared<SaveStoreEventStatus>());
}

void OnlineSetup::Connect(GameMain* main) {
    if (!_online || !main || !_manager) return;
    _manager->SetMessageManager(main->Bus());
    // The sink can outlast the application object, so it keeps an ObjectRef and looks the object
    // up for each reply; once that gives null, the reply is refused with false.
    TesselEngine::ObjectRef<GameMain> app(main);
    GameAction::SetReplySink([app](Message msg) {
        GameMain* m = app.get();
        return m && m->sendMessageToClient(std::move(msg));
    });
}

void OnlineSetup::RunFor(TesselEngine::Engine& engine, double seconds, float dt,
                         const std::function<bool()>& stop) {
    // A part frame counts as a whole one: 0.05 s at 0.02 s a frame is about 2.5, so 3 frames run.
    // Taking off 1e-9 keeps a rounding error just above a whole number from adding a frame.
    const auto frames = static_cast<long long>(std::ceil(seconds / dt - 1e-9));
    for (long long i = 0; i < frames && !(stop && stop()); ++i) {
        // The network takes its turn inside the frame (the client's input-phase hook) and never
        // holds the frame up: a slow or silent server costs no wall time.
        engine.Step(dt);
    }
}

void OnlineSetup::Report() {
    if (!_online) {
        std::printf("tunnelwork: network: open sockets %d\n", openSockets());
        return;
    }
    std::printf("tunnelwork: login %s\n", NetworkManager::IsLoginSuccess() ? "succeeded" : "not finished");
    if (_server) {
        std::string ids;
        for (const auto& e : _server->Events()) ids += (ids.empty() ? "" : ",") + e.eventId;
        std::printf("tunnelwork: server recorded %zu events: %s\n", _server->Events().size(), ids.c_str());
        if (!_server->Events().empty()) {
            // The replace handler substitutes invalid UTF-8, where the default one would throw out
            // of the report.
            const std::string status =
                _server->Events().back().sub.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            std::printf("tunnelwork: status of the last event: %s\n", status.c_str());
        }
    }
}
