#include "net/wire/GzipCodec.h"

#include <atomic>
#include <cstring>

#include <zlib.h>

namespace {
std::atomic<std::size_t> g_maxInflated{GzipCodec::DefaultMaxInflatedBytes};
}

NetBytes GzipCodec::Compress(std::span<const std::uint8_t> data) {
    z_stream zs{};
    // 15 window bits + 16 selects the gzip wrapper.
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return {};
    }
    NetBytes out(deflateBound(&zs, static_cast<uLong>(data.size())) + 32);
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&zs, Z_FINISH);
    std::size_t produced = zs.total_out;
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        return {};
    }
    out.resize(produced);
    return out;
}

std::optional<NetBytes> GzipCodec::Decompress(std::span<const std::uint8_t> data, std::size_t maxBytes) {
    if (!HasGzipMagic(data)) {
        return std::nullopt;
    }
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK) {
        return std::nullopt;
    }
    NetBytes out;
    std::uint8_t chunk[16384];
    std::size_t consumed = 0;
    bool ok = false;
    while (true) {
        zs.next_in = const_cast<Bytef*>(data.data() + consumed);
        zs.avail_in = static_cast<uInt>(data.size() - consumed);
        int rc = Z_OK;
        do {
            zs.next_out = chunk;
            zs.avail_out = sizeof chunk;
            rc = inflate(&zs, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END) {
                break;
            }
            std::size_t got = sizeof chunk - zs.avail_out;
            if (out.size() + got > maxBytes) {
                rc = Z_MEM_ERROR;
                break;
            }
            out.insert(out.end(), chunk, chunk + got);
            if (rc == Z_OK && got == 0 && zs.avail_in == 0) {
                break; // truncated: no more input, no end of stream
            }
        } while (rc == Z_OK);
        if (rc != Z_STREAM_END) {
            break;
        }
        consumed = data.size() - zs.avail_in;
        if (consumed == data.size()) {
            ok = true;
            break;
        }
        // Another member may follow; anything else after the stream is damage.
        if (!HasGzipMagic(data.subspan(consumed)) || inflateReset(&zs) != Z_OK) {
            break;
        }
    }
    inflateEnd(&zs);
    if (!ok) {
        return std::nullopt;
    }
    return out;
}

std::size_t GzipCodec::MaxInflatedBytes() { return g_maxInflated.load(); }

void GzipCodec::SetMaxInflatedBytes(std::size_t bytes) { g_maxInflated.store(bytes); }

bool GzipCodec::HasGzipMagic(std::span<const std::uint8_t> data) {
    return data.size() >= 2 && data[0] == 0x1F && data[1] == 0x8B;
}
