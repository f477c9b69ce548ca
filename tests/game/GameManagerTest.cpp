// The orchestrator of the game scene on a stepped engine: the records of a branch's first
// opening, the offline reward, switching branches and maps, the app's pause, and the ids the
// scene is opened with.
#include "GameSceneSupport.h"
#include "data/records/UserAllTimeInfo.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserGardenInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserMapInfos.h"
#include "data/records/UserSnackStandInfos.h"
#include "data/stores/UserAllAnimsData.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllBuildData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserGardenData.h"
#include "data/stores/UserMapData.h"
#include "data/stores/UserSnackStandData.h"
#include "data/stores/UserTimeData.h"
#include "engine/object/Transform.h"
#include "uikit/popup/PopViewInfo.h"
#include "world/MapInfo.h"

namespace game_test {
namespace {

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

// How many records of each kind the save holds for a map: the fingerprint of a start-up.
struct Counts {
    // The order matters: CountsOf and the expected values in the tests fill these fields by
    // position, and since they share one type a swapped pair would still compile.
    std::size_t maps, branches, antBranches, waiters, customers, digTimes, boosts, stands, gardenItems, skills,
        developed;
    // Comparing member by member lets a single EXPECT_EQ check a whole start-up, so one extra or
    // lost record of any counted kind fails it.
    bool operator==(const Counts&) const = default;
};

// Adds to the scene fixture a way to count a save's records, tables for a second map, and helpers
// that edit the live records to set up an offline reward.
class GameManagerTest : public GameSceneTest {
protected:
    // Reads the stores as they stand in memory. The map and time stores sit under the key -1 and
    // cover the whole save, so maps and boosts are totals; the other counts belong to the given
    // map.
    Counts CountsOf(int map) {
        const auto maps = StoreOf<UserMapData>().GetInfo(-1);
        // The result is null for a map without a record, in which case the branch count is
        // reported as 0.
        const UserMapInfo* m = maps->GetUserMapInfo(map);
        const auto ants = StoreOf<UserAllAntData>().GetInfo(map);
        std::size_t waiters = 0;
        // Waiters are summed over the branches: with three in each, one open branch gives 3 and
        // two give 6.
        for (const auto& a : ants->UserAntInfo_List) waiters += a->WaiterAntInfo_List.size();
        return Counts{maps->UserMapInfo_List.size(),
                      m ? m->CurOpenBranchs.size() : 0,
                      ants->UserAntInfo_List.size(),
                      waiters,
                      StoreOf<UserAllAnimsData>().GetInfo(map)->UserBranchAnimInfo_List.size(),
                      StoreOf<UserAllBuildData>().GetInfo(map)->UserBuildTime_List.size(),
                      StoreOf<UserTimeData>().GetInfo(-1)->UserBranchTimeInfoList.size(),
                      StoreOf<UserSnackStandData>().GetInfo(map)->UserSnackStandInfo_List.size(),
                      StoreOf<UserGardenData>().GetInfo(map)->UserGardenItemInfo_List.size(),
                      ants->UnlockSkill_List.size(),
                      StoreOf<UserAllHouseData>().GetInfo(map)->DevelopedHouseType_List.size()};
    }

    // A second map of one branch and two rooms: room 1 needs nothing, room 2 needs room 1.
    void WriteSecondMapTables() {
        // Starts from the packaged table so that map 1 keeps its own rows, and reads it straight
        // from the packaged assets rather than from the scratch folder.
        std::ifstream in(std::filesystem::path(TW_ASSETS_DIR) / "GameData/MapBranchInfos.json");
        json branches = json::parse(in);
        // A copy, not a reference: the ids changed below leave the first row as it was, and every
        // other column keeps a valid value.
        json row = branches["MapBranchBaseInfo_List"][0];
        row["SeqId"] = 4;
        row["MapId"] = 2;
        row["BranchId"] = 1;
        branches["MapBranchBaseInfo_List"].push_back(row);
        // Writing a table also drops the tables already loaded, so the next lookup reads this one.
        // Both tests that need it call this helper before the scene starts.
        WriteTable("MapBranchInfos", branches);
        json rooms = {{"HouseBaseInfo_List", json::array()}, {"HouseBaseNumInfo_List", json::array()}};
        for (int id : {1, 2})
            rooms["HouseBaseInfo_List"].push_back({{"MapId", 2},
                                                   {"BranchId", 1},
                                                   {"HouseId", id},
                                                   {"DepondSkill", 1},
                                                   {"DepondHouses", id == 1 ? json::array() : json::array({1})},
                                                   {"HouseModelPath", "Houses/House_" + std::to_string(id)},
                                                   {"RoadModelPath", "Roads/Road_" + std::to_string(id)}});
        // The room and snack stand tables carry the map id in their names, while the branch table
        // above is one file for all maps.
        WriteTable("HouseBaseInfos_2", rooms);
        WriteTable("SnackStandInfos_2", {{"MapId", 2},
                                         {"SnackStandBaseInfo_List",
                                          json::array({{{"MapId", 2}, {"BranchId", 1}, {"SnackStandType", 2}}})}});
    }

