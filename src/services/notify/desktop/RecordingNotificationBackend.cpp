/*
 * Appends each request to a list or counter under one mutex, so a test can read the record while
 * another thread is still adding to it.
 */
#include "services/notify/desktop/RecordingNotificationBackend.h"

bool RecordingNotificationBackend::Show(const DesktopNotice& notice) {
    std::lock_guard lock(_m);
    // The notice is kept even when the answer is false, so the list holds what was asked for, not
    // what was displayed.
    _shown.push_back(notice);
    return _shows;
}

void RecordingNotificationBackend::Close(int id) {
    std::lock_guard lock(_m);
    _closed.push_back(id);
}

void RecordingNotificationBackend::CloseAll() {
    std::lock_guard lock(_m);
    ++_closeAll;
}

std::vector<DesktopNotice> RecordingNotificationBackend::Shown() const {
    std::lock_guard lock(_m);
    // Returns a copy made under the lock; a reference would be read after the lock is gone.
    return _shown;
}

std::vector<int> RecordingNotificationBackend::Closed() const {
    std::lock_guard lock(_m);
    return _closed;
}

int RecordingNotificationBackend::CloseAllCount() const {
    std::lock_guard lock(_m);
    return _closeAll;
}
