/*
 * Checks that game time is the start time plus the engine's running time, whatever real time does
 * meanwhile. The fixture's helpers set the start, advance or suspend the clocks, and engineSeconds
 * can be written directly to try a single engine time. A last test pins the configuration
 * constants and the state after a reset.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "TimeTestClock.h"
#include "core/app/GameConfig.h"
#include "core/app/GameGlobal.h"

namespace {

using namespace std::chrono;

class GameClockTest : public SteppedClocks {};

TEST_F(GameClockTest, StartTimePlusEngineTimeAtMillisecondResolution) {
    StartGameAt(1772885109);
    EXPECT_EQ(GameClock::StartTime(), system_clock::time_point(seconds(1772885109)));
    // 1.2344 s is 1234.4 ms, and the part below a millisecond is dropped.
    engineSeconds = 1.2344;
    EXPECT_EQ(GameClock::Now() - GameClock::StartTime(), milliseconds(1234));
    EXPECT_EQ(GameClock::Now(), GameClock::Now());  // constant while the engine time is
}

TEST_F(GameClockTest, SuspensionOfTenMinutesAddsOnlyRunningTime) {
    StartGameAt(1000);
    Run(90);
    auto before = GameClock::Now();
    Suspend(600);
    EXPECT_EQ(GameClock::Now(), before);
    Run(10);
    EXPECT_EQ(GameClock::Now() - before, seconds(10));
    // Real time counts 90 + 600 + 10 = 700 seconds, while the game clock gained only 90 + 10.
    EXPECT_EQ(real - system_clock::time_point(seconds(1000)), seconds(700));
}

TEST_F(GameClockTest, BadEngineTimesDoNotMoveTheClockOutOfRange) {
    StartGameAt(1000);
    for (double bad : {-5.0, std::nan(""), 1e300}) {
        engineSeconds = bad;
        auto t = GameClock::Now();
        EXPECT_GE(t, GameClock::StartTime());
    }
}

TEST(GameConfig, StartValues) {
    EXPECT_FALSE(GameConfig::IsDebug);
    EXPECT_EQ(GameConfig::UserOrigin, "NQGPAnt1");
    EXPECT_EQ(GameConfig::GameVersion, "1.1.21");
    EXPECT_EQ(GameConfig::VersionCode, 1);
    EXPECT_EQ(GameConfig::GameType, 1);
    // GameGlobal is static state that other code can change, so it is reset before its start
    // values are read.
    GameGlobal::Reset();
    EXPECT_EQ(GameGlobal::IntoUISceneType, UISceneType::All);
    EXPECT_FALSE(GameGlobal::IsShopOpen);
}

} // namespace
