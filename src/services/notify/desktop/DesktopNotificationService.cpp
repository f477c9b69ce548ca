/*
 * Holds scheduled notifications in memory and shows each through the desktop backend when its time
 * comes. Poll does the work, on the timer thread or for a direct caller: it takes out what is due,
 * shows it and records it as displayed, received and delivered. PumpReceived later passes the
 * received ones to the handler on the thread of its caller. The lists are guarded by _m and the
 * backend by _backendMutex, and Poll never holds both, so a slow desktop call does not block
 * scheduling or cancelling.
 */
#include "services/notify/desktop/DesktopNotificationService.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/loop/RealClock.h"
#include "engine/ui/Utf8.h"
#include "services/notify/desktop/INotificationBackend.h"

using TesselEngine::Debug;

DesktopNotificationService::DesktopNotificationService(std::unique_ptr<INotificationBackend> backend)
    : _backend(std::move(backend)) {}

// The timer thread uses this object's members, so it must be joined before they go; destroying a
// thread that is still joinable would also end the program.
DesktopNotificationService::~DesktopNotificationService() { StopTimer(); }

const char* DesktopNotificationService::BackendName() const { return _backend ? _backend->Name() : "none"; }

std::string DesktopNotificationService::CleanText(const std::string& text, std::size_t maxBytes) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        const std::size_t len = TesselEngine::Utf8::Next(text, pos, cp);
        std::string one;
        TesselEngine::Utf8::Append(one, cp);
        // Stops in front of the character that would pass the limit, so none is cut in half. With
        // 4 bytes allowed, "aéé" (1 + 2 + 2 bytes) becomes "aé".
        if (out.size() + one.size() > maxBytes) break;
        out += one;
        pos += len;
    }
    return out;
}

void DesktopNotificationService::StartTimer(std::chrono::milliseconds period) {
    // A second start while the timer runs does nothing, and the first period stays in force.
    if (_timer.joinable()) return;
    {
        std::lock_guard lock(_timerMutex);
        _timerStop = false;
    }
    _timer = std::thread([this, period] {
        std::unique_lock lock(_timerMutex);
        while (!_timerStop) {
            // The predicate makes a stop requested before the wait take effect at once and ignores
            // spurious wake-ups; a timeout goes on to Poll.
            _timerWake.wait_for(lock, period, [this] { return _timerStop; });
            if (_timerStop) break;
            // Released during Poll so that StopTimer can set its flag meanwhile. Its join still
            // waits for that Poll to finish.
            lock.unlock();
            Poll(TesselEngine::RealClock::Now());
            lock.lock();
        }
    });
}

void DesktopNotificationService::StopTimer() {
    {
        std::lock_guard lock(_timerMutex);
        _timerStop = true;
    }
    _timerWake.notify_all();
    if (_timer.joinable()) _timer.join();
}

