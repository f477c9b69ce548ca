#pragma once
// Calls from the phone side to a named scene object's method with one text, on the main
// thread. Texts from outside are cut to a bounded length before they reach a log line.
#include <cstddef>
#include <string>
#include <string_view>

class PlatformMessages {
public:
    static constexpr std::size_t kMaxLoggedBytes = 256;

    // Finds the active object named `objectName` and hands the call to the first of its
    // receivers that knows `method`. False, logged, when there is no such object or method.
    static bool Send(std::string_view objectName, std::string_view method, std::string_view text);

    // `text` cut to kMaxLoggedBytes on a character boundary, its full length noted when cut.
    static std::string ForLog(std::string_view text);
};
