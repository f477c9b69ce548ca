// The desktop program: parses the command line, then runs the game headless or in a window.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "OnlineSetup.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace {

constexpr const char* kStartScene = "00.LoginScene";
constexpr double kDefaultHeadlessSeconds = 10.0;
constexpr float kHeadlessFrame = 1.0f / 60.0f;

// Boots the start scene and steps the clock for `seconds` of game time; returns the exit code.
int runStepped(double seconds, OnlineSetup& online) {
    TesselEngine::Engine engine;
    if (!TesselEngine::SceneManager::LoadScene(kStartScene)) {
        std::fprintf(stderr, "tunnelwork: the start scene %s could not be loaded\n", kStartScene);
        return 1;
    }
    online.Attach(engine);
    online.RunFor(engine, seconds, kHeadlessFrame);
    online.Report();
    std::printf("tunnelwork: ran %.1f s of game time headless, %lld frames, %zu objects\n",
                static_cast<double>(TesselEngine::Time::time()), static_cast<long long>(engine.frameCount()),
                engine.CountGameObjects());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Tunnelwork - an underground ant colony idle game"};
    bool headless = false;
    double runFor = -1.0;
    std::string dataDir;
    std::string serverUrl;
    bool offline = false;
    unsigned long long seed = 0;
    bool seedGiven = false;
    app.add_flag("--headless", headless, "Run without a window (the game clock is stepped)");
    app.add_option("--run-for", runFor, "Stop after this many seconds of game time")->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", dataDir, "Folder for saves and logs (default $XDG_DATA_HOME/tunnelwork)");
    app.add_option_function<unsigned long long>(
        "--seed",
        [&](unsigned long long v) {
            seed = v;
            seedGiven = true;
        },
        "Seed of the random source");
    app.add_option("--server", serverUrl, "Connection service to log in at (default: the embedded stand-in server)");
    app.add_flag("--offline", offline, "Start no login and open no connection");
    CLI11_PARSE(app, argc, argv);

    (void)seed;
    (void)seedGiven;
    if (!headless) std::printf("tunnelwork: the window arrives later; running headless for now\n");
    TesselEngine::Platform::Init(dataDir);
    OnlineSetup online;
    if (!online.Start(offline, serverUrl)) return 1;
    return runStepped(runFor < 0 ? kDefaultHeadlessSeconds : runFor, online);
}
