#pragma once
// How the notification manager works: Queue keeps notifications until the game leaves the
// foreground; ClearOnForegrounding clears everything on return; RescheduleAfterClearing then
// schedules the saved ones again.
enum class OperatingMode : int {
    NoQueue = 0,
    Queue = 1,
    ClearOnForegrounding = 2,
    RescheduleAfterClearing = 4,
    QueueAndClear = 3,
    QueueClearAndReschedule = 7,
};

inline bool HasFlag(OperatingMode mode, OperatingMode flag) {
    return (static_cast<int>(mode) & static_cast<int>(flag)) == static_cast<int>(flag);
}

inline const char* OperatingModeName(OperatingMode m) {
    switch (m) {
        case OperatingMode::NoQueue: return "NoQueue";
        case OperatingMode::Queue: return "Queue";
        case OperatingMode::ClearOnForegrounding: return "ClearOnForegrounding";
        case OperatingMode::RescheduleAfterClearing: return "RescheduleAfterClearing";
        case OperatingMode::QueueAndClear: return "QueueAndClear";
        case OperatingMode::QueueClearAndReschedule: return "QueueClearAndReschedule";
    }
    return "Mode";
}
