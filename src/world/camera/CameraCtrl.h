#pragma once
// A small touch behaviour for a perspective camera, independent of the map camera: a swipe
// moves the camera 6 units along its main direction with a 1-s tween (a new swipe stops the
// running move where it is), and a two-finger pinch changes the field of view by rateSpeed
// each frame the fingers move. A scene may put it on any camera.
#include "engine/base/Math3D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/tween/Tween.h"

namespace TesselEngine {
class Camera;
}

class CameraCtrl : public TesselEngine::Behaviour {
public:
    using Vector2 = TesselEngine::Vector2;

    static constexpr float kStep = 6.0f;
    static constexpr float kMoveTime = 1.0f;

    float rateSpeed = 0.3f;

    const Vector2& deltaPosValue() const { return deltaPos; }
    bool isMoving() const { return moveTw.IsActive(); }

    // {"rateSpeed"}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    Vector2 proMovePos{0.0f};
    Vector2 deltaPos{0.0f};
    bool IsMoveFlg = false;
    TesselEngine::Tween moveTw;
    TesselEngine::ObjectRef<TesselEngine::Camera> camera;
    Vector2 oldPosition1{0.0f};
    Vector2 oldPosition2{0.0f};
};
