// The main road's windows in the real game scene, pressed as a player presses them: the room
// upgrade window with its gold and free levels and the tenth-level reward, the reward and
// offline earnings windows with their ads, the chest, research and the dig it starts, build
// select, the next-room tip and the shortage window.
#include "WindowFixture.h"
#include "data/records/UserInfo.h"
#include "data/records/UserMapInfo.h"
#include "data/records/UserMapInfos.h"
#include "data/stores/UserData.h"
#include "data/stores/UserMapData.h"
#include "data/tables/MainMenuViewTipType.h"
#include "uikit/board/PlayerprefsMg.h"
#include "core/app/GameGlobal.h"
#include "rooms/customers/AnimalsManager.h"
#include "windows/WindowComponents.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"
#include "windows/research/BuildSelectCreator.h"
#include "windows/research/BuildSelectView.h"
#include "windows/reward/UpgradeRewardView.h"
#include "windows/room/HouseUpgradeView.h"
#include "windows/shop/ShopSceneType.h"

namespace windows_test {
namespace {

// Opened views hang under Center with the "(Clone)" suffix of an instantiated prefab. The paths
// end in a slash so that a part's name can be added directly.
constexpr const char* kUpgrade = "UIRoot/UIManager/Container/Center/HouseUpgradeView(Clone)/BG/";
// The rows below the grid are named by their track number, 0 to 3; Row() builds the full path.
constexpr const char* kRows = "UIRoot/UIManager/Container/Center/HouseUpgradeView(Clone)/BG/Scroll/Grid/";
constexpr const char* kReward = "UIRoot/UIManager/Container/Center/UpgradeRewardView(Clone)/BG/";
constexpr const char* kOffline = "UIRoot/UIManager/Container/Center/OutLineRewardView(Clone)/BG/";
constexpr const char* kChest = "UIRoot/UIManager/Container/Center/TreasureChestView(Clone)/BG/";
constexpr const char* kResearch =
    "UIRoot/UIManager/Container/Center/HouseResearchView(Clone)/BG/Info/BG/go_HousePanel/";
constexpr const char* kSelect = "UIRoot/UIManager/Container/Center/BuildSelectView(Clone)/AnimGo/";
constexpr const char* kTip = "UIRoot/UIManager/Container/Center/CanDigHouseTipView(Clone)/AnimGo/";
constexpr const char* kNoRes = "UIRoot/UIManager/Container/Center/NoEnougyResView(Clone)/AnimGo/";

// Windows are opened here in three ways: directly with OpenView, through the pop-up queue, or by a
// message or call that makes the game open them. The way matters for closing: a queued window
// posts Close_Pop_View_Msg once so that the queue moves on, while the upgrade window opened
// directly posts none.
class MainRoadWindowsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The starter and advance packs, which two open rooms offer in a pop-up, are taken: these
        // tests look at the room windows.
        auto user = StoreOf<UserData>().GetInfo(-1);
        // False is the value that keeps a pack from being offered.
        user->antlibao3 = false;
        user->antlibao4 = false;
    }
    void OpenUpgrade(int branch, int house) {
        // The window takes its room from this stored entry, so the entry must be set before the
        // view is opened.
        PlayerprefsMg::Set(PlayerprefsStr::ROOM_UPGRADE_SHOW_INFO,
                           PlayerprefsDic{{"MapId", 1}, {"BranchId", branch}, {"HouseId", house}});
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_NE(OpenView("Prefab/UI/MainScene", "HouseUpgradeView"), nullptr);
        Frames(60);
    }
    // Track 0 is the price level and track 2 the diamond chance.
    static std::string Row(int track, const std::string& part) { return kRows + std::to_string(track) + "/" + part; }
    static HouseUpgradeView* UpgradeView() {
        auto* g = TesselEngine::GameObject::Find("HouseUpgradeView(Clone)");
        return g ? g->GetComponent<HouseUpgradeView>() : nullptr;
    }
    // Also false when the object or its button is not found, so a check for a disabled button
    // needs a second check that the path exists, such as Shown on the same path.
    static bool Interactable(const std::string& path) {
        auto* g = TesselEngine::GameObject::Find(path);
        auto* b = g ? g->GetComponent<TesselEngine::Button>() : nullptr;
        return b && b->interactable();
    }
};

