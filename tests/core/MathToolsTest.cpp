/*
 * Compares Bezier points and line directions with vectors worked out by hand, component by
 * component and within 1e-4.
 */
#include <gtest/gtest.h>

#include "core/tools/MathTools.h"

using Nq::Tools::MathTools;

namespace {

void expectNear(glm::vec3 got, glm::vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(MathTools, BezierEndsAndMiddle) {
    glm::vec3 p0(0, 0, 0), p1(2, 4, 1), p2(6, 0, -2);
    expectNear(MathTools::Bezier(p0, p1, p2, 0.0f), p0);
    expectNear(MathTools::Bezier(p0, p1, p2, 1.0f), p2);
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25, which gives (2.5, 2, 0).
    expectNear(MathTools::Bezier(p0, p1, p2, 0.5f), 0.25f * p0 + 0.5f * p1 + 0.25f * p2);
}

TEST(MathTools, BendingDirectionPicksItsSide) {
    struct Case {
        glm::vec3 start, end;
        int lineType;
        glm::vec3 want;
    };
    const float h = 0.70710678f;
    // In the level case the midpoint m is (1, 1, 4), so v = (1, 2, 0) has length √5; that gives
    // 0.4472 and 0.8944, both negated for this side.
    const Case cases[] = {
        {{0, 0, 0}, {4, 1, 0}, 0, {h, h, 0}},     // u.y 0.707 not below m.y 0.5
        {{0, 0, 0}, {4, 2, 0}, 0, {-h, -h, -0}},  // u.y below m.y 1
        {{0, 0, 0}, {4, 2, 0}, 1, {h, h, 0}},
        {{0, 0, 0}, {4, 1, 0}, 1, {-h, -h, 0}},
        {{0, 1, 3}, {2, 1, 5}, 0, {-0.4472136f, -0.8944272f, -4}},  // level: v = (m.x, m.y + 1, 0); z from m
        {{0, -1, 0}, {0, -1, 0}, 0, {0, 0, 0}},              // zero vector stays zero
    };
    for (const auto& c : cases) expectNear(MathTools::GetCZPFLine(c.start, c.end, c.lineType), c.want);
}

} // namespace
