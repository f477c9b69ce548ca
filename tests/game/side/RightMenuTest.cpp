// The right menu in the real game scene, pressed as a player presses it: the free speed-up
// offer and its countdown, the gift-pack button, and the special-ant offers in turn by the
// branch's dig time, each brought by a watched ad.
#include <algorithm>

#include "SideFixture.h"
#include "data/records/SpecialAntInfo.h"
#include "data/records/UserAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBuildInfo.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserBuildTime.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllBuildData.h"
#include "world/guide/GuideManager.h"
#include "screens/side/RightMenuView.h"

namespace side_test {
namespace {

// Drives the right menu in a running game scene: a test seeds the player's records, opens the
// menu, posts messages or clicks widgets, and steps time forward. Results are read from the
// widgets' visibility, text and fill, from logged event counts, and from the messages that the
// fixture's `calls` object collects. Records have to be in place before the menu opens, because it
// reads them when it is shown. The helpers here work on map 1, and the digging ones on branch 1,
// sharing one dig counter that decides when a special-ant offer is due.
class RightMenuTest : public SideTest {
protected:
    // Builds the full scene path of a button or of a widget below it: Offer("Speed", "Time/Value")
    // ends in "BG/Speed/Time/Value", while an empty part leaves the button itself without a
    // trailing slash.
    static std::string Offer(const std::string& name, const std::string& part = "") {
        return std::string(kRight) + "BG/" + name + (part.empty() ? "" : "/" + part);
    }
    // Returns the live record of the branch and adds one first if there is none. The list holds
    // shared pointers, so the reference stays good when the list grows later.
    static UserAntInfo& Ants(int branch = 1) {
        auto ants = StoreOf<UserAllAntData>().GetInfo(1);
        UserAntInfo* a = ants->GetAntInfoByBanchId(branch);
        if (!a) {
            ants->UserAntInfo_List.push_back(std::make_shared<UserAntInfo>(1, branch));
            a = ants->UserAntInfo_List.back().get();
        }
        return *a;
    }
    // Map 1, branch 1 with `rooms` open rooms and the next one being dug.
    void Digging(int rooms) {
        // Rooms are numbered from 1 without gaps, so the job below gets the next number:
        // Digging(3) opens rooms 1 to 3 and puts the dig on room 4.
        for (int r = 1; r <= rooms; ++r) Room(1, r, r);
        auto builds = StoreOf<UserAllBuildData>().GetInfo(1);
        auto job = std::make_shared<UserBuildInfo>();
        job->MapId = 1;
        job->BranchId = 1;
        job->HouseId = rooms + 1;
        job->NumHouseId = rooms + 1;
        job->BuildType = BuildType::BT_DigPause;
        builds->UserBuildInfo_List.push_back(job);
        // DigTime() dereferences this record without a check, so it has to exist before Dig() is
        // called; one that is already there keeps its count.
        if (!builds->GetUserBuildTime(1)) builds->UserBuildTime_List.push_back(std::make_shared<UserBuildTime>(1, 1));
    }
    static UserBuildTime& DigTime() { return *StoreOf<UserAllBuildData>().GetInfo(1)->GetUserBuildTime(1); }
    // The branch digs for `seconds`: its counter grows one a second, as the build manager's tick.
    void Dig(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            // The counter goes up before the second is run, so the menu sees the new value within
            // that same second.
            ++DigTime().DigTime_SuperAnt;
            Run(1.0f);
        }
    }
};

TEST_F(RightMenuTest, TheSpeedUpOfferSlidesInCountsItsDisplayTimeAndGoesUntapped) {
    StartScene();
    ASSERT_NE(OpenRight(), nullptr);
    EXPECT_FALSE(Shown(Offer("Speed")));
    const int shown = Param("speed_ants1_disapper_time");
    // The steps below stop half a second before and after the end of the display time, which needs
    // a time longer than the first second already run.
    ASSERT_GT(shown, 2);
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::RightMenuViewSpeedShowMsg));
    Frames(2);
    ASSERT_TRUE(Shown(Offer("Speed")));
    // The label gives whole minutes, rounded up: 60 seconds make (60 + 59) / 60 = 1, and 90
    // seconds make 149 / 60 = 2.
    EXPECT_EQ(TextAt(Offer("Speed", "Text")),
              "+" + std::to_string((Param("speed_ants1_interval_time") + 59) / 60) + "min");
    EXPECT_EQ(EventCount("Antspeedup_" + std::to_string(Param("speed_ants1_interval_time")) + "_popup"), 1u);
    // FillAt returns -1 when there is no image at the path, so a missing bar fails here too.
    EXPECT_NEAR(FillAt(Offer("Speed", "Time/Value")), 1.0f, 1e-4f);
    Run(1.0f);
    EXPECT_NEAR(FillAt(Offer("Speed", "Time/Value")), 1.0f - 1.0f / shown, 1e-4f);
    // With the second above this comes to the display time less 0.5 s, so the offer must still be
    // there; the next second takes it 0.5 s past the end.
    Run(static_cast<float>(shown) - 1.5f);
    EXPECT_TRUE(Shown(Offer("Speed")));
    Run(1.0f);
    EXPECT_FALSE(Shown(Offer("Speed")));
    ASSERT_NE(GuideManager::Instance(), nullptr);
    // An offer that runs out untapped skips guide -101, and the whole list is compared, so a
    // second skip would fail as well.
    EXPECT_EQ(GuideManager::Instance()->skippedGuides, std::vector<int>{-101});
}

