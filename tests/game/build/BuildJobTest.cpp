// The dig and build manager on the real game scene: a room chosen for digging becomes a job,
// one branch digs at a time, the one-second tick counts dig time and carries what a long frame
// leaves over, a fully dug job builds until its end time (also across a restart) or a skip, and
// the opened room gets its level and status.
#include "BuildTestSupport.h"
#include "data/formulas/EquationTools.h"
#include "data/tables/HouseData.h"
#include "data/tables/HouseTypeData.h"
#include "engine/object/Transform.h"
#include "engine/world/FracturedChunk.h"
#include "world/MapManager.h"

namespace build_test {
namespace {

using D = GameMessageDefine;
using NQ::Core::Num::IdleNum;

class BuildJobTest : public BuildSceneTest {};

TEST_F(BuildJobTest, ChoosingARoomCreatesTheJobRanksAndPricesTheRoomAndLoadsItsModels) {
    StartScene();
    ASSERT_NE(Bm(), nullptr);
    build->seen.clear();
    Choose(1, 1, HouseType::HouseType_CG);

    const UserBuildInfo* job = Job(1);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->MapId, 1);
    EXPECT_EQ(job->HouseId, 1);
    EXPECT_EQ(job->NumHouseId, 1);
    EXPECT_EQ(job->BuildType, BuildType::BT_DigComp);
    EXPECT_EQ(job->BuildHouseType, HouseType::HouseType_CG);
    EXPECT_EQ(job->DigRoadSkill, AntSkillType::AntSkillType_YS);  // room row: DepondRoadSkill 1
    EXPECT_EQ(job->DigHouseSkill, AntSkillType::AntSkillType_WT);  // DepondSkill 2
    EXPECT_EQ(job->DigOnceStoneTimes, 1);
    EXPECT_EQ(job->BuildNeedTime, 10);
    EXPECT_EQ(job->CurDigTime, 0);
    EXPECT_TRUE(job->DigRoadIndex.empty() && job->DigHouseIndex.empty());

