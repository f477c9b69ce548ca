#pragma once
// The landing pulse of a flown icon: it grows to (1.2, 1.2, 1) in 0.1 s and snaps back to 1.
namespace TesselEngine {
class Transform;
}

class FlightPulse {
public:
    static constexpr float kPulseTime = 0.1f;
    static void Pulse(TesselEngine::Transform& t);
};