int DesktopNotificationService::Poll(std::chrono::system_clock::time_point now) {
    std::vector<Entry> due;
    std::vector<int> close;
    bool closeAll = false;
    std::map<std::string, PlatformNotificationChannel> channels;
    {
        std::lock_guard lock(_m);
        // An entry due exactly now counts as due. Entries leave the list here, under the lock, so
        // two overlapping polls cannot both show one.
        auto split = std::stable_partition(_scheduled.begin(), _scheduled.end(),
                                           [&](const Entry& e) { return e.notification.FireTime > now; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(_scheduled.end()));
        _scheduled.erase(split, _scheduled.end());
        close.swap(_toClose);
        std::swap(closeAll, _closeAll);
        if (!due.empty()) channels = _channels;
    }
    // Late entries appear in the order of their times, not of scheduling: a poll at 10:05 shows
    // the one for 10:01 before the one for 10:04. Equal times keep their scheduling order.
    std::stable_sort(due.begin(), due.end(),
                     [](const Entry& a, const Entry& b) { return a.notification.FireTime < b.notification.FireTime; });
    std::vector<Delivery> done;
    {
        std::lock_guard lock(_backendMutex);
        if (_backend) {
            // Closing comes before showing, so a request made earlier cannot take down a
            // notification that this poll is about to show.
            if (closeAll) _backend->CloseAll();
            for (int id : close) _backend->Close(id);
        }
        for (const Entry& e : due) {
            const PlatformNotification& n = e.notification;
            Delivery d;
            d.notice.Id = n.Id;
            d.notice.Title = CleanText(n.Title, kMaxTitleBytes);
            d.notice.Body = CleanText(n.Text, kMaxBodyBytes);
            d.notice.IconPath = e.iconPath;
            if (auto c = channels.find(n.ChannelId); c != channels.end()) {
                d.notice.ChannelName = c->second.Name;
                d.notice.Importance = c->second.Importance;
            }
            // A missing backend or a failed Show changes only this flag and the log text; the
            // entry is still recorded and reported to the game.
            d.shownOnDesktop = _backend && _backend->Show(d.notice);
            Debug::Log(std::string("notifications: \"") + d.notice.Title + "\" " +
                       (d.shownOnDesktop ? "shown on the desktop" : "recorded (no desktop notification service)"));
            done.push_back(std::move(d));
        }
    }
    std::lock_guard lock(_m);
    // done holds one delivery for each due entry in the same order, so one index serves both.
    for (std::size_t i = 0; i < due.size(); ++i) {
        _displayed.push_back(due[i].notification.Id);
        _received.push_back(due[i].notification);
        _deliveries.push_back(std::move(done[i]));
    }
    if (_deliveries.size() > kMaxDeliveriesKept)
        _deliveries.erase(_deliveries.begin(), _deliveries.end() - static_cast<std::ptrdiff_t>(kMaxDeliveriesKept));
    return static_cast<int>(due.size());
}

std::vector<PlatformNotification> DesktopNotificationService::Scheduled() const {
    std::lock_guard lock(_m);
    std::vector<PlatformNotification> out;
    for (const Entry& e : _scheduled) out.push_back(e.notification);
    return out;
}

std::vector<DesktopNotificationService::Delivery> DesktopNotificationService::Deliveries() const {
    std::lock_guard lock(_m);
    return _deliveries;
}

std::vector<PlatformNotificationChannel> DesktopNotificationService::Channels() const {
    std::lock_guard lock(_m);
    std::vector<PlatformNotificationChannel> out;
    for (const auto& [id, c] : _channels) out.push_back(c);
    return out;
}

void DesktopNotificationService::RegisterChannel(const PlatformNotificationChannel& channel) {
    std::lock_guard lock(_m);
    // Registering an id again replaces the earlier channel, and the next due notification uses the
    // new name and importance.
    _channels[channel.Id] = channel;
}

void DesktopNotificationService::Schedule(const PlatformNotification& n) {
    // The large icon wins over the small one. The path is looked up before the lock is taken, so
    // the lookup does not hold up other callers.
    Entry e{n, _icons ? _icons(n.LargeIcon.empty() ? n.SmallIcon : n.LargeIcon) : std::string()};
    std::lock_guard lock(_m);
    // One id stands for at most one scheduled entry: scheduling it again replaces the old text and
    // time.
    std::erase_if(_scheduled, [&](const Entry& s) { return s.notification.Id == n.Id; });
    _scheduled.push_back(std::move(e));
}

int DesktopNotificationService::SendNotification(const PlatformNotification& notification) {
    PlatformNotification n = notification;
    {
        std::lock_guard lock(_m);
        // Ids the service gives count up; one given by the caller is never handed out again.
        auto taken = [&](int id) {
            return std::any_of(_scheduled.begin(), _scheduled.end(), [id](const Entry& e) { return e.notification.Id == id; });
        };
        while (taken(_nextId)) _nextId = _nextId == 0x7fffffff ? 1 : _nextId + 1;
        // With _nextId at 5 and ids 5 and 6 still scheduled, the loop moves on to 7, which is
        // given out, and 8 is tried next time. After the largest int the count goes back to 1
        // instead of overflowing.
        n.Id = _nextId;
        _nextId = _nextId == 0x7fffffff ? 1 : _nextId + 1;
    }
    // Schedule locks _m itself, so the lock above has to be released first.
    Schedule(n);
    return n.Id;
}

void DesktopNotificationService::SendNotificationWithExplicitID(const PlatformNotification& notification, int id) {
    PlatformNotification n = notification;
    n.Id = id;
    Schedule(n);
}

void DesktopNotificationService::CancelScheduledNotification(int id) {
    std::lock_guard lock(_m);
    std::erase_if(_scheduled, [id](const Entry& e) { return e.notification.Id == id; });
}

void DesktopNotificationService::CancelDisplayedNotification(int id) {
    std::lock_guard lock(_m);
    // Only an id recorded as displayed is queued for closing. The backend is not called here; the
    // next Poll does the closing.
    if (std::erase(_displayed, id) > 0) _toClose.push_back(id);
}

void DesktopNotificationService::CancelAllScheduledNotifications() {
    std::lock_guard lock(_m);
    _scheduled.clear();
}

void DesktopNotificationService::CancelAllDisplayedNotifications() {
    std::lock_guard lock(_m);
    _displayed.clear();
    // Single close requests are covered by the flag, so they are dropped; ones added after this
    // call are still carried out, after CloseAll.
    _toClose.clear();
    _closeAll = true;
}

// _handler is not guarded by _m, so set it on the same thread that calls PumpReceived.
void DesktopNotificationService::SetReceivedHandler(ReceivedHandler handler) { _handler = std::move(handler); }

void DesktopNotificationService::PumpReceived() {
    std::deque<PlatformNotification> got;
    {
        std::lock_guard lock(_m);
        // Taking the whole queue lets the handlers run without the lock, so they may call back
        // into this service. What arrives meanwhile waits for the next pump, and with no handler
        // set the taken reports are dropped.
        got.swap(_received);
    }
    for (const PlatformNotification& n : got)
        if (_handler) _handler(n);
}

// A closed game shows nothing, so it is never opened from a notification.
std::optional<PlatformNotification> DesktopNotificationService::GetLastNotificationIntent() { return std::nullopt; }
