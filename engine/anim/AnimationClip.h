#pragma once
// A named animation clip as the game sees it: its length in seconds and how it ends.
#include <string>

namespace TesselEngine {

enum class WrapMode {
    Once = 0,          // plays to the end, then stops
    Loop = 1,          // starts over
    PingPong = 2,      // runs back and forth
    ClampForever = 3,  // holds the last frame and keeps playing
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    WrapMode wrapMode = WrapMode::Once;

    bool isLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
};

}  // namespace TesselEngine
