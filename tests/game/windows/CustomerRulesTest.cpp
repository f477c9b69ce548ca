// The customer windows' rules on the packaged guests of map 1, without a view: the list's order,
// the button of a row, the lock of the ordinary guests while the first branch is young, buying
// a wealthy guest (charged only once it is unlocked, never for an ordinary or an owned one), and
// the strict gold rule of a level.
//
// Map 1's guests: 1 bunny, 2 squirrel, 3 hedgehog, 4 mole (ordinary), 5 fox (wealthy, gold, 70
// diamonds), 6 peacock (wealthy, diamonds, 80 diamonds); ten levels each.
#include "GardenWindowFixture.h"
#include "data/records/UserAnimInfo.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserBranchAnimInfo.h"
#include "data/stores/UserAllAnimsData.h"
#include "data/tables/AnimalData.h"
#include "windows/customers/CustomerRules.h"

namespace windows_test {
namespace {

using C = CustomerRules;

class CustomerRulesTest : public GardenWindowTest {
protected:
    void SetUp() override {
        GardenWindowTest::SetUp();
        StartScene();
    }
    static const AnimalBaseInfo& Kind(int id) {
        return *Nq::Game::Data::ModelDataRoot::Instance().GetData<AnimalData>().GetAnimalBaseInfo(1, id);
    }
    static UserBranchAnimInfo* Branch(int b) {
        return StoreOf<UserAllAnimsData>().GetInfo(1)->GetUserBranchAnimInfo(b);
    }
    static bool Owns(int b, int id) { return StoreOf<UserAllAnimsData>().GetInfo(1)->GetAnimalInfo(b, id) != nullptr; }
};

TEST_F(CustomerRulesTest, TheListPutsTheWealthyGuestsFirstEachGroupInTableOrder) {
    const auto& kinds = Nq::Game::Data::ModelDataRoot::Instance().GetData<AnimalData>().GetAllAnimalBaseInfo(1);
    std::vector<int> ids;
    for (const auto* k : C::Order(kinds)) ids.push_back(k->AnimId);
    EXPECT_EQ(ids, (std::vector<int>{5, 6, 1, 2, 3, 4}));
}

TEST_F(CustomerRulesTest, ARowsButtonFollowsItsKindItsUnlockAndTheYoungBranchsLock) {
    struct Case {
        int kind;
        bool unlocked, showLock;
        C::RowButton expected;
    } cases[] = {
        {5, true, true, C::RowButton::Upgrade},       {5, false, true, C::RowButton::DiamondLock},
        {5, false, false, C::RowButton::DiamondLock}, {1, true, true, C::RowButton::Lock},
        {1, false, true, C::RowButton::Lock},         {1, true, false, C::RowButton::Upgrade},
        {1, false, false, C::RowButton::UnUpgrade},
    };
    for (const Case& c : cases)
        EXPECT_EQ(C::ButtonOf(Kind(c.kind), c.unlocked, c.showLock), c.expected)
            << c.kind << " unlocked " << c.unlocked << " lock " << c.showLock;
}

TEST_F(CustomerRulesTest, TheOrdinaryGuestsStayLockedUntilMapOnesFirstBranchHasThreeOpenRooms) {
    EXPECT_TRUE(C::ShowLock());
    Room(1, 1, 1);
    Room(1, 2, 2);
    EXPECT_TRUE(C::ShowLock()) << "two rooms";
    Room(2, 1, 1);
    Room(2, 2, 2);
    Room(2, 3, 3);
    EXPECT_TRUE(C::ShowLock()) << "other branches' rooms do not count";
    Room(1, 3, 3);
    EXPECT_FALSE(C::ShowLock());
}

TEST_F(CustomerRulesTest, AWealthyGuestIsChargedOnlyOnceItIsUnlockedInTheBranch) {
    auto* animals = TesselEngine::Object::FindObjectOfType<Nq::Game::AnimalsManager>();
    ASSERT_NE(animals, nullptr);
    const auto unlock = [animals](int b, int id) { return animals->UnlockAnimal(b, id, false); };
    const auto refuse = [](int, int) { return false; };
    struct Case {
        const char* what;
        int kind, diamonds;
        std::function<bool(int, int)> unlock;
        C::Buy expected;
        int left;
    } cases[] = {
        {"a kind the map lacks", 99, 500, unlock, C::Buy::NoRow, 500},
        {"an ordinary guest is never sold", 1, 500, unlock, C::Buy::NotWealthy, 500},
        {"one diamond short", 5, 69, unlock, C::Buy::Short, 69},
        {"an unlock that does not happen costs nothing", 5, 500, refuse, C::Buy::Refused, 500},
        {"exactly the price", 5, 70, unlock, C::Buy::Bought, 0},
        {"already owned in the branch", 5, 500, unlock, C::Buy::Owned, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetDiamonds(c.diamonds);
        EXPECT_EQ(C::BuyWealthy(1, 1, c.kind, Branch(1), c.unlock), c.expected);
        EXPECT_EQ(Diamonds(), c.left);
    }
    EXPECT_TRUE(Owns(1, 5));
    EXPECT_FALSE(Owns(1, 1));
    EXPECT_EQ(rec->Count(GameMessageDefine::Update_User_Res_Diamond), 1u) << "one charge";
    ASSERT_EQ(garden->Count(GameMessageDefine::Unlock_One_Animal), 1u);
    EXPECT_EQ(garden->Of(GameMessageDefine::Unlock_One_Animal)[0].arg2, 5);
    // Bought in branch 1 only: branch 2 (its records as its unlock makes them) is offered it again.
    StoreOf<UserAllAnimsData>().GetInfo(1)->UserBranchAnimInfo_List.push_back(
        std::make_shared<UserBranchAnimInfo>(1, 2));
    ASSERT_NE(Branch(2), nullptr);
    EXPECT_FALSE(Owns(2, 5));
    SetDiamonds(70);
    EXPECT_EQ(C::BuyWealthy(1, 2, 5, Branch(2), unlock), C::Buy::Bought);
    EXPECT_TRUE(Owns(2, 5));
}

TEST_F(CustomerRulesTest, ALevelIsSoldOnlyForMoreGoldThanItsPriceAndNeverPastTheTop) {
    auto info = std::make_shared<UserAnimInfo>(1, Kind(1));
    ASSERT_TRUE(info->SetInfoByLv(Kind(1), 1));
    const IdleNum price = *info->NextUpdPiece;
    ASSERT_GT(price, IdleNum::zero);
    struct Case {
        IdleNum gold;
        bool value;
    } cases[] = {{price, false}, {price + IdleNum(1), true}, {IdleNum::zero, false}};
    for (const Case& c : cases) {
        const auto b = C::ButtonState(*info, c.gold);
        EXPECT_EQ(b.value, c.value) << c.gold.ToString();
        EXPECT_FALSE(b.isMax);
    }
    // Equal gold is refused and changes nothing.
    SetGold(price);
    EXPECT_EQ(C::PayUpgrade(*info, Kind(1), Res()), C::Upgrade::Short);
    EXPECT_EQ(Gold(), price);
    SetGold(price + IdleNum(1));
    EXPECT_EQ(C::PayUpgrade(*info, Kind(1), Res()), C::Upgrade::Done);
    EXPECT_EQ(Gold(), IdleNum(1));
    ASSERT_TRUE(C::RaiseLevel(*info, Kind(1)));
    EXPECT_EQ(info->CurLevel, 2);
    // At the top: the Upgrade button shows and is not pressable; no level is sold.
    ASSERT_TRUE(info->SetInfoByLv(Kind(1), info->MaxLevel));
    const auto top = C::ButtonState(*info, IdleNum::zero);
    EXPECT_TRUE(top.value);
    EXPECT_TRUE(top.isMax);
    SetGold(IdleNum(1, 3));
    EXPECT_EQ(C::PayUpgrade(*info, Kind(1), Res()), C::Upgrade::AtMax);
    EXPECT_EQ(Gold(), IdleNum(1, 3));
    EXPECT_FALSE(C::RaiseLevel(*info, Kind(1)));
}

}  // namespace
}  // namespace windows_test
