/*
 * Checks transforms: how world values follow from the chain of parents, what re-parenting keeps,
 * how objects and components are found in the tree, and how poses are read from JSON. Ordinary
 * results are compared through Near, with a tolerance. Where a shortcut or a kept value must equal
 * the full calculation, the expected value is worked out in the test and compared exactly, often
 * as raw bits. Several tests run a table of changes on one shared tree, so the rows depend on
 * their order.
 */
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <glm/gtc/epsilon.hpp>
#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"

namespace EngineTests {
namespace {

class TransformTest : public EngineTest {};

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    // Each component must differ by less than eps, an absolute bound. A NaN on either side fails,
    // since comparisons with NaN are false.
    if (glm::all(glm::epsilonEqual(a, b, eps))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

TEST_F(TransformTest, WorldValuesComposeThroughParents) {
    Transform* p = GameObject::Create("P")->transform();
    Transform* c = GameObject::Create("C", p)->transform();
    p->SetLocalPosition({10, 0, 0});
    p->SetLocalEulerAngles({0, 90, 0});
    p->SetLocalScale({2, 2, 2});
    c->SetLocalPosition({0, 0, 1});
    // Yaw 90 turns +Z into +X; scale 2 doubles the offset.
    EXPECT_TRUE(Near(c->position(), {12, 0, 0}));
    // Scales multiply down the chain: 2 from the parent times the child's own 1.
    EXPECT_TRUE(Near(c->lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(p->InverseTransformPoint(c->position()), {0, 0, 1}));
    EXPECT_TRUE(Near(c->forward(), {1, 0, 0}));
    c->SetPosition({10, 4, 0});
    // The world point is 4 above the parent. The yaw leaves Y alone and dividing by the scale of 2
    // gives a local height of 2.
    EXPECT_TRUE(Near(c->localPosition(), {0, 2, 0}));
    // The fourth component is 1 so that the matrix's translation applies; with 0 only rotation and
    // scale would.
    const Vector3 viaMatrix = Vector3(p->localToWorldMatrix() * Vector4(0, 0, 1, 1));
    EXPECT_TRUE(Near(viaMatrix, p->TransformPoint({0, 0, 1})));
}

// The world position is kept between asks; every change up the chain must show at once.
TEST_F(TransformTest, KeptWorldPositionFollowsEveryChangeUpTheChain) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    GameObject* c = GameObject::Create("C", b->transform());
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetLocalPosition({100, 0, 0});
    Transform* t = c->transform();
    t->SetLocalPosition({1, 0, 0});
    // Works the position out again through the parent, as the reference for the kept value. It
    // needs a parent, so it can't be called once the object is at the root.
    const auto fresh = [&] { return t->parent()->TransformPoint(t->localPosition()); };
    // The rows run in this order on the same objects, each starting from what the last one left.
    // "The old grandparent moves" is a change without effect only because the row before took b
    // out from under a.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"an unrelated object", [&] { other->transform()->SetLocalPosition({5, 5, 5}); }},
        {"the grandparent moves", [&] { a->transform()->SetLocalPosition({0, 3, 0}); }},
        {"the grandparent turns", [&] { a->transform()->SetLocalEulerAngles({0, 90, 0}); }},
        {"the parent scales", [&] { b->transform()->SetLocalScale({2, 2, 2}); }},
        {"itself", [&] { t->SetLocalPosition({0, 0, 2}); }},
        {"the parent is re-parented", [&] { b->transform()->SetParent(other->transform(), false); }},
        {"the old grandparent moves", [&] { a->transform()->SetLocalPosition({9, 9, 9}); }},
        {"the new grandparent turns", [&] { other->transform()->SetLocalEulerAngles({0, 45, 0}); }},
        {"it moves to the root", [&] { t->SetParent(nullptr, true); }},
    };
    for (const auto& [what, change] : changes) {
        (void)t->position();  // keep it
        // The value was already asked for just above, so this read goes through the kept value
        // that the change must then make stale.
        const Vector3 before = t->position();
        change();
        const Vector3 now = t->position();
        // At the root there is no parent to go through, and the local position is the world
        // position.
        const Vector3 want = t->parent() ? fresh() : t->localPosition();
        EXPECT_EQ(now, want) << what;  // bit for bit what the chain gives
        const std::string_view w = what;
        // The comparison needs string_view: == on two const char* would compare addresses, not
        // text.
        if (w == "nothing" || w == "an unrelated object" || w == "the old grandparent moves" ||
            w == "it moves to the root")  // keeping its world position
            EXPECT_EQ(now, before) << what;
        else
            EXPECT_NE(now, before) << what;
    }
}

// Points through transforms that neither turn nor scale take a short way; it must give the
// bits the full product gives, odd values included.
TEST_F(TransformTest, PointsThroughPlainTransformsGetTheBitsOfTheFullProduct) {
    Transform* p = GameObject::Create("P")->transform();
    Transform* c = GameObject::Create("C", p)->transform();
    // Only positions are set, so rotation and scale stay at identity and one, the case in which
    // the short way applies. The zeros of both signs are there because -0 + 0 gives +0.
    p->SetLocalPosition({0.1f, -3.0f, 0.0f});
    c->SetLocalPosition({2.5f, 0.0f, -0.0f});
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // Besides ordinary points these are zeros of both signs, numbers too small for a normal float
    // (1e-40), infinity and NaN. Infinity matters because the rotation multiplies it by zero,
    // which gives NaN, so merely adding the positions would give other bits.
    const Vector3 points[] = {{1.5f, -2.0f, 7.0f}, {0.0f, 0.0f, 0.0f}, {-0.0f, 0.0f, -0.0f}, {-2.5f, 3.0f, 0.0f},
                              {1e-40f, -1e-40f, 0.0f}, {inf, 1.0f, 0.0f}, {nan, 0.0f, 1.0f}, {0.1f, 3.0f, -0.0f}};
    // Comparing as integers tells -0 from +0 and lets a NaN equal itself, neither of which float
    // comparison does. memcpy reads the bits without breaking aliasing rules.
    const auto bits = [](const Vector3& v) {
        std::array<std::uint32_t, 3> out{};
        std::memcpy(out.data(), &v, sizeof v);
        return out;
    };
    for (const Vector3& v : points) {
        // The full product goes from the inside out: scale, turn, then move, first by the child
        // and then by the parent.
        const Vector3 inP = c->localPosition() + c->localRotation() * (c->localScale() * v);
        const Vector3 full = p->localPosition() + p->localRotation() * (p->localScale() * inP);
        EXPECT_EQ(bits(c->TransformPoint(v)), bits(full)) << v.x << " " << v.y << " " << v.z;
        // The way back undoes the parent first and then the child, each in reverse: subtract the
        // position, turn back, divide by the scale.
        const Vector3 backP = glm::inverse(p->localRotation()) * (v - p->localPosition()) / p->localScale();
        const Vector3 back = glm::inverse(c->localRotation()) * (backP - c->localPosition()) / c->localScale();
        EXPECT_EQ(bits(c->InverseTransformPoint(v)), bits(back)) << v.x << " " << v.y << " " << v.z;
    }
}

// Rotations set are made unit length; one already of length exactly one is kept as given, and
// every other one gets the bits of the division by its length (or no turn when it has none).
TEST_F(TransformTest, RotationsSetGetTheBitsOfTheirNormalisedValue) {
    Transform* t = GameObject::Create("T")->transform();
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // The constructor takes w first, so (1, 0, 0, 0) is no turn. Two entries have a length that
    // floats can't give: the square of 1e-30 underflows to 0, and the square of 1e20 overflows to
    // infinity. Both must end as no turn, like the zero, infinite and NaN entries.
    std::vector<Quaternion> turns = {Quaternion(1, 0, 0, 0),   Quaternion(-1, 0, 0, 0),  Quaternion(0, -0.0f, 0, 1),
                                     Quaternion(2, 0, 0, 0),   Quaternion(0.5f, 0.5f, 0.5f, 0.49f),
                                     Quaternion(1e-30f, 0, 0, 0), Quaternion(0, 0, 0, 0), Quaternion(inf, 0, 0, 0),
                                     Quaternion(nan, 0, 0, 1), Quaternion(1e20f, 1e20f, 0, 0)};
    // Two full turns each way in steps of 7 degrees, about a plain axis and a slanted one, give
    // many lengths that are one or very nearly one.
    for (int deg = -720; deg <= 720; deg += 7) {
        turns.push_back(Math3D::AngleAxis(static_cast<float>(deg), Vector3(0, 0, 1)));
        turns.push_back(Math3D::AngleAxis(static_cast<float>(deg) * 0.37f, glm::normalize(Vector3(1, 2, 3))));
    }
    const auto bits = [](const Quaternion& q) {
        std::array<std::uint32_t, 4> out{};
        std::memcpy(out.data(), &q, sizeof q);
        return out;
    };
    for (const Quaternion& q : turns) {
        const float len = glm::length(q);
        // A NaN length fails len > 0 and so also falls to identity.
        const Quaternion want = len > 0.0f && std::isfinite(len) ? q / len : Quaternion(1, 0, 0, 0);
        t->SetLocalRotation(q);
        EXPECT_EQ(bits(t->localRotation()), bits(want)) << q.w << " " << q.x << " " << q.y << " " << q.z;
        // The object has no parent, so its world rotation is its local one and the same bits are
        // expected.
        t->SetRotation(q);
        EXPECT_EQ(bits(t->localRotation()), bits(want)) << q.w << " " << q.x << " " << q.y << " " << q.z;
    }
}

// A subtree's stamp moves with every child that joins or leaves anywhere in it, and with
// nothing else: not a move, a turn or a reordering, and not a change outside it.
TEST_F(TransformTest, TreeStampFollowsChildrenComingAndGoingAnywhereBelow) {
    Transform* root = GameObject::Create("Root")->transform();
    Transform* mid = GameObject::Create("Mid", root)->transform();
    Transform* leaf = GameObject::Create("Leaf", mid)->transform();
    Transform* side = GameObject::Create("Side", root)->transform();
    Transform* away = GameObject::Create("Away")->transform();
    // Filled by the row that creates a child under the leaf and used by the rows after it, so
    // those can't be moved ahead of it. The lambdas hold it by reference and see the new value.
    GameObject* spare = nullptr;
    // The flag in each row says whether the root's stamp must move.
    const std::vector<std::tuple<const char*, std::function<void()>, bool>> changes = {
        {"a leaf moved and turned", [&] {
             leaf->SetLocalPosition({1, 2, 3});
             leaf->SetLocalEulerAngles({0, 0, 30});
         }, false},
        {"children reordered", [&] { side->SetSiblingIndex(0); }, false},
        {"a child outside", [&] { GameObject::Create("Other", away); }, false},
        {"a child under the leaf", [&] { spare = GameObject::Create("New", leaf); }, true},
        {"that child moved to a side branch", [&] { spare->transform()->SetParent(side, false); }, true},
        {"that child moved out of the tree", [&] { spare->transform()->SetParent(away, false); }, true},
        {"a node of the tree moved back in", [&] { spare->transform()->SetParent(mid, false); }, true},
        {"a node destroyed", [&] { Object::DestroyImmediate(spare); }, true},
        {"a branch destroyed with its leaf", [&] { Object::DestroyImmediate(mid->gameObject()); }, true},
    };
    for (const auto& [what, change, moves] : changes) {
        const std::uint64_t before = root->treeStamp();
        change();
        // Only growth is required, not a step of one.
        if (moves)
            EXPECT_GT(root->treeStamp(), before) << what;
        else
            EXPECT_EQ(root->treeStamp(), before) << what;
    }
}

struct EulerCase {
    Vector3 in;
};

// Turns angles into a quaternion and back, then checks that the result is the same turn.
class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ToEulerInvertsEuler) {
    const Vector3 in = GetParam().in;
    const Quaternion q = Math3D::Euler(in);
    const Quaternion back = Math3D::Euler(Math3D::ToEuler(q));
    // q and -q are the same turn, so a dot product of either 1 or -1 counts as equal. The angles
    // themselves are not compared with the input, since -20 can't come back as -20 from a range
    // that starts at 0.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f);
    const Vector3 e = Math3D::ToEuler(q);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(e[i], 0.0f);
        // The upper end is open: a full turn must come back as 0, not as 360.
        EXPECT_LT(e[i], 360.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{30, 45, 60}}, EulerCase{{-20, 200, 10}},
                                           EulerCase{{80, -170, 359}}, EulerCase{{0, 90, 0}}));

