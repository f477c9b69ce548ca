#pragma once
// The customers' own random draws (kinds, places in the line, spawn waits, diamonds, idles),
// apart from the engine's shared source so that the customers' traffic does not shift the
// draws of other systems. Seeded from the system's entropy unless a run asks for a seed.
#include <cstdint>

namespace Nq::Game {

class CustomerRandom {
public:
    static void Seed(std::uint32_t seed);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform between the two, both ends possible, in either order.
    static float Range(float a, float b);
    // Uniform in [0, 1].
    static float Value();
};

}  // namespace Nq::Game
