/*
 * Decodes integers, lengths and texts from a borrowed byte span while moving one cursor through
 * it. The reads share that cursor and report failure through their bool result, so a caller has to
 * stop at the first false. A failed length can leave the cursor past part of its prefix, because
 * those bytes are consumed one by one.
 */
#pragma once
// Bounded little-endian cursor over a stream; every read checks what remains.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

class NrbfByteReader {
public:
    explicit NrbfByteReader(std::span<const uint8_t> data) : data_(data) {}

    size_t Position() const { return pos_; }
    size_t Remaining() const { return data_.size() - pos_; }

    bool ReadU8(uint8_t& v) {
        if (Remaining() < 1) return false;
        v = data_[pos_++];
        return true;
    }
    // n may be at most 8, the width of v; bytes 34 12 with n = 2 give 0x1234.
    bool ReadLE(uint64_t& v, size_t n) {
        if (Remaining() < n) return false;
        v = 0;
        for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
        pos_ += n;
        return true;
    }
    bool ReadI32(int32_t& v) {
        uint64_t u;
        if (!ReadLE(u, 4)) return false;
        v = static_cast<int32_t>(static_cast<uint32_t>(u));
        return true;
    }
    // Length with 7 bits per byte, at most 5 bytes, never above INT32_MAX.
    bool Read7BitLength(uint32_t& len) {
        len = 0;
        for (int i = 0; i < 5; ++i) {
            uint8_t b;
            if (!ReadU8(b)) return false;
            // The fifth byte starts at bit 28, so just its low three bits fit below INT32_MAX; a
            // higher bit, the continuation flag included, is refused.
            if (i == 4 && (b & 0xF8)) return false;
            // Groups arrive lowest first: AC 02 gives 0x2C + (2 << 7) = 300.
            len |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) return len <= 0x7FFFFFFFu;
        }
        return false;
    }
    bool ReadRaw(std::string& s, size_t len) {
        if (len > Remaining()) return false;
        s.assign(reinterpret_cast<const char*>(data_.data() + pos_), len);
        pos_ += len;
        return true;
    }
    // Length-prefixed UTF-8 text; the length must fit in what remains.
    bool ReadString(std::string& s) {
        uint32_t len;
        if (!Read7BitLength(len) || len > Remaining()) return false;
        s.assign(reinterpret_cast<const char*>(data_.data() + pos_), len);
        pos_ += len;
        return true;
    }

private:
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
};
