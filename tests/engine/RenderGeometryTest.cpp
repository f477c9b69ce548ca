/*
 * Checks triangulation, UTF-8 decoding and the counting renderer without opening a window.
 * Triangles are judged by their total area, so a case does not depend on which diagonals are
 * picked. Decoded text is compared as a whole string, which catches a wrong count as well as a
 * wrong code point. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/NullRenderer.h"
#include "engine/render/PolygonTriangulator.h"
#include "engine/render/RenderDemo.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextPainter.h"

using namespace TesselEngine;

namespace {

// Adds half the absolute cross product of two edges per triangle, so winding does not matter. For
// (0,0), (2,0), (2,2) that is |2*2 - 0*2| / 2 = 2, and two such halves make the square's 4.
// Overlaps push the sum up and gaps pull it down.
float Area(const std::vector<glm::vec2>& p, const std::vector<std::array<int, 3>>& tris) {
    float a = 0;
    for (const auto& t : tris) {
        const glm::vec2 A = p[static_cast<size_t>(t[0])], B = p[static_cast<size_t>(t[1])], C = p[static_cast<size_t>(t[2])];
        a += std::abs((B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x)) / 2;
    }
    return a;
}

} // namespace

// The areas follow from the shapes: the L is a 2 x 2 square less a unit corner, 4 - 1 = 3, and the
// collinear case is a triangle of base 2 and height 1 with a spare point on its base.
TEST(PolygonTriangulator, CoversConvexConcaveAndEitherWinding) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> points;
        float area;
    } cases[] = {
        {"square ccw", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
        {"square cw", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 4},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
        // A three-quarter radial fill: centre, then the arc: not convex.
        {"radial 3/4", {{0, 0}, {0, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 0}}, 3},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, 1},
    };
    for (const auto& c : cases) EXPECT_NEAR(Area(c.points, PolygonTriangulator::Triangulate(c.points)), c.area, 1e-4) << c.name;
}

// The last two calls pass by returning. Comparisons with NaN are false, so a loop waiting for one
// to come true would hang there.
TEST(PolygonTriangulator, DegenerateInputGivesNothingAndEnds) {
    EXPECT_TRUE(PolygonTriangulator::Triangulate({}).empty());
    EXPECT_TRUE(PolygonTriangulator::Triangulate({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(PolygonTriangulator::Triangulate({{0, 0}, {1, 1}, {2, 2}}).empty());
    // Self-intersecting bow tie: some triangles or none, but it returns.
    (void)PolygonTriangulator::Triangulate({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    (void)PolygonTriangulator::Triangulate({{NAN, 0}, {1, 1}, {1, 0}, {0, 1}});
}

// A bad sequence yields one U+FFFD per byte, not one for the whole: the three surrogate bytes give
// three.
TEST(TextPainter, Utf8DecodingReplacesMalformedBytes) {
    struct Case {
        std::string in;
        std::u32string out;
    } cases[] = {
        {"Ab", U"Ab"},
        {"蚂蚁", U"蚂蚁"},
        {"\xff", U"\uFFFD"},
        {"\xe8\x9a", U"\uFFFD\uFFFD"},          // cut short
        {"\xc0\xaf", U"\uFFFD\uFFFD"},          // overlong slash
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
        {"\xf0\x9f\x90\x9c", U"\U0001F41C"},
    };
    for (const auto& c : cases) {
        const auto got = TextPainter::DecodeUtf8(c.in);
        EXPECT_EQ(std::u32string(got.begin(), got.end()), c.out) << c.in;
    }
}

TEST(NullRenderer, CountsItemsAndRefusesScreenshots) {
    NullRenderer r;
    const RenderFrame f = RenderDemo::Build(r.width(), r.height(), 0.0f);
    r.RequestScreenshot("/tmp/never.png");
    r.Render(f);
    EXPECT_EQ(r.framesRendered(), 1);
    // Lower bounds, so the demo picture can gain or lose a few items without breaking this.
    EXPECT_GT(r.lastWorldItems(), 20u);
    EXPECT_GT(r.lastUiItems(), 10u);
    EXPECT_FALSE(r.lastScreenshotOk());
}
