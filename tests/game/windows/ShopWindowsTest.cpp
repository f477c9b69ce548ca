// The shop windows in the real game scene, pressed as a player presses them: the shop page's daily
// diamonds (free, waits, ads, the refill at noon), gold packs for diamonds, gift and diamond packs
// and its sections; the gift pack window's daily and special packs; the stage gift's countdown,
// paging and grant. Packs are granted on press; the price labels only label.
#include <chrono>

#include "WindowFixture.h"
#include "core/app/GameGlobal.h"
#include "core/time/DateTimeTool.h"
#include "core/time/GameClock.h"
#include "data/records/UserAllShopInfo.h"
#include "data/records/UserBackPackInfo.h"
#include "data/records/UserDateText.h"
#include "data/records/UserInfo.h"
#include "data/records/UserPropInfo.h"
#include "data/records/UserShopBuyInfo.h"
#include "data/records/UserStageGiftInfo.h"
#include "data/stores/UserBackPackData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserShopBuyData.h"
#include "data/stores/UserShopData.h"
#include "data/tables/ShopData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "windows/shop/ShopGiftType.h"
#include "windows/shop/ShopSceneControl.h"
#include "windows/shop/ShopSceneType.h"
#include "windows/shop/ShopSceneView.h"
#include "world/prop/PropManager.h"

namespace windows_test {
namespace {

using D = GameMessageDefine;

// The paths run from the UI root and end in a slash, so that a child's name can be appended
// directly. A helper that needs the object itself has to cut that slash off first.
constexpr const char* kShop = "UIRoot/UIManager/Container/Center/ShopSceneView(Clone)/BG/";
constexpr const char* kList = "UIRoot/UIManager/Container/Center/ShopSceneView(Clone)/BG/Scroll/go_Grid/";
// This one has no trailing slash because it names the daily button itself, which is pressed and
// tested for being interactable. Its children are reached by adding "/Free", "/Ad" or "/Wait".
constexpr const char* kDaily =
    "UIRoot/UIManager/Container/Center/ShopSceneView(Clone)/BG/Scroll/go_Grid/go_Daily/btn_DailyReceive";
constexpr const char* kGift = "UIRoot/UIManager/Container/Center/ShopView(Clone)/BG/";
constexpr const char* kStage = "UIRoot/UIManager/Container/Center/StageGiftView(Clone)/BG/";

// A second recorder beside the fixture's rec, for the shop's own messages and the two about the
// resource bar's layer. Tests read how often each one came, and the object sent with the layer
// change.
class Heard : public game_test::MessageRecorder {
public:
    Heard()
        : MessageRecorder("windows_test+ShopHeard",
                          {D::Update_User_All_Shop_Info_Msg, D::Check_Check_Gift_Button,
                           D::Change_Game_Res_View_Layer_Msg, D::Reset_Game_Res_View_Layer_Msg}) {}
};

// Joins the stores, the page's control and the pop-up queue for the tests below. A test normally
// sets up offers and user data first, then opens a window, since the window shows what it finds on
// opening.
class ShopWindowsTest : public WindowTest {
protected:
    // PropManager is a singleton that outlives a test, so it is reset before the scene starts and
    // again in TearDown. The recorder is new for each test, which lets every count start from
    // zero.
    void SetUp() override {
        WindowTest::SetUp();
        Nq::Game::Prop::PropManager::Instance()->Reset();
        heard = std::make_shared<Heard>();
        gameMain->bindToMessage(heard);
    }
    void TearDown() override {
        Nq::Game::Prop::PropManager::Instance()->Reset();
        WindowTest::TearDown();
    }
    // Each of these stores is asked for its record under the key -1. The tests ask again after
    // SaveAndNewRun instead of keeping a reference across the restart.
    static UserInfo& User() { return *StoreOf<UserData>().GetInfo(-1); }
    static UserAllShopInfo& Offers() { return *StoreOf<UserShopData>().GetInfo(-1); }
    static UserBackPackInfo& Pack() { return *StoreOf<UserBackPackData>().GetInfo(-1); }
    // Adds up the amounts over all entries of the prop, so it does not matter whether two grants
    // share one entry or make two. A null entry counts as 0, because the null test binds tighter
    // than the conditional.
    static int Owned(int propId) {
        int n = 0;
        for (const auto& p : Pack().UserPropInfos) n += p && p->PropId == propId ? p->PropNum : 0;
        return n;
    }
    // The game clock alone moves on (the engine's own time does not).
    static void JumpGameClock(int seconds) {
        // The jump is relative to the present start time. Deadlines held as game timestamps come
        // nearer by that many seconds, while animations and other engine timers do not advance.
        GameClock::StartAt(GameClock::StartTime() + std::chrono::seconds(seconds));
    }

