#pragma once
// The delivery car of a branch model: drives in along the "From" path and brakes to a stop,
// plays its loading and unloading animation there (one super ant gets out or in each time),
// and drives away along the "To" path, after which it is hidden. One animation at a time: a
// request while one plays is logged as a warning and ignored, so callers wait for IsPlaying
// to turn false.
#include <string>

#include "ants/vehicle/VehicleMotion.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"

namespace TesselEngine {
class Animator;
class GameObject;
class Transform;
}  // namespace TesselEngine

namespace Nq::Game {

class CarManager : public VehicleMotion {
public:
    // The lowest speed of the drive-in before its slide: the slowdown would otherwise stop the
    // car (and then run it backwards) on a path longer than its speed lasts.
    static constexpr float kMinDriveInSpeed = 2.0f;
    static constexpr float kTakeOffTime = 1.034f;

    void PlayFromAnimation();
    void PlayTakeOffAnimation();
    void PlayToAnimation();

    // --- state, readable for the views and tests ---
    bool IsBraking() const { return m_IsBrake; }
    TesselEngine::GameObject* CarGo() const { return go_Car.get(); }

protected:
    void Awake() override;

private:
    TesselEngine::Routine IE_From();
    TesselEngine::Routine IE_TakeOff();
    TesselEngine::Routine IE_To();
    // One movement step along the path at distanceTravelled, then the next frame.
    TesselEngine::Routine MoveStep(TesselEngine::BezierPath* path);
    void ResetAnimator();

    TesselEngine::ObjectRef<TesselEngine::GameObject> go_Car;
    TesselEngine::ObjectRef<TesselEngine::Transform> tf_Start;
    TesselEngine::ObjectRef<TesselEngine::Transform> tf_End;
    TesselEngine::ObjectRef<TesselEngine::Animator> animator_Car;
    bool m_IsBrake = false;
};

}  // namespace Nq::Game