    // Room 1 of map 1 opened with the given rent.
    void OpenFirstRoom(int rent) {
        // Needs a started scene, since the room's record is made at start-up. If the record is
        // missing, the assertion leaves this helper but not the calling test.
        auto houses = StoreOf<UserAllHouseData>().GetInfo(1);
        UserHouseInfo* room = houses->GetUserHouseInfo(1, 1);
        ASSERT_NE(room, nullptr);
        // Writes straight into the live record, without going through the game's own way of
        // building a room, so nothing is paid for or announced.
        room->HouseStatus = UserHouseStatus::UHS_Opened;
        room->CurHouseLevel = static_cast<UserHouseLevel>(0);
        room->CurHouseRentGold = std::make_shared<IdleNum>(rent);
    }
    // Moves the stamp back instead of the clock forward: with 300, the map looks left 300 seconds
    // ago while the current time stays put.
    void SetAway(int seconds) {
        StoreOf<UserMapData>().GetInfo(-1)->GetUserMapInfo(1)->OfflineTime = NowStamp() - seconds;
    }
    std::vector<PopViewInfoPtr> Popups(const std::string& view) const {
        std::vector<PopViewInfoPtr> out;
        // The pointer form of any_cast gives null for a payload of another type, so such a message
        // is skipped instead of throwing. Pop-ups add up over a test until the recorder is
        // cleared.
        for (const Posted& p : recorder->Of(GameMessageDefine::Add_Pop_View_To_Show_Msg))
            if (const auto* info = std::any_cast<PopViewInfoPtr>(&p.obj); info && (*info)->ViewName == view)
                out.push_back(*info);
        return out;
    }
};

TEST_F(GameManagerTest, FreshSaveCreatesTheFirstBranchOnceWithItsStartingState) {
    StartScene();
    ASSERT_NE(Gm(), nullptr);
    const auto maps = StoreOf<UserMapData>().GetInfo(-1);
    ASSERT_EQ(maps->UserMapInfo_List.size(), 1u);
    const UserMapInfo& map = *maps->UserMapInfo_List[0];
    EXPECT_EQ(map.MapId, 1);
    ASSERT_EQ(map.CurOpenBranchs.size(), 1u);
    EXPECT_EQ(map.CurOpenBranchs[0]->BranchId, 1);
    // Exact equality works because the test's clock stands still while frames are stepped; it
    // moves only when a test adds to it.
    EXPECT_EQ(map.OfflineTime, NowStamp());

    const auto houses = StoreOf<UserAllHouseData>().GetInfo(1);
    EXPECT_EQ(houses->MapId, 1);
    EXPECT_EQ(houses->DevelopedHouseType_List, std::vector<HouseType>{HouseType::HouseType_CG});
    EXPECT_EQ(houses->UnlockHouseType_List, std::vector<HouseType>{HouseType::HouseType_CG});
    const auto ants = StoreOf<UserAllAntData>().GetInfo(1);
    EXPECT_EQ(ants->MapId, 1);
    EXPECT_EQ(ants->UnlockSkill_List,
              (std::vector<AntSkillType>{AntSkillType::AntSkillType_YS, AntSkillType::AntSkillType_WT}));
    EXPECT_EQ(ants->CurMaxHaveAntNum, 3);  // Init_Have_Ant_Num
    ASSERT_EQ(ants->UserAntInfo_List.size(), 1u);
    const UserAntInfo& antBranch = *ants->UserAntInfo_List[0];
    EXPECT_EQ(antBranch.BranchId, 1);
    // Stops the test on a wrong size, as the lines below index up to element 2.
    ASSERT_EQ(antBranch.WaiterAntInfo_List.size(), 3u);  // the branch's waiter rows, in row order
    EXPECT_EQ(antBranch.WaiterAntInfo_List[0]->WaiterAntType, WaiterAntType::CollectMoney);
    EXPECT_EQ(antBranch.WaiterAntInfo_List[2]->WaiterAntType, WaiterAntType::AutoPublicity);
    EXPECT_EQ(StoreOf<UserTimeData>().GetInfo(-1)->UserBranchTimeInfoList[0]->BranchId, 1);
    EXPECT_EQ(StoreOf<UserSnackStandData>().GetInfo(1)->UserSnackStandInfo_List[0]->BranchId, 1);
    EXPECT_EQ(StoreOf<UserGardenData>().GetInfo(1)->UserGardenItemInfo_List.size(), 4u);
    const Counts first = CountsOf(1);
    // In field order: one map, one branch, one ant branch with three waiters, one record each for
    // customers, digging, boosts and snack stand, then four garden items, two skills and one
    // developed house type.
    EXPECT_EQ(first, (Counts{1, 1, 1, 3, 1, 1, 1, 1, 4, 2, 1}));
    for (int key : {-1}) {
        // The save step writes changed stores, so a new record whose store is not marked would be
        // missing from the second start below.
        EXPECT_TRUE(StoreOf<UserMapData>().IsChanged(key));
        EXPECT_TRUE(StoreOf<UserTimeData>().IsChanged(key));
    }
    EXPECT_TRUE(StoreOf<UserAllAntData>().IsChanged(1));
    EXPECT_TRUE(StoreOf<UserGardenData>().IsChanged(1));

    // A second start from the files creates nothing.
    SaveAndNewRun();
    // The stores were emptied after saving, so this start has to find its records in the files.
    StartScene();
    EXPECT_EQ(CountsOf(1), first);
    // The left side is read back from disk; houses was taken during the first run and still holds
    // that run's room count.
    EXPECT_EQ(StoreOf<UserAllHouseData>().GetInfo(1)->UserHouseInfo_List.size(), houses->UserHouseInfo_List.size());
}

TEST_F(GameManagerTest, OpeningASecondBranchAddsOnlyThatBranchsRecordsAndItsModel) {
    StartScene();
    auto ants = StoreOf<UserAllAntData>().GetInfo(1);
    // Differs from the starting value of 3, so the check below notices if opening a branch sets
    // the limit again.
    ants->CurMaxHaveAntNum = 7;
    Gm()->UnlockMapBranch(1, 2);

    // What belongs to a branch doubles, with waiters going from 3 to 6. Garden items, skills and
    // developed house types belong to the map and stay at 4, 2 and 1.
    EXPECT_EQ(CountsOf(1), (Counts{1, 2, 2, 6, 2, 2, 2, 2, 4, 2, 1}));
    EXPECT_EQ(ants->CurMaxHaveAntNum, 7);
    EXPECT_EQ(Gm()->BranchId, 1);  // the shown branch stays
    const auto opened = recorder->Of(GameMessageDefine::Unlock_Map_Branch_Success_Msg);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].arg1, 1);
    EXPECT_EQ(opened[0].arg2, 2);
    // The model beside the first, and the branch's first room (it needs nothing) with its control.
    ASSERT_NE(Mm()->GetMapInfo(2), nullptr);
    EXPECT_FLOAT_EQ(Mm()->GetMapInfo(2)->transform()->position().x, 200.0f);
    EXPECT_NE(StoreOf<UserAllHouseData>().GetInfo(1)->GetUserHouseInfo(2, 7), nullptr);
    EXPECT_NE(Mm()->GetHouseCtrl(2, 7), nullptr);
    EXPECT_NE(TesselEngine::GameObject::Find("GameManager/MapManager/HouseCtrls/HouseCtrl_2_7"), nullptr);

