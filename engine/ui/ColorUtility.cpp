/*
 * Parses colour texts into a Color, either from a fixed name table or from hex digits.
 * TryParseHtmlString sends text with a leading '#' straight to the hex parser and tries other text
 * as a name first, then as hex. Each parser writes the result only on success, so a caller can
 * preset a default and ignore a failure.
 */
#include "engine/ui/ColorUtility.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace TesselEngine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // -1 can't be a digit value, so ParseHex uses it to reject the whole text.
    return -1;
}

bool ParseHex(std::string_view hex, Color& out) {
    const size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    std::array<int, 8> d{};
    for (size_t i = 0; i < n; ++i) {
        d[i] = HexDigit(hex[i]);
        if (d[i] < 0) return false;
    }
    // Alpha starts at 1, so the forms with 3 or 6 digits come out opaque.
    float ch[4] = {0, 0, 0, 1};
    if (n <= 4) {
        // Multiplying by 17 doubles the digit: 'f' is 15 * 17 = 255 and '8' is 136, the same as
        // "88".
        for (size_t i = 0; i < n; ++i) ch[i] = static_cast<float>(d[i] * 17) / 255.0f;
    } else {
        // Two digits make one channel: "80" is 8 * 16 + 0 = 128, stored as 128 / 255.
        for (size_t i = 0; i < n / 2; ++i) ch[i] = static_cast<float>(d[2 * i] * 16 + d[2 * i + 1]) / 255.0f;
    }
    out = Color(ch[0], ch[1], ch[2], ch[3]);
    return true;
}

} // namespace

bool ColorUtility::TryParseName(std::string_view name, Color& out) {
    // Full green is "lime"; "green" is the half-bright 128 / 255, as in HTML.
    static const std::pair<const char*, Color> kNames[] = {
        {"red", {1, 0, 0, 1}},
        {"green", {0, 128.0f / 255.0f, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"aqua", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"fuchsia", {1, 0, 1, 1}},
        {"grey", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
        {"gray", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
        {"lime", {0, 1, 0, 1}},
        {"orange", {1, 165.0f / 255.0f, 0, 1}},
        {"purple", {128.0f / 255.0f, 0, 128.0f / 255.0f, 1}},
        {"brown", {165.0f / 255.0f, 42.0f / 255.0f, 42.0f / 255.0f, 1}},
        {"maroon", {128.0f / 255.0f, 0, 0, 1}},
        {"navy", {0, 0, 128.0f / 255.0f, 1}},
        {"olive", {128.0f / 255.0f, 128.0f / 255.0f, 0, 1}},
        {"teal", {0, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
        {"silver", {192.0f / 255.0f, 192.0f / 255.0f, 192.0f / 255.0f, 1}},
        {"darkblue", {0, 0, 160.0f / 255.0f, 1}},
        {"lightblue", {173.0f / 255.0f, 216.0f / 255.0f, 230.0f / 255.0f, 1}},
    };
    std::string lower(name);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char above 127 may have.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [n, c] : kNames)
        if (lower == n) {
            out = c;
            return true;
        }
    return false;
}

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& out) {
    if (text.empty()) return false;
    // After a '#' names are not tried, so "#red" fails.
    if (text.front() == '#') return ParseHex(text.substr(1), out);
    if (TryParseName(text, out)) return true;
    return ParseHex(text, out);
}

} // namespace TesselEngine
