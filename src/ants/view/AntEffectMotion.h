#pragma once
// Cheap motion of an ant effect (dig dust, chips, sparks, the birth glow, the run dust, the
// dozing Zs, a spinning drill bit): it moves, scales and fades the direct children of its
// object from the moment the object is enabled, so an effect taken again from the pool plays
// from the start. Each child gets its own direction from its index, so the picture is the same
// on every run. With "whilePlaying" the motion advances only while an Animation component on
// the object plays (a tool's own clip, started and stopped by the game).
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math3D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace TesselEngine {
class Animation;
class SpriteRenderer;
class Transform;
}  // namespace TesselEngine

namespace Nq::Game {

class AntEffectMotion : public TesselEngine::Behaviour {
public:
    enum class Kind { Burst, Glow, Rise, Shake, Spin, Pulse };

    Kind kind() const { return kind_; }
    float elapsed() const { return time_; }
    float lifetime() const { return lifetime_; }
    // Advances the motion by `dt` seconds (Update does it with the frame time).
    void Advance(float dt);
    // Back to the first moment.
    void Restart();

    // {"motion": "Burst" | "Glow" | "Rise" | "Shake" | "Spin" | "Pulse", "lifetime": s, "loop": bool,
    //  "speed": units or degrees per second, "gravity": units/s², "spread": degrees,
    //  "direction": degrees, "fadeFrom": fraction of the life, "scaleFrom", "scaleTo",
    //  "amplitude": units, "whilePlaying": bool}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Part {
        TesselEngine::ObjectRef<TesselEngine::Transform> tf;
        TesselEngine::Vector3 position{0.0f};
        TesselEngine::Vector3 scale{1.0f};
        float angle = 0.0f;
        std::vector<std::pair<TesselEngine::ObjectRef<TesselEngine::SpriteRenderer>, TesselEngine::Color>> sprites;
        // The angle last posed and the rotation it gave (none yet).
        float turnedAngle = 0.0f;
        TesselEngine::Quaternion turned{0.0f, 0.0f, 0.0f, 0.0f};
    };
    void Bind();
    void Pose();

    Kind kind_ = Kind::Burst;
    float lifetime_ = 1.0f;
    bool loop_ = false;
    float speed_ = 1.5f;
    float gravity_ = 4.0f;
    float spread_ = 160.0f;
    float direction_ = 90.0f;
    float fadeFrom_ = 0.5f;
    float scaleFrom_ = 1.0f;
    float scaleTo_ = 1.0f;
    float amplitude_ = 0.02f;
    bool whilePlaying_ = false;

    bool bound_ = false;
    std::vector<Part> parts_;
    TesselEngine::ObjectRef<TesselEngine::Animation> clip_;
    float time_ = 0.0f;
};

}  // namespace Nq::Game