TEST_F(MainRoadWindowsTest, TheUpgradeWindowBuysALevelPerPressAndStepsBetweenTheBranchsRooms) {
    StartScene();
    UserHouseInfo* first = Room(1, 1, 1);
    // The first room's build brought its first guest (an upgrade would announce it now).
    ASSERT_NE(TesselEngine::Object::FindObjectOfType<Nq::Game::AnimalsManager>(), nullptr);
    TesselEngine::Object::FindObjectOfType<Nq::Game::AnimalsManager>()->UnlockAnimal(1, 1, false);
    Room(1, 2, 2);
    Room(2, 1, 1);  // another branch's room is never stepped to
    SetGold(IdleNum(5, 1));
    OpenUpgrade(1, 1);
    EXPECT_EQ(TextAt(std::string(kUpgrade) + "Title/Text"), Text(2310));
    EXPECT_EQ(TextAt(std::string(kUpgrade) + "Value/Text"), "<color=#FFFFFF>No.1</color> Lv.1");
    for (int t = 0; t < 4; ++t) EXPECT_TRUE(Shown(Row(t, "btn_Price"))) << t;
    EXPECT_EQ(TextAt(Row(3, "text_Level")), "1/5");
    // Kept from before the press: once the level is bought, Price gives the cost of the following
    // one.
    const IdleNum price = HouseUpgradeRules::Price(*first, HouseUpgradeType::Price);
    EXPECT_EQ(TextAt(Row(0, "btn_Price/Text")), price.ToString());

    ASSERT_TRUE(Click(Row(0, "btn_Price")));
    EXPECT_EQ(first->CurLevel, 2);
    EXPECT_EQ(Gold(), IdleNum(5, 1) - price);
    ASSERT_EQ(rec->Count(GameMessageDefine::Upgrade_One_House_Success), 1u);
    // Both arguments are 1 for room 1 of branch 1, so these two checks do not tell which is the
    // branch and which the room.
    EXPECT_EQ(rec->Of(GameMessageDefine::Upgrade_One_House_Success)[0].arg1, 1);
    EXPECT_EQ(rec->Of(GameMessageDefine::Upgrade_One_House_Success)[0].arg2, 1);
    EXPECT_EQ(EventCount("Main_upgrade_1_1_room_Cilck"), 1u);
    EXPECT_EQ(TextAt(std::string(kUpgrade) + "Value/Text"), "<color=#FFFFFF>No.1</color> Lv.2");
    // The spaces around the slash count: row 3 above reads "1/5" before any press, while the
    // refreshed row writes "2 / 50".
    EXPECT_EQ(TextAt(Row(0, "text_Level")), "2 / 50");  // the row's own refresh

    ASSERT_TRUE(Click(std::string(kUpgrade) + "Right"));
    EXPECT_EQ(TextAt(std::string(kUpgrade) + "Value/Text"), "<color=#FFFFFF>No.2</color> Lv.1");
    ASSERT_TRUE(Click(std::string(kUpgrade) + "Right"));  // the branch's last open room: nothing
    EXPECT_EQ(TextAt(std::string(kUpgrade) + "Value/Text"), "<color=#FFFFFF>No.2</color> Lv.1");
    // Going back shows level 2, so the title follows the room's record and not what the window
    // showed when it opened.
    ASSERT_TRUE(Click(std::string(kUpgrade) + "Left"));
    EXPECT_EQ(TextAt(std::string(kUpgrade) + "Value/Text"), "<color=#FFFFFF>No.1</color> Lv.2");

    ASSERT_TRUE(Click(std::string(kUpgrade) + "btn_Exit"));
    Run(1.0f);
    EXPECT_FALSE(Shown("HouseUpgradeView(Clone)"));
    EXPECT_EQ(rec->Count(GameMessageDefine::Close_Pop_View_Msg), 0u);  // opened directly
}

