/*
 * Exercises ray and overlap queries against boxes, spheres and mesh colliders whose transforms,
 * layers and states change between queries. The small tests use distances worked by hand; a
 * randomised one compares the indexed queries with a direct test of each collider. The last tests
 * cover the bookkeeping behind moved colliders, namely the list of changed transforms and the
 * collider counts kept in the tree. Queries are static calls that act on the current engine, so
 * which engine is alive matters as much as the order of edits and queries.
 */
#include <nlohmann/json.hpp>
#include <random>

#include "WorldTestSupport.h"
#include "engine/world/MeshCollider.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Physics.h"

namespace EngineTests {
namespace {

// Shared by many tests: it starts at z -10 and looks along +z, so a unit box at the origin is hit
// at its front face, z -0.5, after 9.5.
const Ray kAlongZ(Vector3(0, 0, -10), Vector3(0, 0, 1));

TEST_F(WorldTest, RayTakesTheNearestColliderOnTheMask) {
    // The farther box is made first, so returning the first collider found would fail. The near
    // one has its front face at z -2.5, 7.5 from the start.
    GameObject* far = Box("Far", Vector3(0, 0, 0), Vector3(1), kStone);
    GameObject* near = Box("Near", Vector3(0, 0, -2), Vector3(1), 0);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
    EXPECT_EQ(hit.gameObject(), near);
    EXPECT_FLOAT_EQ(hit.distance, 7.5f);
    ExpectNear(hit.point, Vector3(0, 0, -2.5f));
    ExpectNear(hit.normal, Vector3(0, 0, -1));

    // The mask filters before the nearest hit is chosen, so the near box on layer 0 does not block
    // the view of the one behind it.
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit, Physics::kInfinity, LayerMask::GetMask("Stone")));
    EXPECT_EQ(hit.gameObject(), far);
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);

    const auto all = Physics::RaycastAll(kAlongZ);
    ASSERT_EQ(all.size(), 2u);
    // The hits are expected from near to far, again against the order of creation.
    EXPECT_EQ(all[0].gameObject(), near);
    EXPECT_EQ(all[1].gameObject(), far);

    // Too short, inactive, disabled: never hit.
    EXPECT_FALSE(Physics::Raycast(kAlongZ, hit, 7.0f));
    near->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
    EXPECT_EQ(hit.gameObject(), far);
    // This disables the component while its object stays active; either switch alone takes the
    // collider out of queries.
    far->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(kAlongZ, hit));
    // The far collider is still disabled here, so the hit shows that reactivating the near object
    // puts its collider back.
    near->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(kAlongZ, hit));
    EXPECT_EQ(hit.gameObject(), near);
}

TEST_F(WorldTest, IgnoreRaycastLayerAndTriggersFollowTheQuery) {
    GameObject* ignored = Box("Ignored", Vector3(0), Vector3(1), 2);
    RaycastHit hit;
    // Layer 2 is left out of the default mask, though AllLayers includes it.
    EXPECT_FALSE(Physics::Raycast(kAlongZ, hit));
    EXPECT_TRUE(Physics::Raycast(kAlongZ, hit, 100, Physics::AllLayers()));
    // On layer 0 the default mask applies again, so from here on only the trigger flag decides.
    ignored->SetLayer(0);
    ignored->GetComponent<BoxCollider>()->SetIsTrigger(true);
    EXPECT_TRUE(Physics::Raycast(kAlongZ, hit));
    // The argument of a single call overrides the global setting: Ignore skips the trigger while
    // the setting is on, and Collide below hits it while the setting is off.
    EXPECT_FALSE(Physics::Raycast(kAlongZ, hit, 100, Physics::AllLayers(), QueryTriggerInteraction::Ignore));
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast(kAlongZ, hit));
    EXPECT_TRUE(Physics::Raycast(kAlongZ, hit, 100, Physics::AllLayers(), QueryTriggerInteraction::Collide));
    // The setting is changed through a static call, so the test puts it back to on.
    Physics::SetQueriesHitTriggers(true);
}

struct ShapeCase {
    const char* what;
    Vector3 euler;
    Vector3 scale;
    Ray ray;
    // When this is false the test stops after the hit check, and the distance and normal are not
    // read.
    bool hits;
    float distance;
    Vector3 normal;
};

