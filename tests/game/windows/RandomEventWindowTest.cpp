// The random-event window on the real game scene, driven by presses on its buttons: the story with
// the amount, the good or bad picture, Cancel and the close button taking the plain result, the ad
// button paying five times a good event or letting the player off a bad one (and only toasting
// while no ad is ready); every close tells the pop-up queue once and starts the scheduler's next
// countdown. Then two game hours of a colony whose player closes every event: they keep coming.
#include <algorithm>
#include <any>
#include <cstdio>
#include <random>
#include <string>

#include "WindowFixture.h"
#include "data/records/UserInfo.h"
#include "data/stores/UserData.h"
#include "data/tables/RandomEventBaseInfos.h"
#include "data/tables/RandomEventData.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "windows/reward/RandomEventControl.h"
#include "windows/reward/RandomEventView.h"
#include "world/common/ResSpend.h"
#include "world/RandomEventManager.h"

namespace windows_test {
namespace {

constexpr const char* kEvent = "UIRoot/UIManager/Container/Center/RandomEventView(Clone)/BG/";

// Two game hours; a sanitizer build plays half an hour of the same.
#if defined(__SANITIZE_ADDRESS__)
constexpr float kPlaySeconds = 1800.0f;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr float kPlaySeconds = 1800.0f;
#else
constexpr float kPlaySeconds = 7200.0f;
#endif
#else
constexpr float kPlaySeconds = 7200.0f;
#endif

class EventRecorder : public game_test::MessageRecorder {
public:
    using D = GameMessageDefine;
    EventRecorder()
        : MessageRecorder("windows_test+EventRecorder", {D::Close_Pop_View_Msg, D::Close_Random_Event_View_Msg,
                                                         D::Update_User_Res_Gold, D::Add_Pop_View_To_Show_Msg}) {}
};

class RandomEventWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        auto user = StoreOf<UserData>().GetInfo(-1);
        user->antlibao3 = false;  // the starter packs the rooms offer stay away
        user->antlibao4 = false;
        RandomEventManager::SetReseedFromClock(false);
        evRec = std::make_shared<EventRecorder>();
        gameMain->bindToMessage(evRec);
    }
    void TearDown() override {
        RandomEventManager::SetRandomSource({});
        WindowTest::TearDown();
    }
    static RandomEventBaseInfo Event(int id) {
        const auto* row = ModelDataRoot::Instance().GetData<RandomEventData>().GetRandomEventBaseInfo(id, 1);
        EXPECT_NE(row, nullptr) << id;
        return row ? *row : RandomEventBaseInfo{};
    }
    // Queues the event as the scheduler does and waits for its window.
    void Show(const RandomEventBaseInfo& row) {
        ASSERT_TRUE(Queue(PopViewPriority::PVP_RandomEventViewView, "RandomEventView", PlayerprefsStr::RANDOM_EVENT_INFO,
                          PlayerprefsDic{{"RandomEventBaseInfo", std::make_shared<RandomEventBaseInfo>(row)}}));
        ASSERT_TRUE(driver->WaitForView("RandomEventView(Clone)", 5.0f));
        Run(1.0f);  // its enter animation
    }
    static bool WindowUp() { return Shown(std::string(kEvent) + "OK"); }
    static RandomEventControl* Control() {
        auto* g = TesselEngine::GameObject::Find("RandomEventView(Clone)");
        auto* v = g ? g->GetComponent<RandomEventView>() : nullptr;
        return v ? dynamic_cast<RandomEventControl*>(v->GetViewControl()) : nullptr;
    }
    static IdleNum Rent() { return Houses().GetAllHouseRentGold(); }
    // The other pop-ups a colony meets (chests, new guests, offers), closed by their own buttons.
    bool CloseOthers() {
        static const char* const closers[] = {"BG/Cancel", "BG/Exit", "AnimGo/Btn_Close", "AnimGo/Btn_Ok",
                                              "Pos/BG/Exit", "BG/Btn_Ok", "BG/OK", "BG/GiftPanel/BG/Exit",
                                              "BG/BG/Exit"};
        TesselEngine::GameObject* center = TesselEngine::GameObject::Find("UIRoot/UIManager/Container/Center");
        if (!center) return false;
        for (int i = center->transform()->childCount() - 1; i >= 0; --i) {
            TesselEngine::GameObject* v = center->transform()->GetChild(i)->gameObject();
            if (!v->activeInHierarchy() || v->name() == "MainView(Clone)" || v->name() == "RandomEventView(Clone)")
                continue;
            for (const char* c : closers)
                if (Shown(std::string(kCenter) + v->name() + "/" + c)) {
                    Run(1.0f);
                    Click(std::string(kCenter) + v->name() + "/" + c);
                    Run(1.0f);
                    return true;
                }
        }
        return false;
    }
    size_t Closes() const { return evRec->Count(GameMessageDefine::Close_Random_Event_View_Msg); }
    size_t QueueCloses() const { return evRec->Count(GameMessageDefine::Close_Pop_View_Msg); }
    // The story as the window should write it, with the amount in the event's colour.
    static std::string Story(const RandomEventBaseInfo& row, const IdleNum& amount) {
        std::string s = Text(std::stoi(row.Info));
        const std::string colour = row.IsReward ? "#48D830" : "#FF0000";
        s.replace(s.find("{0}"), 3, "<color=" + colour + ">" + amount.ToString() + "</color>");
        return "\t" + s;
    }

