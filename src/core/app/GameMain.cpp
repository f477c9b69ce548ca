#include "core/app/GameMain.h"

#include "engine/object/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/object/Transform.h"

using TesselEngine::GameObject;

void GameMain::Awake() {
    Wiring& wire = Wire();
    // 1. The bus, its server front gated on reachability, and its network client.
    m_mainTreadMessageMgr = std::make_unique<MessageFront>();
    m_mainTreadMessageMgr->SetReachability([this] {
        INetworkState* n = network();
        return n && n->IsConnectNetWork();
    });
    if (wire.netClient) m_mainTreadMessageMgr->Bus()->SetNetClientProvider(wire.netClient);
    // 2. The login process on the same object.
    for (std::size_t i = 0; i < gameObject()->componentCount(); ++i) {
        TesselEngine::Component* c = gameObject()->GetComponentAt(i);
        if (dynamic_cast<INetworkState*>(c)) {
            m_NetworkManager = c;
            break;
        }
    }
    // 3, 4. The language texts and the scene loader, beside this object.
    TesselEngine::Transform* parent = transform()->parent();
    if (GameObject* go = GameObject::Create("LanguageManager", parent); go && wire.addLanguageManager)
        wire.addLanguageManager(*go);
    if (GameObject* go = GameObject::Create("SceneLoadManager", parent); go && wire.addSceneLoadManager)
        wire.addSceneLoadManager(*go);
    // 5. The tutorial manager is added once the game scene has loaded.
    if (wire.addLoadSceneHandler) {
        TesselEngine::ObjectRef<GameMain> self(this);
        m_loadSceneHandler = wire.addLoadSceneHandler([self](const std::string& name) {
            if (GameMain* g = self.get()) g->AddGuideManaegr(name);
        });
        m_hooked = true;
    }
    // 6. Window openers that live as long as the application; their bind ids are not kept.
    for (const auto& make : wire.appReceivers)
        if (auto r = make ? make() : nullptr) _bindObjectList.push_back(std::move(r));
    for (const auto& r : _bindObjectList) m_mainTreadMessageMgr->bindToMessage(r);
    // 7. The origin of the game clock, which then runs on the engine's game time.
    GameClock::SetEngineTimeSource([] { return TesselEngine::Time::timeAsDouble(); });
    GameClock::Start();
}

void GameMain::AddGuideManaegr(const std::string& sceneName) {
    if (sceneName != "GameScene 1") return;
    // Beside the application object: a sibling under its parent, or a root object when it is a root.
    GameObject* guide = nullptr;
    if (TesselEngine::Transform* parent = transform()->parent())
        guide = parent->gameObject()->FindChild("GuideManager");
    else
        guide = GameObject::Find("/GuideManager");
    if (guide && Wire().addGuideManager) Wire().addGuideManager(*guide);
    if (m_hooked && Wire().removeLoadSceneHandler) Wire().removeLoadSceneHandler(m_loadSceneHandler);
    m_hooked = false;
}

void GameMain::OnApplicationPause(bool paused) {
    if (paused && Wire().saveDate) Wire().saveDate();
}

void GameMain::OnApplicationQuit() {
    if (Wire().saveDate) Wire().saveDate();
}

void GameMain::OnDestroy() {
    if (m_hooked && Wire().removeLoadSceneHandler) Wire().removeLoadSceneHandler(m_loadSceneHandler);
    m_hooked = false;
    m_mainTreadMessageMgr.reset();
    _bindObjectList.clear();
}

INetworkState* GameMain::network() const { return dynamic_cast<INetworkState*>(m_NetworkManager.get()); }

bool GameMain::IsLoginSuccess() const {
    INetworkState* n = network();
    return n && n->isLoginSucc();
}

int GameMain::bindToMessage(const std::shared_ptr<IBindable>& receive) {
    return m_mainTreadMessageMgr ? m_mainTreadMessageMgr->bindToMessage(receive) : 0;
}

int GameMain::bindToMessage(IBindable& receive, TesselEngine::LifeWatch watch) {
    return m_mainTreadMessageMgr ? m_mainTreadMessageMgr->bindToMessage(receive, std::move(watch)) : 0;
}

void GameMain::unbindToMessage(int bindId) {
    if (m_mainTreadMessageMgr) m_mainTreadMessageMgr->unbindToMessage(bindId);
}

bool GameMain::sendMessageToClient(Message msg) {
    if (m_mainTreadMessageMgr) m_mainTreadMessageMgr->sendMessageToClient(std::move(msg));
    return true;
}

bool GameMain::sendMessageToServer(const Message& msg, NetServerType netServerType) {
    return m_mainTreadMessageMgr && m_mainTreadMessageMgr->sendMessageToServer(msg, netServerType);
}

bool GameMain::resendMessageToServer() {
    return m_mainTreadMessageMgr && m_mainTreadMessageMgr->resendMessageToServer();
}