    // Opening an open branch again must change nothing: no second message and no second record.
    Gm()->UnlockMapBranch(1, 2);
    EXPECT_EQ(recorder->Of(GameMessageDefine::Unlock_Map_Branch_Success_Msg).size(), 1u);
    EXPECT_EQ(CountsOf(1).branches, 2u);
}

TEST_F(GameManagerTest, OpeningASecondMapCreatesItsOwnRecordsUnderItsKey) {
    WriteSecondMapTables();
    StartScene();
    const std::size_t mapOneRooms = StoreOf<UserAllHouseData>().GetInfo(1)->UserHouseInfo_List.size();
    // Separates the opening from the start of the scene, so the stamp checked below can only come
    // from the opening itself.
    now += std::chrono::seconds(100);
    Gm()->UnlockMapBranch(2, 1);

    const UserMapInfo* map = StoreOf<UserMapData>().GetInfo(-1)->GetUserMapInfo(2);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->OfflineTime, NowStamp());
    const auto houses = StoreOf<UserAllHouseData>().GetInfo(2);
    EXPECT_EQ(houses->MapId, 2);
    // The house type and the two skills that map 1 begins with are not handed out again, while the
    // ant limit still starts at 3.
    EXPECT_TRUE(houses->DevelopedHouseType_List.empty());
    const auto ants = StoreOf<UserAllAntData>().GetInfo(2);
    EXPECT_TRUE(ants->UnlockSkill_List.empty());
    EXPECT_EQ(ants->CurMaxHaveAntNum, 3);
    // The stand's type comes from the table row written above, whose value 2 is this enum entry.
    // The checked access throws on an empty list.
    EXPECT_EQ(StoreOf<UserSnackStandData>().GetInfo(2)->UserSnackStandInfo_List.at(0)->SnackStandType,
              SnackStandType::HotDogShop);
    // Its first room is prepared under its own key; nothing of it is shown.
    ASSERT_NE(houses->GetUserHouseInfo(1, 1), nullptr);
    // Room 2 depends on room 1, which is prepared but not built, so it has no record yet.
    EXPECT_EQ(houses->GetUserHouseInfo(1, 2), nullptr);
    EXPECT_TRUE(StoreOf<UserAllHouseData>().IsChanged(2));
    EXPECT_EQ(StoreOf<UserAllHouseData>().GetInfo(1)->UserHouseInfo_List.size(), mapOneRooms);
    // Both maps have a branch 1, so the single entry matters here: a loaded model of map 2 would
    // add another.
    EXPECT_EQ(Mm()->LoadedBranchIds(), std::vector<int>{1});
    EXPECT_EQ(Gm()->MapId, 1);
}

