/*
 * Each frame turns touches and wheel turns into a wanted position, m_CameraOffset, and a wanted
 * zoom, preDistance, then writes them to the transform and the camera. Dragging, gliding and
 * springing back all edit m_CameraOffset and share dragSpeed, so their order within Update
 * matters. InitCaream has to run after Awake, because it offsets the start position recorded
 * there. Scripted moves drive the same transform and camera through tweens, with pause raised so
 * that Update does not write over them, and store their end values on completion.
 */
#include "world/MapCameraControl.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Debug.h"
#include "engine/loop/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/JsonProps.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/world/Camera.h"
#include "world/MapManager.h"

namespace Nq::Game {

using TesselEngine::Debug;
using TesselEngine::Input;
using TesselEngine::Touch;
using TesselEngine::TouchPhase;

namespace {
// A gliding step this small on both axes ends the glide.
constexpr float kGlideStop = 0.07f;
// The part of a wheel step carried into the zoom bounce, so the wheel overshoots about as
// gently as a pinch does.
constexpr float kWheelBounceShare = 0.1f;

// An edge is corrected only on the side of the frame it has passed: a view lying wholly to one
// side of the frame must come back to that side, not jump across to the other.
bool PastTop(const MapCameraControl::Rect& f, float upY) {
    // The frame is half open like Rect::Contains: its upper limit already counts as passed, though
    // the correction there is zero.
    return upY >= f.y + f.height;
}
bool PastBottom(const MapCameraControl::Rect& f, float downY) {
    return downY < f.y;
}
bool PastRight(const MapCameraControl::Rect& f, float rightX) {
    return rightX >= f.x + f.width;
}
}  // namespace

void MapCameraControl::Awake() {
    m_Camera = GetComponent<TesselEngine::Camera>();
    m_OriginPos = transform()->position();
    // Update writes m_CameraOffset to the transform, so without this seed the camera would jump to
    // the world origin.
    m_CameraOffset = fixVector = m_OriginPos;
    if (TesselEngine::Camera* cam = m_Camera.get()) {
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(distance);
    }
}

bool MapCameraControl::IsCameraEnable() const {
    const TesselEngine::Camera* cam = m_Camera.get();
    return cam && cam->enabled();
}

void MapCameraControl::SetCameraVisiable(bool isVisiable) {
    TesselEngine::Camera* cam = m_Camera.get();
    if (!cam || cam->enabled() == isVisiable) return;
    cam->SetEnabled(isVisiable);
}

void MapCameraControl::InitCaream(int mapId, int branchId) {
    m_CurMapId = mapId;
    m_CurBranchId = branchId;
    // Branch views lie 200 units apart along x, counted from the recorded start so that repeated
    // calls do not add up. Branch 1 gets 0, branch 3 gets 200 * 3 - 200 = 400.
    transform()->SetPosition(m_OriginPos + Vector3(200.0f * static_cast<float>(branchId) - 200.0f, 0.0f, 0.0f));
    MapManager* map = MapManager::Instance();
    topPos = map ? map->GetMapTopPos(branchId) : nullptr;
    bottomPos = map ? map->GetMapBottomPos(branchId) : nullptr;
    leftPos = map ? map->GetMapLeftPos(branchId) : nullptr;
    rightPos = map ? map->GetMapRightPos(branchId) : nullptr;
    // Drops any zoom still wanted. The default preDistance of 5 lies below the default minDistance
    // of 7, so left alone it would make ZoomStep start a bounce.
    preDistance = distance;
    m_CameraOffset = fixVector = transform()->position();
    m_RangBound = Rect{};
    if (topPos && bottomPos && leftPos && rightPos) {
        const Vector3 t = topPos->position(), b = bottomPos->position(), l = leftPos->position(),
                      r = rightPos->position();
        // The hard frame is the bounds widened by rangOutSize on each side. With margins of 0,
        // bounds from -30 to 30 and a rangOutSize of 10, x is -40 and width is 80, which puts the
        // right limit at 40.
        m_RangBound.x = l.x - rangOutSize - xMin;
        m_RangBound.y = b.y - rangOutSize - yMin;
        m_RangBound.width = (r.x - l.x) + 2.0f * rangOutSize + xMax + xMin;
        m_RangBound.height = (t.y - b.y) + 2.0f * rangOutSize + yMax + yMin;
    } else {
        Debug::LogError("MapCameraControl: branch " + std::to_string(branchId) +
                        " has no camera bounds; the view is not held");
    }
}

// --- per frame ---

void MapCameraControl::Update() {
    // During a scripted move the position written at the end of this method would undo the tween's
    // progress.
    if (pause) return;
    TesselEngine::Camera* cam = m_Camera.get();
    if (!cam) return;
    const int touches = Input::touchCount();
    const float wheel = Input::mouseScrollDelta().y;
    // 1. A gesture that starts on the user interface belongs to it; so does a wheel turn over it.
    if (Input::GetMouseButtonDown(0) || (touches > 0 && Input::GetTouch(0).phase == TouchPhase::Began) || wheel != 0.0f)
        isUIblock = Input::IsPointerOverGameObject(-1);
    // 2.
    if (isUIblock) return;
    // isUIblock keeps its answer until the next press or wheel turn, so a gesture begun on the
    // interface stays ignored after the finger slides off it. Gliding and springing back wait as
    // well.
    const float dt = TesselEngine::Time::deltaTime();
    if (touches == 1) {
        // 3.
        const Touch t = Input::GetTouch(0);
        // When one of two fingers lifts, the other has no Began phase. The cleared
        // m_IsSingleFinger starts the drag instead; otherwise the first step would be measured
        // from an old position and the map would jump.
        if (t.phase == TouchPhase::Began || !m_IsSingleFinger) {
            autoMove = false;
            isDrag = true;
            lastSingleTouchPosition = t.position;
        }
        if (t.phase == TouchPhase::Moved) DragStep(t.position);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            // This last step also sets the speed of the glide, which begins in this same frame. A
            // finger lifted exactly where it was last seen gives a zero step and so no glide.
            DragStep(t.position);
            autoMove = true;
            isDrag = false;
        }
        m_IsSingleFinger = true;
    } else if (touches >= 2) {
        // 4. Fresh finger positions also when both fingers came down together.
        const Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
        // On the frame of a seed PinchStep compares the positions with themselves, so a pinch
        // begins with a step of zero.
        if (m_IsSingleFinger || t0.phase == TouchPhase::Began || t1.phase == TouchPhase::Began) {
            oldPosition1 = t0.position;
            oldPosition2 = t1.position;
        }
        if (t0.phase == TouchPhase::Moved || t1.phase == TouchPhase::Moved) PinchStep(t0.position, t1.position, dt);
        m_IsSingleFinger = false;
    }
    if (wheel != 0.0f) WheelStep(wheel);
    // 5.
    if (!isDrag) {
        // The spring comes second so that it can correct what the glide has just added and clear
        // dragSpeed on an axis that is out of bounds.
        InertiaStep();
        SpringBackStep(dt);
    }
    // Code that moves the transform by other means must also set m_CameraOffset, or the next
    // unpaused frame puts the camera back.
    transform()->SetPosition(m_CameraOffset);
    ZoomStep();
}

