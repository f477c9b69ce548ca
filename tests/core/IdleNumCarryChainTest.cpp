// Long carry chains: sums of numbers with every power filled (taken several units at a
// time) against digit-by-digit addition, and products that must not depend on the power
// a number stands at (small numbers and numbers near the highest power take different
// ways through the multiplication).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "IdleNumTestSupport.h"

using namespace idlenum_test;

namespace {

// splitmix64, fixed across platforms.
class Seeded {
public:
    explicit Seeded(std::uint64_t seed) : s_(seed) {}
    int Below(int n) {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<int>((z ^ (z >> 31)) % static_cast<std::uint64_t>(n));
    }
    // Digits that make carries meet runs of 999 and units come to exactly 1000.
    int Digit() {
        const int pick = Below(10);
        if (pick < 4) return 999;
        if (pick < 6) return 1;
        if (pick == 6) return 500;
        return 1 + Below(999);
    }

private:
    std::uint64_t s_;
};

// `count` units at every power from `low` up, highest first; a unit of power 0 is 0 now and then.
Units Filled(Seeded& r, int count, int low) {
    Units u;
    for (int t = low + count - 1; t >= low; --t) u.emplace_back(r.Digit(), t);
    if (low == 0 && r.Below(6) == 0) u.back().value = 0;
    return u;
}

// The sum digit by digit, lowest power first, in normal form: no units of 0, except a
// (0, 0) where the units at power 0 add up to 0 (nothing was carried out of it).
Units Schoolbook(const Units& a, const Units& b) {
    std::vector<int> digits;
    auto add = [&digits](const Units& u) {
        for (const BaseNum& d : u) {
            if (digits.size() <= static_cast<std::size_t>(d.type)) digits.resize(static_cast<std::size_t>(d.type) + 1);
            digits[static_cast<std::size_t>(d.type)] += d.value;
        }
    };
    add(a);
    add(b);
    const bool heldAtZero = (!a.empty() && a.back().type == 0) || (!b.empty() && b.back().type == 0);
    const bool zeroAtZero = heldAtZero && digits[0] == 0;
    int carry = 0;
    for (int& d : digits) {
        d += carry;
        carry = d / 1000;
        d %= 1000;
    }
    if (carry != 0) digits.push_back(carry);
    Units sum;
    for (std::size_t t = digits.size(); t-- > 0;)
        if (digits[t] != 0) sum.emplace_back(digits[t], static_cast<int>(t));
    if (zeroAtZero && (sum.empty() || sum.back().type != 0)) sum.emplace_back(0, 0);
    return sum;
}

// A number with exactly these units, assigned whole as loading does.
IdleNum Of(const Units& units) {
    IdleNum n;
    n.NumList = units;
    return n;
}

class IdleNumCarryChain : public IdleNumLogTest {};

TEST_F(IdleNumCarryChain, SumsOfFilledRunsAreTheDigitByDigitSums) {
    Seeded r(0xCA221E5ull);
    int cases = 0;
    for (int n = 1; n <= 52; ++n) {
        for (int m = 1; m <= n; ++m) {
            for (int round = 0; round < 3; ++round) {
                // Mostly from the same lowest power (units meet position by position), now and
                // then one power apart.
                const int low = round == 0 ? 0 : 1 + r.Below(20);
                const int lowB = r.Below(8) == 0 ? low + 1 : low;
                const Units a = Filled(r, n, low);
                const Units b = Filled(r, m, lowB);
                const Units want = Schoolbook(a, b);
                ASSERT_EQ((Of(a) + Of(b)).NumList, want) << Of(a) << " + " << Of(b);
                ASSERT_EQ((Of(b) + Of(a)).NumList, want) << Of(b) << " + " << Of(a);
                ++cases;
            }
        }
    }
    EXPECT_GT(cases, 4000);
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(IdleNumCarryChain, AProductDoesNotDependOnThePowerItStandsAt) {
    // Up to 2^21 a product with three powers' headroom below the highest is taken in 32-bit
    // integers (below 999 each part's thousands split off before the carry); at the highest powers, and
    // from 2^21, in 64-bit ones.
    const float factors[] = {0.5f,      1.5f,         0.3333f,    0.999f, 7.25f, 998.999f, 999.999f,
                             123456.7f, 2097151.875f, 2097152.0f, 3e6f,   3e7f};
    Seeded r(0xF1A7ull);
    for (int n = 1; n <= 45; ++n) {
        for (const float f : factors) {
            const Units low = Filled(r, n, 1);  // above power 0, where products are rounded up whole
            const int shift = IdleNum::MaxType - 3 - low.front().type;  // its top three below the highest
            Units high = low;
            for (BaseNum& u : high) u.type += shift;
            Units want = (Of(low) * f).NumList;
            for (BaseNum& u : want) u.type += shift;
            ASSERT_EQ((Of(high) * f).NumList, want) << Of(low) << " * " << f;
        }
    }
    EXPECT_EQ(TakeErrors(), 0);
}

} // namespace
