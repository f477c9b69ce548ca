/*
 * Adds the engine's elapsed seconds to the origin that Start records, counting a missing engine
 * source and a negative or non-finite reading as zero elapsed time.
 */
#include "core/time/GameClock.h"

#include <cmath>

#include "engine/loop/RealClock.h"

void GameClock::Start() { origin_() = TesselEngine::RealClock::Now(); }

GameClock::TimePoint GameClock::Now() {
    double seconds = engine_() ? engine_()() : 0.0;
    if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
    if (seconds > 1e9) seconds = 1e9;  // decades, far beyond any run; keeps the sum in range
    auto ms = std::chrono::milliseconds(static_cast<long long>(std::llround(seconds * 1000.0)));
    return origin_() + std::chrono::duration_cast<TimePoint::duration>(ms);
}
