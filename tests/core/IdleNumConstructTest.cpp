/*
 * Checks how numbers are built from integers, single units and floats, and which inputs count as
 * errors. Integers are split into base-1000 digits without zeros, a unit is stored as given unless
 * it has to be carried, and floats are rounded up or spilled depending on the power. Negative
 * plain amounts quietly give an empty number, whereas a negative unit or power, a NaN or an
 * infinity also logs an error. The last tests cover copying and the limit at the highest power.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include "IdleNumTestSupport.h"

using namespace idlenum_test;

namespace {

class IdleNumConstruct : public IdleNumLogTest {};

TEST_F(IdleNumConstruct, IntegerGivesBaseThousandDigitsWithoutZeros) {
    struct Case {
        int value;
        Units units;
    };
    // 5000 becomes (5, 1) alone, since its lower digits are zero, and for the same reason 0
    // becomes an empty list.
    const Case cases[] = {
        {5500, {{5, 1}, {500, 0}}},
        {5000, {{5, 1}}},
        {1000, {{1, 1}}},
        {999, {{999, 0}}},
        {1000001, {{1, 2}, {1, 0}}},
        {std::numeric_limits<int>::max(), {{2, 3}, {147, 2}, {483, 1}, {647, 0}}},
        {0, {}},
        {-7, {}},  // the number is never negative: a negative amount is nothing
        {std::numeric_limits<int>::min(), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IdleNum(c.value).NumList, c.units) << c.value;
        EXPECT_EQ(IdleNum::LongToIdleNum(c.value, 0).NumList, c.units) << c.value;
    }
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(IdleNumConstruct, LongShiftsDigitsUpByCount) {
    EXPECT_EQ(IdleNum::LongToIdleNum(1000500, 0).NumList, (Units{{1, 2}, {500, 0}}));
    // The count is added to the power of each digit: (1, 2), (500, 0) with a count of 3 becomes
    // (1, 5), (500, 3).
    EXPECT_EQ(IdleNum::LongToIdleNum(1000500, 3).NumList, (Units{{1, 5}, {500, 3}}));
    EXPECT_EQ(IdleNum::LongToIdleNum(std::numeric_limits<std::int64_t>::max(), 0).NumList,
              (Units{{9, 6}, {223, 5}, {372, 4}, {36, 3}, {854, 2}, {775, 1}, {807, 0}}));
    EXPECT_TRUE(IdleNum::LongToIdleNum(-1500, 2).NumList.empty());
    EXPECT_TRUE(IdleNum::LongToIdleNum(std::numeric_limits<std::int64_t>::min(), 0).NumList.empty());
    EXPECT_EQ(TakeErrors(), 0);
    // A negative amount is silently nothing, but a negative count is an error.
    EXPECT_TRUE(IdleNum::LongToIdleNum(5, -1).NumList.empty());
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(IdleNumConstruct, UnitIsStoredAsGivenAndCarriedWhenTooLarge) {
    // Built as a unit, zero keeps its (0, 0), unlike IdleNum(0), which is empty.
    EXPECT_EQ(IdleNum(0, 0).NumList, (Units{{0, 0}}));
    EXPECT_EQ(IdleNum(0, 0).NumList, IdleNum::zero.NumList);
    EXPECT_EQ(IdleNum(5, 2).NumList, (Units{{5, 2}}));
    EXPECT_EQ(IdleNum(1500, 0).NumList, (Units{{1, 1}, {500, 0}}));
    // 2,000,000 at power 1 is carried twice, through (2000, 2) to (2, 3).
    EXPECT_EQ(IdleNum(2000000, 1).NumList, (Units{{2, 3}}));
    EXPECT_EQ(TakeErrors(), 0);
    EXPECT_TRUE(IdleNum(-1, 0).NumList.empty());
    EXPECT_TRUE(IdleNum(1, -1).NumList.empty());
    EXPECT_TRUE(IdleNum(1, IdleNum::MaxType + 1).NumList.empty());
    EXPECT_EQ(TakeErrors(), 3);
}

TEST_F(IdleNumConstruct, ConstantsHoldTheirSingleUnit) {
    EXPECT_EQ(IdleNum::zero.NumList, (Units{{0, 0}}));
    EXPECT_EQ(IdleNum::one.NumList, (Units{{1, 0}}));
    EXPECT_EQ(IdleNum::Six.NumList, (Units{{6, 0}}));
    EXPECT_EQ(IdleNum::Twelve.NumList, (Units{{12, 0}}));
    EXPECT_EQ(IdleNum::Sixty.NumList, (Units{{60, 0}}));
    EXPECT_EQ(IdleNum::OneHT.NumList, (Units{{100, 1}}));
    EXPECT_TRUE(IdleNum().NumList.empty());
}

TEST_F(IdleNumConstruct, FloatRoundsUpAtLowPowersAndSpillsAtHigherOnes) {
    struct Case {
        float value;
        int type;
        Units units;
    };
    // At powers 0 and 1 a fraction rounds the value up whole; from power 2 on it spills one power
    // down, so 0.25 at power 3 is (250, 2). Products differ at power 1, where the fraction does
    // spill. In the 1.9999 case the spill of 999.9 rounds up to 1000 and carries, which gives (2,
    // 2).
    const Case cases[] = {
        {1.5f, 0, {{2, 0}}},
        {0.2f, 0, {{1, 0}}},
        {0.0f, 0, {}},
        {-3.5f, 0, {}},
        {999.5f, 0, {{1, 1}}},
        {1.5f, 1, {{2, 1}}},  // a fraction of a thousand rounds up to a whole thousand
        {1.5f, 2, {{1, 2}, {500, 1}}},
        {0.25f, 3, {{250, 2}}},
        {1.9999f, 2, {{2, 2}}},  // the spill of 1000 is carried
        {999.9999f, 2, {{1, 3}}},
        {-0.5f, 4, {}},
        {1e20f, 0, {{100, 6}, {2, 4}, {4, 3}, {87, 2}, {734, 1}, {272, 0}}},  // exact digits of the float
    };
    for (const Case& c : cases) EXPECT_EQ(IdleNum(c.value, c.type).NumList, c.units) << c.value << " @" << c.type;
    EXPECT_EQ(IdleNum(1.5, 0).NumList, (Units{{2, 0}}));  // a double is narrowed first
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(IdleNumConstruct, FloatOutsideTheNumbersIsAnErrorAndGivesNothing) {
    EXPECT_TRUE(IdleNum(std::nanf(""), 0).NumList.empty());
    EXPECT_TRUE(IdleNum(std::numeric_limits<float>::infinity(), 2).NumList.empty());
    EXPECT_TRUE(IdleNum(1.0f, -1).NumList.empty());
    EXPECT_EQ(TakeErrors(), 3);
}

TEST_F(IdleNumConstruct, CloneCopiesTheUnitsExactly) {
    // The trailing (0, 0) shows that the copy is not normalised on the way.
    const IdleNum a = Raw({{5, 1}, {0, 0}});
    IdleNum b = a.Clone();
    EXPECT_EQ(b.NumList, a.NumList);
    // Clearing the copy must leave the source at two units, so the two may not share a list.
    b.NumList.clear();
    EXPECT_EQ(a.NumList.size(), 2u);
    EXPECT_TRUE(a.Equals(a));
    EXPECT_FALSE(a.Equals(a.Clone()));  // identity, not value
}

TEST_F(IdleNumConstruct, GrowingPastTheHighestPowerHoldsAtTheTop) {
    const IdleNum top(999, IdleNum::MaxType);
    // 999 + 999 would carry into a power above MaxType. The number is held at 999 in the highest
    // power instead, with one error, so it neither wraps round nor becomes empty.
    EXPECT_EQ((top + top).NumList, (Units{{999, IdleNum::MaxType}}));
    EXPECT_EQ(TakeErrors(), 1);
    // 5,000,000 at MaxType would need two powers more, and it ends at the same limit.
    EXPECT_EQ(IdleNum::LongToIdleNum(5000000, IdleNum::MaxType).NumList, (Units{{999, IdleNum::MaxType}}));
    EXPECT_EQ(TakeErrors(), 1);
}

} // namespace
