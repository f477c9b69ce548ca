// The dig order and chunk states of dig models, and the hand-out of a job's road and room
// chunks, on models built from templates the way the dig models of the map are.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AntTestSupport.h"
#include "ants/dig/CompDigOrder.h"
#include "ants/dig/CompObject.h"
#include "ants/dig/DigJobChunks.h"
#include "ants/AntComponents.h"
#include "engine/world/FracturedChunk.h"
#include "engine/world/Physics.h"

namespace {

using namespace TesselEngine;
using Nq::Game::DigJobChunks;
using Nq::Game::DigJobPart;
using Nq::Game::Data::CompDigOrder;
using Nq::Game::Data::CompObject;
using Names = std::vector<std::string>;
using Ints = std::vector<int>;

// One chunk of a test model. Neighbours are given by name and in one direction only, so a two-way
// link has to be listed on both chunks.
struct ChunkSpec {
    std::string name;
    Vector3 pos;
    std::vector<std::string> adjacent;
};

// Builds the template node of one chunk. The layer name is the one the base fixture defines, and
// the ray test depends on it; nlohmann reads a braced list of string-and-value pairs as an object
// and other lists as arrays.
nlohmann::json ChunkNode(const ChunkSpec& c) {
    return {{"name", c.name},
            {"layer", "CompObj"},
            {"transform", {{"position", {c.pos.x, c.pos.y, c.pos.z}}}},
            {"components",
             {{{"type", "MeshRenderer"}, {"size", {1, 1, 1}}},
              {{"type", "MeshCollider"}},
              {{"type", "FracturedChunk"}, {"adjacent", c.adjacent}}}}};
}

// Builds dig models from JSON made in memory, so each test picks its own chunks, links and start.
// No test here steps the engine, so the dig order must be complete when Instantiate returns, and
// changes to chunks must show at once.
class CompObjectTest : public AntTests::AntTest {
protected:
    void SetUp() override {
        AntTest::SetUp();
        Nq::Game::AntComponents::RegisterAll();
    }
    // A model named `name` at `at` with its chunks under "Chunks" and a "StartPoint" child.
    CompObject* Model(const std::string& name, const std::vector<ChunkSpec>& chunks, const std::string& start = "",
                      nlohmann::json compProps = nlohmann::json::object(), Vector3 startPoint = Vector3(0),
                      Vector3 at = Vector3(0)) {
        nlohmann::json dig = {{"type", "DigModel"}};
        // The key is left out altogether for an empty name, which is how a test asks for a model
        // ordered by distance.
        if (!start.empty()) dig["startChunk"] = start;
        // compProps is a copy, so the type can be added to whatever extra settings the test passed
        // in.
        compProps["type"] = "CompObject";
        nlohmann::json root = {{"name", name},
                               {"transform", {{"position", {at.x, at.y, at.z}}}},
                               {"components", {dig, compProps}},
                               {"children",
                                {{{"name", "StartPoint"},
                                  {"transform", {{"position", {startPoint.x, startPoint.y, startPoint.z}}}}},
                                 {{"name", "Chunks"}, {"children", nlohmann::json::array()}}}}};
        // Index 1 is the "Chunks" node, so it has to stay second in the children list above.
        for (auto& c : chunks) root["children"][1]["children"].push_back(ChunkNode(c));
        GameObject* g = Object::Instantiate(Template::FromJson("Test/" + name, root));
        EXPECT_NE(g, nullptr);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        return g ? g->GetComponent<CompObject>() : nullptr;
    }
    // Lists the chunk names in dig order, which is the order every chunk index in these tests
    // refers to, not the order in which the chunks were declared.
    static Names Order(CompObject* m) {
        Names n;
        for (auto& g : m->AllCompGO) n.push_back(g ? g->name() : "<none>");
        return n;
    }
    // Five chunks in a row along x, each next to its neighbours; C4 is also next to C0.
    static std::vector<ChunkSpec> Row() {
        // The order within each neighbour list matters: C2 names C3 before C1, so a search
        // starting at C2 reaches C3 first. Neighbours are 1 apart, which the position lookups and
        // ray tests rely on.
        return {{"C0", {0, 0, 0}, {"C1", "C4"}},
                {"C1", {1, 0, 0}, {"C2", "C0"}},
                {"C2", {2, 0, 0}, {"C3", "C1"}},
                {"C3", {3, 0, 0}, {"C4", "C2"}},
                {"C4", {4, 0, 0}, {"C3", "C0"}}};
    }
};

TEST(CompDigOrderRules, EqualDistancesGoToTheFirstMetInTheScanFromTheSlot) {
    // After the nearest (index 2) swaps into slot 0, index 1 is met before index 0: a selection
    // sort, not a stable one.
    const std::vector<Vector3> p{{1, 0, 0}, {-1, 0, 0}, {0, 0, 0}};
    // The distances are 1, 1 and 0. Swapping index 2 to the front leaves 2, 1, 0, and the tie
    // between 1 and 0 keeps that order; a stable sort would give 2, 0, 1.
    EXPECT_EQ(CompDigOrder::ByDistance(p, Vector3(0)), (Ints{2, 1, 0}));
    EXPECT_EQ(CompDigOrder::ByDistance({}, Vector3(0)), Ints{});
}

TEST(CompDigOrderRules, BreadthFirstSkipsBadNeighboursAndVisitsEachOnce) {
    // Chunk 0 lists 1 twice, plus 7 and -3, which are out of range. The walk takes 1 and 2 from
    // it, then 3 from chunk 1, and ignores 3 when chunk 2 names it again.
    const std::vector<std::vector<int>> adj{{1, 2, 1, 7, -3}, {0, 3}, {3}, {1}};
    EXPECT_EQ(CompDigOrder::BreadthFirst(0, adj), (Ints{0, 1, 2, 3}));
    // A start outside the list gives an empty order, not an error.
    EXPECT_EQ(CompDigOrder::BreadthFirst(9, adj), Ints{});
    // Unreached chunks follow, nearest first.
    const std::vector<std::vector<int>> split{{1}, {0}, {}, {}};
    const std::vector<Vector3> p{{0, 0, 0}, {1, 0, 0}, {9, 0, 0}, {3, 0, 0}};
    // From 1 only 0 can be reached. Of the rest, chunk 3 lies 3 away from the origin and chunk 2
    // lies 9 away, so 3 comes first.
    EXPECT_EQ(CompDigOrder::BreadthFirstThenByDistance(1, split, p, Vector3(0)), (Ints{1, 0, 3, 2}));
}

TEST_F(CompObjectTest, WithAStartChunkTheOrderFollowsAdjacencyBreadthFirst) {
    CompObject* m = Model("House_1", Row(), "C2");
    ASSERT_NE(m, nullptr);
    // C2 brings in C3 and C1, then C3 adds C4 and C1 adds C0.
    EXPECT_EQ(Order(m), (Names{"C2", "C3", "C1", "C4", "C0"}));
    EXPECT_EQ(m->StartCompFC->name(), "C2");
    EXPECT_EQ(m->CompStates, (Ints{0, 0, 0, 0, 0}));
    // An index in dig order: the start chunk is dug first and so has index 0, although it was
    // declared third.
    EXPECT_EQ(m->StartCompIndex(), 0);
}

TEST_F(CompObjectTest, WithoutOneTheOrderIsNearestFirstInTheXYPlane) {
    auto row = Row();
    row[4].pos = {0.2f, 0, 40};  // far away in depth, near in the plane
    CompObject* m = Model("House_2", row, "", nlohmann::json::object(), Vector3(0, 0, -5));
    ASSERT_NE(m, nullptr);
    // In the plane C4 is 0.2 from the start point, second only to C0. Were depth counted, it would
    // be about 45 away and come last.
    EXPECT_EQ(Order(m), (Names{"C0", "C4", "C1", "C2", "C3"}));
    EXPECT_FALSE(m->StartCompFC);
}

TEST_F(CompObjectTest, AChunkTheAdjacencyMissesIsStillDugOnce) {
    auto row = Row();
    row.push_back({"Loose", {9, 0, 0}, {}});
    row.push_back({"Near", {-1, 0, 0}, {}});
    CompObject* m = Model("House_3", row, "C0");
    // The links from C0 reach five chunks. The two without links are appended by distance from the
    // start point, Near at 1 before Loose at 9, although Loose was declared first.
    EXPECT_EQ(Order(m), (Names{"C0", "C1", "C4", "C2", "C3", "Near", "Loose"}));
}

TEST_F(CompObjectTest, PathEndChunksGiveTheDigPathOfEachChunk) {
    CompObject* m = Model("House_4", Row(), "C0",
                          {{"path1LastComp", "C1"}, {"path2LastComp", "C3"}, {"path3LastComp", "C2"}});
    // Order C0 C1 C4 C2 C3.
    EXPECT_EQ(m->path1LastIndex, 1);
    EXPECT_EQ(m->path2LastIndex, 4);
    EXPECT_EQ(m->path3LastIndex, 3);
    // Indexes up to the first path's end, 1, belong to path 0, and those tested after it, up to
    // the second path's end at 4, to path 1. An index past the last chunk or below zero falls back
    // to 0.
    const std::vector<std::pair<int, int>> cases{{0, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 0}, {-1, 0}};
    for (auto [index, path] : cases) EXPECT_EQ(m->GetPathIndex(index), path) << index;
    // Without path ends all indexes stay 0 unless the model sets them.
    CompObject* plain = Model("House_5", Row(), "", {{"path2LastIndex", 3}});
    EXPECT_EQ(plain->path1LastIndex, 0);
    EXPECT_EQ(plain->path2LastIndex, 3);
    EXPECT_EQ(plain->GetPathIndex(2), 1);
}

// Follows the state of each chunk: 0 is free, 9 is handed out and 1 is dug. CompStates runs
// parallel to the dig order, here C0 C1 C4 C2 C3.
TEST_F(CompObjectTest, ChunksGoFromFreeToHandedOutToDug) {
    CompObject* m = Model("Road_1", Row(), "C0");
    EXPECT_EQ(m->NextCompIndex(0), 0);
    EXPECT_EQ(m->NextCompIndex(0), 1);
    // Chunks handed out still count as remaining; the number drops only when one is dug.
    EXPECT_EQ(m->GetRemainCompNum(), 5);
    int idx = -7;
    // A chunk another stone names is found again; a dug one is not.
    EXPECT_TRUE(m->ContainComp(Vector3(1, 0, 0), idx));
    EXPECT_EQ(idx, 1);
    EXPECT_TRUE(m->ContainComp(Vector3(3, 0, 0), idx));
    EXPECT_EQ(idx, 4);
    // A successful ContainComp also claims a free chunk: index 4 went from 0 to 9 without
    // NextCompIndex ever returning it.
    EXPECT_EQ(m->CompStates, (Ints{9, 9, 0, 0, 9}));
    EXPECT_TRUE(m->DigOneComp(1));
    EXPECT_FALSE(m->DigOneComp(1)) << "a chunk is dug once";
    EXPECT_FALSE(m->DigOneComp(12));
    EXPECT_FALSE(m->ContainComp(Vector3(1, 0, 0), idx));
    // A failed search overwrites the caller's index with -1, so no index from an earlier hit
    // survives.
    EXPECT_EQ(idx, -1);
    EXPECT_FALSE(m->ContainComp(Vector3(1.001f, 0, 0), idx));
    EXPECT_EQ(m->GetRemainCompNum(), 4);
    // False while any chunk is still free. It turns true below once all are handed out or dug,
    // which is earlier than IsDigOver, which waits until all are dug.
    EXPECT_FALSE(m->IsHaveDig());
    // Indexes 2 and 3 are the only free ones left, since 4 was claimed by position; after them -1
    // reports that nothing can be handed out.
    EXPECT_EQ(m->NextCompIndex(0), 2);
    EXPECT_EQ(m->NextCompIndex(0), 3);
    EXPECT_EQ(m->NextCompIndex(0), -1);
    EXPECT_TRUE(m->IsHaveDig());
    EXPECT_FALSE(m->IsDigOver());
    // Index 1 is dug already and its call simply returns false; the other four finish the model.
    for (int i = 0; i < 5; ++i) m->DigOneComp(i);
    EXPECT_TRUE(m->IsDigOver());
    EXPECT_EQ(m->GetRemainCompNum(), 0);
}

TEST_F(CompObjectTest, ADugChunkIsNeitherDrawnNorHitByTheFeelerRays) {
    CompObject* m = Model("Road_2", Row(), "C0");
    RaycastHit hit;
    const LayerMask comp = LayerMask::GetMask("CompObj");
    ASSERT_TRUE(Physics::Raycast(Vector3(-2, 0, 0), Vector3(1, 0, 0), hit, 10, comp));
    EXPECT_EQ(hit.gameObject()->name(), "C0");
    // Digging both hides the chunk and takes it out of the ray's way immediately, so the same ray
    // now reaches the chunk behind it.
    m->DigOneComp(0);
    EXPECT_FALSE(m->AllCompGO[0]->GetComponent<FracturedChunk>()->isShown());
    ASSERT_TRUE(Physics::Raycast(Vector3(-2, 0, 0), Vector3(1, 0, 0), hit, 10, comp));
    EXPECT_EQ(hit.gameObject()->name(), "C1");
}

TEST_F(CompObjectTest, DigMoreTakesItsOwnChunkThenFreeOnesFromTheStart) {
    CompObject* m = Model("Road_3", Row(), "C0");  // order C0 C1 C4 C2 C3
    m->NextCompIndex(0);                            // 0 is handed out to another stone
    EXPECT_EQ(m->NextCompIndex(0), 1);
    // Its own chunk 3 heads the list, then the scan from the start skips 0 and 1, which are handed
    // out, and takes 2 and 4.
    EXPECT_EQ(m->DigMoreComp(3, 3), (Ints{3, 2, 4}));
    EXPECT_EQ(m->CompStates, (Ints{9, 9, 1, 1, 1}));
    // Its own chunk dug already: not listed again, the free ones still come.
    EXPECT_EQ(m->DigMoreComp(3, 2), Ints{});
    // Four are asked for but only its own chunk can be had: 0 belongs to another stone and the
    // rest are dug, so the list may be shorter than the request.
    EXPECT_EQ(m->DigMoreComp(1, 4), (Ints{1}));
    // A count of zero digs nothing, not even the chunk itself.
    EXPECT_EQ(m->DigMoreComp(0, 0), Ints{});
}

TEST_F(CompObjectTest, TheNthChunkAheadOfTheFirstUndug) {
    CompObject* m = Model("Road_4", Row(), "C0");  // order C0 C1 C4 C2 C3
    Transform* tf = nullptr;
    // Counting starts at 1 with the first undug chunk, so 2 means the one after it.
    ASSERT_TRUE(m->GetNCompIndex(2, tf));
    EXPECT_EQ(tf->gameObject()->name(), "C1");
    m->DigOneComp(0);
    m->DigOneComp(1);
    // With 0 and 1 dug the count starts at index 2, and the third from there is index 4, C3. A
    // fourth would be index 5, past the end, which fails and clears the pointer.
    ASSERT_TRUE(m->GetNCompIndex(3, tf));
    EXPECT_EQ(tf->gameObject()->name(), "C3");
    EXPECT_FALSE(m->GetNCompIndex(4, tf)) << "runs past the last chunk";
    EXPECT_EQ(tf, nullptr);
    EXPECT_FALSE(m->GetNCompIndex(0, tf));
    EXPECT_FALSE(m->GetNCompIndex(-3, tf));
}

TEST_F(CompObjectTest, ASavedJobHidesOnlyItsDugIndexes) {
    CompObject* m = Model("Road_5", Row(), "C0");
    // The list holds a repeat and two indexes outside the model. Only 3 and 0 take effect, and the
    // others leave the states unchanged.
    m->InitDigNum({3, 0, 3, 99, -1});
    EXPECT_EQ(m->CompStates, (Ints{1, 0, 0, 1, 0}));
    EXPECT_FALSE(m->AllCompGO[3]->GetComponent<FracturedChunk>()->isShown());
    EXPECT_TRUE(m->AllCompGO[1]->GetComponent<FracturedChunk>()->isShown());
    EXPECT_EQ(m->NextCompIndex(0), 1);
    EXPECT_EQ(m->GetCompTF(7), nullptr);
}

TEST_F(CompObjectTest, AnEmptyModelHasNothingToHandOut) {
    // With no chunks both end checks hold at once, so an empty model counts as finished instead of
    // holding up whoever waits for it.
    CompObject* m = Model("Road_6", {}, "");
    EXPECT_EQ(m->CompCount(), 0);
    EXPECT_EQ(m->NextCompIndex(0), -1);
    EXPECT_TRUE(m->IsDigOver());
    EXPECT_TRUE(m->IsHaveDig());
    EXPECT_EQ(m->FirstNotDugIndex(), -1);
}

// A job with a road of two chunks and a room of six. The hand-out methods change the states of
// these same models, so the tests check the results on road and house directly.
class DigJobChunksTest : public CompObjectTest {
protected:
    void SetUp() override {
        CompObjectTest::SetUp();
        road = Model("Road_9", {{"R0", {0, 0, 0}, {"R1"}}, {"R1", {1, 0, 0}, {"R0"}}}, "R0");
        std::vector<ChunkSpec> room;
        // These chunks have no links and no start chunk, so they are ordered by distance from the
        // start point at x = 10, which makes the index of each H chunk equal its number.
        for (int i = 0; i < 6; ++i) room.push_back({"H" + std::to_string(i), {10.0f + i, 0, 0}, {}});
        house = Model("House_9", room, "", nlohmann::json::object(), Vector3(10, 0, 0));
        job = DigJobChunks(road, house);
    }
    CompObject* road = nullptr;
    CompObject* house = nullptr;
    DigJobChunks job;
};

TEST_F(DigJobChunksTest, TheRoadIsHandedOutBeforeTheRoom) {
    auto a = job.NextChunk();
    auto b = job.NextChunk();
    auto c = job.NextChunk();
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->part, DigJobPart::Road);
    EXPECT_EQ(a->compIndex, 0);
    EXPECT_EQ(b->part, DigJobPart::Road);
    EXPECT_EQ(b->compIndex, 1);
    // The road's last stones are still being dug; the room's first is handed out anyway.
    EXPECT_EQ(c->part, DigJobPart::House);
    EXPECT_EQ(c->compIndex, 0);
    EXPECT_EQ(c->position, Vector3(10, 0, 0));
    // Every road chunk is handed out by now, but a job is over only when its chunks are dug.
    EXPECT_FALSE(job.IsDigOver());
}

