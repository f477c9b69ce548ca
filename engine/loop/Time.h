#pragma once
// The clocks of the current engine, read anywhere. All are zero without an engine.
// Inside FixedUpdate (and AfterFixedStep hooks) time and deltaTime give the fixed-step values.
#include <cstdint>

namespace TesselEngine {

class Time {
public:
    // Game time in seconds since start: scaled, constant within a frame, still while suspended.
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    // Like time/deltaTime, without the time scale.
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    // Frames run so far; during frame N it is N (the first frame is 1).
    static std::int64_t frameCount();
    // Real seconds since the engine started, suspension included.
    static float realtimeSinceStartup();
    static bool inFixedTimeStep();
};

}  // namespace TesselEngine
