#pragma once
// The bus front that the application object offers to every part of the game: it owns
// the bus and gates the server sends on network reachability. GameMain holds one and
// forwards its bindToMessage / sendMessageToClient / ... to it.
#include <functional>
#include <memory>

#include "core/bus/MessageManager.h"

class MessageFront {
public:
    using Reachability = std::function<bool()>;

    MessageFront() : m_mainTreadMessageMgr(std::make_unique<MessageManager>()) {}

    // NetworkManager.IsConnectNetWork in the game; unset means "not reachable".
    void SetReachability(Reachability isConnectNetWork) { m_isConnectNetWork = std::move(isConnectNetWork); }

    int bindToMessage(const std::shared_ptr<IBindable>& receive) {
        return m_mainTreadMessageMgr ? m_mainTreadMessageMgr->bindIBindableToMessage(receive) : 0;
    }
    int bindToMessage(IBindable& receive, TesselEngine::LifeWatch watch) {
        return m_mainTreadMessageMgr ? m_mainTreadMessageMgr->bindIBindableToMessage(receive, std::move(watch)) : 0;
    }
    void unbindToMessage(int bindId) {
        if (m_mainTreadMessageMgr) m_mainTreadMessageMgr->unbindToMessage(bindId);
    }
    bool sendMessageToClient(Message msg) {
        if (m_mainTreadMessageMgr) m_mainTreadMessageMgr->sendMsgToMainThread(std::move(msg));
        return true;
    }
    bool sendMessageToServer(const Message& msg, NetServerType netServerType) {
        if (!m_mainTreadMessageMgr || !reachable()) return false;
        return m_mainTreadMessageMgr->sendMessageToServer(msg, netServerType);
    }
    bool resendMessageToServer() {
        if (!m_mainTreadMessageMgr || !reachable()) return false;
        return m_mainTreadMessageMgr->ResendLastServerMessage();
    }

    MessageManager* Bus() { return m_mainTreadMessageMgr.get(); }
    // The application object drops the bus when it is destroyed; every call is then a no-op.
    void DropBus() { m_mainTreadMessageMgr.reset(); }

private:
    bool reachable() const { return m_isConnectNetWork && m_isConnectNetWork(); }

    std::unique_ptr<MessageManager> m_mainTreadMessageMgr;
    Reachability m_isConnectNetWork;
};
