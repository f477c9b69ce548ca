#include <set>
#include <string>

#include "IdleNumTestSupport.h"
#include "core/num/IdleNumTools.h"

using namespace idlenum_test;
using NQ::Core::Num::IdleNumTools;

namespace {

TEST(IdleNumDisplay, TextTable) {
    struct Case {
        IdleNum n;
        std::string text;
    };
    const Case cases[] = {
        // below 100 000: every digit
        {IdleNum(), "0"},
        {IdleNum::zero, "0"},
        {IdleNum(5), "5"},
        {IdleNum(5000), "5000"},
        {Raw({{5, 1}, {0, 0}}), "5000"},
        {IdleNum(99999), "99999"},
        // from 100 000: top unit, one decimal of the next, ties to even on the widened float
        {IdleNum(100000), "100K"},
        {Raw({{100, 1}, {0, 0}}), "100K"},
        {IdleNum(100250), "100.2K"},  // 0.25 is a true tie
        {IdleNum(100150), "100.2K"},  // 0.15f lies above 0.15
        {IdleNum(100350), "100.3K"},  // 0.35f lies below 0.35
        {IdleNum(100950), "100.9K"},
        {IdleNum(100050), "100.1K"},
        {IdleNum(100049), "100K"},
        {IdleNum(1234567), "1.2M"},
        {IdleNum(999950), "999.9K"},
        {IdleNum(999999), "1000K"},
        {Raw({{5, 2}, {3, 0}}), "5M"},  // the next unit is not one power lower
        {IdleNum(1, 4), "1T"},
        {IdleNum(7, 5), "7aa"},
        {Raw({{1, 30}, {500, 29}}), "1.5az"},
        {IdleNum(1, 31), "1ba"},
        {Raw({{12, 108}, {345, 107}}), "12.3dz"},
        // past the last suffix: the figure alone
        {IdleNum(3, 109), "3"},
        {Raw({{3, 200}, {750, 199}}), "3.8"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.n.ToString(), c.text) << c.n.NumList.size();
}

TEST(IdleNumDisplay, ValueAndType) {
    EXPECT_FLOAT_EQ(IdleNum(1234567).Value(), 1.2f);
    EXPECT_EQ(IdleNum(1234567).Type(), 2);
    EXPECT_EQ(IdleNum(99999).Value(), 99999.0f);
    EXPECT_EQ(IdleNum(99999).Type(), 0);
    EXPECT_EQ(IdleNum().Value(), 0.0f);
    EXPECT_EQ(IdleNum(999999).Value(), 1000.0f);
    EXPECT_EQ(IdleNum(999999).Type(), 1);
    // Added in single precision: exactly the float nearest 100.2.
    EXPECT_EQ(IdleNum(100250).Value(), 100.0f + 0.2f);
}

TEST(IdleNumDisplay, UnitNames) {
    EXPECT_EQ(IdleNumTools::UnitNames.size(), 109u);
    const std::pair<int, const char*> names[] = {{0, ""},   {1, "K"},   {2, "M"},   {3, "B"},   {4, "T"},
                                                 {5, "aa"}, {6, "ab"}, {30, "az"}, {31, "ba"}, {108, "dz"}};
    for (const auto& [index, name] : names) {
        ASSERT_TRUE(IdleNumTools::GetName(index).has_value()) << index;
        EXPECT_EQ(*IdleNumTools::GetName(index), name) << index;
    }
    EXPECT_FALSE(IdleNumTools::GetName(109).has_value());
    EXPECT_FALSE(IdleNumTools::GetName(-1).has_value());
    const std::set<std::string_view> distinct(IdleNumTools::UnitNames.begin(), IdleNumTools::UnitNames.end());
    EXPECT_EQ(distinct.size(), 109u);
}

} // namespace
