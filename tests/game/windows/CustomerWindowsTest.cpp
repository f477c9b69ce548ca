// The customers' windows in the real game scene, pressed as a player presses them: the list from
// the main view's customer button (wealthy guests first, ordinary ones locked while the first
// branch is young), a wealthy guest bought for diamonds, the new marks, the upgrade window with
// its strict gold rule and its top level, and the new customer pop-up of a guest a room unlocks.
#include "GardenWindowFixture.h"
#include "data/records/UserAnimInfo.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserBranchAnimInfo.h"
#include "data/stores/UserAllAnimsData.h"
#include "data/tables/AnimalData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "uikit/view/UILayerType.h"
#include "windows/customers/CustomerControl.h"
#include "windows/customers/CustomerView.h"
#include "windows/customers/CustomerViewItem.h"

namespace windows_test {
namespace {

constexpr const char* kList = "UIRoot/UIManager/Container/Center/CustomerView(Clone)/BG/Info/BG/";
constexpr const char* kRows =
    "UIRoot/UIManager/Container/Center/CustomerView(Clone)/BG/Info/BG/go_CustomerPanel/Customer/Grid/";
constexpr const char* kUp = "UIRoot/UIManager/Container/Center/CustomUpgradeView(Clone)/BG/";
constexpr const char* kNew = "UIRoot/UIManager/Container/Center/UnlockAnimalView(Clone)/BG/";

std::string RowPart(int kind, const std::string& part) {
    return kRows + std::to_string(kind) + "/" + part;
}

class CustomerWindowsTest : public GardenWindowTest {
protected:
    static Nq::Game::AnimalsManager* Am2() {
        return TesselEngine::Object::FindObjectOfType<Nq::Game::AnimalsManager>();
    }
    static UserAnimInfo* Record(int kind, int branch = 1) {
        return StoreOf<UserAllAnimsData>().GetInfo(1)->GetAnimalInfo(branch, kind);
    }
    static const AnimalBaseInfo& Kind(int id) {
        return *Nq::Game::Data::ModelDataRoot::Instance().GetData<AnimalData>().GetAnimalBaseInfo(1, id);
    }
    // The first branch grown to its three rooms (the ordinary guests' lock lifts).
    void ThreeRooms() {
        for (int r = 1; r <= 3; ++r) Room(1, r, r);
    }
    void OpenList() {
        ASSERT_TRUE(Tap(std::string(kMain) + "Animal"));
        ASSERT_TRUE(driver->WaitForView("CustomerView(Clone)", 3.0f));
        Run(1.0f);
    }
    void CloseList() {
        ASSERT_TRUE(Tap(std::string(kList) + "Exit"));
        Run(1.0f);
        EXPECT_FALSE(Shown("CustomerView(Clone)"));
    }
    static CustomerView* List() {
        auto* g = TesselEngine::GameObject::Find("CustomerView(Clone)");
        return g ? g->GetComponent<CustomerView>() : nullptr;
    }
    static std::vector<std::string> RowNames() {
        std::vector<std::string> out;
        if (CustomerView* v = List())
            for (CustomerViewItem* r : v->Rows()) out.push_back(r->gameObject()->name());
        return out;
    }
    // Which face the row's button shows.
    static std::string Face(int kind) {
        for (const char* f : {"Upgrade", "DiamondLock", "Lock", "UnUpgrade"})
            if (Shown(RowPart(kind, std::string("Button/") + f))) return f;
        return "none";
    }
    void OpenUpgrade(int kind) {
        ASSERT_TRUE(Tap(RowPart(kind, "Button")));
        ASSERT_TRUE(driver->WaitForView("CustomUpgradeView(Clone)", 3.0f));
        Run(1.0f);
    }
    static bool UpgradeShown() { return Shown(std::string(kUp) + "Panel/BottomPanel/Upgrade"); }
    static bool NotUpgradeShown() { return Shown(std::string(kUp) + "Panel/BottomPanel/NotUpgrade"); }
};

TEST_F(CustomerWindowsTest, TheListShowsWealthyGuestsFirstAndLocksTheOrdinaryOnesWhileTheBranchIsYoung) {
    StartMain();
    ASSERT_TRUE(Am2()->UnlockAnimal(1, 1, false));  // the bunny, as the first room brings it
    OpenList();
    EXPECT_EQ(EventCount("Customer List_Cilck"), 1u);
    EXPECT_EQ(EventCount("CustomerList_Popup"), 1u);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"5", "6", "1", "2", "3", "4"}));
    // Fewer than three open rooms: every ordinary row is locked, the bunny's too; a tap only toasts.
    for (int k : {1, 2, 3, 4}) EXPECT_EQ(Face(k), "Lock") << k;
    ToastManager::Instance()->Reset();
    ASSERT_TRUE(Tap(RowPart(1, "Button")));
    Run(0.3f);
    EXPECT_EQ(LastToast(), Text(2311));
    EXPECT_FALSE(Shown("CustomUpgradeView(Clone)"));
    // The wealthy rows: their own names and prices, for diamonds.
    EXPECT_EQ(Face(5), "DiamondLock");
    EXPECT_EQ(TextAt(RowPart(5, "Button/DiamondLock/Value")), "70");
    EXPECT_EQ(TextAt(RowPart(6, "Name")), Text(Kind(6).AnimName));
    EXPECT_TRUE(Shown(RowPart(5, "AdditionText")));
    EXPECT_FALSE(Shown(RowPart(5, "UnlockText")));
    // A locked ordinary guest keeps its secret.
    EXPECT_EQ(TextAt(RowPart(2, "Name")), Text(632));
    EXPECT_EQ(TextAt(RowPart(2, "Introduction")), Text(633));
    EXPECT_EQ(TextAt(RowPart(1, "Name")), Text(Kind(1).AnimName));
    EXPECT_EQ(TextAt(RowPart(1, "Level/Text")), "1");
    EXPECT_FALSE(Shown(RowPart(2, "Level")));
    CloseList();
    // Three open rooms: the bunny upgrades, the squirrel waits for its room, without an action.
    ThreeRooms();
    OpenList();
    EXPECT_EQ(RowNames().size(), 6u) << "one row per kind, showing after showing";
    EXPECT_EQ(Face(1), "Upgrade");
    EXPECT_EQ(Face(2), "UnUpgrade");
    ASSERT_TRUE(Tap(RowPart(2, "Button")));
    Run(0.5f);
    EXPECT_FALSE(Shown("CustomUpgradeView(Clone)"));
    OpenUpgrade(1);
    EXPECT_TRUE(Shown("CustomerView(Clone)")) << "the list stays open beneath";
}

