// The main screen driven as a player drives it, on the real game scene with the packaged views:
// hiring for gold and by the ad, publicity calling customers, the tabs hiding and bringing back
// the main tab's views, the branch map unlocking and switching branches, the settings switches,
// and the resource bar's counters.
#include <cmath>

#include "MainScreenFixture.h"
#include "core/res/AudioManager.h"
#include "data/formulas/EquationTools.h"
#include "data/records/UserAllShopInfo.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserBranchAnimInfo.h"
#include "data/records/UserMapInfos.h"
#include "data/records/UserStageGiftInfo.h"
#include "data/stores/UserAllAnimsData.h"
#include "data/stores/UserMapData.h"
#include "data/stores/UserShopData.h"
#include "data/tables/ParamsData.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Camera.h"
#include "screens/main/GameResView.h"
#include "screens/main/MainMenuView.h"
#include "world/MapCameraControl.h"

namespace mainscreen_test {
namespace {

using D = GameMessageDefine;
using Tab = MainMenuViewTipType;

// Joins the two parts without adding a separator, so a prefix used here, such as kMain or kBar,
// has to end in a slash itself.
std::string P(const char* base, const std::string& rest) {
    return std::string(base) + rest;
}

// Reads the customers a branch still owes from the animal store's document 1. It gives -1 when the
// document or the branch's record is missing, so a test can tell "no record" from "nobody
// waiting"; callers that compare before and after first assert the value is at least 0.
int Owed(int branch) {
    auto doc = Nq::Game::Data::UserDataRoot::Instance().GetData<UserAllAnimsData>().GetInfo(1);
    UserBranchAnimInfo* b = doc ? doc->GetUserBranchAnimInfo(branch) : nullptr;
    return b ? b->NormalWaitCount : -1;
}

// Gives -1 when the object or its Image is missing. A real bar can stand at 0, so a mistyped path
// fails a check for an empty bar instead of passing it.
float Fill(const std::string& path) {
    auto* g = TesselEngine::GameObject::Find(path);
    auto* i = g ? g->GetComponent<TesselEngine::Image>() : nullptr;
    return i ? i->fillAmount() : -1.0f;
}

TEST_F(MainScreenTest, AHireForGoldChargesThePriceTheCounterFallsAndTheAntArrives) {
    StartMain();
    PriceAnts(IdleNum(100));
    SetGold(IdleNum(250));
    Send(D::Update_User_Res_Gold);
    // Lets the counter settle on 250 first, so that the 150 read after the hire is a count down
    // from a known value.
    Run(1.5f);
    EXPECT_EQ(TextAt(P(kMain, "Hire/Price/Value")), "100");
    EXPECT_EQ(TextAt(P(kBar, "GoldInfo/Txt_GoldNum")), "250");
    ASSERT_TRUE(Tap(P(kMain, "Hire")));
    // The stored gold is checked before the run that follows: the charge belongs to the tap (250 -
    // 100 = 150), while the text gets 1.2 s to catch up.
    EXPECT_EQ(Gold(), IdleNum(150));
    Run(1.2f);
    EXPECT_EQ(TextAt(P(kBar, "GoldInfo/Txt_GoldNum")), "150") << "the counter counts down to the new gold";
    EXPECT_EQ(Ants().CurTotalAntNum(), 1);
    // This number runs one ahead of the ants bought: it is 1 with none bought, as the ad test
    // below also finds, so a single paid hire makes it 2.
    EXPECT_EQ(Ants().CurBuyAntNum, 2);
    EXPECT_EQ(TextAt(P(kMain, "Hire/Value/Text")), "1");
    // The expected price comes from the game's own formula, fed with the new count 2 and the old
    // price 100, so a change to the formula does not need a new number here.
    const IdleNum next = *Nq::Game::EquationTools::GetNextAntUpdGold(2, IdleNum(100)) * 1.0f;
    EXPECT_EQ(TextAt(P(kMain, "Hire/Price/Value")), next.ToString());
    ASSERT_EQ(ms->Count(D::Add_One_Ant), 1u);
    EXPECT_EQ(ms->Of(D::Add_One_Ant)[0].arg1, 1);
    EXPECT_EQ(EventCount("Hire_100_Coins_2_Cilck"), 1u);
    // The camera goes over the branch's ant start point, where the new ant comes out, and shows
    // mostly the colony below the ground.
    const TesselEngine::Vector3 start = Mm()->GetNormalAntStartPos(1)->position();
    // The orthographic size is half the view's height. With the camera's centre at least 0.4 sizes
    // below the start point, the view shows at least 1.4 of its 2 sizes below that point, which is
    // 70 percent of the screen.
    const float size = Cam()->MapCamera()->orthographicSize();
    EXPECT_NEAR(Cam()->transform()->position().x, start.x, 0.5f);
    EXPECT_LE(Cam()->transform()->position().y, start.y - 0.4f * size + 0.01f);
}

// The shop tab is left locked on purpose. With it unlocked, being short of gold turns the button
// into the ad button, which the next test covers.
TEST_F(MainScreenTest, AtTheAntLimitOrShortOfGoldWithTheShopLockedAHireOnlyTellsWhy) {
    // Each case isolates one reason for refusal. With limit 0 and 1000 gold the price of 100 is
    // affordable, so only the limit can stop the hire; with limit 20 and 50 gold there is room, so
    // only the gold can. The text id labels the case in a failure message.
    struct Case {
        int limit;
        int gold;
        int textId;
    } cases[] = {{0, 1000, 121}, {20, 50, 119}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textId);
        // Started anew for each case, and before the price and gold are set, so the second case
        // does not go on from the first one's screen.
        StartMain();
        PriceAnts(IdleNum(100), c.limit);
        SetGold(IdleNum(c.gold));
        ToastManager::Instance()->Reset();
        ASSERT_TRUE(Tap(P(kMain, "Hire")));
        EXPECT_EQ(Gold(), IdleNum(c.gold));
        EXPECT_EQ(Ants().CurTotalAntNum(), 0);
        EXPECT_EQ(ms->Count(D::Add_One_Ant), 0u);
        EXPECT_TRUE(Shown(P(kMain, "Hire/Price"))) << "the button stays the price button";
        EXPECT_FALSE(Shown(P(kMain, "Hire/Ad")));
    }
}

// Two taps with different jobs: the first, 60 gold short of the price, only turns the button from
// price to ad, and the second plays the ad. The ant arrives through the reward, so gold, price and
// bought count must all stay as they were.
TEST_F(MainScreenTest, WithTheShopOpenAShortHireTurnsToTheAdWhoseRewardHiresAnAntForFree) {
    InstallAds();
    Unlock(Tab::Shop);
    StartMain();
    PriceAnts(IdleNum(100));
    SetGold(IdleNum(40));
    ASSERT_TRUE(WaitAdReady());
    ASSERT_TRUE(Tap(P(kMain, "Hire")));
    EXPECT_TRUE(Shown(P(kMain, "Hire/Ad")));
    EXPECT_FALSE(Shown(P(kMain, "Hire/Price")));
    EXPECT_EQ(EventCount("AntsFree_Ads_Popup_0"), 1u);
    // The shortage window opened instead of the toast; it is closed first.
    ASSERT_TRUE(driver->WaitForView("NoEnougyResView(Clone)", 2.0f));
    ASSERT_TRUE(Tap("UIRoot/UIManager/Container/Center/NoEnougyResView(Clone)/AnimGo/Btn_Close"));
    Run(1.0f);
    ASSERT_TRUE(Tap(P(kMain, "Hire")));
    // The impression event marks the end of the ad's run, for which up to 15 s are allowed; the
    // short run after it lets the reward take effect before the counts are read.
    ASSERT_TRUE(driver->StepUntil([&] { return EventCount("AntsFree_Ads_impression_0") == 1; }, 15.0f));
    Run(0.2f);
    EXPECT_EQ(Ants().CurTotalAntNum(), 1);
    // The free ant is counted as an extra one. The total of 1 is made up of it alone, since the
    // bought number still stands at its starting 1.
    EXPECT_EQ(Ants().CurExtraAntNum, 1);
    EXPECT_EQ(Ants().CurBuyAntNum, 1) << "an ad hire is not a bought ant";
    EXPECT_EQ(*Ants().RealNextUpdGold, IdleNum(100)) << "and does not raise the price";
    EXPECT_EQ(Gold(), IdleNum(40));
    EXPECT_EQ(User().CurAdHireTime, 1);
    EXPECT_EQ(ms->Count(D::Add_One_Ant), 1u);
    EXPECT_TRUE(Shown(P(kMain, "Hire/Price")));
    EXPECT_EQ(TextAt(P(kMain, "Hire/Value/Text")), "1");
}

TEST_F(MainScreenTest, AdHiresUsedUpAreRenewedWhenTheScreenShowsAfterTheirTime) {
    Unlock(Tab::Shop);
    const int allowed = Nq::Game::Data::ModelDataRoot::Instance().GetData<ParamsData>().GetIntParam("HireAdNum");
    // With an allowance of 0 the used count set below would already be 0, and the check for a
    // renewal to 0 would prove nothing.
    ASSERT_GT(allowed, 0);
    User().CurAdHireTime = allowed;
    // One second in the past, so the renewal is already due. Both fields are set before the screen
    // starts, because showing the screen is what renews them.
    User().NextAdHireTime = NowStamp() - 1;
    StartMain();
    EXPECT_EQ(User().CurAdHireTime, 0);
    // The next renewal has to move into the future along with the reset.
    EXPECT_GT(User().NextAdHireTime, NowStamp());
    PriceAnts(IdleNum(100));
    SetGold(IdleNum(1));
    ASSERT_TRUE(Tap(P(kMain, "Hire")));
    EXPECT_TRUE(Shown(P(kMain, "Hire/Ad"))) << "the ad hire is offered again";
}

TEST_F(MainScreenTest, EightPublicityTapsCallTwoCustomersAndOnlyTheFirstMovesTheCamera) {
    User().isEndGuide = true;
    StartMain();
    const int before = Owed(1);
    // Rules out the -1 of a missing record, which would make the comparisons below meaningless.
    ASSERT_GE(before, 0);
    for (int i = 1; i <= 7; ++i) ASSERT_TRUE(Tap(P(kMain, "Publicity")));
    // Each tap fills an eighth: seven taps give 0.875 and call nobody. The eighth completes the
    // round, adds two customers and empties the bar.
    EXPECT_NEAR(Fill(P(kMain, "Publicity/Value/Value")), 7.0f / 8.0f, 1e-4);
    EXPECT_EQ(Owed(1), before);
    EXPECT_TRUE(Shown(P(kMain, "Mask"))) << "the mask follows the waiting point";
    Run(0.8f);
    EXPECT_NEAR(Cam()->transform()->position().x, 5.0f, 0.5f);
    EXPECT_NEAR(Cam()->transform()->position().y, 47.3f, 0.5f);
    ASSERT_TRUE(Tap(P(kMain, "Publicity")));
    EXPECT_EQ(Owed(1), before + 2);
    ASSERT_EQ(ms->Count(D::Appera_Random_Animal), 1u);
    // Both customers travel in one message, with their number in arg2, so a count of one message
    // is right for two customers.
    EXPECT_EQ(ms->Of(D::Appera_Random_Animal)[0].arg2, 2);
    EXPECT_EQ(ms->Count(D::Normal_Publicity_Complete_Once_Msg), 1u);
    EXPECT_FLOAT_EQ(Fill(P(kMain, "Publicity/Value/Value")), 0.0f);
    // One event for eight taps: it is logged for the tap that starts the publicity, not for each
    // press.
    EXPECT_EQ(EventCount("Publicity_Cilck"), 1u);
    // Leaving the mask puts the camera back.
    ASSERT_TRUE(Tap(P(kMain, "Mask/Exit")));
    EXPECT_FALSE(Shown(P(kMain, "Mask")));
    Run(0.8f);
    // The camera stood within 0.5 of 47.3 while the mask was up, so a distance of more than 1
    // shows that it really left the waiting point.
    EXPECT_GT(std::abs(Cam()->transform()->position().y - 47.3f), 1.0f);
    EXPECT_EQ(EventCount("Publicity_Close"), 1u);
}

TEST_F(MainScreenTest, AWatchedAutoPublicityCallsThirtyCustomersAndCoolsTheButtonDown) {
    InstallAds();
    User().isEndGuide = true;
    StartMain(1, 1);
    // Branch 1 shows its auto publicity once its second room is open.
    Room(1, 1, 1);
    Room(1, 2, 2);
    Send(D::End_Build_House, 1, 2);
    ASSERT_TRUE(Shown(P(kMain, "AutoPublicity")));
    ASSERT_TRUE(WaitAdReady());
    const int before = Owed(1);
    ASSERT_TRUE(Tap(P(kMain, "AutoPublicity")));
    ASSERT_TRUE(driver->StepUntil([&] { return EventCount("AutoPublicity_Ads_1_1_Impression") == 1; }, 15.0f));
    // The owed count is capped at 30. From 0 it becomes 30, and from 4 it is also 30 rather than
    // 34.
    EXPECT_EQ(Owed(1), std::min(30, before + 30));
    EXPECT_TRUE(Shown(P(kMain, "AutoPublicity/Mask"))) << "cooling";
    const int cd = Nq::Game::Data::ModelDataRoot::Instance().GetData<ParamsData>().GetIntParam("anto_pub_cd");
    Run(0.2f);
    // The text counts whole seconds: 0.2 s into the cooling it still shows the full time, and 3 s
    // later it shows three less.
    EXPECT_EQ(TextAt(P(kMain, "AutoPublicity/Mask/Text")), std::to_string(cd) + "s");
    Run(3.0f);
    EXPECT_EQ(TextAt(P(kMain, "AutoPublicity/Mask/Text")), std::to_string(cd - 3) + "s");
    // The cooling is saved: a new run shows the time left again.
    SaveAndNewRun();
    StartMain();
    EXPECT_TRUE(Shown(P(kMain, "AutoPublicity/Mask")));
    const std::string left = TextAt(P(kMain, "AutoPublicity/Mask/Text"));
    // At least one digit and the "s". An empty text would make std::stoi throw; the trailing "s"
    // does no harm, as the parse stops there.
    ASSERT_GE(left.size(), 2u);
    // A cooling started afresh would show the full time and fail here. The lower bound leaves room
    // for the seconds the restart takes: with a cooling of 60, the values 51 to 59 pass.
    EXPECT_LT(std::stoi(left), cd);
    EXPECT_GT(std::stoi(left), cd - 10);
}

TEST_F(MainScreenTest, TheMapTabHidesTheMainTabViewsAndTheMainTabBringsThemBack) {
    Unlock(Tab::Map);
    StartMain();
    EXPECT_TRUE(Shown(P(kMain, "Hire")));
    EXPECT_TRUE(Shown("UIRoot/UIManager/Container/Top/TopMenuView(Clone)"));
    EXPECT_TRUE(Shown("UIRoot/UIManager/Container/Top/MiniMapView(Clone)"));
    // Locked tabs cannot be pressed and show no name.
    EXPECT_FALSE(Interactable(P(kMenu, "Grid/Waiter")));
    EXPECT_EQ(TextAt(P(kMenu, "Grid/Waiter/Text")), "???");
    EXPECT_EQ(TextAt(P(kMenu, "Grid/Map/Text")), Text(123));
    ASSERT_TRUE(Tap(P(kMenu, "Grid/Map")));
    EXPECT_EQ(GameGlobal::IntoUISceneType, UISceneType::Map);
    Run(1.0f);
    EXPECT_TRUE(Shown("UIRoot/UIManager/Container/Center/MapBranchView(Clone)"));
    EXPECT_FALSE(Shown("UIRoot/UIManager/Container/Center/MainView(Clone)"));
    EXPECT_FALSE(Shown("UIRoot/UIManager/Container/Top/TopMenuView(Clone)"));
    EXPECT_FALSE(Shown("UIRoot/UIManager/Container/Top/MiniMapView(Clone)"));
    EXPECT_TRUE(Shown(P(kBar, "GoldInfo"))) << "the bars stay";
    EXPECT_EQ(EventCount("Branch_click"), 1u);
    ASSERT_TRUE(Tap(P(kMenu, "Grid/Main")));
    Run(1.0f);
    EXPECT_EQ(GameGlobal::IntoUISceneType, UISceneType::Main);
    EXPECT_TRUE(Shown(P(kMain, "Hire")));
    EXPECT_TRUE(Shown("UIRoot/UIManager/Container/Top/TopMenuView(Clone)"));
    EXPECT_FALSE(Shown("UIRoot/UIManager/Container/Center/MapBranchView(Clone)"));
    // Closing the branch map unlocked the Waiter tab.
    EXPECT_TRUE(Interactable(P(kMenu, "Grid/Waiter")));
}

// The highlight reaches a tab's place before its move ends, and the scene switches only when the
// move has finished. The test stops the move in that gap, leaving the highlight on Map while the
// scene is still Main.
TEST_F(MainScreenTest, ARequestedTabSwitchRunsWhenTheHighlightAlreadyStandsOnTheTab) {
    Unlock(Tab::Map);
    Unlock(Tab::Shop);
    StartMain();
    auto* menu = TesselEngine::GameObject::Find("UIRoot/UIManager/Container/Bottom/MainMenuView(Clone)")
                     ->GetComponent<MainMenuView>();
    Send(D::Main_Menu_Change_Msg, 0, 0, std::any(Tab::Map));
    ASSERT_TRUE(driver->StepUntil([&] { return menu->AnimationIndex() == 1; }, 2.0f));
    // Guards the premise: had the move already ended, the scene would have switched to Map and the
    // next steps would test nothing.
    ASSERT_TRUE(menu->IsMoving());
    // A second request stops the first move; its switch never runs.
    Send(D::Main_Menu_Change_Msg, 0, 0, std::any(Tab::Shop));
    EXPECT_EQ(GameGlobal::IntoUISceneType, UISceneType::Main);
    // Asking again for the tab the highlight stands on switches to it now.
    Send(D::Main_Menu_Change_Msg, 0, 0, std::any(Tab::Map));
    EXPECT_EQ(GameGlobal::IntoUISceneType, UISceneType::Map);
    Run(1.0f);
    EXPECT_EQ(GameGlobal::IntoUISceneType, UISceneType::Map) << "the stopped move to the shop never switches";
    EXPECT_TRUE(Shown("UIRoot/UIManager/Container/Center/MapBranchView(Clone)"));
    // A locked tab and a wrong obj are ignored.
    Send(D::Main_Menu_Change_Msg, 0, 0, std::any(Tab::Garden));
    // std::any_cast needs the exact type, so a plain int is no tab even where its value would fit
    // one. The single logged error below belongs to this message; the locked tab is passed over
    // without it.
    Send(D::Main_Menu_Change_Msg, 0, 0, std::any(7));
    Run(1.0f);
    EXPECT_EQ(GameGlobal::IntoUISceneType, UISceneType::Map);
    EXPECT_EQ(ErrorsContaining("格式化TipType失败"), 1u);
}

// A tap on a branch's tile acts by the branch's state: short of medals it only tells why, with
// enough it unlocks, and once unlocked it switches. The same tile is therefore tapped three times,
// with different results.
TEST_F(MainScreenTest, Branch2UnlocksWithItsMedalsWithoutSpendingThemAndTheSwitchMovesTheCameraOnce) {
    Unlock(Tab::Map);
    Res().MedalNum = 79;
    StartMain();
    ASSERT_TRUE(Tap(P(kMenu, "Grid/Map")));
    Run(1.0f);
    EXPECT_TRUE(Shown(P(kBranches, "1-1/Map")));
    EXPECT_EQ(TextAt(P(kBranches, "1-1/Map/Id/Id")), "1");
    EXPECT_TRUE(Shown(P(kBranches, "1-2/Unlocking")));
    EXPECT_EQ(TextAt(P(kBranches, "1-2/Unlocking/Price")), "80");
    EXPECT_TRUE(Shown(P(kBranches, "1-3/Lock")));
    EXPECT_TRUE(Shown(P(kBranches, "2-1/Lock")));
    // Short of medals: only the toast.
    ASSERT_TRUE(Tap(P(kBranches, "1-2")));
    // A branch counts as unlocked when it has a record here, so a null pointer means that the
    // refused tap stored nothing. 79 medals are one short of the price.
    EXPECT_EQ(StoreOf<UserMapData>().GetInfo(-1)->GetUserBanchInfo(1, 2), nullptr);
    // With the price: unlocked, nothing spent, branch 3 offered against the same medals.
    Res().MedalNum = 80;
    ASSERT_TRUE(Tap(P(kBranches, "1-2")));
    EXPECT_NE(StoreOf<UserMapData>().GetInfo(-1)->GetUserBanchInfo(1, 2), nullptr);
    // The price is a threshold rather than a cost, so the same 80 medals now count toward branch
    // 3's 250.
    EXPECT_EQ(Res().MedalNum, 80);
    EXPECT_EQ(EventCount("Branch_2_unlock"), 1u);
    EXPECT_TRUE(Shown(P(kBranches, "1-2/Map")));
    EXPECT_TRUE(Shown(P(kBranches, "1-3/Unlocking")));
    EXPECT_EQ(TextAt(P(kBranches, "1-3/Unlocking/Price")), "250");
    // The resource bar sits above the window while it is open.
    auto* bar = TesselEngine::GameObject::Find("UIRoot/UIManager/Container/Top/GameResView(Clone)")
                    ->GetComponent<Nq::Game::UI::GameResView>();
    EXPECT_EQ(bar->SortingOrder(), 101);
    // Switching to branch 2.
    const size_t switched = recorder->Of(D::Swtich_Map_Branch_Success_Msg).size();
    ASSERT_TRUE(Tap(P(kBranches, "1-2")));
    ASSERT_EQ(recorder->Of(D::Swtich_Map_Branch_Success_Msg).size(), switched + 1) << "-578 once";
    EXPECT_EQ(recorder->Of(D::Swtich_Map_Branch_Success_Msg).back().arg2, 2);
    EXPECT_EQ(EventCount("BranchSelect_1-2"), 1u);
    ASSERT_TRUE(WaitTab(UISceneType::Main));
    Run(1.0f);
    // The branches lie 200 apart, with the publicity points at x 5 and 205, so 150 clearly
    // separates the two.
    EXPECT_GT(Cam()->transform()->position().x, 150.0f) << "the camera is over branch 2";
    EXPECT_FALSE(Shown("UIRoot/UIManager/Container/Center/MapBranchView(Clone)"));
    EXPECT_EQ(bar->SortingOrder(), 50) << "the bar is back on its own layer";
    // The first switch hands out two offers of stage gift 8, once.
    int gifts = 0;
    // Adds 1 for each offer of gift 8; a null entry adds 0.
    for (const auto& g : StoreOf<UserShopData>().GetInfo(-1)->UserStageGiftInfoList) gifts += g && g->GiftId == 8;
    EXPECT_EQ(gifts, 2);
    EXPECT_TRUE(User().StageGiftBranch2);
    EXPECT_TRUE(User().StageGiftBranch3);
    // The queue shows the first offer (the second of the same priority is not queued); closed.
    ASSERT_TRUE(driver->WaitForView("StageGiftView(Clone)", 3.0f));
    ASSERT_TRUE(Tap("UIRoot/UIManager/Container/Center/StageGiftView(Clone)/BG/Exit"));
    // The offer has to be gone and the queue idle before the menu is used again, or a window could
    // still lie over it.
    ASSERT_TRUE(WaitQueueIdle());
    Run(0.6f);
    EXPECT_FALSE(Shown("UIRoot/UIManager/Container/Center/StageGiftView(Clone)"));
    // Publicity in branch 2 goes to that branch's entrance, 200 along.
    User().isEndGuide = true;
    ASSERT_TRUE(Tap(P(kMenu, "Grid/Map")));
    Run(1.0f);
    ASSERT_TRUE(Tap(P(kBranches, "1-1")));
    ASSERT_TRUE(WaitTab(UISceneType::Main));
    // Back on branch 1 the medals unlock its three waiters: the queue announces them one after
    // another (on the main tab), and each one closed brings the bottom menu to the Waiter tab 3 s
    // later, where they are presented.
    const std::string ok = "UIRoot/UIManager/Container/Center/UnlockWaiterAntView(Clone)/BG/Btn_Ok";
    int announced = 0;
    // Each pass does one thing: closes an announcement that is showing, returns to the main tab if
    // the menu has moved away, or waits. Since t grows by 0.5 per pass whatever the pass ran, the
    // limit is 120 passes rather than 60 seconds of game time.
    for (float t = 0.0f; announced < 3 && t < 60.0f; t += 0.5f) {
        if (Shown(ok)) {
            Run(1.0f);
            ASSERT_TRUE(Tap(ok));
            ++announced;
            Run(1.0f);
        } else if (GameGlobal::IntoUISceneType != UISceneType::Main) {
            ASSERT_TRUE(Tap(P(kMenu, "Grid/Main")));
            Run(1.0f);
        } else {
            Run(0.5f);
        }
    }
    ASSERT_EQ(announced, 3);
    // The last closed announcement still has its move to the Waiter tab pending. Waiting for it
    // keeps that move from pulling the menu away after the taps below.
    ASSERT_TRUE(driver->StepUntil([] { return GameGlobal::IntoUISceneType == UISceneType::Waiter; }, 6.0f));
    Run(1.0f);
    ASSERT_TRUE(Tap(P(kMenu, "Grid/Map")));
    Run(1.0f);
    ASSERT_TRUE(Tap(P(kBranches, "1-2")));
    ASSERT_TRUE(WaitTab(UISceneType::Main));
    // Three switches since the baseline: to branch 2, back to branch 1, and to branch 2 again.
    EXPECT_EQ(recorder->Of(D::Swtich_Map_Branch_Success_Msg).size(), switched + 3);
    ASSERT_TRUE(Tap(P(kMain, "Publicity")));
    Run(0.8f);
    EXPECT_NEAR(Cam()->transform()->position().x, 205.0f, 0.5f);
    // No further gifts from later switches.
    gifts = 0;
    for (const auto& g : StoreOf<UserShopData>().GetInfo(-1)->UserStageGiftInfoList) gifts += g && g->GiftId == 8;
    EXPECT_EQ(gifts, 2);
}

TEST_F(MainScreenTest, MusicAndSoundSwitchesActAtOnceAndAreKeptAcrossARestart) {
    const std::string s = "UIRoot/UIManager/Container/Center/GameSettingView(Clone)/BG/Grid/";
    // Used both before and after the restart. The runs between the taps give the drop-down menu
    // and the window time to finish opening before the next step looks for their parts.
    auto openSettings = [&] {
        ASSERT_TRUE(Tap(P(kTop, "Down")));
        Run(0.6f);
        ASSERT_TRUE(Tap(P(kTop, "Scroll/Grid/Setting")));
        ASSERT_TRUE(driver->WaitForView("GameSettingView(Clone)", 2.0f));
        Run(1.0f);
    };
    StartMain();
    openSettings();
    EXPECT_TRUE(Shown(s + "Music/Frame/ON"));
    EXPECT_TRUE(Shown(s + "Sound/Frame/ON"));
    // rfind with start 0 can match only at the beginning, so this checks the prefix and leaves the
    // id itself open.
    EXPECT_EQ(TextAt("UIRoot/UIManager/Container/Center/GameSettingView(Clone)/BG/Txt_UserId").rfind("UserId: ", 0),
              0u);
    ASSERT_TRUE(Tap(s + "Music/Frame"));
    // Both the playing audio and the user record are checked: the first shows that the switch acts
    // now, the second is what the restart reads back.
    EXPECT_TRUE(AudioManager::Instance()->IsBgmMute());
    EXPECT_TRUE(User().IsBgmMute);
    EXPECT_TRUE(Shown(s + "Music/Frame/OFF"));
    EXPECT_FALSE(Shown(s + "Music/Frame/ON"));
    ASSERT_TRUE(Tap(s + "Sound/Frame"));
    EXPECT_TRUE(AudioManager::Instance()->IsEffectMute());
    EXPECT_TRUE(User().IsEffectMute);
    EXPECT_EQ(EventCount("Main_Music_Off"), 1u);
    EXPECT_EQ(EventCount("Main_Sound_Off"), 1u);
    ASSERT_TRUE(Tap("UIRoot/UIManager/Container/Center/GameSettingView(Clone)/BG/Exit"));
    Run(1.0f);
    EXPECT_FALSE(Shown("UIRoot/UIManager/Container/Center/GameSettingView(Clone)"));
    // A new run reads the saved record: the window opens with both switches off, writing nothing.
    SaveAndNewRun();
    StartMain();
    EXPECT_TRUE(User().IsBgmMute);
    EXPECT_TRUE(User().IsEffectMute);
    openSettings();
    EXPECT_TRUE(Shown(s + "Music/Frame/OFF"));
    // The sound switch's off picture is named Mute, unlike the music switch's OFF.
    EXPECT_TRUE(Shown(s + "Sound/Frame/Mute"));
    // Setting the switches to the saved state while the window opens must not count as the player
    // pressing them, which would log an event.
    EXPECT_EQ(EventCount("Main_Music_On"), 0u);
    // Switching music back on unmutes at once.
    ASSERT_TRUE(Tap(s + "Music/Frame"));
    EXPECT_FALSE(AudioManager::Instance()->IsBgmMute());
    EXPECT_FALSE(User().IsBgmMute);
    EXPECT_EQ(EventCount("Main_Music_On"), 1u);
}

TEST_F(MainScreenTest, TheResourceBarCountsInTenthsOfASecondToTheNewValue) {
    StartMain();
    auto* bar = TesselEngine::GameObject::Find("UIRoot/UIManager/Container/Top/GameResView(Clone)")
                    ->GetComponent<Nq::Game::UI::GameResView>();
    // The counter moves by a tenth of the difference, cut to a whole number but at least 1, and
    // lands on the target at the tenth step. From 5 to 30 the step is 2, so nine steps reach 23
    // and the last jumps to 30; from 5 to 8 the step is 1 and three steps are enough; from 30 to
    // 10 it is -2 and comes out even.
    struct Case {
        int from, to;
        std::vector<int> shown;
    } cases[] = {
        {5, 30, {7, 9, 11, 13, 15, 17, 19, 21, 23, 30}},
        {5, 8, {6, 7, 8}},
        {30, 10, {28, 26, 24, 22, 20, 18, 16, 14, 12, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // Passing false sets the start value without counting, so every case begins from a known
        // number.
        bar->UpdDiamondNum(c.from, false);
        bar->UpdDiamondNum(c.to, true);
        std::vector<int> seen;
        // Stops at the target, or after 200 frames, so a counter that never arrives fails the
        // comparison instead of hanging the test.
        for (int i = 0; i < 200 && (seen.empty() || seen.back() != c.to); ++i) {
            driver->Frame();
            const int v = std::stoi(TextAt(P(kBar, "DiamondInfo/Txt_DiamondNum")));
            // Keeps a value only when it changes, since a step stays on screen for several frames.
            // The expected lists leave out the start value, so the first step has to be visible
            // after the first frame.
            if (seen.empty() || seen.back() != v) seen.push_back(v);
        }
        EXPECT_EQ(seen, c.shown);
    }
    // The diamond icon opens the shop at its diamond section (the tab unlocked).
    Unlock(Tab::Shop);
    ASSERT_TRUE(Tap(P(kBar, "DiamondInfo/Btn_DiamondIcon")));
    ASSERT_TRUE(WaitTab(UISceneType::Shop));
    EXPECT_TRUE(Shown("UIRoot/UIManager/Container/Center/ShopSceneView(Clone)"));
    EXPECT_FALSE(Shown(P(kMain, "Hire")));
}

}  // namespace
}  // namespace mainscreen_test