    // The shop page, opened as its tab opens it, at a section.
    TesselEngine::GameObject* OpenShop(ShopSceneType section) {
        // The section travels through the preferences and must be written before the view opens.
        // The value is stored as the enum itself, not as an int.
        PlayerprefsMg::Set(PlayerprefsStr::SHOP_SCENE_VIEW_INFO, PlayerprefsDic{{"ShopSceneType", section}});
        TesselEngine::GameObject* v = OpenView("Prefab/UI/MainScene", "ShopSceneView");
        Run(1.0f);
        return v;
    }
    // ASSERT macros need a void function, and a failing one returns from this helper only. The
    // test is marked as failed, but its own body continues unless the call is wrapped in
    // ASSERT_NO_FATAL_FAILURE.
    void CloseShop() {
        ASSERT_TRUE(Click(std::string(kShop) + "btn_Exit"));
        Run(1.0f);
        ASSERT_FALSE(Shown("ShopSceneView(Clone)"));
    }
    // Looks the page up by its name on every call and gives null when it is not found, so no
    // pointer is kept from one opening to the next.
    static ShopSceneView* Page() {
        auto* g = TesselEngine::GameObject::Find("ShopSceneView(Clone)");
        return g ? g->GetComponent<ShopSceneView>() : nullptr;
    }
    // The cast is unchecked and relies on the page's control being a ShopSceneControl. Tests use
    // it to call an action directly, past a button that is hidden or not interactable, so that the
    // rule itself is put to the test.
    static ShopSceneControl* PageRules() {
        ShopSceneView* v = Page();
        return v ? static_cast<ShopSceneControl*>(v->GetViewControl()) : nullptr;
    }
    // Drops the final slash of kList to name the grid itself. A missing grid gives -1, which fails
    // both the "scrolled" check (greater than 0) and the "not scrolled" check (equal to 0).
    static float ListY() {
        auto* g = TesselEngine::GameObject::Find(std::string(kList).substr(0, std::string(kList).size() - 1));
        return g ? TesselEngine::RectTransform::From(g->transform())->anchoredPosition().y : -1.0f;
    }
    // A missing object and one without a Button also answer false, so a false result alone does
    // not show that the button is there but disabled.
    static bool Interactable(const std::string& path) {
        auto* g = TesselEngine::GameObject::Find(path);
        auto* b = g ? g->GetComponent<TesselEngine::Button>() : nullptr;
        return b && b->interactable();
    }
    // Compares the whole text with every filled toast slot, so the order in which toasts were
    // raised does not matter.
    static bool Toasted(const std::string& text) {
        for (int i = 0; i < ToastManager::m_Size; ++i)
            if (ToastView* v = ToastManager::Instance()->Slot(i); v && v->ShownText() == text) return true;
        return false;
    }
    // A queued window, shown once its turn comes and its enter animation is over.
    bool QueueShop(ShopGiftType type) {
        // As with the shop page, the payload has to be in place before the request is posted,
        // because the queue may show the window at any step after that.
        PlayerprefsMg::Set(PlayerprefsStr::SHOP_VIEW_INFO, PlayerprefsDic{{"GiftType", type}});
        PopRequest::Post(
            std::make_shared<PopViewInfo>(PopViewPriority::PVP_ShopView, "Prefab/UI/MainScene", "ShopView"));
        // False means that the window did not come up within three seconds, for instance because
        // another one still holds the queue. Callers assert on the result before they press
        // anything.
        if (!driver->WaitForView("ShopView(Clone)", 3.0f)) return false;
        Run(1.0f);
        return true;
    }
    // A stage gift's window, shown when its turn comes (its enter animation still running).
    bool QueueStage(const std::shared_ptr<UserStageGiftInfo>& offer) {
        PlayerprefsDic payload{{"UserStageGiftInfo", offer}};
        // The queue priority is worked out from the gift id: gift 7 gives 10 and gift 9 gives 12.
        // The enum's values have to stay in step with the gift ids for this cast to name the right
        // entry.
        Queue(static_cast<PopViewPriority>(offer->GiftId + 3), "StageGiftView", PlayerprefsStr::STAGE_GIFT_VIEW_INFO,
              payload);
        // No extra second is run here, unlike in QueueShop, so that a test can read the
        // countdown's first value. Tests that press a button run that second themselves.
        return driver->WaitForView("StageGiftView(Clone)", 3.0f);
    }
    // The props received window a grant opened, looked at and closed.
    void CloseGot() {
        // Callers wrap this helper in ASSERT_NO_FATAL_FAILURE, since a props window left open
        // would stand in the way of the steps after it.
        ASSERT_TRUE(driver->WaitForView("GetPropView(Clone)", 1.0f));
        Run(1.0f);
        ASSERT_TRUE(Click("UIRoot/UIManager/Container/Center/GetPropView(Clone)/BG/Exit"));
        Run(1.0f);
        ASSERT_FALSE(Shown("GetPropView(Clone)"));
    }
    // The list and the caller share one object, so a test can later find this very offer by its
    // pointer, even beside another of the same gift. New offers go to the end, and that order is
    // the one paging follows.
    static std::shared_ptr<UserStageGiftInfo> Offer(int giftId, std::int64_t secondsLeft = 3600) {
        auto g = std::make_shared<UserStageGiftInfo>(giftId);
        // The end is a game clock timestamp, so JumpGameClock can make the offer run out. The
        // default leaves an hour, far longer than a test runs.
        g->EndTime = Nq::Tools::DateTimeTool::GetNowTimeStamp() + secondsLeft;
        Offers().UserStageGiftInfoList.push_back(g);
        return g;
    }
    // The result is dereferenced without a check, so the id must exist in the shop table.
    static const GiftBagBaseInfo& Bag(int id) {
        return *ModelDataRoot::Instance().GetData<ShopData>().GetGiftBagBaseInfo(id);
    }
    // The count runs on through the whole test: after a second window it is expected to be 2, not
    // 1 again.
    size_t Closes() const { return rec->Count(GameMessageDefine::Close_Pop_View_Msg); }
    // A copy of the packaged shop with `change` applied.
    void ChangeShop(const std::function<void(json&)>& change) {
        // Reads the packaged file anew on every call, so changes from two calls do not add up and
        // the packaged file itself stays as it was. Call it before StartScene, so that the scene
        // starts with the altered table.
        std::ifstream in(std::filesystem::path(TW_ASSETS_DIR) / "GameData/ShopBaseInfos.json");
        json doc = json::parse(in);
        change(doc);
        WriteTable("ShopBaseInfos", doc);
        Nq::Game::Prop::PropManager::Instance()->Reset();
    }

