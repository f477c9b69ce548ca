#pragma once
// The one search of the configuration lists: document order, first match wins.
#include <vector>

namespace Nq::Game::Data {

template <class T, class Pred>
const T* FindFirst(const std::vector<T>& list, Pred pred) {
    for (const T& row : list)
        if (pred(row)) return &row;
    return nullptr;
}

template <class T, class Pred>
std::vector<const T*> FindAll(const std::vector<T>& list, Pred pred) {
    std::vector<const T*> found;
    for (const T& row : list)
        if (pred(row)) found.push_back(&row);
    return found;
}

// Element `index` of a level-indexed array, or null when the array is too short.
template <class T>
const T* At(const std::vector<T>& list, long long index) {
    if (index < 0 || static_cast<unsigned long long>(index) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(index)];
}

} // namespace Nq::Game::Data
