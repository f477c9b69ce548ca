// Customer kinds: rooms unlock ordinary kinds as they are built and upgraded, the customer
// window buys kinds, and wealthy kinds come on their own timers, before anyone owed, with the
// banner.
#include "CustomerTestSupport.h"
#include "uikit/popup/PopViewInfo.h"

namespace customer_test {
namespace {

using D = GameMessageDefine;

class CustomerUnlockTest : public CustomerSceneTest {};

TEST_F(CustomerUnlockTest, WithoutAnUnlockedKindNoCustomerComes) {
    StartScene();
    Frames(2);
    Send(MessageFactory::CreateMessage(D::Appera_Random_Animal, 1, 5));
    EXPECT_EQ(BranchAnims(1)->NormalWaitCount, 5);
    Frames(60 * 10);
    EXPECT_EQ(LineCount(1), 0u);
    EXPECT_TRUE(BranchAnims(1)->WaitAnimInfo_Que.empty());
}

TEST_F(CustomerUnlockTest, BuildingAndUpgradingRoomsUnlockTheirKindsOnce) {
    StartScene();
    Frames(2);
    BuildRoom(1, 1);
    // Kind 1 asks for the first room at level 1: unlocked with its pop-up on the branch on show.
    ASSERT_EQ(BranchAnims(1)->AnimalInfo_List.size(), 1u);
    EXPECT_EQ(BranchAnims(1)->AnimalInfo_List[0]->AnimId, 1);
    EXPECT_EQ(BranchAnims(1)->AnimalInfo_List[0]->CurLevel, 1);
    ASSERT_EQ(rec->Of(D::Unlock_One_Animal).size(), 1u);
    EXPECT_EQ(rec->Of(D::Unlock_One_Animal)[0].arg2, 1);
    const auto pops = recorder->Of(D::Add_Pop_View_To_Show_Msg);
    const auto isUnlockPop = [](const game_test::Posted& p) {
        const auto* pop = std::any_cast<PopViewInfoPtr>(&p.obj);
        return pop && *pop && (*pop)->ViewName == "UnlockAnimalView";
    };
    ASSERT_EQ(std::count_if(pops.begin(), pops.end(), isUnlockPop), 1);
    ASSERT_NE(Am()->WeightSums(1), nullptr);
    EXPECT_EQ(*Am()->WeightSums(1), (std::vector<int>{40}));
    // Kind 2 asks for level 3 of the same room: the upgrade that reaches it unlocks it.
    Room(1, 1)->CurLevel = 2;
    Send(MessageFactory::CreateMessage(D::Upgrade_One_House_Success, 1, 1, std::any(HouseUpgradeType::Price)));
    EXPECT_EQ(BranchAnims(1)->AnimalInfo_List.size(), 1u);
    Room(1, 1)->CurLevel = 3;
    Send(MessageFactory::CreateMessage(D::Upgrade_One_House_Success, 1, 1, std::any(HouseUpgradeType::Price)));
    ASSERT_EQ(BranchAnims(1)->AnimalInfo_List.size(), 2u);
    EXPECT_EQ(*Am()->WeightSums(1), (std::vector<int>{40, 70}));
    Send(MessageFactory::CreateMessage(D::Upgrade_One_House_Success, 1, 1, std::any(HouseUpgradeType::Price)));
    EXPECT_EQ(BranchAnims(1)->AnimalInfo_List.size(), 2u) << "an owned kind is not unlocked twice";
    EXPECT_EQ(rec->Of(D::Unlock_One_Animal).size(), 2u);
}

TEST_F(CustomerUnlockTest, AKindBoughtInTheWindowOrForABranchWithoutARecord) {
    StartScene();
    Frames(2);
    EXPECT_TRUE(Am()->UnlockAnimal(1, 3, false));
    EXPECT_EQ(rec->Of(D::Unlock_One_Animal).size(), 1u);
    const auto pops = recorder->Of(D::Add_Pop_View_To_Show_Msg);
    EXPECT_TRUE(std::none_of(pops.begin(), pops.end(), [](const game_test::Posted& p) {
        const auto* pop = std::any_cast<PopViewInfoPtr>(&p.obj);
        return pop && *pop && (*pop)->ViewName == "UnlockAnimalView";
    })) << "a bought kind opens no window";
    EXPECT_FALSE(Am()->UnlockAnimal(1, 3, false)) << "owned already";
    EXPECT_FALSE(Am()->UnlockAnimal(3, 1, false)) << "branch 3 is not open";
    EXPECT_EQ(ErrorsContaining("no customer record of branch 3"), 1u);
    EXPECT_EQ(rec->Of(D::Unlock_One_Animal).size(), 1u);
}

TEST_F(CustomerUnlockTest, AWealthyKindJoinsTheLineOnItsTimerWithTheBanner) {
    CopyAsset("Prefab/UI/CommonView/RichAnimal.json");
    StartScene();
    Frames(2);
    SkipFirstRentTutorial();
    BuildRoom(1, 1);
    // Nothing owed and no spawns: only the wealthy kind can come.
    Am()->RemoveHouseSpawnAnimal(1, 1);
    BranchAnims(1)->NormalWaitCount = 0;
    // A bought wealthy kind is due five seconds later and comes although nothing is owed.
    ASSERT_TRUE(Am()->UnlockAnimal(1, 5, false));
    EXPECT_TRUE(Am()->IsWealthyRoutineRunning());
    ASSERT_EQ(Am()->WealthyKinds(1)->size(), 1u);
    const std::int64_t due = Am()->WealthyKinds(1)->front()->NextAppearTime;
    EXPECT_EQ(due, GameNow() + 5);
    // Every room is rented: it waits for a free one.
    const auto wealthyInLine = [] {
        const auto* line = Am()->WaitLine(1);
        return line && std::any_of(line->begin(), line->end(), [](const auto& a) { return a && a->AnimalId == 5; });
    };
    Room(1, 1)->HouseStatus = UserHouseStatus::UHS_Renting;
    Frames(60 * 8);
    EXPECT_TRUE(Am()->DueWealthyKinds(1)->empty());
    EXPECT_FALSE(wealthyInLine());
    Room(1, 1)->HouseStatus = UserHouseStatus::UHS_Opened;
    Room(1, 1)->ProRentHouseTime = GameNow() - 1;
    ASSERT_TRUE(StepUntil(wealthyInLine, 5.0f));
    EXPECT_TRUE(Am()->WaitLine(1)->back()->_IsWealthy);
    EXPECT_TRUE(Am()->WaitLine(1)->back()->_WealthTf->activeSelf());
    EXPECT_EQ(BranchAnims(1)->WaitAnimInfo_Que.back(), 5);
    // Its next time runs from the moment it became due.
    EXPECT_GT(Am()->WealthyKinds(1)->front()->NextAppearTime, due);
    // The banner slides in and hides again.
    RichAnimal* banner = RichAnimalManager::Instance().Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    EXPECT_TRUE(banner->IsRunning());
    Frames(60 * 4);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    // Given the room, the owed count still drops by one: below zero.
    ASSERT_TRUE(StepUntil([] { return RentingCount(1) == 1; }, 20.0f));
    EXPECT_EQ(Renter(1, 1)->AnimalId, 5);
    EXPECT_EQ(BranchAnims(1)->NormalWaitCount, -1);
}

TEST_F(CustomerUnlockTest, AWealthyKindComesToABusyBranchWhoseRoomsTheLineKeepsTaking) {
    StartScene();
    Frames(2);
    SkipFirstRentTutorial();
    BuildRoom(1, 1);
    ASSERT_TRUE(Am()->UnlockAnimal(1, 5, false));
    // A busy branch: the room's rent ends again and again, and a guest always stands at the head of
    // the line, who takes it the second after (never in the second its rent ended).
    const auto wealthyInLine = [] {
        const auto* line = Am()->WaitLine(1);
        return line && std::any_of(line->begin(), line->end(), [](const auto& a) { return a && a->AnimalId == 5; });
    };
    bool joined = false;
    for (int frame = 0; frame < 60 * 12 && !joined; ++frame) {
        Room(1, 1)->HouseStatus = UserHouseStatus::UHS_Opened;
        Room(1, 1)->ProRentHouseTime = GameNow();
        Frame();
        joined = wealthyInLine();
    }
    EXPECT_TRUE(joined) << "the bought guest comes while its branch is busy";
}

TEST_F(CustomerUnlockTest, AMissingBannerTemplateLeavesTheCustomersAlone) {
    StartScene();
    Frames(2);
    BuildRoom(1, 1);
    ASSERT_TRUE(Am()->UnlockAnimal(1, 5, false));
    ASSERT_TRUE(StepUntil([] { return LineCount(1) >= 1 && Am()->WaitLine(1)->back()->AnimalId == 5; }, 12.0f));
    EXPECT_EQ(ErrorsContaining("无法获取土豪动物UI预制体"), 1u);
    EXPECT_EQ(RichAnimalManager::Instance().Banner(), nullptr);
}

}  // namespace
}  // namespace customer_test
