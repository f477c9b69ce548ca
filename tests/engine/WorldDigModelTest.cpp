/*
 * Builds a small house of four chunks from a JSON template and checks how DigModel orders them,
 * links them as a graph, hides them and gives them materials. The fixture instantiates a new copy
 * for each test, so hiding a chunk in one test does not carry over. Chunks are addressed by index
 * in authored order, and hiding one must take it out of both ray queries and camera drawing while
 * its index stays valid.
 */
#include <nlohmann/json.hpp>

#include "WorldTestSupport.h"
#include "engine/world/DigModel.h"
#include "engine/world/FracturedChunk.h"
#include "engine/world/MeshCollider.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Physics.h"

namespace EngineTests {
namespace {

// A row of four chunks along x on the "CompObj" layer, with adjacency authored two ways.
nlohmann::json Chunk(const std::string& name, float x, nlohmann::json adjacent) {
    // The collider has no size of its own and relies on the renderer's unit box, so the chunk at x
    // spans x - 0.5 to x + 0.5 and neighbours touch.
    return {{"name", name},
            {"layer", "CompObj"},
            {"transform", {{"position", {x, 0, 0}}}},
            {"components",
             {{{"type", "MeshRenderer"}, {"size", {1, 1, 1}}},
              {{"type", "MeshCollider"}},
              {{"type", "FracturedChunk"}, {"adjacent", std::move(adjacent)}}}}};
}

class DigModelTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // C3 is linked twice on purpose: this table says C2, while the chunk's own list below says
        // C1. The table wins, and its unknown name "Missing" must not log an error.
        nlohmann::json root = R"({"name": "House_1",
            "components": [{"type": "DigModel", "startChunk": "C2", "adjacency": {"C3": ["C2", "Missing"]}}],
            "children": [{"name": "StartPoint"}, {"name": "Chunks", "children": []}]})"_json;
        auto& kids = root["children"][1]["children"];
        kids.push_back(Chunk("C0", 0, {"C1"}));
        kids.push_back(Chunk("C1", 1, {"C2", "C0"}));
        kids.push_back(Chunk("C2", 2, {"C3", "C1"}));
        kids.push_back(Chunk("C3", 3, {"C1"}));
        auto tpl = Template::FromJson("Test/House_1", root);
        model = Object::Instantiate(tpl);
        ASSERT_NE(model, nullptr);
        dig = model->GetComponent<DigModel>();
        ASSERT_NE(dig, nullptr);
        // A failed assertion in SetUp keeps the test body from running, so the tests can use dig
        // without checking it.
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    // Keeps the order of the input, since the tests compare sequences and not sets.
    std::vector<std::string> Names(const std::vector<FracturedChunk*>& v) {
        std::vector<std::string> n;
        for (auto* c : v) n.push_back(c->name());
        return n;
    }
    // Plain pointers that SetUp fills for each test; the fixture does not delete them.
    GameObject* model = nullptr;
    DigModel* dig = nullptr;
};

TEST_F(DigModelTest, ChunksAdjacencyAndStart) {
    EXPECT_EQ(dig->chunkCount(), 4);
    EXPECT_EQ(Names(dig->chunks()), (Seq{"C0", "C1", "C2", "C3"}));
    ASSERT_NE(dig->startChunk(), nullptr);
    EXPECT_EQ(dig->startChunk()->name(), "C2");
    EXPECT_EQ(dig->IndexOf(dig->startChunk()), 2);
    EXPECT_EQ(Names(dig->GetChunk(1)->adjacentChunks()), (Seq{"C2", "C0"}));  // authored order
    EXPECT_EQ(Names(dig->GetChunk(3)->adjacentChunks()), (Seq{"C2"}));        // model's table, unknown name skipped
    // From C2 come its neighbours C3 and C1 in authored order; C3 leads only back to C2, then C1
    // adds C0. Each chunk is listed once although the links form cycles.
    EXPECT_EQ(Names(dig->BreadthFirst(*dig->startChunk())), (Seq{"C2", "C3", "C1", "C0"}));
    EXPECT_EQ(dig->colliders().size(), 4u);
    // An index past the end gives null.
    EXPECT_EQ(dig->GetChunk(9), nullptr);
    dig->SetStartChunk("");
    EXPECT_EQ(dig->startChunk(), nullptr);
}

TEST_F(DigModelTest, HiddenChunksAreNeitherDrawnNorHit) {
    Camera* cam = MakeCamera("Cam", true, Vector3(1.5f, 0, -10));
    cam->SetOrthographicSize(5);
    const LayerMask comp = LayerMask::GetMask("CompObj");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(-2, 0, 0), Vector3(1, 0, 0), hit, 10, comp));
    EXPECT_EQ(hit.gameObject()->name(), "C0");
    // The view is 20 units wide around x 1.5, so all four chunks are inside and only hiding can
    // lower the count.
    EXPECT_EQ(cam->GatherDrawItems().size(), 4u);

    dig->HideChunk(0);
    EXPECT_FALSE(dig->IsChunkShown(0));
    EXPECT_EQ(dig->shownChunkCount(), 3);
    ASSERT_TRUE(Physics::Raycast(Vector3(-2, 0, 0), Vector3(1, 0, 0), hit, 10, comp));
    EXPECT_EQ(hit.gameObject()->name(), "C1");
    // From x -2 to the left face of C1 at 0.5 is 2.5; the ray now passes through the place of
    // hidden C0.
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
    EXPECT_EQ(cam->GatherDrawItems().size(), 3u);
    dig->HideChunk(-1);  // ignored
    dig->ShowChunk(0);
    EXPECT_TRUE(dig->IsChunkShown(0));
    // chunkCount counts hidden chunks as well, unlike shownChunkCount.
    EXPECT_EQ(dig->chunkCount(), 4);
}

TEST_F(DigModelTest, ChunksShareTheModelsMaterials) {
    auto rock = std::make_shared<Material>("Map_1_1");
    auto comp = std::make_shared<Material>("Comp_1_1");
    dig->SetChunkMaterials({rock, comp});
    for (FracturedChunk* c : dig->chunks()) {
        ASSERT_NE(c->renderer(), nullptr);
        // Shared pointers compare by address, so this holds only if each renderer refers to the
        // same two materials and not to copies.
        EXPECT_EQ(c->renderer()->sharedMaterials(), (std::vector<std::shared_ptr<Material>>{rock, comp}));
    }
}

}  // namespace
}  // namespace EngineTests
