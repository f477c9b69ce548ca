/*
 * Converts between a single tick count and calendar fields, system time and text. Factories check
 * or clamp their input, so the tick count stays between 0 and kMaxTicks, and the field getters
 * rely on it never being negative. daysFromCivil and CivilDate are inverses that share the same
 * day offsets, so a change to one needs the matching change in the other. The time zone matters
 * only in FromSystemTime and ToSystemTime; the rest is plain arithmetic on local time.
 */
#include "services/notify/LocalDateTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fmt/format.h>

#include "engine/loop/RealClock.h"

namespace {

// Days from 1970-01-01 to a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day at the very end of a year; January and
    // February belong to the year before.
    y -= m <= 2;
    // Rounds down for negative years as well: -1 gives (-1 - 399) / 400 = -1, where plain division
    // would give 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0: 1 March gives 0 and 1 January gives (153 * 10 + 2) / 5
    // = 306.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

const std::int64_t kEpochDay = daysFromCivil(1, 1, 1);  // 0001-01-01 counted from 1970

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : days[m - 1];
}

}  // namespace

std::optional<LocalDateTime> LocalDateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return LocalDateTime(ticks);
}

std::optional<LocalDateTime> LocalDateTime::FromFields(int year, int month, int day, int hour, int minute,
                                                       int second) {
    // The month is tested before the day, since daysInMonth indexes its table with month - 1.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const std::int64_t days = daysFromCivil(year, month, day) - kEpochDay;
    return LocalDateTime(days * kTicksPerDay + (std::int64_t{hour} * 3600 + minute * 60 + second) * kTicksPerSecond);
}

LocalDateTime LocalDateTime::FromSystemTime(std::chrono::system_clock::time_point tp) {
    using namespace std::chrono;
    // floor, not a cast toward zero, keeps the fraction below from going negative for times before
    // 1970.
    const auto secs = floor<seconds>(tp);
    const std::time_t t = system_clock::to_time_t(secs);
    std::tm local{};
    localtime_r(&t, &local);
    // A leap second (60) would be refused by FromFields, so it is held at 59.
    auto dt = FromFields(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         std::min(local.tm_sec, 59));
    const std::int64_t frac = duration_cast<nanoseconds>(tp - secs).count() / 100;
    return dt ? LocalDateTime(dt->_ticks + frac) : LocalDateTime();
}

LocalDateTime LocalDateTime::Now() { return FromSystemTime(TesselEngine::RealClock::Now()); }

LocalDateTime::Civil LocalDateTime::CivilDate() const {
    // Inverse of daysFromCivil.
    const std::int64_t z = _ticks / kTicksPerDay + kEpochDay + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
    return {y, m, d};
}

int LocalDateTime::Year() const { return CivilDate().year; }
int LocalDateTime::Month() const { return CivilDate().month; }
int LocalDateTime::Day() const { return CivilDate().day; }
int LocalDateTime::Hour() const { return static_cast<int>(_ticks % kTicksPerDay / (3600 * kTicksPerSecond)); }
int LocalDateTime::Minute() const { return static_cast<int>(_ticks % (3600 * kTicksPerSecond) / (60 * kTicksPerSecond)); }
int LocalDateTime::Second() const { return static_cast<int>(_ticks % (60 * kTicksPerSecond) / kTicksPerSecond); }

// 0001-01-01 was a Monday.
int LocalDateTime::DayOfWeek() const { return static_cast<int>((_ticks / kTicksPerDay + 1) % 7); }

LocalDateTime LocalDateTime::AddDays(int days) const {
    const std::int64_t t = _ticks + std::int64_t{days} * kTicksPerDay;
    return LocalDateTime(std::clamp<std::int64_t>(t, 0, kMaxTicks));
}

LocalDateTime LocalDateTime::AddSeconds(double seconds) const {
    // An infinite or NaN count leaves the time unchanged; converting such a value to an integer
    // would be undefined.
    if (!std::isfinite(seconds)) return *this;
    const double t = static_cast<double>(_ticks) + seconds * static_cast<double>(kTicksPerSecond);
    if (t <= 0.0) return LocalDateTime(0);
    // Tested before the cast, so the value converted below always fits the range.
    if (t >= static_cast<double>(kMaxTicks)) return LocalDateTime(kMaxTicks);
    return LocalDateTime(static_cast<std::int64_t>(t));
}

std::chrono::system_clock::time_point LocalDateTime::ToSystemTime() const {
    const Civil c = CivilDate();
    std::tm local{};
    local.tm_year = c.year - 1900;
    local.tm_mon = c.month - 1;
    local.tm_mday = c.day;
    local.tm_hour = Hour();
    local.tm_min = Minute();
    local.tm_sec = Second();
    // Leaves it to mktime to work out whether daylight saving time applies.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    // mktime knows whole seconds only, so the rest is added apart: 5,000,000 ticks become
    // 500,000,000 ns, half a second.
    const auto frac = std::chrono::nanoseconds((_ticks % kTicksPerSecond) * 100);
    return std::chrono::system_clock::from_time_t(t) +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(frac);
}

std::string LocalDateTime::StampText() const {
    const Civil c = CivilDate();
    // Ten ticks make a microsecond and the remainder is dropped: 123 ticks past 07:08:09 on
    // 2024-03-05 give "240305070809000012".
    const std::int64_t micros = _ticks % kTicksPerSecond / 10;
    return fmt::format("{:02}{:02}{:02}{:02}{:02}{:02}{:06}", c.year % 100, c.month, c.day, Hour(), Minute(), Second(),
                       micros);
}

std::string LocalDateTime::HourMinuteText() const { return fmt::format("{:02}:{:02}", Hour(), Minute()); }