TEST_F(RightMenuTest, ATappedSpeedUpAsksTheAntsCountsDownAndEndsOnlyWithItsOwnBranch) {
    StartScene();
    ASSERT_NE(OpenRight(), nullptr);
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::RightMenuViewSpeedShowMsg));
    Frames(2);
    ASSERT_TRUE(Click(Offer("Speed")));
    const int seconds = Param("speed_ants1_interval_time");
    ASSERT_EQ(calls->Of(GameMessageDefine::Active_Ant_Add_Speed_Msg).size(), 1u);
    // The request carries the branch in arg1 and the length of the speed-up in seconds in arg2.
    EXPECT_EQ(calls->Of(GameMessageDefine::Active_Ant_Add_Speed_Msg)[0].arg1, 1);
    EXPECT_EQ(calls->Of(GameMessageDefine::Active_Ant_Add_Speed_Msg)[0].arg2, seconds);
    EXPECT_EQ(EventCount("Antspeedup_" + std::to_string(seconds) + "_clicktoget"), 1u);
    // Taken: it stays, no longer tappable, and its effect counts down.
    ASSERT_TRUE(Click(Offer("Speed")));
    // The second click lands on the button, yet the count of requests must stay at one.
    EXPECT_EQ(calls->Of(GameMessageDefine::Active_Ant_Add_Speed_Msg).size(), 1u);
    EXPECT_NEAR(FillAt(Offer("Speed", "Value/Value")), 1.0f, 1e-4f);
    Run(2.0f);
    // This bar is measured against the length of the speed-up, not the offer's display time: two
    // seconds into 60 would leave 1 - 2/60, about 0.967.
    EXPECT_NEAR(FillAt(Offer("Speed", "Value/Value")), 1.0f - 2.0f / seconds, 1e-3f);
    // Another branch's speed-up ending leaves this one be.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Ant_Add_Speed_Buf_Over_Msg, 2));
    EXPECT_TRUE(Shown(Offer("Speed")));
    // The message names the branch whose speed-up is over; only a match with the menu's branch
    // closes the button, and it does so at once, without a frame in between.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Ant_Add_Speed_Buf_Over_Msg, 1));
    EXPECT_FALSE(Shown(Offer("Speed")));
}

TEST_F(RightMenuTest, ShownAgainTheMenuRestartsARunningSpeedUpFromItsRecordWithoutQueueingTheShop) {
    StartScene();
    UserAntInfo& a = Ants();
    // The record is filled before the menu opens, as if the speed-up had been started earlier.
    a.IsActiveAddSpeed = true;
    a.AddSpeedStartTime = GameNow();
    a.AddSpeedEndTime = GameNow() + 30;
    const int seconds = Param("speed_ants1_interval_time");
    TesselEngine::GameObject* v = OpenRight();
    ASSERT_NE(v, nullptr);
    // Shown again to read the record, the menu starts from what is left of the 30 s.
    auto left = [&] { return static_cast<float>(a.AddSpeedEndTime - GameNow()); };
    ASSERT_TRUE(Shown(Offer("Speed")));
    // The fill is the time left over the full length of a speed-up, not over the 30 s set above;
    // with a length of 60 s it would start near 0.5.
    EXPECT_NEAR(FillAt(Offer("Speed", "Value/Value")), left() / seconds, 0.5f / seconds);
    Hide(v);
    Run(5.0f);
    UIManager::Instance()->ShowView(v);
    Frames(2);
    ASSERT_TRUE(Shown(Offer("Speed")));
    const float shown = left();
    // Hide() runs one second and the wait five, so about 24 of the 30 seconds are left: the
    // speed-up went on while the menu was closed.
    EXPECT_LT(shown, 25.0f);
    // The clock counts whole seconds, so the bar may be off by up to one of them.
    EXPECT_NEAR(FillAt(Offer("Speed", "Value/Value")), shown / seconds, 1.0f / seconds);
    Run(3.0f);
    EXPECT_LT(FillAt(Offer("Speed", "Value/Value")), shown / seconds);
}

