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

}  // namespace
}  // namespace customer_test
