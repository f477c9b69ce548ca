#pragma once
// The stand-in game server on loopback: the connection service's environment
// page, the master server and the branch server, over HTTP and over framed TCP.
// It verifies every request's signature, records every request for tests, and
// has fault switches for the client's failure paths.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "AccountBook.h"
#include "FrameListener.h"
#include "RequestDecoder.h"
#include "net/wire/NetBytes.h"

namespace httplib {
class Server;
}

namespace standin {

enum class Transport { Http, Tcp };
enum class Endpoint { Environment, MasterHttp, BranchHttp, MasterTcp, BranchTcp };

const char* EndpointName(Endpoint e);

struct ServerOptions {
    std::string host = "127.0.0.1"; // loopback only: anything else is refused
    int httpPort = 0;               // 0 picks a free port
    int masterTcpPort = 0;
    int branchTcpPort = 0;
    bool enableTcp = true;
    // Which addresses the environment page and the master server hand out.
    Transport transport = Transport::Http;
    // Where the issued accounts are kept between runs (see AccountBook); empty: memory only.
    std::string accountBook;
};

// Status codes the stand-in answers with besides 0.
struct StandinStatus {
    static constexpr int SignError = 10002;
    static constexpr int BadRequest = 10003;
    static constexpr int UnknownAction = 10004;
    static constexpr int LoginFailed = 10005;
};

struct Faults {
    enum class Environment { Normal, Empty, ThreeBytes, NoPrefix };
    enum class Frame { Normal, ZeroLengthFirst, Oversized, CloseMidFrame };

    std::chrono::milliseconds delay{0}; // before each game-server reply
    bool holdReplies = false;           // replies wait until ReleaseHeld()
    int forcedStatus = 0;               // non-zero: every reply (of forcedAction, or all) carries it
    int forcedAction = 0;
    std::string forcedDescription = "forced status";
    int bodyLimit = -1;                 // >= 0: reply bodies cut to this many bytes
    int totalSkew = 0;                  // added to the head's total length
    bool gzip = false;                  // HTTP: Content-Encoding gzip; TCP: gzip frames
    int splitPieces = 1;                // TCP: each reply frame written in this many pieces
    bool holdBetweenPieces = false;     // the pieces wait for ReleaseHeld() one by one
    Frame frame = Frame::Normal;
    int msgIdOffset = 0;                // replies carry the request's number plus this (pushes)
    Environment environment = Environment::Normal;
    bool dropReplies = false;           // requests are recorded but not answered
};

struct RecordedRequest {
    Endpoint endpoint = Endpoint::MasterHttp;
    NetBytes raw;              // HTTP body, or the TCP frame without its length prefix
    std::string target;        // HTTP path and query
    DecodedRequest decoded;
    int actionId = 0;
    int msgId = 0;
    int status = 0;            // what the server answered (or would have)
};

struct RecordedEvent {
    int actionId = 0;
    std::string eventId;
    bool jsonOk = false;
    nlohmann::json sub; // the decoded EventSubJson (19804)
};

class StandinServer {
public:
    explicit StandinServer(ServerOptions options = {});
    ~StandinServer();
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

    bool Start();
    // Stops every listener and releases every held reply; idempotent.
    void Stop();
    bool Running() const { return _running; }

    int HttpPort() const { return _httpPort; }
    int MasterTcpPort() const { return _master.Port(); }
    int BranchTcpPort() const { return _branch.Port(); }
    // "http://127.0.0.1:<port>": the base address of the connection service.
    std::string HttpBase() const;
    std::string MasterAddress() const;
    std::string BranchAddress() const;

    void SetTransport(Transport t);
    void SetFaults(const Faults& f);
    Faults GetFaults() const;
    // Lets every held reply go.
    void ReleaseHeld();

    // Sends a reply block to every open TCP connection of the endpoint as a push.
    int Push(Endpoint tcpEndpoint, int actionId, int msgId, const NetBytes& body = {}, int status = 0);

    std::vector<RecordedRequest> Requests() const;
    std::vector<RecordedEvent> Events() const;
    std::size_t HeartbeatCount() const;
    std::size_t HeldCount() const;
    std::size_t OpenConnections(Endpoint tcpEndpoint);
    // Bounded waits on the server's own notifications.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    // Holds entered since the start (a held reply or a held piece counts once).
    bool WaitForHolds(std::size_t count, std::chrono::milliseconds timeout) const;
    bool WaitForConnectionEvents(std::size_t count, std::chrono::milliseconds timeout) const;
    void ClearRecords();

    // Accounts registered with this server object: passport id -> password. (Accounts of the
    // account book from earlier runs are known, and logged in, by their password's digest only.)
    std::map<std::string, std::string> Accounts() const;
    // Makes an account known, as if it had registered earlier. Ignored for an empty passport.
    void AddAccount(const std::string& passport, const std::string& password);
    // Forgets every account, the account book's too (a server that was reset).
    void ForgetAccounts();
    // Accounts a login is accepted for, this run's and the book's.
    std::size_t KnownAccounts() const;

    // The reply block for one decoded game-server request (before transport faults).
    NetBytes Answer(Endpoint endpoint, const NetBytes& raw, const std::string& target, bool socket, bool& heartbeat);

private:
    struct Reply {
        NetBytes block;
        bool send = true;
    };

    std::string EnvironmentBody() const;
    void WaitBeforeReply();
    void HoldLocked(std::unique_lock<std::mutex>& lock, bool Faults::*flag);
    void HandleFrame(Endpoint endpoint, const std::shared_ptr<FrameConnection>& conn, NetBytes frame);
    void WriteFrame(const std::shared_ptr<FrameConnection>& conn, const NetBytes& payload, const Faults& f);
    std::string NowText() const;
    std::string RandomHex(int digits);
    void Record(RecordedRequest r);

    ServerOptions _options;
    std::unique_ptr<httplib::Server> _http;
    std::thread _httpThread;
    int _httpPort = 0;
    FrameListener _master;
    FrameListener _branch;
    bool _running = false;

    mutable std::mutex _lock;
    mutable std::condition_variable _changed;
    bool _stopping = false;
    Faults _faults;
    Transport _transport;
    std::uint64_t _releaseEpoch = 0;
    std::size_t _held = 0;
    std::size_t _holdsEntered = 0;
    std::size_t _heartbeats = 0;
    std::size_t _connectionEvents = 0;
    std::vector<RecordedRequest> _requests;
    std::vector<RecordedEvent> _events;
    std::map<std::string, std::string> _accounts;        // passport -> password, this run's
    AccountBook _book;                                   // every account a login is accepted for
    std::map<std::string, std::string> _deviceToPassport;
    int _nextUserId = 100001;
    std::mt19937_64 _rng;
};

} // namespace standin
