/*
 * Sends numbered actions over HTTP or a socket and routes what comes back. Send builds the request
 * under the writer's lock and picks the transport from the address; a package then carries the
 * action until its reply arrives. Update drives both transports: HTTP results return through
 * OnHttpDone, socket traffic through DispatchReply and DispatchPush, and accepted replies meet in
 * AcceptReply to be decoded. Code 10001 goes to NetErrorCodeCallback, other reported failures to
 * ReportError.
 */
#include "net/transport/Net.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "net/actions/ActionFactory.h"
#include "net/wire/DefaultHeadFormater.h"
#include "net/wire/NetWriter.h"
#include "net/transport/ServerAddress.h"

using TesselEngine::Debug;

namespace {
std::unique_ptr<Net>& instanceSlot() {
    // Made on first use, which avoids depending on the initialization order of other statics.
    static std::unique_ptr<Net> s_instance;
    return s_instance;
}

// The message number of the request text the writer is building ("MsgId={n}&...").
int pendingMsgId(const NetWriter& writer) {
    // "MsgId=42&..." gives 42; text without the prefix, or without digits after it, gives 0.
    const std::string text = writer.UserData();
    if (!text.starts_with("MsgId=")) return 0;
    int v = 0;
    for (std::size_t i = 6; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + (text[i] - '0');
        // Before each multiplication v is at most 100000000, so the next value is at most
        // 1000000009 and fits a 32-bit int.
        if (v > 100000000) break;
    }
    return v;
}
}  // namespace

Net::Net() {
    // NetErrorCodeCallback and CommonCallback stay empty by default, so their call sites test them
    // before use.
    RequestNotify = [](Status) {};
    HeadFormater = std::make_shared<DefaultHeadFormater>();
    NetErrorCallback = [](eNetError, int actionId, const std::string& msg) {
        Debug::LogError(fmt::format("Net error:{0}-{1}", actionId, msg));
    };
}

Net::~Net() {
    // Members are destroyed in reverse order, so _http goes before mSocket_List. Connections hold
    // a callback into _http and are therefore closed first.
    CloseAll();
}

Net& Net::Instance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_unique<Net>();
    return *slot;
}

bool Net::HasInstance() {
    return instanceSlot() != nullptr;
}

void Net::DestroyInstance() {
    instanceSlot().reset();
}

void Net::SetClock(Clock clock) {
    // The HTTP transport holds the only clock; Now reads it too, so socket send times and HTTP
    // limits share one time base.
    _http.SetClock(std::move(clock));
}

void Net::SetUrl(const std::string& url, NetServerType serverType) {
    _strUrl = url;
    _currentServerType = serverType;
    NetWriter::GetNetWriter(static_cast<int>(serverType)).SetUrl(url, serverType);
}

void Net::Send(int actionId, const std::any& actionParam, NetServerType serverType, bool bShowLoading) {
    ActionParam params;
    // The parameters may come by value or through a shared_ptr. Any other content, or a null
    // pointer, sends the action with empty parameters.
    if (const auto* p = std::any_cast<ActionParam>(&actionParam)) {
        params = *p;
    } else if (const auto* sp = std::any_cast<std::shared_ptr<ActionParam>>(&actionParam); sp && *sp) {
        params = **sp;
    }
    try {
        Send(actionId, nullptr, params, static_cast<int>(serverType), bShowLoading);
    } catch (const std::exception& e) {
        Debug::LogException(e.what(), "");
    }
}

void Net::Send(int actionId, GameAction::CallbackFn callback, const ActionParam& actionParam, int serverId,
               bool bShowLoading) {
    std::shared_ptr<GameAction> action = ActionFactory::Create(actionId);
    if (!action) throw std::invalid_argument(fmt::format("Not found {0} of GameAction object.", actionId));
    action->AddCallback(std::move(callback));

    NetWriter& writer = NetWriter::GetNetWriter(serverId);
    // Held until Send returns, so the message number, the built bytes and the reset belong to one
    // request. Error callbacks raised on the way also run under this lock.
    auto guard = writer.Lock();
    const std::string url = writer.GetUrl();
    const bool http = ServerAddress::IsHttp(url);
    // Checked before the request is built, and only when a connection would have to be made; an
    // existing one already has its host and port.
    if (!http && !mSocket_List.contains(serverId)) {
        std::string host;
        int port = 0;
        if (!ServerAddress::SplitHostPort(url, host, port)) {
            Debug::LogError("Url is error:" + url);
            return;
        }
    }
    // Read before the reset below, so the action's head and the socket package carry the same
    // number.
    const int msgId = pendingMsgId(writer);
    action->Head.MsgId = msgId;
    std::optional<NetBytes> bytes = action->Send(serverId, actionParam);
    // Placed ahead of the check so that a failed build resets the writer as well.
    writer.resetData();
    if (!bytes) {
        ReportError(actionId, "request could not be built");
        return;
    }
    if (http) {
        SendHttp(serverId, action, *bytes, bShowLoading);
    } else {
        SendSocket(serverId, url, action, *bytes, msgId, bShowLoading);
    }
}

