/*
 * Checks time arithmetic on second stamps with clocks the test moves by hand, so no test waits. A
 * test sets the game or real clock, and where needed the time zone, then runs or suspends time and
 * compares results with stamps worked out beforehand. Game time stops during a suspend while real
 * time goes on. Stored stamps are plain UTC seconds, and the local zone matters just where a
 * wall-clock hour is asked for or shown.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "TimeTestClock.h"
#include "core/time/DateTimeTool.h"

using Nq::Tools::DateTimeTool;

namespace {

constexpr std::int64_t kBerlinSpringChangeMinus1m = 1774745940;  // 2026-03-29 00:59:00 UTC = 01:59 CET
constexpr std::int64_t kBerlinAutumnBefore = 1792888200;         // 2026-10-25 00:30 UTC = 02:30 CEST

class DateTimeToolTest : public SteppedClocks {};

TEST_F(DateTimeToolTest, GameClockStandsStillWhileSuspended) {
    StartGameAt(1772885109);
    Run(30);
    Suspend(600);
    // The 600 suspended seconds are missing here and appear in the real stamp below, which is 30 +
    // 600 ahead.
    EXPECT_EQ(DateTimeTool::GetNowTimeStamp(), 1772885109 + 30);
    EXPECT_EQ(DateTimeTool::GetNowTimeStamp(), DateTimeTool::GetNowTimeStamp());
    EXPECT_EQ(DateTimeTool::GetNowRealTimeStamp(), 1772885109 + 630);
    Run(5);
    EXPECT_EQ(DateTimeTool::GetNowTimeStamp(), 1772885109 + 35);
    EXPECT_EQ(DateTimeTool::GetNowDiffTime_Dou_Re(1772885109), 35.0);
}

TEST_F(DateTimeToolTest, NowDifferencesRoundUp) {
    StartGameAt(1000);
    Run(0.6);
    EXPECT_EQ(DateTimeTool::GetNowDiffTime(1001), 1);  // 0.4 s ahead
    // The difference is -0.6, and rounding up takes it to 0, not to -1.
    EXPECT_EQ(DateTimeTool::GetNowDiffTime(1000), 0);  // 0.6 s behind
    // A negative run sets the clock back from 1000.6 to 1000.4.
    Run(-0.2);
    EXPECT_EQ(DateTimeTool::GetNowDiffTime(1000), 0);  // 0.4 s behind
    EXPECT_EQ(DateTimeTool::GetNowDiffTime(1011), 11);  // 10.6 s ahead
    EXPECT_DOUBLE_EQ(DateTimeTool::GetNowDiffTime_Dou(1011), 10.6);
    // The sum 1001.9 is cut to 1001, so these stamps drop the fraction while the differences above
    // round up.
    EXPECT_EQ(DateTimeTool::AddSecondToNowTime(1.5f), 1001);    // 1000.4 + 1.5
    EXPECT_EQ(DateTimeTool::AddMilSecondToNowTime(700.0f), 1001);  // 1000.4 + 0.7
}

TEST_F(DateTimeToolTest, LargeDifferencesKeepEverySecond) {
    StartGameAt(0);
    // Single precision has 24 bits for the digits, so this is the first whole number it cannot
    // hold.
    const std::int64_t far = (1 << 24) + 1;  // single precision would make this 16777216
    EXPECT_EQ(DateTimeTool::GetDiffTime(0, far), 16777217);
    EXPECT_EQ(DateTimeTool::GetNowDiffTime(far), 16777217);
    EXPECT_EQ(DateTimeTool::GetDiffTime(0, INT64_MAX), INT_MAX);  // saturates, no overflow
    // The lower end saturates too, instead of wrapping round to a positive number.
    EXPECT_EQ(DateTimeTool::GetNowDiffTime(INT64_MIN), INT_MIN);
}

TEST_F(DateTimeToolTest, DaylightSavingChangeMovesNoTimer) {
    UseZone("Europe/Berlin");
    StartGameAt(kBerlinSpringChangeMinus1m);
    const std::int64_t buildEnd = DateTimeTool::AddSecondToNowTime(3600.0f);
    EXPECT_EQ(buildEnd, kBerlinSpringChangeMinus1m + 3600);
    Run(120);  // across 02:00 CET -> 03:00 CEST
    EXPECT_EQ(DateTimeTool::GetNowTimeStamp(), kBerlinSpringChangeMinus1m + 120);
    // 3600 seconds less the 120 that have passed; the skipped wall-clock hour takes nothing off
    // the timer.
    EXPECT_EQ(DateTimeTool::GetNowDiffTime(buildEnd), 3480);
    std::tm local = DateTimeTool::ToLocal(GameClock::Now());
    // Two minutes after 01:59 the wall clock reads 03:01, because the hour from 02:00 is skipped.
    EXPECT_EQ(local.tm_hour, 3);
    EXPECT_EQ(local.tm_min, 1);

    // Autumn: 02:30 CEST and 02:30 CET are an hour apart, though their wall times agree.
    EXPECT_EQ(DateTimeTool::AddHourToTimeStamp(kBerlinAutumnBefore, 1), kBerlinAutumnBefore + 3600);
    EXPECT_EQ(DateTimeTool::GetDiffTime(kBerlinAutumnBefore, kBerlinAutumnBefore + 3600), 3600);
    EXPECT_EQ(DateTimeTool::AddSecondToTimeStamp(kBerlinAutumnBefore, -60), kBerlinAutumnBefore - 60);
}

TEST_F(DateTimeToolTest, TodayAtHourUsesLocalWallTime) {
    UseZone("Europe/Berlin");
    SetReal(1774819800);  // 2026-03-29 23:30 CEST, the day the clocks went forward
    std::int64_t at22 = DateTimeTool::GetNowRealDayHourTimeStamp(22);
    EXPECT_EQ(at22, 1774814400);  // 22:00 CEST = 20:00 UTC
    // From 22:00 to 23:30 local time.
    EXPECT_EQ(DateTimeTool::GetNowRealTimeStamp() - at22, 90 * 60);
    EXPECT_EQ(DateTimeTool::GetNowRealDayHourTimeStamp(10), 1774814400 - 12 * 3600);
    // This hour lies before the clock change, so it is 20.5 real hours before 22:00, although the
    // wall clock suggests 21.5. The offset must be the one valid at the wanted hour, not the one
    // valid now.
    EXPECT_EQ(DateTimeTool::GetNowRealDayHourTimeStamp(0.5), 1774738800 + 1800);  // 00:30 CET = 23:30 UTC before

    UseZone("America/New_York");
    SetReal(1767310200);  // 2026-01-01 23:30 UTC = 18:30 EST
    EXPECT_EQ(DateTimeTool::GetNowRealDayHourTimeStamp(12), 1767286800);  // 12:00 EST = 17:00 UTC
}

TEST_F(DateTimeToolTest, StampsAndTimePointsRoundTrip) {
    // Includes a stamp before 1970, which must stay negative on the way back.
    const std::int64_t cases[] = {0, 1, 1772885109, -86400, 9'000'000'000LL};
    for (std::int64_t s : cases)
        EXPECT_EQ(DateTimeTool::DateTimeToTimeStamp(DateTimeTool::TimeStampToDateTime(s)), s);
    // Out-of-range stamps from a damaged save are clamped, not overflowed.
    EXPECT_EQ(DateTimeTool::DateTimeToTimeStamp(DateTimeTool::TimeStampToDateTime(INT64_MAX)), 9'000'000'000LL);
    // -1.5 seconds gives -1; rounding down would give -2.
    EXPECT_EQ(DateTimeTool::DateTimeToTimeStamp(DateTimeTool::timeStampStartTime +
                                                std::chrono::milliseconds(-1500)),
              -1);  // truncated toward zero
}

TEST(SecondToString, CountdownTexts) {
    struct Case {
        int in;
        const char* out;
    };
    // Hours are left out below 3600 seconds and do not wrap at a day: 90061 is 25 hours, 1 minute
    // and 1 second. A negative time gives a bare "0", while zero itself gives "00:00".
    const Case cases[] = {{-5, "0"},           {0, "00:00"},          {59, "00:59"},
                          {3599, "59:59"},     {3725, "01:02:05"},    {36000, "10:00:00"},
                          {86400, "24:00:00"}, {90061, "25:01:01"},   {INT_MAX, "596523:14:07"}};
    for (const auto& c : cases) EXPECT_EQ(DateTimeTool::SecondToString(c.in), c.out) << c.in;
}

} // namespace