class BoxShapes : public WorldTest, public ::testing::WithParamInterface<ShapeCase> {};

// A unit box at the origin under a transform; the ray is tested in the box's own space.
TEST_P(BoxShapes, FollowScaleAndRotation) {
    const ShapeCase& c = GetParam();
    GameObject* g = Box("B", Vector3(0));
    g->transform()->SetEulerAngles(c.euler);
    g->transform()->SetLocalScale(c.scale);
    RaycastHit hit;
    ASSERT_EQ(Physics::Raycast(c.ray, hit, 100.0f), c.hits);
    if (!c.hits) return;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    ExpectNear(hit.normal, c.normal);
    // The distance must be in world units although the ray is tested in the box's own space. In
    // "from_below" the ray goes from y -10 to -2, which is 8 whatever the scale of 4 does to local
    // lengths.
    ExpectNear(hit.point, c.ray.GetPoint(c.distance));
}

// The diamond's corner is half the diagonal of a unit square from the centre, about 0.707, so the
// ray stops after 9.293 while the one at x 0.8 misses. A ray that starts inside, a box flattened
// by a zero scale and a zero direction all count as no hit. These texts are used as test names
// unchanged, so they must hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxShapes,
    ::testing::Values(
        // Stretched 4 along x, then turned 90 degrees about z: it spans y -2..2, x -0.5..0.5.
        ShapeCase{"from_below", {0, 0, 90}, {4, 1, 1}, Ray({0, -10, 0}, {0, 1, 0}), true, 8.0f, {0, -1, 0}},
        ShapeCase{"from_left_high", {0, 0, 90}, {4, 1, 1}, Ray({-10, 1.5f, 0}, {1, 0, 0}), true, 9.5f, {-1, 0, 0}},
        ShapeCase{"passes_above", {0, 0, 90}, {4, 1, 1}, Ray({-10, 2.5f, 0}, {1, 0, 0}), false, 0, {}},
        // Turned 45 degrees about z: the corner points down the y axis at -sqrt(0.5).
        ShapeCase{"diamond_corner",
                  {0, 0, 45},
                  {1, 1, 1},
                  Ray({0, -10, 0}, {0, 1, 0}),
                  true,
                  10.0f - 0.70710677f,
                  glm::normalize(Vector3(-1, -1, 0))},
        ShapeCase{"diamond_side_miss", {0, 0, 45}, {1, 1, 1}, Ray({0.8f, -10, 0}, {0, 1, 0}), false, 0, {}},
        ShapeCase{"starts_inside", {}, {1, 1, 1}, Ray({0, 0, 0}, {0, 0, 1}), false, 0, {}},
        ShapeCase{"behind", {}, {1, 1, 1}, Ray({0, 0, 5}, {0, 0, 1}), false, 0, {}},
        ShapeCase{"zero_scale", {}, {0, 1, 1}, Ray({0, 0, -5}, {0, 0, 1}), false, 0, {}},
        ShapeCase{"zero_direction", {}, {1, 1, 1}, Ray({0, 0, -5}, {0, 0, 0}), false, 0, {}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(WorldTest, CollidersFollowTheirTransformsAndParents) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalScale(Vector3(2));
    GameObject* child = Box("Child", Vector3(0), Vector3(1), 0, parent->transform());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
    EXPECT_FLOAT_EQ(hit.distance, 9.0f);  // world size 2
    // Only the parent is moved, yet the next query must see the child's front face at z 3 - 1 = 2,
    // which is 12 from the start.
    parent->transform()->SetPosition(Vector3(0, 0, 3));
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
    EXPECT_FLOAT_EQ(hit.distance, 12.0f);
    // The local offset of 5 is doubled by the parent's scale.
    child->transform()->SetLocalPosition(Vector3(5, 0, 0));  // world x 10
    EXPECT_FALSE(Physics::Raycast(kAlongZ, hit));
    EXPECT_TRUE(Physics::Raycast(Ray(Vector3(10, 0, -10), Vector3(0, 0, 1)), hit));
    // The new size is 0.1 * 2 = 0.2 in the world, so the box ends at x 10.1 and the ray at 10.5
    // misses. With the old size it reached 11 and would have been hit.
    child->GetComponent<BoxCollider>()->SetSize(Vector3(0.1f));
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(10.5f, 0, -10), Vector3(0, 0, 1)), hit));
}