void Net::SendHttp(int serverId, const std::shared_ptr<GameAction>& action, const NetBytes& body, bool loading) {
    NetWriter& writer = NetWriter::GetNetWriter(serverId);
    auto package = std::make_shared<NetPackage>();
    package->ActionId = action->ActionId();
    package->Action = action;
    package->Reader = std::make_shared<NetReader>(HeadFormater);
    // OnHttpDone sends the matching eEndRequest, also when the transfer cannot start.
    if (RequestNotify && loading) RequestNotify(Status::eStartRequest);
    // The captured package keeps the action and reader alive until the completion has run.
    auto done = [this, package, loading](HttpTransport::Result& r) { OnHttpDone(package, loading, r); };
    int id = 0;
    if (writer.GetIsGet()) {
        id = _http.Get(fmt::format("{0}?{1}", writer.GetUrl(), std::string(body.begin(), body.end())), done);
    } else {
        id = _http.Post(writer.GetUrl(), body, "application/x-www-form-urlencoded", done);
    }
    // The transport does not call done for id 0, so the failure is delivered here, before Send
    // returns.
    if (id == 0) {
        HttpTransport::Result r;
        r.error = "http request could not be started";
        OnHttpDone(package, loading, r);
    }
}

void Net::OnHttpDone(const std::shared_ptr<NetPackage>& package, bool loading, HttpTransport::Result& r) {
    if (RequestNotify && loading) RequestNotify(Status::eEndRequest);
    package->IsOverTime = r.overTime;
    // Testing error instead of ok also stops replies with a status outside 2xx, whose bodies are
    // not decoded.
    if (!r.error.empty()) {
        ReportError(package->ActionId, r.overTime ? "http request over time" : r.error);
        return;
    }
    auto body = NetReader::InflateHttpBody(r.body, r.contentEncoding);
    if (!body) {
        ReportError(package->ActionId, "reply could not be inflated");
        return;
    }
    if (!package->Reader->pushNetStream(*body, NetworkType::Http, NetWriter::GetResponseContentType())) return;
    // Over HTTP a code such as 5 is reported as an error, while the socket path reports codes only
    // from 10000 up.
    if (package->Reader->StatusCode() == 0) {
        AcceptReply(*package);
    } else if (package->Reader->StatusCode() == 10001) {
        // The server wants a new login, whichever transport said so.
        if (NetErrorCodeCallback) NetErrorCodeCallback(10001);
    } else {
        ReportError(package->ActionId, package->Reader->Description());
    }
}

void Net::AcceptReply(NetPackage& package) {
    // The common callback sees the reply before its action does, and false stops it there: no
    // decoding and no action callback.
    if (CommonCallback) {
        const bool go = CommonCallback(*package.Reader);
        Debug::Log(fmt::format("CommonCallback:{0}", go));
        if (!go) {
            Debug::Log("Decode package fail.");
            return;
        }
    }
    // OnCallback needs the response data, so it runs only after decoding succeeded. A failed
    // decode is logged and does not reach NetErrorCallback.
    if (package.Action && package.Reader && package.Action->TryDecodePackage(*package.Reader)) {
        package.Action->OnCallback(package.Action->GetResponseData());
    } else {
        Debug::Log("Decode package fail.");
    }
}

void Net::ReportError(int actionId, const std::string& text) {
    // Timeouts arrive as eConnectFailed too; only the text tells them apart.
    if (NetErrorCallback) NetErrorCallback(eNetError::eConnectFailed, actionId, text);
}

