#pragma once
// A date and time of the local calendar (TZ), kept as ticks of 100 ns since 0001-01-01
// 00:00:00, the form the pending-notification file stores. Years 1 to 9999.
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

class LocalDateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    LocalDateTime() = default;
    // Nothing for ticks outside years 1 to 9999.
    static std::optional<LocalDateTime> FromTicks(std::int64_t ticks);
    // Nothing for fields outside their ranges.
    static std::optional<LocalDateTime> FromFields(int year, int month, int day, int hour = 0, int minute = 0,
                                                   int second = 0);
    // Now on the real clock (RealClock), in local time.
    static LocalDateTime Now();
    static LocalDateTime FromSystemTime(std::chrono::system_clock::time_point tp);

    std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 Sunday ... 6 Saturday.
    int DayOfWeek() const;
    LocalDateTime Date() const { return LocalDateTime(_ticks - _ticks % kTicksPerDay); }
    // Clamped to the calendar's ends.
    LocalDateTime AddDays(int days) const;
    LocalDateTime AddSeconds(double seconds) const;

    // The moment this local time names (the earlier one in a repeated hour, the later in a
    // skipped one).
    std::chrono::system_clock::time_point ToSystemTime() const;

    // "yyMMddHHmmssffffff"
    std::string StampText() const;
    // "HH:mm"
    std::string HourMinuteText() const;

    auto operator<=>(const LocalDateTime&) const = default;

private:
    explicit LocalDateTime(std::int64_t ticks) : _ticks(ticks) {}
    struct Civil {
        int year, month, day;
    };
    Civil CivilDate() const;

    std::int64_t _ticks = 0;
};
