/*
 * Builds GameObject trees from JSON templates and from live objects, then checks the tree, the
 * component values and the logged messages. Test/... paths name stored templates, while tests that
 * need a special shape build one with Template::FromJson. SetUp registers the Counter types before
 * a test body runs, because templates name components by their registered type. Bad input is
 * expected to leave a usable result or null, plus a logged error that ErrorMentions can find.
 */
#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace EngineTests {
namespace {

class Counter : public Behaviour {
public:
    int value = 0;
    int awakes = 0;
    // A missing key leaves value as it was. If the key holds a string, nlohmann's value() throws
    // instead of using the default.
    void ReadProperties(const nlohmann::json& p) override { value = p.value("value", value); }

protected:
    void Awake() override { ++awakes; }
};

// Copies its live state instead of re-reading its template entry.
class LiveCounter : public Counter {
public:
    // The copy constructor takes value along, and awakes with it.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LiveCounter>(*this); }
};

class TemplateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ComponentRegistry::Register<Counter>("Counter");
        ComponentRegistry::Register<LiveCounter>("LiveCounter");
    }
    // Lists values in component order. LiveCounter derives from Counter, so its values are
    // included.
    static std::vector<int> Values(GameObject* g) {
        std::vector<int> v;
        for (Counter* c : g->GetComponents<Counter>()) v.push_back(c->value);
        return v;
    }
};

TEST_F(TemplateTest, InstanceIsNamedCloneAndCarriesTheWholeTree) {
    GameObject* ant = Object::Instantiate("Test/Ant");
    ASSERT_NE(ant, nullptr);
    EXPECT_EQ(ant->name(), "Ant(Clone)");
    EXPECT_EQ(ant->tag(), "Ant");
    EXPECT_EQ(ant->layer(), 8);
    EXPECT_EQ(Values(ant), (std::vector<int>{3, 7}));
    auto counters = ant->GetComponents<Counter>();
    EXPECT_TRUE(counters[0]->isActiveAndEnabled());
    EXPECT_FALSE(counters[1]->enabled());
    EXPECT_EQ(counters[1]->awakes, 1);  // woken although disabled
    // templateData points at the JSON entry the component was read from, which stays available
    // after loading.
    EXPECT_EQ(counters[0]->templateData()->at("value"), 3);

    GameObject* start = ant->FindChild("SpecialPoints/Ant/AntStartPoint");
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->activeInHierarchy());
    const Vector3 p = start->transform()->position();  // yaw 90 and scale 2 of the root
    EXPECT_NEAR(p.x, 11.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    EXPECT_EQ(GameObject::Find("Ant(Clone)/Body"), ant->FindChild("Body"));
    EXPECT_EQ(GameObject::Find("Ant(Clone)/SpecialPoints/Ant"), nullptr);  // inactive
    EXPECT_TRUE(errors.empty());
}

TEST_F(TemplateTest, InstantiateUnderParentAtWorldPose) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({0, 10, 0});
    // The pose given is in world space: at world height 5 under a holder at height 10 the local
    // height is -5.
    GameObject* ant =
        Object::Instantiate(Template::Load("Test/Ant"), Vector3(5, 5, 5), Math3D::Identity(), holder->transform());
    ASSERT_NE(ant, nullptr);
    EXPECT_EQ(ant->transform()->parent(), holder->transform());
    EXPECT_NEAR(ant->transform()->position().y, 5.0f, 1e-5f);
    EXPECT_NEAR(ant->transform()->localPosition().y, -5.0f, 1e-5f);
    EXPECT_EQ(holder->FindChild("Ant(Clone)"), ant);
}

TEST_F(TemplateTest, NestedReferencesTakeOverridesAndSkipMissingOnes) {
    GameObject* room = Object::Instantiate("Test/Room");
    ASSERT_NE(room, nullptr);
    // Only two children: the reference that can't be loaded leaves no empty object behind.
    ASSERT_EQ(room->transform()->childCount(), 2);
    GameObject* worker = room->FindChild("Worker");
    ASSERT_NE(worker, nullptr);
    // An override replaces only the value it names: position comes from the reference, scale from
    // the referenced template.
    EXPECT_EQ(worker->transform()->localPosition(), Vector3(0, 3, 0));
    EXPECT_EQ(worker->transform()->localScale(), Vector3(2));  // not overridden
    EXPECT_NE(worker->FindChild("SpecialPoints/Ant/AntStartPoint"), nullptr);
    GameObject* second = room->transform()->GetChild(1)->gameObject();
    // The "(Clone)" suffix goes to the root of an instance, not to templates nested in it.
    EXPECT_EQ(second->name(), "Ant");
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(ErrorMentions("Test/Missing"));
}