    std::shared_ptr<Heard> heard;
};

// --- the shop page ---

TEST_F(ShopWindowsTest, TheDailyDiamondsAreFreeOnceThenComeForAnAdAfterEachWait) {
    // The ads are installed before the scene starts, as in the other test that uses them.
    InstallAds();
    StartScene();
    OpenShop(ShopSceneType::Daily);
    EXPECT_GT(ListY(), 0.0f) << "scrolled to the daily entry";
    EXPECT_TRUE(Shown(std::string(kDaily) + "/Free"));
    EXPECT_FALSE(Shown(std::string(kDaily) + "/Ad"));
    // Five claims a day, the free one included: the label reads 5 now, 4 after the free claim, and
    // 3 are left once the ad has paid.
    EXPECT_EQ(TextAt(std::string(kDaily) + "/Txt_Count"), "5");
    EXPECT_EQ(TextAt(std::string(kDaily) + "/Num"), "10");
    ASSERT_TRUE(Click(kDaily));
    EXPECT_EQ(Res().Diamond, 10);
    EXPECT_EQ(EventCount("Shop_Dia_freetoget"), 1u);
    // Checked as an assertion because back() on an empty list is undefined.
    ASSERT_FALSE(rec->Flags(GameMessageDefine::Update_User_Res_Diamond).empty());
    EXPECT_FALSE(rec->Flags(GameMessageDefine::Update_User_Res_Diamond).back()) << "no flight";
    // The wait of five minutes, counted down on the button, which a press does not pass.
    EXPECT_TRUE(Shown(std::string(kDaily) + "/Wait"));
    EXPECT_EQ(TextAt(std::string(kDaily) + "/Wait/Txt_DailyText"), "Refresh in\r\n05:00");
    Run(1.0f);
    EXPECT_EQ(TextAt(std::string(kDaily) + "/Wait/Txt_DailyText"), "Refresh in\r\n04:59");
    EXPECT_FALSE(Interactable(kDaily));
    // Calls the action past the disabled button. The diamonds stay at 10, so the control checks
    // the wait itself and does not rely on the button's state.
    PageRules()->DialyDimondClickAction();
    EXPECT_EQ(Res().Diamond, 10);
    // Five minutes later the page offers the ad.
    JumpGameClock(300);
    CloseShop();
    OpenShop(ShopSceneType::Daily);
    ASSERT_TRUE(Shown(std::string(kDaily) + "/Ad"));
    EXPECT_EQ(TextAt(std::string(kDaily) + "/Txt_Count"), "4");
    // The press needs a loaded ad; without one it would only raise a toast, as the next test
    // shows.
    ASSERT_TRUE(WaitAdReady());
    ASSERT_TRUE(Click(kDaily));
    EXPECT_EQ(EventCount("Shop_Ads_Cilck"), 1u);
    EXPECT_EQ(EventCount("Shop_Ads_Popup"), 1u);
    // The reward comes when the ad has ended, not on the press, so frames are stepped until its
    // event is recorded, for at most 15 seconds.
    ASSERT_TRUE(driver->StepUntil([&] { return EventCount("Shop_Ads_Dia_Adstoget") == 1; }, 15.0f));
    EXPECT_EQ(EventCount("Shop_Ads_impression"), 1u);
    EXPECT_EQ(EventCount("Shop_Ads_Play"), 1u);
    EXPECT_FALSE(PageRules()->IsShowAd);
    EXPECT_EQ(Res().Diamond, 20);
    // "Refresh in" is 10 characters and the line break \r\n adds 2, so the time begins at index
    // 12.
    EXPECT_EQ(TextAt(std::string(kDaily) + "/Wait/Txt_DailyText").substr(12), "10:00") << "the second wait";
    // The claims and the wait are kept across a restart.
    SaveAndNewRun();
    EXPECT_EQ(Res().Diamond, 20);
    EXPECT_EQ(User().curDialyDiomond, 3);
    // The second wait is 600 seconds. The margin of 10 allows for the time that passes between the
    // claim and this check.
    EXPECT_GT(User().nextDialyDiomond, Nq::Tools::DateTimeTool::GetNowTimeStamp() + 590);
}

TEST_F(ShopWindowsTest, WithNoAdReadyThePressSaysSoAndTheNextPressAsksAgain) {
    InstallAds(DesktopAdMode::Never);
    StartScene();
    // Four claims left means that the free one is gone, and the login date of today keeps the
    // day's refill from setting the count back to 5.
    User().curDialyDiomond = 4;
    User().LoginDate = Nq::Game::Data::UserDateText::TodayText();
    OpenShop(ShopSceneType::Daily);
    ASSERT_TRUE(Shown(std::string(kDaily) + "/Ad"));
    // Two rounds, because a first press that left IsShowAd set could block the second one.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        ASSERT_TRUE(Click(kDaily));
        EXPECT_TRUE(Toasted(Text(120)));
        EXPECT_FALSE(PageRules()->IsShowAd) << "nothing waits for an ad that will not come";
        // Gives the first toast time to go, so that the second round does not find the old text
        // and pass on it.
        Run(2.5f);
    }
    // The click event belongs to an ad that can be shown, so two presses without one record
    // nothing.
    EXPECT_EQ(EventCount("Shop_Ads_Cilck"), 0u);
    EXPECT_EQ(Res().Diamond, 0);
}

TEST_F(ShopWindowsTest, AfterTheDaysLastClaimTheEntryWaitsForNoonWhenTheFreeClaimIsTakenAtOnce) {
    StartScene();  // 10:30 on the real clock
    User().LoginDate = "2026-12-25 00:00:00";
    User().curDialyDiomond = 0;
    // Noon today plus 86400 seconds is noon tomorrow. The stored wait is thus still running when
    // the claims come back at noon today, which shows that the refill does not depend on it.
    User().nextDialyDiomond = Nq::Tools::DateTimeTool::GetNowRealDayHourTimeStamp(12) + 86400;
    OpenShop(ShopSceneType::Daily);
    // With no claims left the entry keeps its ad look, but it carries another text and cannot be
    // pressed.
    EXPECT_TRUE(Shown(std::string(kDaily) + "/Ad"));
    EXPECT_FALSE(Interactable(kDaily));
    EXPECT_EQ(TextAt(std::string(kDaily) + "/Ad/Text"), Text(19745));
    // The page is closed before the clock moves from 10:30 to exactly 12:00, so the refill is seen
    // on a new opening and at its very first moment.
    CloseShop();
    // Noon of the same day: the claims are back, and the free one is given on the press.
    now += std::chrono::minutes(90);
    OpenShop(ShopSceneType::Daily);
    ASSERT_TRUE(Shown(std::string(kDaily) + "/Free"));
    EXPECT_EQ(TextAt(std::string(kDaily) + "/Txt_Count"), "5");
    ASSERT_TRUE(Click(kDaily));
    EXPECT_EQ(Res().Diamond, 10);
    // The refill sets 5 and the free claim takes one.
    EXPECT_EQ(User().curDialyDiomond, 4);
}

TEST_F(ShopWindowsTest, AGoldPackCostingAllTheDiamondsIsBoughtAndOneCostingMoreOnlySaysTheyAreShort) {
    StartScene();
    // A room is needed for the rent to be worth something, since the gold of a pack is a multiple
    // of the rent of all houses.
    Room(1, 1, 1);
    GameGlobal::IsShopOpen = true;  // the page shows the plain toast even then
    const IdleNum rent = Houses().GetAllHouseRentGold();
    // Exactly the price of the first pack, the boundary at which the purchase must still go
    // through and leave 0.
    Res().Diamond = 20;
    const IdleNum gold = Gold();
    OpenShop(ShopSceneType::Gold);
    EXPECT_GT(ListY(), 0.0f);
    const std::string item = std::string(kList) + "go_Gold/go_GoldGrid/";
    // The first pack is worth 60 times the rent and the second 240 times. The label, the grant and
    // the event names are all checked against the same product.
    const IdleNum value = rent * 60;
    EXPECT_EQ(TextAt(item + "1/Text"), value.ToString() + " gold");
    EXPECT_EQ(TextAt(item + "1/Button/Text"), "20");
    ASSERT_TRUE(Click(item + "1/Button"));
    EXPECT_EQ(Res().Diamond, 0);
    EXPECT_EQ(Gold(), gold + value);
    // The "Dia_" event marks the press and the "DiaC_" event the completed purchase, so a press
    // without enough diamonds records only the first.
    EXPECT_EQ(EventCount("Dia_20_coins_" + value.ToString() + "_click"), 1u);
    EXPECT_EQ(EventCount("DiaC_20_coins_" + value.ToString() + "_finish"), 1u);
    ASSERT_FALSE(rec->Flags(GameMessageDefine::Update_User_Res_Diamond).empty());
    EXPECT_FALSE(rec->Flags(GameMessageDefine::Update_User_Res_Diamond).back());
    // Seventy diamonds for the next: short.
    Res().Diamond = 69;
    // One diamond below the price of 70: nothing may be taken, and no gold may be given.
    ASSERT_TRUE(Click(item + "2/Button"));
    EXPECT_EQ(Res().Diamond, 69);
    EXPECT_EQ(Gold(), gold + value);
    EXPECT_TRUE(Toasted(Text(122)));
    EXPECT_EQ(ToastManager::Instance()->NoEnougyResView(), nullptr) << "the plain toast on this page";
    EXPECT_EQ(EventCount("Dia_70_coins_" + (rent * 240).ToString() + "_click"), 1u);
    EXPECT_EQ(EventCount("DiaC_70_coins_" + (rent * 240).ToString() + "_finish"), 0u);
}

TEST_F(ShopWindowsTest, TheDiamondsOfAGoldPackAreSavedAndAPackThatCannotBeGivenCostsNothing) {
    // Two packs of the table's own making: one of a backpack prop (worth no gold, so no gold
    // grant stamps the currencies), one of a prop the table does not have.
    ChangeShop([](json& doc) {
        // nlohmann::json turns this list of pairs into one object and the inner {211} into an
        // array of one number, the shape that a pack with several props also has.
        doc["GoldBaseInfos"].push_back({{"GoldId", 8},
                                        {"GoldNameId", "21731"},
                                        {"PropIds", {211}},
                                        {"PropNums", {1}},
                                        {"DimaondNum", 15},
                                        {"IconPath", "Textures/UI/Gold"},
                                        {"IconName", "Gold_1"}});
        doc["GoldBaseInfos"].push_back({{"GoldId", 9},
                                        {"GoldNameId", "21731"},
                                        {"PropIds", {99999}},
                                        {"PropNums", {1}},
                                        {"DimaondNum", 15},
                                        {"IconPath", "Textures/UI/Gold"},
                                        {"IconName", "Gold_1"}});
    });
    StartScene();
    Res().Diamond = 40;
    // Hands the 40 diamonds to the store so that they are saved. The restart and the check after
    // it prove that the file holds 40 before anything is bought; otherwise the later 25 would say
    // little about the purchase.
    StoreOf<UserResData>().UpdateInfo(StoreOf<UserResData>().GetInfo(-1), -1);
    SaveAndNewRun();
    ASSERT_EQ(Res().Diamond, 40);
    OpenShop(ShopSceneType::Gold);
    const std::string item = std::string(kList) + "go_Gold/go_GoldGrid/";
    EXPECT_EQ(TextAt(item + "8/Text"), "0 gold") << "a pack of neither kind is worth nothing";
    // The pack that cannot be given comes first, while there are diamonds enough for it. Only the
    // unknown prop can stop the purchase, and the price must then stay with the player.
    PageRules()->GoldClickAction(9);
    EXPECT_EQ(Res().Diamond, 40) << "nothing given, nothing taken";
    EXPECT_EQ(EventCount("DiaC_15_coins_0_finish"), 0u);
    PageRules()->GoldClickAction(8);
    EXPECT_EQ(Res().Diamond, 25);
    EXPECT_EQ(Owned(211), 1);
    // Both packs cost 15 and are worth 0 gold, so their presses share one event name: one press
    // for pack 9 and one for pack 8.
    EXPECT_EQ(EventCount("Dia_15_coins_0_click"), 2u);
    EXPECT_EQ(EventCount("DiaC_15_coins_0_finish"), 1u);
    SaveAndNewRun();
    // 40 less 15. This pack grants no gold, so the saved amount shows that taking the diamonds is
    // enough to have them stored.
    EXPECT_EQ(Res().Diamond, 25) << "the diamonds taken reached the file";
    // A pack the table does not have.
    PageRules()->GoldClickAction(77);
    EXPECT_EQ(ErrorsContaining("钻石购买金币基础信息->77"), 1u);
}

TEST_F(ShopWindowsTest, GiftPacksAreGivenOnPressAndThePermanentOnesOnlyUntilOwned) {
    StartScene();
    // Set before the page opens, since the page decides then which packs to offer. Pack 1 counts
    // as owned through this flag alone, without a purchase.
    StoreOf<UserShopBuyData>().GetInfo(-1)->IsAntAddSpeed = true;
    OpenShop(ShopSceneType::Null);
    EXPECT_EQ(ListY(), 0.0f) << "not scrolled";
    EXPECT_FALSE(Shown(std::string(kList) + "go_Libao1")) << "the ant speed-up is owned";
    ASSERT_TRUE(Shown(std::string(kList) + "go_Libao2"));
    EXPECT_EQ(TextAt(std::string(kList) + "go_Libao2/Price/Text"), "$ 9.99");
    // Pack 2: its permanent double income and its diamonds; then it is gone from the page.
    ASSERT_TRUE(Click(std::string(kList) + "go_Libao2"));
    // The event names are matched exactly, the single open bracket in the click event included.
    EXPECT_EQ(EventCount("Buy_libao_(2_click"), 1u);
    EXPECT_EQ(EventCount("Buy_libao_2_finish"), 1u);
    EXPECT_TRUE(StoreOf<UserShopBuyData>().GetInfo(-1)->IsDobleIcome);
    EXPECT_EQ(Res().Diamond, 100);
    EXPECT_FALSE(Shown(std::string(kList) + "go_Libao2"));
    ASSERT_TRUE(driver->WaitForView("GetPropView(Clone)", 1.0f));
    const auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::GET_PROPS_VIEW_INFO);
    // Stops the test before the optional is dereferenced below.
    ASSERT_TRUE(info.has_value());
    // any_cast throws unless the payload holds exactly a std::vector<int>, so this checks the type
    // of the entry as well as its numbers.
    EXPECT_EQ(std::any_cast<std::vector<int>>(info->at("List_propID")), Bag(2).PropIds);
    EXPECT_EQ(std::any_cast<std::vector<int>>(info->at("List_number")), Bag(2).PropNums);
    ASSERT_NO_FATAL_FAILURE(CloseGot());
    // The owned pack's press records only its click.
    PageRules()->Libao1ClickAction();
    EXPECT_EQ(EventCount("Buy_libao_(1_click"), 1u);
    EXPECT_EQ(EventCount("Buy_libao_1_finish"), 0u);
    EXPECT_EQ(Res().Diamond, 100);
    // Pack 3 may be taken again and again: its special ants go into the backpack.
    PageRules()->Libao3ClickAction();
    PageRules()->Libao3ClickAction();
    // Two takings at two ants each make 4, and one each of prop 52 makes 2. The diamonds go from
    // 100 to 220, which is 60 for each taking.
    EXPECT_EQ(Owned(51), 4);
    EXPECT_EQ(Owned(52), 2);
    EXPECT_EQ(Res().Diamond, 220);
}

