/*
 * Keeps the list of pending notifications in step with the device's service and with a file that
 * carries them from one foreground period to the next. Initialize comes first: it builds the
 * platform and the file, then runs the first foregrounding. From there, focus changes drive the
 * work: going to the background schedules what was queued and saves the list, and coming back
 * loads it. The flags in Mode decide whether notifications are queued or scheduled at once, and
 * whether the return clears and reschedules them. Update delivers received notifications and, in
 * queue mode, drops those whose time has passed.
 */
#include "services/notify/LocalNotificationManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/Debug.h"
#include "engine/loop/AppEvents.h"
#include "engine/loop/Application.h"
#include "engine/object/ObjectRef.h"
#include "services/notify/LocalDateTime.h"
#include "services/notify/NotificationPlatform.h"
#include "services/notify/NotificationsFile.h"

using TesselEngine::Debug;
using TesselEngine::LogKind;

namespace {

// FNV-1a of the text, kept to 31 bits so the id is never negative.
int stampId(const std::string& text) {
    std::uint32_t h = 2166136261u;
    // The bytes are read as unsigned, since a negative char would flip the upper bits of the hash
    // as well. The multiplication is meant to wrap at 32 bits.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h & 0x7fffffffu);
}

}  // namespace

LocalNotificationManager::LocalNotificationManager() = default;
LocalNotificationManager::~LocalNotificationManager() {
    // Zero means no listener; OnDestroy sets it so that the same listener is not removed twice.
    if (_focusListener) TesselEngine::AppEvents::RemoveListener(_focusListener);
}

bool LocalNotificationManager::Check() const {
    if (!_initialized) Debug::LogError("Must call Initialize() first.");
    return _initialized;
}

// Mode, the file folder and LocalNotificationClicked need to be set beforehand, because this call
// already uses them. A second call is refused and changes nothing.
bool LocalNotificationManager::Initialize(const std::vector<GameNotificationChannel>& channels) {
    if (_initialized) {
        Debug::LogError("NotificationsManager already initialized.");
        return false;
    }
    _initialized = true;
    _platform = std::make_unique<NotificationPlatform>();
    for (const GameNotificationChannel& c : channels) {
        Debug::LogFormat(LogKind::Log, "notification channel {0} ({1})", c.Id, c.Name);
        _platform->RegisterChannel(c);
    }
    if (!channels.empty()) {
        // The first channel becomes the default one, which CreateNotification puts in Group.
        _defaultChannel = channels.front().Id;
        _platform->SetDefaultChannel(_defaultChannel);
    }
    _pending.clear();
    _platform->NotificationReceived = [this](const GameNotification& n) { OnNotificationReceived(n); };
    if (auto opened = _platform->GetLastNotification()) {
        (void)opened;
        if (LocalNotificationClicked) LocalNotificationClicked(std::string());
    }
    _file = std::make_unique<NotificationsFile>(_fileFolder.empty() ? TesselEngine::Application::persistentDataPath()
                                                                    : _fileFolder);
    // The listener holds a reference that it checks at each call instead of a bare `this`, so a
    // focus event finds no manager rather than a dangling pointer.
    TesselEngine::ObjectRef<LocalNotificationManager> self(this);
    _focusListener = TesselEngine::AppEvents::AddFocusListener([self](bool focused) {
        if (LocalNotificationManager* m = self.get()) m->OnFocusChanged(focused);
    });
    // Run by hand for the start of the app; it needs both _platform and _file, so it comes after
    // they are built.
    OnForegrounding();
    return true;
}

std::optional<GameNotification> LocalNotificationManager::CreateNotification() {
    if (!Check()) return std::nullopt;
    GameNotification n;
    n.Group = _defaultChannel;
    return n;
}

