#pragma once
// Shows notifications through the desktop's notification service on the session bus. It
// connects on first use (on the calling thread) and only when a session bus is named in the
// environment, so a machine without a desktop session never starts a bus of its own.
#include <map>
#include <string>

#include "services/notify/desktop/INotificationBackend.h"

struct _NotifyNotification;

class LibnotifyBackend : public INotificationBackend {
public:
    explicit LibnotifyBackend(std::string appName = "Tunnelwork");
    ~LibnotifyBackend() override;
    LibnotifyBackend(const LibnotifyBackend&) = delete;
    LibnotifyBackend& operator=(const LibnotifyBackend&) = delete;

    // A session bus is named in the environment (DBUS_SESSION_BUS_ADDRESS, or a bus socket
    // in XDG_RUNTIME_DIR).
    static bool SessionBusPresent();

    bool Show(const DesktopNotice& notice) override;
    void Close(int id) override;
    void CloseAll() override;
    const char* Name() const override;

private:
    bool Connect();

    std::string _appName;
    bool _tried = false;
    bool _connected = false;
    std::map<int, _NotifyNotification*> _shown;
};
