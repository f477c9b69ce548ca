#pragma once
// The game's front for local notifications: registers the three channels with the manager on
// the same object when it wakes, sends one notification, clears them all, and writes the
// manager's delivered, expired and clicked events to the log.
#include <functional>
#include <optional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "services/notify/LocalDateTime.h"

class LocalNotificationManager;

class NotificationMain : public TesselEngine::Behaviour {
public:
    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* ReminderChannelId = "reminder_channel1";
    static constexpr const char* NewsChannelId = "news_channel2";

    static NotificationMain* getInst();

    void SendNotification(const std::string& title, const std::string& body, const LocalDateTime& deliveryTime,
                          std::optional<int> badgeNumber, bool reschedule, const std::string& channelId,
                          const std::string& smallIcon, const std::string& largeIcon);
    void clearAllNotifications();
    void QueueEvent(const std::string& eventText);

    // The pause handling of the reminders and of the platform bridge both clear everything;
    // whichever runs second must not wipe the reminders of this pause. The reminder handler
    // marks the pause before it clears and schedules; the bridge's clear is then left out.
    void MarkRemindersOfThisPause() { _remindersThisPause = true; }
    void ClearAllUnlessRemindersScheduled();
    bool remindersThisPause() const { return _remindersThisPause; }

    LocalNotificationManager* manager() const { return _manager.get(); }
    bool updatePendingNotifications = false;
    std::function<void(const std::string&)> ClickNotificationTest;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    static inline TesselEngine::ObjectRef<NotificationMain> s_inst;
    TesselEngine::ObjectRef<LocalNotificationManager> _manager;
    bool _remindersThisPause = false;
};
