#pragma once
// The notification manager's side of the device's local-notification service: it turns the
// game's notifications into the service's, tracks whether the game is in the foreground, and
// passes on what the service reports (on the main thread).
#include <functional>
#include <optional>
#include <string>

#include "services/notify/GameNotification.h"
#include "services/notify/GameNotificationChannel.h"

class INotificationService;
struct PlatformNotification;

class NotificationPlatform {
public:
    // Uses the installed service (PlatformService<INotificationService>); without one every
    // operation logs and does nothing.
    NotificationPlatform();
    ~NotificationPlatform();
    NotificationPlatform(const NotificationPlatform&) = delete;
    NotificationPlatform& operator=(const NotificationPlatform&) = delete;

    void RegisterChannel(const GameNotificationChannel& channel);
    void SetDefaultChannel(std::string channelId) { _defaultChannel = std::move(channelId); }

    // Hands the notification to the service (with its id when it has one, else the service
    // gives one) and marks it scheduled. False, logged, without a delivery time or a service.
    bool ScheduleNotification(GameNotification& notification);
    void CancelNotification(int id);
    void DismissNotification(int id);
    void CancelAllScheduled();
    void DismissAllDisplayed();
    // The notification that launched the app, if any.
    std::optional<GameNotification> GetLastNotification();

    void OnForeground() { _foreground = true; }
    void OnBackground() { _foreground = false; }
    bool foreground() const { return _foreground; }

    // Delivers the service's reports (main thread).
    void Pump();

    std::function<void(const GameNotification&)> NotificationReceived;

private:
    INotificationService* service(const char* what) const;
    static GameNotification FromPlatform(const PlatformNotification& n);

    std::string _defaultChannel;
    bool _foreground = true;
    INotificationService* _subscribed = nullptr;
};