// The order matters: with yaw first, +X would go to -Z and the roll about Z would leave it there.
TEST(Math3DTest, EulerAppliesZThenXThenY) {
    // Roll 90 then yaw 90: +X goes to +Y under roll, and +Y stays under yaw.
    EXPECT_TRUE(Near(Math3D::Euler(0, 90, 90) * Vector3(1, 0, 0), {0, 1, 0}));
    // The result is in degrees, with values up to 30, so the tolerance is wider than the default.
    EXPECT_TRUE(Near(Math3D::ToEuler(Math3D::Euler(10, 20, 30)), {10, 20, 30}, 1e-3f));
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    Transform* c = GameObject::Create("C")->transform();
    a->SetPosition({5, 0, 0});
    a->SetLocalScale({2, 2, 2});
    b->SetPosition({1, 1, 1});
    c->SetPosition({1, 1, 1});
    // Keeping the world pose means new local values: position (1 - 5) / 2 = -2 along X, and a
    // scale of 0.5 to cancel the parent's 2.
    b->SetParent(a, true);
    EXPECT_TRUE(Near(b->position(), {1, 1, 1}));
    EXPECT_TRUE(Near(b->lossyScale(), {1, 1, 1}));
    // Here the local values stay and the world pose changes: 5 + 2 * 1 = 7 along X, and 2 * 1 = 2
    // along the others.
    c->SetParent(a, false);
    EXPECT_TRUE(Near(c->localPosition(), {1, 1, 1}));
    EXPECT_TRUE(Near(c->position(), {7, 2, 2}));
    EXPECT_EQ(a->childCount(), 2);
    EXPECT_EQ(c->GetSiblingIndex(), 1);
    c->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), c);
    // An index past the end gives null.
    EXPECT_EQ(a->GetChild(5), nullptr);
    // Without the second argument the world pose is kept, as the last check shows.
    b->SetParent(nullptr);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_TRUE(Near(b->position(), {1, 1, 1}));
}

