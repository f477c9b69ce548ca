/*
 * Checks when ObjectRef handles become null: at the end of the frame, at once, or after a delay in
 * game time. Handles are taken before the destroy call and tested on both sides of the moment it
 * takes effect. The last test shows that destroying a Transform by itself is refused and reported
 * as one error.
 */
#include "EngineTestSupport.h"
#include "engine/object/ObjectRef.h"

namespace EngineTests {
namespace {

class ObjectRefTest : public EngineTest {};

TEST_F(ObjectRefTest, DeferredDestroyClearsHandlesAtTheEndOfTheFrame) {
    GameObject* g = GameObject::Create("G");
    GameObject* child = GameObject::Create("C", g->transform());
    Probe* p = g->AddComponent<Probe>();
    ObjectRef<GameObject> rg(g), rc(child);
    ObjectRef<Probe> rp(p);
    // A handle to the base type, made from the derived one, must clear along with it.
    ObjectRef<Behaviour> rb(rp);
    Object::Destroy(g);
    EXPECT_TRUE(rg);
    EXPECT_EQ(rp.get(), p);
    engine->Step(0.02f);
    EXPECT_FALSE(rg);
    EXPECT_FALSE(rc);
    EXPECT_EQ(rp.get(), nullptr);
    EXPECT_EQ(rb, nullptr);
    EXPECT_EQ(engine->CountGameObjects(), 0u);
}

TEST_F(ObjectRefTest, DestroyImmediateClearsHandlesAtOnce) {
    GameObject* g = GameObject::Create("G");
    Probe* p = g->AddComponent<Probe>();
    ObjectRef<Probe> rp(p);
    ObjectRef<GameObject> rg(g);
    Object::DestroyImmediate(p);
    EXPECT_FALSE(rp);
    EXPECT_TRUE(rg);
    Object::DestroyImmediate(g);
    EXPECT_FALSE(rg);
    // Destroying again through a stale pointer is not possible; through the handle it is a no-op.
    Object::DestroyImmediate(rg.get());
    EXPECT_TRUE(ObjectRef<GameObject>() == nullptr);
}

TEST_F(ObjectRefTest, DelayedDestroyWaitsForGameTime) {
    GameObject* g = GameObject::Create("G");
    ObjectRef<GameObject> rg(g);
    Object::Destroy(g, 0.5f);
    engine->RunFor(0.4f, 0.02f);
    EXPECT_TRUE(rg);
    // 0.4 s and 0.12 s add up to 0.52 s, one frame beyond the 0.5 s delay.
    engine->RunFor(0.12f, 0.02f);
    EXPECT_FALSE(rg);
}

TEST_F(ObjectRefTest, TransformCannotBeDestroyedAlone) {
    GameObject* g = GameObject::Create("G");
    Object::DestroyImmediate(g->transform());
    EXPECT_TRUE(g->IsAlive());
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace EngineTests
