/*
 * Builds both suffix tables at compile time and answers range-checked lookups in them. The letter
 * pairs go into one static character array, the names are views into that array, and the packed
 * words are computed from the names, so the two tables cannot disagree.
 */
#include "core/num/IdleNumTools.h"

namespace NQ::Core::Num {
namespace {

// Backing store of the 104 two-letter suffixes "aa" .. "dz".
constexpr std::array<char, 2 * 104> MakeLetterPairs() {
    std::array<char, 2 * 104> pairs{};
    std::size_t i = 0;
    for (char first = 'a'; first <= 'd'; ++first) {
        for (char second = 'a'; second <= 'z'; ++second) {
            pairs[i++] = first;
            pairs[i++] = second;
        }
    }
    return pairs;
}

// UnitNames keeps views into this array, so it needs static storage; views into a local array
// would dangle.
constexpr std::array<char, 2 * 104> kLetterPairs = MakeLetterPairs();

constexpr std::array<std::string_view, IdleNumTools::UnitCount> MakeUnitNames() {
    std::array<std::string_view, IdleNumTools::UnitCount> names{"", "K", "M", "B", "T"};
    // Index 30 has i = 25, so its view starts at character 50 and reads "az".
    for (std::size_t i = 0; i < 104; ++i) names[5 + i] = std::string_view(kLetterPairs.data() + 2 * i, 2);
    return names;
}

constexpr std::array<std::uint32_t, IdleNumTools::UnitCount> MakePackedUnitNames() {
    const std::array<std::string_view, IdleNumTools::UnitCount> names = MakeUnitNames();
    std::array<std::uint32_t, IdleNumTools::UnitCount> packed{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // "K" packs to 0x0100004B and "aa" to 0x02006161; the empty name packs to 0.
        std::uint32_t word = static_cast<std::uint32_t>(names[i].size()) << 24;
        for (std::size_t k = 0; k < names[i].size(); ++k)
            word |= static_cast<std::uint32_t>(static_cast<unsigned char>(names[i][k])) << (8 * k);
        packed[i] = word;
    }
    return packed;
}

} // namespace

// constinit makes the tables ready before any dynamic initialization, so other static objects may
// read them.
constinit const std::array<std::string_view, IdleNumTools::UnitCount> IdleNumTools::UnitNames = MakeUnitNames();
constinit const std::array<std::uint32_t, IdleNumTools::UnitCount> IdleNumTools::PackedUnitNames =
    MakePackedUnitNames();

std::optional<std::string_view> IdleNumTools::GetName(int index) {
    if (index < 0 || index >= UnitCount) return std::nullopt;
    return UnitNames[static_cast<std::size_t>(index)];
}

} // namespace NQ::Core::Num
