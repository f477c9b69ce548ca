#pragma once
// The wall clock (UTC). Everything that needs "now" in real time asks here, so tests and
// headless runs can put a fixed or stepped clock in its place.
#include <chrono>
#include <cstdint>
#include <functional>

namespace TesselEngine {

class RealClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Source = std::function<TimePoint()>;

    static TimePoint Now() { return source() ? source()() : std::chrono::system_clock::now(); }
    // Whole seconds since 1970-01-01 00:00:00 UTC.
    static std::int64_t NowUnixSeconds() {
        return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
    }
    // Pass an empty function to go back to the system clock.
    static void SetSource(Source s) { source() = std::move(s); }

private:
    static Source& source() {
        static Source s;
        return s;
    }
};

} // namespace TesselEngine