TEST_F(TemplateTest, ReferenceCycleIsCutAndLogged) {
    GameObject* a = Object::Instantiate("Test/CycleA");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->FindChild("CycleB/Leaf"), nullptr);
    // The one child is Leaf; the reference back to CycleA adds nothing.
    EXPECT_EQ(a->FindChild("CycleB")->transform()->childCount(), 1);
    EXPECT_TRUE(ErrorMentions("cycle"));
    EXPECT_TRUE(ErrorMentions("Test/CycleA -> Test/CycleB -> Test/CycleA"));
}

// One row: a path to instantiate and a text that the logged error must contain.
struct BadTemplateCase {
    const char* path;
    const char* mention;
};

class BadTemplate : public TemplateTest, public ::testing::WithParamInterface<BadTemplateCase> {};

TEST_P(BadTemplate, GivesNullAndNamesTheFile) {
    EXPECT_EQ(Object::Instantiate(GetParam().path), nullptr);
    // On failure the first logged error is printed, or "no error" when there was none; front() on
    // an empty list would be undefined.
    EXPECT_TRUE(ErrorMentions(GetParam().mention)) << (errors.empty() ? "no error" : errors.front());
}

// The first two paths are well formed but give no template, being absent or not JSON. The last two
// are refused for their form: one climbs out of the folder, the other is empty.
INSTANTIATE_TEST_SUITE_P(Cases, BadTemplate,
                         ::testing::Values(BadTemplateCase{"Test/Nope", "Test/Nope"},
                                           BadTemplateCase{"Test/Broken", "Broken.json is not valid JSON"},
                                           BadTemplateCase{"../Text/Table", "not a valid template path"},
                                           BadTemplateCase{"", "not a valid template path"}));

TEST_F(TemplateTest, BadEntriesAreLoggedAndSkipped) {
    GameObject* g = Object::Instantiate("Test/Unknown");
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(ErrorMentions("unknown component type 'NoSuchThing'"));
    EXPECT_TRUE(ErrorMentions("component 'Counter'"));
    EXPECT_TRUE(ErrorMentions("[x, y, z]"));
    EXPECT_TRUE(ErrorMentions("'layer'"));
    EXPECT_TRUE(ErrorMentions("'children'"));
    // Bad entries don't stop the reading: two Counters still arrive, and the checks below find
    // position and layer at their defaults.
    EXPECT_EQ(Values(g), (std::vector<int>{0, 2}));
    EXPECT_EQ(g->transform()->localPosition(), Vector3(0));
    EXPECT_EQ(g->layer(), 0);
}

TEST_F(TemplateTest, DeepNestingIsCutNotOverflowed) {
    nlohmann::json node = {{"name", "leaf"}};
    // Each pass wraps the node so far as the only child of a new one, which puts the leaf 200
    // levels below the root. json::array makes it certain that the braces mean a list with one
    // element.
    for (int i = 0; i < 200; ++i) node = {{"name", "n"}, {"children", nlohmann::json::array({node})}};
    GameObject* g = Object::Instantiate(Template::FromJson("Gen/Deep", node));
    // The tree is cut at the depth limit, but the part above it is still returned.
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(ErrorMentions("nested deeper"));
}

// Adds one field to Transform and carries it on both ways it can arrive: read from JSON and copied
// from another transform.
class WideTransform : public Transform {
public:
    float width = 0;
    void ReadProperties(const nlohmann::json& p) override {
        // The base call reads the pose; without it a template's position would be lost for this
        // type.
        Transform::ReadProperties(p);
        width = p.value("width", width);
    }
    void CopyFrom(const Transform& other) override {
        Transform::CopyFrom(other);
        // The source may be a plain Transform, which has no width; the cast then gives null and
        // width stays as it is.
        if (auto* w = dynamic_cast<const WideTransform*>(&other)) width = w->width;
    }
};

