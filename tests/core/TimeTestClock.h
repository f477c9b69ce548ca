#pragma once
// Test fixture helpers: a stepped real clock, a stepped engine clock and a fixed time zone.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

#include "core/time/GameClock.h"
#include "engine/loop/RealClock.h"

class SteppedClocks : public ::testing::Test {
protected:
    void SetUp() override {
        TesselEngine::RealClock::SetSource([this] { return real; });
        GameClock::SetEngineTimeSource([this] { return engineSeconds; });
    }
    void TearDown() override {
        TesselEngine::RealClock::SetSource({});
        GameClock::SetEngineTimeSource({});
        GameClock::StartAt({});
        UseZone("UTC");
    }
    static void UseZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    void SetReal(std::int64_t unixSeconds, int ms = 0) {
        real = std::chrono::system_clock::time_point(std::chrono::seconds(unixSeconds) + std::chrono::milliseconds(ms));
    }
    // Starts the game clock at the real time `unixSeconds` with no engine time yet.
    void StartGameAt(std::int64_t unixSeconds) {
        SetReal(unixSeconds);
        engineSeconds = 0.0;
        GameClock::Start();
    }
    // The app runs: both clocks move.
    void Run(double seconds) {
        engineSeconds += seconds;
        real += std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0));
    }
    // The app is suspended: only the wall clock moves.
    void Suspend(double seconds) { real += std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0)); }

    std::chrono::system_clock::time_point real{};
    double engineSeconds = 0.0;
};
