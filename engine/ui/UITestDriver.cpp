/*
 * Turns a hierarchy path or a screen point into injected touches and runs the engine over them.
 * Click resolves its path through ScreenCenter and hands the point to Tap. Tap and Drag inject one
 * touch phase and then step one frame of kFrame seconds, so a call returns after its frames have
 * run.
 */
#include "engine/ui/UITestDriver.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/loop/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderList.h"
#include "engine/ui/RectTransform.h"

namespace TesselEngine {

bool UITestDriver::ScreenCenter(std::string_view path, Vector2& out) {
    Canvas::ForceUpdateCanvases();
    GameObject* g = GameObject::Find(path);
    if (!g) return false;
    auto* rt = RectTransform::From(g->transform());
    if (!rt) return false;
    Canvas* canvas = g->GetComponentInParent<Canvas>();
    std::array<Vector2, 4> quad;
    if (!canvas || !CanvasRenderList::ScreenQuad(canvas, rt->GetWorldCorners(), quad)) return false;
    // Corners 0 and 2 are opposite, so their midpoint is the centre even when the rectangle is
    // turned on screen.
    out = (quad[0] + quad[2]) * 0.5f;
    return true;
}

bool UITestDriver::Click(Engine& engine, std::string_view path, int fingerId) {
    Vector2 p;
    if (!ScreenCenter(path, p)) {
        Debug::LogFormat(LogKind::Error, "UITestDriver: no UI element at '{0}'", path);
        return false;
    }
    Tap(engine, p, fingerId);
    return true;
}

void UITestDriver::Tap(Engine& engine, Vector2 p, int fingerId) {
    Input::InjectTouch(fingerId, TouchPhase::Began, p);
    engine.Step(kFrame);
    Input::InjectTouch(fingerId, TouchPhase::Ended, p);
    engine.Step(kFrame);
}

void UITestDriver::Drag(Engine& engine, Vector2 from, Vector2 to, int steps, int fingerId, bool release) {
    // At least one move also keeps the division by `steps` below away from zero.
    steps = std::max(steps, 1);
    Input::InjectTouch(fingerId, TouchPhase::Began, from);
    engine.Step(kFrame);
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps t is 0.25, 0.5, 0.75 and 1, so the last move lands on `to`.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Input::InjectTouch(fingerId, TouchPhase::Moved, from + (to - from) * t);
        engine.Step(kFrame);
    }
    // Without release no Ended is injected; the caller can go on with the same fingerId.
    if (release) {
        Input::InjectTouch(fingerId, TouchPhase::Ended, to);
        engine.Step(kFrame);
    }
}

} // namespace TesselEngine
