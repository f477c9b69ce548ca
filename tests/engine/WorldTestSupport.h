/*
 * Gives a test known layer names and a known screen size, plus short builders for objects that
 * carry a collider or a camera. Names and resolution are set through static calls and not on an
 * object, so SetUp puts in fixed values and TearDown resets both after the base fixture has
 * finished.
 */
#pragma once
// Fixture of the world tests: an engine, the world components registered, a 1000x500 screen
// and a few game layer names.
#include "EngineTestSupport.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/LayerMask.h"
#include "engine/platform/Screen.h"
#include "engine/world/SphereCollider.h"
#include "engine/world/WorldComponents.h"

namespace EngineTests {

class WorldTest : public EngineTest {
protected:
    static constexpr int kStone = 8, kAnt = 9, kCompObj = 10, kHouse = 11;

    void SetUp() override {
        EngineTest::SetUp();
        WorldComponents::RegisterAll();
        // Starts from the reset names, so names set by an earlier test cannot linger beside these
        // four.
        LayerMask::ResetLayerNames();
        LayerMask::SetLayerName(kStone, "Stone");
        LayerMask::SetLayerName(kAnt, "Ant");
        LayerMask::SetLayerName(kCompObj, "CompObj");
        LayerMask::SetLayerName(kHouse, "House");
        Screen::SetResolution(1000, 500);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Screen::Reset();
        LayerMask::ResetLayerNames();
    }

    GameObject* Box(const std::string& name, const Vector3& pos, const Vector3& size = Vector3(1), int layer = 0,
                    Transform* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->SetLayer(layer);
        g->transform()->SetPosition(pos);
        g->AddComponent<BoxCollider>()->SetSize(size);
        return g;
    }
    GameObject* Sphere(const std::string& name, const Vector3& pos, float radius, int layer = 0) {
        GameObject* g = GameObject::Create(name);
        g->SetLayer(layer);
        g->transform()->SetPosition(pos);
        g->AddComponent<SphereCollider>()->SetRadius(radius);
        return g;
    }
    Camera* MakeCamera(const std::string& name, bool ortho, const Vector3& pos, const std::string& tag = "Untagged") {
        GameObject* g = GameObject::Create(name);
        g->SetTag(tag);
        g->transform()->SetPosition(pos);
        Camera* c = g->AddComponent<Camera>();
        c->SetOrthographic(ortho);
        return c;
    }
};

// Compares each axis on its own, so two points can be up to about 0.0017 apart with the default
// eps. EXPECT_NEAR does not stop at a failure, so every wrong axis is reported.
inline void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace EngineTests
