#include "net/transport/SocketConnect.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

#include "engine/base/Debug.h"
#include "net/wire/NetReader.h"
#include "net/wire/NetWriter.h"

using TesselEngine::Debug;

namespace {

using SteadyClock = std::chrono::steady_clock;

int msUntil(SteadyClock::time_point t) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t - SteadyClock::now()).count();
    return ms < 0 ? 0 : static_cast<int>(ms);
}

std::string errnoText(int e) {
    return std::strerror(e);
}

}  // namespace

SocketConnect::SocketConnect(int serverID, std::string host, int port, std::shared_ptr<IHeadFormater> formater,
                             std::function<void()> notify)
    : _serverID(serverID),
      _host(std::move(host)),
      _port(port),
      _formater(std::move(formater)),
      _notify(std::move(notify)) {
    _wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

SocketConnect::~SocketConnect() {
    Close();
    if (_wakeFd >= 0) ::close(_wakeFd);
}

void SocketConnect::Wake() {
    if (_wakeFd < 0) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(_wakeFd, &one, sizeof one);
}

void SocketConnect::Notify() {
    if (_notify) _notify();
}

void SocketConnect::SetMaxFrame(std::size_t bytes) {
    std::lock_guard guard(_lock);
    _maxFrame = bytes == 0 ? SocketFrameAssembler::DefaultMaxFrame : bytes;
}

std::size_t SocketConnect::WaitingCount() const {
    std::lock_guard guard(_lock);
    return _sendList.size();
}

void SocketConnect::Send(NetBytes data, std::shared_ptr<SocketPackage> package) {
    if (data.empty() || !package) return;
    {
        std::lock_guard guard(_lock);
        _sendList.push_back(package);
        _outbox.push_back(OutFrame{std::move(data), package->MsgId, false});
        _stop = false;
    }
    if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    Wake();
}

void SocketConnect::ProcessTimeOut(double now) {
    std::lock_guard guard(_lock);
    for (auto it = _sendList.begin(); it != _sendList.end(); ++it) {
        if (now - (*it)->SendTime > TimeOut) {
            (*it)->ErrorCode = SocketPackage::TimedOut;
            (*it)->ErrorMsg = "TimeOut";
            _receiveQueue.push_back(*it);
            _sendList.erase(it);
            return;
        }
    }
}

std::shared_ptr<SocketPackage> SocketConnect::Dequeue() {
    std::lock_guard guard(_lock);
    if (_receiveQueue.empty()) return nullptr;
    auto p = std::move(_receiveQueue.front());
    _receiveQueue.pop_front();
    return p;
}

std::shared_ptr<SocketPackage> SocketConnect::DequeuePush() {
    std::lock_guard guard(_lock);
    if (_pushQueue.empty()) return nullptr;
    auto p = std::move(_pushQueue.front());
    _pushQueue.pop_front();
    return p;
}

void SocketConnect::Close() {
    {
        std::lock_guard guard(_lock);
        _stop = true;
    }
    Wake();
    if (_thread.joinable()) _thread.join();
}

void SocketConnect::FailPackage(int msgId, const std::string& error) {
    Debug::Log(fmt::format("Socket send msgId: {0} error {1}", msgId, error));
    {
        std::lock_guard guard(_lock);
        for (auto it = _sendList.begin(); it != _sendList.end(); ++it) {
            if ((*it)->MsgId == msgId) {
                (*it)->ErrorCode = SocketPackage::SendFailed;
                (*it)->ErrorMsg = error;
                _receiveQueue.push_back(*it);
                _sendList.erase(it);
                break;
            }
        }
    }
    Notify();
}

NetBytes SocketConnect::ReBuildHearbeat() {
    return _formater ? _formater->BuildHearbeatPackage(_serverID) : NetBytes{};
}

bool SocketConnect::Open(int& fd, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    const int rc = ::getaddrinfo(_host.c_str(), std::to_string(_port).c_str(), &hints, &res);
    if (rc != 0 || !res) {
        error = fmt::format("cannot resolve {0}: {1}", _host, gai_strerror(rc));
        return false;
    }
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = errnoText(errno);
        ::freeaddrinfo(res);
        return false;
    }
    int r = ::connect(fd, res->ai_addr, res->ai_addrlen);
    ::freeaddrinfo(res);
    if (r != 0 && errno != EINPROGRESS) {
        error = errnoText(errno);
        ::close(fd);
        fd = -1;
        return false;
    }
    if (r != 0) {
        const auto deadline = SteadyClock::now() + std::chrono::milliseconds(ConnectTimeoutMs);
        for (;;) {
            pollfd p[2] = {{fd, POLLOUT, 0}, {_wakeFd, POLLIN, 0}};
            const int n = ::poll(p, 2, msUntil(deadline));
            {
                std::lock_guard guard(_lock);
                if (_stop) {
                    error = "closed";
                    ::close(fd);
                    fd = -1;
                    return false;
                }
            }
            if (n == 0 && SteadyClock::now() >= deadline) {
                error = "connect timed out";
                ::close(fd);
                fd = -1;
                return false;
            }
            if (n > 0 && (p[0].revents & (POLLOUT | POLLERR | POLLHUP))) break;
            if (p[1].revents & POLLIN) {
                std::uint64_t v = 0;
                [[maybe_unused]] ssize_t k = ::read(_wakeFd, &v, sizeof v);
                Wake();  // keep the frames' wake-up for the main loop
                // Avoid spinning on our own wake-up: wait on the socket alone for a moment.
                pollfd only{fd, POLLOUT, 0};
                ::poll(&only, 1, std::min(msUntil(deadline), 20));
                if (only.revents & (POLLOUT | POLLERR | POLLHUP)) break;
            }
        }
        int soError = 0;
        socklen_t len = sizeof soError;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len);
        if (soError != 0) {
            error = errnoText(soError);
            ::close(fd);
            fd = -1;
            return false;
        }
    }
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return true;
}

