#pragma once
// Keeps the game's pending notifications, hands them to the device's local-notification
// service, stores the scheduled ones in "notifications.bin" when the game leaves the
// foreground and reads them back when it returns, and raises delivered, expired and clicked
// events. Every operation but the event hooks needs Initialize first ("Must call Initialize()
// first." is logged otherwise).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "services/notify/GameNotification.h"
#include "services/notify/GameNotificationChannel.h"
#include "services/notify/OperatingMode.h"
#include "services/notify/PendingNotification.h"

class NotificationPlatform;
class NotificationsFile;

class LocalNotificationManager : public TesselEngine::Behaviour {
public:
    using EntryEvent = std::function<void(const PendingNotification&)>;
    using TextEvent = std::function<void(const std::string&)>;

    // A queued notification due sooner than this when the game leaves is dropped.
    static constexpr double kMinimumNotificationSeconds = 2.0;

    LocalNotificationManager();
    ~LocalNotificationManager() override;

    OperatingMode Mode = OperatingMode::NoQueue;
    bool AutoBadging = true;

    EntryEvent LocalNotificationDelivered;
    EntryEvent LocalNotificationExpired;
    TextEvent LocalNotificationClicked;

    // Folder of "notifications.bin" (default: the data folder), before Initialize.
    void SetFileFolder(std::string folder) { _fileFolder = std::move(folder); }

    bool Initialize(const std::vector<GameNotificationChannel>& channels);
    bool Initialized() const { return _initialized; }
    bool InForeground() const { return _inForeground; }

    // A new, empty notification on the default channel.
    std::optional<GameNotification> CreateNotification();
    // Schedules at once (no Queue flag, or no delivery time) or queues until the game leaves.
    // The entry stays valid until it leaves the list.
    std::shared_ptr<PendingNotification> ScheduleNotification(GameNotification notification);
    void CancelAllNotifications();
    void CancelNotification(int id);
    void DismissNotification(int id);
    void DismissAllNotifications();

    const std::vector<std::shared_ptr<PendingNotification>>& PendingNotifications() const { return _pending; }

    // The game gains or loses the foreground (the window's focus).
    void OnFocusChanged(bool hasFocus);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool Check() const;
    void OnForegrounding();
    void OnBackgrounding();
    void OnNotificationReceived(const GameNotification& n);

    bool _initialized = false;
    bool _inForeground = true;
    std::string _defaultChannel;
    std::string _fileFolder;
    std::vector<std::shared_ptr<PendingNotification>> _pending;
    std::unique_ptr<NotificationPlatform> _platform;
    std::unique_ptr<NotificationsFile> _file;
    int _focusListener = 0;
};