std::shared_ptr<PendingNotification> LocalNotificationManager::ScheduleNotification(GameNotification n) {
    if (!Check()) return nullptr;
    // Only a notification with a delivery time can wait in the queue. One without a time goes to
    // the platform at once even in queue mode, and a refusal there leaves nothing in the list.
    if (!HasFlag(Mode, OperatingMode::Queue) || !n.DeliveryTime) {
        if (!_platform->ScheduleNotification(n)) return nullptr;
    } else if (!n.Id) {
        // Two notifications queued within one microsecond would share the stamp; the next
        // free id keeps the later one from replacing the earlier.
        int id = stampId(LocalDateTime::Now().StampText());
        // Looks through the pending list only; an entry without an id matches no candidate.
        auto taken = [&](int candidate) {
            return std::any_of(_pending.begin(), _pending.end(),
                               [candidate](const auto& e) { return e->Notification.Id == candidate; });
        };
        while (taken(id)) id = (id + 1) & 0x7fffffff;
        n.Id = id;
    }
    // The caller and the list share this entry, so a change the caller makes to a queued
    // notification before the app goes to the background is what gets scheduled.
    auto entry = std::make_shared<PendingNotification>(std::move(n));
    _pending.push_back(entry);
    return entry;
}

void LocalNotificationManager::CancelAllNotifications() {
    if (!Check()) return;
    _platform->CancelAllScheduled();
    _pending.clear();
}

void LocalNotificationManager::CancelNotification(int id) {
    if (!Check()) return;
    _platform->CancelNotification(id);
    // A queued notification may be known only to this list, so it is removed here as well as on
    // the platform.
    std::erase_if(_pending, [id](const auto& e) { return e->Notification.Id == id; });
}

void LocalNotificationManager::DismissNotification(int id) {
    if (Check()) _platform->DismissNotification(id);
}

void LocalNotificationManager::DismissAllNotifications() {
    if (Check()) _platform->DismissAllDisplayed();
}

void LocalNotificationManager::OnFocusChanged(bool hasFocus) {
    // Repeated reports of the same state are ignored, so a second loss of focus does not schedule
    // and save again.
    if (!_initialized || hasFocus == _inForeground) return;
    _inForeground = hasFocus;
    if (hasFocus)
        OnForegrounding();
    else
        OnBackgrounding();
}

void LocalNotificationManager::OnForegrounding() {
    Debug::Log("notifications: in the foreground");
    // The list is rebuilt from the file written by the last OnBackgrounding, so old entries would
    // otherwise appear twice.
    _pending.clear();
    _platform->OnForeground();
    const std::optional<std::vector<GameNotification>> loaded = _file->Load();
    Debug::LogFormat(LogKind::Log, "notifications: mode {0}", OperatingModeName(Mode));
    const LocalDateTime now = LocalDateTime::Now();
    if (!HasFlag(Mode, OperatingMode::ClearOnForegrounding)) {
        if (!loaded) return;
        for (const GameNotification& n : *loaded) {
            // A time equal to now counts as past.
            if (!n.DeliveryTime || *n.DeliveryTime <= now) continue;
            GameNotification kept = n;
            kept.Scheduled = true;  // only scheduled ones are written
            _pending.push_back(std::make_shared<PendingNotification>(std::move(kept)));
        }
        return;
    }
    // What the service still holds is cancelled before the saved ones are scheduled again; the
    // other order would cancel those too.
    _platform->CancelAllScheduled();
    _platform->DismissAllDisplayed();
    if (!HasFlag(Mode, OperatingMode::RescheduleAfterClearing) || !loaded) return;
    for (const GameNotification& n : *loaded) {
        if (!n.DeliveryTime || *n.DeliveryTime <= now) continue;
        GameNotification again = n;
        again.Scheduled = false;
        // In queue mode this only puts the notification back in the list under its saved id, and
        // Scheduled = false above makes the next OnBackgrounding schedule it. The Reschedule mark
        // is what lets that call save it once more.
        if (auto entry = ScheduleNotification(std::move(again))) entry->Reschedule = true;
    }
}

