// The map manager on the game scene: branch models and room controls, stone covers, stairways
// and the grass stone, the room-control operations, positions, the unlock rules with the
// can-dig tip, the garden entrance tap, and damaged branch models.
#include "GameSceneSupport.h"
#include "core/bus/MessageFactory.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserGardenInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllBuildData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserGardenData.h"
#include "data/tables/MainMenuViewTipType.h"
#include "engine/object/Transform.h"
#include "engine/world/BezierPath.h"
#include "engine/world/Camera.h"
#include "rooms/HouseCtrl.h"
#include "uikit/popup/PopViewInfo.h"
#include "world/MapInfo.h"

namespace game_test {
namespace {

using namespace Nq::Game::Data;
using TesselEngine::Vector3;

// Tests change the stored records directly and then either reload the scene or post a message.
// Writing to a record alone moves nothing in the scene, so a new test needs that second step
// before it checks models or controls.
class MapManagerTest : public GameSceneTest {
protected:
    std::shared_ptr<UserHouseInfos> Houses(int map = 1) { return StoreOf<UserAllHouseData>().GetInfo(map); }
    // Null when the room has no record yet, which is how the tests see that a room was not added.
    // The pointer is borrowed from the list, so look it up again after records are erased.
    UserHouseInfo* Room(int branch, int id, int map = 1) { return Houses(map)->GetUserHouseInfo(branch, id); }
    // A record for a room of the table, as the rules would make it.
    UserHouseInfo* Ensure(int branch, int id) {
        // An existing record is handed back unchanged, so calling this twice for a room adds no
        // duplicate.
        if (UserHouseInfo* r = Room(branch, id)) return r;
        // The row is dereferenced without a check: branch and id must name a room in the table of
        // map 1.
        const HouseBaseInfo* row = ModelDataRoot::Instance().GetData<HouseData>().GetHouseBaseInfo(1, branch, id);
        Houses()->UserHouseInfo_List.push_back(std::make_shared<UserHouseInfo>(*row));
        // The list holds shared pointers, so the returned record keeps its address when later
        // rooms make the list grow.
        return Houses()->UserHouseInfo_List.back().get();
    }
    // Makes the room count as built at the given level. It touches the record only: no message is
    // posted and no rule is judged, so the test decides when that happens.
    void Build(int branch, int id, int level) {
        UserHouseInfo* r = Ensure(branch, id);
        r->HouseStatus = UserHouseStatus::UHS_Opened;
        // CurHouseLevel and CurLevel are separate fields. The level-rule tests below vary CurLevel
        // and leave this one at zero.
        r->CurHouseLevel = static_cast<UserHouseLevel>(0);
        r->CurLevel = level;
    }
    // The payload travels as std::any, which gives its value back only for the exact type stored.
    // Callers must therefore pass the enum itself, such as HouseType, and not its number.
    void Post(int what, int arg1, int arg2, std::any obj = {}) {
        gameMain->sendMessageToClient(MessageFactory::CreateMessage(what, arg1, arg2, std::move(obj)));
    }
    // Counts the can-dig tips among the recorded pop-up messages. It is a running total since the
    // recorder was last emptied, so tests that call it repeatedly expect 1 again, not 0, when no
    // further tip came.
    std::size_t Tips() const {
        std::size_t n = 0;
        for (const Posted& p : recorder->Of(GameMessageDefine::Add_Pop_View_To_Show_Msg))
            if (const auto* info = std::any_cast<PopViewInfoPtr>(&p.obj);
                info && (*info)->ViewName == "CanDigHouseTipView") {
                // These checks run for each tip on every call. They must stay EXPECT: the ASSERT
                // macros return without a value and do not compile in a function that returns a
                // count.
                EXPECT_EQ((*info)->PopViewPriority, PopViewPriority::PVP_CanDigNextHouseTipView);
                EXPECT_FALSE((*info)->IsHaveParam);
                ++n;
            }
        return n;
    }
    // Reads the child's own flag, not whether its parents are active. An unloaded branch or a path
    // that is not found also gives false, so a mistyped path would satisfy EXPECT_FALSE.
    bool Active(const std::string& modelChild, int branch = 1) {
        Nq::Game::MapInfo* info = Mm()->GetMapInfo(branch);
        TesselEngine::Transform* t = info ? info->transform()->Find(modelChild) : nullptr;
        return t && t->gameObject()->activeSelf();
    }
    // The packaged room table of map 1 with one row changed.
    void ChangeRoomRow(int houseId, const std::function<void(json&)>& change) {
        // Starts from the packaged rows and writes the whole table back. The test that uses it
        // does so before StartScene, so that the scene starts with the changed row.
        std::ifstream in(std::filesystem::path(TW_ASSETS_DIR) / "GameData/HouseBaseInfos_1.json");
        json doc = json::parse(in);
        for (json& row : doc["HouseBaseInfo_List"])
            if (row["HouseId"] == houseId) change(row);
        WriteTable("HouseBaseInfos_1", doc);
    }
};

TEST_F(MapManagerTest, OpenedBranchesLieSideBySideWithTheirRooms) {
    StartScene();
    Gm()->InitMapBranchInfo(1, 3);
    LoadScene();
    // Branch 2 was not opened and is absent: the loaded ids may have gaps.
    EXPECT_EQ(Mm()->LoadedBranchIds(), (std::vector<int>{1, 3}));
    EXPECT_FLOAT_EQ(Mm()->GetMapInfo(1)->transform()->position().x, 0.0f);
    EXPECT_FLOAT_EQ(Mm()->GetMapInfo(3)->transform()->position().x, 400.0f);
    EXPECT_EQ(Mm()->GetMapInfo(3)->gameObject()->name(), "Map_1_3(Clone)");
    // Each branch's first room needs nothing and got a control at its room model.
    for (auto [branch, room] : {std::pair{1, 1}, std::pair{3, 13}}) {
        Nq::Game::HouseCtrl* ctrl = Mm()->GetHouseCtrl(branch, room);
        ASSERT_NE(ctrl, nullptr);
        EXPECT_EQ(ctrl->gameObject()->name(), "HouseCtrl_" + std::to_string(branch) + "_" + std::to_string(room));
        EXPECT_EQ(ctrl->transform()->position(), Mm()->GetHousePos(branch, room));
    }
    // World position: the branch's offset of 400 plus the room model's own x of -20.
    EXPECT_FLOAT_EQ(Mm()->GetHousePos(3, 13).x, 400.0f - 20.0f);
}

TEST_F(MapManagerTest, PositionsAndPathsComeFromTheModelAndUnknownRoomsGiveNothing) {
    StartScene();
    EXPECT_EQ(Mm()->GetHousePos(1, 2), Vector3(0, -20, 0));
    EXPECT_EQ(Mm()->GetRoadPos(1, 2), Vector3(0, -12, 0));
    // Room 21 has special covers: they win for its model and road positions.
    EXPECT_EQ(Mm()->GetHouseModlePos(1, 21), Mm()->GetHousePos(1, 21) + Vector3(1, 0, 0));
    // The road cover lies 8 above the house cover, as for room 2 (-12 against -20). The extra 1 in
    // x is the special cover's offset, seen in the house position as well.
    EXPECT_EQ(Mm()->GetRoadPos(1, 21), Mm()->GetHousePos(1, 21) + Vector3(1, 8, 0));
    // Room 2 has no special cover, so its model position falls back to the plain house position.
    EXPECT_EQ(Mm()->GetHouseModlePos(1, 2), Mm()->GetHousePos(1, 2));
    ASSERT_NE(Mm()->GetPathCreator(1, 2), nullptr);
    EXPECT_EQ(Mm()->GetPathCreator(1, 2)->gameObject()->name(), "Path_2");
    EXPECT_NE(Mm()->GetAnimalPathCreator(1, 2), Mm()->GetPathCreator(1, 2));
    EXPECT_EQ(Mm()->GetAnimStartPos(1), Vector3(25, 3, 0));
    EXPECT_EQ(Mm()->GetStoneHeapPos(1), Vector3(12, 2, 0));
    EXPECT_EQ(Mm()->GetMapTopPos(1)->position().y, 50.0f);
    const auto snack = Mm()->GetSnackPaths(1);
    EXPECT_EQ(snack[0]->gameObject()->name(), "PutCarPath");
    EXPECT_EQ(snack[2]->gameObject()->name(), "ToWorkPath");
    EXPECT_NE(Mm()->GetUFOMgr(1), nullptr);
    EXPECT_NE(Mm()->GetCarMgr(1), nullptr);
    EXPECT_NE(Mm()->GetHouseAnimPos(1, 1, 1), nullptr);
    // Not listed: zero vector or none.
    EXPECT_EQ(Mm()->GetHousePos(1, 99), Vector3(0.0f));
    // Getters of positions answer a zero vector and getters of objects answer null. Zero alone
    // does not tell a missing anchor from one that really stands at the origin.
    EXPECT_EQ(Mm()->GetPathCreator(1, 99), nullptr);
    EXPECT_EQ(Mm()->GetHouseAnimPos(1, 99, 1), nullptr);
    EXPECT_EQ(Mm()->GetAnimStartPos(2), Vector3(0.0f));
    EXPECT_EQ(Mm()->GetNormalAntStartPos(2), nullptr);
}

TEST_F(MapManagerTest, CoversStairwaysAndTheGrassStoneFollowTheRoomsStatus) {
    // The covers stay only for UHS_UnLock. The two UHS_DigPause rows differ just in dugRoad: with
    // 0 road pieces dug the grass stone still lies there, with 1 it is gone. In the later statuses
    // it is gone whatever dugRoad says.
    struct Case {
        UserHouseStatus status;
        bool job;
        int dugRoad;
        bool coversGone, stairShown, grassStone;
    } cases[] = {
        {UserHouseStatus::UHS_UnLock, false, 0, false, false, true},
        {UserHouseStatus::UHS_DigPause, true, 0, true, true, true},
        {UserHouseStatus::UHS_DigPause, true, 1, true, true, false},
        {UserHouseStatus::UHS_DigComp, false, 0, true, true, false},
        {UserHouseStatus::UHS_Building, true, 0, true, true, false},
        {UserHouseStatus::UHS_Renting, false, 0, true, true, false},
    };
    StartScene();
    for (const Case& c : cases) {
        // Status times ten plus dugRoad keeps the two UHS_DigPause rows apart in a failure
        // message.
        SCOPED_TRACE(static_cast<int>(c.status) * 10 + c.dugRoad);
        Room(1, 1)->HouseStatus = c.status;
        auto builds = StoreOf<UserAllBuildData>().GetInfo(1);
        // The store outlives the reload, so the job of the row before must go first, or a row
        // without a job would be tested with one.
        builds->UserBuildInfo_List.clear();
        if (c.job) {
            auto job = std::make_shared<UserBuildInfo>();
            job->MapId = 1;
            job->BranchId = 1;
            job->HouseId = 1;
            // The number of entries is what the rows vary; the entries themselves are all 0.
            job->DigRoadIndex.assign(static_cast<std::size_t>(c.dugRoad), 0);
            builds->UserBuildInfo_List.push_back(job);
        }
        // The status was written without a message, so it is this load that brings models and
        // stairway in line with the record.
        LoadScene();
        EXPECT_NE(Mm()->GetHouseCtrl(1, 1), nullptr);
        EXPECT_EQ(Active("Houses/House_1"), !c.coversGone);
        EXPECT_EQ(Active("Roads/Road_1"), !c.coversGone);
        EXPECT_EQ(Active("Stairways/Stair_1"), c.stairShown);
        EXPECT_EQ(Active("MapModel/CaodiStone"), c.grassStone);
        // The full grass is the exact opposite of the stone: one of the two shows in each row.
        EXPECT_EQ(Active("MapModel/CaodiFull"), c.grassStone ? false : true);
        EXPECT_FALSE(Active("Stairways/Stair_2"));
    }
}

TEST_F(MapManagerTest, StatusChangeHidesTheCoversButLeavesTheStairway) {
    StartScene();
    Room(1, 1)->HouseStatus = UserHouseStatus::UHS_DigComp;
    Post(GameMessageDefine::House_Status_Change, 1, 1);
    EXPECT_FALSE(Active("Houses/House_1"));
    // Differs from loading: a scene loaded with UHS_DigComp shows the stairway at once, while a
    // status change during play leaves it hidden until Start_Build_House.
    EXPECT_FALSE(Active("Stairways/Stair_1"));
    Post(GameMessageDefine::Start_Build_House, 1, 1);
    EXPECT_TRUE(Active("Stairways/Stair_1"));
    Post(GameMessageDefine::House_Status_Change, 1, 42);  // no record: nothing
}

TEST_F(MapManagerTest, CollectingStopsAtTheLimitAndReportsHowManyStarted) {
    StartScene();
    // The records must exist before the load, which gives the rooms their controls.
    for (int id : {2, 3, 4}) Ensure(1, id);
    LoadScene();
    // The limit counts rooms, not coins. In the first row rooms 1 and 2 use up the limit of 2 and
    // room 3 keeps its 3 coins. In the last row the empty rooms 1 and 3 are passed over, so 2 are
    // started under a limit of 9.
    struct Case {
        std::vector<int> coins;  // rooms 1..4, in load order
        int max;
        int started;
        std::vector<int> left;
    } cases[] = {
        {{2, 1, 3, 0}, 2, 2, {0, 0, 3, 0}},
        {{0, 0, 0, 0}, 5, 0, {0, 0, 0, 0}},
        {{1, 1, 1, 1}, 0, 0, {1, 1, 1, 1}},
        {{0, 4, 0, 2}, 9, 2, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        Frame();  // a room takes a new collection from the frame after its last one
        for (int id = 1; id <= 4; ++id) Room(1, id)->CurGoldNum = c.coins[static_cast<std::size_t>(id - 1)];
        recorder->seen.clear();
        EXPECT_EQ(Mm()->CollectHouseRentGold(1, c.max), c.started);
        for (int id = 1; id <= 4; ++id) EXPECT_EQ(Room(1, id)->CurGoldNum, c.left[static_cast<std::size_t>(id - 1)]);
        // The number collected comes back as the return value; this call posts no message for it.
        EXPECT_TRUE(recorder->Of(GameMessageDefine::Collect_House_Rent_Gold_Num).empty());
    }
}

TEST_F(MapManagerTest, ARoomIsAddedOnlyOnceTheRoomItNeedsIsOpenedOrRented) {
    StartScene();
    ASSERT_NE(Room(1, 1), nullptr);
    EXPECT_EQ(Room(1, 1)->HouseStatus, UserHouseStatus::UHS_UnLock);
    ASSERT_EQ(Room(1, 2), nullptr);
    struct Case {
        UserHouseStatus status;
        bool added;
    } cases[] = {{UserHouseStatus::UHS_DigComp, false},
                 {UserHouseStatus::UHS_Building, false},
                 {UserHouseStatus::UHS_Opened, true},
                 {UserHouseStatus::UHS_Renting, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        // Without this the record added in the UHS_Opened row would still be there, and the
        // UHS_Renting row would pass without testing anything.
        std::erase_if(Houses()->UserHouseInfo_List, [](const auto& h) { return h->HouseId == 2; });
        Room(1, 1)->HouseStatus = c.status;
        Post(GameMessageDefine::End_Build_House, 1, 1);
        EXPECT_EQ(Room(1, 2) != nullptr, c.added);
        if (c.added) {
            EXPECT_EQ(Room(1, 2)->HouseStatus, UserHouseStatus::UHS_UnLock);
            EXPECT_NE(Mm()->GetHouseCtrl(1, 2), nullptr);
        }
    }
    // Judged again: nothing new.
    const std::size_t n = Houses()->UserHouseInfo_List.size();
    Mm()->JudgeHaveUnlockHouse(1);
    Mm()->JudgeHaveUnlockHouse(1, 1);
    EXPECT_EQ(Houses()->UserHouseInfo_List.size(), n);
}

TEST_F(MapManagerTest, ARoomThatNeedsOnlyASkillComesWhenTheSkillIsUnlocked) {
    ChangeRoomRow(2, [](json& row) {
        // A 0 in this list stands for no room needed, which leaves the skill as the sole
        // condition.
        row["DepondHouses"] = json::array({0});
        row["DepondSkill"] = static_cast<int>(AntSkillType::AntSkillType_JMT);
    });
    StartScene();
    EXPECT_EQ(Room(1, 2), nullptr);
    // The skill goes into the store first, since the message carries no skill and the rule has to
    // find it there.
    StoreOf<UserAllAntData>().GetInfo(1)->UnlockSkill_List.push_back(AntSkillType::AntSkillType_JMT);
    Post(GameMessageDefine::Unlock_One_Ant_Skill, 0, 0);
    ASSERT_NE(Room(1, 2), nullptr);
    EXPECT_NE(Mm()->GetHouseCtrl(1, 2), nullptr);
}

TEST_F(MapManagerTest, AnotherMapsRoomsAreJudgedWithThatMapsOwnSkills) {
    json rooms = {{"HouseBaseInfo_List", json::array()}, {"HouseBaseNumInfo_List", json::array()}};
    // Room 1 needs a skill only map 2 has; room 2 one only map 1 has.
    const int skills[] = {static_cast<int>(AntSkillType::AntSkillType_JMT),
                          static_cast<int>(AntSkillType::AntSkillType_YS)};
    for (int id : {1, 2})
        rooms["HouseBaseInfo_List"].push_back({{"MapId", 2},
                                               {"BranchId", 1},
                                               {"HouseId", id},
                                               {"DepondSkill", skills[id - 1]},
                                               {"DepondHouses", json::array({0})},
                                               {"HouseModelPath", "Houses/House_1"},
                                               {"RoadModelPath", "Roads/Road_1"}});
    WriteTable("HouseBaseInfos_2", rooms);
    StartScene();
    // Were the shown map's skills used by mistake, room 1 would be missing and room 2 might
    // appear, the reverse of what is expected below.
    StoreOf<UserAllAntData>().GetInfo(2)->UnlockSkill_List = {AntSkillType::AntSkillType_JMT};
    const std::size_t mapOne = Houses(1)->UserHouseInfo_List.size();
    Mm()->JudgeHaveUnlockHouse(2, 1);
    EXPECT_NE(Room(1, 1, 2), nullptr);
    EXPECT_EQ(Room(1, 2, 2), nullptr);
    EXPECT_TRUE(StoreOf<UserAllHouseData>().IsChanged(2));
    EXPECT_EQ(Houses(1)->UserHouseInfo_List.size(), mapOne);
    EXPECT_EQ(Mm()->GetHouseCtrl(1, 2), nullptr);  // prepared, not shown
}

TEST_F(MapManagerTest, CanDigTipByLevelComesOnceWhenTheTotalLevelIsReached) {
    StartScene();
    Build(1, 1, 3);
    Build(1, 2, 2);  // the third room asks for a total level of 6
    // Drops earlier entries so that the comparison with the single StageClear_3 below is exact.
    events.clear();
    auto upgrade = [&](int room, int level, HouseUpgradeType type = HouseUpgradeType::Price) {
        // The level is written before the message because the rule adds up the levels in the
        // records.
        Room(1, room)->CurLevel = level;
        Post(GameMessageDefine::Upgrade_One_House_Success, 1, room, type);
    };
    // The total is 3 + 2 = 5, one short of 6. The next call raises it to 3 + 3 = 6, and the tip
    // comes.
    upgrade(2, 2);
    EXPECT_EQ(Tips(), 0u);
    upgrade(2, 3, HouseUpgradeType::Movemont);  // any upgrade kind tests the rule
    EXPECT_EQ(Tips(), 1u);
    EXPECT_EQ(events, std::vector<std::string>{"StageClear_3"});
    EXPECT_EQ(Houses()->LastTipUnlockHouseNumId, 3);
    EXPECT_TRUE(StoreOf<UserAllHouseData>().IsChanged(1));
    // Totals of 7 and then 6 again both meet the rule, yet no second tip comes, because room 3 is
    // remembered as already announced.
    upgrade(2, 4);
    upgrade(2, 3);
    EXPECT_EQ(Tips(), 1u);
    // Another branch's upgrade does not test the shown branch.
    Houses()->LastTipUnlockHouseNumId = 0;
    // The remembered room was just reset and the total is still 6, so the branch number in the
    // message is all that holds the tip back.
    Post(GameMessageDefine::Upgrade_One_House_Success, 2, 7, HouseUpgradeType::Price);
    EXPECT_EQ(Tips(), 1u);
}

TEST_F(MapManagerTest, CanDigTipWaitsWhileTheBranchDigsAndEndsWithTheLastRoom) {
    StartScene();
    Build(1, 1, 3);
    Build(1, 2, 3);
    auto job = std::make_shared<UserBuildInfo>();
    job->MapId = 1;
    job->BranchId = 1;
    // The job names no room: a job on the branch is enough to hold the tip back, although the
    // total of 3 + 3 = 6 already meets the rule.
    StoreOf<UserAllBuildData>().GetInfo(1)->UserBuildInfo_List.push_back(job);
    Mm()->JudgeNextHouseUnlockByUpgradeLevel();
    EXPECT_EQ(Tips(), 0u);
    StoreOf<UserAllBuildData>().GetInfo(1)->UserBuildInfo_List.clear();
    // The wait did not use up the tip: it comes on the first judgement after the job is gone.
    Mm()->JudgeNextHouseUnlockByUpgradeLevel();
    EXPECT_EQ(Tips(), 1u);
    // Every room of the branch built: no row follows, nothing more.
    for (int id : {3, 4, 5, 6, 21}) Build(1, id, 10);
    // With the memory reset, the silence that follows comes from there being no next room, not
    // from a tip already given.
    Houses()->LastTipUnlockHouseNumId = 0;
    Mm()->JudgeNextHouseUnlockByUpgradeLevel();
    Mm()->JudgeNextHouseUnlockByHouseType(HouseType::HouseType_CG);
    EXPECT_EQ(Tips(), 1u);
}

TEST_F(MapManagerTest, CanDigTipByTypeNeedsTheRowsRoomType) {
    StartScene();
    for (int id : {1, 2, 3}) Build(1, id, 1);  // the fourth room asks for the second room type
    Post(GameMessageDefine::House_Research_Msg, 0, 0, static_cast<HouseType>(2));
    EXPECT_EQ(Tips(), 0u);
    // The enum counts from 0, so the value 1 is the second room type the row asks for; the 2 above
    // is a different type and gives nothing.
    Post(GameMessageDefine::House_Research_Msg, 0, 0, static_cast<HouseType>(1));
    EXPECT_EQ(Tips(), 1u);
    EXPECT_EQ(events.back(), "StageClear_4");
    Post(GameMessageDefine::House_Research_Msg, 0, 0, static_cast<HouseType>(1));
    EXPECT_EQ(Tips(), 1u);
}

TEST_F(MapManagerTest, ABranchModelLackingAChildIsReportedByPathAndStillWorks) {
    // Written before the scene starts, because the model is read while its branch loads. The four
    // entries cover a single anchor, one member of a list, a whole group and a manager.
    WriteBranchModel(1, 1, {"SpecialPoints/Ant/StoneHeapPoint", "Paths/Path_2", "Stairways", "UFOManager"});
    StartScene();
    for (const char* path :
         {"\"SpecialPoints/Ant/StoneHeapPoint\"", "Paths (a path with PathId 2)", "\"Stairways\"", "\"UFOManager\""})
        EXPECT_EQ(ErrorsContaining(path), 1u) << path;
    EXPECT_EQ(Mm()->GetStoneHeapPos(1), Vector3(0.0f));
    EXPECT_EQ(Mm()->GetPathCreator(1, 2), nullptr);
    // One missing path does not cost the branch its other paths.
    EXPECT_NE(Mm()->GetPathCreator(1, 1), nullptr);
    EXPECT_EQ(Mm()->GetUFOMgr(1), nullptr);
    // The room must be opened for the End_Build_House below to add room 2, which shows that the
    // unlock rule still runs after the stairway step found nothing.
    Room(1, 1)->HouseStatus = UserHouseStatus::UHS_Opened;
    Post(GameMessageDefine::Start_Build_House, 1, 1);  // a stairway to show, and none to show it in
    Post(GameMessageDefine::End_Build_House, 1, 1);
    EXPECT_NE(Mm()->GetHouseCtrl(1, 2), nullptr);
}

TEST_F(MapManagerTest, AMissingBranchModelLeavesTheBranchWithoutAnchorsButWithRoomControls) {
    std::filesystem::remove(assets.path() / "Prefab/Map/Map_1_2.json");
    StartScene();
    Gm()->UnlockMapBranch(1, 2);
    EXPECT_EQ(ErrorsContaining("Prefab/Map/Map_1_2 cannot be loaded"), 1u);
    EXPECT_EQ(Mm()->GetMapInfo(2), nullptr);
    // Room controls come from the records and not from the model, so room 7 has one even here.
    EXPECT_NE(Mm()->GetHouseCtrl(2, 7), nullptr);
    Gm()->SwitchMapBranch(1, 2);
    Frames(3);
    EXPECT_EQ(Cam()->curBranchId(), 2);
}

TEST_F(MapManagerTest, TheModelStartsWithHiddenStairsAndEntranceAndFlipsItsSignInFiveSteps) {
    StartScene();
    Nq::Game::MapInfo* info = Mm()->GetMapInfo(1);
    EXPECT_EQ(info->houseIndexs, (std::vector<int>{1, 2, 3, 4, 5, 6, 21}));
    // This list runs parallel to houseIndexs: index 1 is room 2, without a special cover, and
    // index 6 is room 21, which has one.
    EXPECT_FALSE(info->tf_SpecialHouseModels[1]);
    EXPECT_TRUE(info->tf_SpecialHouseModels[6]);
    EXPECT_FALSE(Active("MapModel/Letterbox"));
    Mm()->SetGardenEnter(1, true);
    EXPECT_TRUE(Active("MapModel/Letterbox"));
    Mm()->SetGardenEnter(1, true);
    EXPECT_TRUE(Active("MapModel/Letterbox"));

    TesselEngine::Transform* full = info->HouseFullTip->transform();
    const Vector3 start = full->position();
    const Vector3 pivot = info->m_RotatePos;
    info->SetHouseFull(true);
    // The repeated call must not start a second flip, which would carry the sign past its half
    // turn.
    info->SetHouseFull(true);
    // Twelve frames of 0.05 s are 0.6 s, well beyond the 0.25 s that five turns take, so the sign
    // has come to rest before it is measured.
    Frames(12, 0.05f);  // five turns, 0.05 s apart
    EXPECT_TRUE(info->isCurFulling);
    // Half a turn about the pivot: mirrored through it in x and y.
    EXPECT_NEAR(full->position().x, 2 * pivot.x - start.x, 1e-3f);
    // A half turn sends a point to twice the pivot minus the point: with a pivot at 3, a sign at 4
    // would end at 2.
    EXPECT_NEAR(full->position().y, 2 * pivot.y - start.y, 1e-3f);
    info->SetHouseFull(false);
    Frames(12, 0.05f);
    EXPECT_NEAR(full->position().y, start.y, 1e-3f);
}

TEST_F(MapManagerTest, TappingTheGardenEntranceSwitchesToTheGardenTab) {
    StartScene();
    StoreOf<UserGardenData>().GetInfo(1)->IsUnlock = true;
    Mm()->SetGardenEnter(1, true);
    Frame();
    TesselEngine::Camera* cam = TesselEngine::Camera::main();
    ASSERT_NE(cam, nullptr);
    // The tap goes through screen pixels like a real one, so the point is taken from the letter
    // box as the main camera sees it.
    const Vector3 p = cam->WorldToScreenPoint(Mm()->GetMapInfo(1)->TF_LetterBox->position());
    // Press and release lie in separate frames, so that each is seen as its own input step. The
    // interface query is set first, as it decides whether the press belongs to the map.
    auto tap = [&](bool overUi) {
        TesselEngine::Input::SetPointerOverUIQuery([overUi](int) { return overUi; });
        TesselEngine::Input::InjectMouseMove({p.x, p.y});
        TesselEngine::Input::InjectMouseButton(0, true);
        Frame();
        TesselEngine::Input::InjectMouseButton(0, false);
        Frame();
    };
    // The blocked tap comes first: the recorder must still be empty here, and the later count of
    // exactly one then belongs to the free tap.
    tap(true);
    EXPECT_TRUE(recorder->Of(GameMessageDefine::Main_Menu_Change_Msg).empty());
    tap(false);
    const auto switched = recorder->Of(GameMessageDefine::Main_Menu_Change_Msg);
    ASSERT_EQ(switched.size(), 1u);
    EXPECT_EQ(std::any_cast<MainMenuViewTipType>(switched[0].obj), MainMenuViewTipType::Garden);
    // The query is static state of Input, so it is emptied here to keep it from reaching later
    // tests.
    TesselEngine::Input::SetPointerOverUIQuery({});
}

}  // namespace
}  // namespace game_test
