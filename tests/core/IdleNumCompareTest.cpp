/*
 * Checks that numbers are ordered by the value they stand for and not by the way their unit lists
 * are written. Each case names the expected order, and one helper runs the six operators and
 * Compare against it. Zero can be an empty list or a (0, 0), and lists may be out of normal form,
 * so unequal lists can still be equal numbers.
 */
#include "IdleNumTestSupport.h"

using namespace idlenum_test;

namespace {

// Expected order of a against b: -1 below, 0 equal, 1 above.
struct Order {
    IdleNum a, b;
    int order;
};

void ExpectAllOperatorsAgree(const Order& c) {
    EXPECT_EQ(c.a == c.b, c.order == 0) << c.a << " == " << c.b;
    EXPECT_EQ(c.a != c.b, c.order != 0) << c.a << " != " << c.b;
    EXPECT_EQ(c.a < c.b, c.order < 0) << c.a << " < " << c.b;
    EXPECT_EQ(c.a > c.b, c.order > 0) << c.a << " > " << c.b;
    EXPECT_EQ(c.a <= c.b, c.order <= 0) << c.a << " <= " << c.b;
    EXPECT_EQ(c.a >= c.b, c.order >= 0) << c.a << " >= " << c.b;
    // Compare must return exactly -1, 0 or 1, and swapping the operands must flip the sign.
    EXPECT_EQ(IdleNum::Compare(c.a, c.b), c.order) << c.a << " vs " << c.b;
    EXPECT_EQ(IdleNum::Compare(c.b, c.a), -c.order) << c.b << " vs " << c.a;
}

TEST(IdleNumCompare, OrdersByValue) {
    // 4999 is (4, 1), (999, 0), so (5, 1) beats it at the first unit; a later unit matters only
    // when those before it are equal.
    const Order cases[] = {
        {IdleNum(5, 1), IdleNum(4999), 1},
        {IdleNum(1, 2), Raw({{999, 1}, {999, 0}}), 1},
        {Raw({{5, 2}, {3, 0}}), Raw({{5, 2}, {1, 1}}), -1},
        {IdleNum(5, 2), Raw({{5, 2}, {1, 0}}), -1},
        {IdleNum(123456), IdleNum(123456), 0},
        {IdleNum(7, 109), IdleNum(7, 108), 1},
    };
    for (const Order& c : cases) ExpectAllOperatorsAgree(c);
}

TEST(IdleNumCompare, ZeroFormsAndTrailingZerosCountForNothing) {
    const Order cases[] = {
        {IdleNum(), IdleNum::zero, 0},
        {IdleNum(5) - IdleNum(5), IdleNum::zero, 0},
        {IdleNum::zero + IdleNum(5000), IdleNum(5, 1), 0},
        {Raw({{5, 1}, {0, 0}}), IdleNum(5001), -1},
        {IdleNum(), IdleNum::one, -1},
        {IdleNum::zero, IdleNum::one, -1},
        {Raw({{1000, 1}}), IdleNum(1, 2), 0},  // out of normal form: compared as the number it stands for
        {Raw({{1, 2}, {1000, 1}}), IdleNum(2, 2), 0},
        {Raw({{0, 3}}), IdleNum(), 0},
    };
    for (const Order& c : cases) ExpectAllOperatorsAgree(c);
}

TEST(IdleNumCompare, SpendingExactlyWhatIsOwned) {
    const IdleNum gold(5000);
    // The sum keeps the (0, 0) of zero, so the price is (5, 1), (0, 0) while gold is just (5, 1).
    // They must still count as equal.
    const IdleNum price = IdleNum::zero + IdleNum(5000);  // as a price built from zero is held
    ASSERT_GE(gold, price);
    const IdleNum left = gold - price;
    EXPECT_TRUE(left.NumList.empty());
    EXPECT_FALSE(left < IdleNum::zero);
    EXPECT_GE(left, IdleNum::zero);
    EXPECT_FALSE(left >= IdleNum::one);
}

} // namespace