    std::shared_ptr<EventRecorder> evRec;
};

TEST_F(RandomEventWindowTest, AGoodEventTellsItsStoryAndItsPlainChoicePaysOnce) {
    StartScene();
    Room(1, 1, 1);
    // Either plain road: the Cancel button under the ad button, and the close button.
    for (const char* button : {"Cancel", "Exit"}) {
        SCOPED_TRACE(button);
        SetGold(IdleNum(100));
        const RandomEventBaseInfo row = Event(1);
        ASSERT_TRUE(row.IsReward);
        const IdleNum pays = Rent() * row.RewardValue + IdleNum(20);
        const size_t closes = Closes(), queueCloses = QueueCloses();
        Show(row);
        EXPECT_TRUE(Shown(std::string(kEvent) + "Icon/Buff"));
        EXPECT_FALSE(Shown(std::string(kEvent) + "Icon/Debuff"));
        EXPECT_TRUE(Shown(std::string(kEvent) + "Icon/Text"));
        EXPECT_EQ(TextAt(std::string(kEvent) + "Info"), Story(row, pays));
        EXPECT_EQ(TextAt(std::string(kEvent) + "OK/Text"), Text(LanguageDefine::RandomEventBuffOK));
        EXPECT_EQ(TextAt(std::string(kEvent) + "Cancel"), Text(LanguageDefine::RandomEventBuffCancel));
        EXPECT_EQ(EventCount("random_1_Popup"), 1u);
        EXPECT_EQ(Gold(), IdleNum(100)) << "nothing is paid before the choice";

        ASSERT_TRUE(Click(std::string(kEvent) + button));
        EXPECT_EQ(Gold(), IdleNum(100) + pays);
        Click(std::string(kEvent) + "Cancel");  // during the leave animation: nothing more
        Run(1.0f);
        EXPECT_FALSE(WindowUp());
        EXPECT_EQ(Gold(), IdleNum(100) + pays);
        EXPECT_EQ(Closes(), closes + 1);
        EXPECT_EQ(QueueCloses(), queueCloses + 1);
        EXPECT_EQ(EventCount("random_1_close"), 1u);
        EXPECT_TRUE(WaitQueueIdle());
        events.clear();
    }
}

TEST_F(RandomEventWindowTest, ABadEventTakesItsCappedShareOnCancelAndNothingAfterAnAd) {
    InstallAds();
    StartScene();
    Room(1, 1, 1);
    ASSERT_TRUE(WaitAdReady());
    const RandomEventBaseInfo row = Event(5);
    ASSERT_FALSE(row.IsReward);
    // Rich: the cap (rent times its limit) is less than the share of the gold.
    const IdleNum rich = Rent() * 1000;
    // The plain road pays up.
    SetGold(rich);
    const IdleNum takes = Rent() * row.TopLimited;
    ASSERT_LT(takes, rich * row.RewardValue);
    Show(row);
    EXPECT_TRUE(Shown(std::string(kEvent) + "Icon/Debuff"));
    EXPECT_FALSE(Shown(std::string(kEvent) + "Icon/Buff"));
    EXPECT_EQ(TextAt(std::string(kEvent) + "Info"), Story(row, takes));
    EXPECT_EQ(TextAt(std::string(kEvent) + "OK/Text"), Text(LanguageDefine::RandomEventDebuffOK));
    EXPECT_EQ(TextAt(std::string(kEvent) + "Cancel"), Text(LanguageDefine::RandomEventDebuffCancel));
    ASSERT_TRUE(Click(std::string(kEvent) + "Cancel"));
    EXPECT_EQ(Gold(), rich - takes);
    Run(1.0f);
    ASSERT_TRUE(WaitQueueIdle());

    // The ad road lets the player off.
    SetGold(rich);
    const size_t closes = Closes();
    Show(Event(4));
    ASSERT_TRUE(Click(std::string(kEvent) + "OK"));
    EXPECT_EQ(EventCount("random_0_Ads_click"), 1u);
    ASSERT_TRUE(driver->StepUntil([&] { return Closes() == closes + 1; }, 15.0f)) << "the ad ends, the window closes";
    Run(1.0f);
    EXPECT_FALSE(WindowUp());
    EXPECT_EQ(Gold(), rich);
    EXPECT_EQ(EventCount("random_0_Ads_mpression"), 0u);
}