    const UserHouseInfo* room = Room(1, 1);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->HouseStatus, UserHouseStatus::UHS_DigComp);
    EXPECT_EQ(room->NumHouseId, 1);
    EXPECT_EQ(room->CurHouseType, HouseType::HouseType_CG);
    EXPECT_EQ(room->HouseTypeNameNo, 100);
    EXPECT_EQ(*room->CurHouseUpgradeGold, IdleNum());
    // The first upgrade price carries the type's extra base (5 for this type).
    const auto upd = EquationTools::GetNextHouseUpdGold(1, 1, IdleNum());
    ASSERT_TRUE(upd.has_value());
    EXPECT_EQ(*room->NextHouseUpgradeGold, *upd + IdleNum(5, 0));
    const auto rent = EquationTools::GetHouseBaseRentGold(1);
    ASSERT_TRUE(rent.has_value());
    EXPECT_EQ(*room->CurHouseRentGold, *rent);
    EXPECT_EQ(*room->NextHouseRentGold, *EquationTools::GetNextHouseRentGold(1, 1, *rent));
    // One upgrade track per row; the rent-length track starts at the type's base time.
    ASSERT_EQ(room->UserHouseUpgradeInfo_List.size(), 4u);
    const UserHouseUpgradeInfo* move = room->GetUpgradeInfo(HouseUpgradeType::Movemont);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->CurLevel, 1);
    EXPECT_FLOAT_EQ(move->CurValue, 8.0f);
    for (HouseUpgradeType t : {HouseUpgradeType::DiamondProbability, HouseUpgradeType::DiamondLimited}) {
        const UserHouseUpgradeInfo* track = room->GetUpgradeInfo(t);
        ASSERT_NE(track, nullptr);
        // The type's extra base of that track (20) and branch 1's upgrade rate (1).
        EXPECT_EQ(*track->NextPrice, (1.0f * 1.0f) * (*track->NextCost + IdleNum(20, 0))) << static_cast<int>(t);
    }

    // The room's status goes out first, then the ants hear of the job with its rank.
    EXPECT_EQ(build->Sequence({D::House_Status_Change, D::Start_Build_House}),
              (std::vector<int>{D::House_Status_Change, D::Start_Build_House}));
    const auto start = build->Of(D::Start_Build_House);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].arg1, 1);
    EXPECT_EQ(start[0].arg2, 1);
    EXPECT_EQ(std::any_cast<int>(start[0].obj), 1);

    // Both dig models stand where the branch model says, with nothing dug.
    CompObject* road = Bm()->GetRoadComp(1);
    CompObject* house = Bm()->GetHouseComp(1);
    ASSERT_TRUE(road && house);
    EXPECT_EQ(road->gameObject()->name(), "Road_1(Clone)");
    EXPECT_EQ(road->transform()->parent()->gameObject()->name(), "RoadComps");
    EXPECT_EQ(house->transform()->parent()->gameObject()->name(), "HouseComps");
    const auto near = [](TesselEngine::Vector3 a, TesselEngine::Vector3 b) { return glm::distance(a, b) < 1e-4f; };
    EXPECT_TRUE(near(road->transform()->position(), Mm()->GetRoadPos(1, 1)));
    EXPECT_TRUE(near(house->transform()->position(), Mm()->GetHouseModlePos(1, 1)));
    EXPECT_EQ(road->GetRemainCompNum(), road->CompCount());
    EXPECT_GT(road->CompCount(), 0);
    // The branch's stones are numbered from 0 again (the ant manager may have taken the first).
    const auto& listed = Bm()->GetDigStoneComps(1);
    EXPECT_EQ(Bm()->GetCurStoneUid(1), static_cast<int>(listed.size()));
    for (std::size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(listed[i]->StoneId, static_cast<int>(i));
    EXPECT_TRUE(StoreOf<UserAllBuildData>().IsChanged(1));
    EXPECT_TRUE(StoreOf<UserAllHouseData>().IsChanged(1));
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

TEST_F(BuildJobTest, TheRankCountsTheBranchsOpenedRoomsAndPicksItsNumberRow) {
    StartScene();
    MarkOpened(1, 1);
    MarkOpened(1, 2);
    EnsureRoom(1, 3);
    Choose(1, 3, HouseType::HouseType_RGY);
    const UserBuildInfo* job = Job(1);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->NumHouseId, 3);
    EXPECT_EQ(job->BuildNeedTime, 60);
    EXPECT_EQ(job->DigOnceStoneTimes, 2);
    EXPECT_EQ(Room(1, 3)->NumHouseId, 3);
    EXPECT_EQ(std::any_cast<int>(build->Of(D::Start_Build_House).back().obj), 3);
}

TEST_F(BuildJobTest, OneBranchDigsAtATimeWhateverTheOrderOfTheJobs) {
    StartScene();
    Gm()->UnlockMapBranch(1, 2);
    Gm()->UnlockMapBranch(1, 3);
    Choose(1, 1);
    build->seen.clear();
    Choose(2, 7);
    EXPECT_EQ(Job(1)->BuildType, BuildType::BT_DigPause);
    EXPECT_EQ(Room(1, 1)->HouseStatus, UserHouseStatus::UHS_DigPause);
    EXPECT_EQ(Job(2)->BuildType, BuildType::BT_DigComp);
    // The paused job keeps its models and what was dug.
    EXPECT_NE(Bm()->GetRoadComp(1), nullptr);

    Choose(3, 13);
    EXPECT_EQ(Job(2)->BuildType, BuildType::BT_DigPause);
    EXPECT_EQ(Job(3)->BuildType, BuildType::BT_DigComp);

    // Resuming the first job (first in the list) pauses the last one; the type sent is not used.
    build->seen.clear();
    Choose(1, 1, HouseType::HouseType_PB);
    EXPECT_EQ(Job(1)->BuildType, BuildType::BT_DigComp);
    EXPECT_EQ(Job(1)->BuildHouseType, HouseType::HouseType_CG);
    EXPECT_EQ(Room(1, 1)->HouseStatus, UserHouseStatus::UHS_DigComp);
    EXPECT_EQ(Job(3)->BuildType, BuildType::BT_DigPause);
    EXPECT_EQ(Job(2)->BuildType, BuildType::BT_DigPause);
    const auto start = build->Of(D::Start_Build_House);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].arg1, 1);
    int digging = 0;
    for (const auto& j : Builds()->UserBuildInfo_List) digging += j->BuildType == BuildType::BT_DigComp;
    EXPECT_EQ(digging, 1);
}

