/*
 * Turns linear progress into eased progress, one formula per curve. EvaluateEase settles both ends
 * first, so the formulas only see values strictly between 0 and 1. The Elastic and Bounce curves
 * share the helpers above it, and the mirrored variants reuse the same shape by flipping time and
 * result.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace TesselEngine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2.f;
constexpr float kTwoPi = kPi * 2.f;

// Four parabolas of equal steepness meet at height 1. The first gets there at t = 1/2.75, since
// 7.5625 / 2.75² is 1; the next ones dip to 0.75, 0.9375 and 0.984375 before touching 1 again.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitudes below 1 cannot reach the end value; they fall back to the plain curve.
void ElasticShape(float& amplitude, float period, float& shift) {
    if (amplitude < 1.f) {
        amplitude = 1.f;
        shift = period / 4.f;
    } else {
        // The shift makes amplitude times sine equal -1 at time zero, so the out curve starts at
        // 0. With amplitude 2 and period 0.3, asin(0.5) is a twelfth of a turn and the shift is
        // 0.025. Amplitudes below 1 would put asin out of its range.
        shift = period / kTwoPi * std::asin(1.f / amplitude);
    }
}

}  // namespace

float EvaluateEase(Ease ease, float t, float a, float period) {
    if (!(t > 0.f)) return 0.f;  // also maps NaN to the start
    // The ends are fixed here because some formulas miss them: InExpo would give 2^-10, about
    // 0.001, at t = 0.
    if (t >= 1.f) return 1.f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.f);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2.f * t * t;
            // The second half is the first one mirrored: u falls from 1 to 0. At t = 0.75, u is
            // 0.5 and the result 0.875. The higher powers below work the same way.
            float u = -2.f * t + 2.f;
            return 1.f - u * u / 2.f;
        }
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            // u runs from -1 to 0. An odd power keeps the minus sign, so 1 is added; the even
            // power in OutQuart loses it and is subtracted from 1.
            float u = t - 1.f;
            return u * u * u + 1.f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.f * t * t * t;
            float u = -2.f * t + 2.f;
            return 1.f - u * u * u / 2.f;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1.f;
            return 1.f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.f * t * t * t * t;
            float u = -2.f * t + 2.f;
            return 1.f - u * u * u * u / 2.f;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1.f;
            return u * u * u * u * u + 1.f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.f * t * t * t * t * t;
            float u = -2.f * t + 2.f;
            return 1.f - u * u * u * u * u / 2.f;
        }
        case Ease::InExpo:
            return std::pow(2.f, 10.f * (t - 1.f));
        case Ease::OutExpo:
            return 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
        case Ease::InCirc:
            return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc: {
            float u = t - 1.f;
            return std::sqrt(1.f - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f;
            float u = -2.f * t + 2.f;
            return (std::sqrt(1.f - u * u) + 1.f) / 2.f;
        }
        case Ease::InBack:
            // Negative while t is below a / (a + 1), about 0.63 for the default overshoot, so the
            // value first backs away from its target.
            return t * t * ((a + 1.f) * t - a);
        case Ease::OutBack: {
            float u = t - 1.f;
            return u * u * ((a + 1.f) * u + a) + 1.f;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would also halve the overshoot; the larger
            // factor makes up for it. The default 1.70158 becomes about 2.595.
            float s = a * 1.525f;
            if (t < 0.5f) {
                float u = 2.f * t;
                return u * u * ((s + 1.f) * u - s) / 2.f;
            }
            float u = 2.f * t - 2.f;
            return (u * u * ((s + 1.f) * u + s) + 2.f) / 2.f;
        }
        case Ease::InElastic: {
            // Zero, negative and NaN periods all fail this test and take the default.
            float p = period > 0.f ? period : 0.3f;
            float s;
            ElasticShape(a, p, s);
            float u = t - 1.f;
            return -(a * std::pow(2.f, 10.f * u) * std::sin((u - s) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            float p = period > 0.f ? period : 0.3f;
            float s;
            ElasticShape(a, p, s);
            return a * std::pow(2.f, -10.f * t) * std::sin((t - s) * kTwoPi / p) + 1.f;
        }
        case Ease::InOutElastic: {
            float p = period > 0.f ? period : 0.45f;
            float s;
            ElasticShape(a, p, s);
            // u runs from -1 to 1. Both halves give 0.5 at u = 0, so the curve has no jump in the
            // middle.
            float u = 2.f * t - 1.f;
            if (u < 0.f) return -0.5f * (a * std::pow(2.f, 10.f * u) * std::sin((u - s) * kTwoPi / p));
            return a * std::pow(2.f, -10.f * u) * std::sin((u - s) * kTwoPi / p) * 0.5f + 1.f;
        }
        case Ease::InBounce:
            return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
    }
    // Reached only by a value outside the enum, which then acts as Linear.
    return t;
}

const char* EaseName(Ease ease) {
    // Indexed by the enum's value, so the order must match Ease exactly; a new curve needs its
    // name at the same position.
    static const char* const names[] = {
        "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
        "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
        "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
        "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
    };
    auto i = static_cast<unsigned>(ease);
    return i < sizeof(names) / sizeof(names[0]) ? names[i] : "Linear";
}

}  // namespace TesselEngine
