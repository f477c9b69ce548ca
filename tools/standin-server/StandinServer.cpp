/*
 * Answers game requests over HTTP and framed TCP, records them, and can spoil its replies on
 * demand. Both transports feed Answer, which decodes the request, runs the action and builds the
 * reply block; the HTTP handler or WriteFrame then applies delays, drops and compression on the
 * way out. Requests run on several threads and share accounts, records and faults under _lock,
 * which is not recursive. _changed is notified when records, faults or holds change, and both the
 * held replies and the WaitFor methods sleep on it. Stop sets _stopping first, so that sleeping
 * replies let their threads finish.
 */
#include "StandinServer.h"

#include <algorithm>
#include <atomic>
#include <ctime>

#include <fmt/format.h>
#include <httplib.h>

#include "ReplyBuilder.h"
#include "engine/base/Debug.h"
#include "net/wire/GzipCodec.h"

using TesselEngine::Debug;

namespace standin {

namespace {
constexpr int kHeartbeat = 1;

// Answer consults these two lists before its switch, so a new action needs an entry here as well
// as a case there; otherwise it is answered with UnknownAction.
bool isMasterAction(int id) { return id == 21002 || id == 17002 || id == 17005; }
bool isBranchAction(int id) { return id == 21004 || id == 19804 || id == 19801; }

// The length leaves out its own four bytes, unlike the total inside a reply block: a payload of
// 300 bytes starts with 2C 01 00 00.
NetBytes withPrefix(const NetBytes& payload) {
    NetBytes out;
    out.reserve(payload.size() + 4);
    auto n = static_cast<std::uint32_t>(payload.size());
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
    }
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}
} // namespace

const char* EndpointName(Endpoint e) {
    switch (e) {
    case Endpoint::Environment: return "environment";
    case Endpoint::MasterHttp: return "master/http";
    case Endpoint::BranchHttp: return "branch/http";
    case Endpoint::MasterTcp: return "master/tcp";
    case Endpoint::BranchTcp: return "branch/tcp";
    }
    return "?";
}

// New user ids start at 100001 or just above the largest one in the book: an empty book gives
// 100001, a largest id of 100007 gives 100008. _nextUserId reads _book, so the class must declare
// _book ahead of it.
StandinServer::StandinServer(ServerOptions options)
    : _options(std::move(options)), _transport(_options.transport), _book(_options.accountBook),
      _nextUserId(std::max(100001, _book.MaxUserId() + 1)), _rng(std::random_device{}()) {}

StandinServer::~StandinServer() { Stop(); }

