// The tutorial's flow: what a request waits for, chains of steps and chapters, the progress in
// the player's record and the resume rule at the next start, a quit in the middle of a chapter,
// steps of the Main tab asked for from another tab, the hire hint, and the failures.
#include "GuideFixture.h"

#include "data/records/UserHouseInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/stores/UserAllHouseData.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/view/UIManager.h"

namespace guide_test {
namespace {

using K = GameGuideType;

// Drives the tutorial manager through whole runs. A test fills the step table with hand-made rows,
// puts the player at a chapter with Begin, asks for a step and lets game time pass until it opens,
// ends or is dropped. Results are read from the manager's own lists, the player's record and the
// recorded messages. Where a test writes the record itself, it does so before AddManager, because
// the resume rule works on the record as the manager starts.
class GuideFlow : public GuideTest {
protected:
    static std::string Hire() { return std::string(kMain) + "Hire"; }
    // A step that ends by itself. A GGT_Delay row takes its length from ShowTip, so the seconds
    // are passed as text: 0.1f becomes "0.100000". Tests that must act while the step is still
    // running pass a longer time.
    static GuideBaseInfo Timed(int id, int chapter, float seconds = 0.1f) {
        GuideBaseInfo r = Row(id, chapter, K::GGT_Delay);
        r.ShowTip = std::to_string(seconds);
        return r;
    }
    // A step that ends on a tap. The same path is both the element to press and the one to lift,
    // so the element has to exist when the step opens.
    static GuideBaseInfo Press(int id, int chapter, std::string path = Hire()) {
        GuideBaseInfo r = Row(id, chapter, K::GGT_UIClick, path);
        r.IsHighLight = true;
        r.HighLightPathList = {path};
        return r;
    }
    // Opened counts openings over the whole test. After a step has opened once, this only shows
    // that a view is up now; to catch a second opening, compare the count itself, as the quit test
    // does with 511.
    bool WaitOpen(int id, float seconds = 3.0f) {
        return driver->StepUntil([&] { return Opened(id) > 0 && ViewShown(); }, seconds);
    }
    // isGuiding goes false when a step completes and also when it is dropped, so a caller that
    // cares which must check Done as well.
    bool WaitIdle(float seconds = 5.0f) {
        return driver->StepUntil([&] { return !Guide()->isGuiding; }, seconds);
    }
    // A quit and a new start: the tutorial's object and its open view go, the records are read again.
    void NewRun() {
        TesselEngine::Object::DestroyImmediate(Guide()->gameObject());
        if (TesselEngine::GameObject* view = TesselEngine::GameObject::Find(kGuideView))
            UIManager::Instance()->CloseView(view);
        // The record has to be saved and read again before the new manager is added, or the resume
        // rule would run on the old state.
        SaveAndNewRun();
        AddManager();
    }
};

// --- requests and waits ---

TEST_F(GuideFlow, WithTheSwitchOffRequestsAreOnlyRecorded) {
    GuideManager::SetTutorialOn(false);
    Table({Timed(202, 202)});
    Begin(202);
    Guide()->StartGuide(202, nullptr);
    // -5 has no row in the table and is still recorded: with the switch off, a request is noted
    // before anything about it is checked.
    Guide()->StartGuide(-5, nullptr);
    // Step 202 lasts 0.1 s, so it would have opened and ended within this second if it could run.
    Run(1.0f);
    EXPECT_FALSE(Guide()->isGuiding);
    EXPECT_FALSE(ViewShown());
    EXPECT_EQ(Guide()->startedGuides, (std::vector<int>{202, -5}));
    EXPECT_FALSE(Done(202));
}

// The player is at chapter 202 with step 201 done. 301 fails on its chapter, 201 on the done list,
// and 202 passes both. While 202 runs, a discrete request returns false; the same request succeeds
// once 202 has been skipped.
TEST_F(GuideFlow, ARequestIsDroppedWhileAStepRunsOrWhenItIsNotOfTheChapterOrAlreadyDone) {
    // A discrete step has a negative id and chapter 0 here. It is not held to the current chapter,
    // so -7 can start while the player is at 202.
    GuideBaseInfo discrete = Row(-7, 0, K::GGT_Null);
    Table({Row(202, 202, K::GGT_Null), Row(201, 202, K::GGT_Null), Row(301, 301, K::GGT_Null), discrete});
    Begin(202, {GuideDefine::Hire, 201});
    WatchLogs();
    Guide()->StartGuide(301, nullptr);
    Guide()->StartGuide(201, nullptr);
    EXPECT_FALSE(Guide()->isGuiding) << "another chapter, and a step already done";
    Guide()->StartGuide(202, nullptr);
    EXPECT_TRUE(Guide()->isGuiding);
    EXPECT_EQ(Logs("开始引导202"), 1u);
    EXPECT_FALSE(Guide()->StartDiscreteGuide(-7, nullptr)) << "one step at a time";
    ASSERT_TRUE(WaitOpen(202));
    // A GGT_Null step does not end by itself, so it has to be skipped before another can start. A
    // skip counts as completion, which is why -7 is refused after its own skip below.
    Guide()->SkipGuide(202);
    EXPECT_TRUE(Guide()->StartDiscreteGuide(-7, nullptr));
    EXPECT_EQ(Logs("开始离散引导-7"), 1u);
    ASSERT_TRUE(WaitOpen(-7));
    Guide()->SkipGuide(-7);
    EXPECT_FALSE(Guide()->StartDiscreteGuide(-7, nullptr)) << "a discrete step runs once";
    Guide()->StartGuide(404, nullptr);
    EXPECT_EQ(ErrorsContaining("空引导信息"), 1u);
}

TEST_F(GuideFlow, AChapterHookThatFiresWhileAStepRunsOrTooEarlyStartsItsStepOnceItsChapterComes) {
    // Chapter 202 leads into chapter 301 in two steps; chapter 301's first step has only its hook.
    GuideBaseInfo a = Timed(202, 202, 1.0f);
    a.NextGuideId = 203;
    GuideBaseInfo b = Timed(203, 202, 1.0f);
    // Ending 203 moves the chapter to 301, but no NextGuideId names step 301. Only the request
    // made too early can start it, so the test fails if the manager loses that request.
    b.EndGuideId = 301;
    GuideBaseInfo discrete = Row(-7, 0, K::GGT_Null);
    Table({a, b, Timed(301, 301), discrete});
    Begin(202);
    Guide()->StartGuide(202, nullptr);
    ASSERT_TRUE(WaitOpen(202));
    // The hook fires once, while step 202 runs and before its chapter is reached.
    Guide()->StartGuide(301, nullptr);
    EXPECT_FALSE(Guide()->StartDiscreteGuide(-7, nullptr)) << "a discrete step is dropped, as before";
    ASSERT_TRUE(driver->StepUntil([&] { return Done(301); }, 6.0f)) << "the kept request was asked again";
    EXPECT_EQ(gr->Steps(D::Open_Game_Guide_Msg), (std::vector<int>{202, 203, 301}));
    // -7 was asked for while step 202 ran, just after the kept request for 301, and it never ran.
    // Refused discrete requests are not stored, so their caller has to ask again.
    EXPECT_FALSE(Done(-7));
    // A request of a chapter already passed is not kept.
    Guide()->StartGuide(203, nullptr);
    Run(1.0f);
    EXPECT_EQ(gr->Steps(D::Open_Game_Guide_Msg).size(), 3u);
}

// Nothing opens inside StartGuide itself. The count is still 0 when it returns, and two frames
// later the view is open and the callback has run once, so callers must not expect the view
// straight after the call.
TEST_F(GuideFlow, ADelayOfZeroStillWaitsToTheEndOfTheFrame) {
    Table({Timed(202, 202, 1.0f)});
    Begin(202);
    int forwarded = 0;
    Guide()->StartGuide(202, [&] { ++forwarded; });
    EXPECT_EQ(Opened(202), 0u);
    Frames(2);
    EXPECT_EQ(forwarded, 1);
    EXPECT_EQ(Opened(202), 1u);
}

TEST_F(GuideFlow, AStepWaitsForTheCentreWindowsAndThePopUpQueueUnlessListedToOpenOverThem) {
    GuideBaseInfo late = Timed(202, 202);
    // The delay of 0.2 s runs out long before the 2 s wait below, so it is the dialog that holds
    // the step back and not the delay.
    late.Delay = 0.2f;
    Table({late, Row(12, 202, K::GGT_Null), Row(71, 202, K::GGT_Null)});
    Begin(202);
    // A dialog of the centre.
    TesselEngine::GameObject* window = OpenView("Prefab/UI/CommonView", "NoEnougyResView");
    ASSERT_NE(window, nullptr);
    Guide()->StartGuide(202, nullptr);
    Run(2.0f);
    EXPECT_EQ(Opened(202), 0u) << "a dialog of the centre is up";
    UIManager::Instance()->CloseView(window);
    ASSERT_TRUE(WaitOpen(202));
    // Step 202 must be over before the next part, since a running step would block the request for
    // 12.
    ASSERT_TRUE(WaitIdle());
    // A window of the pop-up queue: step 12 opens over windows but waits for the queue, 71 does not.
    ASSERT_TRUE(Queue(PopViewPriority::PVP_ShopView, "NoEnougyResView", PlayerprefsStr::NO_ENOUGY_RES_VIEW_INFO,
                      PlayerprefsDic{{"GameResType", GameResType::Gold}}, "Prefab/UI/CommonView"));
    Run(1.0f);
    window = TesselEngine::GameObject::Find(std::string(kCenter) + "NoEnougyResView(Clone)");
    ASSERT_NE(window, nullptr);
    Guide()->StartGuide(12, nullptr);
    Run(1.5f);
    EXPECT_EQ(Opened(12), 0u) << "the pop-up queue is showing";
    // Asked for while 12 is still pending, 71 does not push it out: 12 still opens once the queue
    // is idle.
    Guide()->StartGuide(71, nullptr);
    UIManager::Instance()->CloseView(window);
    // This window came through the queue, so its closing is announced by message too. The first
    // dialog was opened directly and needed none.
    Send(D::Close_Pop_View_Msg);
    ASSERT_TRUE(WaitOpen(12)) << "the queue has gone idle";
    Guide()->SkipGuide(12);
    ASSERT_TRUE(Queue(PopViewPriority::PVP_ShopView, "NoEnougyResView", PlayerprefsStr::NO_ENOUGY_RES_VIEW_INFO,
                      PlayerprefsDic{{"GameResType", GameResType::Gold}}, "Prefab/UI/CommonView"));
    Run(1.0f);
    // Guards the last check: without the queue's window on screen, step 71 opening would prove
    // nothing.
    ASSERT_NE(TesselEngine::GameObject::Find(std::string(kCenter) + "NoEnougyResView(Clone)"), nullptr);
    Guide()->StartGuide(71, nullptr);
    ASSERT_TRUE(WaitOpen(71)) << "step 71 opens over the queue's window";
}

// --- chains, chapters and progress ---

TEST_F(GuideFlow, ChainsFollowNextGuideIdAndTheChapterMovesByEndGuideIdUpToTheEndAt1000) {
    GuideBaseInfo a = Timed(202, 202);
    a.NextGuideId = 203;
    GuideBaseInfo b = Timed(203, 202);
    // Step 203 carries both ids. EndGuideId moves the chapter from 202 to 401, and NextGuideId
    // asks for step 401, which fits only once the chapter has moved.
    b.EndGuideId = 401;
    b.NextGuideId = 401;
    GuideBaseInfo c = Timed(401, 401);
    c.EndGuideId = 1000;
    GuideBaseInfo d = Row(-7, 0, K::GGT_Null);
    // Row 1000 exists and matches the final GuideValue, so its refusal at the end comes from the
    // main line being over and not from a missing row or a wrong chapter.
    Table({a, b, c, d, Timed(1000, 1000)});
    Begin(202);
    Guide()->StartGuide(202, nullptr);
    ASSERT_TRUE(driver->StepUntil([&] { return Done(401); }, 5.0f));
    EXPECT_EQ(gr->Steps(D::Open_Game_Guide_Msg), (std::vector<int>{202, 203, 401}));
    EXPECT_EQ(User().GuideValue, 1000);
    EXPECT_TRUE(User().isEndGuide);
    // The progress is in the player's record on disk.
    SaveAndNewRun();
    EXPECT_EQ(User().GuideValue, 1000);
    EXPECT_TRUE(User().isEndGuide);
    // GuideDefine::Hire stands first because Begin enters it as done unless it is given another
    // list. The ids of finished steps follow in the order they ended.
    EXPECT_EQ(User().GuideList, (std::vector<int>{GuideDefine::Hire, 202, 203, 401}));
    Guide()->StartGuide(1000, nullptr);
    EXPECT_FALSE(Guide()->isGuiding) << "the main line is over";
    EXPECT_TRUE(Guide()->StartDiscreteGuide(-7, nullptr)) << "discrete steps still run";
}

TEST_F(GuideFlow, StepTwentyTwoBringsTheAntTeamAndStepFiftyFirstRevealsThePublicityButton) {
    Table({Timed(22, 22), Timed(51, 51)});
    Begin(22);
    Guide()->StartGuide(22, nullptr);
    ASSERT_TRUE(WaitOpen(22));
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(gr->Count(D::Appera_Special_Type_Ant_N), 1u);
    // The count above guarantees a match, so the iterator can be dereferenced without comparing it
    // to the end.
    const auto& team = std::find_if(gr->seen.begin(), gr->seen.end(),
                                    [](const auto& p) { return p.what == D::Appera_Special_Type_Ant_N; });
    EXPECT_EQ(team->arg1, 1);
    // any_cast throws when the stored type differs, so these lines check the types of the payload
    // as well as its values.
    const auto& dic = std::any_cast<const PlayerprefsDic&>(team->obj);
    EXPECT_EQ(std::any_cast<AntType>(dic.at("ANT_TYPE")), AntType::AntTeam);
    EXPECT_EQ(std::any_cast<int>(dic.at("EFFECT_TIME")), 80);
    EXPECT_EQ(std::any_cast<int>(dic.at("DIG_ONCE_NUM")), 1);
    EXPECT_EQ(std::any_cast<int>(dic.at("SOURCE_TYPE")), 0);
    EXPECT_TRUE(dic.count("ANT_NUM"));
    // Row 22 has no EndGuideId to lead to chapter 51, so the chapter is moved by hand.
    User().GuideValue = 51;
    Guide()->StartGuide(51, nullptr);
    // The button is checked before the view is waited for: it is revealed as step 51 gets under
    // way, not when the step ends.
    Run(0.1f);
    EXPECT_EQ(gr->Count(D::MainViewButtonShowMsg), 1u);
    EXPECT_TRUE(User().isPubblicityActive);
    ASSERT_TRUE(WaitOpen(51));
}

// --- the resume rule ---

struct ResumeCase {
    const char* name;
    // The saved GuideValue, that is, the chapter in which the player quit.
    int value;
    // Step ids saved as done. Discrete ones, with negative ids, must survive the resume.
    std::vector<int> done;
    // Sets room 3 to UHS_Opened. Chapter 31 is asked for again only when this is true.
    bool anyRoomOpen;
    // The saved isPubblicityActive flag. Chapter 51 resumes at step 52 when it is set and at 51
    // when it is not.
    bool publicity;
    std::vector<int> requested;  // in order, the hire hint left out
    // The done list once the steps of the resumed chapter are forgotten: at chapter 41, {-1, 11,
    // 41, 42} becomes {-1, 11}.
    std::vector<int> doneAfter;
};

class GuideResume : public GuideFlow, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(GuideResume, TheSavedChapterRestartsFromItsFirstStep) {
    const ResumeCase& c = GetParam();
    // With no rows in the table no requested step can run, so startedGuides holds only what was
    // asked for at the start and nothing added by a chain.
    Table({});
    StoreOf<UserData>().GetInfo(-1);
    User().GuideValue = c.value;
    User().GuideList = c.done;
    User().isPubblicityActive = c.publicity;
    auto& houses = *StoreOf<UserAllHouseData>().GetInfo(1);
    houses.MapId = 1;
    for (int id = 1; id <= 3; ++id) {
        auto h = std::make_shared<UserHouseInfo>();
        h->MapId = 1;
        h->BranchId = 1;
        h->HouseId = id;
        // Room 1 is dug and room 2 is being built, so the player has rooms in every case but an
        // open one only when room 3 is switched below.
        h->HouseStatus = id == 1 ? UserHouseStatus::UHS_DigComp : UserHouseStatus::UHS_Building;
        if (id == 3 && c.anyRoomOpen) h->HouseStatus = UserHouseStatus::UHS_Opened;
        houses.UserHouseInfo_List.push_back(h);
    }
    AddManager();
    std::vector<int> asked;
    // The hire hint depends on gold and not on the saved chapter, so its request is left out of
    // the comparison.
    for (int id : Guide()->startedGuides)
        if (id != GuideDefine::Hire) asked.push_back(id);
    EXPECT_EQ(asked, c.requested);
    EXPECT_EQ(User().GuideList, c.doneAfter);
}

// The step to resume from is not always the chapter's own number: 41 gives 43 and 81 gives 82. An
// empty request list means that the start asks for nothing, as with 12, which is a step inside
// chapter 11, or with 31 while no room is open. The done list is cleaned by chapter, so earlier
// chapters' steps stay.
INSTANTIATE_TEST_SUITE_P(
    Values, GuideResume,
    ::testing::Values(ResumeCase{"HouseUpgradeAt43", 41, {-1, 11, 41, 42}, false, false, {43}, {-1, 11}},
                      ResumeCase{"HouseDig", 11, {-1, 11, 12}, false, false, {11}, {-1}},
                      ResumeCase{"CleaningWaitsForDust", 61, {-1}, false, false, {}, {-1}},
                      ResumeCase{"NotAFirstStep", 12, {-1}, false, false, {}, {-1}},
                      ResumeCase{"EngageWithEveryRoomClosed", 31, {-1}, false, false, {}, {-1}},
                      ResumeCase{"EngageWithARoomOpen", 31, {-1, 31}, true, false, {31}, {-1}},
                      ResumeCase{"PublicityShown", 51, {-1}, false, true, {52}, {-1}},
                      ResumeCase{"PublicityHidden", 51, {-1}, false, false, {51}, {-1}},
                      ResumeCase{"SpeedUp", 21, {-1}, false, false, {21}, {-1}},
                      ResumeCase{"CustomerUpgrade", 81, {-1}, false, false, {82}, {-1}},
                      ResumeCase{"MapWithoutItsTab", 91, {-1}, false, false, {}, {-1}},
                      ResumeCase{"FirstStepIsTheMainScreens", 1, {}, false, false, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuideFlow, AfterTheEndNothingResumesAndTheHireHintDoesNotStart) {
    Table({Press(-1, 0)});
    StoreOf<UserData>().GetInfo(-1);
    User().GuideValue = 1000;
    User().isEndGuide = true;
    User().GuideList = {1, 2};
    // Gold is far above the ten the hint needs, its row is in the table and it is not on the done
    // list, so only the finished tutorial can hold it back.
    SetGold(IdleNum(100));
    AddManager();
    Run(3.0f);
    EXPECT_TRUE(Guide()->startedGuides.empty());
    EXPECT_EQ(User().GuideList, (std::vector<int>{1, 2}));
}

TEST_F(GuideFlow, AQuitInTheMiddleOfAChapterPlaysTheChapterAgainFromItsStart) {
    GuideBaseInfo a = Timed(511, 511);
    a.NextGuideId = 512;
    // Step 512 stays open until it is skipped, so the quit falls in the middle of chapter 511,
    // with step 511 done and the chapter not yet moved on.
    Table({a, Row(512, 511, K::GGT_Null)});
    Begin(511);
    Guide()->StartGuide(511, nullptr);
    ASSERT_TRUE(WaitOpen(512));
    EXPECT_TRUE(Done(511));
    NewRun();
    EXPECT_FALSE(Done(511)) << "the chapter's steps are forgotten";
    EXPECT_TRUE(Done(GuideDefine::Hire)) << "discrete steps stay done";
    // One opening came before the quit and one after it. The test does not ask for 511 again, so
    // the second is the work of the resume rule.
    ASSERT_TRUE(driver->StepUntil([&] { return Opened(511) == 2; }, 3.0f));
    EXPECT_TRUE(ViewShown());
}

// --- the Main tab ---

TEST_F(GuideFlow, AMainTabStepAskedForFromAnotherTabBringsTheTabUpAndWaitsForItsTarget) {
    GuideBaseInfo r = Press(602, 602);
    r.TipType = 3;
    Table({r});
    Unlock(MainMenuViewTipType::Map);
    Begin(602);
    ASSERT_TRUE(Tap(std::string(kMenu) + "Grid/Map"));
    ASSERT_TRUE(WaitTab(UISceneType::Map));
    // Shows that the target is really out of sight, so the step has something to wait for.
    ASSERT_FALSE(Shown(Hire()));
    Guide()->StartGuide(602, nullptr);
    ASSERT_TRUE(WaitOpen(602, 4.0f)) << "not dropped while the Main tab comes up";
    EXPECT_EQ(GameGlobal::IntoUISceneType, UISceneType::Main);
    ASSERT_FALSE(gr->seen.empty());
    // The search takes the first such message, so the check also fails if an earlier one asked for
    // a different tab.
    const auto asked = std::find_if(gr->seen.begin(), gr->seen.end(),
                                    [](const auto& p) { return p.what == D::Main_Menu_Change_Msg; });
    ASSERT_NE(asked, gr->seen.end());
    EXPECT_EQ(std::any_cast<MainMenuViewTipType>(asked->obj), MainMenuViewTipType::Main);
    ASSERT_TRUE(Tap(Hire()));
    EXPECT_TRUE(Done(602));
}

TEST_F(GuideFlow, AMainTabStepWhoseTargetNeverComesIsDroppedAfterItsWait) {
    GuideBaseInfo r = Press(602, 602, std::string(kMain) + "NoSuchButton");
    r.TipType = 3;
    Table({r});
    Begin(602);
    GameGlobal::IntoUISceneType = UISceneType::Shop;  // as if another tab showed and its switch never came
    Guide()->StartGuide(602, nullptr);
    // The two runs bracket the limit: the step is still waiting 0.5 s before kMainTabWait and has
    // to be gone by 1 s after it.
    Run(GuideManager::kMainTabWait - 0.5f);
    EXPECT_TRUE(Guide()->isGuiding) << "still waiting";
    Run(1.5f);
    EXPECT_FALSE(Guide()->isGuiding);
    EXPECT_EQ(Opened(602), 0u);
    EXPECT_FALSE(ViewShown());
    EXPECT_FALSE(Done(602));
}

// --- the hire hint ---

TEST_F(GuideFlow, TheHireHintAsksOnceGoldReachesTenAndEndsOnceItIsDoneOrNotNeeded) {
    Table({Press(-1, 0)});
    SetGold(IdleNum(5));
    // The empty list leaves the hint undone. With Begin's default list it would count as done and
    // could not open.
    Begin(202, {});
    Run(1.5f);
    // The hint's requests land in startedGuides like others, so no -1 after 1.5 s shows that gold
    // is tested before the request is made.
    EXPECT_EQ(std::count(Guide()->startedGuides.begin(), Guide()->startedGuides.end(), -1), 0);
    SetGold(IdleNum(10));
    ASSERT_TRUE(WaitOpen(-1, 1.5f));
    // The tap completes the step even with no gold left: it is the press that counts.
    SetGold(IdleNum(0));
    ASSERT_TRUE(Tap(Hire()));
    EXPECT_TRUE(Done(-1));
    SetGold(IdleNum(100));
    Run(1.5f);  // its last test asks once more (and is dropped as done), then the routine ends
    // Taken after the routine's last request, so growth during the next 3 s would mean that it is
    // still running.
    const auto asked = Guide()->startedGuides.size();
    Run(3.0f);
    EXPECT_EQ(Guide()->startedGuides.size(), asked) << "the hint's routine has ended";
    EXPECT_EQ(Opened(-1), 1u);
}

TEST_F(GuideFlow, TheHireHintWithTwoAntsIsRecordedAsDoneWithoutShowing) {
    Table({Press(-1, 0)});
    Begin(202);
    SetGold(IdleNum(100));
    // 100 gold against a price of 10 lets both taps hire an ant.
    PriceAnts(IdleNum(10));
    WatchLogs();
    ASSERT_TRUE(Tap(Hire()));
    ASSERT_TRUE(Tap(Hire()));
    ASSERT_GE(Ants().CurTotalAntNum(), 2);
    // Two ants before the hint's step could open: it is dropped and marked done.
    User().GuideList.clear();
    // The list was cleared so that the hint is not refused as done; the two ants are what stops
    // it. Unlike an ordinary dropped step, it ends up marked as done.
    Guide()->StartGuide(-1, nullptr);
    Run(0.5f);
    EXPECT_TRUE(Done(-1));
    EXPECT_EQ(Opened(-1), 0u);
    EXPECT_FALSE(Guide()->isGuiding);
    EXPECT_EQ(Logs("特殊离散引导中断-1"), 1u);
}

// --- failures ---

TEST_F(GuideFlow, AStepWhoseTargetIsMissingIsDroppedAndCanBeAskedForAgain) {
    Table({Press(202, 202, std::string(kMain) + "NoSuchButton")});
    Begin(202);
    WatchLogs();
    Guide()->StartGuide(202, nullptr);
    Run(0.5f);
    EXPECT_FALSE(Guide()->isGuiding);
    EXPECT_FALSE(ViewShown());
    EXPECT_FALSE(Done(202));
    EXPECT_EQ(Logs("空引导点击物中断202"), 1u);
    // The drop left the step undone and the manager idle, so a second request is accepted. The
    // target is still missing, so isGuiding is read at once, before the step can be dropped again.
    Guide()->StartGuide(202, nullptr);
    EXPECT_TRUE(Guide()->isGuiding);
}

TEST_F(GuideFlow, TheViewWithoutAStepRowOnTheBoardClosesAtOnce) {
    Table({});
    Begin(202);
    WatchLogs();
    // The entry is present but holds the number 7 in place of a step row, so the view has to cope
    // with a wrong type and not just with an empty board.
    PlayerprefsMg::Set(PlayerprefsStr::GUIDE_INFO, PlayerprefsDic{{"GuideBaseInfo", 7}});
    TesselEngine::GameObject* view = OpenView("Prefab/UI/CommonView", "GuideView");
    ASSERT_NE(view, nullptr);
    // OpenView still returns the object: the view switches itself off while opening, so it is
    // inactive and not null.
    EXPECT_FALSE(view->activeSelf());
    EXPECT_GE(Logs("获取引导格式失败"), 1u);
}

}  // namespace
}  // namespace guide_test
