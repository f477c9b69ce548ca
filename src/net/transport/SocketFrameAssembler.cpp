#include "net/transport/SocketFrameAssembler.h"

#include <fmt/format.h>

bool SocketFrameAssembler::Feed(std::span<const std::uint8_t> bytes, std::vector<NetBytes>& frames,
                                std::string& error) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (!_expect) {
            while (_lengthHave < 4 && at < bytes.size()) _length[_lengthHave++] = bytes[at++];
            if (_lengthHave < 4) break;
            const std::int32_t n = static_cast<std::int32_t>(
                static_cast<std::uint32_t>(_length[0]) | (static_cast<std::uint32_t>(_length[1]) << 8) |
                (static_cast<std::uint32_t>(_length[2]) << 16) | (static_cast<std::uint32_t>(_length[3]) << 24));
            _lengthHave = 0;
            if (n <= 0 || static_cast<std::size_t>(n) > _maxFrame) {
                error = fmt::format("frame length {0} outside 1..{1}", n, _maxFrame);
                Reset();
                return false;
            }
            _expect = static_cast<std::size_t>(n);
            _body.clear();
            _body.reserve(*_expect);
        }
        const std::size_t take = std::min(*_expect - _body.size(), bytes.size() - at);
        _body.insert(_body.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at + take));
        at += take;
        if (_body.size() == *_expect) {
            frames.push_back(std::move(_body));
            _body = NetBytes{};
            _expect.reset();
        }
    }
    return true;
}

void SocketFrameAssembler::Reset() {
    _lengthHave = 0;
    _expect.reset();
    _body.clear();
}

NetBytes SocketFrameAssembler::Frame(std::span<const std::uint8_t> payload) {
    const auto n = static_cast<std::uint32_t>(payload.size());
    NetBytes out{static_cast<std::uint8_t>(n & 0xFF), static_cast<std::uint8_t>((n >> 8) & 0xFF),
                 static_cast<std::uint8_t>((n >> 16) & 0xFF), static_cast<std::uint8_t>((n >> 24) & 0xFF)};
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}
