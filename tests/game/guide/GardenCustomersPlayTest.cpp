// A save three rooms into the game, played with the tutorial on where the finger points: the
// garden's letterbox opens the garden, its menu leads into the catalogue where the first piece is
// bought and appears in the garden, the Main tab leads back to the guests, whose list leads to the
// bunny's upgrade. Then, by the player's own taps: the bunny upgraded, more of the garden bought
// from its tab, the fox bought for diamonds, coming to the busy colony, renting and paying, and the
// new-customer pop-up when a room's level brings the squirrel. A restart keeps it all.
#include "data/records/UserAnimInfo.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserGardenInfo.h"
#include "data/records/UserGardenItemInfo.h"
#include "data/stores/UserAllAnimsData.h"
#include "data/stores/UserGardenData.h"
#include "game/guide/TutorialPlayFixture.h"
#include "rooms/customers/AnimalFsm.h"
#include "rooms/customers/AnimalsManager.h"
#include "world/common/ResSpend.h"

namespace guide_test {
namespace {

constexpr const char* kUi = "UIRoot/UIManager/Container/Center/";

class GardenCustomersPlayTest : public TutorialPlayTest {
protected:
    static UserGardenInfo& Garden() { return *StoreOf<UserGardenData>().GetInfo(1); }
    static UserAnimInfo* Guest(int kind) { return StoreOf<UserAllAnimsData>().GetInfo(1)->GetAnimalInfo(1, kind); }
    static TesselEngine::GameObject* Piece(const std::string& name) {
        auto* g = TesselEngine::Object::FindObjectOfType<Nq::Game::GardenManager>();
        TesselEngine::Transform* parent = g ? g->ItemParent() : nullptr;
        TesselEngine::Transform* t = parent ? parent->Find("Garden/" + name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static Nq::Game::AI::AnimalFsm* Renting(int kind) {
        auto* am = TesselEngine::Object::FindObjectOfType<Nq::Game::AnimalsManager>();
        if (const auto* list = am ? am->RentingAnimals(1) : nullptr)
            for (const auto& ref : *list)
                if (auto* a = ref.get(); a && a->AnimalId == kind) return a;
        return nullptr;
    }
    // Everything a room has earned and not yet handed over.
    static IdleNum Earned(int house) {
        const UserHouseInfo* r = RoomOf(1, house);
        return *r->AccRentGold + *r->AccAnimalRentGold + *r->AccDoubleRentGold + *r->AccAnimalDoubleRentGold;
    }
    static Nq::Game::AI::AnimalFsm* InTheColony(int kind) {
        if (auto* a = Renting(kind)) return a;
        auto* am = TesselEngine::Object::FindObjectOfType<Nq::Game::AnimalsManager>();
        if (const auto* line = am ? am->WaitLine(1) : nullptr)
            for (const auto& ref : *line)
                if (auto* a = ref.get(); a && a->AnimalId == kind) return a;
        return nullptr;
    }
    // A first run makes a new save's records; the first branch is given its three open rooms, the
    // Garden tab and the chapters before the garden's, as a player who got there has them.
    void ThreeRoomSave() {
        GuideManager::SetTutorialOn(false);
        StartMain();
        for (int r = 1; r <= 3; ++r) Room(1, r, r);
        // The first room brought the bunny.
        ASSERT_TRUE(TesselEngine::Object::FindObjectOfType<Nq::Game::AnimalsManager>()->UnlockAnimal(1, 1, false));
        Unlock(MainMenuViewTipType::Garden);
        User().GuideValue = 71;
        User().GuideList = {1, 2, 11, 12, 13, 21, 22, 23, 31, 41, 43, 45, 46, 51, 52, 54, 61, 71, -1, -51, -101};
        User().isPubblicityActive = true;
        SetGold(IdleNum(300));
        StoreOf<UserData>().UpdateInfo(StoreOf<UserData>().GetInfo(-1), -1);
        StoreOf<UserAllHouseData>().UpdateInfo(StoreOf<UserAllHouseData>().GetInfo(1), 1);
        ResSpend::StampRes();
        SaveAndNewRun();
        GuideManager::SetTutorialOn(true);
    }
};

TEST_F(GardenCustomersPlayTest, TheFingerLeadsThroughTheGardenToTheGuestsAndTheirWindowsDoTheRest) {
    ASSERT_NO_FATAL_FAILURE(ThreeRoomSave());
    // The tutorial's object comes once the game scene has loaded, as the program adds it.
    StartMain();
    ASSERT_NE(AddManager(), nullptr);
    ASSERT_TRUE(Garden().IsUnlock) << "three open rooms open the garden";
    ASSERT_NE(Piece("Item_1_1"), nullptr);
    EXPECT_FALSE(Piece("Item_1_1")->activeSelf());
    // The chapter restarts at the letterbox and goes on at the finger to the bunny's upgrade button.
    std::vector<int> followed = PlayAlong([&] { return User().GuideValue >= 91; }, 600.0f);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(followed, (std::vector<int>{73, 74, 75, 76, 77, 81, 82, 83}));
    EXPECT_EQ(User().GuideValue, 91);
    EXPECT_EQ(Garden().GetUserGardenItemInfo(1)->CurBuyNum, 1) << "the mushroom cottage bought";
    EXPECT_TRUE(Piece("Item_1_1")->activeSelf()) << "and standing in the garden";
    EXPECT_EQ(Gold(), IdleNum(200));
    // The last step pressed the bunny's row: its upgrade window is open over the list.
    ASSERT_TRUE(driver->WaitForView("CustomUpgradeView(Clone)", 3.0f));
    Run(1.0f);
    const std::string up = std::string(kUi) + "CustomUpgradeView(Clone)/BG/";
    const IdleNum price = *Guest(1)->NextUpdPiece;
    SetGold(price + IdleNum(1000));
    Send(GameMessageDefine::Update_User_Res_Gold);
    ASSERT_TRUE(Tap(up + "Panel/BottomPanel/Upgrade"));
    EXPECT_EQ(Guest(1)->CurLevel, 2);
    ASSERT_TRUE(Tap(up + "Exit"));
    Run(1.0f);
    // The fox for its diamonds, from the list still open.
    Res().Diamond = 70;
    const std::string rows = std::string(kUi) + "CustomerView(Clone)/BG/Info/BG/go_CustomerPanel/Customer/Grid/";
    ASSERT_TRUE(Tap(rows + "5/Button"));
    ASSERT_NE(Guest(5), nullptr);
    EXPECT_EQ(Res().Diamond, 0);
    ASSERT_TRUE(Tap(std::string(kUi) + "CustomerView(Clone)/BG/Info/BG/Exit"));
    Run(1.0f);
    // It comes to the colony, rents a room and pays its rent.
    ASSERT_TRUE(Play([&] { return InTheColony(5) != nullptr; }, 120.0f)) << "the fox never came";
    ASSERT_TRUE(Play([&] { return Renting(5) != nullptr && Renting(5)->HouseId > 0; }, 180.0f)) << "nor rented";
    const int house = Renting(5)->HouseId;
    const IdleNum earned = Earned(house);
    ASSERT_TRUE(Play([&] { return Renting(5) == nullptr; }, 120.0f));
    EXPECT_GT(Earned(house), earned) << "the fox's rent is paid into its room";
    // More of the garden, entered from its tab.
    SetGold(IdleNum(5000));
    ASSERT_TRUE(Tap(std::string(kMenu) + "Grid/Garden"));
    ASSERT_TRUE(driver->WaitForView("GardenMenuView(Clone)", 3.0f));
    Run(1.0f);
    ASSERT_TRUE(Tap(std::string(kUi) + "GardenMenuView(Clone)/AnimGo/Btn_OpenBuy"));
    ASSERT_TRUE(driver->WaitForView("GardenView(Clone)", 3.0f));
    Run(1.0f);
    ASSERT_TRUE(Tap(std::string(kUi) + "GardenView(Clone)/Parent/BG/Scroll/Grid/Terrain/TypeItemGrid/2"));
    Run(0.6f);
    ASSERT_TRUE(Tap(std::string(kUi) + "GardenView(Clone)/Parent/BuyItemSuccPanel/BG/Btn_Ok"));
    ASSERT_TRUE(Play([&] { return Piece("Item_2_1")->activeSelf(); }, 5.0f)) << "the little hill appears";
    Run(3.0f);
    ASSERT_TRUE(Tap(std::string(kUi) + "GardenView(Clone)/Parent/BG/Btn_Exit"));
    Run(1.0f);
    ASSERT_TRUE(Tap(std::string(kUi) + "GardenMenuView(Clone)/AnimGo/Btn_BackMain"));
    ASSERT_TRUE(WaitTab(UISceneType::Main));
    Run(1.0f);
    // The first room's upgrades to level 3 bring the squirrel, announced by its pop-up.
    ASSERT_EQ(Guest(2), nullptr);
    SetGold(IdleNum(1, 3));
    const std::string upgrade = std::string(kUi) + "HouseUpgradeView(Clone)/BG/";
    while (RoomOf(1, 1)->CurLevel < 3) {
        const int level = RoomOf(1, 1)->CurLevel;
        ASSERT_TRUE(TapObject(RoomPart(1, 1, "HouseInfo/TitleInfo/UpgradeBtn")));
        ASSERT_TRUE(driver->WaitForView("HouseUpgradeView(Clone)", 3.0f));
        Run(1.0f);
        ASSERT_TRUE(Click(upgrade + "Scroll/Grid/0/btn_Price"));
        Run(0.5f);
        ASSERT_EQ(RoomOf(1, 1)->CurLevel, level + 1);
        ASSERT_TRUE(Click(upgrade + "btn_Exit"));
        Run(1.0f);
    }
    ASSERT_NE(Guest(2), nullptr);
    ASSERT_TRUE(driver->WaitForView("UnlockAnimalView(Clone)", 5.0f));
    Run(1.0f);
    EXPECT_EQ(TextAt(std::string(kUi) + "UnlockAnimalView(Clone)/BG/Name"), Text(603));
    ASSERT_TRUE(Click(std::string(kUi) + "UnlockAnimalView(Clone)/BG/OK"));
    Run(1.0f);
    EXPECT_FALSE(Shown("UnlockAnimalView(Clone)"));
    // A restart keeps it all: the garden's pieces, the guests and their levels, the tutorial.
    SaveAndNewRun();
    StartMain();
    EXPECT_EQ(Garden().GetUserGardenItemInfo(1)->CurBuyNum, 1);
    EXPECT_EQ(Garden().GetUserGardenItemInfo(2)->CurBuyNum, 1);
    EXPECT_EQ(Garden().UnlockGardenSeq_List, (std::vector<int>{1, 4}));
    EXPECT_TRUE(Piece("Item_1_1")->activeSelf());
    EXPECT_TRUE(Piece("Item_2_1")->activeSelf());
    EXPECT_FALSE(Piece("Item_1_2")->activeSelf());
    ASSERT_NE(Guest(1), nullptr);
    EXPECT_EQ(Guest(1)->CurLevel, 2);
    EXPECT_NE(Guest(2), nullptr);
    EXPECT_NE(Guest(5), nullptr);
    EXPECT_EQ(User().GuideValue, 91);
    for (int id : {73, 74, 75, 76, 77, 81, 82, 83}) EXPECT_TRUE(Done(id)) << id;
}

}  // namespace
}  // namespace guide_test