bool StandinServer::Start() {
    if (_running) {
        return true;
    }
    if (_options.host != "127.0.0.1") {
        Debug::LogError("standin: refusing to listen beyond loopback: " + _options.host);
        return false;
    }
    _http = std::make_unique<httplib::Server>();
    _http->set_keep_alive_max_count(1); // no idle connection can hold up the stop
    _http->set_read_timeout(1, 0);
    _http->set_write_timeout(1, 0);
    // The same limit as for a TCP frame, so both transports refuse requests of the same size.
    _http->set_payload_max_length(FrameListener::MaxRequestFrame);

    _http->Get("/environment.php", [this](const httplib::Request& req, httplib::Response& res) {
        RecordedRequest r;
        r.endpoint = Endpoint::Environment;
        r.target = req.target;
        for (const auto& [k, v] : req.params) {
            // The HTTP library has already split and unescaped the query, so the pairs are copied
            // without RequestDecoder; prefixOk and signatureOk stay false for this endpoint.
            r.decoded.pairs.emplace_back(k, v);
        }
        r.decoded.wellFormed = true;
        Record(std::move(r));
        res.set_content(EnvironmentBody(), "text/plain");
    });
    // Builds the handler for one endpoint. The inner lambda copies endpoint, since it outlives
    // this call.
    auto game = [this](Endpoint endpoint) {
        return [this, endpoint](const httplib::Request& req, httplib::Response& res) {
            bool heartbeat = false;
            NetBytes raw(req.body.begin(), req.body.end());
            NetBytes block = Answer(endpoint, raw, req.target, false, heartbeat);
            WaitBeforeReply();
            // Read after the wait, so a change made while the reply was held still decides whether
            // it is dropped or compressed.
            Faults f = GetFaults();
            if (f.dropReplies) {
                res.status = 503;
                return;
            }
            if (f.gzip) {
                block = GzipCodec::Compress(block);
                res.set_header("Content-Encoding", "gzip");
            }
            res.set_content(std::string(block.begin(), block.end()), "application/octet-stream");
        };
    };
    _http->Post("/master", game(Endpoint::MasterHttp));
    _http->Post("/branch", game(Endpoint::BranchHttp));

    // A fixed port is reported back as it was given, a failed bind as -1; the test below covers
    // both ways.
    _httpPort = _options.httpPort == 0 ? _http->bind_to_any_port(_options.host)
                                       : (_http->bind_to_port(_options.host, _options.httpPort) ? _options.httpPort : -1);
    if (_httpPort <= 0) {
        Debug::LogError("standin: cannot bind the HTTP port");
        _http.reset();
        return false;
    }
    // Set when listening ends, so that the wait below also stops if listen_after_bind returns at
    // once, instead of lasting the full five seconds.
    auto listenDone = std::make_shared<std::atomic<bool>>(false);
    _httpThread = std::thread([this, listenDone] {
        _http->listen_after_bind();
        listenDone->store(true);
    });
    // stop() only takes effect once the listener runs: wait for it, so that a stop
    // right after the start cannot leave the thread listening for ever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!_http->is_running() && !listenDone->load() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }

    if (_options.enableTcp) {
        // When a connection opens, this runs with the listener's lock held and then takes _lock.
        // Code holding _lock must therefore not call Connections(), or the two lock orders could
        // deadlock.
        auto onEvent = [this](const std::shared_ptr<FrameConnection>&, bool) {
            std::lock_guard guard(_lock);
            ++_connectionEvents;
            _changed.notify_all();
        };
        bool ok = _master.Start(
                      _options.host, _options.masterTcpPort,
                      [this](const auto& c, NetBytes f) { HandleFrame(Endpoint::MasterTcp, c, std::move(f)); },
                      onEvent) &&
                  _branch.Start(
                      _options.host, _options.branchTcpPort,
                      [this](const auto& c, NetBytes f) { HandleFrame(Endpoint::BranchTcp, c, std::move(f)); },
                      onEvent);
        if (!ok) {
            Debug::LogError("standin: cannot bind the TCP ports");
            // Stop returns at once unless _running is set, and here the HTTP thread and perhaps
            // the first listener already run and must be taken down.
            _running = true;
            Stop();
            return false;
        }
    }
    _running = true;
    return true;
}

void StandinServer::Stop() {
    if (!_running) {
        return;
    }
    {
        // Comes before the joins: a handler asleep in a delay or a hold would otherwise keep its
        // thread, and the join would wait for it.
        std::lock_guard guard(_lock);
        _stopping = true;
        _changed.notify_all();
    }
    if (_http) {
        _http->stop();
    }
    if (_httpThread.joinable()) {
        _httpThread.join();
    }
    _master.Stop();
    _branch.Stop();
    // Only after the join, because the HTTP thread works on this object until then.
    _http.reset();
    _running = false;
}

std::string StandinServer::HttpBase() const { return fmt::format("http://{0}:{1}", _options.host, _httpPort); }

// The form follows the transport: a URL with a path for HTTP, plain host:port for TCP. Takes
// _lock, so Answer, which already holds it, builds the branch address itself.
std::string StandinServer::MasterAddress() const {
    std::lock_guard guard(_lock);
    return _transport == Transport::Http ? HttpBase() + "/master"
                                         : fmt::format("{0}:{1}", _options.host, _master.Port());
}

std::string StandinServer::BranchAddress() const {
    std::lock_guard guard(_lock);
    return _transport == Transport::Http ? HttpBase() + "/branch"
                                         : fmt::format("{0}:{1}", _options.host, _branch.Port());
}

void StandinServer::SetTransport(Transport t) {
    std::lock_guard guard(_lock);
    _transport = t;
}

