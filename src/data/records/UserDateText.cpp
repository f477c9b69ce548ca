/*
 * Turns time stamps into local date texts and reads such texts back into fields, a time stamp or a
 * day number. Parse does the reading: it splits date from time, works out the order of the numbers
 * and range-checks them, and ParseTimeStamp and ParseDayIndex build on its result. A text that
 * fails travels up as an empty optional. Day numbers come from the calendar date alone, so
 * subtracting two of them counts days whatever the clock changes between.
 */
#include "data/records/UserDateText.h"

#include <cctype>
#include <chrono>
#include <ctime>
#include <vector>

#include <fmt/format.h>

#include "core/time/DateTimeTool.h"
#include "engine/loop/RealClock.h"

namespace Nq::Game::Data {

namespace {

using Nq::Tools::DateTimeTool;

// Needs a valid date. 1970-01-01 gives 0, 1970-02-01 gives 31, and earlier dates are negative.
long DayIndex(int y, int m, int d) {
    using namespace std::chrono;
    return static_cast<long>(sys_days(year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)})
                                 .time_since_epoch()
                                 .count());
}

bool ValidDate(int y, int m, int d) {
    using namespace std::chrono;
    // The plain range test comes first because std::chrono's month and day are only sure to hold
    // values up to 255; ok() then settles month lengths, so 2024-02-29 passes and 2023-02-29 does
    // not.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    return year_month_day(year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}).ok();
}

// Splits "12:30:05" style runs of digits; false on anything unexpected.
bool Numbers(std::string_view s, char sep, std::vector<int>& out) {
    out.clear();
    if (s.empty()) return false;
    int value = 0, digits = 0;
    for (char c : s) {
        if (c >= '0' && c <= '9') {
            // A limit of four digits keeps value at or below 9999, so it cannot overflow.
            if (++digits > 4) return false;
            value = value * 10 + (c - '0');
        } else if (c == sep) {
            if (digits == 0) return false;
            out.push_back(value);
            value = digits = 0;
        } else {
            return false;
        }
    }
    // Catches a trailing separator, as in "12:30:". By then out holds the earlier numbers, so a
    // caller must not use it after false.
    if (digits == 0) return false;
    out.push_back(value);
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

} // namespace

std::string UserDateText::Format(std::int64_t timeStamp) {
    std::tm t = DateTimeTool::ToLocal(DateTimeTool::TimeStampToDateTime(timeStamp));
    return fmt::format("{0:04}-{1:02}-{2:02} {3:02}:{4:02}:{5:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       t.tm_hour, t.tm_min, t.tm_sec);
}

std::string UserDateText::TodayText() {
    std::tm t = DateTimeTool::ToLocal(TesselEngine::RealClock::Now());
    return fmt::format("{0:04}-{1:02}-{2:02} 00:00:00", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

std::string UserDateText::NowText() { return Format(DateTimeTool::GetNowRealTimeStamp()); }

std::optional<UserDateText::Fields> UserDateText::Parse(std::string_view text) {
    text = Trim(text);
    if (text.size() > 40) return std::nullopt;
    std::string_view datePart = text, timePart;
    size_t cut = text.find_first_of(" T");
    if (cut != std::string_view::npos) {
        datePart = text.substr(0, cut);
        timePart = Trim(text.substr(cut + 1));
    }
    Fields f;
    std::vector<int> n;
    char sep = 0;
    // If separators are mixed, the last match in this order wins and Numbers then rejects the
    // other one: "2024-05/06" picks '/' and fails on '-'.
    for (char c : {'-', '/', '.'})
        if (datePart.find(c) != std::string_view::npos) sep = c;
    if (!sep || !Numbers(datePart, sep, n) || n.size() != 3) return std::nullopt;
    // The position of the first separator is also the length of the first number: 4 in
    // "2024-05-06" means year first. In "5/6/2024" it is 1, with four characters after the last
    // slash, so the text reads as May 6.
    size_t firstDigits = datePart.find(sep);
    if (firstDigits == 4) {
        f.year = n[0], f.month = n[1], f.day = n[2];
    } else if (sep == '/' && datePart.size() - datePart.rfind('/') - 1 == 4) {
        f.month = n[0], f.day = n[1], f.year = n[2];
    } else {
        return std::nullopt;
    }
    if (!ValidDate(f.year, f.month, f.day)) return std::nullopt;

    if (!timePart.empty()) {
        int pm = -1; // -1 no marker, 0 AM, 1 PM
        if (timePart.size() >= 2) {
            std::string_view tail = timePart.substr(timePart.size() - 2);
            auto up = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
            if (up(tail[1]) == 'M' && (up(tail[0]) == 'A' || up(tail[0]) == 'P')) {
                pm = up(tail[0]) == 'P' ? 1 : 0;
                timePart = Trim(timePart.substr(0, timePart.size() - 2));
            }
        }
        if (!Numbers(timePart, ':', n) || n.size() < 2 || n.size() > 3) return std::nullopt;
        f.hour = n[0], f.minute = n[1], f.second = n.size() == 3 ? n[2] : 0;
        if (pm >= 0) {
            if (f.hour < 1 || f.hour > 12) return std::nullopt;
            // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
            f.hour = f.hour % 12 + (pm ? 12 : 0);
        }
        if (f.hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;
    }
    return f;
}

std::optional<std::int64_t> UserDateText::ParseTimeStamp(std::string_view text) {
    auto f = Parse(text);
    if (!f) return std::nullopt;
    std::tm t{};
    t.tm_year = f->year - 1900;
    t.tm_mon = f->month - 1;
    t.tm_mday = f->day;
    t.tm_hour = f->hour;
    t.tm_min = f->minute;
    t.tm_sec = f->second;
    // A negative value lets mktime work out whether daylight saving applies on that date.
    t.tm_isdst = -1;
    std::time_t s = std::mktime(&t);
    if (s == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<std::int64_t>(s);
}

// The whole text is parsed, so a bad time part still gives none, while a valid one has no effect
// on the number.
std::optional<long> UserDateText::ParseDayIndex(std::string_view text) {
    auto f = Parse(text);
    if (!f) return std::nullopt;
    return DayIndex(f->year, f->month, f->day);
}

long UserDateText::TodayDayIndex() {
    std::tm t = DateTimeTool::ToLocal(TesselEngine::RealClock::Now());
    return DayIndex(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

} // namespace Nq::Game::Data
