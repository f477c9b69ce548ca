/*
 * Checks every listed easing curve at its ends, outside its range and at its midpoint, using one
 * table of curves and expected values. The curve's name serves both as the test's suffix and as
 * its printed form. A separate test covers the overshoot argument of the Back curves.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace TesselEngine;

namespace {

struct EaseCase {
    Ease ease;
    float half;  // value at t = 0.5
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// EaseCase. Without it, failures would show the raw bytes of the struct.
void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << EaseName(c.ease);
}

class EaseCurve : public ::testing::TestWithParam<EaseCase> {};

}  // namespace

TEST_P(EaseCurve, StartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    const EaseCase& c = GetParam();
    // Exact comparison on purpose: a tween must land on its end value without rounding error.
    // Times outside 0 to 1 are held at the nearest end.
    EXPECT_EQ(EvaluateEase(c.ease, 0.f), 0.f);
    EXPECT_EQ(EvaluateEase(c.ease, 1.f), 1.f);
    EXPECT_EQ(EvaluateEase(c.ease, -3.f), 0.f);
    EXPECT_EQ(EvaluateEase(c.ease, 7.f), 1.f);
    EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.half, 1e-5f);
}

// Midpoints follow from the formulas: InQuad is 0.5 * 0.5 = 0.25, InExpo is 2^-5 = 0.03125. Most
// Out curves mirror their In curve, so OutQuad is 1 - 0.25 = 0.75, but the two elastic rows do not
// add up to 1. Each InOut curve passes through 0.5. Back and InElastic leave the 0 to 1 range, so
// results must not be clamped.
INSTANTIATE_TEST_SUITE_P(Curves, EaseCurve,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 0.2928932f},
                                           EaseCase{Ease::OutSine, 0.7071068f}, EaseCase{Ease::InOutSine, 0.5f},
                                           EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f},
                                           EaseCase{Ease::InOutQuad, 0.5f}, EaseCase{Ease::InCubic, 0.125f},
                                           EaseCase{Ease::OutCubic, 0.875f}, EaseCase{Ease::InOutCubic, 0.5f},
                                           EaseCase{Ease::InQuart, 0.0625f}, EaseCase{Ease::OutQuart, 0.9375f},
                                           EaseCase{Ease::InOutQuart, 0.5f}, EaseCase{Ease::InQuint, 0.03125f},
                                           EaseCase{Ease::OutQuint, 0.96875f}, EaseCase{Ease::InOutQuint, 0.5f},
                                           EaseCase{Ease::InExpo, 0.03125f}, EaseCase{Ease::OutExpo, 0.96875f},
                                           EaseCase{Ease::InOutExpo, 0.5f}, EaseCase{Ease::InCirc, 0.1339746f},
                                           EaseCase{Ease::OutCirc, 0.8660254f}, EaseCase{Ease::InOutCirc, 0.5f},
                                           EaseCase{Ease::InBack, -0.0876975f}, EaseCase{Ease::OutBack, 1.0876975f},
                                           EaseCase{Ease::InOutBack, 0.5f}, EaseCase{Ease::InElastic, -0.0528837f},
                                           EaseCase{Ease::OutElastic, 0.9783663f}, EaseCase{Ease::InOutElastic, 0.5f},
                                           EaseCase{Ease::InBounce, 0.234375f}, EaseCase{Ease::OutBounce, 0.765625f},
                                           EaseCase{Ease::InOutBounce, 0.5f}),
                         [](const auto& info) { return std::string(EaseName(info.param.ease)); });

TEST(Ease, BackOvershootIsAdjustable) {
    // With overshoot 0 the curve is 1 + (t - 1)^3, which is 1 - 0.125 = 0.875 at the midpoint, the
    // same as OutCubic.
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 0.f), 0.875f, 1e-6f);  // no overshoot: a cubic
    // Leaving the argument out uses a default overshoot, which must give less than 3 does.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.5f, 3.f), EvaluateEase(Ease::OutBack, 0.5f));
}
