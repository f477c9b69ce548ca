/*
 * Checks adding, subtracting, multiplying and dividing numbers held as lists of units, highest
 * power first, where a unit (value, type) stands for value times 1000 to the power of type.
 * Results are compared unit by unit and not just by value, so the tests also fix the normal form:
 * values below 1000 and no zero units, except a (0, 0) that may remain at the end. TakeErrors
 * gives the errors logged since its last call, so each call also clears the count for the next
 * check. Cases that go wrong must log an error and still return a usable number.
 */
#include <cmath>
#include <limits>

#include "IdleNumTestSupport.h"

using namespace idlenum_test;

namespace {

class IdleNumArithmetic : public IdleNumLogTest {};

TEST_F(IdleNumArithmetic, AdditionMergesAndCarries) {
    struct Case {
        IdleNum a, b;
        Units sum;
    };
    // In 999999 + 1 the lowest unit reaches 1000, becomes 0 and carries 1; the thousands do the
    // same, so only (1, 2) is left. Units that a carry brings to 0 are dropped from the list.
    const Case cases[] = {
        {IdleNum(500), IdleNum(500), {{1, 1}}},
        {IdleNum(999999), IdleNum(1), {{1, 2}}},
        {Raw({{999, 3}, {999, 2}, {999, 1}, {999, 0}}), IdleNum(1), {{1, 4}}},
        {IdleNum(5, 2), IdleNum(5), {{5, 2}, {5, 0}}},
        {IdleNum(999, 108), IdleNum(1, 108), {{1, 109}}},
        {IdleNum::zero, IdleNum(5000), {{5, 1}, {0, 0}}},  // the trailing 0 of zero stays in the list
        {IdleNum::zero, IdleNum::zero, {{0, 0}}},
        {IdleNum(), IdleNum(), {}},
        {IdleNum(), IdleNum(7, 3), {{7, 3}}},
        {Raw({{1, 2}, {1000, 1}}), IdleNum(), {{2, 2}}},  // a list out of normal form is normalised first
    };
    for (const Case& c : cases) {
        EXPECT_EQ((c.a + c.b).NumList, c.sum) << c.a << " + " << c.b;
        // Addition is checked both ways round, because the two lists may differ in length and in
        // the powers they hold.
        EXPECT_EQ((c.b + c.a).NumList, c.sum) << c.b << " + " << c.a;
    }
    EXPECT_EQ((IdleNum(999) + std::int64_t{1}).NumList, (Units{{1, 1}}));
    EXPECT_EQ((IdleNum(1) + std::int64_t{-5}).NumList, (Units{{1, 0}}));  // a negative long adds nothing
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(IdleNumArithmetic, SubtractionBorrowsThroughMissingPowers) {
    struct Case {
        IdleNum a, b;
        Units difference;
    };
    // In (5, 2) minus 1 the powers 1 and 0 are missing. One is borrowed from power 2, leaving 4;
    // it counts as 1000 at power 1, which lends one on and keeps 999, and 1000 - 1 leaves 999 at
    // power 0. A difference of nothing is an empty list, even where an operand held a (0, 0).
    const Case cases[] = {
        {IdleNum(1000), IdleNum(999), {{1, 0}}},
        {IdleNum(1000500), IdleNum(1000), {{999, 1}, {500, 0}}},
        {IdleNum(5), IdleNum(5), {}},
        {IdleNum(5, 2), IdleNum(1), {{4, 2}, {999, 1}, {999, 0}}},
        {IdleNum(1, 5), IdleNum(1), {{999, 4}, {999, 3}, {999, 2}, {999, 1}, {999, 0}}},
        {IdleNum(1000000001), IdleNum(1000), {{999, 2}, {999, 1}, {1, 0}}},
        {IdleNum(2001), IdleNum(1002), {{999, 0}}},
        {Raw({{5, 1}, {0, 0}}), IdleNum(5000), {}},
        {IdleNum(5000), IdleNum::zero, {{5, 1}}},  // taking 0 borrows nothing
        {IdleNum::zero, IdleNum::zero, {}},
        {IdleNum(5000), IdleNum(), {{5, 1}}},
        {Raw({{1500, 0}}), IdleNum(1, 1), {{500, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ((c.a - c.b).NumList, c.difference) << c.a << " - " << c.b;
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(IdleNumArithmetic, SubtractingOneUnit) {
    EXPECT_EQ((IdleNum(5, 2) - BaseNum(1, 0)).NumList, (Units{{4, 2}, {999, 1}, {999, 0}}));
    EXPECT_EQ((IdleNum(5500) - BaseNum(5, 1)).NumList, (Units{{500, 0}}));
    EXPECT_EQ((IdleNum(5500) - BaseNum(0, 0)).NumList, (Units{{5, 1}, {500, 0}}));
    EXPECT_EQ((IdleNum(5500) - BaseNum(1500, 0)).NumList, (Units{{4, 1}}));  // a unit past 999 is carried first
    EXPECT_EQ(TakeErrors(), 0);
    // A negative unit is logged and ignored, so the number comes back unchanged. Taking away too
    // much gives an empty number instead.
    EXPECT_EQ((IdleNum(5500) - BaseNum(-1, 0)).NumList, (Units{{5, 1}, {500, 0}}));
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(IdleNumArithmetic, SubtractingALargerNumberIsAnErrorAndGivesZero) {
    const IdleNum cases[][2] = {
        {IdleNum(5), IdleNum(6)},
        {IdleNum(999), IdleNum(1, 1)},
        {IdleNum(), IdleNum::one},
        {IdleNum(5, 2), IdleNum(5, 3)},
    };
    // The power decides before the value: 999 is less than (1, 1), and (5, 2) is less than (5, 3).
    // Each case logs exactly one error.
    for (const auto& c : cases) {
        const IdleNum d = c[0] - c[1];
        EXPECT_TRUE(d.NumList.empty()) << c[0] << " - " << c[1];
        EXPECT_EQ(TakeErrors(), 1);
    }
    // The overload that takes a single unit follows the same rule.
    EXPECT_TRUE((IdleNum(5) - BaseNum(1, 1)).NumList.empty());
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(IdleNumArithmetic, OperandsAreNeverChanged) {
    const IdleNum a(5, 2), b(1);
    const Units before_a = a.NumList, before_b = b.NumList;
    (void)(a - b);
    (void)(a + b);
    (void)(a * 3);
    (void)(a * 0.5f);
    EXPECT_EQ(a.NumList, before_a);
    EXPECT_EQ(b.NumList, before_b);
}

TEST_F(IdleNumArithmetic, IntegerProductIsCarriedInSixtyFourBits) {
    struct Case {
        IdleNum a;
        int n;
        Units product;
    };
    // 999 times the largest int is 2,145,336,163,353, far more than 32 bits hold. The two cases
    // with factor 0 differ because a unit at power 0 stays behind as (0, 0), while units at higher
    // powers vanish.
    const Case cases[] = {
        {Raw({{5, 1}, {3, 0}}), 2, {{10, 1}, {6, 0}}},
        {IdleNum(999), 1000, {{999, 1}}},
        {Raw({{999, 2}, {999, 1}, {999, 0}}), 2, {{1, 3}, {999, 2}, {999, 1}, {998, 0}}},
        {IdleNum(999), std::numeric_limits<int>::max(), {{2, 4}, {145, 3}, {336, 2}, {163, 1}, {353, 0}}},
        {Raw({{5, 1}, {3, 0}}), 0, {{0, 0}}},
        {IdleNum(5, 1), 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ((c.a * c.n).NumList, c.product) << c.a << " * " << c.n;
    EXPECT_EQ(TakeErrors(), 0);
    // A negative factor is an error and gives an empty number, while the factor 0 above was
    // accepted silently.
    EXPECT_TRUE((IdleNum(5, 1) * -2).NumList.empty());
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(IdleNumArithmetic, FloatProductSpillsFractionsOnePowerDown) {
    struct Case {
        IdleNum a;
        float f;
        Units product;
    };
    // For 1500 x 1.5 the thousands give 1.5, which keeps 1 and spills 500 one power down. The
    // units give 750, and with the spill 1250, which carries 1 and leaves (2, 1), (250, 0). At
    // power 0 there is nowhere to spill, so a fraction rounds up: 7 x 0.1 becomes 1.
    const Case cases[] = {
        {IdleNum(1500), 1.5f, {{2, 1}, {250, 0}}},
        {IdleNum(1, 1), 0.3333f, {{334, 0}}},  // the thousands become 0 and go; the spill rounds up
        {Raw({{1, 1}, {999, 0}}), 1.5f, {{2, 1}, {999, 0}}},  // spill 500 lands on 1499 and carries
        {IdleNum(1, 2), 0.0005f, {{1, 1}}},  // nothing spills past one power: rounded up there
        {IdleNum(5, 3), 0.25f, {{1, 3}, {250, 2}}},
        {Raw({{1, 2}, {3, 0}}), 0.5f, {{500, 1}, {2, 0}}},  // a spill into a missing power is a unit of its own
        {Raw({{1, 1}, {1, 0}}), 1e16f, {{10, 6}, {10, 5}, {272, 3}, {836, 2}, {788, 1}, {224, 0}}},  // 1001 x 1e16f
        {IdleNum(7), 0.1f, {{1, 0}}},
        {IdleNum(12345), 1.0f, {{12, 1}, {345, 0}}},
        {Raw({{5, 1}, {3, 0}}), 0.0f, {{0, 0}}},
        {IdleNum(5, 1), 0.0f, {}},
        {IdleNum(1), 1e20f, {{100, 6}, {2, 4}, {4, 3}, {87, 2}, {734, 1}, {272, 0}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((c.a * c.f).NumList, c.product) << c.a << " * " << c.f;
        EXPECT_EQ((c.f * c.a).NumList, c.product) << c.f << " * " << c.a;
    }
    // The factor here is a double, which must give the same units as the float in the first case.
    EXPECT_EQ((IdleNum(1500) * 1.5).NumList, (Units{{2, 1}, {250, 0}}));
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(IdleNumArithmetic, ProductPastSinglePrecisionStaysInRange) {
    // 999 x 3e38 overflows a float; the product is still about 2.997e41.
    const IdleNum p = IdleNum(999) * 3e38f;
    ASSERT_FALSE(p.NumList.empty());
    // Power 13 stands for 1e39, so 2.997e41 starts with 299 there and the remaining 0.7 goes to
    // lower powers.
    EXPECT_EQ(p.NumList.front(), BaseNum(299, 13));
    EXPECT_TRUE(IdleNum::IsNormal(p.NumList));
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(IdleNumArithmetic, BadFloatFactorsCountAsZero) {
    const float factors[] = {std::nanf(""), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(), -1.5f};
    for (float f : factors) {
        // The result is the same (0, 0) that a factor of 0.0f gives for this number; the logged
        // error is the only difference.
        EXPECT_EQ((Raw({{5, 1}, {3, 0}}) * f).NumList, (Units{{0, 0}})) << f;
        EXPECT_EQ(TakeErrors(), 1);
    }
}

TEST_F(IdleNumArithmetic, DivisionMultipliesByTheSinglePrecisionInverse) {
    EXPECT_EQ((IdleNum(1000) / 4).NumList, (Units{{250, 0}}));
    // 10 / 3 is 3.33 and rounds up to 4, so a quotient multiplied by its divisor can exceed the
    // number that was divided.
    EXPECT_EQ((IdleNum(10) / 3).NumList, (Units{{4, 0}}));
    EXPECT_EQ((IdleNum(7, 2) / 3).NumList, (Units{{2, 2}, {334, 1}}));  // spill 333.3335 rounds up
    EXPECT_EQ(TakeErrors(), 0);
    EXPECT_TRUE((IdleNum(10) / 0).NumList.empty());
    EXPECT_TRUE((IdleNum(10) / -2).NumList.empty());
    EXPECT_EQ(TakeErrors(), 2);
}

TEST_F(IdleNumArithmetic, UnitsOutsideTheNumbersAreIgnoredWithAnError) {
    const IdleNum damaged = Raw({{-5, 0}, {3, 1}, {4, -2}});
    // Adding an empty number changes no value but puts the list in normal form. The negative value
    // and the negative power are dropped and the good unit stays, with one error for the whole
    // list and not one for each bad unit.
    EXPECT_EQ((damaged + IdleNum()).NumList, (Units{{3, 1}}));
    EXPECT_EQ(TakeErrors(), 1);
}

} // namespace
