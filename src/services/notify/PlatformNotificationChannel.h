#pragma once
// A channel as the local-notification service registers it.
#include <string>
#include <vector>

struct PlatformNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 0;  // 4: high (pop-up)
    bool CanBypassDnd = false;
    bool CanShowBadge = true;
    bool EnableLights = false;
    bool EnableVibration = true;
    int LockScreenVisibility = 1;  // 1: public
    std::vector<int> VibrationPattern;
};
