#pragma once
// A blocking loopback TCP client for the server tests: every read has a timeout,
// so a missing frame fails the test instead of hanging it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>
#include <optional>

#include "net/wire/NetBytes.h"

class TcpTestClient {
public:
    explicit TcpTestClient(int port, int timeoutMs = 3000) {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
        ::setsockopt(_fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
        _connected = ::connect(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~TcpTestClient() { ::close(_fd); }
    TcpTestClient(const TcpTestClient&) = delete;
    TcpTestClient& operator=(const TcpTestClient&) = delete;

    bool Connected() const { return _connected; }

    bool Send(const NetBytes& bytes) {
        return ::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    // Exactly n bytes, or none on time-out or end of stream; reads counts the recv calls.
    std::optional<NetBytes> ReadExact(std::size_t n) {
        NetBytes out(n);
        std::size_t got = 0;
        while (got < n) {
            ssize_t r = ::recv(_fd, out.data() + got, n - got, 0);
            if (r <= 0) {
                _eof = (r == 0);
                return std::nullopt;
            }
            got += static_cast<std::size_t>(r);
            ++reads;
        }
        return out;
    }

    std::optional<std::uint32_t> ReadLength() {
        auto p = ReadExact(4);
        if (!p) return std::nullopt;
        return (*p)[0] | ((*p)[1] << 8) | ((*p)[2] << 16) | (static_cast<std::uint32_t>((*p)[3]) << 24);
    }

    std::optional<NetBytes> ReadFrame() {
        auto n = ReadLength();
        if (!n) return std::nullopt;
        return ReadExact(*n);
    }

    // Whatever one read returns (at most 64 KiB), or none on time-out or end of stream.
    std::optional<NetBytes> ReadSome() {
        NetBytes out(65536);
        ssize_t r = ::recv(_fd, out.data(), out.size(), 0);
        if (r <= 0) {
            _eof = (r == 0);
            return std::nullopt;
        }
        out.resize(static_cast<std::size_t>(r));
        return out;
    }

    // Bytes that can be read now without waiting.
    std::size_t Available() const {
        int n = 0;
        ::ioctl(_fd, FIONREAD, &n);
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }

    // True when the peer has closed: the next read returns end of stream.
    bool PeerClosed() {
        std::uint8_t b;
        ssize_t r = ::recv(_fd, &b, 1, 0);
        return r == 0;
    }

    bool SawEof() const { return _eof; }
    int reads = 0;

private:
    int _fd = -1;
    bool _connected = false;
    bool _eof = false;
};