// Samples the middle of each screen side, with screen y growing upward. The result describes the
// camera where its transform stands now, not a m_CameraOffset changed earlier in the same frame.
MapCameraControl::Edges MapCameraControl::MeasureEdges() const {
    Edges e{};
    const TesselEngine::Camera* cam = m_Camera.get();
    if (!cam) return e;
    const float w = static_cast<float>(TesselEngine::Screen::width());
    const float h = static_cast<float>(TesselEngine::Screen::height());
    auto at = [&](float x, float y) {
        const Vector3 p = cam->ScreenToWorldPoint(Vector3(x, y, 0.0f));
        return Vector2(p.x, p.y);
    };
    e.up = at(w / 2.0f, h);
    e.down = at(w / 2.0f, 0.0f);
    e.left = at(0.0f, h / 2.0f);
    e.right = at(w, h / 2.0f);
    return e;
}

bool MapCameraControl::EdgeBeyond(const Edges& e) {
    upScreenPos = e.up;
    downScreenPos = e.down;
    leftScreenPos = e.left;
    rightScreenPos = e.right;
    if (!topPos || !bottomPos || !leftPos || !rightPos) return false;
    const float top = topPos->position().y + yMax, bottom = bottomPos->position().y + yMin;
    const float left = leftPos->position().x + xMin, right = rightPos->position().x + xMax;
    // The first edge found past its bound decides, in the order top, bottom, left, right. In a
    // corner past both top and left, only the distance past the top is taken.
    if (e.up.y > top) {
        outMaxDistance = e.up.y - top;
        return true;
    }
    if (e.down.y < bottom) {
        outMaxDistance = bottom - e.down.y;
        return true;
    }
    if (e.left.x < left) {
        outMaxDistance = std::max(outMaxDistance, left - e.left.x);
        Debug::Log("left out range");
        return true;
    }
    if (e.right.x > right) {
        outMaxDistance = std::max(outMaxDistance, e.right.x - right);
        return true;
    }
    return false;
}

