#pragma once
// Touches, the mouse, the keyboard and the pointer-over-UI test, as seen by the game for one
// frame.
//
// Nothing reads devices directly: the window backend (and tests) inject events, which are
// queued and applied together by BeginFrame() in the input phase, so every value stays the
// same for the whole frame. A touch that begins is reported Began for one frame, then Moved
// or Stationary; a touch that ends is reported Ended (or Canceled) for one frame and then
// disappears. Mouse button and key down/up are true only in the frame of the change.
//
// A finger or button never changes twice in one frame: when a press and its release arrive
// between two frames, the release (and everything queued after it) waits for the next
// frame, so quick taps and clicks are never lost.
//
// Positions are screen pixels, origin bottom-left (see Touch). Main thread only.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/loop/KeyCode.h"
#include "engine/loop/Touch.h"

namespace TesselEngine {

class Input {
public:
    static constexpr int kMouseButtons = 5;  // 0 primary, 1 secondary, 2 middle, 3-4 extra
    // A touch that began within this time and distance of the end of a short tap continues
    // its tap count; a press held longer than the time is not a tap.
    static constexpr double kMultiTapSeconds = 0.3;
    static constexpr float kMultiTapPixels = 40.0f;

    // Applies the queued events; call once per frame before anything reads input. The time
    // (seconds, any steadily increasing clock; the engine passes its unscaled time) only
    // serves tap counting. The overload without it reads the real clock.
    static void BeginFrame(double timeSeconds);
    static void BeginFrame();

    static int touchCount();
    static const std::vector<Touch>& touches();
    // Out of range: a Touch with fingerId -1 and phase Canceled, and a warning in the log.
    static Touch GetTouch(int index);

    // Out-of-range buttons read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Keys held, pressed and released this frame; None and out-of-range codes read false.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // z is always 0; a 3-vector so it goes straight into the cameras' screen-point calls.
    static glm::vec3 mousePosition();
    static glm::vec2 mouseScrollDelta();

    // When on (the default, since desktops have a mouse and rarely a touch screen) and no
    // real touch exists, a held primary button appears as touch 0 with fingerId 0: Began in
    // the frame of the press, Moved/Stationary while held, Ended in the frame of the release.
    // When a real finger arrives meanwhile, the mouse's touch steps aside until the next press.
    static void SetSimulateTouchWithMouse(bool on);
    static bool simulateTouchWithMouse();

    // Injection, for the window backend and tests; takes effect at the next BeginFrame.
    // Moved/Stationary for an unknown finger begins it; Ended/Canceled for one is ignored.
    static void InjectTouch(int fingerId, TouchPhase phase, glm::vec2 position);
    static void InjectMouseButton(int button, bool down);
    static void InjectMouseMove(glm::vec2 position);
    static void InjectScroll(glm::vec2 delta);
    // A key's press or release (the backend leaves out its auto-repeats).
    static void InjectKey(KeyCode key, bool down);

    // Filled by the UI toolkit: whether the pointer of that finger (-1: the mouse) is over a
    // UI element. Pass an empty function to remove it.
    static void SetPointerOverUIQuery(std::function<bool(int fingerId)> query);
    static bool IsPointerOverGameObject(int fingerId = -1);

    // Back to the start state: no touches, no buttons or keys, empty queue, no hook, simulation on.
    static void Reset();
};

} // namespace TesselEngine
