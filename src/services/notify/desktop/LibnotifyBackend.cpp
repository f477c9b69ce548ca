/*
 * Turns each notice into a libnotify object and keeps that object under the notice's id, so that a
 * later close can find it again. Show goes through Connect, which decides once whether the desktop
 * can be used; when it cannot, Show answers false and the map stays empty. The map owns one
 * reference to each object in it, and every path that drops an entry releases that reference. No
 * lock guards this state, so calls must not overlap.
 */
#include "services/notify/desktop/LibnotifyBackend.h"

#include <libnotify/notify.h>
#include <sys/stat.h>

#include <cstdlib>

#include "engine/base/Debug.h"

using TesselEngine::Debug;

LibnotifyBackend::LibnotifyBackend(std::string appName) : _appName(std::move(appName)) {}

LibnotifyBackend::~LibnotifyBackend() {
    // The references go before notify_uninit, while the library is still set up, and uninit runs
    // only if notify_init succeeded.
    for (auto& [id, n] : _shown) g_object_unref(G_OBJECT(n));
    _shown.clear();
    if (_connected) notify_uninit();
}

bool LibnotifyBackend::SessionBusPresent() {
    // A variable that is set but empty counts as absent, and the socket check below still gets its
    // turn.
    if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a) return true;
    if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir) {
        struct stat st {};
        const std::string bus = std::string(dir) + "/bus";
        // With XDG_RUNTIME_DIR=/run/user/1000 this looks at /run/user/1000/bus; a plain file or
        // directory of that name does not count.
        if (::stat(bus.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) return true;
    }
    return false;
}

const char* LibnotifyBackend::Name() const {
    // Reads the environment afresh and connects nothing, so it can be asked before the first Show.
    return SessionBusPresent() ? "the desktop session bus" : "a record (no desktop session bus)";
}

bool LibnotifyBackend::Connect() {
    if (_tried) return _connected;
    // Set before the outcome is known, so a failure is remembered too: later calls return false
    // without a retry or a second log line.
    _tried = true;
    if (!SessionBusPresent()) {
        Debug::Log("notifications: no desktop session bus; notifications are recorded only");
        return false;
    }
    _connected = notify_init(_appName.c_str());
    if (!_connected) Debug::LogWarning("notifications: the desktop notification service cannot be reached");
    return _connected;
}

bool LibnotifyBackend::Show(const DesktopNotice& notice) {
    if (!Connect()) return false;
    NotifyNotification* n = notify_notification_new(notice.Title.c_str(), notice.Body.c_str(),
                                                    notice.IconPath.empty() ? nullptr : notice.IconPath.c_str());
    if (!n) return false;
    // Importance 5 and above is critical, 4 and below normal.
    notify_notification_set_urgency(n, notice.Importance >= 5 ? NOTIFY_URGENCY_CRITICAL : NOTIFY_URGENCY_NORMAL);
    notify_notification_set_timeout(n, NOTIFY_EXPIRES_DEFAULT);
    notify_notification_set_app_name(n, _appName.c_str());
    GError* error = nullptr;
    if (!notify_notification_show(n, &error)) {
        Debug::LogWarning(std::string("notifications: the desktop did not show it: ") +
                          (error && error->message ? error->message : "unknown error"));
        if (error) g_error_free(error);
        // A notice that failed never enters the map, so its reference is released here, and an
        // earlier object under the same id stays as it was.
        g_object_unref(G_OBJECT(n));
        return false;
    }
    // When an id is shown again, the assignment below would overwrite the old pointer and leak its
    // reference.
    if (auto it = _shown.find(notice.Id); it != _shown.end()) g_object_unref(G_OBJECT(it->second));
    _shown[notice.Id] = n;
    return true;
}

void LibnotifyBackend::Close(int id) {
    auto it = _shown.find(id);
    // An id that was never shown, or is already closed, is ignored.
    if (it == _shown.end()) return;
    // Passing no error pointer ignores a failed close; the entry is dropped either way.
    notify_notification_close(it->second, nullptr);
    g_object_unref(G_OBJECT(it->second));
    _shown.erase(it);
}

void LibnotifyBackend::CloseAll() {
    for (auto& [id, n] : _shown) {
        notify_notification_close(n, nullptr);
        g_object_unref(G_OBJECT(n));
    }
    _shown.clear();
}