TEST_F(RandomEventWindowTest, AGoodEventsAdPaysFiveTimesAndWithoutAReadyAdOnlyToasts) {
    StartScene();
    Room(1, 1, 1);
    SetGold(IdleNum::zero);
    const RandomEventBaseInfo row = Event(2);
    const IdleNum pays = Rent() * row.RewardValue + IdleNum(20);
    // No ad service at all: the ad button is tinted off, a press only toasts.
    Show(row);
    auto* view = TesselEngine::GameObject::Find("RandomEventView(Clone)")->GetComponent<RandomEventView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->OkShowsReady());
    ASSERT_TRUE(Click(std::string(kEvent) + "OK"));
    Run(0.5f);
    EXPECT_TRUE(WindowUp());
    EXPECT_EQ(Gold(), IdleNum::zero);
    EXPECT_EQ(EventCount("random_1_Ads_click"), 1u);
    ASSERT_TRUE(Click(std::string(kEvent) + "Cancel"));
    Run(1.0f);
    ASSERT_TRUE(WaitQueueIdle());
    EXPECT_EQ(Gold(), pays);

    // With ads: the tint follows the readiness, and a watched ad pays five times (not six).
    InstallAds();
    ASSERT_TRUE(WaitAdReady());
    SetGold(IdleNum::zero);
    Show(row);
    Run(1.5f);  // the readiness poll
    view = TesselEngine::GameObject::Find("RandomEventView(Clone)")->GetComponent<RandomEventView>();
    EXPECT_TRUE(view->OkShowsReady());
    const size_t closes = Closes();
    ASSERT_TRUE(Click(std::string(kEvent) + "OK"));
    ASSERT_TRUE(driver->StepUntil([&] { return Closes() == closes + 1; }, 15.0f));
    EXPECT_EQ(Gold(), pays * 5);
    EXPECT_EQ(EventCount("random_1_Ads_mpression"), 1u);
    Run(1.0f);
    EXPECT_FALSE(WindowUp());
}

TEST_F(RandomEventWindowTest, AMissingEventClosesTheWindowAtOnceAndMovesTheQueueOn) {
    StartScene();
    SetGold(IdleNum(50));
    ASSERT_TRUE(Queue(PopViewPriority::PVP_RandomEventViewView, "RandomEventView", PlayerprefsStr::RANDOM_EVENT_INFO,
                      PlayerprefsDic{{"Other", 1}}));
    ASSERT_TRUE(driver->StepUntil([&] { return Closes() == 1; }, 5.0f));
    Run(1.0f);
    EXPECT_FALSE(WindowUp());
    EXPECT_EQ(Gold(), IdleNum(50));
    EXPECT_EQ(QueueCloses(), 1u);
    EXPECT_TRUE(WaitQueueIdle());
}

// The scheduler and the window together, as a player meets them: the first finished room starts
// the countdown, each event's window is closed by one of its buttons in turn, and its close starts
// the next countdown: over two game hours the events keep coming (at most 420 s apart, plus the
// time the player takes). The other pop-ups of the colony are closed as they come.
TEST_F(RandomEventWindowTest, OverTwoGameHoursEveryClosedEventBringsTheNextOne) {
    // A seeded draw of its own: the events and their waits do not depend on what else drew
    // from the engine's generator, so both builds meet the same good and bad events.
    std::mt19937 gen(20261230u);
    RandomEventManager::SetRandomSource(
        [&gen](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(gen); });
    InstallAds();
    StartScene();
    for (int r = 1; r <= 3; ++r) Room(1, r, r);
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::End_Build_House, 1, 3));
    auto* rem = TesselEngine::Object::FindObjectOfType<RandomEventManager>();
    ASSERT_NE(rem, nullptr);
    ASSERT_TRUE(rem->isCountingDown());
    const char* const roads[] = {"Cancel", "Exit", "OK"};
    int shown = 0, good = 0, bad = 0;
    const double start = engine->time();
    double lastShown = start;
    double longestGap = 0.0;
    while (engine->time() - start < kPlaySeconds) {
        Run(1.0f, 0.25f);
        if (!WindowUp()) {
            CloseOthers();
            continue;
        }
        RandomEventControl* c = Control();
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->randomEventBaseInfo);
        (c->randomEventBaseInfo->IsReward ? good : bad) += 1;
        longestGap = std::max(longestGap, engine->time() - lastShown);
        lastShown = engine->time();
        SetGold(IdleNum(1000000));
        const size_t closes = Closes();
        Run(1.0f);  // its enter animation; the ad is ready by now
        ASSERT_TRUE(Click(std::string(kEvent) + roads[shown % 3]));
        ++shown;
        ASSERT_TRUE(driver->StepUntil([&] { return Closes() == closes + 1; }, 15.0f)) << "event " << shown;
        Run(1.0f);
        EXPECT_FALSE(WindowUp());
    }
    std::printf("random events shown in %.0f game seconds: %d (%d good, %d bad), longest wait %.0f s\n",
                static_cast<double>(kPlaySeconds), shown, good, bad, longestGap);
    EXPECT_GE(shown, static_cast<int>(kPlaySeconds / 435.0f))
        << "one event at most every 420 s plus the player's few seconds";
    EXPECT_GT(good, 0);
    EXPECT_GT(bad, 0) << "three open rooms: bad events may come too";
    EXPECT_LE(longestGap, 435.0);
    EXPECT_EQ(Closes(), static_cast<size_t>(shown)) << "each window told the scheduler once";
}

}  // namespace
}  // namespace windows_test
