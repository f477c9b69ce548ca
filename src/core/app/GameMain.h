#pragma once
// The application object: it creates the bus and the game clock's origin when it wakes,
// is the front through which every part binds to the bus and sends, answers whether the
// login has succeeded, and saves every changed store when the app is paused or quits.
//
// The parts it creates or calls that belong to later subsystems (language texts, scene
// loader, tutorial manager, window openers, save root, network client) are plugged in
// through Wiring before the start scene loads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/GameClock.h"
#include "core/bus/IBindable.h"
#include "core/app/INetClient.h"
#include "core/app/INetworkState.h"
#include "core/bus/MessageFront.h"
#include "core/app/SingletonOfMono.h"
#include "engine/object/ObjectRef.h"

class GameMain : public SingletonOfMono<GameMain> {
public:
    struct Wiring {
        // Add the component to the new object named "LanguageManager" / "SceneLoadManager".
        std::function<void(TesselEngine::GameObject&)> addLanguageManager;
        std::function<void(TesselEngine::GameObject&)> addSceneLoadManager;
        // SceneLoadManager.LoadSceneEvent: add a handler (gives a handle) and remove it.
        std::function<int(std::function<void(const std::string&)>)> addLoadSceneHandler;
        std::function<void(int)> removeLoadSceneHandler;
        // Add the tutorial manager to the object named "GuideManager".
        std::function<void(TesselEngine::GameObject&)> addGuideManager;
        // The window openers that live as long as the application (BuildSelectCreator).
        std::vector<std::function<std::shared_ptr<IBindable>()>> appReceivers;
        // UserDataRoot.SaveDate.
        std::function<void()> saveDate;
        // Net.Instance.
        std::function<INetClient*()> netClient;
    };
    static Wiring& Wire() {
        static Wiring w;
        return w;
    }

    // --- bus front ---
    int bindToMessage(const std::shared_ptr<IBindable>& receive);
    int bindToMessage(IBindable& receive, TesselEngine::LifeWatch watch);
    void unbindToMessage(int bindId);
    bool sendMessageToClient(Message msg);
    bool sendMessageToServer(const Message& msg, NetServerType netServerType);
    bool resendMessageToServer();

    bool IsLoginSuccess() const;
    GameClock::TimePoint GameNowTime() const { return GameClock::Now(); }
    GameClock::TimePoint GameStartTime() const { return GameClock::StartTime(); }

    // The scene-loaded handler: adds the tutorial manager once "GameScene 1" has loaded.
    void AddGuideManaegr(const std::string& sceneName);

    MessageManager* Bus() const { return m_mainTreadMessageMgr ? m_mainTreadMessageMgr->Bus() : nullptr; }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    INetworkState* network() const;

    std::unique_ptr<MessageFront> m_mainTreadMessageMgr;
    TesselEngine::ObjectRef<TesselEngine::Component> m_NetworkManager;
    std::vector<std::shared_ptr<IBindable>> _bindObjectList;
    int m_loadSceneHandler = 0;
    bool m_hooked = false;
};