void MapCameraControl::ClampToFrame(const Edges& e) {
    if (!topPos || !bottomPos || !leftPos || !rightPos) return;
    const Rect& f = m_RangBound;
    fixVector = m_CameraOffset;
    // Shifts the camera by exactly the overshoot: with the frame's top at 50 and the view's top at
    // 53, y drops by 3. At the bottom the difference is negative, so subtracting it raises the
    // camera.
    if (PastTop(f, e.up.y)) fixVector.y -= e.up.y - (f.y + f.height);
    if (PastBottom(f, e.down.y)) fixVector.y -= e.down.y - f.y;
    if (e.left.x < leftPos->position().x + xMin - rangOutSize) fixVector.x -= e.left.x - f.x;
    if (PastRight(f, e.right.x)) {
        fixVector.x -= e.right.x - (f.x + f.width);
        Debug::Log(">>>>>>>>>> right position");
    }
    m_CameraOffset = fixVector;
}

void MapCameraControl::DragStep(Vector2 p) {
    TesselEngine::Camera* cam = m_Camera.get();
    // Both points go through the same camera state, so their difference is the finger's travel in
    // world units at the current zoom. The caller has already checked that the camera exists.
    const Vector3 a = cam->ScreenToWorldPoint(Vector3(lastSingleTouchPosition, -1.0f));
    const Vector3 b = cam->ScreenToWorldPoint(Vector3(p, -1.0f));
    dragSpeed = Vector3(b.x - a.x, b.y - a.y, 0.0f);
    const Edges e = MeasureEdges();
    if (EdgeBeyond(e)) {
        // Damping grows with the distance past the bound: 4 units past the top with a rangOutSize
        // of 10 leaves 0.6 of the step, and 10 or more leaves none. A rangOutSize of 0 has no soft
        // zone, and the test avoids dividing by it.
        addSpeed = rangOutSize > 0.0f ? std::max(0.0f, 1.0f - outMaxDistance / rangOutSize) : 0.0f;
        m_CameraOffset -= dragSpeed * addSpeed;
    } else {
        // The camera moves against the finger, which makes the map follow it.
        m_CameraOffset -= dragSpeed;
    }
    ClampToFrame(e);
    lastSingleTouchPosition = p;
}

void MapCameraControl::InertiaStep() {
    if (!autoMove) return;
    m_CameraOffset -= dragSpeed;
    // dragSpeed is a distance per frame and decays per frame, whatever the frame time. At the
    // default 0.9 a glide of 1 unit a frame falls below kGlideStop on its 26th step.
    dragSpeed *= outoAttenSpeed;
    if (std::fabs(dragSpeed.x) < kGlideStop && std::fabs(dragSpeed.y) < kGlideStop) autoMove = false;
}

