/*
 * Checks the enum helpers and the array search helpers by feeding them values inside their range,
 * at its edges and just outside it. EnumTools is asked for a value by index, for random draws from
 * a minimum up, and for the number or language index in the label tables, while EnumUtil goes from
 * a name back to a value. A miss in these enum lookups is an empty optional. ArrayHelper reports a
 * miss as -1 or a null pointer.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>
#include <vector>

#include "core/tools/ArrayHelper.h"
#include "core/tools/EnumLabelTables.h"
#include "core/tools/EnumTools.h"
#include "core/tools/EnumUtil.h"

using namespace Nq::Game::Data;
using Nq::Tools::EnumTools;

TEST(EnumTools, ValuesAscendAndIndexLookups) {
    auto levels = EnumTools::GetEnumValues<UserHouseLevel>();
    // The size is asserted, not just expected, because front() on an empty container would be
    // undefined.
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_EQ(levels.front(), UserHouseLevel::UHL_None);
    EXPECT_EQ(EnumTools::GetEnumByIndex<HouseType>(14), HouseType::HouseType_QJ);
    EXPECT_EQ(EnumTools::GetEnumByIndex<UserHouseStatus>(4), UserHouseStatus::UHS_Opened);
    // The room types end at index 14, so 15 is one past the last; a negative index is refused as
    // well.
    EXPECT_FALSE(EnumTools::GetEnumByIndex<HouseType>(15));
    EXPECT_FALSE(EnumTools::GetEnumByIndex<HouseType>(-1));
}

TEST(EnumTools, RandomRangeCoversEveryRoomTypeFromMin) {
    // A fixed seed keeps the draws the same from run to run, so the count of types seen below
    // cannot vary.
    std::mt19937 rng(7);
    std::set<HouseType> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(*EnumTools::RandomRange<HouseType>(0, rng));
    EXPECT_EQ(seen.size(), 15u);
    for (int i = 0; i < 200; ++i) EXPECT_GE(static_cast<int>(*EnumTools::RandomRange<AntSkillType>(5, rng)), 5);
    // Draws from 0 reached fifteen types, so a minimum of 15 leaves nothing to pick and the result
    // is empty.
    EXPECT_FALSE(EnumTools::RandomRange<HouseType>(15, rng));
    EXPECT_TRUE(EnumTools::RandomRange<GardenItemType>(3));
}

TEST(EnumTools, LabelLookups) {
    struct Case {
        std::optional<int> got, want;
    };
    // UHL_None answers -1 as a real value, which is why a failed lookup must be nullopt and not
    // -1. The last two cases cast numbers that have no entry, 99 and 5.
    const Case cases[] = {
        {EnumTools::GetEnumLangIndex(HouseType::HouseType_YY), 113},
        {EnumTools::GetEnumLangIndex(AntSkillType::AntSkillType_Swim), 204},
        {EnumTools::GetEnumLangIndex(GardenItemType::Facility), 2693},
        {EnumTools::GetEnumValue(AntSkillType::AntSkillType_WST), 4},
        {EnumTools::GetEnumValue(UserHouseLevel::UHL_None), -1},
        {EnumTools::GetEnumValue(UserHouseStatus::UHS_Renting), 7},
        {EnumTools::GetEnumLangIndex(UserHouseLevel::UHL_HaoHua), 33},
        {EnumTools::GetEnumLangIndex(static_cast<HouseType>(99)), std::nullopt},
        {EnumTools::GetEnumValue(static_cast<UserHouseStatus>(5)), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(Nq::Tools::EnumTable<HouseType>::entries[13].label->label,
              Nq::Tools::EnumTable<AntSkillType>::entries[5].label->label);
}

TEST(EnumUtil, ParsesExactNamesOnly) {
    EXPECT_EQ(EnumUtil::Parse<HouseType>("HouseType_KDY"), HouseType::HouseType_KDY);
    EXPECT_EQ(EnumUtil::Parse<UserHouseStatus>("UHS_Building"), UserHouseStatus::UHS_Building);
    // Matching is case-sensitive, and an empty name matches nothing.
    EXPECT_FALSE(EnumUtil::Parse<HouseType>("housetype_kdy"));
    EXPECT_FALSE(EnumUtil::Parse<HouseType>(""));
    EXPECT_EQ(EnumTools::GetEnumName(GardenItemType::Plant), "Plant");
}

TEST(ArrayHelper, FindAndFindIndex) {
    std::vector<int> none;
    // The predicate accepts everything, so only the emptiness of the vector can cause the miss.
    EXPECT_EQ(ArrayHelper::FindIndex(none, [](int) { return true; }), -1);
    EXPECT_EQ(ArrayHelper::Find(none, [](int) { return true; }), nullptr);
    std::array<int, 4> xs{3, 8, 5, 8};
    EXPECT_EQ(ArrayHelper::FindIndex(xs, [](int x) { return x == 8; }), 1);
    const int* first = ArrayHelper::Find(xs, [](int x) { return x > 4; });
    ASSERT_NE(first, nullptr);
    // Comparing addresses proves that Find returns the element inside the array and not a copy.
    // The values 8, 5 and 8 pass x > 4, and the first of them stands at index 1.
    EXPECT_EQ(first, &xs[1]);
    EXPECT_EQ(ArrayHelper::FindIndex(xs, [](int x) { return x > 9; }), -1);
}