TEST_F(GameManagerTest, OfflineRewardFollowsTheAwayTimeThresholds) {
    // The reward is the table's rate (0.02 a second) times the seconds away up to the cap,
    // times the rent of the open rooms: nothing one second below the threshold.
    struct Case {
        // Cases sit on and one second to either side of the threshold of 300, then at the cap of
        // 7200, just past it and far past it.
        int away;
        bool queued;
        int paidSeconds;
    } cases[] = {{299, false, 0}, {300, true, 300}, {301, true, 301}, {7200, true, 7200},
                 {7201, true, 7200}, {1000000, true, 7200}};
    StartScene();
    OpenFirstRoom(100);
    // The limits come from the game's data. Checking them first makes a changed table fail here
    // rather than as a puzzling wrong price.
    ASSERT_EQ(Gm()->offlineRewardTime, 300);
    ASSERT_EQ(Gm()->offlineRewardMaxTime, 7200);
    const IdleNum rent(100);
    // With one open room the total rent is that room's 100, which the expected prices below rely
    // on.
    ASSERT_EQ(StoreOf<UserAllHouseData>().GetInfo(1)->GetAllHouseRentGold(), rent);
    std::map<int, IdleNum> price;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        // Without this the pop-ups of earlier cases would be counted again.
        recorder->seen.clear();
        SetAway(c.away);
        Gm()->CheckOfflineReward(1);
        const auto pops = Popups("OutLineRewardView");
        ASSERT_EQ(pops.size(), c.queued ? 1u : 0u);
        if (!c.queued) continue;
        EXPECT_EQ(pops[0]->PopViewPriority, PopViewPriority::PVP_OfflineRewardView);
        EXPECT_EQ(pops[0]->ViewPath, "Prefab/UI/MainScene");
        EXPECT_EQ(pops[0]->ParamKey, PlayerprefsStr::OUT_LINE_REWADR_INFO);
        const auto gold = PlayerprefsMg::Entry<std::shared_ptr<IdleNum>>(pops[0]->ParamValue, "Price");
        // Two separate failures are ruled out before the value is read: an entry that is missing
        // and an entry that holds a null pointer.
        ASSERT_TRUE(gold && *gold);
        price[c.away] = **gold;
        // The rate times the counted seconds (a float product) times the rent.
        EXPECT_EQ(**gold, rent * (0.02f * static_cast<float>(c.paidSeconds))) << (*gold)->ToString();
    }
    // In whole gold: 600 at the threshold, 14400 at the cap and past it.
    EXPECT_EQ(price[300].ToString(), IdleNum(600).ToString());
    // Compared as text, in the form a number is displayed, so a tiny float error in the rate does
    // not matter.
    EXPECT_EQ(price[7200].ToString(), IdleNum(14400).ToString());
    EXPECT_EQ(price[1000000], price[7200]);  // paid as the most time that counts
    // The check leaves the stamp of the last case alone. Renewing it belongs to the return from a
    // pause, tested further down.
    EXPECT_EQ(StoreOf<UserMapData>().GetInfo(-1)->GetUserMapInfo(1)->OfflineTime, NowStamp() - 1000000);
}