TEST_F(MainRoadWindowsTest, AShortTrackOffersOneFreeLevelForAnAdThenOnlyTheDisabledPrice) {
    InstallAds();
    StartScene();
    UserHouseInfo* room = Room(1, 1, 1);
    // The ad is made ready before the window opens, so the short track can offer it at once.
    ASSERT_TRUE(WaitAdReady());
    // Enough for one level of the diamond chance, then short.
    const IdleNum p = HouseUpgradeRules::Price(*room, HouseUpgradeType::DiamondProbability);
    // Exactly one level's price: the first press leaves zero gold, and the track is short for the
    // next level.
    SetGold(p);
    OpenUpgrade(1, 1);
    ASSERT_TRUE(Click(Row(2, "btn_Price")));
    ASSERT_EQ(room->GetUpgradeInfo(HouseUpgradeType::DiamondProbability)->CurLevel, 2);
    // The free offer takes the place of the price button; the two are not shown together.
    EXPECT_TRUE(Shown(Row(2, "btn_Ad")));
    EXPECT_FALSE(Shown(Row(2, "btn_Price")));
    EXPECT_EQ(TextAt(Row(2, "btn_Ad/Text")), "Lv +1");
    EXPECT_EQ(EventCount("RoomFreeLVUP_Popup"), 1u);
    EXPECT_TRUE(Interactable(Row(2, "btn_Ad")));

    ASSERT_TRUE(Click(Row(2, "btn_Ad")));
    EXPECT_EQ(EventCount("RoomFreeLVUP_1_1_Cilck"), 1u);
    // The press only starts the ad. The level is given when the ad is through, so the test steps
    // the game until the impression event before it looks at the room.
    ASSERT_TRUE(driver->StepUntil([&] { return EventCount("RoomFreeLVUP_1_1_Ads_impression") == 1; }, 15.0f));
    EXPECT_EQ(room->GetUpgradeInfo(HouseUpgradeType::DiamondProbability)->CurLevel, 3);
    EXPECT_EQ(room->CurAdUpgradeCount, 1);
    EXPECT_EQ(Gold(), IdleNum::zero);
    // After the free level the offer is gone: the price button shows, disabled.
    EXPECT_FALSE(Shown(Row(2, "btn_Ad")));
    EXPECT_TRUE(Shown(Row(2, "btn_Price")));
    // Gold is still zero, so the price button comes back but cannot be pressed.
    EXPECT_FALSE(Interactable(Row(2, "btn_Price")));
    // One for the paid level and one for the free level: both announce themselves in the same way.
    EXPECT_EQ(rec->Count(GameMessageDefine::Upgrade_One_House_Success), 2u);
    // Gold that covers the price again enables it (the window hears -3001).
    SetGold(IdleNum(9, 4));
    // SetGold changes the record without telling anyone; the window looks at the gold again when
    // this message arrives.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Gold, false));
    EXPECT_TRUE(Interactable(Row(2, "btn_Price")));
}

TEST_F(MainRoadWindowsTest, TheTenthLevelQueuesTheRewardWhichPaysTenTimesAfterAnAd) {
    InstallAds();
    StartScene();
    // One level below the reward, so a single press on the price row reaches level 10.
    UserHouseInfo* room = Room(1, 1, 1, HouseType::HouseType_CG, 9);
    ASSERT_TRUE(WaitAdReady());
    SetGold(IdleNum(9, 5));
    OpenUpgrade(1, 1);
    ASSERT_TRUE(Click(Row(0, "btn_Price")));
    ASSERT_EQ(room->CurLevel, 10);
    // Worked out after the raise, since the reward is twice the rent of level 10, not of level 9.
    const IdleNum reward = room->RealCurRentGold() * 2;
    // The queue shows it over the upgrade window.
    ASSERT_TRUE(driver->WaitForView("UpgradeRewardView(Clone)", 5.0f));
    Frames(60);
    EXPECT_EQ(TextAt(std::string(kReward) + "Icon/Text"), reward.ToString());
    EXPECT_EQ(EventCount("Upgrade Reward_Popup"), 1u);
    // Taken after the level has been paid for, so the difference below is the reward alone.
    const IdleNum before = Gold();
    ASSERT_TRUE(Click(std::string(kReward) + "OK"));
    EXPECT_EQ(EventCount("Upgrade Reward*3_Adstoget"), 1u);
    ASSERT_TRUE(driver->StepUntil([&] { return EventCount("Upgrade Reward*3_Ads_Impression") == 1; }, 15.0f));
    // The factor is ten although the event names say *3: with the reward at twice the rent, the ad
    // brings twenty times the rent.
    EXPECT_EQ(Gold(), before + reward * 10);
    ASSERT_EQ(rec->Count(GameMessageDefine::Close_Pop_View_Msg), 1u);
    // The coins fly from the sum.
    auto flights = rec->Of(GameMessageDefine::Update_User_Res_Gold);
    // Buying the level has posted this message too, so the last one is the one examined, and
    // back() needs a list that is not empty. The pointer form of any_cast gives null for another
    // type instead of throwing.
    ASSERT_FALSE(flights.empty());
    EXPECT_TRUE(std::any_cast<TesselEngine::Vector3>(&flights.back().obj) != nullptr);
    // Pressing again while it leaves pays nothing more.
    Click(std::string(kReward) + "Cancel");
    // The second press is not asserted, since the leaving window may refuse it; what counts is
    // that neither the gold nor the message count moves.
    Run(1.0f);
    EXPECT_EQ(Gold(), before + reward * 10);
    EXPECT_EQ(rec->Count(GameMessageDefine::Close_Pop_View_Msg), 1u);
}

