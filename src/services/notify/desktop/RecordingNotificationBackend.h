#pragma once
// A notification backend that only keeps what it was asked to do: for tests, and for runs
// without a desktop session.
#include <mutex>
#include <vector>

#include "services/notify/desktop/INotificationBackend.h"

class RecordingNotificationBackend : public INotificationBackend {
public:
    // `shows`: what Show answers (a desktop that shows, or one that has no service).
    explicit RecordingNotificationBackend(bool shows = true) : _shows(shows) {}

    bool Show(const DesktopNotice& notice) override;
    void Close(int id) override;
    void CloseAll() override;
    const char* Name() const override { return "recorded"; }

    std::vector<DesktopNotice> Shown() const;
    std::vector<int> Closed() const;
    int CloseAllCount() const;

private:
    mutable std::mutex _m;
    bool _shows;
    std::vector<DesktopNotice> _shown;
    std::vector<int> _closed;
    int _closeAll = 0;
};
