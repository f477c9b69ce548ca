/*
 * Turns enumeration values into text through one name table per type and a shared helper. A name
 * is tied to its value only by its position in the table, so a table must keep the order of its
 * enumeration, starting at 0 without gaps.
 */
#include "data/tables/DataEnums.h"

#include <array>

namespace Nq::Game::Data {
namespace {

// N comes from the table passed in, so the bounds follow its size. With the three names of
// GameResType, 2 gives "Medal", while 3 gives "3" and -1 gives "-1".
template <size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, int value) {
    if (value >= 0 && static_cast<size_t>(value) < N) return std::string(names[static_cast<size_t>(value)]);
    return std::to_string(value);
}

} // namespace

std::string ToName(HouseType t) {
    // The size is written out: a sixteenth name without a larger size does not compile, but a name
    // too few leaves an empty string at the end.
    static constexpr std::array<std::string_view, 15> names = {
        "HouseType_CG", "HouseType_RGY", "HouseType_PB", "HouseType_HLQ", "HouseType_KS",
        "HouseType_KDY", "HouseType_PC", "HouseType_PZ", "HouseType_AM", "HouseType_YJ",
        "HouseType_KYC", "HouseType_DY", "HouseType_CNP", "HouseType_YY", "HouseType_QJ"};
    return NameOf(names, static_cast<int>(t));
}

std::string ToName(HouseUpgradeType t) {
    static constexpr std::array<std::string_view, 4> names = {"Price", "Movemont", "DiamondProbability",
                                                              "DiamondLimited"};
    return NameOf(names, static_cast<int>(t));
}

std::string ToName(AntSkillType t) {
    static constexpr std::array<std::string_view, 7> names = {
        "AntSkillType_PT", "AntSkillType_YS", "AntSkillType_WT", "AntSkillType_JMT",
        "AntSkillType_WST", "AntSkillType_Swim", "AntSkillType_Antivirus"};
    return NameOf(names, static_cast<int>(t));
}

std::string ToName(GameResType t) {
    static constexpr std::array<std::string_view, 3> names = {"Gold", "Diamond", "Medal"};
    return NameOf(names, static_cast<int>(t));
}

} // namespace Nq::Game::Data