TEST_F(WorldTest, SpheresScaleWithTheirLargestAxis) {
    GameObject* s = Sphere("S", Vector3(0, 0, 0), 0.5f);
    // The radius grows to 0.5 * 3 = 1.5 in all directions, although x and z are not scaled: the
    // ray at x 1.4 hits and the one at 1.6 misses.
    s->transform()->SetLocalScale(Vector3(1, 3, 1));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
    ExpectNear(hit.normal, Vector3(0, 0, -1));
    EXPECT_TRUE(Physics::Raycast(Ray(Vector3(1.4f, 0, -10), Vector3(0, 0, 1)), hit));
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(1.6f, 0, -10), Vector3(0, 0, 1)), hit));
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(0, 0, 0), Vector3(0, 0, 1)), hit));  // from inside
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(0, 0, 5), Vector3(0, 0, 1)), hit));  // behind
}

TEST_F(WorldTest, ScreenTapHitsTheTaggedColliderUnderThePixel) {
    Camera* cam = MakeCamera("MapCamera", true, Vector3(0, 0, -10), "MainCamera");
    cam->SetOrthographicSize(5);
    GameObject* house = Box("House_1", Vector3(4, 2, 0), Vector3(2), kHouse);
    // Layer and tag are separate: the mask selects by layer, and the tag is only compared on the
    // collider that was hit.
    house->SetTag("House");
    Box("Rock", Vector3(4, 2, -1), Vector3(2), kStone);  // in front, other layer
    RaycastHit hit;
    // World (4, 2) is pixel (700, 350).
    ASSERT_TRUE(Physics::RaycastFromScreen(*Camera::main(), Vector2(700, 350), hit, LayerMask::GetMask("House")));
    EXPECT_EQ(hit.gameObject(), house);
    EXPECT_TRUE(hit.collider()->CompareTag("House"));
    // This is the front face of the house. The rock reaches z -2 and would have been hit first
    // without the mask.
    ExpectNear(hit.point, Vector3(4, 2, -1));
    // Pixel (100, 100) is world (-8, -3), where there is no house.
    EXPECT_FALSE(Physics::RaycastFromScreen(*cam, Vector2(100, 100), hit, LayerMask::GetMask("House")));
}

TEST_F(WorldTest, ShortWorldRaysGiveThePointAndTheHitObjectsPosition) {
    GameObject* chunk = Box("Chunk", Vector3(2, 0, 0), Vector3(1), kCompObj);
    Box("Other", Vector3(1.2f, 0, 0), Vector3(0.2f), kStone);
    RaycastHit hit;
    const LayerMask comp = LayerMask::GetMask("CompObj");
    // The chunk's near face is at x 1.5, so a ray of length 1 from x 0 ends too early. From x 0.6
    // it reaches 1.6 and hits, passing through the Stone box at 1.1 to 1.3, which the mask leaves
    // out.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(1, 0, 0), hit, 1.0f, comp));
    ASSERT_TRUE(Physics::Raycast(Vector3(0.6f, 0, 0), Vector3(1, 0, 0), hit, 1.0f, comp));
    // The transform gives the centre of the object, (2, 0, 0), while hit.point is on its surface.
    EXPECT_EQ(hit.transform()->position(), chunk->transform()->position());
    ExpectNear(hit.point, Vector3(1.5f, 0, 0));
    // The hit holds the collider weakly.
    Object::DestroyImmediate(chunk);
    // After destruction the hit reads as null instead of leaving a dangling pointer, so a stored
    // hit can be checked later.
    EXPECT_EQ(hit.gameObject(), nullptr);
    EXPECT_FALSE(Physics::Raycast(Vector3(0.6f, 0, 0), Vector3(1, 0, 0), hit, 1.0f, comp));
}