void SocketConnect::CloseSocket(int& fd, const char* why) {
    if (fd < 0) return;
    if (why) Debug::Log(why);
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
    fd = -1;
    _connected = false;
    // Heartbeats are for an open connection only: they never open a new one.
    std::lock_guard guard(_lock);
    std::erase_if(_outbox, [](const OutFrame& f) { return f.heartbeat; });
}

void SocketConnect::HandleFrame(const NetBytes& frame) {
    auto data = NetReader::InflateSocketFrame(frame);
    if (!data) {
        Debug::Log("catch damaged gzip frame");
        return;
    }
    auto reader = std::make_shared<NetReader>(_formater);
    if (!reader->pushNetStream(*data, NetworkType::Socket, NetWriter::GetResponseContentType())) {
        Debug::Log(fmt::format("catch reply without head, revLen:{0}", frame.size()));
        return;
    }
    const int msgId = reader->RmId();
    const int actionId = reader->ActionId();
    const int status = reader->StatusCode();
    const std::string desc = reader->Description();
    Debug::Log(
        fmt::format("Socket receive ok, revLen:{0}, actionId:{1}, msgId:{2}, error:{3}{4}, packLen:{5}", frame.size(),
                    actionId, msgId, status, desc,
                    reader->Buffer().size() > reader->Position() ? reader->Buffer().size() - reader->Position() : 0));
    {
        std::lock_guard guard(_lock);
        bool matched = false;
        for (auto it = _sendList.begin(); it != _sendList.end(); ++it) {
            if ((*it)->MsgId == msgId) {
                (*it)->Reader = reader;
                (*it)->ErrorCode = status;
                (*it)->ErrorMsg = desc;
                _receiveQueue.push_back(*it);
                _sendList.erase(it);
                matched = true;
                break;
            }
        }
        if (!matched) {
            auto push = std::make_shared<SocketPackage>();
            push->MsgId = msgId;
            push->ActionId = actionId;
            push->ErrorCode = status;
            push->ErrorMsg = desc;
            push->Reader = reader;
            _pushQueue.push_back(std::move(push));
        }
    }
    Notify();
}

