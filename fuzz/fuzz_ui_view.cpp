// UI templates from arbitrary JSON: building, laying out, hit testing, gathering draw items
// and pressing must never crash, whatever members, paths and values the template holds.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/loop/Input.h"
#include "engine/object/Template.h"
#include "engine/ui/CanvasRenderList.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UIComponents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace TesselEngine;
    // The static initialiser runs once per process, so the types are registered before the first
    // template is built and not again for each input.
    static bool init = [] {
        Debug::SetConsoleEnabled(false);
        UIComponents::RegisterAll();
        return true;
    }();
    (void)init;
    // The false turns exceptions off: malformed JSON comes back as a discarded value and the input
    // is skipped.
    auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    // Input state outlives this call, so it is reset at both ends; otherwise a touch could leak
    // into the next input.
    Input::Reset();
    Engine engine;
    GameObject* view = Object::Instantiate(Template::FromJson("Fuzz/View", std::move(json)));
    if (view) {
        std::vector<RaycastResult> hits;
        GraphicRaycaster::RaycastAll({540, 960}, hits);
        (void)CanvasRenderList::Gather();
        // One finger presses, drags by (60, 40) and lifts, with a frame after each phase.
        Input::InjectTouch(0, TouchPhase::Began, {540, 960});
        engine.Step(0.02f);
        Input::InjectTouch(0, TouchPhase::Moved, {600, 1000});
        engine.Step(0.02f);
        Input::InjectTouch(0, TouchPhase::Ended, {600, 1000});
        engine.Step(0.02f);
        Object::Destroy(view);
        engine.Step(0.02f);
    }
    Input::Reset();
    return 0;
}