void Net::SendSocket(int serverId, const std::string& url, const std::shared_ptr<GameAction>& action,
                     const NetBytes& frame, int msgId, bool loading) {
    // The address matters only for a server's first socket request; later ones reuse the
    // connection found by id.
    auto it = mSocket_List.find(serverId);
    if (it == mSocket_List.end()) {
        std::string host;
        int port = 0;
        // The result can be ignored because Send has already checked the address when no
        // connection existed.
        ServerAddress::SplitHostPort(url, host, port);
        // The callback lets a connection end a WaitForActivity early, since that waits inside
        // _http.
        auto conn = std::make_unique<SocketConnect>(serverId, host, port, HeadFormater, [this] { _http.Wakeup(); });
        // Read once at creation, so a later SetMaxFrame affects new connections only.
        conn->SetMaxFrame(_maxFrame);
        it = mSocket_List.emplace(serverId, std::move(conn)).first;
    }
    auto package = std::make_shared<SocketPackage>();
    package->MsgId = msgId;
    package->ActionId = action->ActionId();
    package->Action = action;
    package->HasLoading = loading;
    package->SendTime = Now();
    it->second->Send(frame, package);
}

SocketConnect* Net::Connection(int serverId) {
    // Gives null until the first socket request to that server; the connection stays owned by this
    // client.
    auto it = mSocket_List.find(serverId);
    return it == mSocket_List.end() ? nullptr : it->second.get();
}

void Net::Update() {
    _http.Poll();
    const double now = Now();
    // Handlers may send and so add connections: walk a copy of the list.
    std::vector<SocketConnect*> socketConnectArr;
    socketConnectArr.reserve(mSocket_List.size());
    // Raw pointers suffice because no method erases a map entry, and adding to a std::map moves
    // none.
    for (auto& [id, c] : mSocket_List) socketConnectArr.push_back(c.get());
    for (SocketConnect* c : socketConnectArr) {
        c->ProcessTimeOut(now);
        // Five waiting replies on one connection take five updates.
        if (auto p = c->Dequeue()) DispatchReply(*p);
        if (auto p = c->DequeuePush()) DispatchPush(*p);
    }
}

void Net::DispatchReply(SocketPackage& package) {
    // Transport failures carry no reply: they are errors, never decoded as a success.
    if (!package.Reader) {
        ReportError(package.ActionId, package.ErrorMsg);
        return;
    }
    // Must precede the next test, since 10001 is also at least 10000.
    if (package.ErrorCode == 10001) {
        if (NetErrorCodeCallback) NetErrorCodeCallback(10001);
        return;
    }
    if (package.ErrorCode >= 10000) {
        ReportError(package.ActionId, package.ErrorMsg);
        return;
    }
    AcceptReply(package);
}

void Net::DispatchPush(SocketPackage& package) {
    if (package.ActionId == 1) return;  // heartbeat answer
    if (package.ErrorCode == 10001) {
        if (NetErrorCodeCallback) NetErrorCodeCallback(10001);
        return;
    }
    if (package.ErrorCode >= 10000) {
        ReportError(package.ActionId, package.ErrorMsg);
        return;
    }
    try {
        // A push answers no request, so a new action is created from its id, without a caller's
        // callback.
        std::shared_ptr<GameAction> action = ActionFactory::Create(package.ActionId);
        if (!action) throw std::invalid_argument(fmt::format("Not found {0} of GameAction object.", package.ActionId));
        package.Action = action;
        AcceptReply(package);
    } catch (const std::exception& e) {
        Debug::LogException(e.what(), "");
    }
}

int Net::AttachTo(TesselEngine::Engine& engine) {
    // The hook captures this client and must not run after it is destroyed.
    return engine.AddPhaseHook(TesselEngine::FramePhase::Input, [this] { Update(); });
}

void Net::WaitForActivity(std::chrono::milliseconds timeout) {
    _http.Wait(timeout);
}

std::size_t Net::PendingCount() const {
    std::size_t n = _http.Pending();
    for (const auto& [id, c] : mSocket_List) n += c->WaitingCount();
    return n;
}

void Net::CloseAll() {
    // Closed connections stay in the map, so Connection still returns them.
    for (auto& [id, c] : mSocket_List) c->Close();
}
