#pragma once
// Cuts a TCP byte stream into frames of a 4-byte little-endian length and that many bytes.
// Pieces of the length and of the body are kept across reads.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "net/wire/NetBytes.h"

class SocketFrameAssembler {
public:
    static constexpr std::size_t DefaultMaxFrame = 4u * 1024u * 1024u;

    explicit SocketFrameAssembler(std::size_t maxFrame = DefaultMaxFrame) : _maxFrame(maxFrame) {}

    // Adds the bytes of one read; complete frames are appended to `frames`. False when a
    // length is <= 0 or above the cap: the stream cannot be trusted any more (`error` says why).
    bool Feed(std::span<const std::uint8_t> bytes, std::vector<NetBytes>& frames, std::string& error);
    // True while part of a frame (or of its length) has arrived.
    bool InsideFrame() const { return _lengthHave > 0 || _expect.has_value(); }
    void Reset();

    // The 4-byte little-endian length in front of the payload.
    static NetBytes Frame(std::span<const std::uint8_t> payload);

private:
    std::size_t _maxFrame;
    std::uint8_t _length[4] = {0, 0, 0, 0};
    std::size_t _lengthHave = 0;
    std::optional<std::size_t> _expect;
    NetBytes _body;
};