TEST_F(MainRoadWindowsTest, ASecondTenthLevelWhileTheFirstRewardWaitsIsShownAfterIt) {
    StartScene();
    // Both rooms stand at level 9, so one press in either earns a reward.
    UserHouseInfo* a = Room(1, 1, 1, HouseType::HouseType_CG, 9);
    UserHouseInfo* b = Room(1, 2, 2, HouseType::HouseType_CG, 9);
    SetGold(IdleNum(9, 5));
    OpenUpgrade(1, 1);
    // Away from the main tab the queue holds its windows: both rewards are asked for meanwhile.
    GameGlobal::IntoUISceneType = UISceneType::Shop;
    ASSERT_TRUE(Click(Row(0, "btn_Price")));
    ASSERT_TRUE(Click(std::string(kUpgrade) + "Right"));
    ASSERT_TRUE(Click(Row(0, "btn_Price")));
    ASSERT_EQ(a->CurLevel, 10);
    ASSERT_EQ(b->CurLevel, 10);
    // The first reward sits in the queue and the second is kept as owed, so the count is 1 and not
    // 2.
    EXPECT_EQ(PopRequest::OwedCount(), 1u);  // refused while the first waits, and kept
    ASSERT_TRUE(Click(std::string(kUpgrade) + "btn_Exit"));
    // Back on the main tab the queue goes on and shows the first reward.
    GameGlobal::IntoUISceneType = UISceneType::Main;
    // Both levels are paid for by now, so only the two rewards can still change the gold.
    const IdleNum start = Gold();
    // The second round finds a window only if closing the first reward let the owed one into the
    // queue.
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        ASSERT_TRUE(driver->WaitForView("UpgradeRewardView(Clone)", 5.0f));
        Frames(60);
        ASSERT_TRUE(Click(std::string(kReward) + "Cancel"));
        Run(1.0f);
    }
    // The levels no longer change, so the rents read here are the ones the rewards were made from.
    // Cancel pays the plain reward, twice the rent, for both rooms.
    EXPECT_EQ(Gold(), start + a->RealCurRentGold() * 2 + b->RealCurRentGold() * 2);
    EXPECT_EQ(EventCount("Upgrade Reward_NOTHX_Cilck"), 2u);
    EXPECT_EQ(PopRequest::OwedCount(), 0u);
}

TEST_F(MainRoadWindowsTest, TheOfflineEarningsOfTheOrchestratorPayPlainOrThreeTimesAfterAnAd) {
    InstallAds();
    // A room that earns, and a player back after an hour: the orchestrator's check queues it.
    StartScene();
    Room(1, 1, 1);
    UserMapInfo* map = StoreOf<UserMapData>().GetInfo(-1)->GetUserMapInfo(1);
    ASSERT_NE(map, nullptr);
    // The stamp is in seconds: 3600 back is one hour away.
    map->OfflineTime = NowStamp() - 3600;
    Gm()->CheckOfflineReward(1);
    ASSERT_TRUE(driver->WaitForView("OutLineRewardView(Clone)", 5.0f));
    ASSERT_TRUE(WaitAdReady());
    Frames(90);  // the readiness poll
    const std::string shownSum = TextAt(std::string(kOffline) + "Icon/Text");
    // The sum is read from the entry the game stored for the window, so the test does not repeat
    // the earnings formula.
    const auto payload = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::OUT_LINE_REWADR_INFO);
    ASSERT_TRUE(payload);
    // The entry holds a shared_ptr to the number, and any_cast needs exactly that type; asking for
    // a plain IdleNum would throw.
    const IdleNum sum = *std::any_cast<std::shared_ptr<IdleNum>>(payload->at("Price"));
    EXPECT_EQ(shownSum, sum.ToString());
    EXPECT_EQ(EventCount("Offline earning_Popup"), 1u);
    const IdleNum before = Gold();
    ASSERT_TRUE(Click(std::string(kOffline) + "OK"));
    ASSERT_TRUE(driver->StepUntil([&] { return EventCount("Offline earning*3_Ads_Impression") == 1; }, 15.0f));
    // Here the ad pays three times the sum, unlike the tenth-level reward with its ten.
    EXPECT_EQ(Gold(), before + sum * 3);
    EXPECT_EQ(rec->Count(GameMessageDefine::Close_Pop_View_Msg), 1u);
}