TEST_F(ShopWindowsTest, DiamondPacksAreGivenOnPressAndTheListsAreBuiltOnceFromTheTable) {
    StartScene();
    OpenShop(ShopSceneType::Diamond);
    EXPECT_GT(ListY(), 0.0f);
    const auto& rows = ModelDataRoot::Instance().GetData<ShopData>().GetInfo(-1)->DiamondBaseInfos;
    auto* grid = TesselEngine::GameObject::Find(std::string(kList) + "go_Diamond/go_DiamondGrid");
    ASSERT_NE(grid, nullptr);
    // The grid holds one child more than the table has rows. The same sum is checked after a
    // second opening, so a list built twice would show up.
    EXPECT_EQ(grid->transform()->childCount(), static_cast<int>(rows.size()) + 1);
    const std::string item = std::string(kList) + "go_Diamond/go_DiamondGrid/";
    EXPECT_FALSE(Shown(item + "1/Img_Status")) << "no badge on a plain pack";
    EXPECT_FALSE(Shown(item + "1/Img_Info"));
    EXPECT_TRUE(Shown(item + "2/Img_Status"));
    EXPECT_TRUE(Shown(item + "2/Img_Info"));
    EXPECT_EQ(TextAt(item + "2/Text"), "330 diamonds");
    EXPECT_EQ(TextAt(item + "2/Button/Text"), "$ 4.99");
    ASSERT_TRUE(Click(item + "2/Button"));
    EXPECT_EQ(Res().Diamond, 330) << "exactly the pack's diamonds, whatever its bonus badge";
    // The click event has a space before the underscore and the finish event has none; both are
    // matched as they stand.
    EXPECT_EQ(EventCount("Buy_dia _330_click"), 1u);
    EXPECT_EQ(EventCount("Buy_dia_330_finish"), 1u);
    // Diamond packs add straight to the balance without the props window that gift packs open, so
    // there is nothing to close here.
    EXPECT_FALSE(Shown("GetPropView(Clone)"));
    CloseShop();
    OpenShop(ShopSceneType::Diamond);
    // The pointer is from the first opening, so the same grid object must outlast the closing of
    // the page.
    EXPECT_EQ(grid->transform()->childCount(), static_cast<int>(rows.size()) + 1) << "no new copies";
    // Each opening holds the resource bar above the page and records the one event.
    EXPECT_EQ(EventCount("Shop_Open_(Type)"), 2u);
    // An assertion, because the next line reads the first entry.
    ASSERT_EQ(heard->Count(D::Change_Game_Res_View_Layer_Msg), 2u);
    EXPECT_EQ(std::any_cast<UILayerType>(heard->Of(D::Change_Game_Res_View_Layer_Msg)[0].obj),
              UILayerType::UILT_TipView);
    CloseShop();
    // Each change of the bar's layer is paired with one reset on closing: two openings, two
    // resets.
    EXPECT_EQ(heard->Count(D::Reset_Game_Res_View_Layer_Msg), 2u);
}

