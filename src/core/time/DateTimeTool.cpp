/*
 * Converts between time points and whole-second stamps, and works out offsets and differences from
 * the current time. Most "now" methods read GameClock, while the two with "Real" in their name
 * read RealClock. Incoming stamps are clamped before any arithmetic, and sums with the current
 * time are done in milliseconds, cut to seconds only at the end. Milliseconds are counted from the
 * clock's epoch but stamps from timeStampStartTime, so mixing them relies on both being the same
 * instant.
 */
#include "core/time/DateTimeTool.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/time/GameClock.h"
#include "engine/loop/RealClock.h"

namespace Nq::Tools {
namespace {

using std::int64_t;

// Stamps may come from save files; keep them where nanosecond time points cannot overflow.
constexpr int64_t kMaxStamp = 9'000'000'000LL;  // about the year 2255

// At the limit, 9e9 seconds is 9e18 nanoseconds, just under the 64-bit maximum of about 9.22e18.
int64_t clampStamp(int64_t s) { return std::clamp(s, -kMaxStamp, kMaxStamp); }

int64_t msSinceEpoch(DateTimeTool::DateTime t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

// A float amount of milliseconds, rounded to whole milliseconds and kept in range.
int64_t roundMs(double ms) {
    // Clamping would let NaN through to llround, which has no defined result for it; NaN and
    // infinities count as 0.
    if (!std::isfinite(ms)) return 0;
    constexpr double kLimit = static_cast<double>(kMaxStamp) * 1000.0;
    return static_cast<int64_t>(std::llround(std::clamp(ms, -kLimit, kLimit)));
}

int saturateInt(int64_t v) {
    return static_cast<int>(
        std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Smallest whole number of seconds not below `ms` milliseconds.
int ceilSeconds(int64_t ms) { return saturateInt(ms > 0 ? (ms + 999) / 1000 : ms / 1000); }

int64_t stampFromMs(int64_t ms) { return ms / 1000; }  // truncates toward zero, as stamps do

int64_t nowGameMs() { return msSinceEpoch(GameClock::Now()); }

} // namespace

int64_t DateTimeTool::GetNowTimeStamp() { return DateTimeToTimeStamp(GameClock::Now()); }

int64_t DateTimeTool::GetNowRealTimeStamp() { return DateTimeToTimeStamp(TesselEngine::RealClock::Now()); }

int64_t DateTimeTool::AddSecondToNowTime(float addSeconds) {
    // The sum is made before truncating: 10.6 s plus 0.5 s is 11100 ms, giving 11, where a stamp
    // cut to 10 first would give 10.
    return stampFromMs(nowGameMs() + roundMs(static_cast<double>(addSeconds) * 1000.0));
}

int64_t DateTimeTool::AddMilSecondToNowTime(float addMilliseconds) {
    return stampFromMs(nowGameMs() + roundMs(static_cast<double>(addMilliseconds)));
}

// Counts hours from today's local midnight, so 25.5 means 01:30 tomorrow and -1.5 means 22:30
// yesterday.
int64_t DateTimeTool::GetNowRealDayHourTimeStamp(double hours) {
    std::tm local = ToLocal(TesselEngine::RealClock::Now());
    if (!std::isfinite(hours)) hours = 0.0;
    int64_t total = std::llround(std::clamp(hours, -24.0 * 366.0, 24.0 * 366.0) * 3600.0);
    local.tm_hour = static_cast<int>(total / 3600);
    local.tm_min = static_cast<int>((total % 3600) / 60);
    local.tm_sec = static_cast<int>(total % 60);
    local.tm_isdst = -1;  // let the zone decide whether that wall time is summer time
    // mktime normalises out-of-range fields, such as hour 25, into the right date.
    return static_cast<int64_t>(std::mktime(&local));
}

int64_t DateTimeTool::AddSecondToTimeStamp(int64_t timeStamp, int addSeconds) {
    return clampStamp(clampStamp(timeStamp) + addSeconds);
}

int64_t DateTimeTool::AddHourToTimeStamp(int64_t timeStamp, int addHours) {
    // Widened before multiplying, since a large hour count times 3600 would overflow an int.
    return clampStamp(clampStamp(timeStamp) + static_cast<int64_t>(addHours) * 3600);
}

int64_t DateTimeTool::DateTimeToTimeStamp(DateTime dateTime) {
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime - timeStampStartTime).count();
}

DateTimeTool::DateTime DateTimeTool::TimeStampToDateTime(int64_t timeStamp) {
    return timeStampStartTime + std::chrono::seconds(clampStamp(timeStamp));
}

int DateTimeTool::GetDiffTime(int64_t littleTime, int64_t largeTime) {
    // Positive when largeTime is later. Two clamped stamps can differ by 18e9, more than an int
    // holds, hence the saturation.
    return saturateInt(clampStamp(largeTime) - clampStamp(littleTime));
}

// Rounds up while time remains, so 1 ms left still gives 1 and 0 appears only once the moment is
// reached; 1500 ms past gives -1.
int DateTimeTool::GetNowDiffTime(int64_t largeTime) { return ceilSeconds(clampStamp(largeTime) * 1000 - nowGameMs()); }

double DateTimeTool::GetDiffTime_Dou(int64_t littleTime, int64_t largeTime) {
    return static_cast<double>(clampStamp(largeTime) - clampStamp(littleTime));
}

double DateTimeTool::GetNowDiffTime_Dou(int64_t largeTime) {
    return static_cast<double>(clampStamp(largeTime) * 1000 - nowGameMs()) / 1000.0;
}

double DateTimeTool::GetNowDiffTime_Dou_Re(int64_t smallTime) {
    // Opposite sign to GetNowDiffTime_Dou: positive once smallTime has passed.
    return static_cast<double>(nowGameMs() - clampStamp(smallTime) * 1000) / 1000.0;
}

std::string DateTimeTool::SecondToString(int second) {
    // Negative input gives "0", while zero gives "00:00". Hours appear only when needed and never
    // roll into days: 59 gives "00:59", 3661 "01:01:01", 360000 "100:00:00".
    if (second < 0) return "0";
    int hours = second / 3600;
    int minutes = (second % 3600) / 60;
    int seconds = second % 60;
    if (hours > 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

std::tm DateTimeTool::ToLocal(DateTime dateTime) {
    std::time_t t = std::chrono::system_clock::to_time_t(dateTime);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

} // namespace Nq::Tools
