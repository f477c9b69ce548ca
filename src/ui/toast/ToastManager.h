#pragma once
// Stand-in until the toasts land: a short message for the player. It writes the text to the
// log and keeps the last one, and shows nothing. The real ToastManager replaces this file.
#include <string>

#include "core/app/Singleton.h"
#include "engine/base/Debug.h"

class ToastManager : public Singleton<ToastManager> {
    friend class Singleton<ToastManager>;

public:
    void ShowToast(const std::string& toast) {
        lastToast = toast;
        ++shownCount;
        TesselEngine::Debug::Log("toast: " + toast);
    }

    std::string lastToast;
    int shownCount = 0;

private:
    ToastManager() = default;
};