TEST_F(DigJobChunksTest, AChunkRunIntoIsFoundRoadFirstAndAgainWhileNotDug) {
    // H2 stands at x = 12. No road chunk is there, so the search goes on to the room.
    auto hit = job.ContainChunk(Vector3(12, 0, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->part, DigJobPart::House);
    EXPECT_EQ(hit->compIndex, 2);
    auto again = job.ContainChunk(Vector3(12, 0, 0));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->compIndex, 2) << "the chunk another stone names is the same chunk";
    EXPECT_TRUE(job.DigOne(DigJobPart::House, 2));
    EXPECT_FALSE(job.ContainChunk(Vector3(12, 0, 0)));
    EXPECT_FALSE(job.ContainChunk(Vector3(50, 0, 0)));
}

TEST_F(DigJobChunksTest, AStoneDugTwiceIsRecordedOnce) {
    auto s = job.NextChunk();
    EXPECT_TRUE(job.DigOne(s->part, s->compIndex));
    EXPECT_FALSE(job.DigOne(s->part, s->compIndex));
}

TEST_F(DigJobChunksTest, ARoadDigOfFiveOverflowsIntoTheRoomFromItsFirstChunk) {
    auto own = job.NextChunk();  // R0, handed out; R1 still free
    // Five are asked for: the road gives R0 and the free R1, and the remaining three come from the
    // start of the room.
    auto r = job.DigMore(own->part, own->compIndex, 5);
    EXPECT_EQ(r.roadIndexes, (Ints{0, 1}));
    EXPECT_EQ(r.roadCount, 2);
    EXPECT_EQ(r.houseIndexes, (Ints{0, 1, 2}));
    EXPECT_EQ(r.houseCount, 3);
    EXPECT_TRUE(road->IsDigOver());
    EXPECT_EQ(house->CompStates, (Ints{1, 1, 1, 0, 0, 0}));
}

