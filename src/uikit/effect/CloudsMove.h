#pragma once
// A cloud of a branch map drifting slowly to the left; at or below `left` it starts again at
// `right`. Drifts from Init on, one step per fixed step.
#include "engine/object/Behaviour.h"

class CloudsMove : public TesselEngine::Behaviour {
public:
    float speed = 0.1f;
    float left = 0.0f;
    float right = 0.0f;
    bool isStart = false;

    void Init(float _left, float _right);

    // {"speed"}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void FixedUpdate() override;
};
