/*
 * All draws come from one Mersenne Twister, made on first use, so after Seed the same calls in the
 * same order give the same results.
 */
#include "rooms/customers/CustomerRandom.h"

#include <random>
#include <utility>

namespace Nq::Game {

namespace {
std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
}  // namespace

void CustomerRandom::Seed(std::uint32_t seed) {
    Engine().seed(seed);
}

int CustomerRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both its ends, hence the minus one: (0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

float CustomerRandom::Range(float a, float b) {
    if (b < a) std::swap(a, b);
    if (!(b > a)) return a;
    const float t = Value();
    return a + (b - a) * t;
}

float CustomerRandom::Value() {
    return static_cast<float>(Engine()() - Engine().min()) / static_cast<float>(Engine().max() - Engine().min());
}

}  // namespace Nq::Game
