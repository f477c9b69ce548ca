#pragma once
// Stand-in until the cloud effect lands: keeps the drift range a branch model gives its
// clouds. The real CloudsMove replaces this file.
#include "engine/object/Behaviour.h"

class CloudsMove : public TesselEngine::Behaviour {
public:
    void Init(float _left, float _right) {
        left = _left;
        right = _right;
        isStart = true;
    }

    float left = 0.0f;
    float right = 0.0f;
    bool isStart = false;
};