TEST_F(TemplateTest, DerivedTransformsComeFromTheTransformType) {
    ComponentRegistry::Register<WideTransform>("WideTransform");
    // The "type" key inside "transform" picks the registered class; the other keys there are its
    // properties.
    auto tpl = Template::FromJson(
        "Gen/Wide", {{"name", "W"}, {"transform", {{"type", "WideTransform"}, {"width", 5}, {"position", {1, 0, 0}}}}});
    GameObject* g = Object::Instantiate(tpl);
    auto* wt = dynamic_cast<WideTransform*>(g->transform());
    ASSERT_NE(wt, nullptr);
    EXPECT_EQ(wt->width, 5.0f);
    EXPECT_EQ(g->GetComponentByTypeName("WideTransform"), wt);
    auto* copied = dynamic_cast<WideTransform*>(Object::Instantiate(*g)->transform());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->width, 5.0f);
    // A transform can also be handed over ready made, without going through the registry.
    GameObject* made = GameObject::Create("M", nullptr, std::make_unique<WideTransform>());
    EXPECT_NE(dynamic_cast<WideTransform*>(made->transform()), nullptr);
    EXPECT_EQ(made->GetComponentByTypeName("Counter"), nullptr);
    // The registry is static, so the entry would otherwise stay for later tests.
    ComponentRegistry::Unregister("WideTransform");
}

TEST_F(TemplateTest, TemplatesAreCachedUntilCleared) {
    auto a = Template::Load("Test/Ant");
    // Slashes at either end are dropped before the cache is asked, so both spellings give the same
    // template.
    EXPECT_EQ(Template::Load("/Test/Ant/"), a);
    Template::ClearCache();
    EXPECT_NE(Template::Load("Test/Ant"), a);
}

TEST_F(TemplateTest, CopyOfAnObjectKeepsItsStateAndRereadsPlainComponents) {
    GameObject* ant = Object::Instantiate("Test/Ant");
    ant->transform()->SetPosition({4, 4, 4});
    // This and the new position exist only on the live object, so finding them in the copy shows
    // that they were not taken from the template.
    ant->FindChild("Body")->SetActive(false);
    ant->GetComponent<Counter>()->value = 42;
    ant->AddComponent<LiveCounter>()->value = 42;
    ant->AddComponent<Probe>();  // not registered: left out with a warning
    GameObject* copy = Object::Instantiate(*ant);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Ant(Clone)(Clone)");
    EXPECT_EQ(copy->transform()->position(), Vector3(4, 4, 4));
    // The first Counter was set to 42 but reads 3 again from its template entry. LiveCounter's own
    // Clone keeps its 42.
    EXPECT_EQ(Values(copy), (std::vector<int>{3, 7, 42}));
    EXPECT_FALSE(copy->FindChild("Body")->activeSelf());
    EXPECT_NE(copy->FindChild("SpecialPoints/Ant/AntStartPoint"), nullptr);
    EXPECT_EQ(copy->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(copy->tag(), "Ant");
    EXPECT_EQ(copy->scene(), ant->scene());
}

TEST_F(TemplateTest, AssetsLoadTextByFolderAndName) {
    // Names are given without an extension and the text comes back unchanged, final newline
    // included. value_or turns a failed load into a failed comparison.
    EXPECT_EQ(Assets::LoadText("Text", "Table").value_or(""), "{\"rows\": [1, 2, 3]}\n");
    EXPECT_EQ(Assets::LoadText("Text", "Note").value_or(""), "plain note");
    EXPECT_EQ(Assets::LoadText("Text", "Blob").value_or(""), "raw");
    EXPECT_FALSE(Assets::LoadText("Text", "Absent"));
    EXPECT_FALSE(Assets::LoadText("../engine", "DebugTest.cpp"));
    EXPECT_FALSE(Assets::LoadText("/etc", "passwd"));
    // One error for each refused load above: an absent name, a folder that climbs upwards and an
    // absolute folder.
    EXPECT_EQ(errors.size(), 3u);
}

}  // namespace
}  // namespace EngineTests
