#pragma once
// Whether two plain values are the same to the bit (so -0 and 0 differ, and a NaN equals
// itself): code that skips setting a transform to such a value changes nothing at all.
#include <cstring>
#include <type_traits>

namespace TesselEngine {

template <typename T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace TesselEngine
