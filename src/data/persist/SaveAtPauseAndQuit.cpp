#include "data/persist/SaveAtPauseAndQuit.h"

#include "core/app/GameMain.h"
#include "data/persist/UserDataRoot.h"
#include "engine/base/Debug.h"
#include "engine/loop/AppEvents.h"
#include "engine/loop/Engine.h"

namespace Nq::Game::Data {

SaveAtPauseAndQuit::SaveAtPauseAndQuit(TesselEngine::Engine& engine, AutoSaveTimer timer)
    : m_engine(engine), m_timer(std::move(timer)) {
    GameMain::Wire().saveDate = [] { UserDataRoot::Instance().SaveDate(); };
    // Both are idempotent in the engine, so a program that also forwards pause does not save twice.
    m_pauseListener = TesselEngine::AppEvents::AddPauseListener([&engine](bool paused) { engine.SetSuspended(paused); });
    m_quitListener = TesselEngine::AppEvents::AddQuitListener([&engine] { engine.Quit(); });
    // At the end of a frame, when the frame's changes are all made.
    m_frameHook = engine.AddPhaseHook(TesselEngine::FramePhase::EndOfFrame, [this] {
        if (!m_timer.Due()) return;
        UserDataRoot::Instance().SaveDate();
        ++m_autosaves;
        TesselEngine::Debug::Log("[SaveAtPauseAndQuit] autosave: the changed stores are written");
    });
    TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Log,
                                   "[SaveAtPauseAndQuit] the changed stores are saved every {0} s of real time",
                                   m_timer.interval());
}

SaveAtPauseAndQuit::~SaveAtPauseAndQuit() {
    m_engine.RemovePhaseHook(m_frameHook);
    TesselEngine::AppEvents::RemoveListener(m_pauseListener);
    TesselEngine::AppEvents::RemoveListener(m_quitListener);
    GameMain::Wire().saveDate = nullptr;
}

} // namespace Nq::Game::Data
