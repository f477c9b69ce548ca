#pragma once
// Time stamps (whole seconds since 1970-01-01 00:00:00 UTC) from the game clock and the
// real clock, their differences, and countdown texts.
//
// All arithmetic is on UTC seconds, so a daylight-saving change neither shifts a timer nor
// jumps the game clock; only "today at HH:00" uses the local time zone (TZ).
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

namespace Nq::Tools {

class DateTimeTool {
public:
    using DateTime = std::chrono::system_clock::time_point;

    static constexpr DateTime timeStampStartTime{};  // the system clock's epoch is 1970-01-01 UTC

    static std::int64_t GetNowTimeStamp();
    static std::int64_t GetNowRealTimeStamp();
    static std::int64_t AddSecondToNowTime(float addSeconds);
    static std::int64_t AddMilSecondToNowTime(float addMilliseconds);
    // Today's local midnight (real clock) plus `hours` of local wall time: 22 is today 22:00.
    static std::int64_t GetNowRealDayHourTimeStamp(double hours);
    static std::int64_t AddSecondToTimeStamp(std::int64_t timeStamp, int addSeconds);
    static std::int64_t AddHourToTimeStamp(std::int64_t timeStamp, int addHours);
    static std::int64_t DateTimeToTimeStamp(DateTime dateTime);
    static DateTime TimeStampToDateTime(std::int64_t timeStamp);

    // Later minus earlier in seconds; the int forms round up (10.3 s left reads 11).
    static int GetDiffTime(std::int64_t littleTime, std::int64_t largeTime);
    static int GetNowDiffTime(std::int64_t largeTime);
    static double GetDiffTime_Dou(std::int64_t littleTime, std::int64_t largeTime);
    static double GetNowDiffTime_Dou(std::int64_t largeTime);
    static double GetNowDiffTime_Dou_Re(std::int64_t smallTime);

    // "MM:SS", or "HH:MM:SS" from one hour on; hours run past 23. Negative counts give "0".
    static std::string SecondToString(int second);

    // The local (TZ) calendar fields of a time point, for display.
    static std::tm ToLocal(DateTime dateTime);
};

} // namespace Nq::Tools