TEST_F(BuildJobTest, ABranchWhoseJobBuildsStartsNoSecondJobButOthersStillPause) {
    StartScene();
    Gm()->UnlockMapBranch(1, 2);
    Choose(1, 1);
    DigAll(1);
    Tick();
    ASSERT_EQ(Job(1)->BuildType, BuildType::BT_BuildHouse);
    Choose(2, 7);
    ASSERT_EQ(Job(2)->BuildType, BuildType::BT_DigComp);
    Choose(1, 2);
    EXPECT_EQ(Job(2)->BuildType, BuildType::BT_DigPause);
    EXPECT_EQ(Job(1)->BuildType, BuildType::BT_BuildHouse);
    EXPECT_EQ(Job(1)->HouseId, 1);
    EXPECT_EQ(Builds()->UserBuildInfo_List.size(), 2u);
}

TEST_F(BuildJobTest, ARoomThatIsBuiltAlreadyIsNeverDugAgain) {
    StartScene();
    MarkOpened(1, 1);
    const int level = static_cast<int>(Room(1, 1)->CurHouseLevel);
    Choose(1, 1);
    EXPECT_EQ(Job(1), nullptr);
    EXPECT_EQ(static_cast<int>(Room(1, 1)->CurHouseLevel), level);
    EXPECT_EQ(Room(1, 1)->HouseStatus, UserHouseStatus::UHS_Opened);
    EXPECT_EQ(ErrorsContaining("no new dig"), 1u);
}

TEST_F(BuildJobTest, TheTickRunsAtMostOnceAFrameAndCarriesTheRest) {
    struct Case {
        std::vector<float> frames;
        std::vector<int> digTimeAfterEach;
        float restAfter;
    } cases[] = {
        {{0.5f, 0.5f}, {0, 1}, 0.0f},
        {{2.5f, 0.01f, 0.01f}, {1, 2, 2}, 0.52f},
        {{0.95f, 0.05f}, {0, 1}, 0.0f},
        {{5.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, {1, 2, 3, 4, 5, 5}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames.front());
        StartScene();
        Choose(1, 1);
        // Start from a clean count: the frame that loaded the scene gathered time already.
        Frame(0.0f);
        const int base = Job(1)->CurDigTime;
        const float carried = Bm()->CurCalTime();
        ASSERT_LT(carried, 0.1f);
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            Frame(c.frames[i]);
            EXPECT_EQ(Job(1)->CurDigTime - base, c.digTimeAfterEach[i]) << "after frame " << i;
        }
        EXPECT_NEAR(Bm()->CurCalTime() - carried, c.restAfter, 1e-4f);
        // A fresh save for the next case.
        Nq::Game::Data::UserDataRoot::Instance().Clear();
    }
}

TEST_F(BuildJobTest, DigTimeAndTheSpecialAntCounterRiseOnlyForTheDiggingJob) {
    StartScene();
    Gm()->UnlockMapBranch(1, 2);
    Choose(1, 1);
    Choose(2, 7);  // branch 1 pauses
    Tick(3);
    EXPECT_EQ(Job(1)->CurDigTime, 0);
    EXPECT_EQ(Job(2)->CurDigTime, 3);
    EXPECT_EQ(Builds()->GetUserBuildTime(1)->DigTime_SuperAnt, 0);
    EXPECT_EQ(Builds()->GetUserBuildTime(2)->DigTime_SuperAnt, 3);
}