TEST_F(CustomerWindowsTest, AWealthyGuestBoughtForItsDiamondsArrivesInTheShownBranchWithoutAPopUp) {
    StartMain();
    SetDiamonds(79);
    OpenList();
    // One diamond short of the peacock: its toast, nothing taken.
    ToastManager::Instance()->Reset();
    ASSERT_TRUE(Tap(RowPart(6, "Button")));
    Run(0.3f);
    EXPECT_EQ(LastToast(), Text(122));
    EXPECT_EQ(Diamonds(), 79);
    EXPECT_EQ(Record(6), nullptr);
    // The fox for its 70.
    SetDiamonds(70);
    ASSERT_TRUE(Tap(RowPart(5, "Button")));
    Run(0.3f);
    EXPECT_EQ(Diamonds(), 0);
    ASSERT_NE(Record(5), nullptr);
    EXPECT_EQ(Record(5)->CurLevel, 1);
    EXPECT_EQ(EventCount("DiaC_70_UCus_5_B_1"), 1u);
    ASSERT_EQ(rec->Count(GameMessageDefine::Update_User_Res_Diamond), 1u);
    EXPECT_FALSE(rec->Of(GameMessageDefine::Update_User_Res_Diamond)[0].bvalue);
    EXPECT_EQ(garden->Count(GameMessageDefine::Unlock_One_Animal), 1u);
    EXPECT_EQ(Face(5), "Upgrade") << "the row shows it owned at once";
    Run(1.0f);
    EXPECT_FALSE(Shown("UnlockAnimalView(Clone)")) << "a bought guest is not announced";
    // Pressed again through the rules, an owned or an ordinary guest is never charged.
    auto* control = dynamic_cast<CustomerControl*>(List()->GetViewControl());
    ASSERT_NE(control, nullptr);
    SetDiamonds(500);
    control->DiamondUnlockAction(5);
    control->DiamondUnlockAction(1);
    EXPECT_EQ(Diamonds(), 500);
    EXPECT_EQ(Record(1), nullptr);
}