TEST_F(RightMenuTest, AnOpenGiftPackIsQueuedOnceAndItsButtonCountsDown) {
    StartScene();
    Room(1, 1, 1);
    Room(1, 2, 2);
    TesselEngine::GameObject* v = OpenRight();
    ASSERT_NE(v, nullptr);
    // Counts the queued requests for the shop. The pointer form of any_cast gives null for a
    // payload of another type, so other requests are passed over instead of throwing.
    auto shops = [&] {
        size_t n = 0;
        for (const auto& p : recorder->Of(GameMessageDefine::Add_Pop_View_To_Show_Msg))
            if (const auto* info = std::any_cast<PopViewInfoPtr>(&p.obj); info && (*info)->ViewName == "ShopView") ++n;
        return n;
    };
    EXPECT_EQ(shops(), 1u);
    EXPECT_EQ(
        std::any_cast<ShopGiftType>(PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::SHOP_VIEW_INFO)->at("GiftType")),
        ShopGiftType::libaoC);
    ASSERT_TRUE(Shown(std::string(kRight) + "BG/Gift"));
    const std::string first = TextAt(std::string(kRight) + "BG/Gift/Time/Text");
    // The countdown starts just below 24 hours, so the first text has 23 in the hours.
    EXPECT_EQ(first.substr(0, 3), "23:");
    Run(1.0f);
    EXPECT_NE(TextAt(std::string(kRight) + "BG/Gift/Time/Text"), first);
    Hide(v);
    UIManager::Instance()->ShowView(v);
    Run(1.0f);
    // Closing and showing the menu again must not queue the offer a second time.
    EXPECT_EQ(shops(), 1u);
    // The queue shows the offer; declined, the gift button asks for it again.
    ASSERT_TRUE(driver->WaitForView("ShopView(Clone)", 3.0f));
    Run(1.0f);
    ASSERT_TRUE(Click(std::string(kCenter) + "ShopView(Clone)/BG/GiftPanel/BG/Exit"));
    Run(1.0f);
    ASSERT_TRUE(Click(std::string(kRight) + "BG/Gift"));
    EXPECT_EQ(shops(), 2u);
}

