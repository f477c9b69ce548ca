/*
 * Checks the shared random generator: its raw words, the mapping of words to values, and the
 * limits of the integer, float and disc draws. Each test calls InitState first, because the state
 * is static and would otherwise depend on the tests run before. With fixed seeds the statistical
 * checks give the same result on every run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "engine/base/Random.h"

using namespace TesselEngine;

TEST(Random, GeneratorIsTheStandardMersenneTwister) {
    // 3499211612 is the first word of the 32-bit Mersenne Twister for seed 5489 on every platform.
    Random::InitState(5489);
    EXPECT_EQ(Random::NextUInt(), 3499211612u);
}

TEST(Random, SameSeedSameDraws) {
    // Mixes the kinds of draw, so a kind that took its numbers from somewhere other than the
    // seeded state would make the two runs differ.
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(Random::Range(-7, 13)));
            out.push_back(Random::Range(2.5f, 4.0f));
            out.push_back(Random::value());
            auto p = Random::insideUnitCircle();
            out.push_back(p.x);
            out.push_back(p.y);
        }
        return out;
    };
    Random::InitState(1234);
    auto a = draw();
    Random::InitState(1234);
    auto b = draw();
    Random::InitState(1235);
    auto c = draw();
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(Random, PinnedDrawsForSeed) {
    // Guards the word-to-value mappings: a change here breaks reproduction of recorded runs.
    Random::InitState(42);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(Random::Range(0, 100));
    Random::InitState(42);
    const std::uint32_t w = Random::NextUInt();
    // Rewinds so that value() draws the very word held in w. Dropping 8 of its 32 bits leaves 0 to
    // 16777215, and dividing by that maximum makes both 0 and 1 reachable.
    Random::InitState(42);
    EXPECT_EQ(Random::value(), static_cast<float>(w >> 8) / 16777215.0f);
    EXPECT_EQ(ints, (std::vector<int>{42, 67, 76, 14, 26, 35, 20, 24}));
}

struct IntRangeCase {
    int min, max;
};

class RandomIntRange : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRange, StaysInHalfOpenRangeOrReturnsMin) {
    const auto [lo, hi] = GetParam();
    Random::InitState(7);
    for (int i = 0; i < 2000; ++i) {
        const int r = Random::Range(lo, hi);
        // An empty or reversed range gives min back: {3, 3} returns 3 and {10, -10} returns 10.
        if (hi <= lo) {
            ASSERT_EQ(r, lo);
        } else {
            ASSERT_GE(r, lo);
            ASSERT_LT(r, hi);
        }
    }
}

// INT_MIN to INT_MAX is wider than an int can hold, so a width computed in signed arithmetic would
// overflow. {INT_MAX - 1, INT_MAX} leaves one legal result.
INSTANTIATE_TEST_SUITE_P(Table, RandomIntRange,
                         ::testing::Values(IntRangeCase{0, 1}, IntRangeCase{0, 2}, IntRangeCase{-5, 5},
                                           IntRangeCase{3, 3}, IntRangeCase{10, -10}, IntRangeCase{INT_MIN, INT_MAX},
                                           IntRangeCase{INT_MAX - 1, INT_MAX}, IntRangeCase{INT_MIN, INT_MIN + 1},
                                           IntRangeCase{0, 1000000007}));

TEST(Random, IntRangeReachesEveryValue) {
    Random::InitState(99);
    std::vector<int> seen(6, 0);
    for (int i = 0; i < 600; ++i) ++seen[Random::Range(0, 6)];
    // 600 draws over 6 values average 100 each; more than 60 leaves room for chance but catches a
    // neglected value.
    for (int n : seen) EXPECT_GT(n, 60);
}

struct FloatRangeCase {
    float min, max;
};

class RandomFloatRange : public ::testing::TestWithParam<FloatRangeCase> {};

TEST_P(RandomFloatRange, StaysInClosedRange) {
    const auto [a, b] = GetParam();
    // The bounds may come in either order: {5, -5} is checked as -5 to 5. Unlike the integer
    // overload, the upper bound may itself be returned.
    const float lo = std::fmin(a, b), hi = std::fmax(a, b);
    Random::InitState(11);
    for (int i = 0; i < 2000; ++i) {
        const float r = Random::Range(a, b);
        ASSERT_GE(r, lo);
        ASSERT_LE(r, hi);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RandomFloatRange,
                         ::testing::Values(FloatRangeCase{0.f, 1.f}, FloatRangeCase{0.1f, 0.3f},
                                           FloatRangeCase{-3.f, 3.f}, FloatRangeCase{2.f, 2.f},
                                           FloatRangeCase{5.f, -5.f}, FloatRangeCase{1e-30f, 2e-30f},
                                           FloatRangeCase{-1e30f, 1e30f}));

TEST(Random, FloatRangeDegenerateCases) {
    Random::InitState(3);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    EXPECT_TRUE(std::isnan(Random::Range(NAN, 1.0f)));  // min comes back as given
    EXPECT_EQ(Random::Range(1.0f, NAN), 1.0f);
    // Subtracting or blending infinities easily yields NaN, so this range needs care in the
    // mapping.
    EXPECT_FALSE(std::isnan(Random::Range(-INFINITY, INFINITY)));
}

TEST(Random, ValueCoversBothEnds) {
    Random::InitState(5);
    float lo = 1.f, hi = 0.f;
    for (int i = 0; i < 100000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        lo = std::fmin(lo, v);
        hi = std::fmax(hi, v);
    }
    // About 100 of the 100000 draws should fall within 0.001 of each end.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(Random, InsideUnitCircleStaysInDisc) {
    Random::InitState(8);
    float sx = 0, sy = 0;
    for (int i = 0; i < 5000; ++i) {
        const auto p = Random::insideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
        sx += p.x;
        sy += p.y;
    }
    // The mean of each coordinate should be near 0; a shifted or one-sided disc would pass the
    // radius check but fail here.
    EXPECT_NEAR(sx / 5000, 0.f, 0.05f);
    EXPECT_NEAR(sy / 5000, 0.f, 0.05f);
}
