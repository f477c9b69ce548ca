// What digging and opened rooms give: skill books for dug stones, the tutorial milestones of the
// first branch while it digs, the ant place an opened room adds, the tutorial rooms with their
// menu tabs, tutorial chapters and stage gifts, and the guards against tunables read as 0.
#include "BuildTestSupport.h"
#include "core/app/GameGlobal.h"
#include "data/records/UserAllShopInfo.h"
#include "data/stores/UserShopData.h"
#include "data/tables/MainMenuViewTipType.h"
#include "uikit/effect/AnimPlayManager.h"
#include "world/guide/GuideManager.h"

namespace build_test {
namespace {

using D = GameMessageDefine;
using Ints = std::vector<int>;

// Runs the dig and build manager on a started scene and checks what it leaves behind: user
// records, posted messages, started guides, popups and logged errors. Changed tables are written
// before StartScene, and user records are set up after it, since the records come from the running
// scene. Tests with a case table start a scene for each row and clear the user data at its end, so
// one row's rooms, ants and gifts do not reach the next.
class BuildRewardsTest : public BuildSceneTest {
protected:
    // An empty result means either that no guide has started or that the scene has no
    // GuideManager, so a check for empty does not tell the two apart.
    static std::vector<int> Guides() {
        GuideManager* g = TesselEngine::Object::FindObjectOfType<GuideManager>();
        return g ? g->startedGuides : std::vector<int>{};
    }
    // Keeps the order of posting and repeats, so comparing with a list also fails on a tab
    // unlocked twice. The cast throws if a message carries another type.
    std::vector<MainMenuViewTipType> Tabs() const {
        std::vector<MainMenuViewTipType> out;
        for (const Posted& p : build->Of(D::Unlock_Main_Menu_Msg)) out.push_back(std::any_cast<MainMenuViewTipType>(p.obj));
        return out;
    }
    // A private copy of the tunables with some values changed.
    void WriteParams(const std::map<std::string, int>& values) {
        // Reads the packaged table afresh, so values from an earlier call do not add up. A key
        // that matches no row is passed over silently.
        std::ifstream in(std::filesystem::path(TW_ASSETS_DIR) / "GameData/ParamsBaseInfos.json");
        json doc = json::parse(in);
        for (auto& row : doc["ParamsBaseInfos_List"])
            if (auto it = values.find(row["ParamKey"].get<std::string>()); it != values.end()) row["ParamValue"] = it->second;
        WriteTable("ParamsBaseInfos", doc);
    }
    // Dereferences the ant record of map 1 without a check, so it can be called only once a scene
    // has made that record.
    static UserAntInfo* Ants(int branch) { return StoreOf<UserAllAntData>().GetInfo(1)->GetAntInfoByBanchId(branch); }
    void OpenFourRooms() {
        for (int id : {1, 2, 3, 4}) MarkOpened(1, id);
    }
};

// A place is added when the old maximum is at most rank - 2 + 3. Rank 5 with 6 places gives 6 <=
// 6, so 7; rank 2 with 4 gives 4 <= 3, which fails. Rank 14 with 12 passes that test but is held
// by the limit of 12, and branch 2 is refused although 3 <= 6 holds.
TEST_F(BuildRewardsTest, AnOpenedRoomOfTheFirstBranchAddsAtMostOneAntPlaceUpToTheMost) {
    // Tunables: first place at rank 2, 3 places to begin with, 12 at most.
    struct Case {
        int branch, room, rank, maxBefore, maxAfter;
    } cases[] = {
        {1, 2, 1, 3, 3},    // below the first rank that adds a place
        {1, 2, 2, 3, 4},    // 3 <= 2 - 2 + 3
        {1, 2, 2, 4, 4},    // the place of this rank is there already
        {1, 3, 5, 6, 7},
        {1, 4, 12, 11, 12},
        {1, 4, 14, 12, 12},  // never past the most
        {2, 7, 5, 3, 3},    // other branches never add one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.branch) + "/" + std::to_string(c.rank) + "/" + std::to_string(c.maxBefore));
        StartScene();
        // Branch 2 has to be open for the last row, which finishes room 7 there.
        Gm()->UnlockMapBranch(1, 2);
        UserHouseInfo* room = EnsureRoom(c.branch, c.room);
        ASSERT_NE(room, nullptr);
        // The rank is set by hand, apart from the room id: room 3 stands in for rank 5 and room 4
        // for ranks 12 and 14.
        room->NumHouseId = c.rank;
        auto ants = StoreOf<UserAllAntData>().GetInfo(1);
        ants->CurMaxHaveAntNum = c.maxBefore;
        // Starting from zero makes the waiting count equal to what this one call adds.
        ants->CurWaitUnlockAntNum = 0;
        Bm()->EndBuildHouse(c.branch, c.room);
        EXPECT_EQ(ants->CurMaxHaveAntNum, c.maxAfter);
        EXPECT_EQ(ants->CurWaitUnlockAntNum, c.maxAfter - c.maxBefore);
        EXPECT_EQ(room->HouseStatus, UserHouseStatus::UHS_Opened);
        Nq::Game::Data::UserDataRoot::Instance().Clear();
    }
}

// A guide already in GuideList is not started again, but the tab differs by room: room 1 still
// unlocks Shop with 31 listed, while room 4 unlocks neither Map nor guide once 91 is listed.
TEST_F(BuildRewardsTest, TheTutorialRoomsOfTheFirstBranchUnlockTabsChaptersAndGifts) {
    struct Case {
        int branch, room;
        Ints guideListBefore;
        std::vector<MainMenuViewTipType> tabs;
        Ints guides;
        int gift;  // 0 for none
    } cases[] = {
        {1, 1, {}, {MainMenuViewTipType::Shop}, {31}, 0},
        {1, 1, {31}, {MainMenuViewTipType::Shop}, {}, 0},
        {1, 2, {}, {}, {-51}, 0},
        {1, 3, {}, {MainMenuViewTipType::Garden}, {}, 7},
        {1, 4, {}, {MainMenuViewTipType::Map}, {91}, 0},
        {1, 4, {91}, {}, {}, 0},
        {1, 5, {}, {}, {}, 9},
        {1, 6, {}, {}, {}, 0},
        {1, 21, {}, {}, {}, 0},
        {2, 7, {}, {}, {}, 0},  // a gift room id of another branch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.branch) + "/" + std::to_string(c.room));
        StartScene();
        Gm()->UnlockMapBranch(1, 2);
        ASSERT_NE(EnsureRoom(c.branch, c.room), nullptr);
        Player()->GuideList = c.guideListBefore;
        // Dropped after the scene start and the branch unlock, so that only messages from
        // EndBuildHouse are counted.
        build->seen.clear();
        Bm()->EndBuildHouse(c.branch, c.room);
        EXPECT_EQ(Tabs(), c.tabs);
        // The whole list is compared, so it must start empty for each row: the second row expects
        // none right after the first one started 31.
        EXPECT_EQ(Guides(), c.guides);
        const auto gifts = build->Popups("StageGiftView");
        const auto shop = StoreOf<UserShopData>().GetInfo(-1);
        if (c.gift == 0) {
            EXPECT_TRUE(gifts.empty());
        } else {
            // Stops the test here when the popup is missing, because the lines below index the
            // first element.
            ASSERT_EQ(gifts.size(), 1u);
            // Room 3 gives 7 + 3 = 10 and room 5 gives 9 + 3 = 12.
            EXPECT_EQ(gifts[0]->Priority(), c.gift + 3);
            EXPECT_EQ(gifts[0]->ViewPath, "Prefab/UI/MainScene");
            EXPECT_EQ(gifts[0]->ParamKey, PlayerprefsStr::STAGE_GIFT_VIEW_INFO);
            ASSERT_FALSE(shop->UserStageGiftInfoList.empty());
            const auto offered = shop->UserStageGiftInfoList.back();
            const auto onBoard = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::STAGE_GIFT_VIEW_INFO);
            ASSERT_TRUE(onBoard.has_value());
            // These are shared pointers, so equality means the same object: the shop's list, the
            // stored board and the popup must all refer to one gift record, not to equal copies.
            EXPECT_EQ(PlayerprefsMg::Entry<std::shared_ptr<UserStageGiftInfo>>(*onBoard, "UserStageGiftInfo"), offered);
            EXPECT_EQ(PlayerprefsMg::Entry<std::shared_ptr<UserStageGiftInfo>>(gifts[0]->ParamValue, "UserStageGiftInfo"),
                      offered);
            EXPECT_TRUE(StoreOf<UserShopData>().IsChanged(-1));
        }
        Nq::Game::Data::UserDataRoot::Instance().Clear();
        // The gift board lives outside the user data and needs its own clearing, or a later row
        // could still find this gift.
        PlayerprefsMg::Clear();
    }
}

// Books are whole multiples of the stone number, and the remainder is carried on. With 9 counted
// and 12 dug, 21 / 10 gives 2 rounds of 2 books, so 4 books and 1 stone left. With three rooms
// open the count stays at 5 instead of growing by 30.
TEST_F(BuildRewardsTest, SkillBooksComeOnceTheFirstBranchHasFourOpenedRooms) {
    struct Case {
        const char* what;
        int opened, stoneNum, bookNum, counted, dig;
        int books, left;
        bool shownAndMain;
    } cases[] = {
        {"three rooms open: nothing counted", 3, 20, 2, 5, 30, 0, 5, true},
        {"one stone short", 4, 20, 2, 18, 1, 0, 19, true},
        {"the twentieth stone", 4, 20, 2, 19, 1, 2, 0, true},
        {"twelve at once after nine", 4, 10, 2, 9, 12, 4, 1, true},
        {"a dig of nothing", 4, 10, 2, 9, 0, 0, 9, true},
        {"books without the flight off the main screen", 4, 10, 3, 0, 25, 6, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteParams({{"WaiterAnt_DigStoneNum", c.stoneNum}, {"WaiterAnt_BookNum", c.bookNum}});
        StartScene();
        for (int id = 1; id <= c.opened; ++id) MarkOpened(1, id);
        UserAntInfo* ants = Ants(1);
        ASSERT_NE(ants, nullptr);
        ants->DigStoneCount = c.counted;
        // One book beforehand shows that new books are added to the number and do not replace it.
        ants->CurBookNum = 1;
        // The screen decides only about the flight effect; books, message and event are expected
        // on either screen.
        GameGlobal::IntoUISceneType = c.shownAndMain ? UISceneType::Main : UISceneType::Waiter;
        build->seen.clear();
        events.clear();
        const TesselEngine::Vector3 at(3, 4, -5);
        Bm()->DigStoneCount(1, c.dig, at);
        EXPECT_EQ(ants->DigStoneCount, c.left);
        EXPECT_EQ(ants->CurBookNum, 1 + c.books);
        const auto posted = build->Of(D::Dinging_Stone_Add_Book_Of_Branch);
        // The book flight is the one effect playing now.
        AnimPlayManager* anim = TesselEngine::Object::FindObjectOfType<AnimPlayManager>();
        const std::size_t flights = anim ? static_cast<std::size_t>(anim->PlayingCount()) : 0;
        if (c.books > 0) {
            // One message covers the whole dig with the total in arg2: two full rounds post a
            // single 4, not 2 twice.
            ASSERT_EQ(posted.size(), 1u);
            EXPECT_EQ(posted[0].arg1, 1);
            EXPECT_EQ(posted[0].arg2, c.books);
            EXPECT_EQ(std::count(events.begin(), events.end(), "Skillbook_Get_" + std::to_string(c.books)), 1);
            EXPECT_EQ(flights, c.shownAndMain ? 1u : 0u);
        } else {
            EXPECT_TRUE(posted.empty());
            EXPECT_EQ(flights, 0u);
        }
        Nq::Game::Data::UserDataRoot::Instance().Clear();
        // The scene type is global, so the Waiter value of the last row would otherwise outlive
        // this test.
        GameGlobal::Reset();
    }
}

// With 2 stones a book, three single digs give 1 book and leave 1 stone, which the big dig then
// builds on.
TEST_F(BuildRewardsTest, DugStonesCountTowardBooksAsTheyAreRecorded) {
    WriteParams({{"WaiterAnt_DigStoneNum", 2}, {"WaiterAnt_BookNum", 1}});
    StartScene();
    OpenFourRooms();
    MarkOpened(1, 5);
    EnsureRoom(1, 6);
    Choose(1, 6);
    ASSERT_NE(Job(1), nullptr);
    const int before = Ants(1)->CurBookNum;
    DigStones(1, 3);
    EXPECT_EQ(Ants(1)->CurBookNum, before + 1);
    EXPECT_EQ(Ants(1)->DigStoneCount, 1);
    // A big dig counts every chunk it takes.
    StoneCompPtr s = Bm()->GetNextDigStoneComp(1, nullptr);
    // The stone left over plus the five taken make 6, which is 3 more books with nothing left, so
    // 4 in all since the start.
    Bm()->DigEndMoreStoneComp(1, s, 5);
    EXPECT_EQ(Ants(1)->CurBookNum, before + 4);
    EXPECT_EQ(Ants(1)->DigStoneCount, 0);
}

// A stone number of 0 is used as 1, so 3 stones give 3 rounds of 2 books, 6 in all, with no
// remainder. Both zeros must be reported once, in the error log.
TEST_F(BuildRewardsTest, ZeroTunablesNeverDivideAndAreReported) {
    WriteParams({{"WaiterAnt_DigStoneNum", 0}, {"WaiterAnt_BookNum", 2}});
    // The first room's number row asks for no digs a stone.
    std::ifstream in(std::filesystem::path(TW_ASSETS_DIR) / "GameData/HouseBaseInfos_1.json");
    json rooms = json::parse(in);
    for (auto& row : rooms["HouseBaseNumInfo_List"])
        if (row["HouseNumId"] == 1 && row["BranchId"] == 1) row["DigOnceStoneTimes"] = 0;
    WriteTable("HouseBaseInfos_1", rooms);
    StartScene();
    EXPECT_EQ(Bm()->WaiterAntDigStoneNum(), 1);
    EXPECT_EQ(ErrorsContaining("WaiterAnt_DigStoneNum is 0"), 1u);
    OpenFourRooms();
    Ants(1)->DigStoneCount = 0;
    const int before = Ants(1)->CurBookNum;
    Bm()->DigStoneCount(1, 3, TesselEngine::Vector3(0.0f));
    EXPECT_EQ(Ants(1)->CurBookNum, before + 6);
    EXPECT_EQ(Ants(1)->DigStoneCount, 0);

    Room(1, 1)->CurHouseLevel = UserHouseLevel::UHL_None;  // room 1 digs again as the first rank
    Room(1, 1)->HouseStatus = UserHouseStatus::UHS_UnLock;
    // The other rooms lose their level as well, so that room 1 is dug at rank 1, the number row
    // whose dig count was set to 0 above.
    for (int id : {2, 3, 4}) Room(1, id)->CurHouseLevel = UserHouseLevel::UHL_None;
    Choose(1, 1);
    ASSERT_NE(Job(1), nullptr);
    // The job keeps the 0 from the table; the raise to 1 shows only in the stone handed out, so
    // code reading the job's value must still expect 0.
    ASSERT_EQ(Job(1)->DigOnceStoneTimes, 0);
    StoneCompPtr s = NextStone(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->MaxDigCount, 1);
    EXPECT_EQ(ErrorsContaining("asks 0 digs a stone"), 1u);
}

// Counts run on from one DigStones call to the next. Guide 21 starts at road chunk 4 and the first
// chest comes at chunk 8. Stones 9 to 12 finish the road and take three room chunks without a
// change, and stone 13, the fourth room chunk, brings another chest.
TEST_F(BuildRewardsTest, TheFirstRoomsRoadAndRoomRunTheTutorialMilestones) {
    StartScene();
    Choose(1, 1);
    DigStones(1, 3);
    EXPECT_TRUE(Guides().empty());
    DigStones(1, 1);
    EXPECT_EQ(Guides(), Ints{21});
    DigStones(1, 3);
    EXPECT_FALSE(Bm()->IsHaveBaoxiang());
    DigStones(1, 1);  // road chunk 8 of 9
    EXPECT_TRUE(Bm()->IsHaveBaoxiang());
    Baoxiang* roadChest = Bm()->CurBaoxiang();
    ASSERT_NE(roadChest, nullptr);
    DigStones(1, 1 + 3);  // the road's last chunk, three room chunks
    EXPECT_EQ(Bm()->CurBaoxiang(), roadChest);
    DigStones(1, 1);  // room chunk 4
    EXPECT_NE(Bm()->CurBaoxiang(), roadChest) << "the tutorial's second chest, whether or not one is out";
    EXPECT_EQ(Guides(), Ints{21});
}

// The speed-up is offered at the tenth road chunk of rank 2, and the special ants at the fifth of
// rank 3. The latter are held back by a finished tutorial or by -101 in GuideList.
TEST_F(BuildRewardsTest, LaterRoomsOfTheFirstBranchOfferTheSpeedUpAndTheSpecialAnts) {
    struct Case {
        const char* what;
        int rank, stones;
        bool endGuide;
        Ints guideList;
        int speed, special;
    } cases[] = {
        {"rank 2, ten road chunks", 2, 10, false, {}, 1, 0},
        {"rank 2, nine", 2, 9, false, {}, 0, 0},
        {"rank 3, five road chunks", 3, 5, false, {}, 0, 1},
        {"rank 3 after the tutorial", 3, 5, true, {}, 0, 0},
        {"rank 3 with the special-ant chapter done", 3, 5, false, {-101}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartScene();
        // The rank follows from the rooms opened before: with rooms 1 and 2 opened, room 3 is dug
        // at rank 3, which the check on the job confirms.
        for (int id = 1; id < c.rank; ++id) MarkOpened(1, id);
        EnsureRoom(1, c.rank);
        Player()->isEndGuide = c.endGuide;
        Player()->GuideList = c.guideList;
        Choose(1, c.rank);
        ASSERT_EQ(Job(1)->NumHouseId, c.rank);
        // Cleared after the room is chosen, so that only messages posted by the digging count.
        build->seen.clear();
        DigStones(1, c.stones);
        EXPECT_EQ(build->Of(D::RightMenuViewSpeedShowMsg).size(), static_cast<std::size_t>(c.speed));
        const auto special = build->Of(D::RightMenuViewSuperShowMsg);
        ASSERT_EQ(special.size(), static_cast<std::size_t>(c.special));
        if (c.special) {
            EXPECT_EQ(special[0].arg1, 1);
        }
        Nq::Game::Data::UserDataRoot::Instance().Clear();
    }
}

// Eight road chunks dug singly would start guide 21 and bring out the first chest. Taken in one
// big dig they are recorded just the same, but pass both milestones without setting them off.
TEST_F(BuildRewardsTest, BigDigsRunNoMilestones) {
    StartScene();
    Choose(1, 1);
    StoneCompPtr s = NextStone(1);
    Bm()->DigEndMoreStoneComp(1, s, 8);
    EXPECT_EQ(Job(1)->HaveDigRoadCount(), 8);
    EXPECT_TRUE(Guides().empty());
    EXPECT_FALSE(Bm()->IsHaveBaoxiang());
}

}  // namespace
}  // namespace build_test