// --- the gift pack window ---

TEST_F(ShopWindowsTest, TheDailyPanelGivesAPackOnlyWhileItsOfferIsPendingAndItsOffersGo) {
    StartScene();
    // Pack 12 belongs to the lower button and pack 11 to the upper one. With only 12 pending, the
    // two buttons must differ.
    Offer(12);
    ASSERT_TRUE(QueueShop(ShopGiftType::Ant));
    EXPECT_TRUE(Shown(std::string(kGift) + "BG"));
    EXPECT_FALSE(Shown(std::string(kGift) + "GiftPanel"));
    EXPECT_FALSE(Interactable(std::string(kGift) + "BG/Top/Buy")) << "no offer 11 today";
    EXPECT_TRUE(Interactable(std::string(kGift) + "BG/Down/Buy"));
    EXPECT_EQ(TextAt(std::string(kGift) + "BG/Down/Buy/Text"), "$ 1.99");
    ASSERT_TRUE(Click(std::string(kGift) + "BG/Down/Buy"));
    EXPECT_EQ(EventCount("Buy_libao199_click"), 1u);
    EXPECT_EQ(EventCount("Buy_libao199_finish"), 1u);
    EXPECT_EQ(EventCount("Get_libao199_buff"), 1u);
    EXPECT_EQ(Res().Diamond, 20);
    // The grant removes the offer from the list, and that is what keeps the pack from being given
    // a second time.
    EXPECT_TRUE(Offers().UserStageGiftInfoList.empty());
    EXPECT_EQ(heard->Count(D::Update_User_All_Shop_Info_Msg), 1u);
    ASSERT_NO_FATAL_FAILURE(CloseGot());
    ASSERT_TRUE(WaitQueueIdle());
    EXPECT_FALSE(Shown("ShopView(Clone)"));
    EXPECT_EQ(Closes(), 1u);
    // Two offers of the top pack go with one grant.
    Offer(11);
    Offer(11);
    ASSERT_TRUE(QueueShop(ShopGiftType::Ant));
    ASSERT_TRUE(Click(std::string(kGift) + "BG/Top/Buy"));
    EXPECT_TRUE(Offers().UserStageGiftInfoList.empty());
    // 20 from pack 12 and 50 from pack 11. Two offers were pending but the pack paid once; two
    // payments would make 120.
    EXPECT_EQ(Res().Diamond, 70);
    ASSERT_NO_FATAL_FAILURE(CloseGot());
    ASSERT_TRUE(WaitQueueIdle());
    // An offer that ran out while the window was open gives nothing.
    Offer(11, 5);
    // The offer has 5 seconds, enough to be still valid when the window opens. The jump of 10 then
    // ends it while the button is still enabled, so it is the press that has to check the time.
    ASSERT_TRUE(QueueShop(ShopGiftType::Ant));
    JumpGameClock(10);
    ASSERT_TRUE(Click(std::string(kGift) + "BG/Top/Buy"));
    EXPECT_EQ(Res().Diamond, 70);
    // The 1 is from the earlier purchase; this press adds none.
    EXPECT_EQ(EventCount("Buy_libao499_finish"), 1u);
    EXPECT_FALSE(Interactable(std::string(kGift) + "BG/Top/Buy"));
    ASSERT_TRUE(Click(std::string(kGift) + "BG/Exit"));
    EXPECT_EQ(EventCount("Main_libao_Close"), 1u);
    ASSERT_TRUE(WaitQueueIdle());
    // One for each of the three windows, two closed by a grant and one by its exit button.
    EXPECT_EQ(Closes(), 3u);
}

