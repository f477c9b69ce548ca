#pragma once
// Connects the save of every changed store to the app's life cycle: the application object
// saves through UserDataRoot at pause and quit, and the engine follows the app's pause and
// quit events so the application object hears of them. Lives as long as the run's engine.
namespace TesselEngine {
class Engine;
}

namespace Nq::Game::Data {

class SaveAtPauseAndQuit {
public:
    explicit SaveAtPauseAndQuit(TesselEngine::Engine& engine);
    ~SaveAtPauseAndQuit();
    SaveAtPauseAndQuit(const SaveAtPauseAndQuit&) = delete;
    SaveAtPauseAndQuit& operator=(const SaveAtPauseAndQuit&) = delete;

private:
    int m_pauseListener = 0;
    int m_quitListener = 0;
};

} // namespace Nq::Game::Data
