#include "data/persist/SaveAtPauseAndQuit.h"

#include "core/app/GameMain.h"
#include "data/persist/UserDataRoot.h"
#include "engine/loop/AppEvents.h"
#include "engine/loop/Engine.h"

namespace Nq::Game::Data {

SaveAtPauseAndQuit::SaveAtPauseAndQuit(TesselEngine::Engine& engine) {
    GameMain::Wire().saveDate = [] { UserDataRoot::Instance().SaveDate(); };
    // Both are idempotent in the engine, so a program that also forwards pause does not save twice.
    m_pauseListener = TesselEngine::AppEvents::AddPauseListener([&engine](bool paused) { engine.SetSuspended(paused); });
    m_quitListener = TesselEngine::AppEvents::AddQuitListener([&engine] { engine.Quit(); });
}

SaveAtPauseAndQuit::~SaveAtPauseAndQuit() {
    TesselEngine::AppEvents::RemoveListener(m_pauseListener);
    TesselEngine::AppEvents::RemoveListener(m_quitListener);
    GameMain::Wire().saveDate = nullptr;
}

} // namespace Nq::Game::Data
