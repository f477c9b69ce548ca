#pragma once
// Parses an enumeration member by its exact name (see EnumTable.h).
#include <optional>
#include <string_view>

#include "core/tools/EnumTable.h"

class EnumUtil {
public:
    template <typename T>
    static std::optional<T> Parse(std::string_view str) {
        for (const auto& e : Nq::Tools::EnumTable<T>::entries)
            if (e.name == str) return e.value;
        return std::nullopt;
    }
};
