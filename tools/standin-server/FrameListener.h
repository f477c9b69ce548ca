#pragma once
// A loopback TCP listener speaking length-prefixed frames (4-byte little-endian
// length, then the bytes). One thread accepts, one thread per connection reads.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "net/wire/NetBytes.h"

namespace standin {

class FrameConnection {
public:
    explicit FrameConnection(int fd, int id) : _fd(fd), _id(id) {}
    int Id() const { return _id; }
    // Writes the bytes as they are (the caller adds the prefix); false once closed.
    bool Write(std::span<const std::uint8_t> bytes);
    // Ends the connection in both directions; the reading thread then stops.
    void Close();
    bool Closed() const { return _closed.load(); }

private:
    friend class FrameListener;
    int _fd;
    int _id;
    std::mutex _writeLock;
    std::atomic<bool> _closed{false};
    std::atomic<bool> _shut{false};
};

class FrameListener {
public:
    using FrameHandler = std::function<void(const std::shared_ptr<FrameConnection>&, NetBytes frame)>;
    using EventHandler = std::function<void(const std::shared_ptr<FrameConnection>&, bool opened)>;

    static constexpr std::uint32_t MaxRequestFrame = 1u << 20;

    FrameListener() = default;
    FrameListener(const FrameListener&) = delete;
    FrameListener& operator=(const FrameListener&) = delete;
    ~FrameListener();

    // Binds host:port (0 picks a free port) and starts accepting; false on failure.
    bool Start(const std::string& host, int port, FrameHandler onFrame, EventHandler onEvent);
    void Stop();
    int Port() const { return _port; }

    std::vector<std::shared_ptr<FrameConnection>> Connections();

private:
    struct Worker {
        std::shared_ptr<FrameConnection> conn;
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void AcceptLoop();
    void ReadLoop(std::shared_ptr<FrameConnection> conn, std::shared_ptr<std::atomic<bool>> done);
    void ReapFinished();

    int _listenFd = -1;
    int _wakePipe[2] = {-1, -1};
    int _port = 0;
    int _nextId = 1;
    std::atomic<bool> _stopping{false};
    std::thread _acceptThread;
    std::mutex _lock;
    std::vector<Worker> _workers;
    FrameHandler _onFrame;
    EventHandler _onEvent;
};

} // namespace standin
