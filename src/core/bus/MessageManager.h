#pragma once
// The bus: binds receivers, dispatches messages synchronously newest receiver first, and
// fronts the network client for requests to the two game servers. Main thread only.
#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "core/bus/BindToMessageBinder.h"
#include "core/app/INetClient.h"
#include "core/bus/Message.h"
#include "core/app/NetServerType.h"

class MessageManager {
public:
    int bindIBindableToMessage(const std::shared_ptr<IBindable>& receiver);
    int bindIBindableToMessage(IBindable& receiver, TesselEngine::LifeWatch watch);
    void unbindToMessage(int bindId);

    // Dispatches at once on the caller's thread; always true. A server reply (positive id)
    // that answers the remembered request makes the bus forget that request.
    bool sendMsgToMainThread(Message msg);

    bool sendMessageToServer(const Message& msg, NetServerType netServerType);
    bool ResendLastServerMessage();
    void ServerMessageCallBack(int what, std::any actionResult);

    // The network client, asked for at every send as Net.Instance would be. Without one,
    // server sends fail.
    void SetNetClientProvider(std::function<INetClient*()> provider) { m_net = std::move(provider); }
    void SetNetClient(std::shared_ptr<INetClient> client) {
        m_net = [client = std::move(client)] { return client.get(); };
    }

    const std::optional<Message>& LastSendServerMsg() const { return m_LastSendServerMsg; }
    std::size_t liveBindingCount() const { return m_mainThreadMessageDispatcher.liveCount(); }

private:
    bool pointClientAt(INetClient& net, NetServerType serverType);
    INetClient* client() const;

    BindToMessageBinder m_mainThreadMessageDispatcher;
    std::optional<Message> m_LastSendServerMsg;
    NetServerType m_LastSendServer = NetServerType::MainServer;
    std::function<INetClient*()> m_net;
};
