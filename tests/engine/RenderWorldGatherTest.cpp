/*
 * Checks how cameras and the world gatherer choose and describe what is drawn: view order, item
 * contents, culling against kept world boxes, and reuse of a frame's storage. The culling tests
 * change a scene and ask a camera for its draw items straight away, mostly without an engine step
 * between, so a box left over from before the change shows up as a wrong count or set. Passes are
 * repeated and alternated between two cameras on purpose, because what one pass keeps may affect
 * the next. Scenes carry over from one change to the next within a test, so the order of the
 * changes is part of each expected result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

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
    // The negative x scale asks for a mirror as well as a size: 1 x 0.5 scaled by (-2, 2) must
    // come out as 2 x 1 with flipX set, not as a negative width.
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
    // Back, with depth -1, stands before Front, with depth 3.
    EXPECT_FLOAT_EQ(f.views[0].depth, -1);
    EXPECT_FLOAT_EQ(f.views[0].orthographicSize, 4);
    EXPECT_FLOAT_EQ(f.views[0].position.x, 1);
    ASSERT_EQ(f.views[1].items.size(), 2u);
    const auto& rockItem = f.views[1].items[0];  // sorting order 0 before 4
    EXPECT_EQ(rockItem.shape, RenderFrame::Shape::Ellipse);
    EXPECT_FLOAT_EQ(rockItem.color.g, 0.25f);
    const auto& antItem = f.views[1].items[1];
    EXPECT_EQ(antItem.shape, RenderFrame::Shape::Sprite);
    // The item's key has lost the leading "Textures/" of the name given to SetSprite.
    EXPECT_EQ(antItem.sprite, "Demo/ant");
    // The size is measured along the sprite's own axes: the quarter turn does not swap width and
    // height.
    EXPECT_NEAR(antItem.size.x, 2.0f, 1e-4);
    EXPECT_NEAR(antItem.size.y, 1.0f, 1e-4);
    EXPECT_TRUE(antItem.flipX);
    EXPECT_EQ(antItem.sortingOrder, 4);
}

// Cameras keep each renderer's world box until it may have changed: any move up the parent
// chain, a re-parent or a new sprite size must show at once.
TEST_F(WorldTest, CulledBoxesFollowChangesAnywhereUpTheChain) {
    Camera* cam = MakeCamera("Cam", true, Vector3(0, 0, -10));
    cam->SetOrthographicSize(5);  // 20 x 10 units on the 1000 x 500 screen
    GameObject* branch = GameObject::Create("Branch");
    GameObject* model = GameObject::Create("Model", branch->transform());
    std::vector<SpriteRenderer*> chunks;
    for (int i = 0; i < 3; ++i) {
        GameObject* c = GameObject::Create("Chunk", model->transform());
        c->transform()->SetLocalPosition(Vector3(static_cast<float>(i), 0, 0));
        chunks.push_back(c->AddComponent<SpriteRenderer>());
        chunks.back()->SetSprite("Demo/stone");
    }
    // Has no renderer and adds nothing to the counts; it only serves as a distant parent later on.
    GameObject* far = GameObject::Create("Far");
    far->transform()->SetPosition(Vector3(300, 0, 0));
    std::vector<DrawItem> items;
    // No engine step runs here, so a change must reach the box through the gather itself. The same
    // vector is passed each time and its size is read as the answer, which relies on the gather
    // replacing the old contents: the count has to fall from 3 to 0.
    auto shown = [&] {
        cam->GatherDrawItems(items);
        return items.size();
    };
    EXPECT_EQ(shown(), 3u);
    branch->transform()->SetPosition(Vector3(200, 0, 0));
    EXPECT_EQ(shown(), 0u) << "the grandparent moved away";
    // The chunks now stand at x -12.2, -11.2 and -10.2, and the view's left edge is at -10.
    branch->transform()->SetPosition(Vector3(-12.2f, 0, 0));
    EXPECT_EQ(shown(), 1u) << "only the last chunk reaches into the view";
    chunks[0]->SetSize(Vector2(4, 4));
    EXPECT_EQ(shown(), 2u) << "a larger sprite reaches in";
    // With false the chunk keeps its local x of 2 and lands at 302 in the world.
    chunks[2]->transform()->SetParent(far->transform(), false);
    EXPECT_EQ(shown(), 1u) << "re-parented far away";
    model->transform()->SetLocalScale(Vector3(0.01f, 0.01f, 1));
    EXPECT_EQ(shown(), 0u) << "the model shrank to a dot outside";
    // Undoes the shrinking and the move, so chunks 0 and 1 show again. Chunk 2 is still under Far
    // and stays out.
    model->transform()->SetLocalScale(Vector3(1));
    branch->transform()->SetPosition(Vector3(0));
    EXPECT_EQ(shown(), 2u);
    // The overload that returns its own vector must agree with the one that fills the caller's.
    EXPECT_EQ(cam->GatherDrawItems().size(), 2u);
}

// The boxes kept of renderers that did not move let a camera pass over them unread; what a
// kept box may miss must still show: a chunk moving by itself among still siblings, a change
// between the passes of two cameras, a chunk taken from a parent that is then destroyed, a
// mesh resized or moved off-centre.
TEST_F(WorldTest, KeptBoxesSeeEveryChangeBetweenPassesOfOneOrMoreCameras) {
    Camera* cam = MakeCamera("Cam", true, Vector3(0, 0, -10));
    cam->SetOrthographicSize(5);  // 20 x 10 units
    // Sees x 490 to 510, far from the first camera's -10 to 10, so no box here can be in both
    // views.
    Camera* other = MakeCamera("Other", true, Vector3(500, 0, -10));
    other->SetOrthographicSize(5);
    GameObject* model = GameObject::Create("Model");
    std::vector<GameObject*> chunks;
    for (int i = 0; i < 50; ++i) {
        GameObject* c = GameObject::Create("Chunk", model->transform());
        // The row covers x 100 to 149, between the two views, so each chunk starts out unseen by
        // both cameras.
        c->transform()->SetLocalPosition(Vector3(100.0f + static_cast<float>(i), 0, 0));
        c->AddComponent<SpriteRenderer>()->SetSprite("Demo/stone");
        chunks.push_back(c);
    }
    GameObject* box = GameObject::Create("Box");
    // In line with the first view across but above its top edge at y 5, so only a change in the
    // mesh's height or centre is needed to alter the answer.
    box->transform()->SetPosition(Vector3(0, 20, 0));
    auto* mesh = box->AddComponent<MeshRenderer>();
    std::vector<DrawItem> items;
    auto shown = [&](Camera* c) {
        c->GatherDrawItems(items);
        return items.size();
    };
    // Several passes without a change let boxes be kept and reused before the first move.
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_EQ(shown(cam), 0u);
        EXPECT_EQ(shown(other), 0u);
    }
    chunks[7]->transform()->SetLocalPosition(Vector3(2, 0, 0));
    EXPECT_EQ(shown(cam), 1u) << "one chunk moved into the view by itself";
    EXPECT_EQ(shown(other), 0u);
    // The first camera's pass comes between this move and the next, so the second camera's pass
    // has to take in one change made before that pass and one made after it.
    chunks[8]->transform()->SetLocalPosition(Vector3(500, 0, 0));
    EXPECT_EQ(shown(cam), 1u);
    chunks[9]->transform()->SetLocalPosition(Vector3(501, 0, 0));
    EXPECT_EQ(shown(other), 2u) << "moved after the first camera's pass, before the second's";
    EXPECT_EQ(shown(cam), 1u);

    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition(Vector3(300, 0, 0));
    // With true the chunk stays at x 110 in the world: its parent changes but its box does not.
    // The pass that follows runs while it hangs under the holder.
    chunks[10]->transform()->SetParent(holder->transform(), true);
    EXPECT_EQ(shown(cam), 1u);
    // The chunk has to leave before the holder is destroyed. Back under the model with its world
    // place kept, it has local x 10 again and is counted among the 16 below.
    chunks[10]->transform()->SetParent(model->transform(), true);
    Object::DestroyImmediate(holder);
    engine->Step(0.016f);  // the holder's memory is released
    EXPECT_EQ(shown(cam), 1u);
    // Chunk i now stands at x i - 8, so chunk 18 sits on the right edge at 10 and chunk 19 at 11
    // stays out. That makes 19 chunks, less 7, 8 and 9, which were moved.
    model->transform()->SetPosition(Vector3(-108, 0, 0));
    EXPECT_EQ(shown(cam), 16u) << "chunks 0 to 18 reach x -8 to 10, less the three moved away";

    // Centred on y 20 and 38 high, the mesh reaches from 1 to 39 and so crosses the view's top
    // edge at 5.
    mesh->SetSize(Vector3(1, 38, 1));
    EXPECT_EQ(shown(cam), 17u) << "the resized mesh reaches into the view";
    // The centre is an offset from the object: 20 + 40 puts the mesh at y 41 to 79 though its
    // transform has not moved.
    mesh->SetCenter(Vector3(0, 40, 0));
    EXPECT_EQ(shown(cam), 16u);
}

// Boxes still where they were are not tested again for an unchanged view; any change of the
// view itself (moved, turned, zoomed, widened, another camera) tests them again.
TEST_F(WorldTest, StillBoxesOutOfAViewAreSeenAgainWhenTheViewChanges) {
    Camera* cam = MakeCamera("Cam", true, Vector3(0, 0, -10));
    cam->SetOrthographicSize(5);
    cam->SetAspect(2.0f);  // 20 x 10 units
    Camera* other = MakeCamera("Other", true, Vector3(0, 0, -10));
    other->SetOrthographicSize(5);
    other->SetAspect(2.0f);
    GameObject* row = GameObject::Create("Row");
    for (int i = 0; i < 40; ++i) {
        GameObject* c = GameObject::Create("Chunk", row->transform());
        // The 40 chunks lie evenly about the origin from -19.5 to 19.5, twice as wide as the view,
        // so there are boxes both inside and outside it.
        c->transform()->SetLocalPosition(Vector3(static_cast<float>(i) - 19.5f, 0, 0));
        c->AddComponent<SpriteRenderer>()->SetSprite("Demo/stone");
    }
    std::vector<DrawItem> items;
    auto shown = [&](Camera* c) {
        c->GatherDrawItems(items);
        return items.size();
    };
    // Kept as a measured count, since how many chunks touch the edges depends on the sprite's
    // size. It must be neither 0 nor 40, or the cases could not tell fewer from more.
    const size_t wide = shown(cam);
    ASSERT_GT(wide, 0u);
    ASSERT_LT(wide, 40u);
    EXPECT_EQ(shown(cam), wide);
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<bool(size_t)> expect;
    };
    // Each change starts from the view the last one left. At x 15 the view is 5 to 25 and runs
    // past the row's end at 19.5, so it shows fewer; at size 10 it is 40 wide and shows more. The
    // quarter turn happens with the aspect still at 1.
    const Case cases[] = {
        {"moved along the row", [&] { cam->transform()->SetPosition(Vector3(15, 0, -10)); },
         [&](size_t n) { return n < wide && n > 0; }},
        {"moved back", [&] { cam->transform()->SetPosition(Vector3(0, 0, -10)); },
         [&](size_t n) { return n == wide; }},
        {"zoomed out", [&] { cam->SetOrthographicSize(10); }, [&](size_t n) { return n > wide; }},
        {"zoomed back in", [&] { cam->SetOrthographicSize(5); }, [&](size_t n) { return n == wide; }},
        {"narrowed", [&] { cam->SetAspect(1.0f); }, [&](size_t n) { return n < wide; }},
        {"turned a quarter", [&] { cam->transform()->SetRotation(Math3D::AngleAxis(90, Vector3(0, 0, 1))); },
         [&](size_t n) { return n < wide; }},
    };
    for (const Case& c : cases) {
        c.change();
        const size_t n = shown(cam);
        EXPECT_TRUE(c.expect(n)) << c.what << ": " << n << " shown";
        // Nothing changed since the last pass, so this one may skip still boxes, yet it has to
        // list the visible ones again.
        EXPECT_EQ(shown(cam), n) << c.what << ", asked again";
        // A second camera with its own view between two passes of the first.
        EXPECT_EQ(shown(other), wide) << c.what;
        EXPECT_EQ(shown(cam), n) << c.what << ", after the other camera";
    }
    // The other camera takes a view the first camera had: the same answers.
    other->SetAspect(1.0f);
    // Position and size were equal from the start; with the aspect and this turn the second
    // camera's view matches the one the first camera ended with.
    other->transform()->SetRotation(Math3D::AngleAxis(90, Vector3(0, 0, 1)));
    EXPECT_EQ(shown(other), shown(cam));
}

// Whole runs of still boxes out of view are passed over at once; every change to one box of a
// run (moved, resized, re-parented, disabled, destroyed), to the run's parent or to the list of
// renderers is seen at the next pass, for each of two cameras. The answer is checked against
// each live renderer's own box tested against the view.
TEST_F(WorldTest, RunsOfStillBoxesOutOfViewFollowEveryChangeInThem) {
    Camera* cam = MakeCamera("Cam", true, Vector3(0, 0, -10));
    cam->SetOrthographicSize(2);
    cam->SetAspect(1.0f);  // 4 x 4 units about the origin
    Camera* other = MakeCamera("Other", true, Vector3(30, 0, -10));
    other->SetOrthographicSize(2);
    other->SetAspect(1.0f);
    GameObject* rows[2];
    std::vector<GameObject*> chunks;
    for (int r = 0; r < 2; ++r) {
        rows[r] = GameObject::Create("Row");
        // The rows lie at y -20 and -17, and both views only cover y -2 to 2.
        rows[r]->transform()->SetPosition(Vector3(0, static_cast<float>(r) * 3.0f - 20.0f, 0));  // out of both views
        for (int i = 0; i < 30; ++i) {
            GameObject* c = GameObject::Create("Chunk", rows[r]->transform());
            // World x runs from -10 to 48 and so passes 0 and 30, the middles of the two views:
            // moving a row up or down to y 0 brings chunks before both cameras.
            c->transform()->SetLocalPosition(Vector3(static_cast<float>(i) * 2.0f - 10.0f, 0, 0));
            c->AddComponent<SpriteRenderer>()->SetSprite("Demo/stone");
            chunks.push_back(c);
        }
    }
    std::vector<DrawItem> items;
    auto check = [&](const char* what) {
        // This order gives a change of camera in both directions and the same camera twice in a
        // row.
        for (Camera* c : {cam, other, cam, cam, other}) {
            // Gathered before bounds() is read below, so the first pass after a change gets no
            // help from whatever that call may refresh.
            c->GatherDrawItems(items);
            // Sets of renderer pointers compare which renderers were found, not how many: a wrong
            // one in place of a right one fails even when the counts agree. Order and repeats are
            // not looked at.
            std::set<const Renderer*> got, want;
            for (const DrawItem& d : items) got.insert(d.renderer);
            for (GameObject* g : chunks) {
                auto* r = g->GetComponent<SpriteRenderer>();
                // A destroyed or disabled renderer must not be expected, even if its box would lie
                // in the view.
                if (r && r->isActiveAndEnabled() && c->IsVisible(r->bounds())) want.insert(r);
            }
            EXPECT_EQ(got, want) << what << " (" << c->gameObject()->name() << ")";
        }
    };
    check("still");
    GameObject* mid = chunks[12];
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases build on each other and rely on indexes into chunks: 0 to 29 start in the first
    // row, 30 to 59 in the second. Chunk 20 stands at (30, -20), so growing it to a height of 40
    // brings its top to y 0, into the second camera's view and not the first's.
    const Case cases[] = {
        {"one box of a run moved into view", [&] { mid->transform()->SetPosition(Vector3(0.5f, 0.5f, 0)); }},
        {"and out again", [&] { mid->transform()->SetPosition(Vector3(0.5f, -20.0f, 0)); }},
        {"one box grown into view", [&] { chunks[20]->GetComponent<SpriteRenderer>()->SetSize(Vector2(1, 40)); }},
        {"one box moved to the other row", [&] { chunks[5]->transform()->SetParent(rows[1]->transform(), true); }},
        {"one box disabled, the last one taking its slot",
         [&] { chunks[3]->GetComponent<SpriteRenderer>()->SetEnabled(false); }},
        {"the last box brought into view", [&] { chunks.back()->transform()->SetPosition(Vector3(-0.5f, 0, 0)); }},
        {"the disabled box enabled again in view",
         [&] {
             // Moved while still disabled, so the box from before it was switched off is out of
             // date by the time it is enabled.
             chunks[3]->transform()->SetPosition(Vector3(1, 1, 0));
             chunks[3]->GetComponent<SpriteRenderer>()->SetEnabled(true);
         }},
        {"a box destroyed",
         [&] {
             // Destroyed first, while the index still names it, then erased, so that check does
             // not call into a destroyed object.
             Object::DestroyImmediate(chunks[40]);
             chunks.erase(chunks.begin() + 40);
         }},
        {"new boxes in and out of view",
         [&] {
             // One chunk lands in the first camera's view. The other, at 50, is past the second
             // view's right edge at 32.
             for (float x : {0.0f, 50.0f}) {
                 GameObject* c = GameObject::Create("Chunk", rows[0]->transform());
                 // Sets the world position, which undoes the parent row's y of -20; a local
                 // position would have left both chunks down in the row.
                 c->transform()->SetPosition(Vector3(x, 0, 0));
                 c->AddComponent<SpriteRenderer>()->SetSprite("Demo/stone");
                 chunks.push_back(c);
             }
         }},
        {"a whole row moved into view", [&] { rows[1]->transform()->SetPosition(Vector3(0, 0, 0)); }},
        {"the other row moved under the second camera", [&] { rows[0]->transform()->SetPosition(Vector3(30, 0, 0)); }},
        {"both rows moved away", [&] {
             // Not everything leaves with the rows, as some chunks have local offsets from earlier
             // cases. Chunk 3 was put at (1, 1) while this row was at y -20, so it has local y 21
             // and is back at (1, 1) now; the new chunk at the origin returns likewise, and the
             // tall chunk 20 again reaches y 0 before the second camera.
             rows[0]->transform()->SetPosition(Vector3(0, -20, 0));
             rows[1]->transform()->SetPosition(Vector3(0, 20, 0));
         }},
    };
    for (const Case& c : cases) {
        c.change();
        // Checked after each single change, so a failure names the change that was missed.
        check(c.what);
    }
}

// A frame kept from one frame to the next is gathered again into the same storage.
TEST_F(WorldTest, KeptFrameIsRegatheredIntoItsOwnStorage) {
    MakeCamera("Cam", true, Vector3(0, 0, -10));
    for (int i = 0; i < 20; ++i) {
        GameObject* g = GameObject::Create("Chunk");
        // A grid of five columns and four rows about the origin, x -2 to 2 and y -2 to 1; i / 5 is
        // an integer division and gives the row.
        g->transform()->SetPosition(Vector3(static_cast<float>(i % 5) - 2, static_cast<float>(i / 5) - 2, 0));
        g->AddComponent<SpriteRenderer>()->SetSprite("Textures/World/stone_chunk_large_variant");
    }
    engine->Step(0.016f);
    RenderFrame f;
    WorldFrameGatherer::Gather(f);
    ASSERT_EQ(f.views.size(), 1u);
    ASSERT_EQ(f.views[0].items.size(), 20u);
    const auto* items = f.views[0].items.data();
    // The key is 31 characters long, too long for the small buffer inside a std::string in the
    // common standard libraries. Its characters therefore have their own allocation, and an equal
    // pointer later means that allocation was reused. With a short key the pointer would match
    // whenever the items stayed in place.
    const char* key = f.views[0].items[7].sprite.data();
    EXPECT_EQ(f.views[0].items[7].sprite, "World/stone_chunk_large_variant");
    for (int frame = 0; frame < 3; ++frame) {
        f.Clear();
        // The frame must look empty here and still hold on to the storage of its view. Clearing a
        // plain std::vector of views would destroy them along with their items, and the pointers
        // compared below could differ.
        EXPECT_TRUE(f.views.empty());
        WorldFrameGatherer::Gather(f);
        ASSERT_EQ(f.views[0].items.size(), 20u);
        EXPECT_EQ(f.views[0].items.data(), items);
        EXPECT_EQ(f.views[0].items[7].sprite.data(), key);
        EXPECT_EQ(f.views[0].items[7].sprite, "World/stone_chunk_large_variant");
    }
}

}  // namespace EngineTests
