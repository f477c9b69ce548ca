/*
 * Runs HTTP exchanges side by side on one curl multi handle. Start prepares a Transfer, files it
 * under a new id and gives it a first push; curl then fills its result through OnBody and OnHeader
 * as curl_multi_perform runs. Poll gathers finished and overdue exchanges and hands them to
 * Finish, which takes the transfer out of the map before calling its completion. The id also
 * travels in curl's private pointer, which leads from a curl message back to the map entry.
 */
#include "net/transport/HttpTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <vector>

#include "engine/base/Debug.h"
#include "net/transport/ServerAddress.h"

using TesselEngine::Debug;

namespace {

void globalInit() {
    static std::once_flag once;
    // Runs once per process however many transports are made, and before the first handle is
    // created.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Owns what curl points into while a request runs: the body, header list, error buffer and result.
// It lives on the heap so those addresses stay put when the unique_ptr moves. Detach it from the
// multi handle before destroying it, because the destructor frees the easy handle.
struct HttpTransport::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    Done done;
    double started = 0;
    // CURLOPT_POSTFIELDS keeps only a pointer, so this copy must last until the transfer ends.
    std::string postBody;
    Result result;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {0};

    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }

    static size_t OnBody(char* data, size_t size, size_t n, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t bytes = size * n;
        // Tested before appending, so the stored body never exceeds the limit, and a reply of
        // exactly 16 MiB still passes. The flag lets Poll name the cause instead of curl's general
        // write error.
        if (t->result.body.size() + bytes > MaxBodyBytes) {
            t->tooLarge = true;
            return 0;  // aborts the transfer
        }
        t->result.body.insert(t->result.body.end(), data, data + bytes);
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t n, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t bytes = size * n;
        std::string line(data, bytes);
        const auto colon = line.find(':');
        if (colon != std::string::npos) {
            std::string key = line.substr(0, colon);
            // Header names are case-insensitive, so the key is upper-cased before the comparison.
            std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
            if (key == "CONTENT-ENCODING") {
                std::string value = line.substr(colon + 1);
                const auto b = value.find_first_not_of(" \t");
                // The line still carries its line ending: " gzip\r\n" gives b = 1 and e = 4, hence
                // "gzip".
                const auto e = value.find_last_not_of(" \t\r\n");
                t->result.contentEncoding = b == std::string::npos ? "" : value.substr(b, e - b + 1);
            }
        } else if (line.starts_with("HTTP/")) {
            t->result.contentEncoding.clear();  // a new response (after a redirect) starts
        }
        return bytes;
    }
};

HttpTransport::HttpTransport() {
    globalInit();
    _multi = curl_multi_init();
    // Bursts of requests (analytics) queue inside curl instead of opening a socket each.
    if (_multi) curl_multi_setopt(static_cast<CURLM*>(_multi), CURLMOPT_MAX_TOTAL_CONNECTIONS, 8L);
}

HttpTransport::~HttpTransport() {
    // Easy handles leave the multi handle first, then are freed, and the multi handle goes last.
    // Completions of unfinished transfers are not called.
    for (auto& [id, t] : _transfers) curl_multi_remove_handle(static_cast<CURLM*>(_multi), t->easy);
    _transfers.clear();
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

double HttpTransport::Now() const {
    return _clock ? _clock() : steadySeconds();
}

int HttpTransport::Get(const std::string& url, Done done) {
    return Start(url, nullptr, {}, std::move(done));
}

int HttpTransport::Post(const std::string& url, const NetBytes& body, const std::string& contentType, Done done) {
    return Start(url, &body, contentType, std::move(done));
}

int HttpTransport::Start(const std::string& url, const NetBytes* body, const std::string& contentType, Done done) {
    // Each return of 0, here or further down, leaves the completion uncalled, so the caller has to
    // deal with the failure itself.
    if (!ServerAddress::IsHttp(url) || !_multi) return 0;
    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    if (!t->easy) return 0;
    t->done = std::move(done);
    t->started = Now();
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // Only web addresses, also after a redirect; the peer's certificate stays verified.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // A real-time backstop; the exchange is judged on the transport's own clock in Poll.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(DefaultTimeLimit * 1000 + 5000));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    // The pointer holds the id as a number, not an address. It is the value _nextId still has when
    // the transfer is filed below.
    curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<std::intptr_t>(_nextId)));
    if (body) {
        t->postBody.assign(body->begin(), body->end());
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postBody.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postBody.size()));
        t->headers = curl_slist_append(t->headers, ("Content-Type: " + contentType).c_str());
        // An empty Expect header stops curl from asking for "100-continue" and pausing before it
        // sends a larger body.
        t->headers = curl_slist_append(t->headers, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    }
    // On failure t still owns the handle and frees it on return, and the id is not used up.
    if (curl_multi_add_handle(static_cast<CURLM*>(_multi), e) != CURLM_OK) return 0;
    const int id = _nextId++;
    _transfers.emplace(id, std::move(t));
    // Gets the request on its way at once (non-blocking); completions still wait for Poll.
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(_multi), &running);
    return id;
}

