#pragma once
// What the car and the saucer share: the "From" and "To" paths of the branch model, the
// distance and speed along the one being travelled, one animation at a time (a request while one
// plays is logged as a warning and ignored), and a movement step that carries the vehicle to its
// point of the path, upright and facing the way it goes.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/world/BezierPath.h"

namespace TesselEngine {
class GameObject;
class Transform;
}  // namespace TesselEngine

namespace Nq::Game {

class VehicleMotion : public TesselEngine::Behaviour {
public:
    bool IsPlaying() const { return isPlaying; }

    // --- state, readable for the views and tests ---
    float DistanceTravelled() const { return distanceTravelled; }
    float Speed() const { return speed; }
    TesselEngine::BezierPath* FromPath() const { return fromPathCreator.get(); }
    TesselEngine::BezierPath* ToPath() const { return toPathCreator.get(); }

protected:
    // The paths "From" and "To" under the model, unless they were set already.
    void FindPaths();
    // True (and the warning logged) while an animation plays.
    bool Refused() const;
    // Starts the routine in place of any other; a vehicle on an inactive model cannot play, so it
    // must not stay busy for ever.
    void Begin(TesselEngine::Routine routine);
    // Moves the vehicle over this frame to its point at distanceTravelled along the path.
    void StepAlong(TesselEngine::GameObject* vehicle, TesselEngine::BezierPath* path, float dt);

    TesselEngine::ObjectRef<TesselEngine::BezierPath> fromPathCreator;
    TesselEngine::ObjectRef<TesselEngine::BezierPath> toPathCreator;
    TesselEngine::EndOfPathInstruction endOfPathInstruction = TesselEngine::EndOfPathInstruction::Stop;
    float distanceTravelled = 0.0f;
    float speed = 0.0f;
    int addSpeed = 0;
    TesselEngine::RoutineHandle enumerator_Play;
    bool isPlaying = false;
};

}  // namespace Nq::Game
