#pragma once
// A notification the manager keeps track of, with whether it is to be scheduled again after
// the list is cleared on return to the game.
#include "services/notify/GameNotification.h"

class PendingNotification {
public:
    explicit PendingNotification(GameNotification n) : Notification(std::move(n)) {}

    GameNotification Notification;
    bool Reschedule = false;
};
