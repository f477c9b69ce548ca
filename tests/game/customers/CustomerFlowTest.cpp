// A built room's customers end to end through the real managers on a stepped clock: they come,
// queue, walk in, rent for the room's time, pay the room, walk out and go back to the pool; the
// line and the rents survive a restart; the customer manager hears -513 before the map manager.
#include "CustomerTestSupport.h"

namespace customer_test {
namespace {

using D = GameMessageDefine;
using NQ::Core::Num::IdleNum;

class CustomerFlowTest : public CustomerSceneTest {
protected:
    // Map 1 with room 1 of branch 1 built (a singing room), its rent time set, the tutorial's
    // first rent done.
    void OpenFirstRoom(float rentSeconds = 10.0f) {
        StartScene();
        Frames(2);
        SkipFirstRentTutorial();
        BuildRoom(1, 1);
        ASSERT_NE(Room(1, 1), nullptr);
        ASSERT_EQ(Room(1, 1)->HouseStatus, UserHouseStatus::UHS_Opened);
        SetTrack(*Room(1, 1), HouseUpgradeType::Movemont, rentSeconds);
    }
    bool StepUntilRenting(float seconds = 40.0f) {
        return StepUntil([] { return Renter(1, 1) && Renter(1, 1)->CurStateId == static_cast<int>(AnimalStateId::Rent); },
                         seconds);
    }
};

TEST_F(CustomerFlowTest, ABuiltRoomsCustomerQueuesRentsForTheRoomsTimeAndPaysTheRoom) {
    OpenFirstRoom(10.0f);
    // The built room unlocked the first kind and owes one customer.
    ASSERT_EQ(BranchAnims(1)->AnimalInfo_List.size(), 1u);
    EXPECT_EQ(rec->Of(D::Unlock_One_Animal).size(), 1u);
    EXPECT_GE(BranchAnims(1)->NormalWaitCount, 1);
    EXPECT_TRUE(Am()->HasHouseSpawnRoutine(1, 1));

    // The spawn pass comes after a second and lines the customer up.
    ASSERT_TRUE(StepUntil([] { return LineCount(1) == 1; }, 2.0f));
    AnimalFsm* customer = Am()->WaitLine(1)->front().get();
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(BranchAnims(1)->WaitAnimInfo_Que.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return customer->IsCanRent; }, 15.0f));

    // Given the room: the room turns to renting at once, the rent timer only once it arrives.
    ASSERT_TRUE(StepUntil([] { return RentingCount(1) == 1; }, 3.0f));
    EXPECT_EQ(Room(1, 1)->HouseStatus, UserHouseStatus::UHS_Renting);
    ASSERT_EQ(BranchAnims(1)->AnimRentInfo_List.size(), 1u);
    EXPECT_FALSE(BranchAnims(1)->AnimRentInfo_List[0]->IsRentStart);
    ASSERT_TRUE(StepUntilRenting());
    const auto rent = BranchAnims(1)->AnimRentInfo_List[0];
    EXPECT_TRUE(rent->IsRentStart);
    EXPECT_EQ(rent->RentOverTime, GameNow() + 10);

    // Settled at the first check at or after the end: the room's rent less 7 % per dust heap,
    // plus the kind's rent.
    Room(1, 1)->CurDustNum = 2;
    const IdleNum roomRent = Room(1, 1)->RealCurRentGold(Houses().get()) * (1.0f - 14.0f / 100.0f);
    const IdleNum kindRent = *BranchAnims(1)->AnimalInfo_List[0]->CurRentValue;
    ASSERT_TRUE(StepUntil([&] { return !rec->Of(D::Animal_Rent_Over_Drop_Gold).empty(); }, 10.5f));
    EXPECT_GE(GameNow(), rent->RentOverTime);
    EXPECT_EQ(*Room(1, 1)->AccRentGold, roomRent);
    EXPECT_EQ(*Room(1, 1)->AccAnimalRentGold, kindRent);
    EXPECT_EQ(*Room(1, 1)->AccDoubleRentGold, IdleNum());
    const auto drop = rec->Of(D::Animal_Rent_Over_Drop_Gold)[0];
    EXPECT_EQ(drop.arg1, 1);
    EXPECT_EQ(drop.arg2, 1);
    ASSERT_NE(std::any_cast<IdleNum>(&drop.obj), nullptr);
    EXPECT_EQ(std::any_cast<IdleNum>(drop.obj), roomRent);
    EXPECT_EQ(Room(1, 1)->HouseStatus, UserHouseStatus::UHS_Opened);
    EXPECT_TRUE(BranchAnims(1)->AnimRentInfo_List.empty());
    EXPECT_EQ(RentingCount(1), 0u);

