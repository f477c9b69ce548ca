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

constexpr std::array<char, 2 * 104> kLetterPairs = MakeLetterPairs();

constexpr std::array<std::string_view, IdleNumTools::UnitCount> MakeUnitNames() {
    std::array<std::string_view, IdleNumTools::UnitCount> names{"", "K", "M", "B", "T"};
    for (std::size_t i = 0; i < 104; ++i) names[5 + i] = std::string_view(kLetterPairs.data() + 2 * i, 2);
    return names;
}

} // namespace

constinit const std::array<std::string_view, IdleNumTools::UnitCount> IdleNumTools::UnitNames = MakeUnitNames();

std::optional<std::string_view> IdleNumTools::GetName(int index) {
    if (index < 0 || index >= UnitCount) return std::nullopt;
    return UnitNames[static_cast<std::size_t>(index)];
}

} // namespace NQ::Core::Num
