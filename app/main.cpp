// The desktop program: parses the command line, then runs the game headless or in a window.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <optional>
#include <string>

#include "GameBoot.h"
#include "OnlineSetup.h"
#include "ServicesSetup.h"
#include "core/app/GameConfig.h"
#include "world/guide/GuideManager.h"
#include "engine/loop/AppEvents.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/loop/Time.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/render/Drawing.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/UiFrameGatherer.h"
#include "engine/render/WorldFrameGatherer.h"

namespace {

constexpr double kDefaultHeadlessSeconds = 10.0;
constexpr float kHeadlessFrame = 1.0f / 60.0f;

// Boots the start scene and steps the clock for `seconds` of game time, or until SIGINT or
// SIGTERM asks to quit; either way the run ends through the quit path. Returns the exit code.
int runStepped(double seconds, OnlineSetup& online) {
    using namespace TesselEngine;
    Drawing::Set(false);  // no window: nothing draws the frames
    ServicesSetup services;  // outlives the engine, whose objects use it
    Engine engine;
    GameBoot boot;
    if (!boot.Start(engine, online)) return 1;
    services.Install(engine, false);
    online.RunFor(engine, seconds, kHeadlessFrame, [&engine] {
        AppEvents::PollSignals();
        return AppEvents::QuitRequested() || engine.quitRequested();
    });
    services.Report();
    boot.Quit(engine);
    online.Report();
    const TesselEngine::Scene* scene = TesselEngine::SceneManager::GetActiveScene();
    std::printf("tunnelwork: ran %.1f s of game time headless, %lld frames, %zu objects, scene %s\n",
                static_cast<double>(TesselEngine::Time::time()), static_cast<long long>(engine.frameCount()),
                engine.CountGameObjects(), scene ? scene->name().c_str() : "none");
    return 0;
}

// Opens the window and shows the game scene in real time until the window is closed (or
// `seconds` of game time have passed, when given); `screenshot` is written from the last frame.
int runWindow(double seconds, const std::string& screenshot, OnlineSetup& online) {
    using namespace TesselEngine;
    SdlWindow window;
    if (!window.Open(SdlWindow::Options{})) {
        std::fprintf(stderr, "tunnelwork: %s; run with --headless to play without a window\n",
                     window.lastError().c_str());
        return 1;
    }
    SdlRenderer renderer(window);
    SdlAudioBackend audio;
    // The game scene's audio manager plays the music and the effects.
    if (audio.Open()) Audio::SetBackend(&audio);

    ServicesSetup services;  // outlives the engine, whose objects use it
    Engine engine;
    GameBoot boot;
    if (!boot.Start(engine, online)) return 1;
    services.Install(engine, true);
    const int pauseListener = AppEvents::AddPauseListener([&](bool paused) { engine.SetSuspended(paused); });
    // One frame description for the whole run: each frame clears and regathers it in place.
    RenderFrame frame;
    engine.AddPhaseHook(FramePhase::Render, [&] {
        // What the scene's cameras see, then its canvases, over deep soil.
        frame.Clear();
        frame.background = {0.141f, 0.082f, 0.051f, 1.0f};
        WorldFrameGatherer::Gather(frame);
        UiFrameGatherer::Gather(frame);
        renderer.Render(frame);
    });
    const bool timed = seconds >= 0;
    bool shotAsked = false;
    engine.RunRealtime([&] {
        window.PumpEvents();
        AppEvents::PollSignals();
        if (AppEvents::QuitRequested()) return true;
        if (!timed || Time::time() < seconds) return false;
        // The screenshot is taken by the next frame drawn, however long that frame takes.
        if (!screenshot.empty() && !shotAsked) {
            renderer.RequestScreenshot(screenshot);
            shotAsked = true;
            return false;
        }
        return true;
    });
    boot.Quit(engine);
    AppEvents::RemoveListener(pauseListener);
    AppEvents::RestoreSignalHandlers();
    Audio::SetBackend(nullptr);
    if (!screenshot.empty() && !renderer.lastScreenshotOk()) {
        std::fprintf(stderr, "tunnelwork: the screenshot %s could not be written\n", screenshot.c_str());
        return 1;
    }
    std::printf("tunnelwork: window closed after %.1f s\n", static_cast<double>(Time::time()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Tunnelwork - an underground ant colony idle game"};
    bool headless = false;
    double runFor = -1.0;
    std::string dataDir;
    std::string screenshot;
    std::string serverUrl;
    bool offline = false;
    unsigned long long seed = 0;
    bool seedGiven = false;
    app.add_flag("--headless", headless, "Run without a window (the game clock is stepped)");
    app.add_option("--run-for", runFor, "Stop after this many seconds of game time")
        ->type_name("SECONDS")
        ->check(CLI::Validator(
            [](std::string& value) -> std::string {
                // A plain number of seconds, 0 or more; anything else gets one clear line.
                double seconds = 0.0;
                const char* begin = value.c_str();
                char* end = nullptr;
                errno = 0;
                seconds = std::strtod(begin, &end);
                if (end == begin || *end != '\0' || errno == ERANGE || !std::isfinite(seconds) || seconds < 0.0)
                    return "--run-for expects a number of seconds";
                return {};
            },
            "SECONDS"));
    app.add_option("--data-dir", dataDir, "Folder for saves and logs (default $XDG_DATA_HOME/tunnelwork)");
    app.add_option_function<unsigned long long>(
        "--seed",
        [&](unsigned long long v) {
            seed = v;
            seedGiven = true;
        },
        "Seed of the random source");
    app.add_option("--screenshot", screenshot, "With --run-for in a window: write the last frame to this PNG file");
    app.add_option("--server", serverUrl, "Connection service to log in at (default: the embedded stand-in server)");
    app.add_flag("--offline", offline, "Start no login and open no connection");
    std::string ads = "ready";
    app.add_option("--ads", ads, "Desktop ads: ready, never (none to show), fail (every show fails), skip (skipped)")
        ->check(CLI::IsMember({"ready", "never", "fail", "skip"}));
    bool debug = false;
    app.add_flag("--debug", debug, "Developer tools in the game scene: the debug panel and the frame rate");
    bool noTutorial = false;
    app.add_flag("--no-tutorial", noTutorial, "Development: run without the tutorial (no guided steps start)");
    CLI11_PARSE(app, argc, argv);
    GameConfig::IsDebug = debug;
    GuideManager::SetTutorialOn(!noTutorial);
    ServicesSetup::SetAdMode(ParseDesktopAdMode(ads).value_or(DesktopAdMode::Ready));

    // From here on SIGINT and SIGTERM ask the run to quit (saving on the way) instead of
    // killing it; the loops poll for them.
    TesselEngine::AppEvents::InstallSignalHandlers();
    // Before anything starts (the data folder, the embedded server): a window needs a display.
    if (!headless && !TesselEngine::SdlWindow::DisplayNamed()) {
        std::fprintf(stderr,
                     "tunnelwork: no display found (DISPLAY is not set); run with --headless to play without a window\n");
        return 1;
    }
    if (!GameBoot::PrepareProcess(dataDir, seedGiven ? std::optional<std::uint64_t>(seed) : std::nullopt)) return 1;
    OnlineSetup online;
    if (!online.Start(offline, serverUrl)) return 1;
    if (!headless) return runWindow(runFor, screenshot, online);
    return runStepped(runFor < 0 ? kDefaultHeadlessSeconds : runFor, online);
}
