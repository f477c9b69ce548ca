#pragma once
// Where the desktop notification service shows a notification. Called from the service's timer
// thread (or whoever polls it), one call at a time.
#include "services/notify/desktop/DesktopNotice.h"

class INotificationBackend {
public:
    virtual ~INotificationBackend() = default;
    // False when it could not be shown (no notification service on the desktop session).
    virtual bool Show(const DesktopNotice& notice) = 0;
    virtual void Close(int id) = 0;
    virtual void CloseAll() = 0;
    virtual const char* Name() const = 0;
};
