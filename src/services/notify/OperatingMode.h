#pragma once
// How the notification manager works: Queue keeps notifications until the game leaves the
// foreground; ClearOnForegrounding clears everything on return; RescheduleAfterClearing then
// schedules the saved ones again.
#include <string>

enum class OperatingMode : int {
    NoQueue = 0,
    Queue = 1,
    ClearOnForegrounding = 2,
    RescheduleAfterClearing = 4,
    QueueAndClear = 3,
    QueueClearAndReschedule = 7,
};

constexpr OperatingMode operator|(OperatingMode a, OperatingMode b) {
    return static_cast<OperatingMode>(static_cast<int>(a) | static_cast<int>(b));
}

inline bool HasFlag(OperatingMode mode, OperatingMode flag) {
    return (static_cast<int>(mode) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// "NoQueue", or the flags joined with ", " ("Queue, ClearOnForegrounding").
inline std::string OperatingModeName(OperatingMode m) {
    if (m == OperatingMode::NoQueue) return "NoQueue";
    std::string out;
    auto add = [&](OperatingMode f, const char* name) {
        if (HasFlag(m, f)) out += (out.empty() ? "" : ", ") + std::string(name);
    };
    add(OperatingMode::Queue, "Queue");
    add(OperatingMode::ClearOnForegrounding, "ClearOnForegrounding");
    add(OperatingMode::RescheduleAfterClearing, "RescheduleAfterClearing");
    return out;
}
