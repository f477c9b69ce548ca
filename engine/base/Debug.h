#pragma once
// The engine's log: every diagnostic of the engine and the game goes through here.
// Listeners (the game's file log, tests) receive each message with its kind; the
// console sink is on by default and can be silenced for tests and headless runs.
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace TesselEngine {

// Numbering matches the game's LogType.
enum class LogKind : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Debug {
public:
    using Listener = std::function<void(const std::string& condition, const std::string& stackTrace, LogKind kind)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogAssert(std::string_view message);
    static void LogException(std::string_view message, std::string_view stackTrace);

    template <typename... Args>
    static void LogFormat(LogKind kind, fmt::format_string<Args...> f, Args&&... args) {
        Emit(kind, fmt::format(f, std::forward<Args>(args)...), {});
    }

    // Any thread may log; listeners are called on the logging thread, outside the lock.
    static int AddLogListener(Listener listener);
    static void RemoveLogListener(int handle);

    static void SetConsoleEnabled(bool enabled);
    static bool ConsoleEnabled();

    static void Emit(LogKind kind, std::string_view message, std::string_view stackTrace);
};

} // namespace TesselEngine