void StandinServer::SetFaults(const Faults& f) {
    std::lock_guard guard(_lock);
    _faults = f;
    // Wakes held replies, which go on if their hold flag is now off.
    _changed.notify_all();
}

Faults StandinServer::GetFaults() const {
    std::lock_guard guard(_lock);
    return _faults;
}

void StandinServer::ReleaseHeld() {
    std::lock_guard guard(_lock);
    // Counting up frees the replies held at this moment and no later ones: a reply that began to
    // wait at epoch 3 goes on at 4, while one that arrives afterwards notes 4 and waits for 5.
    ++_releaseEpoch;
    _changed.notify_all();
}

std::string StandinServer::EnvironmentBody() const {
    // MasterAddress and GetFaults each take _lock for themselves, so this must be called without
    // it.
    const std::string address = MasterAddress();
    switch (GetFaults().environment) {
    case Faults::Environment::Empty: return "";
    case Faults::Environment::ThreeBytes: return "\xEF\xBB\xBF";
    case Faults::Environment::NoPrefix: return address;
    case Faults::Environment::Normal: break;
    }
    // The three bytes are the UTF-8 byte order mark; the normal answer carries them before the
    // address.
    return "\xEF\xBB\xBF" + address;
}

void StandinServer::WaitBeforeReply() {
    std::unique_lock lock(_lock);
    if (_faults.delay.count() > 0) {
        // _changed is notified for many reasons; the predicate keeps the delay at its full length
        // unless the server is stopping.
        _changed.wait_for(lock, _faults.delay, [this] { return _stopping; });
    }
    // Looked at after the delay, so a hold switched on meanwhile still catches this reply.
    if (_faults.holdReplies) {
        HoldLocked(lock, &Faults::holdReplies);
    }
}

// The caller must own the lock; the wait gives it up while sleeping. The flag is a member pointer,
// so one routine serves both holdReplies and holdBetweenPieces and ends when that particular flag
// is cleared.
void StandinServer::HoldLocked(std::unique_lock<std::mutex>& lock, bool Faults::*flag) {
    if (_stopping) {
        return;
    }
    const std::uint64_t epoch = _releaseEpoch;
    ++_held;
    // Unlike _held, this count does not fall again, so WaitForHolds also notices a hold that was
    // over before the test looked.
    ++_holdsEntered;
    _changed.notify_all();
    _changed.wait(lock, [&] { return _stopping || _releaseEpoch != epoch || !(_faults.*flag); });
    --_held;
}

std::string StandinServer::NowText() const {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    // UTC, and the form that fills a caller's buffer, because several request threads may ask for
    // the time at once. The struct counts years from 1900 and months from 0, hence the additions.
    gmtime_r(&t, &tm);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                       tm.tm_hour, tm.tm_min, tm.tm_sec);
}

// Draws from the shared _rng without locking; Answer calls it with _lock held. The mask keeps the
// index between 0 and 15.
std::string StandinServer::RandomHex(int digits) {
    std::string out;
    for (int i = 0; i < digits; ++i) {
        out += "0123456789abcdef"[_rng() & 15];
    }
    return out;
}

void StandinServer::Record(RecordedRequest r) {
    // Only the action and number are logged: request texts carry the password.
    const std::string line = fmt::format("standin: {0} action {1} msg {2} status {3}", EndpointName(r.endpoint),
                                         r.actionId, r.msgId, r.status);
    {
        std::lock_guard guard(_lock);
        _requests.push_back(std::move(r));
        _changed.notify_all();
    }
    // Logged after the lock is released, so that other requests do not wait for the log.
    Debug::Log(line);
}