TEST_F(BuildJobTest, AFullyDugJobBuildsUntilItsEndTimeAndThenOpensTheRoom) {
    StartScene();
    Choose(1, 1);
    EXPECT_GT(DigAll(1), 0);
    EXPECT_TRUE(Bm()->GetRoadComp(1)->IsDigOver());
    EXPECT_TRUE(Bm()->GetHouseComp(1)->IsDigOver());
    build->seen.clear();
    events.clear();
    Tick();
    const UserBuildInfo* job = Job(1);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->BuildType, BuildType::BT_BuildHouse);
    const std::int64_t end = job->BuildOverTime;
    EXPECT_EQ(end, GameNow() + 10);
    EXPECT_EQ(Room(1, 1)->HouseStatus, UserHouseStatus::UHS_Building);
    EXPECT_TRUE(Bm()->IsBuildAudioPlaying());
    EXPECT_EQ(build->Sequence({D::House_Status_Change, D::Dig_End_House}),
              (std::vector<int>{D::House_Status_Change, D::Dig_End_House}));
    EXPECT_EQ(std::count(events.begin(), events.end(), "Room_1_1_Digtime_1"), 1);

    // The build runs its ten seconds, then the room opens on the tick that reaches the end.
    while (GameNow() < end - 1) Tick();
    ASSERT_NE(Job(1), nullptr);
    EXPECT_EQ(Job(1)->BuildType, BuildType::BT_BuildHouse);
    Tick();
    Tick();
    EXPECT_EQ(Job(1), nullptr);
    EXPECT_TRUE(Builds()->UserBuildInfo_List.empty());
    const UserHouseInfo* room = Room(1, 1);
    EXPECT_EQ(room->CurHouseLevel, UserHouseLevel::UHL_BaiPei);
    EXPECT_EQ(room->HouseStatus, UserHouseStatus::UHS_Opened);
    EXPECT_GE(room->ProRentHouseTime, end);
    EXPECT_FALSE(Bm()->IsBuildAudioPlaying());
    const auto opened = build->Of(D::End_Build_House);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].arg1, 1);
    EXPECT_EQ(opened[0].arg2, 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Unlockroom_1_1_Finish"), 1);
    // The map's rules see the opened room and offer the next one.
    EXPECT_NE(Room(1, 2), nullptr);
}

TEST_F(BuildJobTest, ABuildWhoseTimePassedWhileClosedOpensAtStartWithItsRewards) {
    StartScene();
    Choose(1, 1);
    DigAll(1);
    Tick();
    ASSERT_EQ(Job(1)->BuildType, BuildType::BT_BuildHouse);

    Restart(3600);
    // Finished before the first tick, by the start-up itself, and saved.
    EXPECT_EQ(Job(1), nullptr);
    EXPECT_EQ(Room(1, 1)->HouseStatus, UserHouseStatus::UHS_Opened);
    EXPECT_EQ(Room(1, 1)->CurHouseLevel, UserHouseLevel::UHL_BaiPei);
    EXPECT_EQ(build->Of(D::End_Build_House).size(), 1u);
    EXPECT_EQ(build->Of(D::Unlock_Main_Menu_Msg).size(), 1u);
    EXPECT_TRUE(StoreOf<UserAllBuildData>().IsChanged(1));
    // The next start changes nothing more.
    Restart(10);
    EXPECT_EQ(build->Of(D::End_Build_House).size(), 0u);
}

TEST_F(BuildJobTest, ABuildStillRunningAtStartKeepsItsEndTimeAndOpensThen) {
    StartScene();
    Choose(1, 1);
    DigAll(1);
    Tick();
    const std::int64_t end = Job(1)->BuildOverTime;

    Restart(3);
    ASSERT_NE(Job(1), nullptr);
    EXPECT_EQ(Job(1)->BuildType, BuildType::BT_BuildHouse);
    EXPECT_EQ(Job(1)->BuildOverTime, end);
    EXPECT_FALSE(Bm()->IsBuildAudioPlaying());
    EXPECT_EQ(Bm()->GetRoadComp(1), nullptr);
    EXPECT_TRUE(build->Of(D::Start_Build_House).empty());
    while (Job(1) && GameNow() < end + 2) Tick();
    EXPECT_EQ(Job(1), nullptr);
    EXPECT_EQ(Room(1, 1)->HouseStatus, UserHouseStatus::UHS_Opened);
    EXPECT_GE(GameNow(), end);
}

