#pragma once
// The flying saucer of a branch model: flies in along the "From" path and hovers at its end,
// lets its light beam down and up (team ants are set down or picked up under it), and flies out
// along the "To" path, after which it is hidden. One animation at a time: a request while one
// plays is logged as a warning and ignored, so callers wait for IsPlaying to turn false.
#include "ants/vehicle/VehicleMotion.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"

namespace TesselEngine {
class Animator;
class GameObject;
}  // namespace TesselEngine

namespace Nq::Game {

class UFOManager : public VehicleMotion {
public:
    static constexpr float kLightDownTime = 1.633f;
    static constexpr float kLightUpTime = 1.0f;

    void PlayFromAnimation();
    void PlayLightDownAnimation();
    void PlayLightUpAnimation();
    void PlayToAnimation();

    // --- state, readable for the views and tests ---
    TesselEngine::GameObject* UFOGo() const { return go_UFO.get(); }
    TesselEngine::Animator* LightAnimator() const { return animator_Light.get(); }
    TesselEngine::GameObject* BeamGo() const { return go_Beam.get(); }

protected:
    void Awake() override;

private:
    TesselEngine::Routine IE_Fly(bool flyIn);
    TesselEngine::Routine IE_Light(bool down);
    void ResetLight();

    TesselEngine::ObjectRef<TesselEngine::GameObject> go_UFO;
    TesselEngine::ObjectRef<TesselEngine::Animator> animator_Light;
    // The beam sprite under the light.
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_Beam;
};

}  // namespace Nq::Game
