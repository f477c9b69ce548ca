/*
 * Carries messages two ways: to receivers in this process through the dispatcher, and to the two
 * game servers through the network client. A request to a server is kept in a single slot until a
 * message with the same id comes back, so ResendLastServerMessage can repeat one that went
 * unanswered. A later request overwrites an earlier one in that slot.
 */
#include "core/bus/MessageManager.h"

#include <string>
#include <utility>

#include "core/app/GameConfig.h"
#include "core/bus/ProtocolMessageDefine.h"
#include "engine/base/Debug.h"

int MessageManager::bindIBindableToMessage(const std::shared_ptr<IBindable>& receiver) {
    return m_mainThreadMessageDispatcher.bind(receiver);
}

int MessageManager::bindIBindableToMessage(IBindable& receiver, TesselEngine::LifeWatch watch) {
    return m_mainThreadMessageDispatcher.bind(receiver, std::move(watch));
}

void MessageManager::unbindToMessage(int bindId) { m_mainThreadMessageDispatcher.unbind(bindId); }

bool MessageManager::sendMsgToMainThread(Message msg) {
    // Once the reply is in, a resend after a new login must not repeat the request.
    if (msg.what > 0 && m_LastSendServerMsg && m_LastSendServerMsg->what == msg.what) m_LastSendServerMsg.reset();
    m_mainThreadMessageDispatcher.invoke(msg.what, msg);
    return true;
}

// The address is read from GameConfig for every send, so a changed one takes effect with the next
// request. An empty address leaves the client's URL as it was and still counts as success.
bool MessageManager::pointClientAt(INetClient& net, NetServerType serverType) {
    const std::string* address = nullptr;
    switch (serverType) {
    case NetServerType::MainServer: address = &GameConfig::MasterSeverIP; break;
    case NetServerType::BranchServer: address = &GameConfig::BranchServerIP; break;
    default: return false;
    }
    if (!address->empty()) net.SetUrl(*address, serverType);
    return true;
}

bool MessageManager::sendMessageToServer(const Message& msg, NetServerType netServerType) {
    if (netServerType != NetServerType::MainServer && netServerType != NetServerType::BranchServer) return false;
    INetClient* net = client();
    // Returning here leaves the remembered request untouched: one that had no client to go to is
    // not kept for a resend.
    if (!net) return false;
    pointClientAt(*net, netServerType);
    // Remembered before the hand-over, so that a reply the client posts at once still
    // finds (and clears) it.
    if (msg.what != ProtocolMessageDefine::BS_NormalGameRecord && msg.what != ProtocolMessageDefine::BS_Login) {
        // A login never gets here, so it cannot displace the request that is to be resent after
        // it.
        m_LastSendServerMsg = msg;
        m_LastSendServer = netServerType;
    }
    net->Send(msg.what, msg.obj, netServerType, msg.bvalue);
    return true;
}

bool MessageManager::ResendLastServerMessage() {
    // Nothing outstanding counts as success.
    if (!m_LastSendServerMsg) return true;
    if (m_LastSendServer != NetServerType::MainServer && m_LastSendServer != NetServerType::BranchServer) return false;
    INetClient* net = client();
    if (!net) return false;
    // Copied: the client may post on the bus from Send and so clear what is remembered.
    Message last = *m_LastSendServerMsg;
    pointClientAt(*net, m_LastSendServer);
    net->Send(last.what, last.obj, m_LastSendServer, last.bvalue);
    return true;
}

INetClient* MessageManager::client() const {
    INetClient* net = m_net ? m_net() : nullptr;
    if (!net) TesselEngine::Debug::LogError("MessageManager: no network client to send to");
    return net;
}

void MessageManager::ServerMessageCallBack(int what, std::any actionResult) {
    // Clears on a match with any id, whereas sendMsgToMainThread does so only for positive ones.
    if (m_LastSendServerMsg && m_LastSendServerMsg->what == what) m_LastSendServerMsg.reset();
    TesselEngine::Debug::Log("服务器消息回调:" + std::to_string(what));
    Message msg;
    msg.what = what;
    msg.obj = std::move(actionResult);
    sendMsgToMainThread(std::move(msg));
}