TEST_F(BuildJobTest, ADigInProgressComesBackWithItsDugChunksAndTheAntsAreCalledAgain) {
    StartScene();
    Choose(1, 1);
    ASSERT_EQ(DigStones(1, 3), 3);
    // A stone handed out and not finished is not saved.
    StoneCompPtr pending = NextStone(1);
    ASSERT_NE(pending, nullptr);
    Restart(5);
    CompObject* road = Bm()->GetRoadComp(1);
    ASSERT_NE(road, nullptr);
    // Only the saved chunks are dug; the rest is free (or handed out again since).
    for (int i = 0; i < road->CompCount(); ++i)
        EXPECT_EQ(road->GetState(i) == CompObject::kDug, i < 3) << i;
    EXPECT_EQ(road->GetState(4), CompObject::kFree);
    EXPECT_FALSE(road->GetCompTF(0)->gameObject()->GetComponent<TesselEngine::FracturedChunk>()->isShown());
    EXPECT_TRUE(road->GetCompTF(3)->gameObject()->GetComponent<TesselEngine::FracturedChunk>()->isShown());
    const auto start = build->Of(D::Start_Build_House);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(start[0].obj), 1);
    StoneCompPtr next = NextStone(1);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->StoneId, 0);
    EXPECT_EQ(next->CompIndex, 3);
}

TEST_F(BuildJobTest, ASkipOpensOnlyTheBuildingRoomOfItsJob) {
    StartScene();
    Gm()->UnlockMapBranch(1, 2);
    Choose(2, 7);
    Choose(1, 1);
    DigAll(1);
    Tick();
    ASSERT_EQ(Job(1)->BuildType, BuildType::BT_BuildHouse);
    struct Case {
        int branch, room;
        bool opens;
    } cases[] = {{1, 2, false}, {2, 7, false}, {3, 13, false}, {1, 1, true}, {1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.branch) + "/" + std::to_string(c.room));
        build->seen.clear();
        Send(MessageFactory::CreateMessage(D::Skip_Build_House_Time, c.branch, c.room));
        EXPECT_EQ(build->Of(D::End_Build_House).size(), c.opens ? 1u : 0u);
    }
    EXPECT_EQ(Job(1), nullptr);
    EXPECT_EQ(Room(1, 1)->HouseStatus, UserHouseStatus::UHS_Opened);
    EXPECT_EQ(Job(2)->BuildType, BuildType::BT_DigPause);
}

TEST_F(BuildJobTest, TheDebugFinishOpensTheShownBranchsJobWhateverItsState) {
    StartScene();
    Bm()->EditorBuildHouse();  // no job: nothing
    EXPECT_TRUE(build->Of(D::End_Build_House).empty());
    Choose(1, 1);
    DigStones(1, 2);
    TesselEngine::GameObject* road = Bm()->GetRoadComp(1)->gameObject();
    Bm()->EditorBuildHouse();
    EXPECT_EQ(Job(1), nullptr);
    EXPECT_FALSE(road->activeSelf());
    EXPECT_EQ(Room(1, 1)->HouseStatus, UserHouseStatus::UHS_Opened);
    EXPECT_EQ(build->Of(D::End_Build_House).size(), 1u);
}

TEST_F(BuildJobTest, AJobCreatedFromARoomCopiesItsRowsAndIsAddedNowhere) {
    StartScene();
    MarkOpened(1, 1);
    UserHouseInfo* room = EnsureRoom(1, 2);
    room->NumHouseId = 2;
    auto job = Bm()->CreateNewBuildInfo(*room);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->HouseId, 2);
    EXPECT_EQ(job->BuildNeedTime, 30);
    EXPECT_EQ(job->DigOnceStoneTimes, 2);
    EXPECT_EQ(Job(1), nullptr);
    room->NumHouseId = 99;
    EXPECT_EQ(Bm()->CreateNewBuildInfo(*room), nullptr);
}

}  // namespace
}  // namespace build_test
