#pragma once
// Where an Animator is in its current state.
#include <string_view>

namespace TesselEngine {

struct AnimatorStateInfo {
    int shortNameHash = 0;  // hash of the state's name
    int fullPathHash = 0;   // hash of "Base Layer.<name>"
    // Time in the state as a fraction of its clip: 1 at the end of the first play, more after loops.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of one play of the clip
    float speed = 1.0f;   // the state's own speed
    bool loop = false;

    bool IsName(std::string_view name) const;
};

}  // namespace TesselEngine