TEST_F(MainRoadWindowsTest, WithoutAReadyAdOkOnlyToastsAndCancelPaysThePlainSumOnce) {
    StartScene();
    // No ads are installed in this test, so OK has none to show. The payload carries the sum,
    // 1200, in the same form as the game's own check stores it.
    ASSERT_TRUE(Queue(PopViewPriority::PVP_OfflineRewardView, "OutLineRewardView", PlayerprefsStr::OUT_LINE_REWADR_INFO,
                      PlayerprefsDic{{"Price", std::make_shared<IdleNum>(1200)}}));
    ASSERT_TRUE(driver->WaitForView("OutLineRewardView(Clone)", 5.0f));
    Frames(60);
    SetGold(IdleNum::zero);
    ASSERT_TRUE(Click(std::string(kOffline) + "OK"));
    // The press is counted as an event but pays nothing, and the window stays open so that the
    // plain sum can still be taken.
    EXPECT_EQ(Gold(), IdleNum::zero);
    EXPECT_EQ(EventCount("Offline earning*3_Adstoget"), 1u);
    EXPECT_TRUE(Shown("OutLineRewardView(Clone)"));
    ASSERT_TRUE(Click(std::string(kOffline) + "Cancel"));
    // Paid at the press itself, before the window has left; that is why the Exit press that
    // follows must not pay again.
    EXPECT_EQ(Gold(), IdleNum(1200));
    Click(std::string(kOffline) + "Exit");  // during the leave animation: nothing more
    Run(1.0f);
    EXPECT_EQ(Gold(), IdleNum(1200));
    EXPECT_EQ(rec->Count(GameMessageDefine::Close_Pop_View_Msg), 1u);
    EXPECT_EQ(EventCount("Offline earning_NOTHX_Cilck"), 1u);
}

TEST_F(MainRoadWindowsTest, AFreeChestPaysWhenShownAndItsOkFliesTheCoins) {
    StartScene();
    // Set before the chest is queued: a free chest pays as soon as it is shown, and a later reset
    // would wipe out the payment.
    SetGold(IdleNum::zero);
    ASSERT_TRUE(Queue(PopViewPriority::PVP_BaoxiangRewardView, "TreasureChestView", PlayerprefsStr::Treasure_REWADR_INFO,
                      PlayerprefsDic{{"Price", std::make_shared<IdleNum>(10)}, {"Ad", false}}));
    ASSERT_TRUE(driver->WaitForView("TreasureChestView(Clone)", 5.0f));
    Frames(60);
    EXPECT_EQ(Gold(), IdleNum(10));
    EXPECT_TRUE(Shown(std::string(kChest) + "OK/NotAd"));
    EXPECT_FALSE(Shown(std::string(kChest) + "OK/Ad"));
    EXPECT_FALSE(Shown(std::string(kChest) + "Cancel"));
    EXPECT_EQ(TextAt(std::string(kChest) + "Num"), IdleNum(10).ToString());
    // The gold is already in the record, but the message for the coins' flight waits for OK. The
    // flight is display only: after it the gold is still 10.
    EXPECT_EQ(rec->Count(GameMessageDefine::Update_User_Res_Gold_By_Box), 0u);
    ASSERT_TRUE(Click(std::string(kChest) + "OK"));
    EXPECT_EQ(rec->Count(GameMessageDefine::Update_User_Res_Gold_By_Box), 1u);
    Run(1.0f);
    EXPECT_EQ(Gold(), IdleNum(10));
    EXPECT_EQ(rec->Count(GameMessageDefine::Close_Pop_View_Msg), 1u);
    // The event name carries the amount, 10 in this case.
    EXPECT_EQ(EventCount("Luckychest_10_Coins_Opentoget"), 1u);
}