TEST_F(DigJobChunksTest, TheOverflowNeverRecordsARoomChunkTwice) {
    auto r0 = job.NextChunk();
    job.NextChunk();                // R1
    auto h0 = job.NextChunk();      // H0 handed out
    EXPECT_TRUE(job.DigOne(h0->part, h0->compIndex));
    auto r = job.DigMore(r0->part, r0->compIndex, 4);
    EXPECT_EQ(r.roadIndexes, (Ints{0})) << "R1 belongs to another stone";
    // The count covers the road's undug chunks, R1 included, though only R0 is dug by this call.
    // The overflow is therefore 4 - 2 = 2 room chunks; counting the listed index alone would take
    // three.
    EXPECT_EQ(r.roadCount, 2);
    // H0 is dug already, so the overflow begins at the next free chunk.
    EXPECT_EQ(r.houseIndexes, (Ints{1, 2}));
    EXPECT_EQ(house->CompStates, (Ints{1, 1, 1, 0, 0, 0}));
}

TEST_F(DigJobChunksTest, ARoomDigTakesOnlyRoomChunksAndCountsWhatWasAskedWithinTheRest) {
    for (int i = 0; i < 2; ++i) job.NextChunk();
    auto h = job.NextChunk();
    auto r = job.DigMore(h->part, h->compIndex, 10);
    EXPECT_TRUE(r.roadIndexes.empty());
    // Ten are asked for but only six are undug, so the count is cut to 6. A dig that starts in the
    // room never goes back to the road, whose chunks stay handed out.
    EXPECT_EQ(r.houseCount, 6);
    EXPECT_EQ(r.houseIndexes, (Ints{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(road->CompStates, (Ints{9, 9}));
    EXPECT_FALSE(job.IsDigOver());
    job.DigOne(DigJobPart::Road, 0);
    job.DigOne(DigJobPart::Road, 1);
    EXPECT_TRUE(job.IsDigOver());
    EXPECT_FALSE(job.NextChunk());
}

TEST_F(DigJobChunksTest, ADestroyedModelIsTreatedAsHavingNothingLeft) {
    // The fixture's road pointer must not be used after this; job.road() is the way to ask, as it
    // returns null once the model is gone.
    Object::DestroyImmediate(road->gameObject());
    EXPECT_EQ(job.road(), nullptr);
    auto c = job.NextChunk();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->part, DigJobPart::House);
    // A dig on the lost road does not spill over into the room, although the room still has free
    // chunks.
    EXPECT_TRUE(job.DigMore(DigJobPart::Road, 0, 3).houseIndexes.empty());
}

}  // namespace
