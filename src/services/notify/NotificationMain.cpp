/*
 * Links game code to the LocalNotificationManager on the same object. Awake publishes the
 * instance, installs the three event handlers and then initializes the manager with its channels.
 * SendNotification asks the manager for a blank notification, fills it in and hands it back for
 * scheduling. The manager is fetched through its reference and tested for null on each use, so
 * without one the calls return having done nothing.
 */
#include "services/notify/NotificationMain.h"

#include <vector>

#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "services/notify/GameNotificationChannel.h"
#include "services/notify/LocalNotificationManager.h"

using TesselEngine::Debug;

NotificationMain* NotificationMain::getInst() { return s_inst.get(); }

void NotificationMain::Awake() {
    s_inst = this;
    LocalNotificationManager* m = GetComponent<LocalNotificationManager>();
    _manager = m;
    if (!m) {
        Debug::LogError("NotificationMain: no LocalNotificationManager on its object; notifications are off");
        return;
    }
    // The handlers hold this reference instead of a bare this and test it on each call, so an
    // event that finds no object is dropped.
    TesselEngine::ObjectRef<NotificationMain> self(this);
    m->LocalNotificationDelivered = [self](const PendingNotification& entry) {
        NotificationMain* main = self.get();
        if (!main) return;
        const int id = entry.Notification.Id.value_or(0);
        // The lambda captures nothing and takes its values as parameters: a coroutine keeps its
        // parameters in its own frame, while captures would live in a temporary lambda that is
        // gone when the routine resumes. The reference is tested again after the wait, since the
        // object may have been destroyed in between.
        main->StartCoroutine([](TesselEngine::ObjectRef<NotificationMain> me, int shown) -> TesselEngine::Routine {
            co_await TesselEngine::NextFrame{};
            if (NotificationMain* n = me.get()) {
                n->QueueEvent("Notification with id " + std::to_string(shown) + " shown in foreground.");
                n->updatePendingNotifications = true;
            }
        }(self, id));
    };
    m->LocalNotificationExpired = [self](const PendingNotification& entry) {
        if (NotificationMain* main = self.get())
            main->QueueEvent("Notification with title \"" + entry.Notification.Title + "\" expired and was not displayed.");
    };
    m->LocalNotificationClicked = [self](const std::string& data) {
        if (NotificationMain* main = self.get()) main->QueueEvent("Notification clicked: " + data);
    };
    GameNotificationChannel game(ChannelId, "Default Game Channel", "Generic notifications");
    GameNotificationChannel news(NewsChannelId, "News Channel", "News feed notifications");
    GameNotificationChannel reminder(ReminderChannelId, "Reminder Channel", "Reminder notifications");
    // Comes after the handlers are set, so that an event raised during initialization already
    // finds them.
    m->Initialize({game, news, reminder});
}

void NotificationMain::OnDestroy() {
    if (LocalNotificationManager* m = _manager.get()) {
        m->LocalNotificationDelivered = nullptr;
        m->LocalNotificationExpired = nullptr;
        m->LocalNotificationClicked = nullptr;
    }
}

void NotificationMain::OnApplicationPause(bool paused) {
    // Only the return from a pause lowers the mark. Entering one leaves it alone, so reminders
    // marked before this callback runs stay protected.
    if (!paused) _remindersThisPause = false;
}

void NotificationMain::SendNotification(const std::string& title, const std::string& body,
                                        const LocalDateTime& deliveryTime, std::optional<int> badgeNumber,
                                        bool reschedule, const std::string& channelId, const std::string& smallIcon,
                                        const std::string& largeIcon) {
    LocalNotificationManager* m = _manager.get();
    if (!m) return;
    std::optional<GameNotification> n = m->CreateNotification();
    if (!n) return;
    n->Title = title;
    n->Body = body;
    // The group also serves as the channel id once NotificationPlatform builds the service's
    // notification, so an empty id falls back to the game channel.
    n->Group = channelId.empty() ? ChannelId : channelId;
    n->DeliveryTime = deliveryTime;
    n->SmallIcon = smallIcon;
    n->LargeIcon = largeIcon;
    if (badgeNumber) n->BadgeNumber = badgeNumber;
    auto entry = m->ScheduleNotification(std::move(*n));
    if (!entry) return;
    // The flag lives on the manager's entry, not on the notification, so it can be set only once
    // scheduling has returned one.
    entry->Reschedule = reschedule;
    updatePendingNotifications = true;
    QueueEvent("Queued event with ID \"" + std::to_string(entry->Notification.Id.value_or(0)) + "\" at time " +
               deliveryTime.HourMinuteText());
}

void NotificationMain::clearAllNotifications() {
    if (LocalNotificationManager* m = _manager.get()) m->CancelAllNotifications();
}

void NotificationMain::ClearAllUnlessRemindersScheduled() {
    if (_remindersThisPause) {
        Debug::Log("notifications: this pause's reminders are already scheduled; kept");
        return;
    }
    clearAllNotifications();
}

void NotificationMain::QueueEvent(const std::string& eventText) { Debug::Log("\"" + eventText + "\""); }
