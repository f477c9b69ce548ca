// The left menu in the real game scene, pressed as a player presses it: each boost started and
// extended by a rewarded ad, its countdown on the stepped clock and its end by the time ticker,
// the free double-profits gift and its tip, the unlocks, and what the menu hears on the bus.
#include "SideFixture.h"
#include "data/records/UserShopBuyInfo.h"
#include "data/stores/UserShopBuyData.h"
#include "data/tables/GuideBaseInfos.h"
#include "screens/side/LeftMenuView.h"

namespace side_test {
namespace {

using Nq::Tools::DateTimeTool;

// One row of the boost test: the name used in the button's path, the tunable that holds the
// boost's length, the start of its event names, and the message posted when it ends.
struct BoostCase {
    const char* name;
    const char* tunable;
    const char* eventPrefix;
    int endMessage;
};

class LeftMenuTest : public SideTest {};

TEST_F(LeftMenuTest, EachBoostIsStartedByAWatchedAdCountsDownAndEndsWithItsMessage) {
    const BoostCase cases[] = {
        {"DoubleProfits", "double_profits_time", "Double profits", GameMessageDefine::DoubleProfitsTimeEndMsg},
        {"AutoClean", "auto_clean_time", "Auto clean", GameMessageDefine::AutoCleanTimeEndMsg},
        {"AutoCollect", "auto_collect_times", "Auto collect", GameMessageDefine::AutoCollectTimeEndMsg},
    };
    // The ads are installed before the scene starts, and the menu is opened only once an ad is
    // ready.
    InstallAds();
    StartScene();
    UnlockAll();
    ASSERT_TRUE(WaitAdReady());
    ASSERT_NE(OpenLeft(), nullptr);
    Run(6.0f);  // the readiness poll has lifted the covers
    // The three boosts run one after another in the same scene, so each must be over and a new ad
    // ready before the next row begins.
    for (const BoostCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Shown(Boost(c.name, "Mask")));
        EXPECT_EQ(TextAt(Boost(c.name, "Title")), Text(std::string(c.name) == "DoubleProfits" ? 400
                                                       : std::string(c.name) == "AutoClean"   ? 402
                                                                                              : 404));
        // Seconds for the two timed boosts, but a number of collections for AutoCollect. The same
        // number is part of the event names: an amount of 600 would give "Double
        // profits_1_1_600_Ads_Play".
        const int amount = Param(c.tunable);
        ASSERT_GT(amount, 0);
        ASSERT_TRUE(Click(Boost(c.name)));
        EXPECT_EQ(EventCount(std::string(c.eventPrefix) + "_1_1_" + std::to_string(amount) + "_Ads_Play"), 1u);
        // The reward arrives only when the ad has been watched, so the scene is stepped until its
        // event shows up, for at most 15 seconds.
        ASSERT_TRUE(driver->StepUntil(
            [&] {
                return EventCount(std::string(c.eventPrefix) + "_1_1_" + std::to_string(amount) + "_Adstoget") == 1;
            },
            15.0f));
        EXPECT_EQ(EventCount(std::string(c.eventPrefix) + "_1_1_" + std::to_string(amount) + "_Ads_Impression"), 1u);
        UserBranchTimeInfo& b = Boosts();
        // This boost counts collections instead of time, so it has no clock to run down. The test
        // sets the count to 0 by hand to bring on its end.
        if (std::string(c.name) == "AutoCollect") {
            EXPECT_TRUE(b.AutoCollect->IsActive);
            EXPECT_EQ(b.AutoCollect->AccumulationCount, amount);
            EXPECT_EQ(TextAt(Boost(c.name, "Time/Image/Text")), std::to_string(b.AutoCollect->ContinuedCount));
            // With no rent to collect the count stays; once used up the ticker ends the boost.
            b.AutoCollect->ContinuedCount = 0;
        } else {
            UserTimeInfo& t = std::string(c.name) == "DoubleProfits" ? *b.DoubleProfits : *b.AutoClean;
            EXPECT_TRUE(t.IsActive);
            EXPECT_EQ(t.EndTime - t.StartTime, amount);
            // Read from the clock again instead of using the full amount, as time may have passed
            // since the reward. The later checks all count from this value.
            const int left = DateTimeTool::GetNowDiffTime(t.EndTime);
            EXPECT_EQ(TextAt(Boost(c.name, "Time/Image/Text")), DateTimeTool::SecondToString(left));
            EXPECT_NEAR(FillAt(Boost(c.name, "Time/Image")), 1.0f, 0.01f);
            Run(10.0f);
            EXPECT_EQ(TextAt(Boost(c.name, "Time/Image/Text")), DateTimeTool::SecondToString(left - 10));
            // The fill is the remaining time over the whole length. With 600 seconds in all and
            // 590 left it would be about 0.983.
            EXPECT_NEAR(FillAt(Boost(c.name, "Time/Image")), static_cast<float>(left - 10) / amount, 0.01f);
            // The rest of the boost in half-second frames (the counts move once a second).
            Run(static_cast<float>(left - 10) + 2.0f, 0.5f);
            EXPECT_EQ(TextAt(Boost(c.name, "Time/Image/Text")), "00:00");
            EXPECT_EQ(FillAt(Boost(c.name, "Time/Image")), 0.0f);
        }
        // The end is found by the ticker and not by the menu, so its message may come a little
        // after the text reads 00:00.
        ASSERT_TRUE(driver->StepUntil([&] { return !recorder->Of(c.endMessage).empty(); }, 3.0f));
        EXPECT_EQ(recorder->Of(c.endMessage).back().arg2, 1);
        // The ad just watched is used up, and the next row needs another.
        ASSERT_TRUE(WaitAdReady());
    }
}

TEST_F(LeftMenuTest, AnAdOnARunningBoostExtendsItFromItsEndAndTheFillStartsFull) {
    InstallAds();
    StartScene();
    UnlockAll();
    ASSERT_TRUE(WaitAdReady());
    UserTimeInfo& t = *Boosts().DoubleProfits;
    t.IsActive = true;
    // A boost of 600 seconds with 570 of them gone and 30 left, so it is still running when the ad
    // is watched.
    t.StartTime = GameNow() - 570;
    t.EndTime = GameNow() + 30;
    ASSERT_NE(OpenLeft(), nullptr);
    Run(6.0f);
    const std::int64_t end = t.EndTime;
    ASSERT_TRUE(Click(Boost("DoubleProfits")));
    // A changed end time is the sign that the reward was granted.
    ASSERT_TRUE(driver->StepUntil([&] { return t.EndTime != end; }, 15.0f));
    // The new time is added to the old end. Counted from the present it would lose the seconds
    // that were still left.
    EXPECT_EQ(t.EndTime, end + Param("double_profits_time"));
    // The fill is full again although the boost began long ago. Measured from the old start, with
    // more than 570 seconds gone, it would be well below 1.
    EXPECT_NEAR(FillAt(Boost("DoubleProfits", "Time/Image")), 1.0f, 0.01f);
}

TEST_F(LeftMenuTest, WithoutAReadyAdATapOnlyShowsTheToast) {
    // No ad ever becomes ready in this mode, so the cover is still on the button after the same
    // six seconds that lift it in the other tests.
    InstallAds(DesktopAdMode::Never);
    StartScene();
    UnlockAll();
    ASSERT_NE(OpenLeft(), nullptr);
    Run(6.0f);
    EXPECT_TRUE(Shown(Boost("AutoClean", "Mask")));
    ASSERT_TRUE(Click(Boost("AutoClean")));
    Run(1.0f);
    // The tap itself is still recorded, under the spelling the game uses, although the boost does
    // not start.
    EXPECT_EQ(EventCount("Autoclean_Cilck"), 1u);
    EXPECT_FALSE(Boosts().AutoClean->IsActive);
    EXPECT_EQ(EventCount("Ads_Play"), 0u);
}

TEST_F(LeftMenuTest, CountdownTextsFollowTheClock) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Below an hour the hours are dropped, so 59
    // gives "00:59" and not "00:00:59".
    struct Case {
        int left;
        const char* first;
        const char* second;
    } cases[] = {{3725, "01:02:05", "01:02:04"}, {59, "00:59", "00:58"}};
    StartScene();
    UnlockAll();
    TesselEngine::GameObject* v = OpenLeft();
    ASSERT_NE(v, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        UserTimeInfo& t = *Boosts().AutoClean;
        t.IsActive = true;
        t.StartTime = GameNow();
        t.EndTime = GameNow() + c.left;
        ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::AutoCleanTimeMsg));
        // Checked before any frame has run: the message alone redraws the text, within the call to
        // Post.
        EXPECT_EQ(TextAt(Boost("AutoClean", "Time/Image/Text")), c.first);
        Run(1.0f);
        EXPECT_EQ(TextAt(Boost("AutoClean", "Time/Image/Text")), c.second);
    }
}

