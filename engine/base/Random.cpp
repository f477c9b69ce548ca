#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace TesselEngine {
namespace {

struct State {
    std::mt19937 engine;
    bool seeded = false;
};

State& state() {
    static State s;
    return s;
}

std::mt19937& engine() {
    auto& s = state();
    if (!s.seeded) {
        std::random_device device;
        s.engine.seed(device());
        s.seeded = true;
    }
    return s.engine;
}

} // namespace

void Random::InitState(int seed) {
    state().engine.seed(static_cast<std::uint32_t>(seed));
    state().seeded = true;
}

std::uint32_t Random::NextUInt() { return static_cast<std::uint32_t>(engine()()); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span fits in 32 bits even for the widest int range.
    const std::uint32_t span =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(minInclusive));
    // Reject the low words that would make "r % span" favour small offsets.
    const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
    std::uint32_t r = NextUInt();
    while (r < threshold) r = NextUInt();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(r % span));
}

float Random::value() {
    constexpr float kTop = 16777215.0f;  // 2^24 - 1
    return static_cast<float>(NextUInt() >> 8) / kTop;
}

float Random::Range(float min, float max) {
    const float v = value();
    if (!(min < max) && !(max < min)) return min;  // equal, or a NaN bound
    // This form gives exactly min at 0 and exactly max at 1.
    const float r = (1.0f - v) * min + v * max;
    if (std::isnan(r)) return min;  // infinite bounds of opposite sign
    return std::clamp(r, std::min(min, max), std::max(min, max));
}

glm::vec2 Random::insideUnitCircle() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

} // namespace TesselEngine
