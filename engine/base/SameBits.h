#pragma once
// Whether two plain values are the same to the bit (so -0 and 0 differ, and a NaN equals
// itself): code that skips setting a transform to such a value changes nothing at all.
// Vectors and rotations are compared value by value, in registers: a value just worked out
// is not read back from memory in wider pieces than it was written.
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/base/Math3D.h"

namespace TesselEngine {

inline bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

template <glm::length_t N, glm::qualifier Q>
bool SameBits(const glm::vec<N, float, Q>& a, const glm::vec<N, float, Q>& b) {
    bool same = true;
    for (glm::length_t i = 0; i < N; ++i) same &= SameBits(a[i], b[i]);
    return same;
}

template <glm::qualifier Q>
bool SameBits(const glm::qua<float, Q>& a, const glm::qua<float, Q>& b) {
    return SameBits(a.w, b.w) & SameBits(a.x, b.x) & SameBits(a.y, b.y) & SameBits(a.z, b.z);
}

template <typename T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace TesselEngine
