/*
 * Appends encoded pieces to one byte vector; each call returns the builder itself, so a whole
 * stream reads as a single chained expression, and nothing checks that the pieces form a valid
 * stream.
 */
#pragma once
// Hand-built streams for the tests: a tiny little-endian byte builder.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/save/SaveLibrary.h"

struct TestBytes {
    std::vector<uint8_t> b;
    TestBytes& U8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    TestBytes& U8s(std::initializer_list<uint8_t> vs) {
        b.insert(b.end(), vs);
        return *this;
    }
    TestBytes& I32(int32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // The length goes first in groups of seven bits, lowest group first, with the top bit set
    // while more follow: a size of 300 gives AC 02, then the text.
    TestBytes& Str(std::string_view s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            b.push_back(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        b.push_back(static_cast<uint8_t>(n));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    TestBytes& Header() { return U8(0).I32(1).I32(-1).I32(1).I32(0); }
    TestBytes& Library(int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }
    TestBytes& Ref(int32_t id) { return U8(9).I32(id); }
    TestBytes& String(int32_t id, std::string_view s) { return U8(6).I32(id).Str(s); }
    TestBytes& End() { return U8(11); }
};
