#pragma once
// The fill of a small world-space bar (the resting waiter's countdown): it reads a float of
// its renderer's material ("_Progress", 0..1, which the game tweens) and shrinks the fill
// toward its left end to match.
#include <string>

#include "engine/base/Math3D.h"
#include "engine/object/Behaviour.h"

namespace Nq::Game {

class AntProgressBar : public TesselEngine::Behaviour {
public:
    float shown() const { return shown_; }
    void Refresh();

    // {"property": "_Progress", "width": world units of the full fill}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void Awake() override;
    void LateUpdate() override { Refresh(); }

private:
    std::string property_ = "_Progress";
    float width_ = 1.0f;
    bool bound_ = false;
    TesselEngine::Vector3 restPosition_{0.0f};
    TesselEngine::Vector3 restScale_{1.0f};
    float shown_ = 1.0f;
};

}  // namespace Nq::Game
