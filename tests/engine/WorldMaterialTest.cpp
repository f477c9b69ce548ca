/*
 * Covers what decides how an object is drawn: material parameters, sharing of material assets,
 * renderers read from templates, and the list of draw items a camera gathers. A renderer refers to
 * a shared asset until its own material is asked for, which gives it a private instance. Cameras
 * then filter renderers by layer, state and view and sort what remains. The asset cache outlives a
 * single load, so the test that edits an asset clears the cache before and after.
 */
#include <nlohmann/json.hpp>

#include "WorldTestSupport.h"
#include "engine/world/Material.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"

namespace EngineTests {
namespace {

TEST_F(WorldTest, MaterialParametersByName) {
    Material m("Bar");
    EXPECT_FALSE(m.HasProperty("_Progress"));
    // A missing float reads as 0, so only HasProperty can tell an unset parameter from one set to
    // 0.
    EXPECT_EQ(m.GetFloat("_Progress"), 0.0f);
    m.SetFloat("_Progress", 0.75f);
    EXPECT_TRUE(m.HasProperty("_Progress"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Progress"), 0.75f);
    m.SetInt("_Count", 3);
    EXPECT_EQ(m.GetInt("_Count"), 3);
    // The two defaults differ: color() falls back to white, while GetColor of an unset name gives
    // clear.
    EXPECT_EQ(m.color(), Color::white());  // no _Color yet
    m.SetColor(Color(1, 0, 0, 0.5f));
    // SetColor without a name writes "_Color", which is why it can be read back by that name.
    EXPECT_EQ(m.GetColor("_Color"), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(m.GetColor("_Tint"), Color::clear());
    EXPECT_TRUE(m.HasColor("_Color"));
    // The typed checks tell the kinds apart: "_Color" exists as a colour but not as a float.
    EXPECT_FALSE(m.HasFloat("_Color"));
    m.SetFloat("_Huge", 1e30f);
    // An int ends near 2.1e9, and in C++ converting a float beyond its range is undefined, so the
    // getter must test the range before it casts.
    EXPECT_EQ(m.GetInt("_Huge"), 0);  // out of int range: no overflow
}

TEST_F(WorldTest, MaterialAssetsAreSharedAndRenderersMakeInstancesOnRequest) {
    // Starts from an empty cache so that the values below come from the asset and not from a
    // material changed earlier in the same process.
    Material::ClearCache();
    auto shared = Material::Load("Prefab/Material/Comp_1_1");
    ASSERT_NE(shared, nullptr);
    // The second load returns the same object, so a change made through one holder reaches the
    // others.
    EXPECT_EQ(Material::Load("Prefab/Material/Comp_1_1"), shared);
    EXPECT_EQ(shared->shader(), "Rock");
    EXPECT_FLOAT_EQ(shared->GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(shared->color(), Color(0.5f, 0.4f, 0.3f, 1));
    // A failed load gives null rather than a default material, so callers must check the result.
    EXPECT_EQ(Material::Load("Prefab/Material/Nope"), nullptr);
    EXPECT_EQ(Material::Load("../etc/passwd"), nullptr);

    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* ra = a->AddComponent<MeshRenderer>();
    auto* rb = b->AddComponent<MeshRenderer>();
    ra->SetSharedMaterial(shared);
    rb->SetSharedMaterial(shared);
    // Asking for material() gives this renderer a copy of its own, while sharedMaterial() only
    // looks. The copy is kept, so asking again returns the same pointer.
    Material* own = ra->material();
    EXPECT_TRUE(own->isInstance());
    EXPECT_EQ(own->name(), "Comp_1_1 (Instance)");
    EXPECT_EQ(ra->material(), own);  // made once
    // The asset holds 1.0 here; writing 0 to the instance must leave that value alone.
    own->SetFloat("_Progress", 0.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Progress"), 1.0f);
    EXPECT_EQ(rb->sharedMaterial(), shared);
    // The instance was copied before this change, so it keeps the old colour while rb, still on
    // the asset, turns red.
    shared->SetColor(Color::red());
    EXPECT_EQ(rb->color(), Color::red());                // sharers see the asset's change
    EXPECT_EQ(ra->color(), Color(0.5f, 0.4f, 0.3f, 1));  // the instance does not
    // The cached asset is red by now; dropping it makes the next load read the original colour
    // again.
    Material::ClearCache();
}

TEST_F(WorldTest, RenderersReadTemplatesAndCamerasGatherWhatTheyShow) {
    auto tpl =
        Template::FromJson("Test/Scene", nlohmann::json{{"name", "World"},
                                                        {"children",
                                                         {{{"name", "Ant"},
                                                           {"layer", "Ant"},
                                                           {"transform", {{"position", {0, 0, 0}}}},
                                                           {"components",
                                                            {{{"type", "SpriteRenderer"},
                                                              {"sprite", "Textures/Ant/ant_01"},
                                                              {"color", "#FF000080"},
                                                              {"flipX", true},
                                                              {"size", {2, 1}},
                                                              {"sortingOrder", 5}}}}},
                                                          {{"name", "Rock"},
                                                           {"layer", "Stone"},
                                                           {"transform", {{"position", {1, 0, 2}}}},
                                                           {"components",
                                                            {{{"type", "MeshRenderer"},
                                                              {"shape", "Circle"},
                                                              {"color", {0, 0, 1}},
                                                              {"material", {{"floats", {{"_Progress", 0.5}}}}}}}}},
                                                          {{"name", "Near"},
                                                           {"transform", {{"position", {0, 1, -1}}}},
                                                           {"components", {{{"type", "MeshRenderer"}}}}},
                                                          {{"name", "Far away"},
                                                           {"transform", {{"position", {500, 0, 0}}}},
                                                           {"components", {{{"type", "MeshRenderer"}}}}}}}});
    // The four children differ in layer, depth, sorting order and position, so each later step can
    // remove one of them for a single reason.
    GameObject* world = Object::Instantiate(tpl);
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* sprite = world->FindChild("Ant")->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    // The sprite path is split at its last slash into a folder and a name.
    EXPECT_EQ(sprite->spriteFolder(), "Textures/Ant");
    EXPECT_EQ(sprite->spriteName(), "ant_01");
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(sprite->color().a, 128.0f / 255.0f, 1e-6f);
    EXPECT_TRUE(sprite->flipX());
    // A size of two numbers gives a flat box with no depth, and flipping leaves the size positive.
    EXPECT_EQ(sprite->bounds().size(), Vector3(2, 1, 0));
    auto* rock = world->FindChild("Rock")->GetComponent<MeshRenderer>();
    EXPECT_EQ(rock->shape(), MeshRenderer::Shape::Circle);
    // The material is written inline as an object here, so its floats apply without an asset being
    // named.
    EXPECT_FLOAT_EQ(rock->sharedMaterial()->GetFloat("_Progress"), 0.5f);

    Camera* cam = MakeCamera("Cam", true, Vector3(0, 0, -10));
    cam->SetOrthographicSize(5);
    // Gathers afresh on each call, so a change to the scene shows in the next comparison. Rock at
    // z 2 is 12 from the camera and Near at z -1 is 9, so Rock comes first; Ant is 10 away but
    // comes last because of its sorting order 5. The view reaches only 10 units to each side,
    // which leaves out the object at x 500.
    auto names = [&] {
        std::vector<std::string> n;
        for (const DrawItem& d : cam->GatherDrawItems()) n.push_back(d.renderer->name());
        return n;
    };
    // Sorting order first, then far to near; the far-away one is outside the view.
    EXPECT_EQ(names(), (Seq{"Rock", "Near", "Ant"}));
    // The inverted mask keeps all layers except Stone, so Rock drops out while the others stay in
    // order.
    cam->SetCullingMask(~LayerMask::GetMask("Stone"));
    EXPECT_EQ(names(), (Seq{"Near", "Ant"}));
    sprite->SetEnabled(false);
    EXPECT_EQ(names(), (Seq{"Near"}));
    // The object is switched off here and the component above; either is enough to stop drawing.
    world->FindChild("Near")->SetActive(false);
    EXPECT_TRUE(names().empty());
}

TEST_F(WorldTest, BadRendererEntriesAreLogged) {
    auto tpl = Template::FromJson("Test/Bad",
                                  nlohmann::json{{"name", "Bad"},
                                                 {"components",
                                                  {{{"type", "MeshRenderer"}, {"shape", "Star"}},
                                                   {{"type", "SpriteRenderer"}, {"color", "red"}},
                                                   {{"type", "MeshRenderer"}, {"material", "Prefab/Material/Nope"}},
                                                   {{"type", "BoxCollider"}, {"size", "big"}},
                                                   {{"type", "Camera"}, {"cullingMask", {"NoLayer"}}}}}});
    GameObject* g = Object::Instantiate(tpl);
    // Bad entries do not stop the object from being made. Loading also goes on past each of them,
    // or the later messages would be absent.
    ASSERT_NE(g, nullptr);
    // The quotes are part of the searched text, so the message must name the offending key.
    EXPECT_TRUE(ErrorMentions("'shape'"));
    EXPECT_TRUE(ErrorMentions("'color'"));
    EXPECT_TRUE(ErrorMentions("Nope"));
    EXPECT_TRUE(ErrorMentions("'size'"));
    EXPECT_TRUE(ErrorMentions("'cullingMask'"));
}

}  // namespace
}  // namespace EngineTests