TEST_F(MainRoadWindowsTest, AnAdChestPaysOnceAfterItsAdAndADeclinedOneNothing) {
    InstallAds();
    StartScene();
    ASSERT_TRUE(WaitAdReady());
    SetGold(IdleNum::zero);
    // Queued twice, first to be declined and then to be accepted, with the same 500 gold.
    auto chest = [&] {
        return Queue(PopViewPriority::PVP_BaoxiangRewardView, "TreasureChestView", PlayerprefsStr::Treasure_REWADR_INFO,
                     PlayerprefsDic{{"Price", std::make_shared<IdleNum>(500)}, {"Ad", true}});
    };
    ASSERT_TRUE(chest());
    ASSERT_TRUE(driver->WaitForView("TreasureChestView(Clone)", 5.0f));
    Frames(60);
    // Unlike the free chest, one with an ad pays nothing on being shown.
    EXPECT_EQ(Gold(), IdleNum::zero);
    ASSERT_TRUE(Click(std::string(kChest) + "Cancel"));
    Run(1.0f);
    EXPECT_EQ(Gold(), IdleNum::zero);
    // Declining must still close the entry, or the second chest would not get its turn in the
    // queue.
    EXPECT_EQ(rec->Count(GameMessageDefine::Close_Pop_View_Msg), 1u);

    ASSERT_TRUE(chest());
    ASSERT_TRUE(driver->WaitForView("TreasureChestView(Clone)", 5.0f));
    Frames(60);
    // Checked again right before the press, so that OK finds an ad to show.
    ASSERT_TRUE(WaitAdReady());
    ASSERT_TRUE(Click(std::string(kChest) + "OK"));
    ASSERT_TRUE(driver->StepUntil([&] { return EventCount("Luckychest_Ads_Impression") == 1; }, 15.0f));
    EXPECT_EQ(Gold(), IdleNum(500));
    EXPECT_EQ(rec->Count(GameMessageDefine::Update_User_Res_Gold_By_Box), 1u);
    Run(1.0f);
    // One for the declined chest and one for the paid chest.
    EXPECT_EQ(rec->Count(GameMessageDefine::Close_Pop_View_Msg), 2u);
}