TEST_F(GameManagerTest, NoOfflineRewardWithoutABuiltRoom) {
    StartScene();
    // Far beyond the threshold, so a missing pop-up can only be due to there being no built room.
    SetAway(100000);
    Gm()->CheckOfflineReward(1);
    EXPECT_TRUE(Popups("OutLineRewardView").empty());
}

TEST_F(GameManagerTest, SwitchWithinTheMapMovesOnlyTheCameraAndAnnouncesItOnce) {
    StartScene();
    Gm()->UnlockMapBranch(1, 2);
    // Taken before the switch, as the camera's shift is measured from here.
    const TesselEngine::Vector3 origin = Cam()->originPos();
    const std::size_t rooms = StoreOf<UserAllHouseData>().GetInfo(1)->UserHouseInfo_List.size();

    Gm()->SwitchMapBranch(1, 1);  // already shown
    Gm()->SwitchMapBranch(1, 3);  // not opened
    // Both refused calls are silent. Branch 3 has a model in the scratch assets, so it is the
    // missing record that stops the switch.
    EXPECT_TRUE(recorder->Of(GameMessageDefine::Swtich_Map_Branch_Success_Msg).empty());

    Gm()->SwitchMapBranch(1, 2);
    const auto switched = recorder->Of(GameMessageDefine::Swtich_Map_Branch_Success_Msg);
    ASSERT_EQ(switched.size(), 1u);
    EXPECT_EQ(switched[0].arg1, 1);
    EXPECT_EQ(switched[0].arg2, 2);
    EXPECT_EQ(Gm()->BranchId, 2);
    // The shown branch is held by the game manager, the global ids and the map manager, and all
    // three have to agree after a switch.
    EXPECT_EQ(GameGlobal::BranchId, 2);
    EXPECT_EQ(Mm()->curBranchId(), 2);
    // The camera moves by the same 200 units that separate the two branch models.
    EXPECT_FLOAT_EQ(Cam()->transform()->position().x, origin.x + 200.0f);
    EXPECT_EQ(Mm()->LoadedBranchIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(StoreOf<UserAllHouseData>().GetInfo(1)->UserHouseInfo_List.size(), rooms);
    const auto board = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOAD_GAME_SCENE_INFO);
    ASSERT_TRUE(board);
    // The board is where a scene load looks for its ids, so it has to follow the switch too.
    EXPECT_EQ(PlayerprefsMg::Entry<int>(*board, "BranchId"), 2);
    Gm()->SwitchMapBranch(1, 2);
    EXPECT_EQ(recorder->Of(GameMessageDefine::Swtich_Map_Branch_Success_Msg).size(), 1u);
}

TEST_F(GameManagerTest, SwitchToAnotherMapReloadsTheSceneOnThatMap) {
    WriteSecondMapTables();
    // The fixture writes models for map 1 alone, and the reload needs one for the branch it is
    // going to show.
    WriteBranchModel(2, 1);
    StartScene();
    Gm()->UnlockMapBranch(2, 1);
    // Kept for comparing addresses and not for use: the reload replaces this object.
    Nq::Game::GameManager* old = Gm();
    now += std::chrono::seconds(50);
    Gm()->SwitchMapBranch(2, 1);
    EXPECT_EQ(Gm(), old);  // never inside the caller's call
    // The map being left is stamped at the moment of the switch, 50 seconds after the scene
    // started, before the reload has run.
    EXPECT_EQ(StoreOf<UserMapData>().GetInfo(-1)->GetUserMapInfo(1)->OfflineTime, NowStamp());
    ASSERT_TRUE(StepThroughSceneReload(old));
    EXPECT_NE(Gm(), old);
    EXPECT_EQ(Gm()->MapId, 2);
    EXPECT_EQ(Gm()->BranchId, 1);
    EXPECT_EQ(GameGlobal::MapId, 2);
    EXPECT_EQ(Mm()->curMapId(), 2);
    EXPECT_EQ(Mm()->LoadedBranchIds(), std::vector<int>{1});
    EXPECT_NE(Mm()->GetHouseCtrl(1, 1), nullptr);
    // The recorder hangs on the application object, which outlives the scene, so it would have
    // heard a message. This one is for switches within a map.
    EXPECT_TRUE(recorder->Of(GameMessageDefine::Swtich_Map_Branch_Success_Msg).empty());
}

