/*
 * Turns touches into camera motion: a one-finger swipe moves the camera a fixed step along one
 * axis, and two moving fingers change the field of view. Update reads the touches and raises
 * IsMoveFlg with the swipe in deltaPos; LateUpdate uses both up and starts the tween.
 */
#include "world/camera/CameraCtrl.h"

#include <cmath>

#include "engine/loop/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/JsonProps.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/world/Camera.h"

using TesselEngine::Input;
using TesselEngine::Touch;
using TesselEngine::TouchPhase;

void CameraCtrl::Awake() {
    camera = GetComponent<TesselEngine::Camera>();
}

void CameraCtrl::ReadProperties(const nlohmann::json& props) {
    TesselEngine::Behaviour::ReadProperties(props);
    TesselEngine::JsonProps::Read(props, "rateSpeed", rateSpeed);
}

void CameraCtrl::Update() {
    const int touches = Input::touchCount();
    if (touches == 1) {
        const Touch t = Input::GetTouch(0);
        if (t.phase == TouchPhase::Began) proMovePos = t.position;
        if (t.phase == TouchPhase::Ended) {
            // x to the right, y downward.
            deltaPos = Vector2(t.position.x - proMovePos.x, -(t.position.y - proMovePos.y));
            // Compares the squared length, so a tap that drifts one unit or less isn't a swipe.
            // From (100, 200) to (130, 190) deltaPos is (30, 10).
            if (deltaPos.x * deltaPos.x + deltaPos.y * deltaPos.y > 1.0f) IsMoveFlg = true;
        }
    } else if (touches >= 2) {
        const Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
        if (t0.phase == TouchPhase::Moved && t1.phase == TouchPhase::Moved) {
            const float before = glm::length(oldPosition1 - oldPosition2);
            const float now = glm::length(t0.position - t1.position);
            // Each frame in which both fingers moved changes the view by one rateSpeed, however
            // far they travelled.
            if (TesselEngine::Camera* cam = camera.get())
                cam->SetFieldOfView(cam->fieldOfView() + (before < now ? rateSpeed : -rateSpeed));
            oldPosition1 = t0.position;
            oldPosition2 = t1.position;
        }
    }
}

void CameraCtrl::LateUpdate() {
    if (!IsMoveFlg) return;
    IsMoveFlg = false;
    // Stops a move still running before the position is read, so two tweens never pull at the
    // camera together.
    moveTw.Kill(false);
    if (!TesselEngine::TweenManager::Current()) return;
    const TesselEngine::Vector3 p = transform()->position();
    // The longer axis wins and a tie goes to y: (30, 10) moves x by kStep.
    if (std::fabs(deltaPos.x) > std::fabs(deltaPos.y))
        moveTw = TesselEngine::DOMoveX(*transform(), p.x + (deltaPos.x > 0.0f ? kStep : -kStep), kMoveTime);
    else
        moveTw = TesselEngine::DOMoveY(*transform(), p.y + (deltaPos.y > 0.0f ? kStep : -kStep), kMoveTime);
}