void LocalNotificationManager::OnBackgrounding() {
    _platform->OnBackground();
    if (HasFlag(Mode, OperatingMode::Queue)) {
        const LocalDateTime soon = LocalDateTime::Now().AddSeconds(kMinimumNotificationSeconds);
        // Drops queued notifications due too soon to schedule, while those already scheduled stay.
        std::erase_if(_pending, [&](const auto& e) {
            const GameNotification& n = e->Notification;
            return !n.Scheduled && n.DeliveryTime && *n.DeliveryTime < soon;
        });
        // The order decides the badge numbers below. Entries without a time sort first, and equal
        // times keep the order in which they were added.
        std::stable_sort(_pending.begin(), _pending.end(), [](const auto& a, const auto& b) {
            return a->Notification.DeliveryTime < b->Notification.DeliveryTime;
        });
        // One notification with a badge number of its own turns the automatic numbering off for
        // the whole list. Otherwise entries at 10:00, 12:00 and 12:00 get 1, 2 and 3, with already
        // scheduled ones counted.
        const bool badge = AutoBadging && std::none_of(_pending.begin(), _pending.end(), [](const auto& e) {
                               return e->Notification.BadgeNumber.has_value();
                           });
        if (badge)
            for (std::size_t i = 0; i < _pending.size(); ++i)
                _pending[i]->Notification.BadgeNumber = static_cast<int>(i + 1);
        for (const auto& e : _pending)
            if (!e->Notification.Scheduled) _platform->ScheduleNotification(e->Notification);
        // The automatic numbers are taken off again, or the next pass would take them for the
        // game's own and stop numbering. They do not reach the file either.
        if (badge)
            for (const auto& e : _pending) e->Notification.BadgeNumber.reset();
    }
    std::vector<GameNotification> save;
    const bool clear = HasFlag(Mode, OperatingMode::ClearOnForegrounding);
    const bool reschedule = HasFlag(Mode, OperatingMode::RescheduleAfterClearing);
    for (const auto& e : _pending) {
        const GameNotification& n = e->Notification;
        if (!n.Scheduled) continue;
        // When the return to the foreground clears everything, only entries marked Reschedule and
        // having a time are worth saving.
        if (clear && !(reschedule && e->Reschedule && n.DeliveryTime)) continue;
        save.push_back(n);
    }
    // Saved even when empty, so that entries from an earlier save are not loaded again.
    _file->Save(save);
}

void LocalNotificationManager::OnNotificationReceived(const GameNotification& n) {
    Debug::LogFormat(LogKind::Log, "notifications: shown, id {0}", n.Id.value_or(0));
    if (!_inForeground) return;
    auto it = std::find_if(_pending.begin(), _pending.end(), [&](const auto& e) { return e->Notification.Id == n.Id; });
    if (it == _pending.end()) return;
    // Holds the entry through the callback, since erasing it may drop the last other reference. It
    // leaves the list first, so the callback may change the list.
    const std::shared_ptr<PendingNotification> entry = *it;
    _pending.erase(it);
    if (LocalNotificationDelivered) LocalNotificationDelivered(*entry);
}

void LocalNotificationManager::Update() {
    if (!_initialized) return;
    // Pumped before the expiry check, so a notification reported as shown leaves the list as
    // delivered and is not counted as expired.
    _platform->Pump();
    if (!HasFlag(Mode, OperatingMode::Queue)) return;
    const LocalDateTime now = LocalDateTime::Now();
    std::vector<std::shared_ptr<PendingNotification>> expired;
    std::erase_if(_pending, [&](const auto& e) {
        const auto& t = e->Notification.DeliveryTime;
        if (!t || *t >= now) return false;
        expired.push_back(e);
        return true;
    });
    // Called only after erase_if has finished, because a callback that schedules or cancels would
    // change _pending in the middle of the pass.
    for (const auto& e : expired)
        if (LocalNotificationExpired) LocalNotificationExpired(*e);
}

void LocalNotificationManager::OnDestroy() {
    if (_focusListener) TesselEngine::AppEvents::RemoveListener(_focusListener);
    _focusListener = 0;
    // The handler captures a bare `this`, so it is taken off before the platform is released.
    // _platform is still null if Initialize never ran.
    if (_platform) _platform->NotificationReceived = nullptr;
    _platform.reset();
}