TEST_F(CustomerWindowsTest, AGuestsNewMarkShowsUntilTheListHidesAndExitPostsItsCloseOnceMore) {
    StartMain();
    ASSERT_TRUE(Am2()->UnlockAnimal(1, 1, false));
    OpenList();
    EXPECT_TRUE(Shown(RowPart(1, "New")));
    CloseList();
    EXPECT_EQ(rec->Count(GameMessageDefine::Close_Customer_View_Msg), 2u) << "the button's, and the hiding's";
    EXPECT_FALSE(Record(1)->IsNewFlag);
    EXPECT_EQ(EventCount("CustomerList_Close"), 1u);
    OpenList();
    EXPECT_FALSE(Shown(RowPart(1, "New")));
    CloseList();
    EXPECT_EQ(rec->Count(GameMessageDefine::Close_Customer_View_Msg), 3u) << "no mark left to clear";
}

TEST_F(CustomerWindowsTest, TheUpgradeWindowSellsALevelOnlyForMoreGoldThanItsPriceAndStopsAtTheTop) {
    StartMain();
    ThreeRooms();
    ASSERT_TRUE(Am2()->UnlockAnimal(1, 1, false));
    ASSERT_TRUE(Am2()->UnlockAnimal(1, 2, false));
    const IdleNum price = *Record(1)->NextUpdPiece;
    SetGold(price);
    OpenList();
    ms->Clear();
    OpenUpgrade(1);
    ASSERT_EQ(ms->Count(GameMessageDefine::Change_Game_Res_View_Layer_Msg), 1u) << "the resource bar above it";
    EXPECT_EQ(std::any_cast<UILayerType>(ms->Of(GameMessageDefine::Change_Game_Res_View_Layer_Msg)[0].obj),
              UILayerType::UILT_TipView);
    EXPECT_EQ(TextAt(std::string(kUp) + "Panel/TopPanel/Name"), Text(Kind(1).AnimName));
    EXPECT_EQ(TextAt(std::string(kUp) + "Panel/TopPanel/LoadingBG/Text"), "1/10");
    // Gold equal to the price: not enough.
    EXPECT_FALSE(UpgradeShown());
    EXPECT_TRUE(NotUpgradeShown());
    EXPECT_EQ(TextAt(std::string(kUp) + "Panel/BottomPanel/NotUpgrade/Text"), price.ToString());
    ToastManager::Instance()->Reset();
    ASSERT_TRUE(Tap(std::string(kUp) + "Panel/BottomPanel/NotUpgrade"));
    EXPECT_EQ(LastToast(), Text(119));
    EXPECT_EQ(Record(1)->CurLevel, 1);
    // One coin more, told on the bus: Upgrade appears and buys one level.
    SetGold(price + IdleNum(1));
    Send(GameMessageDefine::Update_User_Res_Gold);
    EXPECT_TRUE(UpgradeShown());
    ASSERT_TRUE(Tap(std::string(kUp) + "Panel/BottomPanel/Upgrade"));
    EXPECT_EQ(Record(1)->CurLevel, 2);
    EXPECT_EQ(Gold(), IdleNum(1));
    ASSERT_EQ(garden->Count(GameMessageDefine::Upgrade_Once_Branch_Animal), 1u);
    EXPECT_EQ(garden->Of(GameMessageDefine::Upgrade_Once_Branch_Animal)[0].arg1, 1);
    EXPECT_EQ(garden->Of(GameMessageDefine::Upgrade_Once_Branch_Animal)[0].arg2, 1);
    EXPECT_EQ(EventCount("B_1_Cuslevelup_1_click"), 1u);
    EXPECT_EQ(TextAt(std::string(kUp) + "Panel/TopPanel/LevelBG/Text"), "2");
    EXPECT_EQ(TextAt(std::string(kUp) + "Panel/BottomPanel/NotUpgrade/Text"), Record(1)->NextUpdPiece->ToString());
    EXPECT_TRUE(NotUpgradeShown()) << "one coin left: the next level is too dear";
    // The level that reaches the top: both labels read MAX and Upgrade is no longer pressable, at once.
    ASSERT_TRUE(Record(1)->SetInfoByLv(Kind(1), 9));
    SetGold(IdleNum(1, 4));
    Send(GameMessageDefine::Update_User_Res_Gold);
    ASSERT_TRUE(Tap(std::string(kUp) + "Panel/BottomPanel/Upgrade"));
    EXPECT_EQ(Record(1)->CurLevel, 10);
    EXPECT_TRUE(UpgradeShown());
    EXPECT_FALSE(Interactable(std::string(kUp) + "Panel/BottomPanel/Upgrade"));
    EXPECT_EQ(TextAt(std::string(kUp) + "Panel/BottomPanel/Upgrade/Text"), "MAX");
    // (the hidden button's label too)
    auto* bottom = TesselEngine::GameObject::Find(std::string(kUp) + "Panel/BottomPanel");
    ASSERT_NE(bottom, nullptr);
    auto* hidden = bottom->FindChild("NotUpgrade/Text");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->GetComponent<TesselEngine::Text>()->text(), "MAX");
    const IdleNum gold = Gold();
    ASSERT_TRUE(Tap(std::string(kUp) + "Panel/BottomPanel/Upgrade"));
    EXPECT_EQ(Gold(), gold) << "a press at the top buys nothing";
    EXPECT_EQ(garden->Count(GameMessageDefine::Upgrade_Once_Branch_Animal), 2u);
    // Closed: the resource bar goes back; another guest below the top can be upgraded again.
    ASSERT_TRUE(Tap(std::string(kUp) + "Exit"));
    Run(1.0f);
    EXPECT_EQ(ms->Count(GameMessageDefine::Reset_Game_Res_View_Layer_Msg), 1u);
    OpenUpgrade(2);
    EXPECT_TRUE(UpgradeShown());
    EXPECT_TRUE(Interactable(std::string(kUp) + "Panel/BottomPanel/Upgrade"));
}

