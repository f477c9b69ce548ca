/*
 * Translates between the game's notification types and those of the installed
 * INotificationService. Outgoing calls fetch the service anew each time and log a warning when
 * there is none. Incoming reports travel the other way: Pump makes the service call the handler
 * set in the constructor, which converts the report and raises NotificationReceived. The service
 * whose handler was set is remembered, so that only that one is pumped and later released.
 */
#include "services/notify/NotificationPlatform.h"

#include "engine/base/Debug.h"
#include "services/PlatformService.h"
#include "services/notify/INotificationService.h"

using TesselEngine::Debug;

NotificationPlatform::NotificationPlatform() {
    if (INotificationService* s = PlatformService<INotificationService>::Get()) {
        _subscribed = s;
        // The handler captures this, so the object must stay at one address; copying is deleted
        // and the destructor empties the handler again.
        s->SetReceivedHandler([this](const PlatformNotification& n) {
            if (NotificationReceived) NotificationReceived(FromPlatform(n));
        });
    }
}

NotificationPlatform::~NotificationPlatform() {
    // Only while that service is still the installed one (it may have gone first).
    if (_subscribed && PlatformService<INotificationService>::Get() == _subscribed) _subscribed->SetReceivedHandler({});
}

INotificationService* NotificationPlatform::service(const char* what) const {
    INotificationService* s = PlatformService<INotificationService>::Get();
    if (!s) Debug::LogWarning(std::string("no local-notification service: ") + what + " is not done");
    return s;
}

void NotificationPlatform::RegisterChannel(const GameNotificationChannel& c) {
    INotificationService* s = service("channel registration");
    if (!s) return;
    PlatformNotificationChannel p;
    p.Id = c.Id;
    p.Name = c.Name;
    p.Description = c.Description;
    // Style and, below, Privacy are passed on as plain numbers, so their enum values must match
    // the service's scale.
    p.Importance = static_cast<int>(c.Style);
    p.CanBypassDnd = c.HighPriority;
    p.CanShowBadge = c.ShowsBadge;
    p.EnableLights = c.ShowLights;
    p.EnableVibration = c.Vibrates;
    p.LockScreenVisibility = static_cast<int>(c.Privacy);
    p.VibrationPattern = c.VibrationPattern;
    s->RegisterChannel(p);
}

bool NotificationPlatform::ScheduleNotification(GameNotification& n) {
    if (!n.DeliveryTime) {
        Debug::LogError("a notification without a delivery time cannot be scheduled (value missing)");
        return false;
    }
    INotificationService* s = service("scheduling");
    if (!s) return false;
    PlatformNotification p;
    p.Title = n.Title;
    p.Text = n.Body;
    p.Group = n.Group;
    // The group picks the channel: a group "news_channel2" goes out on that channel, an empty one
    // on the default channel.
    p.ChannelId = n.Group.empty() ? _defaultChannel : n.Group;
    p.Number = n.BadgeNumber;
    p.FireTime = n.DeliveryTime->ToSystemTime();
    p.SmallIcon = n.SmallIcon;
    p.LargeIcon = n.LargeIcon;
    if (n.Id) {
        p.Id = *n.Id;
        s->SendNotificationWithExplicitID(p, *n.Id);
    } else {
        // The id the service chose is written back into the caller's notification, which is what
        // makes a later cancel or dismiss by id possible.
        n.Id = s->SendNotification(p);
    }
    n.Scheduled = true;
    return true;
}

void NotificationPlatform::CancelNotification(int id) {
    if (INotificationService* s = service("cancelling")) s->CancelScheduledNotification(id);
}

void NotificationPlatform::DismissNotification(int id) {
    if (INotificationService* s = service("dismissing")) s->CancelDisplayedNotification(id);
}

void NotificationPlatform::CancelAllScheduled() {
    if (INotificationService* s = service("cancelling")) s->CancelAllScheduledNotifications();
}

void NotificationPlatform::DismissAllDisplayed() {
    if (INotificationService* s = service("dismissing")) s->CancelAllDisplayedNotifications();
}

std::optional<GameNotification> NotificationPlatform::GetLastNotification() {
    // Looked up directly instead of through service(), so a missing service gives an empty result
    // without a warning.
    INotificationService* s = PlatformService<INotificationService>::Get();
    if (!s) return std::nullopt;
    auto intent = s->GetLastNotificationIntent();
    if (!intent) return std::nullopt;
    return FromPlatform(*intent);
}

void NotificationPlatform::Pump() {
    // A service installed after construction never got this object's handler, so it is not pumped.
    if (INotificationService* s = PlatformService<INotificationService>::Get(); s && s == _subscribed) s->PumpReceived();
}

GameNotification NotificationPlatform::FromPlatform(const PlatformNotification& p) {
    GameNotification n;
    n.Id = p.Id;
    n.Title = p.Title;
    n.Body = p.Text;
    // Mirrors the fallback in ScheduleNotification: a notification sent with an empty group comes
    // back with the default channel's id as its group.
    n.Group = p.Group.empty() ? p.ChannelId : p.Group;
    n.BadgeNumber = p.Number;
    n.DeliveryTime = LocalDateTime::FromSystemTime(p.FireTime);
    n.SmallIcon = p.SmallIcon;
    n.LargeIcon = p.LargeIcon;
    n.Scheduled = true;
    return n;
}