TEST_F(WorldTest, MeshColliderUsesItsRenderersBox) {
    auto tpl = Template::FromJson(
        "Test/Chunk", nlohmann::json{{"name", "Chunk"},
                                     {"layer", "CompObj"},
                                     {"components",
                                      {{{"type", "MeshRenderer"}, {"center", {0, 1, 0}}, {"size", {2, 2, 2}}},
                                       {{"type", "MeshCollider"}}}}});
    GameObject* g = Object::Instantiate(tpl);
    ASSERT_NE(g, nullptr);
    RaycastHit hit;
    // The renderer's box has its centre at y 1 and size 2, so it spans y 0 to 2 and its front is
    // at z -1. A box centred on the object would miss at y 1.9 and be hit at y -0.1.
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3(0, 1.9f, -10), Vector3(0, 0, 1)), hit));
    EXPECT_FLOAT_EQ(hit.distance, 9.0f);
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(0, -0.1f, -10), Vector3(0, 0, 1)), hit));
    EXPECT_TRUE(errors.empty());
}

TEST_F(WorldTest, OverlapSphereFindsTouchingColliders) {
    GameObject* a = Box("A", Vector3(1, 0, 0));
    Sphere("B", Vector3(-3, 0, 0), 0.5f);
    GameObject* c = Sphere("C", Vector3(0, 1.2f, 0), 0.5f, kAnt);
    // From the origin to the nearest surface is 0.5 for A, 1.2 - 0.5 = 0.7 for C and 2.5 for B.
    // Radius 0.8 touches A and C, although neither centre is inside it, and 0.6 touches only A.
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0), 0.8f).size(), 2u);
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0), 0.8f, LayerMask::GetMask("Ant")),
              (std::vector<Collider*>{c->GetComponent<Collider>()}));
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0), 0.6f), (std::vector<Collider*>{a->GetComponent<Collider>()}));
}

}  // namespace
}  // namespace EngineTests