void MapCameraControl::SpringBackStep(float dt) {
    if (!topPos || !bottomPos || !leftPos || !rightPos) return;
    const Edges e = MeasureEdges();
    upScreenPos = e.up;
    downScreenPos = e.down;
    leftScreenPos = e.left;
    rightScreenPos = e.right;
    const Rect& f = m_RangBound;
    fixVector = m_CameraOffset;
    const Vector3 top = topPos->position(), bottom = bottomPos->position(), left = leftPos->position(),
                  right = rightPos->position();
    // A view taller or wider than the bounds cannot spring back into them on that axis: it is
    // held centred between them, instead of swinging from one edge to the other.
    const bool tall = e.up.y > top.y + yMax && e.down.y < bottom.y + yMin;
    const bool wide = e.left.x < left.x + xMin && e.right.x > right.x + xMax;
    if (tall) {
        // The last term keeps the camera's own offset from the centre of its view. With bounds
        // from 0 to 20, view edges at -5 and 35 and the camera at 15, the result is 10 + (15 - 15)
        // = 10.
        fixVector.y = ((top.y + yMax) + (bottom.y + yMin)) / 2.0f + (fixVector.y - (e.up.y + e.down.y) / 2.0f);
        dragSpeed = Vector3(dragSpeed.x, 0.0f, 0.0f);
    } else if (e.up.y > top.y + yMax) {
        // Returns at a steady rate: 30 units a second over a 0.02 second frame is 0.6 units.
        // Clearing dragSpeed on this axis alone lets a glide along the other one go on.
        fixVector.y -= outBackSpeed * dt;
        dragSpeed = Vector3(dragSpeed.x, 0.0f, 0.0f);
        if (PastTop(f, e.up.y)) fixVector.y -= e.up.y - (f.y + f.height);
    } else if (e.down.y < bottom.y + yMin) {
        fixVector.y += outBackSpeed * dt;
        dragSpeed = Vector3(dragSpeed.x, 0.0f, 0.0f);
        if (PastBottom(f, e.down.y)) fixVector.y -= e.down.y - f.y;
    }
    if (wide) {
        fixVector.x = ((left.x + xMin) + (right.x + xMax)) / 2.0f + (fixVector.x - (e.left.x + e.right.x) / 2.0f);
        dragSpeed = Vector3(0.0f, dragSpeed.y, 0.0f);
    } else if (e.left.x < left.x + xMin) {
        fixVector.x += outBackSpeed * dt;
        dragSpeed = Vector3(0.0f, dragSpeed.y, 0.0f);
        if (e.left.x < left.x + xMin - rangOutSize) fixVector.x -= e.left.x - f.x;
        Debug::Log(">>>>>>>>>> left position0:" + std::to_string(fixVector.x));
    } else if (e.right.x > right.x + xMax) {
        fixVector.x -= outBackSpeed * dt;
        dragSpeed = Vector3(0.0f, dragSpeed.y, 0.0f);
        if (PastRight(f, e.right.x)) fixVector.x -= e.right.x - (f.x + f.width);
    }
    m_CameraOffset = fixVector;
}

void MapCameraControl::PinchStep(Vector2 p1, Vector2 p2, float dt) {
    const float dNow = glm::length(p1 - p2);
    const float dOld = glm::length(oldPosition1 - oldPosition2);
    if (!isScaleTween) {
        // Spreading the fingers makes this positive and zooms in. A spread of 50 pixels at a
        // scaleFactor of 2 and a dt of 0.02 gives 50 * 2 * 0.02 * 0.5 = 1 unit.
        addDistance = (dNow - dOld) * scaleFactor * dt * 0.5f;
        // The floor is minOffsetDistance, by default lower than minDistance, so the wanted zoom
        // can overshoot the limit and set off the bounce in ZoomStep.
        preDistance = std::max(preDistance - addDistance, minOffsetDistance);
    }
    // Stored during a bounce too, so that a pinch still held when it ends does not apply the whole
    // spread at once.
    oldPosition1 = p1;
    oldPosition2 = p2;
}

