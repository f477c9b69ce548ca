#pragma once
// Display suffixes of IdleNum, indexed by power of 1000.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace NQ::Core::Num {

class IdleNumTools {
public:
    static constexpr int UnitCount = 109;

    // "", "K", "M", "B", "T", then "aa" .. "dz" (index 5 "aa", 30 "az", 31 "ba", 108 "dz").
    static const std::array<std::string_view, UnitCount> UnitNames;
    // The same names as character words for the display: the first letter in the low byte,
    // the second (or 0) in the next, the length (0..2) in the top byte.
    static const std::array<std::uint32_t, UnitCount> PackedUnitNames;

    // UnitNames[index]; no name (std::nullopt) outside 0..108.
    static std::optional<std::string_view> GetName(int index);
};

} // namespace NQ::Core::Num
