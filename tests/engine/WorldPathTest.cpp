/*
 * Checks BezierPath as a curve measured by arc length: distances and times map to points,
 * rotations and nearest positions. Most paths are straight lines written as cubics, so the
 * expected values are plain sums of leg lengths. Time is a fraction of the whole length, which
 * lets the time tests reuse the distances. Degenerate paths and NaN input must still give finite
 * results.
 */
#include <nlohmann/json.hpp>

#include "WorldTestSupport.h"
#include "engine/world/BezierPath.h"

namespace EngineTests {
namespace {

class PathTest : public WorldTest {
protected:
    // An open chain needs four points for its first cubic and three for each further one; a closed
    // chain needs three per segment. Points are local to the object by default, so the position
    // given as at shifts the whole path.
    BezierPath* MakePath(std::vector<Vector3> cps, bool closed = false, Vector3 at = Vector3(0)) {
        GameObject* g = GameObject::Create("Path");
        g->transform()->SetPosition(at);
        auto* p = g->AddComponent<BezierPath>();
        p->SetControlPoints(std::move(cps), closed);
        return p;
    }
};

TEST_F(PathTest, StraightCubicMeasuresItsLengthAndIsSampledByArcLength) {
    // Handles bunched at the start: the curve parameter runs unevenly, distance must not.
    BezierPath* p = MakePath({{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}, {3, 0, 0}});
    EXPECT_NEAR(p->length(), 3.0f, 1e-4f);
    struct Case {
        float distance;
        EndOfPathInstruction end;
        float x;
    };
    // With length 3, Stop clamps -1 to 0 and 10 to 3. Loop wraps, so 4 becomes 1 and -1 becomes 2.
    // Reverse runs back from the end, so 4 becomes 3 - 1 = 2.
    for (const Case& c : {Case{1.5f, EndOfPathInstruction::Stop, 1.5f}, Case{0.25f, EndOfPathInstruction::Stop, 0.25f},
                          Case{-1, EndOfPathInstruction::Stop, 0}, Case{10, EndOfPathInstruction::Stop, 3},
                          Case{4, EndOfPathInstruction::Loop, 1}, Case{-1, EndOfPathInstruction::Loop, 2},
                          Case{4, EndOfPathInstruction::Reverse, 2}}) {
        SCOPED_TRACE(c.distance);
        ExpectNear(p->GetPointAtDistance(c.distance, c.end), Vector3(c.x, 0, 0), 2e-3f);
    }
    // Half the time is half the length, x 1.5. The raw cubic at parameter 0.5 would give only
    // 0.4875, as the handles sit near the start.
    ExpectNear(p->GetPointAtTime(0.5f), Vector3(1.5f, 0, 0), 2e-3f);
    ExpectNear(p->GetPointAtTime(2.0f), Vector3(3, 0, 0));
    ExpectNear(p->GetPointAtTime(-1.0f), Vector3(0, 0, 0));
}

TEST_F(PathTest, RotationFacesAlongTheTangentWithUpTurnedCounterClockwise) {
    BezierPath* p = MakePath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, -1, 0}, {3, -2, 0}, {3, -3, 0}});
    // The path's local z follows the tangent and its y is the tangent turned 90 degrees
    // counter-clockwise in the xy plane: (1, 0) gives up (0, 1), and (0, -1) gives up (1, 0).
    Quaternion q = p->GetRotationAtDistance(1.0f);
    ExpectNear(q * Vector3(0, 0, 1), Vector3(1, 0, 0));
    ExpectNear(q * Vector3(0, 1, 0), Vector3(0, 1, 0));
    // Time 0.9 of length 6 is distance 5.4, which is 2.4 below the corner.
    q = p->GetRotationAtTime(0.9f);  // on the downward leg
    ExpectNear(q * Vector3(0, 0, 1), Vector3(0, -1, 0));
    ExpectNear(q * Vector3(0, 1, 0), Vector3(1, 0, 0));
    ExpectNear(p->GetRotationAtDistance(100.0f) * Vector3(0, 0, 1), Vector3(0, -1, 0));  // clamped
}

