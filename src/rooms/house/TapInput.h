#pragma once
// The world tap of this frame as the rooms and the customers read it: the first finger when one
// touches the screen, the mouse's left button otherwise.
#include "engine/loop/Input.h"
#include "engine/base/Math3D.h"

namespace Nq::Game {

struct TapInput {
    bool touch = false;  // read from the first finger
    bool down = false;   // pressed this frame
    bool up = false;     // released this frame
    TesselEngine::Vector3 pos{0.0f};
    int pointerId = -1;  // the finger for the UI's "over a UI object" check; -1 the mouse

    static TapInput Read() {
        using TesselEngine::Input;
        TapInput in;
        in.touch = Input::touchCount() > 0;
        if (in.touch) {
            const TesselEngine::Touch t = Input::GetTouch(0);
            in.down = t.phase == TesselEngine::TouchPhase::Began;
            in.up = t.phase == TesselEngine::TouchPhase::Ended;
            in.pos = TesselEngine::Vector3(t.position, 0.0f);
            in.pointerId = t.fingerId;
        } else {
            in.down = Input::GetMouseButtonDown(0);
            in.up = Input::GetMouseButtonUp(0);
            in.pos = Input::mousePosition();
        }
        return in;
    }
    // A press this frame that is not on a UI object.
    bool DownOnWorld() const { return down && !TesselEngine::Input::IsPointerOverGameObject(pointerId); }
};

}  // namespace Nq::Game
