#pragma once
// Hand-made reply blocks for the reader tests.
#include <cstdint>
#include <string>

#include "net/wire/NetBytes.h"

namespace wire {

inline void i32(NetBytes& out, std::int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

inline void str(NetBytes& out, const std::string& s) {
    i32(out, static_cast<std::int32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

// A whole Stream-form reply block with a correct total length.
inline NetBytes block(int status, int msgId, const std::string& desc, int actionId, const std::string& time,
                      const NetBytes& body = {}) {
    NetBytes b;
    i32(b, 0);
    i32(b, status);
    i32(b, msgId);
    str(b, desc);
    i32(b, actionId);
    str(b, time);
    b.insert(b.end(), body.begin(), body.end());
    std::uint32_t n = static_cast<std::uint32_t>(b.size());
    for (int i = 0; i < 4; ++i) b[i] = static_cast<std::uint8_t>(n >> (8 * i));
    return b;
}

} // namespace wire