TEST_F(TransformTest, ParentingIntoOwnSubtreeIsRefused) {
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B", a)->transform();
    a->SetParent(b);
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    // Each refused call logs one error and leaves both parents as they were.
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(TransformTest, ReparentUnderInactiveParentDeactivates) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* g = GameObject::Create("G");
    g->AddComponent<Probe>();
    // Empties the record of what adding the probe caused, so that the final check sees only the
    // calls due to re-parenting.
    Take();
    g->transform()->SetParent(off->transform());
    EXPECT_FALSE(g->activeInHierarchy());
    g->transform()->SetParent(nullptr);
    EXPECT_TRUE(g->activeInHierarchy());
    // Moving under an inactive parent disables the component and moving out enables it again. The
    // object's own active flag is never touched.
    EXPECT_EQ(Take(), (Seq{"G.OnDisable", "G.OnEnable"}));
}

TEST_F(TransformTest, FindFollowsSlashPathsThroughInactiveChildren) {
    GameObject* root = GameObject::Create("World");
    GameObject* sp = GameObject::Create("SpecialPoints", root->transform());
    GameObject* ant = GameObject::Create("Ant", sp->transform());
    GameObject* start = GameObject::Create("AntStartPoint", ant->transform());
    ant->SetActive(false);
    EXPECT_EQ(root->transform()->Find("SpecialPoints/Ant/AntStartPoint"), start->transform());
    EXPECT_EQ(root->FindChild("SpecialPoints/Ant"), ant);
    EXPECT_EQ(root->transform()->Find("SpecialPoints/Nope"), nullptr);
    // An empty path names the transform the search starts from.
    EXPECT_EQ(root->transform()->Find(""), root->transform());
    EXPECT_EQ(start->path(), "World/SpecialPoints/Ant/AntStartPoint");
    // The global lookup sees active objects only.
    EXPECT_EQ(GameObject::Find("World/SpecialPoints"), sp);
    // A leading slash makes no difference to the global lookup.
    EXPECT_EQ(GameObject::Find("/World/SpecialPoints"), sp);
    EXPECT_EQ(GameObject::Find("World/SpecialPoints/Ant/AntStartPoint"), nullptr);
    ant->SetActive(true);
    EXPECT_EQ(GameObject::Find("World/SpecialPoints/Ant/AntStartPoint"), start);
    // A bare name is matched at any depth, while a path with a slash has to begin at a root
    // object.
    EXPECT_EQ(GameObject::Find("AntStartPoint"), start);
    EXPECT_EQ(GameObject::Find("SpecialPoints/Ant"), nullptr);  // not a root path
}

