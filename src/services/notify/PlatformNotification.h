#pragma once
// A notification as the local-notification service takes it: fire time as a moment of the
// real clock.
#include <chrono>
#include <optional>
#include <string>

struct PlatformNotification {
    int Id = 0;
    std::string Title;
    std::string Text;
    std::string Group;
    std::string ChannelId;
    std::optional<int> Number;
    std::chrono::system_clock::time_point FireTime;
    std::string SmallIcon;
    std::string LargeIcon;
};
