#pragma once
// Presses UI elements the way a finger would, for tests and headless scripts: it finds the
// object by its full path (active objects only), takes the screen centre of its rectangle,
// injects the touch through Input and steps the engine's frames.
#include <string_view>

#include "engine/base/Math3D.h"

namespace TesselEngine {

class Engine;

class UITestDriver {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Screen centre of the object at `path`; false when it is missing, not a UI element or
    // on a canvas without a screen mapping.
    static bool ScreenCenter(std::string_view path, Vector2& out);
    // Press in one frame, release in the next. False (with an error logged) when the object
    // cannot be found or placed.
    static bool Click(Engine& engine, std::string_view path, int fingerId = 0);
    // Press at a screen point, release in the next frame.
    static void Tap(Engine& engine, Vector2 screenPoint, int fingerId = 0);
    // Press at `from`, move in `steps` frames to `to`, release there.
    static void Drag(Engine& engine, Vector2 from, Vector2 to, int steps = 10, int fingerId = 0, bool release = true);
};

} // namespace TesselEngine