    // It walks out to the leave point and goes back to the pool.
    ASSERT_EQ(Am()->LeavingAnimals(1)->size(), 1u);
    ASSERT_TRUE(StepUntil([] { return Am()->LeavingAnimals(1)->empty(); }, 40.0f));
    ASSERT_EQ(rec->Of(D::One_Animal_Leave_Map).size(), 1u);
    EXPECT_EQ(rec->Of(D::One_Animal_Leave_Map)[0].arg2, 1);
    EXPECT_EQ(ErrorsContaining("AnimalsManager"), 0u);
}

TEST_F(CustomerFlowTest, ARestartMidRentReloadsTheRentsAndTheSavedLineInOrder) {
    OpenFirstRoom(30.0f);
    ASSERT_TRUE(StepUntilRenting());
    // Publicity owes more: they line up behind while the only room is rented.
    Send(MessageFactory::CreateMessage(D::Appera_Random_Animal, 1, 3));
    ASSERT_TRUE(StepUntil([] { return LineCount(1) >= 3; }, 8.0f));
    const std::deque<int> savedLine = BranchAnims(1)->WaitAnimInfo_Que;
    ASSERT_EQ(savedLine.size(), LineCount(1));
    const int owed = BranchAnims(1)->NormalWaitCount;

    SaveAndNewRun();
    rec->seen.clear();
    LoadScene();
    Frames(2);
    // The renter sits in its room again, and its rent starts afresh with the full time.
    ASSERT_EQ(RentingCount(1), 1u);
    AnimalFsm* renter = Renter(1, 1);
    ASSERT_NE(renter, nullptr);
    ASSERT_TRUE(StepUntil([&] { return renter->CurStateId == static_cast<int>(AnimalStateId::Rent); }, 0.2f));
    EXPECT_TRUE(renter->IsAt(Room(1, 1) ? Mm()->GetHouseAnimPos(1, 1, 1)->position() : TesselEngine::Vector3(0.0f)));
    ASSERT_EQ(rec->Of(D::One_Animal_Rent_Start_House).size(), 1u);
    ASSERT_EQ(BranchAnims(1)->AnimRentInfo_List.size(), 1u);
    EXPECT_EQ(BranchAnims(1)->AnimRentInfo_List[0]->RentOverTime, GameNow() + 30);
    EXPECT_EQ(Room(1, 1)->HouseStatus, UserHouseStatus::UHS_Renting);
    // The saved line comes back one customer per spawn pass, in the saved order, before anyone new.
    EXPECT_EQ(LineCount(1), 0u);
    ASSERT_TRUE(StepUntil([] { return LineCount(1) == 1; }, 1.5f));
    EXPECT_FALSE(StepUntil([] { return LineCount(1) == 2; }, 1.5f));
    ASSERT_TRUE(StepUntil([&] { return LineCount(1) == savedLine.size(); }, 2.0f * savedLine.size()));
    EXPECT_EQ(BranchAnims(1)->WaitAnimInfo_Que, savedLine);
    EXPECT_GE(BranchAnims(1)->NormalWaitCount, owed);
    for (std::size_t i = 0; i < savedLine.size(); ++i) EXPECT_EQ((*Am()->WaitLine(1))[i]->AnimalId, savedLine[i]);
}

TEST_F(CustomerFlowTest, ACustomerStillWalkingInIsReloadedInItsPlace) {
    OpenFirstRoom(10.0f);
    ASSERT_TRUE(StepUntil([] { return RentingCount(1) == 1; }, 20.0f));
    ASSERT_NE(Renter(1, 1)->CurStateId, static_cast<int>(AnimalStateId::Rent));
    ASSERT_FALSE(BranchAnims(1)->AnimRentInfo_List[0]->IsRentStart);
    SaveAndNewRun();
    LoadScene();
    ASSERT_TRUE(StepUntil([] { return Renter(1, 1) && Renter(1, 1)->CurStateId == static_cast<int>(AnimalStateId::Rent); },
                          0.2f));
    EXPECT_TRUE(BranchAnims(1)->AnimRentInfo_List[0]->IsRentStart);
    EXPECT_EQ(BranchAnims(1)->AnimRentInfo_List[0]->RentOverTime, GameNow() + 10);
}

