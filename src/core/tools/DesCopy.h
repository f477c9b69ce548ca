#pragma once
// The range-verifying copy and the unsigned shift of the text cipher.
#include <cstdint>
#include <span>
#include <stdexcept>

class DesCopy {
public:
    // Copies `count` elements; std::invalid_argument for a missing side, a negative index or
    // count, or too few elements on either side.
    template <typename E>
    static void Copy(std::span<const E> source, int sourceIndex, std::span<E> destination, int destinationIndex,
                     int count) {
        if ((source.data() == nullptr && !source.empty()) || (destination.data() == nullptr && !destination.empty()))
            throw std::invalid_argument("DesCopy.Copy: missing array");
        if (sourceIndex < 0 || destinationIndex < 0 || count < 0)
            throw std::invalid_argument("DesCopy.Copy: negative index or count");
        if (static_cast<std::size_t>(sourceIndex) + static_cast<std::size_t>(count) > source.size() ||
            static_cast<std::size_t>(destinationIndex) + static_cast<std::size_t>(count) > destination.size())
            throw std::invalid_argument("DesCopy.Copy: range beyond the array");
        for (int i = 0; i < count; ++i) destination[destinationIndex + i] = source[sourceIndex + i];
    }

    // value >>> pos on 32 bits (zeros shifted in, also for negative values); pos counts mod 32.
    static int MoveByte(int value, int pos) {
        return static_cast<int>(static_cast<std::uint32_t>(value) >> (static_cast<unsigned>(pos) & 31u));
    }
};
