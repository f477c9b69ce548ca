/*
 * Appends bytes, little-endian integers and length-prefixed texts to one growing buffer, so call
 * order is stream order.
 */
#pragma once
// Little-endian output buffer for the stream writer.
#include <cstdint>
#include <string_view>
#include <vector>

class NrbfByteWriter {
public:
    void U8(uint8_t v) { out_.push_back(v); }
    void LE(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { LE(static_cast<uint32_t>(v), 4); }
    void Length7(uint32_t len) {
        while (len >= 0x80) {
            // The low seven bits go out with the continuation bit set: 300 becomes AC, then 02.
            out_.push_back(static_cast<uint8_t>(len | 0x80));
            len >>= 7;
        }
        out_.push_back(static_cast<uint8_t>(len));
    }
    void String(std::string_view s) {
        Length7(static_cast<uint32_t>(s.size()));
        out_.insert(out_.end(), s.begin(), s.end());
    }
    // Hands out the live buffer itself, not a copy.
    std::vector<uint8_t>& Bytes() { return out_; }

private:
    std::vector<uint8_t> out_;
};