TEST_F(CustomerWindowsTest, TheUpgradeWindowOfAGuestTheBranchLacksClosesItselfAndPutsTheBarBack) {
    StartMain();
    ms->Clear();
    PlayerprefsMg::Set(PlayerprefsStr::ANIMAL_UPGRADE_VIEW_INFO,
                       PlayerprefsDic{{"MapId", 1}, {"BranchId", 1}, {"AnimId", 3}});
    ASSERT_NE(OpenView("Prefab/UI/MainScene", "CustomUpgradeView"), nullptr);
    Run(1.0f);
    EXPECT_FALSE(Shown("CustomUpgradeView(Clone)"));
    EXPECT_EQ(std::count(errors.begin(), errors.end(), std::string("该动物未解锁")), 1);
    EXPECT_EQ(ms->Count(GameMessageDefine::Change_Game_Res_View_Layer_Msg), 1u);
    EXPECT_EQ(ms->Count(GameMessageDefine::Reset_Game_Res_View_Layer_Msg), 1u);
}

TEST_F(CustomerWindowsTest, AGuestARoomUnlocksIsAnnouncedOnceInTheShownBranchOnly) {
    StartMain();
    UserHouseInfo* room = Room(1, 1, 1);
    // The room's upgrade to level 3 brings the squirrel (and the bunny, which needs level 1).
    room->CurLevel = 3;
    Send(GameMessageDefine::Upgrade_One_House_Success, 1, 1, std::any(HouseUpgradeType::Price));
    ASSERT_TRUE(driver->WaitForView("UnlockAnimalView(Clone)", 3.0f));
    Run(1.0f);
    EXPECT_NE(Record(1), nullptr);
    EXPECT_NE(Record(2), nullptr) << "both unlocked, one announced (one request per priority)";
    EXPECT_EQ(TextAt(std::string(kNew) + "Name"), Text(Kind(1).AnimName));
    EXPECT_EQ(TextAt(std::string(kNew) + "Title/Text"), Text(635));
    EXPECT_EQ(EventCount("Unlock customers_Popup"), 1u);
    ASSERT_TRUE(Click(std::string(kNew) + "OK"));
    Click(std::string(kNew) + "Exit");  // during the leave animation: nothing more
    ASSERT_TRUE(WaitQueueIdle());
    EXPECT_EQ(rec->Count(GameMessageDefine::Close_Pop_View_Msg), 1u);
    EXPECT_EQ(EventCount("Unlock customers_OK_Click"), 1u);
    EXPECT_EQ(EventCount("Unlock customers_Popup_Close"), 0u);
    // The next announcement behaves the same: one tap, one close.
    room->CurLevel = 8;
    Room(1, 3, 3)->CurLevel = 8;
    Send(GameMessageDefine::Upgrade_One_House_Success, 1, 3, std::any(HouseUpgradeType::Price));
    ASSERT_TRUE(driver->WaitForView("UnlockAnimalView(Clone)", 3.0f));
    Run(1.0f);
    EXPECT_EQ(TextAt(std::string(kNew) + "Name"), Text(Kind(4).AnimName));
    ASSERT_TRUE(Click(std::string(kNew) + "Exit"));
    ASSERT_TRUE(WaitQueueIdle());
    EXPECT_EQ(rec->Count(GameMessageDefine::Close_Pop_View_Msg), 2u);
    EXPECT_EQ(EventCount("Unlock customers_Popup_Close"), 1u);
    // A guest of a branch not shown: unlocked and told, not announced.
    StoreOf<UserAllAnimsData>().GetInfo(1)->UserBranchAnimInfo_List.push_back(
        std::make_shared<UserBranchAnimInfo>(1, 2));
    const size_t told = garden->Count(GameMessageDefine::Unlock_One_Animal);
    ASSERT_TRUE(Am2()->UnlockAnimal(2, 1, true));
    EXPECT_EQ(garden->Count(GameMessageDefine::Unlock_One_Animal), told + 1);
    Run(1.0f);
    EXPECT_FALSE(Shown("UnlockAnimalView(Clone)"));
}

TEST_F(CustomerWindowsTest, ANewCustomerWindowWithoutItsGuestClosesAtOnceAndTheQueueGoesOn) {
    StartMain();
    ASSERT_TRUE(Queue(PopViewPriority::PVP_UnlockAnimalView, "UnlockAnimalView", PlayerprefsStr::UNLOCK_ANIMAL_INFO,
                      PlayerprefsDic{}));
    ASSERT_TRUE(WaitQueueIdle());
    Run(1.0f);
    EXPECT_FALSE(Shown("UnlockAnimalView(Clone)"));
    EXPECT_EQ(rec->Count(GameMessageDefine::Close_Pop_View_Msg), 1u);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), std::string("没有解锁动物信息")), 1);
}

}  // namespace
}  // namespace windows_test