TEST_F(CustomerFlowTest, TheCustomerManagerHearsARentStartBeforeTheMapManager) {
    OpenFirstRoom(10.0f);
    // Each receiver logs a -513 before it acts: at the second log line the customer manager must
    // already have started the rent, so the room's rent bar reads the end of this rent.
    std::vector<bool> startedAtLog;
    const int handle = TesselEngine::Debug::AddLogListener(
        [&](const std::string& c, const std::string&, TesselEngine::LogKind) {
            if (c == "收到消息 -513") {
                const auto& rents = BranchAnims(1)->AnimRentInfo_List;
                startedAtLog.push_back(!rents.empty() && rents[0]->IsRentStart);
            }
        });
    const bool renting = StepUntilRenting();
    TesselEngine::Debug::RemoveLogListener(handle);
    ASSERT_TRUE(renting);
    EXPECT_EQ(startedAtLog, (std::vector<bool>{false, true}));
    EXPECT_GT(Am()->BindId(), 0);
}

// The settle under the two doublings: the timed boost of the branch and the permanent purchase
// each double both parts once (never four times), into the double accumulators only.
TEST_F(CustomerFlowTest, DoubleProfitsDoubleBothPartsOnceIntoTheDoubleTakings) {
    struct Case {
        bool timed, permanent;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.timed) + "/" + std::to_string(c.permanent));
        TearDown();
        SetUp();
        OpenFirstRoom(5.0f);
        ASSERT_TRUE(StepUntilRenting());
        if (UserBranchTimeInfo* t = StoreOf<UserTimeData>().GetUserBranchTimeInfo(1, 1)) {
            t->DoubleProfits->IsActive = c.timed;
            t->DoubleProfits->StartTime = GameNow();
            t->DoubleProfits->EndTime = GameNow() + 600;
        }
        StoreOf<UserShopBuyData>().GetInfo(-1)->IsDobleIcome = c.permanent;
        const IdleNum roomRent = Room(1, 1)->RealCurRentGold(Houses().get()) * 2.0f;
        const IdleNum kindRent = *BranchAnims(1)->AnimalInfo_List[0]->CurRentValue * 2.0f;
        ASSERT_TRUE(StepUntil([&] { return !rec->Of(D::Animal_Rent_Over_Drop_Gold).empty(); }, 6.0f));
        EXPECT_EQ(*Room(1, 1)->AccDoubleRentGold, roomRent);
        EXPECT_EQ(*Room(1, 1)->AccAnimalDoubleRentGold, kindRent);
        EXPECT_EQ(*Room(1, 1)->AccRentGold, IdleNum());
        EXPECT_EQ(*Room(1, 1)->AccAnimalRentGold, IdleNum());
        EXPECT_EQ(std::any_cast<IdleNum>(rec->Of(D::Animal_Rent_Over_Drop_Gold)[0].obj), roomRent);
    }
}

// A rent whose kind the branch does not own pays the room part and no kind rent, logs it, and
// the other rents of the same check are settled as usual.
TEST_F(CustomerFlowTest, ARentOfAKindTheBranchDoesNotOwnPaysNoKindRentAndLogs) {
    OpenFirstRoom(5.0f);
    ASSERT_TRUE(StepUntilRenting());
    BranchAnims(1)->AnimalInfo_List.clear();
    const IdleNum roomRent = Room(1, 1)->RealCurRentGold(Houses().get());
    ASSERT_TRUE(StepUntil([&] { return !rec->Of(D::Animal_Rent_Over_Drop_Gold).empty(); }, 6.0f));
    EXPECT_EQ(*Room(1, 1)->AccRentGold, roomRent);
    EXPECT_EQ(*Room(1, 1)->AccAnimalRentGold, IdleNum());
    EXPECT_EQ(Room(1, 1)->HouseStatus, UserHouseStatus::UHS_Opened);
    EXPECT_EQ(ErrorsContaining("owns no customer kind 1"), 1u);
}

}  // namespace
}  // namespace customer_test
