#pragma once
// The network client: one per run. Callers point a server's request writer at an address
// and send numbered actions; the transport is chosen from the address (http:// or https://
// means HTTP, host:port the socket). Nothing here waits for the network: HTTP transfers and
// socket queues are advanced by Update(), once per frame on the main thread, and each
// accepted reply is decoded by its action and posted on the bus. Failures go to the error
// callbacks and never reach the bus.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/INetClient.h"
#include "core/app/NetServerType.h"
#include "net/actions/ActionParam.h"
#include "net/actions/GameAction.h"
#include "net/transport/HttpTransport.h"
#include "net/wire/IHeadFormater.h"
#include "net/wire/NetPackage.h"
#include "net/transport/SocketConnect.h"

namespace TesselEngine {
class Engine;
}

class Net : public INetClient {
public:
    enum class Status : int { eStartRequest = 0, eEndRequest = 1 };
    enum class eNetError : int { eConnectFailed = 0, eTimeOut = 1 };

    using RequestNotifyDelegate = std::function<void(Status)>;
    using NetError = std::function<void(eNetError nType, int actionId, const std::string& strMsg)>;
    using NetErrorCode = std::function<void(int errorCode)>;
    using CommonDataCallback = std::function<bool(NetReader& reader)>;
    using Clock = std::function<double()>;

    static constexpr int OVER_TIME = 30;
    static constexpr int NETSUCCESS = 0;

    Net();
    ~Net() override;
    Net(const Net&) = delete;
    Net& operator=(const Net&) = delete;

    // The live client of the run, made with the default callbacks on first use.
    static Net& Instance();
    static bool HasInstance();
    // Ends the live client (closing its connections); the next Instance() makes a new one.
    static void DestroyInstance();

    void SetUrl(const std::string& url, NetServerType serverType) override;
    // From the bus: no callback. An id without action class is logged, not thrown.
    void Send(int actionId, const std::any& actionParam, NetServerType serverType, bool bShowLoading) override;
    // Raises std::invalid_argument "Not found {0} of GameAction object." for an unknown id.
    void Send(int actionId, GameAction::CallbackFn callback, const ActionParam& actionParam, int serverId,
              bool bShowLoading);
    void Send(int actionId, GameAction::CallbackFn callback, const ActionParam& actionParam, NetServerType serverType,
              bool bShowLoading) {
        Send(actionId, std::move(callback), actionParam, static_cast<int>(serverType), bShowLoading);
    }

    // HTTP GET outside the actions (the connection service); the callback runs from Update.
    int HttpGet(const std::string& url, HttpTransport::Done done) { return _http.Get(url, std::move(done)); }
    void CancelHttp(int id) { _http.Cancel(id); }

    // Once per frame, main thread: advances HTTP, expires socket requests, takes at most one
    // reply and one push per connection.
    void Update();
    // Hooks Update into every frame of the engine; returns the hook handle.
    int AttachTo(TesselEngine::Engine& engine);
    // Waits at most `timeout` until a transport has something for Update (not for play).
    void WaitForActivity(std::chrono::milliseconds timeout);
    // Requests on their way (HTTP transfers, waiting or finished socket packages).
    std::size_t PendingCount() const;

    void ReBuildHearbeat() {}
    // Closes every socket connection (the app's quit).
    void CloseAll();

    // The clock for time limits and send times, in seconds (real monotonic time unless set).
    void SetClock(Clock clock);
    double Now() const { return _http.Now(); }
    void SetMaxFrame(std::size_t bytes) { _maxFrame = bytes; }

    RequestNotifyDelegate RequestNotify;
    NetError NetErrorCallback;
    NetErrorCode NetErrorCodeCallback;
    CommonDataCallback CommonCallback;
    std::shared_ptr<IHeadFormater> HeadFormater;

    const std::string& strUrl() const { return _strUrl; }
    NetServerType currentServerType() const { return _currentServerType; }
    SocketConnect* Connection(int serverId);

private:
    void SendHttp(int serverId, const std::shared_ptr<GameAction>& action, const NetBytes& body, bool loading);
    void SendSocket(int serverId, const std::string& url, const std::shared_ptr<GameAction>& action,
                    const NetBytes& frame, int msgId, bool loading);
    void OnHttpDone(const std::shared_ptr<NetPackage>& package, bool loading, HttpTransport::Result& result);
    void AcceptReply(NetPackage& package);
    void DispatchReply(SocketPackage& package);
    void DispatchPush(SocketPackage& package);
    void ReportError(int actionId, const std::string& text);

    std::string _strUrl;
    NetServerType _currentServerType = NetServerType::MainServer;
    std::map<int, std::unique_ptr<SocketConnect>> mSocket_List;
    HttpTransport _http;
    std::size_t _maxFrame = SocketFrameAssembler::DefaultMaxFrame;
};
