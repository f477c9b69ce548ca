#pragma once
// One TCP connection to a socket server. A single I/O thread owns the socket: it connects
// (bounded), writes every frame (requests and the 10 s heartbeat, so they never interleave),
// reads and assembles reply frames, parses them and matches them to the waiting requests.
// The main thread only queues frames and drains the finished and pushed packages once per
// frame; all state shared between the two is under one lock.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "net/wire/IHeadFormater.h"
#include "net/wire/NetBytes.h"
#include "net/transport/SocketFrameAssembler.h"
#include "net/transport/SocketPackage.h"

class SocketConnect {
public:
    static constexpr int TimeOut = 30;          // seconds a request waits for its reply
    static constexpr int HearInterval = 10000;  // milliseconds between heartbeats
    static constexpr int ConnectTimeoutMs = 10000;

    // `notify` is called from the I/O thread whenever a package has been queued.
    SocketConnect(int serverID, std::string host, int port, std::shared_ptr<IHeadFormater> formater,
                  std::function<void()> notify = {});
    ~SocketConnect();
    SocketConnect(const SocketConnect&) = delete;
    SocketConnect& operator=(const SocketConnect&) = delete;

    // Main thread. Registers the package as waiting and queues its frame; the I/O thread
    // opens the connection when needed. Never waits for the network.
    void Send(NetBytes data, std::shared_ptr<SocketPackage> package);

    // Main thread: expires at most one request older than TimeOut seconds (`now` on the
    // clock the packages' SendTime was taken from).
    void ProcessTimeOut(double now);
    std::shared_ptr<SocketPackage> Dequeue();
    std::shared_ptr<SocketPackage> DequeuePush();

    // Stops the I/O thread and closes the socket. Waiting requests stay and time out.
    void Close();

    // Frames above this length close the connection (default 4 MiB).
    void SetMaxFrame(std::size_t bytes);
    bool IsConnected() const { return _connected.load(); }
    std::size_t WaitingCount() const;
    int ServerId() const { return _serverID; }
    const std::string& Host() const { return _host; }
    int Port() const { return _port; }
    // Connections opened so far (for tests).
    int OpenCount() const { return _opens.load(); }

private:
    struct OutFrame {
        NetBytes bytes;
        int msgId = 0;
        bool heartbeat = false;
    };

    void Run();
    bool Open(int& fd, std::string& error);
    void CloseSocket(int& fd, const char* why);
    void FailPackage(int msgId, const std::string& error);
    void HandleFrame(const NetBytes& frame);
    void Wake();
    void Notify();
    NetBytes ReBuildHearbeat();

    const int _serverID;
    const std::string _host;
    const int _port;
    std::shared_ptr<IHeadFormater> _formater;
    std::function<void()> _notify;

    mutable std::mutex _lock;  // everything below that both threads touch
    std::list<std::shared_ptr<SocketPackage>> _sendList;
    std::deque<std::shared_ptr<SocketPackage>> _receiveQueue;
    std::deque<std::shared_ptr<SocketPackage>> _pushQueue;
    std::deque<OutFrame> _outbox;
    bool _stop = false;
    std::size_t _maxFrame = SocketFrameAssembler::DefaultMaxFrame;

    std::thread _thread;
    int _wakeFd = -1;  // eventfd: new frames or a stop request
    std::atomic<bool> _connected{false};
    std::atomic<int> _opens{0};
};
