#pragma once
// Dates and times that records keep as texts (the daily renewal dates, cool-down ends,
// the save-time stamps). They are always written in one fixed, locale-independent local
// form, "yyyy-MM-dd HH:mm:ss", and read back tolerantly; a text that cannot be read
// counts as "never".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Nq::Game::Data {

class UserDateText {
public:
    struct Fields {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    // The local date and time of a time stamp (whole UTC seconds).
    static std::string Format(std::int64_t timeStamp);
    // Today's date at midnight, on the real clock.
    static std::string TodayText();
    // The real now, to the second (the documents' change stamps).
    static std::string NowText();

    // Accepts "yyyy-MM-dd", "yyyy/MM/dd", "yyyy.MM.dd" and "M/d/yyyy", each with an optional
    // time "H:mm[:ss]" (after a blank or 'T', with an optional AM/PM); nothing else.
    static std::optional<Fields> Parse(std::string_view text);
    // The local time stamp of a text, or none.
    static std::optional<std::int64_t> ParseTimeStamp(std::string_view text);
    // Calendar days from 1970-01-01 to the text's date, or none.
    static std::optional<long> ParseDayIndex(std::string_view text);
    // Calendar days from 1970-01-01 to today's local date, on the real clock.
    static long TodayDayIndex();
};

} // namespace Nq::Game::Data