NetBytes StandinServer::Answer(Endpoint endpoint, const NetBytes& raw, const std::string& target, bool socket,
                               bool& heartbeat) {
    RecordedRequest rec;
    rec.endpoint = endpoint;
    rec.raw = raw;
    rec.target = target;
    rec.decoded = RequestDecoder::Decode(std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size()),
                                         socket);
    const DecodedRequest& d = rec.decoded;
    // An absent or broken number is recorded as 0; the check below asks again, so a real 0 is not
    // mistaken for a missing one.
    rec.actionId = d.IntValue("actionId").value_or(0);
    rec.msgId = d.IntValue("MsgId").value_or(0);
    const bool master = endpoint == Endpoint::MasterHttp || endpoint == Endpoint::MasterTcp;
    heartbeat = false;

    int status = 0;
    std::string desc;
    NetBytes body;
    std::optional<RecordedEvent> event;
    // The first failing test decides: a wrong signature on an unknown action gives SignError. A
    // heartbeat too must be well formed and signed, and either endpoint takes it.
    if (!d.prefixOk || !d.wellFormed || !d.IntValue("actionId") || !d.IntValue("MsgId")) {
        status = StandinStatus::BadRequest;
        desc = "bad request";
    } else if (!d.signatureOk) {
        status = StandinStatus::SignError;
        desc = "sign error";
    } else if (rec.actionId == kHeartbeat) {
        heartbeat = true;
    } else if (master ? !isMasterAction(rec.actionId) : !isBranchAction(rec.actionId)) {
        status = StandinStatus::UnknownAction;
        desc = "unknown action";
    } else {
        // Held for the whole action, so that choosing a passport and storing it cannot interleave
        // with another request.
        std::lock_guard guard(_lock);
        auto text = [&](const char* key) { return d.Value(key).value_or(""); };
        switch (rec.actionId) {
        case 21002: {
            std::string passport;
            do {
                passport = RandomHex(16);
            } while (_book.Contains(passport));
            std::string password = RandomHex(16);
            // The plain password is kept beside the book, which has only its hash, because 17005
            // must be able to hand it out again.
            _accounts[passport] = password;
            // A device that registers again points to its newest passport; the older account stays
            // in the book and can still log in.
            _deviceToPassport[text("DeviceID")] = passport;
            _book.Add(passport, password, _nextUserId++);
            ReplyBuilder::AppendString(body, passport);
            ReplyBuilder::AppendString(body, password);
            // Written out here because BranchAddress() would lock _lock a second time.
            ReplyBuilder::AppendString(body, _transport == Transport::Http
                                                 ? HttpBase() + "/branch"
                                                 : fmt::format("{0}:{1}", _options.host, _branch.Port()));
            // Counts the accounts in memory, which may be fewer than the book holds after a start
            // with an existing file.
            ReplyBuilder::AppendInt(body, static_cast<int>(_accounts.size()));
            break;
        }
        case 17002: {
            const bool known = _book.Contains(text("Pid"));
            // An unknown passport is told by this text in the body; the status stays 0.
            ReplyBuilder::AppendString(body, !known ? std::string("NoRecord")
                                                    : _transport == Transport::Http
                                                          ? HttpBase() + "/branch"
                                                          : fmt::format("{0}:{1}", _options.host, _branch.Port()));
            break;
        }
        case 17005: {
            // Both maps live in memory only. After a restart this finds nothing, even for an
            // account the book still knows and 21004 still accepts.
            auto it = _deviceToPassport.find(text("DeviceID"));
            auto account = it != _deviceToPassport.end() ? _accounts.find(it->second) : _accounts.end();
            const bool known = account != _accounts.end();
            ReplyBuilder::AppendString(body, known ? account->first : "");
            ReplyBuilder::AppendString(body, known ? account->second : "");
            ReplyBuilder::AppendInt(body, known ? 1 : 0);
            break;
        }
        case 21004: {
            // Only an account this server issued, with the password it was issued with.
            const std::string pid = text("Pid");
            if (!_book.Verify(pid, text("Pwd"))) {
                // The body stays empty on a refusal, as nothing has been appended yet.
                status = StandinStatus::LoginFailed;
                desc = "passport or password wrong";
                break;
            }
            const std::string now = NowText();
            ReplyBuilder::AppendString(body, now);
            ReplyBuilder::AppendString(body, RandomHex(32));
            ReplyBuilder::AppendString(body, std::to_string(_book.UserId(pid).value_or(0)));
            ReplyBuilder::AppendInt(body, 0);
            ReplyBuilder::AppendString(body, now);
            ReplyBuilder::AppendInt(body, 0);
            ReplyBuilder::AppendString(body, pid);
            ReplyBuilder::AppendString(body, RandomHex(32));
            ReplyBuilder::AppendString(body, "");
            ReplyBuilder::AppendString(body, "");
            break;
        }
        case 19804:
        case 19801: {
            RecordedEvent ev;
            ev.actionId = rec.actionId;
            ev.eventId = text("EventId");
            if (rec.actionId == 19804) {
                // Parsed with exceptions off: broken JSON gives a discarded value, and the event
                // is still recorded with jsonOk false.
                ev.sub = nlohmann::json::parse(text("EventSubJson"), nullptr, false);
                ev.jsonOk = !ev.sub.is_discarded();
            } else {
                ev.jsonOk = true;
            }
            event = std::move(ev);
            break;
        }
        default:
            break;
        }
    }

    Faults f = GetFaults();
    // Applied after the action, so its effects and its body remain: a forced status on 21002 still
    // creates the account. A forcedAction of 0 matches all actions, while 21004 touches that one
    // alone.
    if (!heartbeat && f.forcedStatus != 0 && (f.forcedAction == 0 || f.forcedAction == rec.actionId)) {
        status = f.forcedStatus;
        desc = f.forcedDescription;
    }
    rec.status = status;
    // With an offset of 1, request 12 is answered as 13; the record keeps 12. Heartbeats are
    // spared the offset, the cut and the skew.
    ReplyBuilder reply(status, rec.msgId + (heartbeat ? 0 : f.msgIdOffset), desc, rec.actionId, NowText());
    reply.Raw(body);
    {
        std::lock_guard guard(_lock);
        if (heartbeat) {
            ++_heartbeats;
        }
        if (event) {
            // Stored before Record counts the request, so whoever is woken by WaitForRequests
            // already finds the event.
            _events.push_back(std::move(*event));
        }
    }
    Record(std::move(rec));
    return reply.Block(heartbeat ? -1 : f.bodyLimit, heartbeat ? 0 : f.totalSkew);
}