struct Marker : Behaviour {};
// Derives from Marker so that a lookup for Marker must find it too, while a lookup for OtherMarker
// must pass plain Markers by.
struct OtherMarker : Marker {};

TEST_F(TransformTest, ComponentLookupsUpAndDownTheTree) {
    GameObject* p = GameObject::Create("P");
    GameObject* a = GameObject::Create("A", p->transform());
    GameObject* a1 = GameObject::Create("A1", a->transform());
    GameObject* b = GameObject::Create("B", p->transform());
    Marker* ma1 = a1->AddComponent<Marker>();
    OtherMarker* mb = b->AddComponent<OtherMarker>();
    Marker* mp = p->AddComponent<Marker>();
    // The search starts with the object itself and only then goes down.
    EXPECT_EQ(p->GetComponentInChildren<Marker>(), mp);
    EXPECT_EQ(a->GetComponentInChildren<Marker>(), ma1);
    EXPECT_EQ(p->GetComponentInChildren<OtherMarker>(), mb);
    // The order is that of the tree, parent before children and siblings in turn, not the order of
    // adding: mp was added last but comes first.
    EXPECT_EQ(p->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{mp, ma1, mb}));
    // Upward searches see the object and its ancestors only; the OtherMarker sits on a
    // neighbouring branch.
    EXPECT_EQ(a1->GetComponentInParent<OtherMarker>(), nullptr);
    EXPECT_EQ(ma1->GetComponentInParent<Marker>(), ma1);
    EXPECT_EQ(a->GetComponentInParent<Marker>(), mp);
    a->SetActive(false);
    // With A inactive, the marker on A1 below it is left out unless inactive objects are asked
    // for.
    EXPECT_EQ(p->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{mp, mb}));
    EXPECT_EQ(p->GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{mp, ma1, mb}));
    EXPECT_EQ(Object::FindObjectOfType<OtherMarker>(), mb);
    // The global search skips inactive objects too: two of the three markers remain.
    EXPECT_EQ(Object::FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(p->GetComponent<Transform>(), p->transform());
    EXPECT_EQ(ma1->GetComponent<Transform>(), a1->transform());
}