TEST_F(MainRoadWindowsTest, ResearchDevelopsATypeOnceAndItsConfirmStartsTheDigOfTheRoom) {
    StartScene();
    // Assigned rather than added to, so the basic type is the only developed one and the type of
    // cell 1#1 is still for sale.
    Houses().DevelopedHouseType_List = {HouseType::HouseType_CG};
    SetGold(IdleNum(1000));
    // With IsHouseBuild false the window only develops types: it has no confirm button and needs
    // no room, hence the 0.
    PlayerprefsMg::Set(PlayerprefsStr::HOUSE_RESEARCH_VIEW_INFO, PlayerprefsDic{{"IsHouseBuild", false}, {"HouseId", 0}});
    ASSERT_NE(OpenView("Prefab/UI/MainScene", "HouseResearchView"), nullptr);
    Frames(60);
    // Cells are named map#type: 1#1 is HouseType_RGY on map 1, sold for gold, and 1#4 is a diamond
    // type.
    const std::string grid = std::string(kResearch) + "House/Grid/";
    EXPECT_FALSE(Shown(std::string(kResearch) + "btn_HouseConfirm"));  // browse mode
    EXPECT_TRUE(Shown(grid + "1#1/GoldDevelop"));
    EXPECT_EQ(TextAt(grid + "1#1/GoldDevelop/Price"), IdleNum(300).ToString());
    EXPECT_TRUE(Shown(grid + "1#4/DiamondDevelop"));
    ASSERT_TRUE(Click(grid + "1#1/GoldDevelop"));
    // 1000 less the price of 300.
    EXPECT_EQ(Gold(), IdleNum(700));
    ASSERT_EQ(rec->Count(GameMessageDefine::House_Research_Msg), 1u);
    EXPECT_EQ(EventCount("Room_develop_1"), 1u);
    // The open window changes the cell in place; it is not opened again.
    EXPECT_TRUE(Shown(grid + "1#1/Developed"));
    EXPECT_FALSE(Shown(grid + "1#1/GoldDevelop"));
    EXPECT_EQ(TextAt(grid + "1#1/Developed/Text"), Text(1417));
    // Exit lies beside go_HousePanel, not below it, so kResearch cannot be used for its path.
    ASSERT_TRUE(Click("UIRoot/UIManager/Container/Center/HouseResearchView(Clone)/BG/Info/BG/Exit"));
    Run(1.0f);
    EXPECT_FALSE(Shown("HouseResearchView(Clone)"));
    EXPECT_EQ(EventCount("Develop_Close"), 1u);

    // Build mode for room 2 of branch 1.
    PlayerprefsMg::Set(PlayerprefsStr::HOUSE_RESEARCH_VIEW_INFO, PlayerprefsDic{{"IsHouseBuild", true}, {"HouseId", 2}});
    ASSERT_NE(OpenView("Prefab/UI/MainScene", "HouseResearchView"), nullptr);
    Frames(60);
    ASSERT_TRUE(Shown(std::string(kResearch) + "btn_HouseConfirm"));
    // The press selects the cell developed in the first half of the test; a type must be developed
    // before a dig can start with it.
    ASSERT_TRUE(Click(grid + "1#1"));
    ASSERT_TRUE(Click(std::string(kResearch) + "btn_HouseConfirm"));
    ASSERT_EQ(rec->Count(GameMessageDefine::Close_Build_Select_View_Msg), 1u);
    // The dig message carries the branch in arg1, the room in arg2 and the type in obj. Branch 1
    // and room 2 differ here, so a swap would be noticed.
    auto dig = rec->Of(GameMessageDefine::Unlock_One_House);
    ASSERT_EQ(dig.size(), 1u);
    EXPECT_EQ(dig[0].arg1, 1);
    EXPECT_EQ(dig[0].arg2, 2);
    EXPECT_EQ(std::any_cast<HouseType>(dig[0].obj), HouseType::HouseType_RGY);
    // This window puts the type's name into the event; build select puts its number there, as in
    // "Unlock room_1_Cilck_1_3".
    EXPECT_EQ(EventCount("Unlock room_HouseType_RGY_Cilck_1_2"), 1u);
    Run(1.0f);
    EXPECT_FALSE(Shown("HouseResearchView(Clone)"));
}

TEST_F(MainRoadWindowsTest, BuildSelectOpensOnItsMessageAndStartsTheDigWithTheChosenType) {
    // Emptied before the scene starts, so that the creator bound next is the one to answer the
    // open message.
    GameMain::Wire().appReceivers.clear();
    auto creator = std::make_shared<BuildSelectCreator>();
    gameMain->bindToMessage(creator);
    StartScene();
    Houses().DevelopedHouseType_List = {HouseType::HouseType_CG, HouseType::HouseType_RGY};
    // The room is stored before the message is posted, because the message itself carries no room.
    PlayerprefsMg::Set(PlayerprefsStr::ROOM_BUILD_SELECT_VIEW_INFO,
                       PlayerprefsDic{{"MapId", 1}, {"BranchId", 1}, {"HouseId", 3}});
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Open_Build_Select_View_Msg));
    ASSERT_TRUE(driver->WaitForView("BuildSelectView(Clone)", 2.0f));
    Frames(60);
    const std::string list = std::string(kSelect) + "ContentView/Content/";
    EXPECT_EQ(TextAt(std::string(kSelect) + "Title/Txt_TitleName"), Text(1501));
    EXPECT_EQ(TextAt(list + "HouseTypeItem_1/Title/Txt_HouseName"), Text(101));
    // Nothing is chosen yet, so there is no type to dig with. The same path is found enabled after
    // the choice below, which shows that the button exists.
    EXPECT_FALSE(Interactable(std::string(kSelect) + "Btn_Confirm"));
    ASSERT_TRUE(Click(list + "HouseTypeItem_1"));
    EXPECT_TRUE(Shown(list + "HouseTypeItem_1/Img_Choosed"));
    // The choice is single: item 0, the other developed type, stays unmarked.
    EXPECT_FALSE(Shown(list + "HouseTypeItem_0/Img_Choosed"));
    EXPECT_TRUE(Interactable(std::string(kSelect) + "Btn_Confirm"));
    ASSERT_TRUE(Click(std::string(kSelect) + "Btn_Confirm"));
    auto dig = rec->Of(GameMessageDefine::Unlock_One_House);
    ASSERT_EQ(dig.size(), 1u);
    // Room 3 from the stored entry, with the type of the item pressed.
    EXPECT_EQ(dig[0].arg2, 3);
    EXPECT_EQ(std::any_cast<HouseType>(dig[0].obj), HouseType::HouseType_RGY);
    EXPECT_EQ(EventCount("Unlock room_1_Cilck_1_3"), 1u);
    Run(1.0f);
    EXPECT_FALSE(Shown("BuildSelectView(Clone)"));
}

