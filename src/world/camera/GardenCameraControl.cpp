/*
 * Turns one-finger touches into sideways moves of the rig. The drag, glide and spring steps change
 * m_CameraOffset, and Update writes it to the transform once, at its end. A drag leaves its last
 * step in dragSpeed, which the glide spends after the release, while the spring pushes back what
 * lies outside the band. Drag and spring judge the band by x, read before the frame's changes, so
 * a correction answers the overshoot of the previous frame. MoveToPosition takes the transform
 * over with a tween and hands the arrival point back through m_CameraOffset.
 */
#include "world/camera/GardenCameraControl.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/base/Debug.h"
#include "engine/loop/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/JsonProps.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/world/Camera.h"

namespace Nq::Game {

using TesselEngine::Debug;
using TesselEngine::Input;
using TesselEngine::Touch;
using TesselEngine::TouchPhase;

namespace {
// A gliding step this small ends the glide.
constexpr float kGlideStop = 0.07f;
}  // namespace

void GardenCameraControl::Awake() {
    m_Camera = GetComponentInChildren<TesselEngine::Camera>(true);
    m_OriginPos = transform()->position();
    m_CameraOffset = fixVector = m_Camera ? m_Camera->transform()->position() : m_OriginPos;
}

void GardenCameraControl::ReadProperties(const nlohmann::json& props) {
    TesselEngine::Behaviour::ReadProperties(props);
    using TesselEngine::JsonProps;
    JsonProps::Read(props, "xMin", xMin);
    JsonProps::Read(props, "xMax", xMax);
    JsonProps::Read(props, "outoAttenSpeed", outoAttenSpeed);
    JsonProps::Read(props, "outBackSpeed", outBackSpeed);
    JsonProps::Read(props, "rangOutSize", rangOutSize);
}

GardenCameraControl::Vector3 GardenCameraControl::WorldAt(Vector2 screen) const {
    const TesselEngine::Camera* cam = m_Camera.get();
    // Without a camera each point maps to zero, so a drag measures no movement and the rig stays
    // put.
    return cam ? cam->ScreenToWorldPoint(Vector3(screen.x, screen.y, -1.0f)) : Vector3(0.0f);
}

// tmpDistance is set only when the result is true; inside the band it keeps an older value, so it
// may be read only after a true result.
bool GardenCameraControl::OutOfBand(float x) {
    const float left = m_OriginPos.x + xMin, right = m_OriginPos.x + xMax;
    if (x < left)
        tmpDistance = left - x;
    else if (x > right)
        tmpDistance = x - right;
    else
        return false;
    outMaxDistance = std::max(outMaxDistance, tmpDistance);
    return true;
}

void GardenCameraControl::Update() {
    const int touches = Input::touchCount();
    // 1. A gesture that starts on the user interface belongs to it, for as long as it lasts.
    if (Input::GetMouseButtonDown(0) || (touches > 0 && Input::GetTouch(0).phase == TouchPhase::Began))
        isUIblock = Input::IsPointerOverGameObject(-1);
    // 2.
    if (isUIblock) return;
    // A scripted move owns the rig until it ends; a gesture meanwhile is dropped.
    if (m_MoveTween.IsActive()) {
        // Clearing the single-finger flag makes a finger that is still down after the move set a
        // new anchor; measured from the old one, its first step would make the rig jump.
        isDrag = autoMove = m_IsSingleFinger = false;
        dragSpeed = Vector3(0.0f);
        return;
    }
    // Where the rig stood at the end of the previous frame.
    const float x = transform()->position().x;
    // 3.
    if (touches == 1) {
        const Touch t = Input::GetTouch(0);
        if (t.phase == TouchPhase::Began || !m_IsSingleFinger) {
            autoMove = false;
            isDrag = true;
            lastSingleTouchPosition = t.position;
        }
        if (t.phase == TouchPhase::Moved) DragStep(t.position, x);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            DragStep(t.position, x);
            autoMove = true;
            isDrag = false;
        }
        m_IsSingleFinger = true;
    }
    // 4.
    if (!isDrag) {
        Glide();
        SpringBack(x, TesselEngine::Time::deltaTime());
    }
    // The vertical part of a drag has gone into the offset too; pinning y and z here keeps the rig
    // on its line.
    m_CameraOffset.y = m_OriginPos.y;
    m_CameraOffset.z = m_OriginPos.z;
    transform()->SetPosition(m_CameraOffset);
}

