#pragma once
// Punches a vector: it swings toward start + punch and back, the swings dying away, and
// ends exactly on the start. `vibrato` is the number of swings per second; `elasticity`
// (0..1) is how far each swing goes past the start on the way back.
#include <functional>
#include <glm/glm.hpp>

#include "engine/tween/TweenCore.h"

namespace TesselEngine {

class PunchTween final : public TweenCore {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(glm::vec3)>;

    PunchTween(Getter getter, Setter setter, glm::vec3 punch, float seconds, int vibrato, float elasticity);

    const glm::vec3& StartValue() const { return start_; }

protected:
    void Capture() override;
    void Apply(int loopIndex, float pos) override;

private:
    Getter getter_;
    Setter setter_;
    glm::vec3 punch_;
    glm::vec3 start_{0.f};
    float halfSwings_ = 2.f;
    float elasticity_ = 1.f;
};

}  // namespace TesselEngine
