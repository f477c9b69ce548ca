#pragma once
// Searching a sequence with a condition.
#include <iterator>
#include <ranges>

class ArrayHelper {
public:
    // The first element for which the condition holds, or nullptr.
    template <std::ranges::random_access_range R, typename Pred>
    static auto Find(R& array, Pred condition) -> decltype(&*std::ranges::begin(array)) {
        for (auto it = std::ranges::begin(array); it != std::ranges::end(array); ++it)
            if (condition(*it)) return &*it;
        return nullptr;
    }

    // The index of the first element for which the condition holds, or -1.
    template <std::ranges::random_access_range R, typename Pred>
    static int FindIndex(const R& array, Pred condition) {
        int i = 0;
        for (auto it = std::ranges::begin(array); it != std::ranges::end(array); ++it, ++i)
            if (condition(*it)) return i;
        return -1;
    }
};