namespace EngineTests {
namespace {

TEST_F(WorldTest, EachEngineQueriesOnlyItsOwnColliders) {
    Box("Mine", Vector3(0));
    RaycastHit hit;
    {
        // Making a second engine redirects the static queries and newly made objects to it until
        // the end of this block, so the box made before must not be found.
        Engine other;  // current while alive
        EXPECT_FALSE(Physics::Raycast(kAlongZ, hit));
        GameObject* theirs = Box("Theirs", Vector3(0, 0, 3));
        ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
        EXPECT_EQ(hit.gameObject(), theirs);
        other.Step(0.02f);
    }
    // The second engine is gone and the fixture's engine is current again, with its own collider
    // still in place.
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Mine");
    // Stepping here shows that the second engine's end left nothing behind that logs an error.
    engine->Step(0.02f);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace EngineTests

namespace EngineTests {
namespace {

// The grid must find exactly what testing every collider one by one finds.
TEST_F(WorldTest, QueriesAgreeWithTestingEveryCollider) {
    // A fixed seed repeats the same scene and rays in each run of a build. All draws share this
    // one generator, so adding or moving a draw changes each case after it.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> pos(-30, 30), size(0.2f, 3.0f), ang(0, 360), dir(-1, 1);
    std::vector<Collider*> all;
    // Every third object is a sphere, the rest are boxes. Depth is squeezed to a tenth for boxes
    // and to 0 for spheres, so that rays near z 0 have a fair chance of hitting.
    for (int i = 0; i < 300; ++i) {
        GameObject* g = i % 3 ? Box("B" + std::to_string(i), Vector3(pos(rng), pos(rng), pos(rng) * 0.1f),
                                    Vector3(size(rng), size(rng), size(rng)))
                              : Sphere("S" + std::to_string(i), Vector3(pos(rng), pos(rng), 0), size(rng) * 0.5f);
        g->transform()->SetEulerAngles(Vector3(ang(rng), ang(rng), ang(rng)));
        // The list is in order of creation, which the overlap check below relies on.
        all.push_back(g->GetComponent<Collider>());
    }
    all.push_back(Box("Ground", Vector3(0, -40, 0), Vector3(500, 2, 500))->GetComponent<Collider>());  // many cells
    auto check = [&](int rounds) {
        for (int r = 0; r < rounds; ++r) {
            const bool alongZ = r % 4 == 0;
            // Every fourth ray looks straight along z from in front of the scene; the others start
            // among the colliders and run nearly flat. Directions are not normalised here, but
            // both sides of the comparison get the same ray.
            const Ray ray(Vector3(pos(rng), pos(rng), alongZ ? -20.0f : pos(rng) * 0.1f),
                          alongZ ? Vector3(0, 0, 1) : Vector3(dir(rng), dir(rng), dir(rng) * 0.2f));
            // Three reaches take turns: a very short one, a middle one and no limit. As 3 and 4
            // share no factor, twelve rounds pair each reach with both kinds of ray.
            const float maxDist = r % 3 == 0 ? 1.5f : (r % 3 == 1 ? 25.0f : Physics::kInfinity);
            float best = Physics::kInfinity;
            Collider* bestC = nullptr;
            int count = 0;
            for (Collider* c : all) {
                RaycastHit h;
                if (c->Raycast(ray, h, maxDist)) {
                    ++count;
                    if (h.distance < best) best = h.distance, bestC = c;
                }
            }
            RaycastHit hit;
            const bool got = Physics::Raycast(ray, hit, maxDist);
            // A failed ASSERT returns from this lambda only and not from the test, so the later
            // checks still run. It also needs the lambda to return void.
            ASSERT_EQ(got, bestC != nullptr) << "round " << r;
            // Only the distance is compared, since two colliders may be hit at the same distance
            // and either could be returned.
            if (got) {
                EXPECT_FLOAT_EQ(hit.distance, best) << "round " << r;
            }
            EXPECT_EQ(static_cast<int>(Physics::RaycastAll(ray, maxDist).size()), count) << "round " << r;
        }
    };
    auto checkOverlaps = [&](int rounds) {
        for (int r = 0; r < rounds; ++r) {
            const Vector3 c(pos(rng), pos(rng), 0);
            // Every fifth probe is ten times larger, with a radius from 2 to 30, so that it covers
            // many colliders at once.
            const float radius = size(rng) * (r % 5 == 0 ? 10.0f : 1.0f);
            const ColliderShape probe = ColliderShape::MakeSphere(Matrix4x4(1.0f), c, radius);
            std::vector<Collider*> expected;
            for (Collider* col : all)
                if (ColliderShape::Overlap(probe, col->worldShape())) expected.push_back(col);
            // Comparing vectors fixes the order too: the query must list colliders in order of
            // creation.
            EXPECT_EQ(Physics::OverlapSphere(c, radius), expected) << "round " << r;
        }
    };
    check(400);
    checkOverlaps(100);
    // Moves every seventh collider after queries have already run, so an index that kept old
    // positions would now miss them or find them in the wrong place. The ground is at index 300,
    // no multiple of 7, and stays put.
    for (size_t i = 0; i < all.size(); i += 7) all[i]->transform()->SetPosition(Vector3(pos(rng), pos(rng), 0));
    check(200);
    checkOverlaps(50);
}

}  // namespace
}  // namespace EngineTests

namespace EngineTests {
namespace {

TEST_F(WorldTest, ChangedTransformsAreListedOnceAndLeaveWhenDestroyed) {
    // Empties the list first, so that only changes made below are in it.
    Transform::TakeChanged();
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->transform()->SetPosition(Vector3(1, 0, 0));
    // Changes a second time before being destroyed, so neither a single nor a repeated entry for
    // it may remain.
    a->transform()->SetLocalScale(Vector3(2));
    b->transform()->SetLocalEulerAngles(Vector3(0, 0, 10));
    Object::DestroyImmediate(a);
    engine->Step(0.01f);  // releases the memory
    // New objects may take over the memory just released, where a stale pointer would pass for a
    // live transform. Each of them is destroyed at once and must leave no entry either.
    for (int i = 0; i < 100; ++i) Object::DestroyImmediate(GameObject::Create("Churn"));
    engine->Step(0.01f);
    const auto changed = Transform::TakeChanged();
    // Taking the list also clears it, which is why the second call finds it empty.
    EXPECT_EQ(changed, (std::vector<Transform*>{b->transform()}));
    EXPECT_TRUE(Transform::TakeChanged().empty());
}

}  // namespace
}  // namespace EngineTests

namespace EngineTests {
namespace {

// Moved subtrees are searched for colliders through the counts each transform keeps of the
// colliders below it: the counts follow enabling, re-parenting, copies and destruction, and a
// collider deep under a moved rig still follows it when the world holds many others.
TEST_F(WorldTest, CollidersBelowFollowTheTreeAndMovedRigsStillMoveTheirColliders) {
    // These boxes stand far from both rigs and only fill the world, so that moved colliders must
    // be found among many that did not move.
    for (int i = 0; i < 60; ++i) Box("Far" + std::to_string(i), Vector3(100.0f + 2.0f * static_cast<float>(i), 50, 0));
    // Builds a chain of four bones in which each parent first gets three loose children and then
    // the next bone. It returns the root and the last bone, so a collider put there is four levels
    // below the root.
    auto rig = [&](const char* name) {
        GameObject* root = GameObject::Create(name);
        Transform* t = root->transform();
        for (int depth = 0; depth < 4; ++depth) {
            for (int side = 0; side < 3; ++side) GameObject::Create("Loose", t);
            t = GameObject::Create("Bone", t)->transform();
        }
        return std::make_pair(root, t);
    };
    auto [a, aTip] = rig("RigA");
    auto [b, bTip] = rig("RigB");
    GameObject* tool = Box("Tool", Vector3(0), Vector3(1), 0, aTip);
    // The count takes in all levels, so root and tip both report 1. Child 0 is a loose node beside
    // the chain and reports 0.
    EXPECT_EQ(a->transform()->collidersBelow(), 1);
    EXPECT_EQ(aTip->collidersBelow(), 1);
    EXPECT_EQ(a->transform()->GetChild(0)->collidersBelow(), 0);
    RaycastHit hit;
    // The tool is never moved directly, only its root. The second position shows that the collider
    // also leaves the place where the first move put it.
    for (float x : {3.0f, -7.0f}) {
        a->transform()->SetPosition(Vector3(x, 0, 0));
        for (int i = 0; i < a->transform()->childCount(); ++i)  // the rig's loose nodes move too
            a->transform()->GetChild(i)->SetLocalEulerAngles(Vector3(0, 0, x));
        ASSERT_TRUE(Physics::Raycast(Ray(Vector3(x, 0, -10), Vector3(0, 0, 1)), hit)) << x;
        EXPECT_EQ(hit.collider(), tool->GetComponent<BoxCollider>());
    }

    // Passing false keeps the local position, so the tool jumps from x -7 to the tip of the other
    // rig at the origin. Had it kept its world position, moving that rig to 20 would leave it at
    // 13 and the ray below would miss.
    tool->transform()->SetParent(bTip, false);
    EXPECT_EQ(a->transform()->collidersBelow(), 0);
    EXPECT_EQ(b->transform()->collidersBelow(), 1);
    b->transform()->SetPosition(Vector3(20, 0, 0));
    EXPECT_TRUE(Physics::Raycast(Ray(Vector3(20, 0, -10), Vector3(0, 0, 1)), hit));
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(-7, 0, -10), Vector3(0, 0, 1)), hit));

    // An inactive collider is not counted, so the change has to reach each ancestor, and again
    // when it is switched back on.
    tool->SetActive(false);
    EXPECT_EQ(b->transform()->collidersBelow(), 0);
    tool->SetActive(true);
    EXPECT_EQ(b->transform()->collidersBelow(), 1);
    // The copy brings its own collider under the first rig, so both the copy and its new parent
    // must count 1 without the tool being touched.
    GameObject* copy = Object::Instantiate(*b, a->transform());
    EXPECT_EQ(a->transform()->collidersBelow(), 1);
    EXPECT_EQ(copy->transform()->collidersBelow(), 1);
    // Destroying the source must not lower the count that comes from the copy.
    Object::DestroyImmediate(b);
    EXPECT_EQ(a->transform()->collidersBelow(), 1);
    Object::DestroyImmediate(copy);
    EXPECT_EQ(a->transform()->collidersBelow(), 0);
    // Moving a rig with no colliders left must not bring back an old one at the origin, and the
    // first far box must still be found where it was made.
    a->transform()->SetPosition(Vector3(0));
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(0, 0, -10), Vector3(0, 0, 1)), hit));
    EXPECT_TRUE(Physics::Raycast(Ray(Vector3(100, 50, -10), Vector3(0, 0, 1)), hit));
}

}  // namespace
}  // namespace EngineTests
