#pragma once
// Where a wrapped line may not break, shared by the drawn text and its size estimate.

namespace TesselEngine {

// Closing punctuation of Chinese and Japanese text never starts a line: where it would pass the edge it
// stays at the end of the line before, hanging past the edge by its own width.
inline bool NoLineStart(char32_t c) {
    switch (c) {
        case U'\u3001': case U'\u3002': case U'\uFF0C': case U'\uFF01': case U'\uFF1F': case U'\uFF1A':
        case U'\uFF1B': case U'\uFF09': case U'\u300D': case U'\u300F': case U'\u3011': case U'\u300B':
        case U'\u3009': case U'\u201D': case U'\u2019': case U'\u2026':
            return true;
        default:
            return false;
    }
}

}  // namespace TesselEngine
