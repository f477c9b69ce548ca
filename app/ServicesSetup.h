#pragma once
// The platform services of the desktop program: the video-ad service (a panel in the window,
// timed when headless) with the ad manager on its own object, the local notifications (their
// front, manager and pause handler on one object; shown through the desktop session bus when
// there is one), and the phone bridge answered by the desktop's stand-in activity.
#include <memory>

#include "services/ads/desktop/DesktopAdMode.h"

class DesktopActivity;
class DesktopNotificationService;
namespace TesselEngine {
class Engine;
}

class ServicesSetup {
public:
    // The --ads choice, before a run starts.
    static void SetAdMode(DesktopAdMode mode);

    ServicesSetup();
    ~ServicesSetup();
    ServicesSetup(const ServicesSetup&) = delete;
    ServicesSetup& operator=(const ServicesSetup&) = delete;

    // After the start scene is up. `window`: ads show their panel.
    void Install(TesselEngine::Engine& engine, bool window);
    // One line: the ad mode and readiness, where notifications go, how many are scheduled.
    void Report() const;

private:
    std::unique_ptr<DesktopActivity> _activity;
    std::unique_ptr<DesktopNotificationService> _notifications;
};
