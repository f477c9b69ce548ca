#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/WorldFrameGatherer.h"

namespace EngineTests {

TEST_F(WorldTest, GathererMakesOneViewPerCameraWithItsSpritesAndShapes) {
    Camera* back = MakeCamera("Back", true, Vector3(1, 2, -10));
    back->SetOrthographicSize(4);
    back->SetDepth(-1);
    Camera* front = MakeCamera("Front", true, Vector3(0, 0, -10));
    front->SetDepth(3);

    GameObject* ant = GameObject::Create("Ant");
    ant->transform()->SetPosition(Vector3(1, 1, 0));
    ant->transform()->SetLocalScale(Vector3(-2, 2, 1));
    ant->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
    auto* s = ant->AddComponent<SpriteRenderer>();
    s->SetSprite("Textures/Demo/ant");
    s->SetSize(Vector2(1, 0.5f));
    s->SetSortingOrder(4);
    GameObject* rock = GameObject::Create("Rock");
    rock->transform()->SetPosition(Vector3(-1, 0, 2));
    auto* m = rock->AddComponent<MeshRenderer>();
    m->SetShape(MeshRenderer::Shape::Circle);
    m->SetSize(Vector3(2, 2, 2));
    m->SetColor(Color(0.5f, 0.25f, 0, 1));
    engine->Step(0.016f);

    RenderFrame f;
    WorldFrameGatherer::Gather(f);
    ASSERT_EQ(f.views.size(), 2u);
    EXPECT_FLOAT_EQ(f.views[0].depth, -1);
    EXPECT_FLOAT_EQ(f.views[0].orthographicSize, 4);
    EXPECT_FLOAT_EQ(f.views[0].position.x, 1);
    ASSERT_EQ(f.views[1].items.size(), 2u);
    const auto& rockItem = f.views[1].items[0];  // sorting order 0 before 4
    EXPECT_EQ(rockItem.shape, RenderFrame::Shape::Ellipse);
    EXPECT_FLOAT_EQ(rockItem.color.g, 0.25f);
    const auto& antItem = f.views[1].items[1];
    EXPECT_EQ(antItem.shape, RenderFrame::Shape::Sprite);
    EXPECT_EQ(antItem.sprite, "Demo/ant");
    EXPECT_NEAR(antItem.size.x, 2.0f, 1e-4);
    EXPECT_NEAR(antItem.size.y, 1.0f, 1e-4);
    EXPECT_TRUE(antItem.flipX);
    EXPECT_EQ(antItem.sortingOrder, 4);
}

}  // namespace EngineTests
