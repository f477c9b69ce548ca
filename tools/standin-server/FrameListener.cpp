/*
 * Accepts TCP connections on one thread and gives each connection a reader thread that cuts the
 * byte stream into frames and passes them to the frame handler. Start must succeed before any of
 * this runs; Stop wakes the accept thread through a pipe, then ends and joins the readers. A
 * descriptor is closed only after its reader has been joined, so its number cannot be reused under
 * a thread still reading from it. The worker list is shared under _lock, while each connection
 * guards its own sends.
 */
#include "FrameListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace standin {

namespace {
// False when the peer closes, the socket is shut down or an error occurs before n bytes came;
// bytes received until then are of no use to the caller. A signal that interrupts recv is not an
// end, so the read is repeated.
bool readExact(int fd, std::uint8_t* out, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        ssize_t r = ::recv(fd, out + got, n - got, 0);
        if (r > 0) {
            got += static_cast<std::size_t>(r);
        } else if (r < 0 && errno == EINTR) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}
} // namespace

bool FrameConnection::Write(std::span<const std::uint8_t> bytes) {
    // Held for the whole span, so the bytes of two concurrent calls do not mix.
    std::lock_guard guard(_writeLock);
    if (_closed.load()) {
        return false;
    }
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part: of 10 bytes it may accept 6, and the next round then offers the
        // last 4. MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE
        // that would end the process.
        ssize_t r = ::send(_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (r > 0) {
            sent += static_cast<std::size_t>(r);
        } else if (r < 0 && errno == EINTR) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

void FrameConnection::Close() {
    // Shut down first, outside the lock, so that a send blocked on a slow peer
    // returns; the descriptor itself is closed by the listener after the reader ends.
    if (!_shut.exchange(true)) {
        ::shutdown(_fd, SHUT_RDWR);
    }
    // Taking the lock waits for a send in progress; later Write calls see _closed and leave the
    // descriptor alone.
    std::lock_guard guard(_writeLock);
    _closed.store(true);
}

FrameListener::~FrameListener() { Stop(); }

bool FrameListener::Start(const std::string& host, int port, FrameHandler onFrame, EventHandler onEvent) {
    _onFrame = std::move(onFrame);
    _onEvent = std::move(onEvent);
    _listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_listenFd < 0) {
        return false;
    }
    int yes = 1;
    ::setsockopt(_listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::inet_pton(AF_INET, host.c_str(), &addr.sin_addr) != 1 ||
        ::bind(_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_listenFd, 16) != 0 ||
        ::pipe2(_wakePipe, O_CLOEXEC) != 0) {
        ::close(_listenFd);
        _listenFd = -1;
        return false;
    }
    socklen_t len = sizeof addr;
    ::getsockname(_listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    // Read back from the socket, since with port 0 the system has chosen the number.
    _port = ntohs(addr.sin_port);
    _acceptThread = std::thread([this] { AcceptLoop(); });
    return true;
}

void FrameListener::AcceptLoop() {
    while (!_stopping.load()) {
        // poll waits without a time limit, so the pipe is what lets Stop end this thread while no
        // client connects.
        pollfd fds[2] = {{_listenFd, POLLIN, 0}, {_wakePipe[0], POLLIN, 0}};
        int n = ::poll(fds, 2, -1);
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents != 0 || _stopping.load()) {
            return;
        }
        if ((fds[0].revents & POLLIN) == 0) {
            continue;
        }
        int fd = ::accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        // Must run before _lock is taken below, because it locks the same non-recursive mutex.
        ReapFinished();
        std::lock_guard guard(_lock);
        if (_stopping.load()) {
            ::close(fd);
            return;
        }
        auto conn = std::make_shared<FrameConnection>(fd, _nextId++);
        auto done = std::make_shared<std::atomic<bool>>(false);
        if (_onEvent) {
            // Called with _lock held: the handler must not call Connections(), which would wait
            // for this very lock. The opening is reported before the reader starts, so it precedes
            // the connection's frames.
            _onEvent(conn, true);
        }
        _workers.push_back(Worker{conn, std::thread([this, conn, done] { ReadLoop(conn, done); }), done});
    }
}

void FrameListener::ReadLoop(std::shared_ptr<FrameConnection> conn, std::shared_ptr<std::atomic<bool>> done) {
    while (!_stopping.load() && !conn->Closed()) {
        std::uint8_t prefix[4];
        if (!readExact(conn->_fd, prefix, 4)) {
            break;
        }
        // Little-endian: the bytes 05 01 00 00 mean 5 + 256 = 261. The top byte is widened to
        // unsigned first, so that shifting it by 24 cannot reach a sign bit.
        std::uint32_t n = prefix[0] | (prefix[1] << 8) | (prefix[2] << 16) | (static_cast<std::uint32_t>(prefix[3]) << 24);
        if (n > MaxRequestFrame) {
            break; // no request is this large: drop the peer
        }
        NetBytes frame(n);
        if (n > 0 && !readExact(conn->_fd, frame.data(), n)) {
            break;
        }
        if (_onFrame) {
            _onFrame(conn, std::move(frame));
        }
    }
    conn->Close();
    if (_onEvent) {
        _onEvent(conn, false);
    }
    // Set last, after the closing event, so that ReapFinished joins only a thread with nothing
    // left to do.
    done->store(true);
}

void FrameListener::ReapFinished() {
    std::vector<Worker> finished;
    {
        std::lock_guard guard(_lock);
        for (auto it = _workers.begin(); it != _workers.end();) {
            if (it->done->load()) {
                finished.push_back(std::move(*it));
                it = _workers.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Joined outside the lock, so that Connections() is not kept waiting meanwhile.
    for (auto& w : finished) {
        w.thread.join();
        ::close(w.conn->_fd);
    }
}

void FrameListener::Stop() {
    if (_listenFd < 0) {
        return;
    }
    _stopping.store(true);
    char b = 1;
    [[maybe_unused]] auto w = ::write(_wakePipe[1], &b, 1);
    // The accept thread goes first; after that no new worker can be added to the list taken below.
    if (_acceptThread.joinable()) {
        _acceptThread.join();
    }
    std::vector<Worker> workers;
    {
        std::lock_guard guard(_lock);
        workers = std::move(_workers);
        _workers.clear();
    }
    // All connections are shut down before the first join, so the readers wind down side by side
    // rather than one after another.
    for (auto& wk : workers) {
        wk.conn->Close();
    }
    for (auto& wk : workers) {
        wk.thread.join();
        ::close(wk.conn->_fd);
    }
    ::close(_listenFd);
    ::close(_wakePipe[0]);
    ::close(_wakePipe[1]);
    _listenFd = -1;
}

std::vector<std::shared_ptr<FrameConnection>> FrameListener::Connections() {
    std::lock_guard guard(_lock);
    std::vector<std::shared_ptr<FrameConnection>> out;
    for (const auto& w : _workers) {
        if (!w.conn->Closed()) {
            out.push_back(w.conn);
        }
    }
    return out;
}

} // namespace standin
