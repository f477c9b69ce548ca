// A colony left running for hours: the scripted player builds it for half an hour, then the game
// runs on by itself on a stepped clock (customers renting, coins dropping uncollected, pop-ups
// waiting). The scene's object count and the process's resident memory stay flat: at the last
// idle hour they are within a few percent of the first. Sanitizer builds run fewer idle hours
// (each frame costs several times as much there) and compare the objects two hours apart.
#include <gtest/gtest.h>

#include <cstdio>

#include "BalanceRun.h"

namespace balance_test {
using namespace balance;
namespace {

#ifdef TW_SANITIZED
constexpr int kIdleHours = 2;
#else
constexpr int kIdleHours = 6;
#endif
constexpr int kPlayMinutes = 30;

TEST(ColonySoak, ObjectsAndMemoryStayFlatWhileAColonyRunsForHours) {
    BalanceOptions options;
    options.seed = 3;
    options.playHours = kPlayMinutes / 60.0;
    options.hours = options.playHours + kIdleHours;
    options.frameStep = 0.25f;
    const BalanceResult r = RunBalance(options);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.rows.size(), static_cast<size_t>(kPlayMinutes + 60 * kIdleHours));
    // A colony worth the name: rooms renting, coins dropping.
    EXPECT_GE(r.rows[kPlayMinutes - 1].roomsOpen, 4);

    const MinuteRow& first = r.rows[kPlayMinutes + 60 - 1];
    const MinuteRow& last = r.rows.back();
    for (int h = 1; h <= kIdleHours; ++h) {
        const MinuteRow& row = r.rows[kPlayMinutes + 60 * h - 1];
        std::printf("idle hour %d: %zu objects, %zu kB resident, %d rooms open\n", h, row.objects, row.residentKb,
                    row.roomsOpen);
    }
    ASSERT_GT(first.objects, 0u);
    // The customers come and go in kinds whose models differ in size: a few percent either way.
    EXPECT_LE(last.objects, first.objects * 105 / 100) << "objects keep piling up";
    EXPECT_GE(last.objects, first.objects * 95 / 100) << "the colony fell apart";
    // No hour in between above the margin either (not only the two ends).
    for (int h = 2; h <= kIdleHours; ++h)
        EXPECT_LE(r.rows[kPlayMinutes + 60 * h - 1].objects, first.objects * 105 / 100) << "idle hour " << h;
#ifndef TW_SANITIZED
    // (The address sanitizer keeps freed memory aside for a while, so its resident size says
    // nothing of the game's.)
    if (first.residentKb > 0) {
        EXPECT_LE(last.residentKb, first.residentKb * 105 / 100) << "memory keeps growing";
    }
#endif
}

}  // namespace
}  // namespace balance_test
