#pragma once
// The camera rig of the garden view, moving sideways only: one finger drags it, it glides on
// after the release, and it is held to a band around its start position with a soft edge (a
// drag past the edge is damped by how far past it the rig stands, and the rig springs back).
// The garden sends it to a piece with a tweened move, during which the fingers are ignored.
// The camera itself is a child of the rig. Set up on the rig's first activation.
#include <functional>

#include "engine/base/Math3D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/tween/Tween.h"

namespace TesselEngine {
class Camera;
}

namespace Nq::Game {

class GardenCameraControl : public TesselEngine::Behaviour {
public:
    using Vector2 = TesselEngine::Vector2;
    using Vector3 = TesselEngine::Vector3;
    using Action = std::function<void()>;

    // --- tunables (scene values) ---
    // The band: the rig's x stays in originPos.x + xMin ... originPos.x + xMax.
    float xMin = 0.0f;
    float xMax = 0.0f;
    float outoAttenSpeed = 0.9f;
    float outBackSpeed = 30.0f;
    float rangOutSize = 10.0f;

    // Tweens the rig to the point (x held to the band, its own y and z), then runs the action.
    void MoveToPosition(Vector3 toPosition, float duration, Action action);

    // --- state, for the garden and tests ---
    TesselEngine::Camera* GardenCamera() const { return m_Camera.get(); }
    const Vector3& originPos() const { return m_OriginPos; }
    const Vector3& cameraOffset() const { return m_CameraOffset; }
    const Vector3& dragSpeedValue() const { return dragSpeed; }
    float outMaxDistanceValue() const { return outMaxDistance; }
    float addSpeedValue() const { return addSpeed; }
    bool isDragging() const { return isDrag; }
    bool isGliding() const { return autoMove; }
    bool isUIBlocked() const { return isUIblock; }
    bool isMoving() const { return m_MoveTween.IsActive(); }

    // {"xMin", "xMax", "outoAttenSpeed", "outBackSpeed", "rangOutSize"}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Vector3 WorldAt(Vector2 screen) const;
    // Whether x lies outside the band; sets tmpDistance and raises outMaxDistance when it does.
    bool OutOfBand(float x);
    void DragStep(Vector2 p, float x);
    void Glide();
    void SpringBack(float x, float dt);

    TesselEngine::ObjectRef<TesselEngine::Camera> m_Camera;
    Vector3 m_OriginPos{0.0f};
    Vector3 m_CameraOffset{0.0f};
    Vector3 fixVector{0.0f};
    Vector3 dragSpeed{0.0f};
    Vector2 lastSingleTouchPosition{0.0f};
    float addSpeed = 1.0f;
    float outMaxDistance = 0.0f;
    float tmpDistance = 0.0f;
    bool autoMove = false;
    bool isDrag = false;
    bool isUIblock = false;
    bool m_IsSingleFinger = false;
    TesselEngine::Tween m_MoveTween;
};

}  // namespace Nq::Game