// Whole days are dropped and a negative time counts as zero: 90060 s is one day, one hour and one
// minute, so the text is "01:01:00".
TEST_F(RightMenuTest, TheGiftCountdownShowsTheHoursOfTheDay) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{90060, "01:01:00"}, {59, "00:00:59"}, {0, "00:00:00"}, {-5, "00:00:00"}, {86399, "23:59:59"}};
    for (const auto& c : cases) EXPECT_EQ(RightMenuView::GiftTimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(RightMenuTest, SpecialAntOffersComeInTurnAfterTheBranchHasDugAndBringTheAntsForAnAd) {
    InstallAds();
    StartScene();
    // The dig is on the fourth room, which decides the effect times expected below: 40 s for the
    // super ants and 70 s for the ant team.
    Digging(3);
    ASSERT_TRUE(WaitAdReady());
    ASSERT_NE(OpenRight(), nullptr);
    // The starter pack the open rooms offer is declined first.
    ASSERT_TRUE(driver->WaitForView("ShopView(Clone)", 3.0f));
    Run(1.0f);
    ASSERT_TRUE(Click(std::string(kCenter) + "ShopView(Clone)/BG/GiftPanel/BG/Exit"));
    Run(1.0f);
    EXPECT_FALSE(Shown(Offer("AntTeam")));
    EXPECT_FALSE(Shown(Offer("SuperAnt")));
    // Time without digging does not count.
    Run(5.0f);
    EXPECT_TRUE(calls->Of(GameMessageDefine::RightMenuViewSuperShowMsg).empty());
    // The first offer after a start is the super ants, once the branch has dug the ant team's wait.
    Dig(Param("super_ants1_show_time") + 1);
    ASSERT_EQ(calls->Of(GameMessageDefine::RightMenuViewSuperShowMsg).size(), 1u);
    ASSERT_TRUE(Shown(Offer("SuperAnt")));
    // The "Not" cover is seen only while no ad is ready.
    EXPECT_FALSE(Shown(Offer("SuperAnt", "Not")));
    const std::string room = "1_1_40";  // the fourth room's super ants
    EXPECT_EQ(TextAt(Offer("SuperAnt", "Text")), "+40s");
    EXPECT_EQ(EventCount("Antscar_" + room + "_popup"), 1u);
    ASSERT_TRUE(Click(Offer("SuperAnt")));
    EXPECT_EQ(EventCount("Antscar_" + room + "_click"), 1u);
    // The ants are asked for only after the ad has played, so the test steps until the request
    // turns up, for 15 s at most.
    ASSERT_TRUE(
        driver->StepUntil([&] { return !calls->Of(GameMessageDefine::Appera_Special_Type_Ant_N).empty(); }, 15.0f));
    const PlayerprefsDic call =
        std::any_cast<PlayerprefsDic>(calls->Of(GameMessageDefine::Appera_Special_Type_Ant_N)[0].obj);
    EXPECT_EQ(std::any_cast<AntType>(call.at("ANT_TYPE")), AntType::SuperAnt);
    // The number of ants comes from the parameter table. any_cast needs the exact type, so a value
    // stored as anything but int would throw.
    EXPECT_EQ(std::any_cast<int>(call.at("ANT_NUM")), Param("super_ants2_num"));
    EXPECT_EQ(std::any_cast<int>(call.at("DIG_ONCE_NUM")), 12);
    EXPECT_EQ(std::any_cast<int>(call.at("EFFECT_TIME")), 40);
    EXPECT_EQ(std::any_cast<int>(call.at("SOURCE_TYPE")), 0);
    EXPECT_EQ(calls->Of(GameMessageDefine::Appera_Special_Type_Ant_N)[0].arg1, 1);
    EXPECT_EQ(EventCount("Antscar_" + room + "_Ads_mpression"), 1u);
    EXPECT_EQ(EventCount("Antscar_" + room + "_Adstoget"), 1u);
    // The car's button stays, no longer tappable, while the ants visit (another branch's departure
    // leaves it); their own departure, once their time is up, closes it.
    Run(5.0f);
    EXPECT_TRUE(Shown(Offer("SuperAnt")));
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Right_Menu_View_Super_Close_Msg, 2));
    EXPECT_TRUE(Shown(Offer("SuperAnt")));
    // The limit is the visit's length plus two minutes, which leaves the ants time to walk off
    // before the button closes.
    ASSERT_TRUE(driver->StepUntil([&] { return !Shown(Offer("SuperAnt")); },
                                  static_cast<float>(Param("super_ants2_interval_time")) + 120.0f));
    // Then the ant team, after the super ants' wait of digging; untapped it goes and the wait restarts.
    EXPECT_EQ(DigTime().DigTime_SuperAnt, 0);
    Dig(Param("super_ants2_show_time") + 1);
    ASSERT_TRUE(Shown(Offer("AntTeam")));
    EXPECT_EQ(TextAt(Offer("AntTeam", "Text")), "+70s");
    EXPECT_EQ(EventCount("Antsufo_1_1_70_popup"), 1u);
    // A value well above zero is put in by hand, so the zero read below shows that the departing
    // offer reset the counter.
    DigTime().DigTime_SuperAnt = 500;
    Run(static_cast<float>(Param("super_ants1_interval_time")) + 1.0f);
    EXPECT_FALSE(Shown(Offer("AntTeam")));
    EXPECT_EQ(DigTime().DigTime_SuperAnt, 0);
    // Still the one request from the super ants: the untapped ant team brought nothing.
    EXPECT_EQ(calls->Of(GameMessageDefine::Appera_Special_Type_Ant_N).size(), 1u);
}