void HttpTransport::Cancel(int id) {
    auto it = _transfers.find(id);
    // An unknown or already delivered id is ignored. Called from a completion, Cancel also
    // silences a transfer whose result is queued in the same Poll, because Finish looks the id up
    // again.
    if (it == _transfers.end()) return;
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), it->second->easy);
    _transfers.erase(it);
}

void HttpTransport::Finish(int id, Result& result) {
    auto it = _transfers.find(id);
    if (it == _transfers.end()) return;
    std::unique_ptr<Transfer> t = std::move(it->second);
    // Erased before the completion runs, so that code may start or cancel transfers freely and
    // Pending no longer counts this one. The local t keeps the Transfer alive until the return.
    _transfers.erase(it);
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), t->easy);
    if (t->done) t->done(result);
}

void HttpTransport::Poll() {
    if (!_multi || _transfers.empty()) return;
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(_multi), &running);
    // Results are collected first and delivered at the end: a completion may start or cancel
    // transfers, which would change the map and curl's message queue during these loops.
    std::vector<std::pair<int, Result>> finished;
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(static_cast<CURLM*>(_multi), &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        char* priv = nullptr;
        curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &priv);
        const int id = static_cast<int>(reinterpret_cast<std::intptr_t>(priv));
        auto it = _transfers.find(id);
        if (it == _transfers.end()) continue;
        Transfer& t = *it->second;
        Result r = std::move(t.result);
        if (m->data.result == CURLE_OK) {
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
            r.ok = true;
            // A 404 sets ok to true and error to "HTTP/1.1 404", so callers must look at error as
            // well as ok.
            if (r.status < 200 || r.status >= 300) r.error = "HTTP/1.1 " + std::to_string(r.status);
        } else if (t.tooLarge) {
            r.error = "reply body too large";
        } else {
            // curl does not fill the buffer for every failure; the generic text for the code
            // stands in when it is empty.
            r.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(m->data.result);
        }
        finished.emplace_back(id, std::move(r));
    }
    // Exchanges past the limit are aborted rather than waited for.
    const double now = Now();
    for (auto& [id, t] : _transfers) {
        const auto key = id;  // a structured binding cannot be captured by every compiler we build with
        // A transfer that completed in this pass is still in the map. Its real result counts, even
        // if it arrived after the limit.
        const bool done = std::any_of(finished.begin(), finished.end(), [&](const auto& f) { return f.first == key; });
        // With the limit at 30, an exchange started at 100 goes on at exactly 130 and is aborted
        // by the first Poll after that.
        if (!done && now - t->started > _timeLimit) {
            Result r;
            r.overTime = true;
            r.error = "http request over time";
            finished.emplace_back(id, std::move(r));
        }
    }
    for (auto& [id, r] : finished) Finish(id, r);
}

void HttpTransport::Wait(std::chrono::milliseconds timeout) {
    if (!_multi) return;
    int n = 0;
    // This sleeps even when no transfer exists and can be ended by curl_multi_wakeup. It delivers
    // nothing, so a Poll has to follow.
    curl_multi_poll(static_cast<CURLM*>(_multi), nullptr, 0, static_cast<int>(timeout.count()), &n);
}

void HttpTransport::Wakeup() {
    if (_multi) curl_multi_wakeup(static_cast<CURLM*>(_multi));
}
