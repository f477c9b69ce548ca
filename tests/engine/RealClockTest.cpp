/*
 * Checks that RealClock reports an injected time and, once given an empty source, returns to a
 * later one.
 */
#include <gtest/gtest.h>

#include "engine/loop/RealClock.h"

using namespace TesselEngine;

TEST(RealClock, InjectedSourceWinsUntilCleared) {
    RealClock::SetSource([] { return RealClock::TimePoint{std::chrono::seconds{1700000000}}; });
    EXPECT_EQ(RealClock::NowUnixSeconds(), 1700000000);
    RealClock::SetSource({});
    EXPECT_GT(RealClock::NowUnixSeconds(), 1700000000);
}
