#pragma once
// What the event system knows about one pointer (a finger, or the mouse as id -1) and hands
// to every pointer handler. Objects are weak handles: a handler may destroy anything.
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/ui/RaycastResult.h"

namespace TesselEngine {

class PointerEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    // Mouse wheel movement of this frame.
    Vector2 scrollDelta{0.0f};
    // Presses in quick succession at one place count up (double tap = 2).
    int clickCount = 0;
    double clickTime = -1.0;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object under the pointer that received enter; the chain that got enter events.
    ObjectRef<GameObject> pointerEnter;
    std::vector<ObjectRef<GameObject>> hovered;
    // Receiver of down/up/click, the object actually hit at the press, and the drag receiver.
    ObjectRef<GameObject> pointerPress;
    ObjectRef<GameObject> rawPointerPress;
    ObjectRef<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    // Set by a handler that consumed the event (informational).
    bool used = false;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

} // namespace TesselEngine
