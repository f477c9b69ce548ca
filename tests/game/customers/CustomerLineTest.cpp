// The line and the choice of room: which room the head of the line gets, how many customers
// come and how far the line and the owed count go, the rooms' spawn routines and dust, and the
// faults a damaged save or model must not turn into a stalled line.
#include "CustomerTestSupport.h"

namespace customer_test {
namespace {

using D = GameMessageDefine;

class CustomerLineTest : public CustomerSceneTest {
protected:
    void TwoRooms() {
        StartScene();
        Frames(2);
        SkipFirstRentTutorial();
        BuildRoom(1, 1);
        BuildMoreRoom(1, 2);
    }
};

// The opened, clean room whose last rent ended longest ago; the earlier room on equal times;
// never a room freed this very second.
TEST_F(CustomerLineTest, TheHeadOfTheLineGetsTheRoomThatWaitedLongest) {
    TwoRooms();
    struct Case {
        const char* name;
        int ago1, ago2;  // seconds since each room's last rent ended
        int dust1 = 0;
        UserHouseStatus status1 = UserHouseStatus::UHS_Opened;
        int want;  // room id, 0 for none
    };
    const Case cases[] = {
        {"equal times: the earlier room", 10, 10, 0, UserHouseStatus::UHS_Opened, 1},
        {"the second waited longer", 5, 10, 0, UserHouseStatus::UHS_Opened, 2},
        {"three dust heaps still rent", 10, 5, 3, UserHouseStatus::UHS_Opened, 1},
        {"four dust heaps do not", 10, 5, 4, UserHouseStatus::UHS_Opened, 2},
        {"a rented room is not free", 10, 5, 0, UserHouseStatus::UHS_Renting, 2},
        {"a room freed this second waits", 0, 5, 0, UserHouseStatus::UHS_Opened, 2},
        {"both freed this second: none", 0, 0, 0, UserHouseStatus::UHS_Opened, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserHouseInfo* r1 = Room(1, 1);
        UserHouseInfo* r2 = Room(1, 2);
        r1->ProRentHouseTime = GameNow() - c.ago1;
        r2->ProRentHouseTime = GameNow() - c.ago2;
        r1->CurDustNum = c.dust1;
        r1->HouseStatus = c.status1;
        r2->HouseStatus = UserHouseStatus::UHS_Opened;
        const UserHouseInfo* got = Am()->GetAnimFitHouse(1);
        EXPECT_EQ(got ? got->HouseId : 0, c.want);
    }
    EXPECT_EQ(Am()->GetAnimFitHouse(2), nullptr) << "a branch without rooms";
}

TEST_F(CustomerLineTest, ARoomTheCustomersHaveNoPathToIsNeverGiven) {
    WriteBranchModel(1, 1, {"AnimalPaths/Path_1"});
    TwoRooms();
    Room(1, 1)->ProRentHouseTime = GameNow() - 100;
    Room(1, 2)->ProRentHouseTime = GameNow() - 5;
    const UserHouseInfo* got = Am()->GetAnimFitHouse(1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->HouseId, 2);
    Room(1, 2)->HouseStatus = UserHouseStatus::UHS_Renting;
    EXPECT_EQ(Am()->GetAnimFitHouse(1), nullptr);
}

TEST_F(CustomerLineTest, OwedCustomersStopAtThirtyAndTheLineAtTwenty) {
    StartScene();
    Frames(2);
    BuildRoom(1, 1);
    Room(1, 1)->HouseStatus = UserHouseStatus::UHS_Renting;  // no free room: nobody leaves the line
    Send(MessageFactory::CreateMessage(D::Appera_Random_Animal, 1, 50));
    EXPECT_EQ(BranchAnims(1)->NormalWaitCount, 30);
    Send(MessageFactory::CreateMessage(D::Appera_Random_Animal, 1, 2));
    EXPECT_EQ(BranchAnims(1)->NormalWaitCount, 30);
    // One per branch every two seconds, up to twenty in line.
    Frames(61);
    EXPECT_EQ(LineCount(1), 1u);
    Frames(120);
    EXPECT_EQ(LineCount(1), 2u);
    ASSERT_TRUE(StepUntil([] { return LineCount(1) == 20; }, 45.0f));
    Frames(600);
    EXPECT_EQ(LineCount(1), 20u);
    EXPECT_EQ(BranchAnims(1)->WaitAnimInfo_Que.size(), 20u);
    // The line stands one place apart behind the waiting point.
    const auto& line = *Am()->WaitLine(1);
    const float head = Mm()->GetAnimWaitPos(1).x;
    for (std::size_t i = 0; i < line.size(); ++i)
        EXPECT_NEAR(line[i]->_WaitPos.x, head + 1.25f * static_cast<float>(i), 0.5f);
}

TEST_F(CustomerLineTest, FourDustHeapsStopTheRoomsSpawnsAndCleaningRestartsThem) {
    StartScene();
    Frames(2);
    BuildRoom(1, 1);
    ASSERT_TRUE(Am()->HasHouseSpawnRoutine(1, 1));
    Room(1, 1)->CurDustNum = 4;
    Send(MessageFactory::CreateMessage(D::Add_Onec_Dust_Of_MaxDust, 1, 1));
    EXPECT_FALSE(Am()->HasHouseSpawnRoutine(1, 1));
    const int owed = BranchAnims(1)->NormalWaitCount;
    Frames(60 * 60);
    EXPECT_EQ(BranchAnims(1)->NormalWaitCount, owed) << "no spawns while too dusty";
    EXPECT_EQ(Am()->GetAnimFitHouse(1), nullptr);
    Room(1, 1)->CurDustNum = 3;
    Send(MessageFactory::CreateMessage(D::Clear_Once_Dust_Of_MaxDust, 1, 1));
    EXPECT_TRUE(Am()->HasHouseSpawnRoutine(1, 1));
    Send(MessageFactory::CreateMessage(D::Clear_Once_Dust_Of_MaxDust, 1, 1));  // a second start does nothing
    EXPECT_TRUE(Am()->HasHouseSpawnRoutine(1, 1));
}

// A saved line naming a kind the table lacks drops it, with one log line, and goes on.
TEST_F(CustomerLineTest, AnUnknownKindInTheSavedLineIsDroppedInsteadOfStallingIt) {
    StartScene();
    Frames(2);
    BuildRoom(1, 1);
    Room(1, 1)->HouseStatus = UserHouseStatus::UHS_Renting;
    BranchAnims(1)->WaitAnimInfo_Que = {99, 1};
    BranchAnims(1)->NormalWaitCount = 2;
    ASSERT_TRUE(StepUntil([] { return LineCount(1) == 1; }, 4.5f));
    EXPECT_EQ(BranchAnims(1)->WaitAnimInfo_Que, (std::deque<int>{1}));
    EXPECT_EQ(Am()->WaitLine(1)->front()->AnimalId, 1);
    EXPECT_EQ(ErrorsContaining("customer kind 99"), 1u);
}

// A room whose control is gone seats its customer at the room itself.
TEST_F(CustomerLineTest, ACustomerWithoutASeatSitsAtTheRoom) {
    StartScene();
    Frames(2);
    SkipFirstRentTutorial();
    BuildRoom(1, 1);
    HouseCtrl* ctrl = Mm()->GetHouseCtrl(1, 1);
    ASSERT_NE(ctrl, nullptr);
    TesselEngine::Object::DestroyImmediate(ctrl->gameObject());
    ASSERT_TRUE(StepUntil([] { return Renter(1, 1) && Renter(1, 1)->CurStateId == static_cast<int>(AnimalStateId::Rent); },
                          40.0f));
    EXPECT_TRUE(Renter(1, 1)->IsAt(Mm()->GetHouseModlePos(1, 1)));
}

TEST_F(CustomerLineTest, TheFirstRentOfTheTutorialStartsItsStepAndDropsNoDiamond) {
    StartScene();
    Frames(2);
    BuildRoom(1, 1);
    SetTrack(*Room(1, 1), HouseUpgradeType::Movemont, 2.0f);
    SetTrack(*Room(1, 1), HouseUpgradeType::DiamondProbability, 1.0f);
    SetTrack(*Room(1, 1), HouseUpgradeType::DiamondLimited, 5.0f);
    ASSERT_TRUE(StepUntil([&] { return !rec->Of(D::Animal_Rent_Over_Drop_Gold).empty(); }, 40.0f));
    EXPECT_FALSE(rec->Of(D::Animal_Rent_Over_Drop_Gold)[0].bvalue);
    GuideManager* guide = TesselEngine::Object::FindObjectOfType<GuideManager>();
    ASSERT_NE(guide, nullptr);
    EXPECT_NE(std::find(guide->startedGuides.begin(), guide->startedGuides.end(), 41), guide->startedGuides.end());
}

// The diamond draw of a paid rent within the room's limit per period; a new period starts every
// room at no diamonds.
TEST_F(CustomerLineTest, DiamondsComeWithinTheRoomsLimitPerPeriod) {
    TwoRooms();
    using Nq::Tools::DateTimeTool;
    UserHouseInfo& r1 = *Room(1, 1);
    UserHouseInfo& r2 = *Room(1, 2);
    struct Case {
        const char* name;
        float probability, limit;
        int dropped;
        bool periodOver;
        bool want;
    };
    const Case cases[] = {
        {"sure chance within the limit", 1.0f, 2.0f, 1, false, true},
        {"the limit reached", 1.0f, 2.0f, 2, false, false},
        {"a limit below one gives none", 1.0f, 0.9f, 0, false, false},
        {"no chance", 0.0f, 5.0f, 0, false, false},
        {"a new period starts at none", 1.0f, 2.0f, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetTrack(r1, HouseUpgradeType::DiamondProbability, c.probability);
        SetTrack(r1, HouseUpgradeType::DiamondLimited, c.limit);
        r1.CurSpawneDaimondCount = c.dropped;
        r2.CurSpawneDaimondCount = 7;
        const std::int64_t nowReal = DateTimeTool::GetNowRealTimeStamp();
        Player()->NextGetDaimondTime = c.periodOver ? nowReal - 1 : nowReal;
        EXPECT_EQ(Am()->IsDropDiamond(r1), c.want);
        if (c.periodOver) {
            EXPECT_EQ(r2.CurSpawneDaimondCount, 0) << "every room starts the period afresh";
            EXPECT_GT(Player()->NextGetDaimondTime, nowReal);
        } else {
            EXPECT_EQ(r2.CurSpawneDaimondCount, 7);
        }
    }
}

}  // namespace
}  // namespace customer_test