TEST_F(PathTest, ClosestDistanceAlongThePath) {
    BezierPath* p = MakePath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, -1, 0}, {3, -2, 0}, {3, -3, 0}});
    EXPECT_NEAR(p->length(), 6.0f, 1e-3f);
    EXPECT_NEAR(p->GetClosestDistanceAlongPath(Vector3(1.5f, 2, 0)), 1.5f, 1e-3f);
    EXPECT_NEAR(p->GetClosestDistanceAlongPath(Vector3(-4, 0, 0)), 0.0f, 1e-3f);
    // The nearest point is (3, -2): 3 along the first leg and 2 down the second. Points beyond an
    // end, like the next one, give the end itself.
    EXPECT_NEAR(p->GetClosestDistanceAlongPath(Vector3(5, -2, 0)), 5.0f, 1e-3f);
    EXPECT_NEAR(p->GetClosestDistanceAlongPath(Vector3(3, -9, 0)), 6.0f, 1e-3f);
    EXPECT_NEAR(p->GetClosestTimeOnPath(Vector3(3, -9, 0)), 1.0f, 1e-4f);
    ExpectNear(p->GetClosestPointOnPath(Vector3(1, 5, 0)), Vector3(1, 0, 0), 2e-3f);
}

TEST_F(PathTest, LocalPathsFollowTheirObject) {
    BezierPath* p = MakePath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, false, Vector3(10, 5, 0));
    ExpectNear(p->GetPointAtDistance(0), Vector3(10, 5, 0));
    p->transform()->SetLocalScale(Vector3(2));
    // The length is in world units, so scaling the object by 2 doubles it, and the end moves to x
    // 10 + 2 * 3 = 16.
    EXPECT_NEAR(p->length(), 6.0f, 1e-3f);
    ExpectNear(p->GetPointAtTime(1), Vector3(16, 5, 0));
    // Points given in world space ignore the object's position and scale, which brings the length
    // back to 3.
    p->SetControlPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, false, BezierPath::Space::World);
    EXPECT_NEAR(p->length(), 3.0f, 1e-3f);
}

TEST_F(PathTest, ClosedPathsAndDegenerateInputs) {
    // Six points closed make two cubics, the second returning to the first point: 3 out and 3
    // back. Distance 4.5 is therefore 1.5 into the way back, and 7 loops round to 1.
    BezierPath* loop = MakePath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {2, 0, 0}, {1, 0, 0}}, true);
    EXPECT_EQ(loop->segmentCount(), 2);
    EXPECT_NEAR(loop->length(), 6.0f, 1e-3f);
    ExpectNear(loop->GetPointAtDistance(4.5f), Vector3(1.5f, 0, 0), 2e-3f);
    ExpectNear(loop->GetPointAtDistance(7.0f, EndOfPathInstruction::Loop), Vector3(1, 0, 0), 2e-3f);

    BezierPath* empty = MakePath({}, false, Vector3(4, 4, 0));
    EXPECT_EQ(empty->length(), 0.0f);
    // With no points, each query falls back to the object's own position or to 0.
    ExpectNear(empty->GetPointAtTime(0.5f), Vector3(4, 4, 0));
    EXPECT_EQ(empty->GetClosestDistanceAlongPath(Vector3(0)), 0.0f);
    // An empty path has no tangent, so the test asks only for a finite rotation and not for a
    // certain one.
    const Quaternion q = empty->GetRotationAtDistance(1);
    EXPECT_TRUE(std::isfinite(q.w));

    BezierPath* two = MakePath({{0, 0, 0}, {0, 2, 0}});  // a straight line
    EXPECT_NEAR(two->length(), 2.0f, 1e-4f);
    BezierPath* nan = MakePath({{0, 0, 0}, {NAN, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    // Only finiteness is required with a NaN control point or a NaN distance, not a particular
    // length or position.
    EXPECT_TRUE(std::isfinite(nan->length()));
    EXPECT_TRUE(std::isfinite(nan->GetPointAtDistance(NAN).x));
}

TEST_F(PathTest, TemplatePathsFromAnchorsAndCheapTables) {
    auto tpl = Template::FromJson(
        "Test/Road", nlohmann::json{{"name", "Road_1"},
                                    {"components", {{{"type", "BezierPath"}, {"points", {{0, 0}, {2, 0}, {4, 0}}}}}}});
    GameObject* g = Object::Instantiate(tpl);
    ASSERT_NE(g, nullptr);
    auto* p = g->GetComponent<BezierPath>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(errors.empty());
    // These points are anchors that the path passes through, so three of them give two segments;
    // the handles are made by the component. Two numbers per point leave z at 0.
    EXPECT_EQ(p->segmentCount(), 2);
    EXPECT_NEAR(p->length(), 4.0f, 1e-3f);
    ExpectNear(p->GetPointAtTime(0.75f), Vector3(3, 0, 0), 2e-3f);
    // About one entry per 0.05 units, not per query.
    EXPECT_LE(p->sampleCount(), 120u);
    // Length 4 at 0.05 per entry is about 80; the bounds leave room for a change of sampling but
    // catch a table that is far too fine or too coarse.
    EXPECT_GE(p->sampleCount(), 40u);
}

}  // namespace
}  // namespace EngineTests