TEST_F(LeftMenuTest, TheCollectionMessageOnlyRedrawsWhatTheTickerLeft) {
    StartScene();
    UnlockAll();
    UserTimeInfo& c = *Boosts().AutoCollect;
    c.IsActive = true;
    // ContinuedCount is what is left and AccumulationCount the whole, so the fill is 2 / 5 = 0.4.
    c.ContinuedCount = 2;  // the ticker took 3 of 5 before it posted
    c.AccumulationCount = 5;
    ASSERT_NE(OpenLeft(), nullptr);
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Collect_House_Rent_Gold_Num, 1, 3));
    // The message reports the 3 collections that the ticker has already taken off. If the menu
    // took them off again, the count would fall from 2 to below 0 and the boost could end too
    // early.
    EXPECT_EQ(c.ContinuedCount, 2);
    EXPECT_TRUE(c.IsActive);
    EXPECT_EQ(TextAt(Boost("AutoCollect", "Time/Image/Text")), "2");
    EXPECT_NEAR(FillAt(Boost("AutoCollect", "Time/Image")), 0.4f, 0.001f);
}

TEST_F(LeftMenuTest, TheFreeGiftUnlocksTheButtonOpensItsTipAndGrantsThreeMinutes) {
    StartScene();
    ASSERT_NE(OpenLeft(), nullptr);
    EXPECT_FALSE(Shown(Boost("DoubleProfits")));
    // Step 53 goes first to show that the menu looks at the step's id: the end of another step
    // must not unlock anything.
    GuideBaseInfo other;
    other.GuideId = 53;
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Guide_Message_Show_Over_Msg, std::any(other)));
    EXPECT_FALSE(Boosts().isDoubleProfitsActive);
    GuideBaseInfo step;
    step.GuideId = 54;
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Guide_Message_Show_Over_Msg, std::any(step)));
    EXPECT_TRUE(Boosts().isDoubleProfitsActive);
    // This flag means that the free tip is still due. It is set with the unlock and cleared once
    // the tip has appeared.
    EXPECT_TRUE(Player().isFirstShowDoubleProfits);
    EXPECT_TRUE(Shown(Boost("DoubleProfits")));
    EXPECT_EQ(EventCount("Main_Doubleprofits_icon_Appear"), 1u);
    // The tip comes 30 seconds after the unlock, so it is looked for at 29 seconds and again at
    // 31.
    Run(29.0f);
    EXPECT_FALSE(Shown(std::string(kLeft) + "Frame"));
    Run(2.0f);
    ASSERT_TRUE(Shown(std::string(kLeft) + "Frame"));
    EXPECT_EQ(EventCount("Doubleprofits_300_Free_Popup"), 1u);
    EXPECT_FALSE(Player().isFirstShowDoubleProfits);
    EXPECT_EQ(TextAt(std::string(kLeft) + "Frame/Title/Text"), Text(400));
    Run(0.6f);
    ASSERT_TRUE(Click(std::string(kLeft) + "Frame/OK"));
    // The result is ignored on purpose, since the button may no longer take a press. What counts
    // is that the grant below is still 180 seconds and its event is there once.
    Click(std::string(kLeft) + "Frame/Exit");  // a second press while it flies grants nothing more
    Run(1.0f);
    EXPECT_FALSE(Shown(std::string(kLeft) + "Frame"));
    UserTimeInfo& t = *Boosts().DoubleProfits;
    EXPECT_TRUE(t.IsActive);
    // Three minutes, a fixed gift that does not depend on the double_profits_time tunable.
    EXPECT_EQ(t.EndTime - t.StartTime, 180);
    EXPECT_EQ(EventCount("Doubleprofits_180_Free_Cilck"), 1u);
    EXPECT_EQ(EventCount("Doubleprofits_180_Freetoget"), 1u);
    // A second end of step 54 on an unlocked button does nothing.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Guide_Message_Show_Over_Msg, std::any(step)));
    EXPECT_EQ(EventCount("Main_Doubleprofits_icon_Appear"), 1u);
}