// The wheel turned away from the player zooms in, like spreading two fingers.
void MapCameraControl::WheelStep(float notches) {
    if (isScaleTween) return;
    const float step = notches * wheelFactor;
    preDistance = std::max(preDistance - step, minOffsetDistance);
    addDistance = step * kWheelBounceShare;
}

void MapCameraControl::ZoomStep() {
    TesselEngine::Camera* cam = m_Camera.get();
    // Only preDistance may leave the limits. A wanted 6.5 with a minDistance of 7 gives a distance
    // of 7, and the difference between the two starts the bounce below.
    distance = std::clamp(preDistance, minDistance, maxDistance);
    if (preDistance == distance) {
        cam->SetOrthographicSize(distance);
        return;
    }
    if (isScaleTween) return;
    TesselEngine::TweenManager* tweens = TesselEngine::TweenManager::Current();
    if (!tweens) return;
    isScaleTween = true;
    const void* key = this;
    auto life = Watch();
    TesselEngine::ObjectRef<MapCameraControl> self(this);
    m_ZoomTween =
        tweens
            ->To([self] { return self ? self->addDistance : 0.0f; },
                 [self](float v) {
                     // The first half of the bounce lets addDistance fade to 0 and subtracts it
                     // from the size at each step, so the zoom runs on in the gesture's direction
                     // and slows down. Each callback checks that the component still exists.
                     MapCameraControl* me = self.get();
                     TesselEngine::Camera* c = me ? me->m_Camera.get() : nullptr;
                     if (!c) return;
                     me->addDistance = v;
                     if (c->orthographicSize() >= me->minOffsetDistance)
                         c->SetOrthographicSize(c->orthographicSize() - me->addDistance);
                 },
                 0.0f, 0.3f)
            .SetUpdate(true)
            .SetTarget(key, life)
            .OnComplete([self, key, life] {
                MapCameraControl* me = self.get();
                TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current();
                if (!me || !tm) return;
                // The second half brings the size back to the limit. isScaleTween stays set
                // through both halves, which keeps pinch, wheel and a second bounce out.
                me->m_ZoomTween =
                    tm->To([self] { return self && self->m_Camera ? self->m_Camera->orthographicSize() : 0.0f; },
                           [self](float v) {
                               if (self && self->m_Camera) self->m_Camera->SetOrthographicSize(v);
                           },
                           me->distance, 0.25f)
                        .SetUpdate(true)
                        .SetTarget(key, life)
                        .OnComplete([self] {
                            MapCameraControl* m = self.get();
                            if (!m) return;
                            if (m->m_Camera) m->m_Camera->SetOrthographicSize(m->distance);
                            m->isScaleTween = false;
                            // Makes both values equal again; otherwise the next ZoomStep would
                            // start another bounce.
                            m->preDistance = m->distance;
                        });
            });
}

// --- scripted moves ---

void MapCameraControl::ScriptedBegin() {
    ++m_ScriptedTweens;
    pause = true;
    // The gesture under way is dropped: it must not jump on when the input comes back.
    isDrag = false;
    autoMove = false;
    m_IsSingleFinger = false;
    dragSpeed = Vector3(0.0f);
}

void MapCameraControl::ScriptedEnd() {
    // With a move and a zoom running, the first to end takes the count from 2 to 1 and leaves the
    // input paused.
    if (--m_ScriptedTweens > 0) return;
    m_ScriptedTweens = 0;
    pause = false;
}

void MapCameraControl::MovePositionAndDistance(Vector3 toPosition, float toDistance, float posDuration,
                                               float disDuration, Action action) {
    // The action belongs to the move alone. If the zoom lasts longer, the action runs while the
    // zoom is still under way and the input still paused.
    ChangeToDistance(toDistance, disDuration, nullptr);
    MoveToPosition(toPosition, posDuration, std::move(action));
}

