#pragma once
// Lookups over the members of an enumeration and their labels (see EnumTable.h).
// Indexes and values outside the enumeration give no result rather than undefined ones.
#include <algorithm>
#include <optional>
#include <random>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/tools/EnumTable.h"

namespace Nq::Tools {

class EnumTools {
public:
    // The values in ascending order of value.
    template <typename T>
    static std::vector<T> GetEnumValues() {
        std::vector<T> values;
        for (const auto& e : EnumTable<T>::entries) values.push_back(e.value);
        std::sort(values.begin(), values.end(), [](T a, T b) { return underlying(a) < underlying(b); });
        return values;
    }

    template <typename T>
    static std::optional<T> GetEnumByIndex(int index) {
        auto values = GetEnumValues<T>();
        if (index < 0 || index >= static_cast<int>(values.size())) return std::nullopt;
        return values[static_cast<std::size_t>(index)];
    }

    // A value at a uniformly random index from min (inclusive) to the member count.
    template <typename T, typename Rng>
    static std::optional<T> RandomRange(int min, Rng& rng) {
        const int count = static_cast<int>(EnumTable<T>::entries.size());
        if (min < 0 || min >= count) return std::nullopt;
        std::uniform_int_distribution<int> pick(min, count - 1);
        return GetEnumByIndex<T>(pick(rng));
    }
    template <typename T>
    static std::optional<T> RandomRange(int min) {
        return RandomRange<T>(min, defaultRng());
    }

    template <typename T>
    static std::optional<int> GetEnumLangIndex(T t) {
        const auto* e = find(t);
        if (!e || !e->label) return std::nullopt;
        return e->label->langIndex;
    }

    template <typename T>
    static std::optional<int> GetEnumValue(T t) {
        const auto* e = find(t);
        if (!e || !e->label) return std::nullopt;
        return e->label->vaule;
    }

    // The member's name as written in the code; empty for a value that is no member.
    template <typename T>
    static std::string_view GetEnumName(T t) {
        const auto* e = find(t);
        return e ? e->name : std::string_view{};
    }

private:
    template <typename T>
    static auto underlying(T t) {
        return static_cast<std::underlying_type_t<T>>(t);
    }
    template <typename T>
    static const EnumEntry<T>* find(T t) {
        for (const auto& e : EnumTable<T>::entries)
            if (e.value == t) return &e;
        return nullptr;
    }
    static std::mt19937& defaultRng() {
        thread_local std::mt19937 rng{std::random_device{}()};
        return rng;
    }
};

} // namespace Nq::Tools
