#pragma once
// The game clock: the real time at start plus the engine's game time since start. The
// engine's time stands still while the app is suspended, so this clock does too. The
// origin is a UTC time point, so a daylight-saving change never moves the clock.
#include <chrono>
#include <functional>

class GameClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    // Seconds of engine game time since the app started.
    using EngineTimeSource = std::function<double()>;

    // Records the origin from the real clock (GameMain does this when it wakes).
    static void Start();
    static void StartAt(TimePoint origin) { origin_() = origin; }
    static void SetEngineTimeSource(EngineTimeSource source) { engine_() = std::move(source); }

    static TimePoint StartTime() { return origin_(); }
    // Origin + engine time, at millisecond resolution.
    static TimePoint Now();

private:
    static TimePoint& origin_() {
        static TimePoint t{};
        return t;
    }
    static EngineTimeSource& engine_() {
        static EngineTimeSource s;
        return s;
    }
};