void MapCameraControl::ChangeToDistance(float toDistance, float duration, Action action) {
    TesselEngine::TweenManager* tweens = TesselEngine::TweenManager::Current();
    TesselEngine::Camera* cam = m_Camera.get();
    if (!tweens || !cam) return;
    // A scripted zoom takes over from a pinch bounce or an earlier scripted zoom.
    m_ZoomTween.Kill(false);
    // A killed bounce does not reach the callback that clears this flag, and pinch and wheel would
    // stay blocked.
    isScaleTween = false;
    ScriptedBegin();
    TesselEngine::ObjectRef<MapCameraControl> self(this);
    // Shared by both callbacks, so the tween gives back its count once, whether it completes, is
    // killed, or reports both.
    auto ended = std::make_shared<bool>(false);
    m_ZoomTween = tweens
                      ->To([self] { return self && self->m_Camera ? self->m_Camera->orthographicSize() : 0.0f; },
                           [self](float v) {
                               if (self && self->m_Camera) self->m_Camera->SetOrthographicSize(v);
                           },
                           toDistance, duration)
                      .SetUpdate(true)
                      .SetTarget(this, Watch())
                      .OnComplete([self, toDistance, ended, action] {
                          MapCameraControl* me = self.get();
                          if (!me) return;
                          // ZoomStep applies these values once the input returns; without them it
                          // would go back to the old zoom.
                          me->distance = toDistance;
                          me->preDistance = me->distance;
                          *ended = true;
                          me->ScriptedEnd();
                          if (action) action();
                      })
                      .OnKill([self, ended] {
                          if (*ended) return;
                          *ended = true;
                          if (MapCameraControl* me = self.get()) me->ScriptedEnd();
                      });
}

void MapCameraControl::MoveToPosition(Vector3 toPosition, float duration, Action action) {
    if (!TesselEngine::TweenManager::Current()) return;
    m_MoveTween.Kill(false);
    ScriptedBegin();
    const Vector3 target(toPosition.x, toPosition.y, transform()->position().z);
    TesselEngine::ObjectRef<MapCameraControl> self(this);
    auto ended = std::make_shared<bool>(false);
    m_MoveTween = TesselEngine::DOMove(*transform(), target, duration)
                      .OnComplete([self, target, ended, action] {
                          MapCameraControl* me = self.get();
                          if (!me) return;
                          // Update resumes from this value, so without it the camera would jump
                          // back to where the move began.
                          me->m_CameraOffset = target;
                          *ended = true;
                          me->ScriptedEnd();
                          if (action) action();
                      })
                      .OnKill([self, ended] {
                          if (*ended) return;
                          *ended = true;
                          if (MapCameraControl* me = self.get()) me->ScriptedEnd();
                      });
}

void MapCameraControl::ReadProperties(const nlohmann::json& props) {
    using TesselEngine::JsonProps;
    JsonProps::Read(props, "distance", distance);
    JsonProps::Read(props, "minDistance", minDistance);
    JsonProps::Read(props, "maxDistance", maxDistance);
    JsonProps::Read(props, "minOffsetDistance", minOffsetDistance);
    JsonProps::Read(props, "scaleFactor", scaleFactor);
    JsonProps::Read(props, "outoAttenSpeed", outoAttenSpeed);
    JsonProps::Read(props, "outBackSpeed", outBackSpeed);
    // The soft zone reads this and the margins live, but the hard frame holds them as they were at
    // the last InitCaream.
    JsonProps::Read(props, "rangOutSize", rangOutSize);
    JsonProps::Read(props, "xMin", xMin);
    JsonProps::Read(props, "xMax", xMax);
    JsonProps::Read(props, "yMin", yMin);
    JsonProps::Read(props, "yMax", yMax);
    JsonProps::Read(props, "wheelFactor", wheelFactor);
}

}  // namespace Nq::Game