TEST_F(ShopWindowsTest, TheStarterPackShowsItsAmountsAndIsGivenOnceForGood) {
    StartScene();
    ASSERT_TRUE(QueueShop(ShopGiftType::libaoC));
    EXPECT_TRUE(Shown(std::string(kGift) + "GiftPanel"));
    EXPECT_FALSE(Shown(std::string(kGift) + "BG"));
    const std::string p = std::string(kGift) + "GiftPanel/BG/";
    EXPECT_EQ(TextAt(p + "Title/Text"), "Starter Package");
    // The labels follow the order of the pack's props: index 0 is Coin, 1 is Collect, 2 is Double
    // and 3 is Clean. The third is an amount in seconds, shown as minutes: 1800 / 60 = 30.
    EXPECT_EQ(TextAt(p + "Coin"), std::to_string(Bag(13).PropNums[0]));
    EXPECT_EQ(TextAt(p + "Collect"), std::to_string(Bag(13).PropNums[1]));
    EXPECT_EQ(TextAt(p + "Double"), "30min") << "1800 s";
    EXPECT_EQ(TextAt(p + "Clean"), std::to_string(Bag(13).PropNums[3]));
    EXPECT_EQ(TextAt(p + "Buy/Price"), "$ 0.99");
    // The path is cut by its final slash to reach the panel itself, whose Image carries the
    // picture.
    auto* bg = TesselEngine::GameObject::Find(p.substr(0, p.size() - 1))->GetComponent<TesselEngine::Image>();
    ASSERT_TRUE(bg->sprite());
    EXPECT_TRUE(bg->sprite()->found) << "the pack's picture";
    ASSERT_TRUE(Click(p + "Buy"));
    // The flag is true while the pack can still be had and goes false on the grant. It is the
    // lasting mark that stops the second press below.
    EXPECT_FALSE(User().antlibao3);
    EXPECT_EQ(EventCount("Buy_libao099_click"), 1u);
    EXPECT_EQ(EventCount("Buy_libao099_finish"), 1u);
    EXPECT_EQ(EventCount("Get_libao099_buff"), 1u);
    EXPECT_EQ(heard->Count(D::Check_Check_Gift_Button), 1u);
    EXPECT_EQ(Owned(221), 1) << "the auto clean into the backpack";
    ASSERT_NO_FATAL_FAILURE(CloseGot());
    ASSERT_TRUE(WaitQueueIdle());
    EXPECT_EQ(Closes(), 1u);
    // Shown once more (an offer queued before it was taken): nothing more is given.
    ASSERT_TRUE(QueueShop(ShopGiftType::libaoC));
    // The button still takes the press, and the window closes through the queue as usual, but
    // neither the prop nor the finish event comes again.
    ASSERT_TRUE(Click(p + "Buy"));
    EXPECT_EQ(Owned(221), 1);
    EXPECT_EQ(EventCount("Buy_libao099_finish"), 1u);
    ASSERT_TRUE(WaitQueueIdle());
    EXPECT_EQ(Closes(), 2u);
    SaveAndNewRun();
    EXPECT_FALSE(User().antlibao3);
    // The neighbouring flag stays true, so taking this pack does not use up the other one.
    EXPECT_TRUE(User().antlibao4);
}