TEST_F(LeftMenuTest, AGiftStillDueWhenThePlayerLeftIsOfferedAtTheNextStart) {
    StartScene();
    // The button was unlocked and the tip was due, but the player quit within the 30 s.
    Boosts().isDoubleProfitsActive = true;
    Player().isFirstShowDoubleProfits = true;
    // The tutorial is already past step 54, so its message will not come again. The tip has to be
    // started by the opening of the menu itself.
    Player().GuideValue = 60;
    ASSERT_NE(OpenLeft(), nullptr);
    // Shown once more while the tip waits: still one tip.
    ASSERT_NE(OpenLeft(), nullptr);
    Run(31.0f);
    EXPECT_TRUE(Shown(std::string(kLeft) + "Frame"));
    // Opening the menu twice must not start two waits, or the tip would be recorded twice.
    EXPECT_EQ(EventCount("Doubleprofits_300_Free_Popup"), 1u);
    // A second full wait brings nothing more, as the tip was shown once and is no longer due.
    Run(31.0f);
    EXPECT_EQ(EventCount("Doubleprofits_300_Free_Popup"), 1u);
}

TEST_F(LeftMenuTest, RoomsOfTheFirstBranchUnlockAutoCleanAtThreeAndAutoCollectAtFour) {
    StartScene();
    // The three rooms are there before the menu opens, so this unlock comes from the menu counting
    // them as it is shown.
    for (int r = 1; r <= 3; ++r) Room(1, r, r);
    ASSERT_NE(OpenLeft(), nullptr);
    EXPECT_TRUE(Boosts().isAutoCleanActive);
    EXPECT_FALSE(Boosts().isAutoCollectActive);
    EXPECT_TRUE(Shown(Boost("AutoClean")));
    EXPECT_FALSE(Shown(Boost("AutoCollect")));
    EXPECT_FALSE(Shown(Boost("DoubleProfits")));  // the tutorial has not reached it
    // The fourth room is added while the menu is open, and it is the End_Build_House message that
    // makes the menu look again.
    Room(1, 4, 4);
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::End_Build_House, 1, 4));
    EXPECT_TRUE(Boosts().isAutoCollectActive);
    EXPECT_TRUE(Shown(Boost("AutoCollect")));
    EXPECT_EQ(EventCount("Main_Autocollect_icon_Appear"), 1u);
}

