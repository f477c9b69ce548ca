#pragma once
// HTTP exchanges without waiting: every transfer runs inside one curl multi handle that the
// main thread advances once per frame (Poll). Completions are delivered from Poll, on the
// caller's thread. Only http:// and https:// are spoken, redirects included; TLS peers are
// verified. An exchange is aborted once it has run longer than its limit.
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "net/wire/NetBytes.h"

class HttpTransport {
public:
    struct Result {
        bool ok = false;        // a response arrived (any status)
        bool overTime = false;  // aborted at the time limit
        long status = 0;        // HTTP status
        std::string error;      // transport or status error text; empty when ok with 2xx
        NetBytes body;
        std::string contentEncoding;
    };
    using Done = std::function<void(Result&)>;
    // Seconds on the clock that judges the time limit.
    using Clock = std::function<double()>;

    static constexpr double DefaultTimeLimit = 30.0;
    static constexpr std::size_t MaxBodyBytes = 16u * 1024u * 1024u;

    HttpTransport();
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    // Starts a transfer and returns its id (> 0), or 0 when the address is not http(s)
    // (then `done` is not called).
    int Get(const std::string& url, Done done);
    int Post(const std::string& url, const NetBytes& body, const std::string& contentType, Done done);
    // Drops a transfer without calling its completion.
    void Cancel(int id);

    // Advances every transfer; completions run from here.
    void Poll();
    std::size_t Pending() const { return _transfers.size(); }

    // Waits at most `timeout` for socket activity of a transfer or a Wakeup(). For tests and
    // the headless loop, never for a frame of play.
    void Wait(std::chrono::milliseconds timeout);
    // Thread-safe: ends a Wait early.
    void Wakeup();

    void SetClock(Clock clock) { _clock = std::move(clock); }
    void SetTimeLimit(double seconds) { _timeLimit = seconds; }
    double Now() const;

private:
    struct Transfer;
    int Start(const std::string& url, const NetBytes* body, const std::string& contentType, Done done);
    void Finish(int id, Result& result);

    void* _multi = nullptr;  // CURLM*
    std::map<int, std::unique_ptr<Transfer>> _transfers;
    int _nextId = 1;
    Clock _clock;
    double _timeLimit = DefaultTimeLimit;
};