TEST_F(ShopWindowsTest, AGiftPackWindowWithoutItsTypeClosesAndTheQueueGoesOn) {
    StartScene();
    // Posted without writing SHOP_VIEW_INFO first, which QueueShop would do. The window must still
    // report its close, or the queue would wait on it and WaitQueueIdle would fail.
    PopRequest::Post(std::make_shared<PopViewInfo>(PopViewPriority::PVP_ShopView, "Prefab/UI/MainScene", "ShopView"));
    ASSERT_TRUE(WaitQueueIdle());
    Run(1.0f);
    EXPECT_FALSE(Shown("ShopView(Clone)"));
    EXPECT_EQ(Closes(), 1u);
}

// --- the stage gift window ---

TEST_F(ShopWindowsTest, AStageGiftCountsItsTimeDownAndClosesWhenItIsUp) {
    StartScene();
    // One second more than the first value expected, as some time passes before the window is
    // shown and the label drops the fraction.
    auto offer = Offer(7, 31);
    ASSERT_TRUE(QueueStage(offer));
    EXPECT_EQ(TextAt(std::string(kStage) + "Grid/Time"), "00:00:30");
    Run(1.0f);
    EXPECT_EQ(TextAt(std::string(kStage) + "Grid/Time"), "00:00:29");
    EXPECT_EQ(TextAt(std::string(kStage) + "Grid/Value"), Text(3101));
    EXPECT_EQ(TextAt(std::string(kStage) + "Grid/Price/Text"), "$ 0.99");
    // Pack 7 holds two props: the other two slots are off, their amounts empty.
    auto slotOn = [&](int i) {
        auto* g = TesselEngine::GameObject::Find(std::string(kStage) + "Grid/Prop/Slot" + std::to_string(i));
        return g && g->GetComponent<TesselEngine::Image>()->enabled();
    };
    EXPECT_TRUE(slotOn(0));
    EXPECT_TRUE(slotOn(1));
    EXPECT_FALSE(slotOn(2));
    EXPECT_FALSE(slotOn(3));
    EXPECT_EQ(TextAt(std::string(kStage) + "Grid/Prop/Slot0/Num"), "50");
    EXPECT_EQ(TextAt(std::string(kStage) + "Grid/Prop/Slot3/Num"), "");
    // With the second run above this makes 29.5 seconds, just short of the end, so the window must
    // still be there. One second more passes it.
    Run(28.5f);
    EXPECT_TRUE(Shown("StageGiftView(Clone)"));
    Run(1.0f);
    ASSERT_TRUE(WaitQueueIdle());
    EXPECT_FALSE(Shown("StageGiftView(Clone)"));
    EXPECT_EQ(Closes(), 1u);
    // Running out of time closes the window but gives nothing.
    EXPECT_EQ(Res().Diamond, 0);
    // One already over when its turn comes closes at once.
    auto over = std::make_shared<UserStageGiftInfo>(9);
    over->EndTime = Nq::Tools::DateTimeTool::GetNowTimeStamp() - 1;
    PlayerprefsDic payload{{"UserStageGiftInfo", over}};
    // Queued directly because QueueStage waits for the window to be shown, and this one closes as
    // soon as its turn comes.
    Queue(PopViewPriority::PVP_StageGiftC, "StageGiftView", PlayerprefsStr::STAGE_GIFT_VIEW_INFO, payload);
    ASSERT_TRUE(WaitQueueIdle());
    Run(1.0f);
    EXPECT_FALSE(Shown("StageGiftView(Clone)"));
    EXPECT_EQ(Closes(), 2u);
}