// The two branches get different counts, 0 and 7, so the text tells which branch the menu is
// reading.
TEST_F(LeftMenuTest, ShownAgainTheMenuFollowsTheBranchOnTheBoard) {
    StartScene();
    Gm()->UnlockMapBranch(1, 2);
    UnlockAll(1, 1);
    UnlockAll(1, 2);
    // Changed in the store while the first branch is on the board, so none of it may show yet.
    Boosts(1, 2).AutoCollect->IsActive = true;
    Boosts(1, 2).AutoCollect->ContinuedCount = Boosts(1, 2).AutoCollect->AccumulationCount = 7;
    TesselEngine::GameObject* v = OpenLeft();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(TextAt(Boost("AutoCollect", "Time/Image/Text")), "0");
    Hide(v);
    // Switched while the menu was hidden: it heard nothing, but reads the board when shown.
    PlayerprefsMg::Set(PlayerprefsStr::LOAD_GAME_SCENE_INFO, PlayerprefsDic{{"MapId", 1}, {"BranchId", 2}});
    // Shows the same view object again instead of opening a new one, so the branch has to be read
    // each time it is shown and not just when it is created.
    UIManager::Instance()->ShowView(v);
    Frames(3);
    EXPECT_EQ(TextAt(Boost("AutoCollect", "Time/Image/Text")), "7");
}

TEST_F(LeftMenuTest, APermanentBoostHidesItsButtonAndKeepsTheFreeTipClosed) {
    StartScene();
    UnlockAll();
    // The tip is made due, so that its absence after the wait is the work of the permanent boost.
    Player().isFirstShowDoubleProfits = true;
    auto shop = StoreOf<UserShopBuyData>().GetInfo(-1);
    // IsDobleIcome takes away the double-profits button and IsCollectMoneyForever the collecting
    // one. Neither touches AutoClean, which stays on show.
    shop->IsDobleIcome = true;
    shop->IsCollectMoneyForever = true;
    ASSERT_NE(OpenLeft(), nullptr);
    EXPECT_FALSE(Shown(Boost("DoubleProfits")));
    EXPECT_TRUE(Shown(Boost("AutoClean")));
    EXPECT_FALSE(Shown(Boost("AutoCollect")));
    // Longer than the 30 seconds after which a tip that is due would otherwise open.
    Run(31.0f);
    EXPECT_FALSE(Shown(std::string(kLeft) + "Frame"));
    EXPECT_TRUE(Player().isFirstShowDoubleProfits);  // still due
    // The prop's message redraws: still hidden.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::DoubleProfitsTimeMsg));
    EXPECT_FALSE(Shown(Boost("DoubleProfits")));
}

}  // namespace
}  // namespace side_test