void GardenCameraControl::DragStep(Vector2 p, float x) {
    // 1.
    dragSpeed = WorldAt(p) - WorldAt(lastSingleTouchPosition);
    dragSpeed.z = 0.0f;
    // 2. Damped by the overshoot of this moment: a rig pulled far out once must still follow
    // the finger later on.
    if (OutOfBand(x)) {
        // With rangOutSize 10, an overshoot of 4 gives 0.6, so a 2-unit drag moves the rig 1.2;
        // from an overshoot of 10 on the factor is 0.
        addSpeed = std::max(0.0f, 1.0f - tmpDistance / rangOutSize);
        m_CameraOffset -= dragSpeed * addSpeed;
    } else {
        m_CameraOffset -= dragSpeed;
    }
    // 3.
    const float left = m_OriginPos.x + xMin, right = m_OriginPos.x + xMax;
    if (x < left) m_CameraOffset.x += left - x;
    if (x > right) m_CameraOffset.x -= x - right;
    // 4.
    lastSingleTouchPosition = p;
}

void GardenCameraControl::Glide() {
    if (!autoMove) return;
    m_CameraOffset -= dragSpeed;
    // Applied once per frame: at 0.9 a speed of 0.1 falls to 0.09, 0.081, 0.0729 and 0.0656, so
    // the glide ends on its fourth frame.
    dragSpeed *= outoAttenSpeed;
    if (std::fabs(dragSpeed.x) < kGlideStop) autoMove = false;
}

void GardenCameraControl::SpringBack(float x, float dt) {
    const float left = m_OriginPos.x + xMin, right = m_OriginPos.x + xMax;
    if (x < left) {
        Debug::Log("left out range");
        m_CameraOffset.x += outBackSpeed * dt;
        // A zero speed also ends a running glide, at the next Glide call.
        dragSpeed = Vector3(0.0f);
        Debug::Log(">>>>>>>>>> left position0:" + std::to_string(m_CameraOffset.x));
        if (x < left - rangOutSize) m_CameraOffset.x += left - x;
    } else if (x > right) {
        m_CameraOffset.x -= outBackSpeed * dt;
        dragSpeed = Vector3(0.0f);
        if (x > right + rangOutSize) m_CameraOffset.x -= x - right;
    }
}

void GardenCameraControl::MoveToPosition(Vector3 toPosition, float duration, Action action) {
    const float left = m_OriginPos.x + xMin, right = m_OriginPos.x + xMax;
    const Vector3 here = transform()->position();
    // std::clamp needs its bounds in order, hence min and max. With a start x of 5 and a band of
    // -20 to 20, a request for 40 ends at 25.
    const Vector3 target(std::clamp(toPosition.x, std::min(left, right), std::max(left, right)), here.y, here.z);
    m_MoveTween.Kill(false);
    if (!TesselEngine::TweenManager::Current()) {
        // No tweens running: arrive at once.
        transform()->SetPosition(target);
        m_CameraOffset = target;
        if (action) action();
        return;
    }
    TesselEngine::ObjectRef<GardenCameraControl> self(this);
    m_MoveTween = TesselEngine::DOMove(*transform(), target, duration).OnComplete([self, target, action] {
        GardenCameraControl* me = self.get();
        if (!me) return;
        // Set before the action runs: the next Update writes this offset to the transform and
        // would otherwise throw the rig back to where the move began.
        me->m_CameraOffset = target;
        if (action) action();
    });
}

}  // namespace Nq::Game
