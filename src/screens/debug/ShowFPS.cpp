/*
 * Start sets the clock and label that Update relies on, or destroys the component outside debug
 * runs.
 */
#include "screens/debug/ShowFPS.h"

#include <fmt/format.h>

#include "core/app/GameConfig.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"
#include "screens/debug/DebugUi.h"

void ShowFPS::Awake() {
    TesselEngine::Application::SetTargetFrameRate(60);
    // Attaches the parent, not this object, since AttachToUiRoot ignores anything already
    // parented.
    if (TesselEngine::Transform* parent = transform()->parent()) DebugUi::AttachToUiRoot(parent->gameObject());
}

void ShowFPS::Start() {
    m_Last = TesselEngine::Time::realtimeSinceStartup();
    m_Label = GetComponent<TesselEngine::Text>();
    if (!GameConfig::IsDebug) {
        if (auto* t = m_Label.get()) t->SetText("");
        TesselEngine::Object::Destroy(this);
    }
}

void ShowFPS::Update() {
    ++m_Frames;
    const double now = TesselEngine::Time::realtimeSinceStartup();
    // Frames add up until the gap is long enough: 6 frames in 0.1 seconds give 60.
    if (now - m_Last < 0.1) return;
    fps = static_cast<float>(m_Frames / (now - m_Last));
    m_Frames = 0;
    m_Last = now;
    if (auto* t = m_Label.get()) t->SetText(fmt::format("FPS: {:.1f}", fps));
}
