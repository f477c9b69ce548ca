// The stones the dig and build manager hands to the ants: road before room in dig order, the
// stone of a chunk an ant ran into, each dug stone hiding its chunk and saved once, and digs that
// take several chunks at once overflowing from the road into the room.
#include "BuildTestSupport.h"
#include "engine/world/BezierPath.h"
#include "engine/world/FracturedChunk.h"
#include "world/MapInfo.h"
#include "world/MapManager.h"

namespace build_test {
namespace {

using Ints = std::vector<int>;

class BuildStonesTest : public BuildSceneTest {
protected:
    void StartDig(int room = 1) {
        StartScene();
        Choose(1, room);
        ASSERT_NE(Job(1), nullptr);
        road = Bm()->GetRoadComp(1);
        house = Bm()->GetHouseComp(1);
        ASSERT_TRUE(road && house);
    }
    static bool Shown(CompObject* m, int i) {
        return m->GetCompTF(i)->gameObject()->GetComponent<TesselEngine::FracturedChunk>()->isShown();
    }
    static Ints States(CompObject* m) { return m->CompStates; }

    CompObject* road = nullptr;
    CompObject* house = nullptr;
};

TEST_F(BuildStonesTest, StonesComeRoadFirstInDigOrderWithTheJobsSkillsAndPaths) {
    StartDig();
    const UserBuildInfo& job = *Job(1);
    const int roadCount = road->CompCount(), houseCount = house->CompCount();
    ASSERT_EQ(roadCount, 9);
    ASSERT_EQ(houseCount, 6);
    std::vector<StoneCompPtr> stones = HandOut(1, 1 << 20);
    ASSERT_EQ(stones.size(), static_cast<std::size_t>(roadCount + houseCount));
    for (std::size_t i = 0; i < stones.size(); ++i) {
        const StoneComp& s = *stones[i];
        const bool isRoad = static_cast<int>(i) < roadCount;
        CompObject* m = isRoad ? road : house;
        const int index = isRoad ? static_cast<int>(i) : static_cast<int>(i) - roadCount;
        SCOPED_TRACE(i);
        EXPECT_EQ(s.StoneId, static_cast<int>(i));
        EXPECT_EQ(s.StoneType, isRoad ? StoneType::RoadStone : StoneType::HouseStone);
        EXPECT_EQ(s.CompIndex, index);
        EXPECT_LT(glm::distance(s.StonePos, m->GetCompTF(index)->position()), 1e-5f);
        EXPECT_EQ(s.NeedSkillType, isRoad ? job.DigRoadSkill : job.DigHouseSkill);
        EXPECT_EQ(s.MaxDigCount, job.DigOnceStoneTimes);
        EXPECT_FALSE(s.IsDigOver);
        // Road stones follow the room's road path; room stones the dig path of their chunk.
        if (isRoad) {
            EXPECT_EQ(s.DigPath.get(), Mm()->GetPathCreator(1, 1));
        } else {
            const std::string name = "DigPath" + std::to_string(house->GetPathIndex(index) + 1);
            ASSERT_NE(s.DigPath.get(), nullptr);
            EXPECT_EQ(s.DigPath->gameObject()->name(), name);
        }
    }
    EXPECT_NE(stones.front()->DigPath.get(), nullptr);
    EXPECT_EQ(Bm()->GetDigStoneComps(1).size(), stones.size());
    EXPECT_TRUE(road->IsHaveDig() && house->IsHaveDig());
    EXPECT_FALSE(road->IsDigOver());
    // Nothing for a branch without a job.
    EXPECT_EQ(Bm()->GetNextDigStoneComp(2, nullptr), nullptr);
}

TEST_F(BuildStonesTest, EachDugStoneHidesItsChunkIsSavedAndLeavesTheList) {
    StartDig();
    const auto two = HandOut(1, 2);
    ASSERT_EQ(two.size(), 2u);
    StoneCompPtr a = two[0], b = two[1];
    ASSERT_EQ(a->CompIndex, 0);
    ASSERT_EQ(b->CompIndex, 1);
    Bm()->DigEndStoneComp(1, b);
    EXPECT_FALSE(Shown(road, 1));
    EXPECT_TRUE(Shown(road, 0));
    EXPECT_EQ(Job(1)->DigRoadIndex, Ints{1});
    EXPECT_EQ(Bm()->GetDigStoneComps(1), std::vector<StoneCompPtr>{a});
    Bm()->DigEndStoneComp(1, a);
    EXPECT_EQ(Job(1)->DigRoadIndex, (Ints{1, 0}));
    EXPECT_TRUE(Bm()->GetDigStoneComps(1).empty());
    // The grass stone at the mouth goes with the first road chunk of the branch's first room.
    EXPECT_FALSE(Mm()->GetMapInfo(1)->gameObject()->FindChild("MapModel/CaodiStone")->activeSelf());
    // A second report of a dug stone, or of a stone the manager never handed out, changes nothing.
    Bm()->DigEndStoneComp(1, a);
    Bm()->DigEndStoneComp(1, std::make_shared<StoneComp>(77, 5, TesselEngine::Vector3(0.0f), StoneType::RoadStone,
                                                         AntSkillType::AntSkillType_PT, 1));
    Bm()->DigEndStoneComp(1, nullptr);
    EXPECT_EQ(Job(1)->DigRoadIndex, (Ints{1, 0}));
    EXPECT_TRUE(Shown(road, 5));
    // Saved with the job: the next run hides the same chunks.
    Restart();
    road = Bm()->GetRoadComp(1);
    EXPECT_EQ(Job(1)->DigRoadIndex, (Ints{1, 0}));
    EXPECT_FALSE(Shown(road, 0));
    EXPECT_FALSE(Shown(road, 1));
    EXPECT_TRUE(Shown(road, 2));
}

TEST_F(BuildStonesTest, AnAntThatRunsIntoAChunkGetsItsStone) {
    StartDig();
    StoneCompPtr first = NextStone(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->StoneId, 0);
    // A chunk another stone names already: that same stone.
    EXPECT_EQ(Bm()->SwitchStone(1, nullptr, first->StonePos), first);
    // A free road chunk: a new stone for it, listed and numbered on.
    const TesselEngine::Vector3 p4 = road->GetCompTF(4)->position();
    StoneCompPtr s4 = Bm()->SwitchStone(1, first, p4);
    ASSERT_NE(s4, nullptr);
    EXPECT_EQ(s4->CompIndex, 4);
    EXPECT_EQ(s4->StoneType, StoneType::RoadStone);
    EXPECT_EQ(s4->StoneId, 1);
    EXPECT_EQ(road->GetState(4), CompObject::kHandedOut);
    EXPECT_EQ(Bm()->SwitchStone(1, first, p4), s4);
    // A room chunk: a room stone on its dig path.
    const TesselEngine::Vector3 h2 = house->GetCompTF(2)->position();
    StoneCompPtr r2 = Bm()->SwitchStone(1, first, h2);
    ASSERT_NE(r2, nullptr);
    EXPECT_EQ(r2->StoneType, StoneType::HouseStone);
    EXPECT_EQ(r2->CompIndex, 2);
    EXPECT_EQ(r2->NeedSkillType, Job(1)->DigHouseSkill);
    EXPECT_NE(r2->DigPath.get(), nullptr);
    // A dug chunk, or nothing of the job at that point: none, and the ant keeps its stone.
    Bm()->DigEndStoneComp(1, s4);
    EXPECT_EQ(Bm()->SwitchStone(1, first, p4), nullptr);
    EXPECT_EQ(Bm()->SwitchStone(1, first, TesselEngine::Vector3(999.0f)), nullptr);
    EXPECT_EQ(Bm()->SwitchStone(2, first, first->StonePos), nullptr);
    // The hand-out passes the chunks taken over.
    std::vector<int> next;
    while (StoneCompPtr s = Bm()->GetNextDigStoneComp(1, nullptr))
        if (s->StoneType == StoneType::RoadStone) next.push_back(s->CompIndex);
    EXPECT_EQ(next, (Ints{1, 2, 3, 5, 6, 7, 8}));
}

TEST_F(BuildStonesTest, RoomStonesMayGoOutWhileTheLastRoadStonesAreStillBeingDug) {
    StartDig();
    const std::vector<StoneCompPtr> roadStones = HandOut(1, road->CompCount());
    ASSERT_EQ(roadStones.back()->StoneType, StoneType::RoadStone);
    StoneCompPtr room0 = Bm()->GetNextDigStoneComp(1, nullptr);
    ASSERT_NE(room0, nullptr);
    EXPECT_EQ(room0->StoneType, StoneType::HouseStone);
    EXPECT_EQ(room0->CompIndex, 0);
    EXPECT_FALSE(road->IsDigOver());
}

TEST_F(BuildStonesTest, ABigDigOnTheRoadOverflowsIntoTheRoomAndRecordsEveryChunkOnce) {
    struct Case {
        const char* what;
        int roadDugFirst;        // road stones dug one by one before the big dig
        bool roomChunk0Out;      // room chunk 0 handed out (and dug after the big dig)
        int digNum;
        Ints roadAfter, houseAfter;
    } cases[] = {
        {"road with two chunks left, five at once", 7, false, 5, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2}},
        // The road's last chunk went singly, so four go to the room, its handed-out chunk 0 first.
        {"room chunk 0 handed out and dug later", 7, true, 5, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2, 3}},
        {"a dig of zero still takes its own chunk", 0, false, 0, {0}, {}},
        {"more than the whole job", 0, false, 100, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartDig();
        DigStones(1, c.roadDugFirst);
        StoneCompPtr big = NextStone(1);
        ASSERT_NE(big, nullptr);
        ASSERT_EQ(big->StoneType, StoneType::RoadStone);
        StoneCompPtr lastRoad;
        if (c.roomChunk0Out) {
            lastRoad = Bm()->GetNextDigStoneComp(1, nullptr);  // the road's last chunk
            Bm()->DigEndStoneComp(1, lastRoad);
        }
        StoneCompPtr room0 = c.roomChunk0Out ? Bm()->GetNextDigStoneComp(1, nullptr) : nullptr;
        if (c.roomChunk0Out) {
            ASSERT_EQ(room0->CompIndex, 0);
        }
        Bm()->DigEndMoreStoneComp(1, big, c.digNum);
        if (room0) Bm()->DigEndStoneComp(1, room0);
        Ints roadDug = Job(1)->DigRoadIndex, houseDug = Job(1)->DigHouseIndex;
        std::sort(roadDug.begin(), roadDug.end());
        std::sort(houseDug.begin(), houseDug.end());
        EXPECT_EQ(roadDug, c.roadAfter);
        EXPECT_EQ(houseDug, c.houseAfter);
        EXPECT_EQ(Job(1)->DigRoadIndex.size(), c.roadAfter.size()) << "no index twice";
        EXPECT_EQ(Job(1)->DigHouseIndex.size(), c.houseAfter.size()) << "no index twice";
        for (int i : c.houseAfter) EXPECT_FALSE(Shown(house, i)) << i;
        EXPECT_TRUE(Bm()->GetDigStoneComps(1).empty());
        Nq::Game::Data::UserDataRoot::Instance().Clear();
    }
}

TEST_F(BuildStonesTest, ABigDigOfARoomStoneStaysInTheRoom) {
    StartDig();
    DigStones(1, road->CompCount());
    StoneCompPtr s = NextStone(1);
    ASSERT_EQ(s->StoneType, StoneType::HouseStone);
    Bm()->DigEndMoreStoneComp(1, s, 4);
    EXPECT_EQ(Job(1)->DigHouseIndex, (Ints{0, 1, 2, 3}));
    EXPECT_EQ(Job(1)->DigRoadIndex.size(), static_cast<std::size_t>(road->CompCount()));
    // The same stone reported again is ignored.
    Bm()->DigEndMoreStoneComp(1, s, 4);
    EXPECT_EQ(Job(1)->DigHouseIndex.size(), 4u);
}

TEST_F(BuildStonesTest, TheStoneIdsRestartWithEveryNewDigButNotWhenADigResumes) {
    StartDig();
    Gm()->UnlockMapBranch(1, 2);
    DigStones(1, 2);
    Bm()->GetNextDigStoneComp(1, nullptr);
    const int before = Bm()->GetCurStoneUid(1);
    EXPECT_EQ(before, 3);
    Choose(2, 7);
    Choose(1, 1);
    // Resumed: numbered on (the ant manager may ask a stone again); the new dig starts at 0.
    EXPECT_GE(Bm()->GetCurStoneUid(1), before);
    const auto& second = Bm()->GetDigStoneComps(2);
    EXPECT_EQ(Bm()->GetCurStoneUid(2), static_cast<int>(second.size()));
    if (!second.empty()) {
        EXPECT_EQ(second.front()->StoneId, 0);
    }
}

}  // namespace
}  // namespace build_test