TEST_F(ShopWindowsTest, PagingShowsTheOtherStageOffersAndThePackOfTheOfferShownIsGiven) {
    StartScene();
    // The list is now 11, 7, 12, 9, 7. Gifts 11 and 12 are daily offers that paging must pass
    // over, and the two of gift 7 tell an offer from its gift id.
    Offer(11);
    auto first = Offer(7);
    Offer(12);
    auto nine = Offer(9);
    auto second = Offer(7);
    ASSERT_TRUE(QueueStage(first));
    Run(1.0f);
    const std::string grid = std::string(kStage) + "Grid/";
    const std::string price7 = "$ 0.99", price9 = "$ 2.99";
    EXPECT_EQ(TextAt(grid + "Price/Text"), price7);
    // The window starts at index 1. To its left is only index 0, the daily offer 11, so the press
    // changes nothing.
    ASSERT_TRUE(Click(grid + "Left"));
    EXPECT_EQ(TextAt(grid + "Price/Text"), price7) << "nothing to the left but a daily offer";
    // Index 2 is the daily offer 12, so the page goes from 1 to 3.
    ASSERT_TRUE(Click(grid + "Right"));
    EXPECT_EQ(TextAt(grid + "Price/Text"), price9) << "past the daily offer 12";
    ASSERT_TRUE(Click(grid + "Right"));
    EXPECT_EQ(TextAt(grid + "Price/Text"), price7);
    ASSERT_TRUE(Click(grid + "Right"));
    EXPECT_EQ(TextAt(grid + "Price/Text"), price7) << "the last offer";
    // The pack of the second offer of gift 7, shown now: that offer is the one that goes.
    ASSERT_TRUE(Click(grid + "Price"));
    EXPECT_EQ(EventCount("Buy_libao_7_Cilck"), 1u);
    EXPECT_EQ(EventCount("Buy_libao_7_Finish"), 1u);
    EXPECT_EQ(Res().Diamond, 50);
    EXPECT_EQ(Owned(51), 1);
    // A reference to the live list, so it also shows the removal made further down. It is not used
    // after the restart, where the store is asked again.
    const auto& list = Offers().UserStageGiftInfoList;
    EXPECT_EQ(list.size(), 4u);
    // The search compares shared pointers, not gift ids, which is how the two offers of gift 7 are
    // told apart: the first stays and the second, the one shown, goes.
    EXPECT_NE(std::find(list.begin(), list.end(), first), list.end());
    EXPECT_EQ(std::find(list.begin(), list.end(), second), list.end());
    EXPECT_EQ(heard->Count(D::Update_User_All_Shop_Info_Msg), 1u);
    ASSERT_NO_FATAL_FAILURE(CloseGot());
    ASSERT_TRUE(WaitQueueIdle());
    EXPECT_EQ(Closes(), 1u);
    // An offer taken elsewhere since its window opened gives nothing.
    ASSERT_TRUE(QueueStage(nine));
    Run(1.0f);
    // Takes the offer away behind the open window. The press must therefore look in the user's
    // list again and not trust the offer it was opened with.
    Offers().UserStageGiftInfoList.erase(std::find(list.begin(), list.end(), nine));
    ASSERT_TRUE(Click(grid + "Price"));
    EXPECT_EQ(Res().Diamond, 50);
    EXPECT_EQ(EventCount("Buy_libao_9_Finish"), 0u);
    ASSERT_TRUE(WaitQueueIdle());
    EXPECT_EQ(Closes(), 2u);
    // A restart keeps what was given and what is left.
    SaveAndNewRun();
    EXPECT_EQ(Res().Diamond, 50);
    // Five offers less the one granted and the one erased: 11, the first 7 and 12 remain.
    EXPECT_EQ(Offers().UserStageGiftInfoList.size(), 3u);
}

}  // namespace
}  // namespace windows_test
