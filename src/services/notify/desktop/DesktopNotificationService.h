#pragma once
// The local-notification service of the desktop program. It keeps the scheduled notifications
// of this run in memory and shows each when it falls due, through its backend (the desktop's
// notification service on the session bus, or a record when there is none). A timer thread
// looks at the real clock once a second, so reminders are shown while the game is minimised
// too; a closed game shows none. Tests leave the timer off and call Poll with a clock of their
// own. The received callback runs on the main thread, from PumpReceived.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/notify/INotificationService.h"
#include "services/notify/desktop/DesktopNotice.h"

class INotificationBackend;

class DesktopNotificationService : public INotificationService {
public:
    static constexpr std::size_t kMaxTitleBytes = 256;
    static constexpr std::size_t kMaxBodyBytes = 1024;
    static constexpr std::size_t kMaxDeliveriesKept = 256;

    // What happened to one due notification.
    struct Delivery {
        DesktopNotice notice;
        bool shownOnDesktop = false;
    };
    // An icon resource name ("icon_1") to a file path, or "" for none.
    using IconResolver = std::function<std::string(const std::string& iconName)>;

    explicit DesktopNotificationService(std::unique_ptr<INotificationBackend> backend);
    ~DesktopNotificationService() override;
    DesktopNotificationService(const DesktopNotificationService&) = delete;
    DesktopNotificationService& operator=(const DesktopNotificationService&) = delete;

    void SetIconResolver(IconResolver resolver) { _icons = std::move(resolver); }

    // The program's timer: Poll(RealClock::Now()) every `period` on a thread of its own.
    void StartTimer(std::chrono::milliseconds period = std::chrono::seconds(1));
    void StopTimer();
    // Shows every notification due at `now` and closes the dismissed ones. Returns how many
    // fell due.
    int Poll(std::chrono::system_clock::time_point now);

    std::vector<PlatformNotification> Scheduled() const;
    std::vector<Delivery> Deliveries() const;
    std::vector<PlatformNotificationChannel> Channels() const;
    const char* BackendName() const;

    void RegisterChannel(const PlatformNotificationChannel& channel) override;
    int SendNotification(const PlatformNotification& notification) override;
    void SendNotificationWithExplicitID(const PlatformNotification& notification, int id) override;
    void CancelScheduledNotification(int id) override;
    void CancelDisplayedNotification(int id) override;
    void CancelAllScheduledNotifications() override;
    void CancelAllDisplayedNotifications() override;
    void SetReceivedHandler(ReceivedHandler handler) override;
    void PumpReceived() override;
    std::optional<PlatformNotification> GetLastNotificationIntent() override;

    // Valid UTF-8 of at most `maxBytes` (bad bytes become U+FFFD, the cut keeps whole characters).
    static std::string CleanText(const std::string& text, std::size_t maxBytes);

private:
    struct Entry {
        PlatformNotification notification;
        std::string iconPath;
    };
    void Schedule(const PlatformNotification& n);

    std::unique_ptr<INotificationBackend> _backend;
    IconResolver _icons;

    mutable std::mutex _m;  // everything below
    std::map<std::string, PlatformNotificationChannel> _channels;
    std::vector<Entry> _scheduled;
    std::vector<int> _displayed;
    std::vector<int> _toClose;
    bool _closeAll = false;
    std::deque<PlatformNotification> _received;
    std::vector<Delivery> _deliveries;
    int _nextId = 1;

    std::mutex _backendMutex;  // one backend call at a time
    ReceivedHandler _handler;  // main thread only

    std::thread _timer;
    std::mutex _timerMutex;
    std::condition_variable _timerWake;
    bool _timerStop = false;
};