// Runs on the connection's reader thread, so a held reply also keeps later requests on that
// connection waiting, while other connections go on.
void StandinServer::HandleFrame(Endpoint endpoint, const std::shared_ptr<FrameConnection>& conn, NetBytes frame) {
    bool heartbeat = false;
    NetBytes block = Answer(endpoint, frame, "", true, heartbeat);
    if (!heartbeat) {
        WaitBeforeReply();
    }
    Faults f = GetFaults();
    if (f.dropReplies && !heartbeat) {
        return;
    }
    if (heartbeat) {
        // Only the framing fault is lifted; compression and splitting still apply to a heartbeat.
        f.frame = Faults::Frame::Normal;
    }
    WriteFrame(conn, block, f);
}

void StandinServer::WriteFrame(const std::shared_ptr<FrameConnection>& conn, const NetBytes& payload,
                               const Faults& f) {
    // Compressed before framing, so the prefix counts the compressed bytes.
    const NetBytes data = f.gzip ? GzipCodec::Compress(payload) : payload;
    switch (f.frame) {
    case Faults::Frame::ZeroLengthFirst: {
        const std::uint8_t zero[4] = {0, 0, 0, 0};
        // An empty frame goes out first, and the complete reply follows below.
        conn->Write(zero);
        break;
    }
    case Faults::Frame::Oversized: {
        // A length no reply may have, a few bytes, then the end of the connection.
        NetBytes head = {0xF0, 0xFF, 0xFF, 0x7F};
        head.insert(head.end(), data.begin(), data.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(8, data.size())));
        conn->Write(head);
        conn->Close();
        return;
    }
    case Faults::Frame::CloseMidFrame: {
        NetBytes framed = withPrefix(data);
        // The prefix still promises the full length: for 100 bytes of data, 54 of the 104 framed
        // bytes are sent.
        framed.resize(4 + data.size() / 2);
        conn->Write(framed);
        conn->Close();
        return;
    }
    case Faults::Frame::Normal:
        break;
    }
    const NetBytes framed = withPrefix(data);
    const int pieces = std::max(1, f.splitPieces);
    // Rounded up, so there are never more pieces than asked: 104 bytes in 3 pieces gives a step of
    // 35 and pieces of 35, 35 and 34. A frame has at least 4 bytes, so the step is at least 1 and
    // the loop moves on.
    const std::size_t step = (framed.size() + static_cast<std::size_t>(pieces) - 1) / static_cast<std::size_t>(pieces);
    for (std::size_t at = 0; at < framed.size(); at += step) {
        const std::size_t n = std::min(step, framed.size() - at);
        if (!conn->Write(std::span(framed.data() + at, n))) {
            return;
        }
        // No pause after the last piece.
        if (pieces > 1 && at + n < framed.size()) {
            // Pace the pieces so that they reach the peer as separate reads; held
            // pieces wait for ReleaseHeld, so a test can see each one on its own.
            std::unique_lock lock(_lock);
            if (f.holdBetweenPieces) {
                HoldLocked(lock, &Faults::holdBetweenPieces);
            } else {
                _changed.wait_for(lock, std::chrono::milliseconds(5), [this] { return _stopping; });
            }
        }
    }
}

