#pragma once
// Bounds-checked walking of UTF-8 text by code point. Malformed bytes count as one code
// point each (U+FFFD), so counts and cuts never read past the end or split a sequence.
#include <cstddef>
#include <string>
#include <string_view>

namespace TesselEngine {

class Utf8 {
public:
    // Decodes the code point at `pos` and returns the byte length it takes (>= 1 while pos < size).
    static size_t Next(std::string_view s, size_t pos, char32_t& cp);
    static size_t CountCodePoints(std::string_view s);
    // The first `n` code points.
    static std::string_view Truncate(std::string_view s, size_t n);
    // Text without its last code point.
    static std::string_view DropLast(std::string_view s);
    static void Append(std::string& out, char32_t cp);
};

} // namespace TesselEngine
