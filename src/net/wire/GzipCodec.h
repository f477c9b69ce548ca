#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "net/wire/NetBytes.h"

// gzip streams through zlib. Inflation is always capped: a reply from the wire
// must not be able to make us allocate without bound.
class GzipCodec {
public:
    static constexpr std::size_t DefaultMaxInflatedBytes = 16u * 1024u * 1024u;

    // A complete gzip stream of the bytes.
    static NetBytes Compress(std::span<const std::uint8_t> data);

    // The content of a complete gzip stream (concatenated members are joined).
    // None when the stream is damaged, truncated, followed by other bytes, or
    // inflates to more than maxBytes.
    static std::optional<NetBytes> Decompress(std::span<const std::uint8_t> data, std::size_t maxBytes);

    // The cap used by the network readers; a setting, 16 MiB unless changed.
    static std::size_t MaxInflatedBytes();
    static void SetMaxInflatedBytes(std::size_t bytes);

    // True when the bytes begin like a gzip member (1F 8B).
    static bool HasGzipMagic(std::span<const std::uint8_t> data);
};
