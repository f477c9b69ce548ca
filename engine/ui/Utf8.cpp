/*
 * Converts between UTF-8 bytes and code points. Next is the one decoder: CountCodePoints, Truncate
 * and DropLast walk the text by adding up the lengths it returns, so they agree on the boundaries
 * even in malformed text. Append is the encoder.
 */
#include "engine/ui/Utf8.h"

namespace TesselEngine {

size_t Utf8::Next(std::string_view s, size_t pos, char32_t& cp) {
    // A length of 0 does not advance, so walking loops must test `pos` against the size
    // themselves.
    if (pos >= s.size()) {
        cp = 0;
        return 0;
    }
    const auto b0 = static_cast<unsigned char>(s[pos]);
    size_t len = 1;
    char32_t v = b0;
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        v = b0 & 0x07u;
    } else if (b0 >= 0xE0) {
        // Leads from 0xF5 up also arrive here; length 1 sends them to the replacement below.
        len = b0 <= 0xEF ? 3 : 1;
        v = b0 & 0x0Fu;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        v = b0 & 0x1Fu;
    } else if (b0 >= 0x80) {
        // Stray continuation bytes, and 0xC0 and 0xC1, which could only begin overlong forms.
        len = 1;
    }
    if (len == 1) {
        cp = b0 < 0x80 ? v : 0xFFFD;
        return 1;
    }
    // A sequence cut off by the end uses up one byte, and decoding resumes at the next.
    if (pos + len > s.size()) {
        cp = 0xFFFD;
        return 1;
    }
    for (size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0u) != 0x80u) {
            cp = 0xFFFD;
            return 1;
        }
        // Six bits per continuation byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
        v = (v << 6) | (b & 0x3Fu);
    }
    const bool overlong = (len == 3 && v < 0x800) || (len == 4 && v < 0x10000);
    if (overlong || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
        cp = 0xFFFD;
        return 1;
    }
    cp = v;
    return len;
}

size_t Utf8::CountCodePoints(std::string_view s) {
    size_t n = 0;
    char32_t cp;
    for (size_t pos = 0; pos < s.size(); ++n) pos += Next(s, pos, cp);
    return n;
}

std::string_view Utf8::Truncate(std::string_view s, size_t n) {
    size_t pos = 0;
    char32_t cp;
    for (size_t i = 0; i < n && pos < s.size(); ++i) pos += Next(s, pos, cp);
    return s.substr(0, pos);
}

std::string_view Utf8::DropLast(std::string_view s) {
    size_t pos = 0, last = 0;
    char32_t cp;
    while (pos < s.size()) {
        // `last` trails `pos` by one code point; empty text leaves both at 0.
        last = pos;
        pos += Next(s, pos, cp);
    }
    return s.substr(0, last);
}

void Utf8::Append(std::string& out, char32_t cp) {
    // Surrogates and values past U+10FFFF have no valid encoding, so the replacement character is
    // written as three bytes.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace TesselEngine
