/*
 * Creates the desktop's platform services and puts the components that use them on objects that
 * survive scene changes. Install registers the activity and the notification service as plain
 * pointers while this object owns both, so it has to outlive the engine's objects. The ad mode is
 * process-wide and is read during Install, so it must be set before then.
 */
#include "ServicesSetup.h"

#include <cstdio>

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/scene/Assets.h"
#include "services/PlatformService.h"
#include "services/ads/AdManager.h"
#include "services/ads/desktop/DesktopVideoAdService.h"
#include "services/bridge/DesktopActivity.h"
#include "services/bridge/PlatformHelper.h"
#include "services/notify/GameNotificationHandler.h"
#include "services/notify/LocalNotificationManager.h"
#include "services/notify/NotificationMain.h"
#include "services/notify/desktop/DesktopNotificationService.h"
#include "services/notify/desktop/LibnotifyBackend.h"

namespace {
DesktopAdMode& adMode() {
    static DesktopAdMode m = DesktopAdMode::Ready;
    return m;
}

TesselEngine::GameObject* keptObject(const char* name) {
    TesselEngine::GameObject* g = TesselEngine::GameObject::Create(name);
    TesselEngine::Object::DontDestroyOnLoad(g);
    return g;
}
}  // namespace

void ServicesSetup::SetAdMode(DesktopAdMode mode) { adMode() = mode; }

ServicesSetup::ServicesSetup() = default;

ServicesSetup::~ServicesSetup() {
    // The registrations go first, while both objects still exist; the unique_ptrs free them only
    // after this body. If the run failed before Install, both pointers are null, hence the check
    // before StopTimer.
    PlatformService<IPlatformActivity>::Clear(_activity.get());
    PlatformService<INotificationService>::Clear(_notifications.get());
    if (_notifications) _notifications->StopTimer();
}

void ServicesSetup::Install(TesselEngine::Engine&, bool window) {
    _activity = std::make_unique<DesktopActivity>();
    PlatformService<IPlatformActivity>::Set(_activity.get());

    _notifications = std::make_unique<DesktopNotificationService>(std::make_unique<LibnotifyBackend>());
    // An icon named "gift" is looked up as "notify_gift.svg" in Textures/UI; an unresolved one
    // gives an empty path.
    _notifications->SetIconResolver([](const std::string& icon) {
        auto path = TesselEngine::Assets::Resolve("Textures/UI", "notify_" + icon + ".svg");
        return path ? *path : std::string();
    });
    PlatformService<INotificationService>::Set(_notifications.get());
    _notifications->StartTimer();

    // The service first: the ad manager's adapter finds it when the manager starts.
    DesktopVideoAdService::Settings ads;
    ads.mode = adMode();
    ads.showPanel = window;
    // The settings are applied before the ad manager is created on the next line.
    keptObject("VideoAdService")->AddComponent<DesktopVideoAdService>()->Configure(ads);
    keptObject("AdManager")->AddComponent<AdManager>();

    TesselEngine::GameObject* notify = keptObject("NotificationMain");
    notify->AddComponent<LocalNotificationManager>();
    notify->AddComponent<NotificationMain>();
    notify->AddComponent<GameNotificationHandler>();

    keptObject(PlatformHelper::kObjectName)->AddComponent<PlatformHelper>();
}

void ServicesSetup::Report() const {
    AdManager* ads = AdManager::Instance();
    // Without an ad manager the rewarded ad reads as "not ready"; likewise, before Install,
    // notifications show as "off" with 0 scheduled.
    const bool ready = ads && ads->IsReadyAd(AdPlayType::Reward);
    std::printf("tunnelwork: services: ads %s, rewarded ad %s; notifications through %s, %zu scheduled; phone "
                "bridge on the desktop stand-in\n",
                DesktopAdModeName(adMode()), ready ? "ready" : "not ready",
                _notifications ? _notifications->BackendName() : "off",
                _notifications ? _notifications->Scheduled().size() : std::size_t{0});
}
