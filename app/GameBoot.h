#pragma once
// What every run of the program sets up around the engine, headless or in a window: the data
// folder, the random seed, the file log, the component types templates may name, the
// application object that the start scene finds awake, and the save at pause and quit.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class OnlineSetup;
namespace TesselEngine {
class Engine;
}
namespace NqLog {
class NQDebug;
}
namespace Nq::Game::Data {
class SaveAtPauseAndQuit;
}

class GameBoot {
public:
    // Process-wide facts, before any engine exists. False (with a message on stderr) when the
    // data folder cannot be made.
    static bool PrepareProcess(const std::string& dataDir, std::optional<std::uint64_t> seed);

    // Seconds of real time between saves of the changed stores while the game runs: a minute,
    // or for tests the value of the environment variable TW_AUTOSAVE_SECONDS.
    static double AutosaveInterval();

    GameBoot();
    ~GameBoot();
    GameBoot(const GameBoot&) = delete;
    GameBoot& operator=(const GameBoot&) = delete;

    // Wakes the application object, with the login process beside it when the run is online,
    // then loads the start scene. False when the start scene cannot be loaded.
    bool Start(TesselEngine::Engine& engine, OnlineSetup& online);
    // Ends the run the way a quit does: the application object saves every changed store.
    void Quit(TesselEngine::Engine& engine);

    static constexpr const char* kStartScene = "00.LoginScene";
    // The tutorial's object: the guide camera "Camera" and the 3-D finger "Finger".
    static constexpr const char* kGuideManagerTemplate = "Guide/GuideManager";

private:
    std::unique_ptr<NqLog::NQDebug> log_;
    std::unique_ptr<Nq::Game::Data::SaveAtPauseAndQuit> save_;
    bool quit_ = false;
};