TEST_F(TransformTest, TagsAndLayers) {
    GameObject* g = GameObject::Create("G");
    g->SetTag("Ant");
    g->SetLayer(8);
    GameObject* h = GameObject::Create("H", g->transform());
    h->SetTag("Ant");
    // Both objects carry the tag; the single lookup gives the parent, which was created first.
    EXPECT_EQ(GameObject::FindWithTag("Ant"), g);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Ant").size(), 2u);
    EXPECT_TRUE(h->CompareTag("Ant"));
    EXPECT_EQ(g->layer(), 8);
}

}  // namespace
}  // namespace EngineTests

namespace EngineTests {
namespace {

// One JSON text and the pose it must give. When throws is set, the three vectors are not looked
// at.
struct ReadCase {
    const char* json;
    bool throws;
    Vector3 position;
    // The rotation is checked by where it points +Z, so a roll about that axis would not show.
    Vector3 forward;
    Vector3 scale;
};

class TransformRead : public EngineTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(TransformRead, ReadsPoseOrRefusesIt) {
    const ReadCase& c = GetParam();
    Transform* t = GameObject::Create("T")->transform();
    const auto props = nlohmann::json::parse(c.json);
    if (c.throws) {
        // Any exception type will do; the row only says that the input is refused.
        EXPECT_ANY_THROW(t->ReadProperties(props));
        return;
    }
    t->ReadProperties(props);
    EXPECT_TRUE(Near(t->localPosition(), c.position));
    EXPECT_TRUE(Near(t->forward(), c.forward));
    EXPECT_TRUE(Near(t->localScale(), c.scale));
}

// Missing keys leave the default pose. A rotation of three numbers is read as angles in degrees,
// one of four as a quaternion, and a single number for scale goes to all three axes. 1e39 is a
// valid JSON number but beyond the largest float, about 3.4e38, so it must throw instead of
// becoming infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformRead,
    ::testing::Values(
        ReadCase{R"({})", false, {0, 0, 0}, {0, 0, 1}, {1, 1, 1}},
        ReadCase{R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [1, 2, 3]})",
                 false,
                 {1, 2, 3},
                 {1, 0, 0},
                 {1, 2, 3}},
        ReadCase{R"({"rotation": [0, 0.7071068, 0, 0.7071068], "scale": 3})", false, {0, 0, 0}, {1, 0, 0}, {3, 3, 3}},
        ReadCase{R"({"rotation": [0, 0, 0, 0]})", false, {0, 0, 0}, {0, 0, 1}, {1, 1, 1}},
        ReadCase{R"({"position": [1, "a", 3]})", true, {}, {}, {}},
        ReadCase{R"({"position": [1e39, 0, 0]})", true, {}, {}, {}}, ReadCase{R"({"scale": [1, 2]})", true, {}, {}, {}},
        ReadCase{R"([1, 2, 3])", true, {}, {}, {}}));

// Dividing by the zero length would give NaN in each component; identity keeps forward at +Z.
TEST_F(TransformTest, ZeroQuaternionBecomesIdentity) {
    Transform* t = GameObject::Create("T")->transform();
    t->SetRotation(Quaternion(0, 0, 0, 0));
    EXPECT_TRUE(Near(t->forward(), {0, 0, 1}));
}

}  // namespace
}  // namespace EngineTests
