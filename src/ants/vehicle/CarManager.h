#pragma once
// The delivery car of a branch model: drives in along the "From" path and brakes to a stop,
// plays its loading and unloading animation there (one super ant gets out or in each time),
// and drives away along the "To" path, after which it is hidden. One animation at a time: a
// request while one plays is logged as a warning and ignored, so callers wait for IsPlaying
// to turn false.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/world/BezierPath.h"

namespace TesselEngine {
class Animator;
class GameObject;
class Transform;
}  // namespace TesselEngine

namespace Nq::Game {

class CarManager : public TesselEngine::Behaviour {
public:
    // The lowest speed of the drive-in before its slide: the slowdown would otherwise stop the
    // car (and then run it backwards) on a path longer than its speed lasts.
    static constexpr float kMinDriveInSpeed = 2.0f;
    static constexpr float kTakeOffTime = 1.034f;

    bool IsPlaying() const { return isPlaying; }

    void PlayFromAnimation();
    void PlayTakeOffAnimation();
    void PlayToAnimation();

    // --- state, readable for the views and tests ---
    float DistanceTravelled() const { return distanceTravelled; }
    float Speed() const { return speed; }
    bool IsBraking() const { return m_IsBrake; }
    TesselEngine::GameObject* CarGo() const { return go_Car.get(); }
    TesselEngine::BezierPath* FromPath() const { return fromPathCreator.get(); }
    TesselEngine::BezierPath* ToPath() const { return toPathCreator.get(); }

protected:
    void Awake() override;

private:
    bool Refused() const;
    void Begin(TesselEngine::Routine routine);
    TesselEngine::Routine IE_From();
    TesselEngine::Routine IE_TakeOff();
    TesselEngine::Routine IE_To();
    // One movement step along the path at distanceTravelled, then the next frame.
    TesselEngine::Routine MoveStep(TesselEngine::BezierPath* path);
    void ResetAnimator();

    TesselEngine::ObjectRef<TesselEngine::BezierPath> fromPathCreator;
    TesselEngine::ObjectRef<TesselEngine::BezierPath> toPathCreator;
    TesselEngine::EndOfPathInstruction endOfPathInstruction = TesselEngine::EndOfPathInstruction::Stop;
    float distanceTravelled = 0.0f;
    float speed = 0.0f;
    int addSpeed = 0;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_Car;
    TesselEngine::ObjectRef<TesselEngine::Transform> tf_Start;
    TesselEngine::ObjectRef<TesselEngine::Transform> tf_End;
    TesselEngine::ObjectRef<TesselEngine::Animator> animator_Car;
    TesselEngine::RoutineHandle enumerator_Play;
    bool isPlaying = false;
    bool m_IsBrake = false;
};

}  // namespace Nq::Game
