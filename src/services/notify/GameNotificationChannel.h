#pragma once
// A notification channel as the game describes it. The service is given the style's value as
// the importance and the privacy's value as the lock-screen visibility.
#include <string>
#include <vector>

class GameNotificationChannel {
public:
    enum class NotificationStyle : int { None = 0, Default = 3, Popup = 4 };
    enum class PrivacyMode : int { Secret = -1, Private = 0, Public = 1 };

    GameNotificationChannel(std::string id, std::string name, std::string description)
        : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<int> VibrationPattern;
};
