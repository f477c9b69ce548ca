#pragma once
// Drives the real UI as a player would, on a stepped engine: presses elements by scene path,
// reads labels, waits for views and for the pop-up queue, all without sleeping.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestDriver.h"
#include "uikit/popup/WindowManager.h"

namespace uitest {

class GameUiDriver {
public:
    static constexpr float kFrame = TesselEngine::UITestDriver::kFrame;

    explicit GameUiDriver(TesselEngine::Engine& engine) : engine_(engine) {}

    // One frame, or frames (of `dt`, a display frame unless said) until `seconds` of game time
    // have passed.
    void Frame() { engine_.Step(kFrame); }
    void Run(float seconds, float dt = kFrame) { engine_.RunFor(seconds, dt); }

    // Presses the active UI element at the scene path (press one frame, release the next).
    bool Click(std::string_view path) { return TesselEngine::UITestDriver::Click(engine_, path); }
    // The text of the label at the scene path (active objects only); nothing when there is none.
    static std::optional<std::string> ReadText(std::string_view path) {
        TesselEngine::GameObject* g = TesselEngine::GameObject::Find(path);
        if (!g) return std::nullopt;
        auto* t = g->GetComponent<TesselEngine::Text>();
        if (!t) return std::nullopt;
        return t->text();
    }
    static bool IsShown(std::string_view path) { return TesselEngine::GameObject::Find(path) != nullptr; }

    // Steps until the predicate holds, at most `limit` seconds; true when it held.
    bool StepUntil(const std::function<bool()>& done, float limit = 30.0f) {
        const int frames = static_cast<int>(limit / kFrame) + 1;
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Steps until an active object named `name` is in the scene ("TestPopupA(Clone)").
    bool WaitForView(std::string_view name, float limit = 30.0f) {
        return StepUntil([&] { return TesselEngine::GameObject::Find(name) != nullptr; }, limit);
    }
    // Steps until the pop-up queue has nothing pending or shown.
    bool StepUntilQueueIdle(float limit = 60.0f) {
        return StepUntil(
            [] {
                WindowManager* w = WindowManager::Instance();
                return !w || w->IsShowActOver();
            },
            limit);
    }

private:
    TesselEngine::Engine& engine_;
};

}  // namespace uitest
