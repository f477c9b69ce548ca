#pragma once
// The device's local-notification service: channels, scheduling with or without an explicit
// id, cancelling the scheduled ones, dismissing the displayed ones, a callback for a
// notification that was shown, and the notification that launched the app. The program
// installs one through PlatformService<INotificationService>.
#include <functional>
#include <optional>

#include "services/notify/PlatformNotification.h"
#include "services/notify/PlatformNotificationChannel.h"

class INotificationService {
public:
    using ReceivedHandler = std::function<void(const PlatformNotification&)>;

    virtual ~INotificationService() = default;
    virtual void RegisterChannel(const PlatformNotificationChannel& channel) = 0;
    // Schedules and returns the id the service gave it.
    virtual int SendNotification(const PlatformNotification& notification) = 0;
    // Schedules under `id`, replacing a scheduled one of the same id.
    virtual void SendNotificationWithExplicitID(const PlatformNotification& notification, int id) = 0;
    virtual void CancelScheduledNotification(int id) = 0;
    virtual void CancelDisplayedNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    // Called on the main thread, from PumpReceived, for each notification shown since.
    virtual void SetReceivedHandler(ReceivedHandler handler) = 0;
    virtual void PumpReceived() = 0;
    virtual std::optional<PlatformNotification> GetLastNotificationIntent() = 0;
};
