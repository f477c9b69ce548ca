#pragma once
// Connects the save of every changed store to the app's life cycle: the application object
// saves through UserDataRoot at pause and quit, and the engine follows the app's pause and
// quit events so the application object hears of them. While the game runs, the changed
// stores are also written every minute of real time, so a crash, a kill or a power cut loses
// at most that minute. Lives as long as the run's engine.
#include "data/persist/AutoSaveTimer.h"

namespace TesselEngine {
class Engine;
}

namespace Nq::Game::Data {

class SaveAtPauseAndQuit {
public:
    explicit SaveAtPauseAndQuit(TesselEngine::Engine& engine, AutoSaveTimer timer = AutoSaveTimer());
    ~SaveAtPauseAndQuit();
    SaveAtPauseAndQuit(const SaveAtPauseAndQuit&) = delete;
    SaveAtPauseAndQuit& operator=(const SaveAtPauseAndQuit&) = delete;

    // How many saves the timer has made.
    int autosaves() const { return m_autosaves; }

private:
    TesselEngine::Engine& m_engine;
    AutoSaveTimer m_timer;
    int m_pauseListener = 0;
    int m_quitListener = 0;
    int m_frameHook = 0;
    int m_autosaves = 0;
};

} // namespace Nq::Game::Data
