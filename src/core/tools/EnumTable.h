#pragma once
// What C++ cannot reflect: an enumeration's members with their names and, where they have
// one, their label. An enumeration takes part in EnumTools / EnumUtil by specialising
// EnumTable<T> with `static constexpr std::array<EnumEntry<T>, N> entries` in declaration
// order. Without a specialisation those lookups do not compile.
#include <optional>
#include <string_view>

#include "core/tools/EnumLabelAttribute.h"

namespace Nq::Tools {

template <typename T>
struct EnumEntry {
    T value;
    std::string_view name;
    std::optional<EnumLabelAttribute> label;
};

template <typename T>
struct EnumTable;

} // namespace Nq::Tools
