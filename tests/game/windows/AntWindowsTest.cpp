// The ant windows in the real game scene, pressed as a player presses them: what the merge window
// holds back and lets through while it is open, its grid of places and the selection, its first
// closing's reward, the delayed refresh after a bought place, the purchase panel's size by level,
// the ant kinds' cards, the black ants' pop-up and the queue, and the distribution's Exit.
#include <fmt/format.h>

#include "WindowFixture.h"
#include "ants/manager/AntPlacement.h"
#include "data/records/NormalAntInfo.h"
#include "data/records/UserAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserData.h"
#include "data/tables/AntBaseInfos.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "windows/ants/AntsSynthesisView.h"
#include "windows/ants/MergeAntRules.h"
#include "windows/ants/MergeAntView.h"

namespace windows_test {
namespace {

using D = GameMessageDefine;
using Nq::Game::AntPlacement;

// Drives the merge, unlock, purchase, card, black ant and distribution windows by clicking objects
// found by scene path, then compares what is shown with the ant and user records. The fixture
// starts the scene, binds a message recorder to gameMain and offers helpers that add ants, open
// and close the merge window and look up its controls. Tests set up the records first and open a
// window after that, because a window builds itself from them on opening. Time passes only as Run
// or the driver's waits step it, so each click or close is followed by enough of it for the result
// to appear.
constexpr const char* kMerge = "UIRoot/UIManager/Container/Center/MergeAntView(Clone)/";
// The children of this grid are found by name: a place with an ant carries the ant's uid, a free
// place is "0", and a locked one carries a room number.
constexpr const char* kGrid = "UIRoot/UIManager/Container/Center/MergeAntView(Clone)/BG/Down/BG/Scroll/Grid/";
// Rows sit under Scroll/Grid by index from 0, so "Scroll/Grid/0/Sub" is the minus button of branch
// 1.
constexpr const char* kDistribution = "UIRoot/UIManager/Container/Center/AntDistributionView(Clone)/BG/";

// Counts only the messages listed here; a message left out of the list cannot be counted through
// this recorder. Negative expectations such as Count(...) == 0 therefore depend on the message
// being in it.
class AntMessages : public game_test::MessageRecorder {
public:
    AntMessages()
        : MessageRecorder("windows_test+AntMessages",
                          {D::Update_User_All_Ant_Data_Msg, D::Merge_Ant_Over_Msg, D::Merge_One_High_Level_Ant,
                           D::Map_Ant_Num_Allocation_Complete_Msg, D::Unlock_Merge_Ant_Msg, D::Show_High_Ant_Msg,
                           D::Add_Pop_View_To_Show_Msg}) {}
};

class AntWindowsTest : public WindowTest {
protected:
    // The recorder is bound after StartScene, so whatever the scene posts while starting is not in
    // the counts the tests compare.
    void SetUp() override {
        WindowTest::SetUp();
        StartScene();
        ants = std::make_shared<AntMessages>();
        gameMain->bindToMessage(ants);
    }
    static UserAntInfos& Ants() { return *StoreOf<UserAllAntData>().GetInfo(1); }
    static UserInfo& User() { return *StoreOf<UserData>().GetInfo(-1); }
    // Returns the uids in the order of the given levels, which is not the grid's order. isNew is
    // set to -1 so that no ant counts as new and the grid sorts by level alone. Settle then brings
    // the branch counts into line with the ants just pushed into the list.
    static std::vector<std::string> Own(std::initializer_list<int> levels) {
        std::vector<std::string> ids;
        for (int lv : levels) {
            auto a = std::make_shared<NormalAntInfo>(1, lv, AntType::Normal);
            a->isNew = -1;
            Ants().CurTotalAntInfoList.push_back(a);
            ids.push_back(a->Uid.str());
        }
        AntPlacement::Settle(Ants());
        return ids;
    }
    // Null when the view did not open, which is why tests assert on the result before using it.
    MergeAntView* OpenMerge() {
        TesselEngine::GameObject* v = OpenView("Prefab/UI/MainScene", "MergeAntView");
        Run(1.0f);
        return v ? v->GetComponent<MergeAntView>() : nullptr;
    }
    // A failed ASSERT here leaves only this helper; the calling test carries on with its next
    // line.
    void CloseMerge() {
        ASSERT_TRUE(Click(std::string(kMerge) + "BG/Exit"));
        Run(1.0f);
    }
    // The uid has to be that of an ant in the open grid; for anything else the result is null.
    static TesselEngine::Toggle* ToggleOf(const std::string& uid) {
        auto* g = TesselEngine::GameObject::Find(std::string(kGrid) + uid + "/Icon");
        return g ? g->GetComponent<TesselEngine::Toggle>() : nullptr;
    }
    // False also when the object is missing or has no Button, not only when the button is
    // disabled.
    static bool Interactable(const std::string& path) {
        auto* g = TesselEngine::GameObject::Find(path);
        auto* b = g ? g->GetComponent<TesselEngine::Button>() : nullptr;
        return b && b->interactable();
    }
    // Sends the bare message without the action that normally goes with it, so a test can choose
    // its moment and change the records itself.
    void Send(int what) { gameMain->sendMessageToClient(MessageFactory::CreateMessage(what)); }
    // The chest on show taken, and the queue run empty.
    void DismissChest() {
        const std::string ok = "UIRoot/UIManager/Container/Center/TreasureChestView(Clone)/BG/OK";
        // When no chest appears within the wait the click is skipped, and only the idle queue is
        // checked.
        if (driver->StepUntil([&] { return Shown(ok); }, 2.0f)) {
            Run(0.5f);
            Click(ok);
        }
        EXPECT_TRUE(WaitQueueIdle());
    }
    std::shared_ptr<AntMessages> ants;
};

TEST_F(AntWindowsTest, WhileTheMergeWindowIsOpenEffectsRestAndAPopUpTakenThenShowsOverItOnAnyTab) {
    Own({1});
    // On the Shop tab the queue holds a chest back while the merge window is closed, so the chest
    // showing below is due to the open window and not to the tab.
    GameGlobal::IntoUISceneType = UISceneType::Shop;
    ASSERT_NE(OpenMerge(), nullptr);
    EXPECT_TRUE(GameGlobal::IsHideWindowShow);
    EXPECT_TRUE(GameGlobal::IsHideEffect);
    // The queue takes the request while the window is open and shows it at once, over it.
    ASSERT_TRUE(Queue(PopViewPriority::PVP_BaoxiangRewardView, "TreasureChestView",
                      PlayerprefsStr::Treasure_REWADR_INFO,
                      PlayerprefsDic{{"Price", std::make_shared<IdleNum>(10)}, {"Ad", false}}));
    Run(0.5f);
    EXPECT_TRUE(Shown("UIRoot/UIManager/Container/Center/TreasureChestView(Clone)"));
    ASSERT_TRUE(Click("UIRoot/UIManager/Container/Center/TreasureChestView(Clone)/BG/OK"));
    Run(1.0f);
    CloseMerge();
    EXPECT_FALSE(GameGlobal::IsHideWindowShow);
    EXPECT_FALSE(GameGlobal::IsHideEffect);
}

TEST_F(AntWindowsTest, TheGridShowsAntsFreePlacesAndLockedOnesOfWhichOnlyTheFirstCanBeBought) {
    Own({1, 2, 3, 7});
    // Six open places against four ants: 0 to 3 hold ants, 4 and 5 are free, 6 to 11 are locked.
    // The one place waiting to be animated is the last free one, 5.
    Ants().CurMaxHaveAntNum = 6;
    Ants().CurBuyHaveAntNum = 0;
    Ants().CurWaitUnlockAntNum = 1;
    MergeAntView* v = OpenMerge();
    ASSERT_NE(v, nullptr);
    const auto places = v->Places();
    ASSERT_EQ(places.size(), 12u) << "every place a map can open";
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(places[i]->FindChild("Icon")->activeSelf()) << i;
    EXPECT_FALSE(places[0]->FindChild("Select")->activeSelf()) << "level 7 first, and it cannot merge";
    for (int i : {4, 5}) EXPECT_EQ(places[i]->name(), "0");
    EXPECT_FALSE(places[4]->GetComponent<TesselEngine::Animator>()->enabled());
    EXPECT_TRUE(places[5]->GetComponent<TesselEngine::Animator>()->enabled()) << "the place gained since";
    EXPECT_EQ(Ants().CurWaitUnlockAntNum, 0) << "animated on this showing only";
    for (int i = 6; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(places[i]->FindChild("Lock")->activeSelf());
        // Place 6 is named 6 + 2 - 3 = 5, place 7 is "6", and so on to place 11, which is "10". A
        // path built from a room number is therefore one behind the place's index.
        EXPECT_EQ(places[i]->name(), std::to_string(i + 2 - 3)) << "named by the room that opens it";
        EXPECT_EQ(places[i]->FindChild("Tip")->activeSelf(), i == 6);
    }
    // A locked place other than the first (place 7, opened by room 6) opens the unlock window with
    // its price and without its button.
    ASSERT_TRUE(Click(std::string(kGrid) + "6"));
    ASSERT_TRUE(driver->WaitForView("UnlockMergeAntView(Clone)", 2.0f));
    Run(1.0f);
    EXPECT_FALSE(Interactable("UIRoot/UIManager/Container/Center/UnlockMergeAntView(Clone)/BG/btn_Unlock"));
    // Place 7 takes entry 7 - 3 = 4 of the price table, counted from 0: 10, 20, 30, 40, 50.
    EXPECT_EQ(TextAt("UIRoot/UIManager/Container/Center/UnlockMergeAntView(Clone)/BG/btn_Unlock/text_Price"), "50");
}

TEST_F(AntWindowsTest, OnlyAntsOfTheFirstChosenLevelCanJoinItAndAFourthChoiceIsUndone) {
    const auto ids = Own({2, 2, 2, 2, 1});
    ASSERT_NE(OpenMerge(), nullptr);
    ASSERT_TRUE(Click(std::string(kGrid) + ids[0] + "/Icon"));
    EXPECT_FALSE(ToggleOf(ids[4])->interactable()) << "a level-1 ant cannot join level 2";
    EXPECT_TRUE(ToggleOf(ids[1])->interactable());
    // A second click on the same ant takes the choice back. The loop below needs this empty
    // selection, since its first click would otherwise switch ids[0] off.
    ASSERT_TRUE(Click(std::string(kGrid) + ids[0] + "/Icon"));
    EXPECT_TRUE(ToggleOf(ids[4])->interactable()) << "nothing chosen: every ant again";
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Click(std::string(kGrid) + ids[i] + "/Icon"));
    EXPECT_FALSE(ToggleOf(ids[3])->isOn()) << "the fourth is undone";
    EXPECT_TRUE(Interactable(std::string(kMerge) + "BG/Top/Merge"));
    // The three accepted ants fill the three slots; the undone fourth leaves them and the Merge
    // button as they were.
    for (const char* slot : {"Merge1", "Merge2", "Merge3"}) {
        EXPECT_TRUE(Shown(std::string(kMerge) + "BG/Top/" + slot + "/Icon"));
        EXPECT_TRUE(Shown(std::string(kMerge) + "BG/Top/" + slot + "/Ready"));
    }
}

TEST_F(AntWindowsTest, TheFirstClosingBringsTheMergeRewardOnceAndAClosingWithoutAMergeTellsTheColonyNothing) {
    Own({1, 1});
    // A new mark gives the closing something to clear, so the zero counts below show that clearing
    // marks alone sends neither message. Two ants are too few for a merge.
    Ants().CurTotalAntInfoList[0]->isNew = 123;
    ASSERT_NE(OpenMerge(), nullptr);
    CloseMerge();
    EXPECT_EQ(ants->Count(D::Update_User_All_Ant_Data_Msg), 0u);
    EXPECT_EQ(ants->Count(D::Merge_Ant_Over_Msg), 0u);
    EXPECT_EQ(Ants().CurTotalAntInfoList[0]->isNew, -1);
    ASSERT_EQ(ants->Popups("TreasureChestView").size(), 1u);
    EXPECT_EQ(PlayerprefsMg::Entry<std::shared_ptr<IdleNum>>(ants->Popups("TreasureChestView")[0]->ParamValue, "Price")
                  .value_or(nullptr)
                  ->ToString(),
              IdleNum(500).ToString());
    EXPECT_FALSE(MergeAntRules::MergeRewardDue(User()));
    // The first chest has to be gone before the second closing. A chest still in the queue could
    // keep a new one out, and the unchanged count would then not show that the reward's mark did
    // it.
    DismissChest();
    ASSERT_NE(OpenMerge(), nullptr);
    CloseMerge();
    EXPECT_EQ(ants->Popups("TreasureChestView").size(), 1u) << "later closings bring none";
}

TEST_F(AntWindowsTest, AMergeRewardTheQueueCannotTakeYetIsNotMarkedAndComesAtTheNextClosing) {
    Own({1});
    // A chest of another source is waiting on the main tab's return.
    GameGlobal::IntoUISceneType = UISceneType::Shop;
    ASSERT_TRUE(Queue(PopViewPriority::PVP_BaoxiangRewardView, "TreasureChestView",
                      PlayerprefsStr::Treasure_REWADR_INFO,
                      PlayerprefsDic{{"Price", std::make_shared<IdleNum>(10)}, {"Ad", false}}));
    // With the merge window closed and the Shop tab set, the queue has taken this chest but does
    // not show it.
    Run(0.5f);
    ASSERT_NE(OpenMerge(), nullptr);
    CloseMerge();
    // The reward is marked as given only when the queue accepts it; marking it regardless would
    // lose it here.
    EXPECT_TRUE(MergeAntRules::MergeRewardDue(User())) << "the reward is still owed";
    GameGlobal::IntoUISceneType = UISceneType::Main;
    // The chest that appears now is the one queued above, with a price of 10. Once it is dismissed
    // the queue can take the reward at the next closing.
    ASSERT_TRUE(driver->WaitForView("TreasureChestView(Clone)", 3.0f));
    DismissChest();
    ASSERT_NE(OpenMerge(), nullptr);
    CloseMerge();
    EXPECT_FALSE(MergeAntRules::MergeRewardDue(User()));
}

TEST_F(AntWindowsTest, TwoPlacesBoughtInQuickSuccessionRefreshTheGridOnce0Point6sAfterTheFirst) {
    Own({1});
    Ants().CurMaxHaveAntNum = 3;
    MergeAntView* v = OpenMerge();
    ASSERT_NE(v, nullptr);
    // Place 3 is still locked, named 3 + 2 - 3 = 2; it becomes "0" once the grid is refreshed.
    EXPECT_EQ(v->Places()[3]->name(), "2");
    // Changing the record does not touch the grid; the refresh comes from the message.
    Ants().CurMaxHaveAntNum = 5;  // as two purchases leave it
    Send(D::Unlock_Merge_Ant_Msg);
    Run(0.3f);
    Send(D::Unlock_Merge_Ant_Msg);
    Run(0.2f);
    // 0.3 + 0.2 = 0.5 s after the first message, still short of 0.6.
    EXPECT_EQ(v->Places()[3]->name(), "2") << "not yet";
    Run(0.2f);
    // Now 0.7 s after the first message but only 0.4 s after the second. If the second message
    // restarted the delay, the refresh would come at 0.9 s and both names would still be old.
    EXPECT_EQ(v->Places()[3]->name(), "0");
    EXPECT_EQ(v->Places()[4]->name(), "0");
}

TEST_F(AntWindowsTest, ThePurchasePanelGrowsWithTheAntsLevelAndTheAntKindsCardsWithTheirProperties) {
    struct Case {
        int prop, level;
        float height;
    };
    for (const Case c : {Case{34, 4, 540.0f}, Case{37, 7, 750.0f}}) {
        SCOPED_TRACE(c.level);
        // The panel learns its ant from this stored entry, so it is set before the view opens.
        PlayerprefsMg::Set(PlayerprefsStr::PRO_ANT_VIEW_INFO,
                           PlayerprefsDic{{"proAntLv", c.level}, {"propID", c.prop}, {"mapID", 1}});
        TesselEngine::GameObject* v = OpenView("Prefab/UI/MainScene", "ProAntPayView");
        ASSERT_NE(v, nullptr);
        auto* bg = dynamic_cast<TesselEngine::RectTransform*>(v->FindChild("BG")->transform());
        EXPECT_EQ(bg->sizeDelta(), TesselEngine::Vector2(727.0f, c.height));
        // Closed within the loop so that the next case opens the panel again with its own entry.
        UIManager::Instance()->CloseView(v);
        Run(1.0f);
    }
    // The cards: three properties give a box of 583 x 270 and put the next card 480 lower; a single
    // property of no kind a box of 583 x 58 with its line hidden.
    TesselEngine::GameObject* s = OpenView("Prefab/UI/MainScene", "SynthesisView");
    ASSERT_NE(s, nullptr);
    AntEntity three{1, AntType::Normal, 3, 2003, 2017, {}};
    // The three properties use texts 21121 to 21123, each with the value 0.125.
    for (int e : {1, 2, 3}) three.AntPropertysList.push_back({1, static_cast<AntPropertyEnem>(e), 21120 + e, 0.125f});
    AntEntity none{1, AntType::Normal, 4, 2004, 2018, {{1, AntPropertyEnem::None, 21121, 1.0f}}};
    s->GetComponent<AntsSynthesisView>()->SetContentInfo({three, none});
    auto* content = s->FindChild("bg/Scroll/Viewport/Content")->transform();
    ASSERT_EQ(content->childCount(), 2);
    auto rect = [](TesselEngine::Transform* t) { return dynamic_cast<TesselEngine::RectTransform*>(t); };
    EXPECT_EQ(rect(content->GetChild(0)->Find("bg2"))->sizeDelta(), TesselEngine::Vector2(583.0f, 270.0f));
    // y grows upwards, so the first card's y minus the second's is positive when the second lies
    // lower.
    EXPECT_FLOAT_EQ(rect(content->GetChild(0))->anchoredPosition().y - rect(content->GetChild(1))->anchoredPosition().y,
                    480.0f);
    EXPECT_EQ(rect(content->GetChild(1)->Find("bg2"))->sizeDelta(), TesselEngine::Vector2(583.0f, 58.0f));
    EXPECT_FALSE(content->GetChild(1)->Find("bg2")->GetChild(0)->gameObject()->activeSelf());
    // The text read is the first property of the first card: text 21120 + 1 = 21121, with 0.125
    // shown as the percentage 12.5. The second card uses the same text, but its value of 1.0 would
    // not give 12.5. A text without a placeholder is expected unchanged.
    EXPECT_EQ(
        uitest::GameUiDriver::ReadText(
            "UIRoot/UIManager/Container/Center/SynthesisView(Clone)/bg/Scroll/Viewport/Content/AntInfoView/bg2/"
            "describe/Text"),
        Text(21121).find("{0}") != std::string::npos ? fmt::format(fmt::runtime(Text(21121)), "12.5") : Text(21121));
}

TEST_F(AntWindowsTest, TheBlackAntOfferMovesTheQueueOnWhenClosedAndBuysFiveForItsPrice) {
    Res().Diamond = 1000;
    // Posted to the queue and not opened directly, because the test is also about the queue being
    // released when the offer closes.
    ASSERT_TRUE(PopRequest::Post(
        std::make_shared<PopViewInfo>(PopViewPriority::PVP_PayBlackAntView, "Prefab/UI/MainScene", "PayBlackAntView")));
    ASSERT_TRUE(driver->WaitForView("PayBlackAntView(Clone)", 2.0f));
    Run(1.0f);
    EXPECT_EQ(TextAt("UIRoot/UIManager/Container/Center/PayBlackAntView(Clone)/BG/Panel/Bottom/Buy/Cost"), "200");
    ASSERT_TRUE(Click("UIRoot/UIManager/Container/Center/PayBlackAntView(Clone)/BG/Panel/Bottom/Buy"));
    Run(1.0f);
    // Five ants for 200 in all: 1000 - 200 = 800. The event name below carries the same cost and
    // count.
    EXPECT_EQ(Res().Diamond, 800);
    EXPECT_EQ(EventCount("DiaC_200_BAnt_5"), 1u);
    // Counted by the fixture's own recorder, since AntMessages does not listen for this message.
    EXPECT_EQ(rec->Count(D::Close_Pop_View_Msg), 1u);
    EXPECT_TRUE(WaitQueueIdle());
}

TEST_F(AntWindowsTest, ADistributionClosedAnotherWayOrSavedWhileOpenNeitherLosesNorAddsAnts) {
    Own({1, 2, 3});
    TesselEngine::GameObject* v = OpenView("Prefab/UI/MainScene", "AntDistributionView");
    ASSERT_NE(v, nullptr);
    Run(1.0f);
    ASSERT_TRUE(Click(std::string(kDistribution) + "Scroll/Grid/0/Sub"));
    // One press moves one of the three ants into the window's pool; the record still has all three
    // in branch 1.
    EXPECT_EQ(TextAt(std::string(kDistribution) + "Top/Remain"), fmt::format(fmt::runtime(Text(1802)), 1));
    // A save while the window is open writes the record as it was, whole.
    UserDataRoot::Instance().SaveDate();
    // Dropping the records in memory makes the next Ants() come from what was just saved.
    UserDataRoot::Instance().Clear();
    EXPECT_EQ(Ants().GetAntInfoByBanchId(1)->CurAntNum, 3);
    EXPECT_EQ(AntPlacement::CountedTotal(Ants()), 3);
    // Closed by something else than its Exit: nothing is written and the colony is not told.
    UIManager::Instance()->CloseView(v);
    Run(1.0f);
    EXPECT_EQ(Ants().GetAntInfoByBanchId(1)->CurAntNum, 3);
    EXPECT_EQ(Ants().CurRemainAntNum, 0);
    EXPECT_EQ(ants->Count(D::Map_Ant_Num_Allocation_Complete_Msg), 0u);
    // Opened again, it starts with nothing pending.
    OpenView("Prefab/UI/MainScene", "AntDistributionView");
    Run(1.0f);
    // 3 and not 2: the press made before the close was dropped with it.
    EXPECT_EQ(TextAt(std::string(kDistribution) + "Scroll/Grid/0/Image/Count"), "3");
}

TEST_F(AntWindowsTest, TheDistributionsExitWithNoAntsStillRecordsItsCountsTellsTheColonyAndCloses) {
    TesselEngine::GameObject* v = OpenView("Prefab/UI/MainScene", "AntDistributionView");
    ASSERT_NE(v, nullptr);
    Run(1.0f);
    // Add needs an ant in the pool and Sub one in the branch; with no ants at all both are
    // disabled.
    EXPECT_FALSE(Interactable(std::string(kDistribution) + "Scroll/Grid/0/Add"));
    EXPECT_FALSE(Interactable(std::string(kDistribution) + "Scroll/Grid/0/Sub"));
    ASSERT_TRUE(Click(std::string(kDistribution) + "Exit"));
    Run(1.0f);
    // The counts are the open branch's ants and then the resting ones, joined by an underscore;
    // with one branch and no ants that is 0_0.
    EXPECT_EQ(EventCount("Distribute_0_0"), 1u);
    EXPECT_EQ(EventCount("Distribute_close"), 1u);
    // Exit sends this even when no count has changed, unlike a close from outside, which sends
    // nothing.
    EXPECT_EQ(ants->Count(D::Map_Ant_Num_Allocation_Complete_Msg), 1u);
    EXPECT_FALSE(v->activeSelf());
}

}  // namespace
}  // namespace windows_test
