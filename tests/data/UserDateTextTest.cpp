// Date texts: one fixed written form, tolerant reading, "never" for anything unreadable.
#include <gtest/gtest.h>

#include "StoreTestClock.h"
#include "data/records/UserDateText.h"

using namespace Nq::Game::Data;

namespace {

class UserDateTextTest : public store_test::ClockTest {};

TEST_F(UserDateTextTest, WritesOneLocaleIndependentLocalForm) {
    SetLocal(2026, 1, 2, 3, 4, 5);
    EXPECT_EQ(UserDateText::NowText(), "2026-01-02 03:04:05");
    EXPECT_EQ(UserDateText::TodayText(), "2026-01-02 00:00:00");
    EXPECT_EQ(UserDateText::Format(Local(2030, 12, 31, 23, 59, 59)), "2030-12-31 23:59:59");
    // Local midnight falls on the previous UTC day in this zone; the text keeps the local day.
    SetLocal(2026, 1, 2, 0, 30, 0);
    EXPECT_EQ(UserDateText::TodayText(), "2026-01-02 00:00:00");
}

struct ParseCase {
    const char* text;
    bool ok;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
};

TEST_F(UserDateTextTest, ReadsTheCommonFormsAndRefusesTheRest) {
    const ParseCase cases[] = {
        {"2026-03-10 00:00:00", true, 2026, 3, 10, 0, 0, 0},
        {"2026/3/9 7:05", true, 2026, 3, 9, 7, 5, 0},
        {"2026.03.10", true, 2026, 3, 10, 0, 0, 0},
        {"  2026-03-10T12:30:45 ", true, 2026, 3, 10, 12, 30, 45},
        {"3/10/2026 12:00:00 AM", true, 2026, 3, 10, 0, 0, 0},
        {"3/10/2026 1:15:00 PM", true, 2026, 3, 10, 13, 15, 0},
        {"2028-02-29", true, 2028, 2, 29, 0, 0, 0},
        {"2026-02-29", false},
        {"2026-13-01", false},
        {"2026-03-10 24:00:00", false},
        {"3/10/2026 13:00:00 PM", false},
        {"10.03.2026", false},
        {"2026-03", false},
        {"2026--03-10", false},
        {"20260-03-10", false},
        {"", false},
        {"yesterday", false},
        {"2026-03-10 12:00:00 extra words that make this far too long", false},
    };
    for (const auto& c : cases) {
        auto f = UserDateText::Parse(c.text);
        ASSERT_EQ(f.has_value(), c.ok) << c.text;
        if (!f) {
            EXPECT_FALSE(UserDateText::ParseTimeStamp(c.text).has_value());
            EXPECT_FALSE(UserDateText::ParseDayIndex(c.text).has_value());
            continue;
        }
        EXPECT_EQ(f->year, c.y) << c.text;
        EXPECT_EQ(f->month, c.mo) << c.text;
        EXPECT_EQ(f->day, c.d) << c.text;
        EXPECT_EQ(f->hour, c.h) << c.text;
        EXPECT_EQ(f->minute, c.mi) << c.text;
        EXPECT_EQ(f->second, c.s) << c.text;
        EXPECT_EQ(UserDateText::ParseTimeStamp(c.text), Local(c.y, c.mo, c.d, c.h, c.mi, c.s)) << c.text;
    }
}

TEST_F(UserDateTextTest, DayIndexCountsCalendarDays) {
    SetLocal(2026, 3, 10, 23, 59, 59);
    EXPECT_EQ(UserDateText::TodayDayIndex() - *UserDateText::ParseDayIndex("2026-03-09 00:00:00"), 1);
    EXPECT_EQ(UserDateText::TodayDayIndex() - *UserDateText::ParseDayIndex("2025-03-10"), 365);
    EXPECT_EQ(*UserDateText::ParseDayIndex("1970-01-01"), 0);
}

} // namespace
