#pragma once
// Moves a customer's drawing from the clip its body plays: the walk bobs and swings the legs,
// the idle breathes, each rent clip has a small loop of its own (a sway for singing, lying
// down to sleep, a punch for boxing and so on). It only moves the parts of the model under
// "Body/Model"; the facing (the body's x scale) belongs to the state machine.
#include <string>

#include "engine/base/Math3D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace TesselEngine {
class Animation;
class Transform;
}  // namespace TesselEngine

namespace Nq::Game {

class AnimalPoseDriver : public TesselEngine::Behaviour {
public:
    // How a clip moves the drawing: bob height and rounds per clip length, leg swing (degrees),
    // body tilt and lean (degrees), a head nod (degrees), a hop (height), a hand reach (units).
    struct Motion {
        float bob = 0.0f, bobRounds = 1.0f, legSwing = 0.0f, tilt = 0.0f, lean = 0.0f, nod = 0.0f, hop = 0.0f,
              reach = 0.0f;
    };
    static Motion MotionOf(const std::string& clip);

    // Poses the drawing for the clip playing now (the engine calls it every LateUpdate).
    void Apply();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Part {
        TesselEngine::ObjectRef<TesselEngine::Transform> tf;
        TesselEngine::Vector3 rest{0.0f};
    };
    void Find();
    static void Bind(Part& part, TesselEngine::Transform* tf);

    TesselEngine::ObjectRef<TesselEngine::Animation> anim_;
    Part model_, legF_, legB_, head_, hand_, tail_;
    bool found_ = false;
};

}  // namespace Nq::Game