// Sends an unrequested message to the connections open at this moment; an endpoint other than
// BranchTcp means the master. Compression and splitting apply, but the framing fault, cut and skew
// do not. The result counts connections tried, including one whose write failed.
int StandinServer::Push(Endpoint tcpEndpoint, int actionId, int msgId, const NetBytes& body, int status) {
    FrameListener& l = tcpEndpoint == Endpoint::BranchTcp ? _branch : _master;
    ReplyBuilder reply(status, msgId, "", actionId, NowText());
    reply.Raw(body);
    Faults f = GetFaults();
    f.frame = Faults::Frame::Normal;
    int sent = 0;
    for (const auto& conn : l.Connections()) {
        WriteFrame(conn, reply.Block(), f);
        ++sent;
    }
    return sent;
}

std::vector<RecordedRequest> StandinServer::Requests() const {
    std::lock_guard guard(_lock);
    return _requests;
}

std::vector<RecordedEvent> StandinServer::Events() const {
    std::lock_guard guard(_lock);
    return _events;
}

std::size_t StandinServer::HeartbeatCount() const {
    std::lock_guard guard(_lock);
    return _heartbeats;
}

std::size_t StandinServer::HeldCount() const {
    std::lock_guard guard(_lock);
    return _held;
}

std::size_t StandinServer::OpenConnections(Endpoint tcpEndpoint) {
    return (tcpEndpoint == Endpoint::BranchTcp ? _branch : _master).Connections().size();
}

// Counts from the last ClearRecords, and returns at once when enough requests are already there;
// false means the time ran out.
bool StandinServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_lock);
    return _changed.wait_for(lock, timeout, [&] { return _requests.size() >= count; });
}

bool StandinServer::WaitForHolds(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_lock);
    return _changed.wait_for(lock, timeout, [&] { return _holdsEntered >= count; });
}

bool StandinServer::WaitForConnectionEvents(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_lock);
    return _changed.wait_for(lock, timeout, [&] { return _connectionEvents >= count; });
}

// Leaves the totals of holds and connection events alone, so WaitForHolds and
// WaitForConnectionEvents go on counting from the server's creation.
void StandinServer::ClearRecords() {
    std::lock_guard guard(_lock);
    _requests.clear();
    _events.clear();
    _heartbeats = 0;
}

void StandinServer::AddAccount(const std::string& passport, const std::string& password) {
    if (passport.empty()) return;
    std::lock_guard guard(_lock);
    _accounts[passport] = password;
    // A passport already in the book keeps its user id and gets the new password. The device map
    // is not touched, so 17005 does not find an account added only here.
    _book.Add(passport, password, _book.UserId(passport).value_or(_nextUserId++));
}

// Empties the book's file too, if it has one; _nextUserId is kept, so ids handed out before are
// not given again while this server lives.
void StandinServer::ForgetAccounts() {
    std::lock_guard guard(_lock);
    _accounts.clear();
    _deviceToPassport.clear();
    _book.Clear();
}

std::size_t StandinServer::KnownAccounts() const {
    std::lock_guard guard(_lock);
    return _book.Size();
}

std::map<std::string, std::string> StandinServer::Accounts() const {
    std::lock_guard guard(_lock);
    return _accounts;
}

} // namespace standin
