/*
 * Makes, parses and prints 16-byte ids. NewGuid and FromRandom differ only in where their four
 * words come from and share FromWords; Parse chooses a form by length and leaves the checking to
 * ParseExact. Text and bytes run in the same order, byte 0 being the first two digits.
 */
#include "engine/base/Guid.h"

#include <random>

#include "engine/base/Random.h"

namespace TesselEngine {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr char kHex[] = "0123456789abcdef";

} // namespace

Guid Guid::FromWords(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    std::array<std::uint8_t, 16> bytes{};
    const std::uint32_t words[4] = {a, b, c, d};
    // Highest byte first: the word 0x0f8fad5b becomes 0f 8f ad 5b, with shifts of 24, 16, 8 and 0.
    for (int i = 0; i < 16; ++i) bytes[i] = static_cast<std::uint8_t>(words[i / 4] >> (8 * (3 - i % 4)));
    // Replaces the high half and keeps the low one, so 0xA9 becomes 0x49.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Sets the top two bits to 10, so 0xE1 becomes 0xA1 and this byte's first digit is 8, 9, a or
    // b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 1
    return Guid(bytes);
}

Guid Guid::NewGuid() {
    std::random_device device;
    return FromWords(device(), device(), device(), device());
}

Guid Guid::FromRandom() {
    // Separate statements fix the order of the draws. As call arguments their order would be
    // unspecified, and one seed could give different ids under different compilers.
    const std::uint32_t a = Random::NextUInt();
    const std::uint32_t b = Random::NextUInt();
    const std::uint32_t c = Random::NextUInt();
    const std::uint32_t d = Random::NextUInt();
    return FromWords(a, b, c, d);
}

std::optional<Guid> Guid::ParseExact(std::string_view text, Format format) {
    const bool dashed = format == Format::D;
    if (text.size() != (dashed ? 36u : 32u)) return std::nullopt;
    std::array<std::uint8_t, 16> bytes{};
    int nibble = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool hyphenSlot = dashed && (i == 8 || i == 13 || i == 18 || i == 23);
        if (hyphenSlot) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        const int v = hexValue(text[i]);
        if (v < 0) return std::nullopt;
        // `nibble` counts digits, not characters, so hyphens do not shift the bytes. Even digits
        // fill the high half: "0f" stores 0 << 4, then ORs in 15.
        bytes[nibble / 2] = static_cast<std::uint8_t>(bytes[nibble / 2] | (nibble % 2 == 0 ? v << 4 : v));
        ++nibble;
    }
    return Guid(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() == 32) return ParseExact(text, Format::N);
    if (text.size() == 36) return ParseExact(text, Format::D);
    return std::nullopt;
}

std::string Guid::ToString(Format format) const {
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // These are byte positions: bytes 4, 6, 8 and 10 start at digits 8, 12, 16 and 20.
        if (format == Format::D && (i == 4 || i == 6 || i == 8 || i == 10)) out.push_back('-');
        out.push_back(kHex[bytes_[i] >> 4]);
        out.push_back(kHex[bytes_[i] & 0x0F]);
    }
    return out;
}

bool Guid::IsEmpty() const {
    for (auto b : bytes_)
        if (b != 0) return false;
    return true;
}

} // namespace TesselEngine