void SocketConnect::Run() {
    int fd = -1;
    SocketFrameAssembler assembler;
    OutFrame current;
    bool writing = false;
    std::size_t written = 0;
    auto nextHeartbeat = SteadyClock::now();
    NetBytes heartbeat;
    std::vector<std::uint8_t> buffer(64 * 1024);

    auto dropCurrent = [&](const std::string& error) {
        if (writing && !current.heartbeat) FailPackage(current.msgId, error);
        writing = false;
        written = 0;
    };

    for (;;) {
        bool haveOut = false;
        {
            std::lock_guard guard(_lock);
            if (_stop) break;
            haveOut = writing || !_outbox.empty();
        }
        if (fd < 0) {
            if (!haveOut) {
                // Closed and nothing to send: sleep until a frame or the stop arrives.
                pollfd w{_wakeFd, POLLIN, 0};
                ::poll(&w, 1, -1);
                std::uint64_t v = 0;
                [[maybe_unused]] ssize_t k = ::read(_wakeFd, &v, sizeof v);
                continue;
            }
            std::string error;
            if (!Open(fd, error)) {
                {
                    std::lock_guard guard(_lock);
                    if (_stop) break;
                }
                Debug::Log(fmt::format("Socket open {0}:{1} error {2}", _host, _port, error));
                // Every queued request fails now rather than waiting for its time-out.
                std::deque<OutFrame> failed;
                {
                    std::lock_guard guard(_lock);
                    failed.swap(_outbox);
                }
                dropCurrent(error);
                for (const auto& f : failed) {
                    if (!f.heartbeat) FailPackage(f.msgId, error);
                }
                continue;
            }
            ++_opens;
            _connected = true;
            std::size_t maxFrame = 0;
            {
                std::lock_guard guard(_lock);
                maxFrame = _maxFrame;
            }
            assembler = SocketFrameAssembler(maxFrame);
            heartbeat = ReBuildHearbeat();
            nextHeartbeat = SteadyClock::now() + std::chrono::milliseconds(HearInterval);
        }

        if (!writing) {
            std::lock_guard guard(_lock);
            if (!_outbox.empty()) {
                current = std::move(_outbox.front());
                _outbox.pop_front();
                writing = true;
                written = 0;
            }
        }

        pollfd p[2] = {{fd, static_cast<short>(POLLIN | (writing ? POLLOUT : 0)), 0}, {_wakeFd, POLLIN, 0}};
        const int n = ::poll(p, 2, msUntil(nextHeartbeat));
        if (n < 0 && errno != EINTR) {
            CloseSocket(fd, "SelectError Close Socket");
            dropCurrent("poll failed");
            continue;
        }
        if (p[1].revents & POLLIN) {
            std::uint64_t v = 0;
            [[maybe_unused]] ssize_t k = ::read(_wakeFd, &v, sizeof v);
        }
        if (p[0].revents & POLLIN) {
            const ssize_t r = ::recv(fd, buffer.data(), buffer.size(), 0);
            if (r == 0) {
                CloseSocket(fd, assembler.InsideFrame() ? "Close Socket (peer closed inside a frame)" : "Close Socket");
                dropCurrent("connection closed");
                continue;
            }
            if (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                CloseSocket(fd, "SelectError Close Socket");
                dropCurrent(errnoText(errno));
                continue;
            }
            if (r > 0) {
                std::vector<NetBytes> frames;
                std::string error;
                const bool ok = assembler.Feed(std::span(buffer.data(), static_cast<std::size_t>(r)), frames, error);
                for (const auto& f : frames) HandleFrame(f);
                if (!ok) {
                    Debug::LogError("Socket frame error, closing: " + error);
                    CloseSocket(fd, nullptr);
                    dropCurrent("connection closed");
                    continue;
                }
            }
        } else if (p[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
            CloseSocket(fd, "SelectError Close Socket");
            dropCurrent("connection error");
            continue;
        }
        if (writing && (p[0].revents & POLLOUT)) {
            const ssize_t w =
                ::send(fd, current.bytes.data() + written, current.bytes.size() - written, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (w < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                const std::string error = errnoText(errno);
                if (current.heartbeat) Debug::Log("send heartbeat paketage fail");
                CloseSocket(fd, "asyncSend error close socket");
                dropCurrent(error);
                continue;
            }
            if (w > 0) written += static_cast<std::size_t>(w);
            if (written >= current.bytes.size()) {
                writing = false;
                written = 0;
            }
        }
        if (fd >= 0 && SteadyClock::now() >= nextHeartbeat) {
            nextHeartbeat = SteadyClock::now() + std::chrono::milliseconds(HearInterval);
            if (!heartbeat.empty()) {
                std::lock_guard guard(_lock);
                _outbox.push_back(OutFrame{heartbeat, 0, true});
            }
        }
    }
    if (fd >= 0) {
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }
    _connected = false;
}
