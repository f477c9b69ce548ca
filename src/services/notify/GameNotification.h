#pragma once
// One local notification as the game handles it. The id is given by the service when the
// notification is first scheduled (or by the manager for a queued one); the delivery time is
// required for scheduling.
#include <optional>
#include <string>

#include "services/notify/LocalDateTime.h"

class GameNotification {
public:
    std::optional<int> Id;
    std::string Title;
    std::string Body;
    // Not shown on the desktop or the phone.
    std::string Subtitle;
    // The channel id.
    std::string Group;
    std::optional<int> BadgeNumber;
    std::optional<LocalDateTime> DeliveryTime;
    std::string SmallIcon;
    std::string LargeIcon;
    // The service has it.
    bool Scheduled = false;
};
