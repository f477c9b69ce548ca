#pragma once
// The one seedable random source behind the engine and the game.
//
// The generator is the 32-bit Mersenne Twister (std::mt19937, whose output sequence the
// C++ standard fixes exactly), and every mapping from its raw words to ints, floats and
// points is written here rather than left to std::uniform_*_distribution, whose results
// differ between standard libraries. So a seed reproduces the same draws on every platform.
//
// Main thread only: the state is a plain static without a lock.
#include <cstdint>

#include <glm/vec2.hpp>

namespace TesselEngine {

class Random {
public:
    // Restarts the sequence. Until the first call the source is seeded from std::random_device.
    static void InitState(int seed);

    // Uniform in [minInclusive, maxExclusive); returns minInclusive when maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform between min and max, both ends included; the arguments may come in either order.
    static float Range(float min, float max);
    // Uniform in [0, 1], both ends included (a 24-bit grid, so every value is exact in a float).
    static float value();
    // Uniform over the disc of radius 1 (rejection sampling on the square).
    static glm::vec2 insideUnitCircle();

    // The next raw 32-bit word; what the other draws are built from (the Guid source uses it too).
    static std::uint32_t NextUInt();
};

} // namespace TesselEngine