TEST_F(GameManagerTest, PauseRecordsTheShownBranchThenStampsAndWritesTheMapStore) {
    StartScene();
    // Ids that differ from the opened 1 and 1 show that the records are built from the manager's
    // current fields.
    Gm()->MapId = 3;
    Gm()->BranchId = 2;
    // Drops what start-up recorded, so the whole list can be compared, order included.
    events.clear();
    engine->SetSuspended(true);
    EXPECT_EQ(events, (std::vector<std::string>{"BranchEnd_3_2", "Ant_3", "Game_Exit"}));
    engine->SetSuspended(false);

    // Map 1 is the one with a record, so the ids go back before the stamp is checked.
    Gm()->MapId = 1;
    Gm()->BranchId = 1;
    const auto file = save.path() / "private" / "UserData" / "UserMapInfos.bytes";
    // The earlier pause may have written this file already; once it is gone, finding it again
    // proves that this pause wrote it. Removing a file that does not exist is no error.
    std::filesystem::remove(file);
    now += std::chrono::seconds(40);
    engine->SetSuspended(true);
    EXPECT_EQ(StoreOf<UserMapData>().GetInfo(-1)->GetUserMapInfo(1)->OfflineTime, NowStamp());
    EXPECT_TRUE(std::filesystem::exists(file));
    // Back after long enough with a built room: the reward is measured from the pause.
    OpenFirstRoom(100);
    // Twice the threshold of 300 seconds, all of it spent suspended.
    now += std::chrono::seconds(600);
    engine->SetSuspended(false);
    EXPECT_EQ(Popups("OutLineRewardView").size(), 1u);
    // The return renews the stamp, so the 600 seconds just rewarded do not count again at the next
    // check.
    EXPECT_EQ(StoreOf<UserMapData>().GetInfo(-1)->GetUserMapInfo(1)->OfflineTime, NowStamp());
}

TEST_F(GameManagerTest, MissingOrMalformedOpeningIdsOpenTheFirstBranchAndSaySo) {
    struct Case {
        // Each entry spoils the ids in one way. Ids held as text are refused even when they read
        // "1", and branch 3 is a valid number without a record.
        const char* name;
        std::any board;  // empty: nothing on the board
    } cases[] = {
        {"nothing", std::any()},
        {"not a dictionary", std::any(std::string("1,1"))},
        {"no branch", std::any(PlayerprefsDic{{"MapId", 1}})},
        {"text ids", std::any(PlayerprefsDic{{"MapId", std::string("1")}, {"BranchId", std::string("1")}})},
        {"zero branch", std::any(PlayerprefsDic{{"MapId", 1}, {"BranchId", 0}})},
        {"never opened", std::any(PlayerprefsDic{{"MapId", 1}, {"BranchId", 3}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty board, as ids left by the load before it would hide the
        // fault being tested.
        PlayerprefsMg::Clear();
        errors.clear();
        if (c.board.has_value()) PlayerprefsMg::Set(PlayerprefsStr::LOAD_GAME_SCENE_INFO, c.board);
        // Loads the scene directly because StartScene would put valid ids on the board first.
        LoadScene();
        ASSERT_NE(Gm(), nullptr);
        EXPECT_EQ(Gm()->MapId, 1);
        EXPECT_EQ(Gm()->BranchId, 1);
        EXPECT_EQ(GameGlobal::BranchId, 1);
        // Exactly one error per load, which is why the list is emptied for each case.
        EXPECT_EQ(ErrorsContaining("opening map 1, branch 1"), 1u);
        EXPECT_EQ(Mm()->LoadedBranchIds(), std::vector<int>{1});
    }
}

}  // namespace
}  // namespace game_test