TEST_F(RightMenuTest, TheTutorialsOfferIsTheAntTeamWhoseCountdownEndsItsEffect) {
    InstallAds();
    StartScene();
    Digging(2);  // two rooms: no offer cycle of its own
    ASSERT_TRUE(WaitAdReady());
    ASSERT_NE(OpenRight(), nullptr);
    Dig(Param("super_ants1_show_time") + 5);
    EXPECT_TRUE(calls->Of(GameMessageDefine::RightMenuViewSuperShowMsg).empty());
    // The main screen starts guides of its own: only the ones the menu starts count here.
    const size_t guidesBefore = GuideManager::Instance()->startedGuides.size();
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::RightMenuViewSuperShowMsg, 2));  // another branch
    EXPECT_FALSE(Shown(Offer("AntTeam")));
    // Without a payload naming the ant type, the message brings up the ant team.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::RightMenuViewSuperShowMsg, 1));
    Frames(2);
    ASSERT_TRUE(Shown(Offer("AntTeam")));
    const std::vector<int>& started = GuideManager::Instance()->startedGuides;
    // `started` refers to the live list; the min keeps the start of the range within it should the
    // list have become shorter.
    EXPECT_EQ(std::vector<int>(started.begin() + static_cast<std::ptrdiff_t>(std::min(guidesBefore, started.size())),
                               started.end()),
              std::vector<int>{-101});
    ASSERT_TRUE(Click(Offer("AntTeam")));
    ASSERT_TRUE(
        driver->StepUntil([&] { return !calls->Of(GameMessageDefine::Appera_Special_Type_Ant_N).empty(); }, 15.0f));
    const PlayerprefsDic call =
        std::any_cast<PlayerprefsDic>(calls->Of(GameMessageDefine::Appera_Special_Type_Ant_N)[0].obj);
    EXPECT_EQ(std::any_cast<AntType>(call.at("ANT_TYPE")), AntType::AntTeam);
    EXPECT_EQ(std::any_cast<int>(call.at("DIG_ONCE_NUM")), 1);
    // Here the dig is on the third room and the effect lasts 60 s, ten less than in the fourth.
    EXPECT_EQ(std::any_cast<int>(call.at("EFFECT_TIME")), 60);
    EXPECT_NEAR(FillAt(Offer("AntTeam", "Value/Value")), 1.0f, 1e-4f);
    // Half of the 60 s gives a fill of 0.5, with 3 s of tolerance; the 31 s after that end at 61
    // s, just past the effect's end.
    Run(30.0f);
    EXPECT_NEAR(FillAt(Offer("AntTeam", "Value/Value")), 0.5f, 0.05f);
    Run(31.0f);
    EXPECT_FALSE(Shown(Offer("AntTeam")));
}

TEST_F(RightMenuTest, WithoutAReadyAdAnOfferAnswersWithTheToastAndStays) {
    InstallAds(DesktopAdMode::Never);
    StartScene();
    Digging(3);
    ASSERT_NE(OpenRight(), nullptr);
    // The payload names the ant type, so the offer appears without any digging.
    ResSpend::Post(
        MessageFactory::CreateMessage(GameMessageDefine::RightMenuViewSuperShowMsg, 1, std::any(AntType::AntTeam)));
    Frames(2);
    ASSERT_TRUE(Shown(Offer("AntTeam")));
    EXPECT_TRUE(Shown(Offer("AntTeam", "Not")));
    ASSERT_TRUE(Click(Offer("AntTeam")));
    Run(1.0f);
    EXPECT_TRUE(Shown(Offer("AntTeam")));
    // With no ad to watch, the tap must neither bring ants nor log a click, and the offer remains.
    EXPECT_TRUE(calls->Of(GameMessageDefine::Appera_Special_Type_Ant_N).empty());
    EXPECT_EQ(EventCount("Antsufo_1_1_70_click"), 0u);
}

TEST_F(RightMenuTest, ABranchSwitchShowsARunningSpecialAntFromItsRecord) {
    StartScene();
    Digging(3);
    auto s = std::make_shared<SpecialAntInfo>();
    s->AntType = AntType::SuperAnt;
    s->TotalEffectTime = 40;
    s->StartTime = GameNow();
    // Half of the 40 s is left, yet the label must show the total effect time, "+40s", and not the
    // remaining 20.
    s->EndTime = GameNow() + 20;
    Ants().SpecialAntInfo_List.push_back(s);
    ASSERT_NE(OpenRight(), nullptr);
    ASSERT_TRUE(Shown(Offer("SuperAnt")));
    EXPECT_EQ(TextAt(Offer("SuperAnt", "Text")), "+40s");
    ASSERT_TRUE(Click(Offer("SuperAnt")));  // running: no tap action
    EXPECT_TRUE(calls->Of(GameMessageDefine::Appera_Special_Type_Ant_N).empty());
}

}  // namespace
}  // namespace side_test