TEST_F(MainRoadWindowsTest, TheNextRoomTipClosesByEitherButtonAndMovesTheQueueOnOnce) {
    StartScene();
    for (const char* button : {"Btn_Ok", "Btn_Exit"}) {
        SCOPED_TRACE(button);
        // The recorder keeps counting over both rounds, so each is measured from its own start.
        const size_t before = rec->Count(GameMessageDefine::Close_Pop_View_Msg);
        // This tip is queued without a stored entry: its two texts are fixed.
        ASSERT_TRUE(PopRequest::Post(std::make_shared<PopViewInfo>(PopViewPriority::PVP_CanDigNextHouseTipView,
                                                                   "Prefab/UI/MainScene", "CanDigHouseTipView")));
        ASSERT_TRUE(driver->WaitForView("CanDigHouseTipView(Clone)", 5.0f));
        Frames(60);
        EXPECT_EQ(TextAt(std::string(kTip) + "TitleBG/Txt_Title"), Text(3301));
        EXPECT_EQ(TextAt(std::string(kTip) + "Describe/Txt_Desc"), Text(3302));
        ASSERT_TRUE(Click(std::string(kTip) + button));
        // Its result is ignored; a second close message would move the queue on twice.
        Click(std::string(kTip) + button);  // a second press while it leaves
        Run(1.0f);
        EXPECT_EQ(rec->Count(GameMessageDefine::Close_Pop_View_Msg), before + 1);
        EXPECT_FALSE(Shown("CanDigHouseTipView(Clone)"));
    }
}

TEST_F(MainRoadWindowsTest, WithTheShopOpenAShortageOpensTheWindowWhoseOkGoesToTheShopSection) {
    StartScene();
    // With the shop open, the shortage toasts used below bring up a window instead of just a text.
    GameGlobal::IsShopOpen = true;
    struct Case {
        GameResType type;
        int tip1;
        const char* ok;
        ShopSceneType section;
    };
    // Toast 119 stands for short gold and 122 for short diamonds; the first line of the window and
    // the shop section follow from that.
    const Case cases[] = {{GameResType::Gold, 2901, "nomoney_ok_click", ShopSceneType::Gold},
                          {GameResType::Diamond, 2911, "nodiamonds_ok_click", ShopSceneType::Diamond}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        WindowTools::Toast(c.type == GameResType::Gold ? 119 : 122);
        Frames(60);
        ASSERT_TRUE(Shown(kNoRes));
        EXPECT_EQ(TextAt(std::string(kNoRes) + "Tip_1/Txt_Tip_1"), Text(c.tip1));
        ASSERT_TRUE(Click(std::string(kNoRes) + "Btn_Ok"));
        EXPECT_EQ(EventCount(c.ok), 1u);
        // The section is left in a stored entry for the shop to read, and the tab change is posted
        // as a message of its own.
        auto shop = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::SHOP_SCENE_VIEW_INFO);
        ASSERT_TRUE(shop);
        EXPECT_EQ(std::any_cast<ShopSceneType>(shop->at("ShopSceneType")), c.section);
        auto tab = rec->Of(GameMessageDefine::Main_Menu_Change_Msg);
        // Tab messages of earlier rounds stay in the list, so the last one is read, and the list
        // must not be empty for that.
        ASSERT_FALSE(tab.empty());
        EXPECT_EQ(std::any_cast<MainMenuViewTipType>(tab.back().obj), MainMenuViewTipType::Shop);
        Run(1.0f);
        EXPECT_FALSE(Shown(kNoRes));
    }
    // A third shortage, again of gold, is closed instead of confirmed and is counted under a
    // different event.
    WindowTools::Toast(119);
    Frames(60);
    ASSERT_TRUE(Click(std::string(kNoRes) + "Btn_Close"));
    EXPECT_EQ(EventCount("nomoney_NOTHX_click"), 1u);
}

}  // namespace
}  // namespace windows_test
