// The waiter windows and the skill pop-up on the real main screen, pressed by scene path: the
// Waiter tab's training page (cards by record, the selected waiter's panel, training with books,
// the book gift, the exchange, the locked card's tip, books from digging), the presentation of a
// new waiter (the waiter tutorial's books and step), the early unlock offer on every second
// showing and its purchase and refusals, the waiter unlocked pop-up and the skill unlocked
// pop-up with the pop-up queue.
#include <algorithm>

#include "../mainscreen/MainScreenFixture.h"
#include "data/records/UserAllShopInfo.h"
#include "data/records/UserAntInfo.h"
#include "data/records/UserStageGiftInfo.h"
#include "data/records/WaiterAntInfo.h"
#include "data/stores/UserShopData.h"
#include "data/tables/AntData.h"
#include "engine/ui/Toggle.h"
#include "uikit/toast/ToastView.h"
#include "world/MedalGetManager.h"
#include "world/guide/GuideManager.h"

namespace waiter_test {
namespace {

using namespace Nq::Game::Data;
using D = GameMessageDefine;
using Tab = MainMenuViewTipType;

// Drives the waiter page, the offer and the pop-ups by tapping scene paths on the running main
// screen, then checks texts, records and messages. A test normally prepares records, starts the
// main screen, opens the page through its tab and taps on. The order matters, as the page reads
// its records when it opens and later direct writes stay unseen until a message or another action
// makes it look again. A recorder bound in set-up collects the messages the windows send, and the
// time run after a tap lets animations and the pop-up queue move on.
constexpr const char* kPage = "UIRoot/UIManager/Container/Center/AntWaiterView(Clone)/BG/";
constexpr const char* kInfo = "UIRoot/UIManager/Container/Center/AntWaiterView(Clone)/BG/AntPanel/AntWaiterInfoPanel/";
constexpr const char* kTrain = "UIRoot/UIManager/Container/Center/AntWaiterView(Clone)/BG/TrainPanel/";
constexpr const char* kExchange = "UIRoot/UIManager/Container/Center/AntWaiterView(Clone)/BG/ExchangePanel/AnimGo/";
constexpr const char* kPay = "UIRoot/UIManager/Container/Center/PayWaiterView(Clone)/BG/";
constexpr const char* kUnlocked = "UIRoot/UIManager/Container/Center/UnlockWaiterAntView(Clone)/BG/";
constexpr const char* kSkill = "UIRoot/UIManager/Container/Center/UnlockSkillView(Clone)/Pos/BG/";

class WaiterWindowsTest : public mainscreen_test::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        // The recorder hears the messages in this list and no others. A test that counts another
        // message has to add it here, or its count stays 0.
        waiters = std::make_shared<game_test::MessageRecorder>(
            "waiter_test+Recorder",
            std::initializer_list<int>{D::Unlock_One_Waiter_Ant, D::Add_Pop_View_To_Show_Msg,
                                       D::Update_User_Res_Diamond, D::Main_Menu_Change_Msg, D::Close_Pop_View_Msg});
        gameMain->bindToMessage(waiters);
    }

    // Returns the stored record itself, so writes through it change what the game reads. The
    // branch must already have a record, because the pointer is dereferenced without a check.
    static UserAntInfo& Branch(int b = 1) { return *Ants().GetAntInfoByBanchId(b); }
    static WaiterAntInfo& Waiter(int i, int b = 1) { return *Branch(b).WaiterAntInfo_List[static_cast<size_t>(i)]; }
    // Table row i belongs to record i, because records are made by going through the rows in
    // order. The map is fixed at 1. The reference is to the row itself, not to an entry of the
    // returned list.
    static const AntWaiterEntity& RowOf(int i, int b = 1) {
        return *Nq::Game::Data::ModelDataRoot::Instance().GetData<AntData>().GetBranchAllAntWaiterEntity(
            1, b)[static_cast<size_t>(i)];
    }
    // Clearing IsNewUnLock matters as much as the unlock: with it set the page would present the
    // waiter as new, with the card's unlock animation, instead of showing an open card.
    static void Open(int i, int b = 1) {
        Waiter(i, b).IsUnLock = true;
        Waiter(i, b).IsNewUnLock = false;
    }
    // Without a part this is the path of the card itself, with no slash at the end.
    static std::string Card(int i, const std::string& part = "") {
        return std::string(kTrain) + "AntWaiterItems/" + std::to_string(i) + (part.empty() ? "" : "/" + part);
    }
    // The game with the Waiter tab unlocked, the main tutorial and the waiter step over.
    void StartWithWaiterTab() {
        // WaiterAnt in GuideList marks the waiter step as done, so a new waiter brings neither
        // that step nor its books. Everything here is set before StartMain, so the scene starts
        // from it. Tests that want the step clear the list themselves.
        Unlock(Tab::Waiter);
        User().isEndGuide = true;
        User().GuideList = {GuideDefine::WaiterAnt};
        StartMain();
    }
    // Opens the page through the menu as a player would, which also counts as one showing for the
    // early offer. The 1.2 s let the page settle but end before a new waiter's card has finished
    // its unlock; a test below relies on seeing that moment. A failed assertion ends this helper,
    // not the calling test.
    void OpenPage() {
        ASSERT_TRUE(Tap(std::string(kMenu) + "Grid/Waiter"));
        ASSERT_TRUE(driver->WaitForView("AntWaiterView(Clone)", 3.0f));
        Run(1.2f);
    }
    // Leaves by changing to the Main tab, which closes the page and so also marks its new waiters
    // as shown.
    void LeavePage() {
        ASSERT_TRUE(Tap(std::string(kMenu) + "Grid/Main"));
        Run(1.2f);
        ASSERT_FALSE(Shown(std::string(kPage)));
    }
    // Looks through all toast slots, because which slot carries a text depends on the toasts
    // before it. Empty slots are skipped.
    bool Toasted(const std::string& text) {
        for (int i = 0; i < ToastManager::m_Size; ++i)
            if (ToastView* v = ToastManager::Instance()->Slot(i); v && v->ShownText() == text) return true;
        return false;
    }
    // Reads the card's toggle directly. A card that is not found or has no toggle counts as not
    // selected, so a false result alone does not prove that the card exists.
    static bool Selected(int i) {
        auto* g = TesselEngine::GameObject::Find(Card(i, "Content"));
        auto* t = g ? g->GetComponent<TesselEngine::Toggle>() : nullptr;
        return t && t->isOn();
    }
    // Kept as a member so that the tests can read and clear it. Counts run from set-up on unless a
    // test clears them.
    std::shared_ptr<game_test::MessageRecorder> waiters;
};

TEST_F(WaiterWindowsTest, TheWaiterTabShowsTheBranchsWaitersByTheirRecords) {
    StartWithWaiterTab();
    // The other two records stay locked, which gives one page with both kinds of card.
    Open(0);
    Branch().CurBookNum = 12;
    Res().Diamond = 33;
    OpenPage();
    EXPECT_FALSE(Shown("UIRoot/UIManager/Container/Center/AntWaiterView(Clone)/BG/Body")) << "no stand-in";
    EXPECT_EQ(TextAt(std::string(kPage) + "Title/Txt_TitleName"), Text(2236));
    EXPECT_EQ(TextAt(std::string(kPage) + "BookInfo/Book/Txt_BookNum"), "12");
    EXPECT_EQ(TextAt(std::string(kPage) + "BookInfo/Diamond/Txt_DiamondNum"), "33");
    // The tip panel until a waiter is chosen.
    EXPECT_TRUE(Shown(std::string(kPage) + "AntPanel/TipPanel/Txt_Tip"));
    EXPECT_FALSE(Shown(kInfo));
    // An open card with its level and the books to the next; two locked ones with their medals.
    EXPECT_TRUE(Shown(Card(0, "Open")));
    EXPECT_EQ(TextAt(Card(0, "Content/Txt_WaiterName")), Text(RowOf(0).AntNameId));
    // Nothing has been trained yet, so the books to the next level are the whole first price.
    EXPECT_EQ(TextAt(Card(0, "Open/Num/Txt_BookNum")), std::to_string(RowOf(0).UnlockNeedBook[0]));
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Shown(Card(i, "Lock")));
        EXPECT_FALSE(Shown(Card(i, "Open")));
        EXPECT_EQ(TextAt(Card(i, "Lock/Medal/Txt_MedalNum")), std::to_string(RowOf(i).UnlockMedalNum));
    }
    // Nothing is selected: Train cannot be pressed.
    EXPECT_FALSE(Interactable(std::string(kTrain) + "Btn_Train"));
}

TEST_F(WaiterWindowsTest, ABranchWithFewerWaitersThanCardsShowsTheRestComingSoon) {
    StartWithWaiterTab();
    // Shortened before the page opens. The page has three cards, so two of them are left without a
    // record.
    Branch().WaiterAntInfo_List.resize(1);
    Open(0);
    OpenPage();
    EXPECT_TRUE(Shown(Card(0, "Open")));
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Shown(Card(i, "ComeSoon")));
        EXPECT_FALSE(Shown(Card(i, "Content")));
        EXPECT_EQ(TextAt(Card(i, "ComeSoon/Text")), Text(22453));
        // The tap itself must succeed; what is checked afterwards is that it selects nothing.
        ASSERT_TRUE(Tap(Card(i, "ComeSoon")));
    }
    EXPECT_FALSE(Shown(kInfo)) << "a coming-soon card cannot be chosen";
}

TEST_F(WaiterWindowsTest, TrainingSpendsTheBranchsBooksAndRaisesTheSelectedWaiter) {
    StartWithWaiterTab();
    Open(0);
    Branch().CurBookNum = 45;
    OpenPage();
    ASSERT_TRUE(Tap(Card(0, "Content")));
    Run(1.2f);
    ASSERT_TRUE(Shown(kInfo));
    EXPECT_EQ(TextAt(std::string(kInfo) + "TopInfo/Txt_WaiterName"), Text(RowOf(0).AntNameId));
    EXPECT_EQ(TextAt(std::string(kInfo) + "TopInfo/Txt_WaiterDesc"), Text(RowOf(0).AntDescId));
    const auto& row = RowOf(0);
    // At level 1 the text carries the present length and the change the next level brings: the
    // gain for work, next minus present, and for rest the reduction, present minus next, so both
    // numbers are positive.
    EXPECT_EQ(TextAt(std::string(kInfo) + "MiddleInfo/Txt_WorkTime"),
              LanguageManager::Instance()->GetTextInfo(2231, row.WorkTime[0], row.WorkTime[1] - row.WorkTime[0]));
    EXPECT_EQ(TextAt(std::string(kInfo) + "MiddleInfo/Txt_RelaxTime"),
              LanguageManager::Instance()->GetTextInfo(2233, row.RestTime[0], row.RestTime[0] - row.RestTime[1]));
    EXPECT_TRUE(Interactable(std::string(kTrain) + "Btn_Train"));
    // One book: only the count grows.
    ASSERT_TRUE(Tap(std::string(kTrain) + "Btn_Train"));
    EXPECT_EQ(Waiter(0).AntLv, 1);
    EXPECT_EQ(Waiter(0).CurTrainNum, 1);
    EXPECT_EQ(Branch().CurBookNum, 44);
    EXPECT_EQ(TextAt(Card(0, "Open/Num/Txt_BookNum")), std::to_string(row.UnlockNeedBook[0] - 1));
    // Ten a press: the first step (10) and one book toward the next.
    ASSERT_TRUE(Tap(std::string(kTrain) + "Magnification/10"));
    // The count stands at 1, so ten more make 11: 10 pay the first step and 1 stays toward the
    // second. The books go from 44 to 34.
    ASSERT_TRUE(Tap(std::string(kTrain) + "Btn_Train"));
    EXPECT_EQ(Waiter(0).AntLv, 2);
    EXPECT_EQ(Waiter(0).CurTrainNum, 1);
    EXPECT_EQ(Waiter(0).CurWorkTime, row.WorkTime[1]);
    EXPECT_EQ(Waiter(0).CurRestTime, row.RestTime[1]);
    EXPECT_EQ(Branch().CurBookNum, 34);
    EXPECT_EQ(TextAt(std::string(kPage) + "BookInfo/Book/Txt_BookNum"), "34");
    EXPECT_EQ(TextAt(std::string(kInfo) + "TopInfo/LevelBG/Txt_WaiterLv"),
              LanguageManager::Instance()->GetTextInfo(22455, 2));
    // The event name carries the branch, the kind of waiter and the level reached, and is sent
    // once for the level gained. The single book before it raised no level.
    EXPECT_EQ(EventCount("B_1_WaiterAnt_CollectMoney_train_2"), 1u);
    // All the way needs more books than the branch has: Train cannot be pressed.
    const std::string all =
        std::to_string(row.UnlockNeedBook[0] + row.UnlockNeedBook[1] + row.UnlockNeedBook[2] + row.UnlockNeedBook[3]);
    // The toggle for the whole way is named after the sum of all four steps, so its path is built
    // from the row. It asks for that full sum, which 34 books do not cover.
    ASSERT_TRUE(Tap(std::string(kTrain) + "Magnification/" + all));
    EXPECT_EQ(TextAt(std::string(kTrain) + "Magnification/" + all + "/Label"), Text(22451));
    EXPECT_FALSE(Interactable(std::string(kTrain) + "Btn_Train"));
    // Written straight into the record, which the page does not hear about. Going to 10 and back
    // to the full sum gives it a change of toggle after the write, and Train can then be pressed.
    Branch().CurBookNum = 500;
    ASSERT_TRUE(Tap(std::string(kTrain) + "Magnification/10"));
    ASSERT_TRUE(Tap(std::string(kTrain) + "Magnification/" + all));
    ASSERT_TRUE(Tap(std::string(kTrain) + "Btn_Train"));
    EXPECT_EQ(Waiter(0).AntLv, Waiter(0).MaxAntLv);
    // 11 books are already in the waiter, 10 in the first step and 1 in the second. With steps of
    // 10, 20, 40 and 80 the sum is 150, so the press asks for 150, spends 139 and leaves 361.
    EXPECT_EQ(Branch().CurBookNum, 500 - (std::stoi(all) - 11)) << "only the books still needed";
    // At the top: the card hides its books, the panel shows the top-level texts, Train is off.
    EXPECT_FALSE(Shown(Card(0, "Open/Num")));
    EXPECT_EQ(TextAt(std::string(kInfo) + "MiddleInfo/Txt_WorkTime"),
              LanguageManager::Instance()->GetTextInfo(2232, row.WorkTime.back()));
    EXPECT_FALSE(Interactable(std::string(kTrain) + "Btn_Train"));
    // Training sends nothing: the ant colony reads the lengths at the next switch.
    EXPECT_EQ(waiters->Count(D::Unlock_One_Waiter_Ant), 0u);
}

TEST_F(WaiterWindowsTest, TheBookGiftComesWithThePressThatTakesTheCountAbove200) {
    StartWithWaiterTab();
    Open(0);
    Branch().CurBookNum = 100;
    // Ten below the limit, so that the first press of ten lands exactly on 200 and the second goes
    // over it.
    User().StageGiftBookNum = 190;
    OpenPage();
    ASSERT_TRUE(Tap(Card(0, "Content")));
    ASSERT_TRUE(Tap(std::string(kTrain) + "Magnification/10"));
    ASSERT_TRUE(Tap(std::string(kTrain) + "Btn_Train"));
    EXPECT_EQ(User().StageGiftBookNum, 200) << "exactly 200 gives nothing";
    EXPECT_TRUE(waiters->Popups("StageGiftView").empty());
    ASSERT_TRUE(Tap(std::string(kTrain) + "Btn_Train"));
    // The second press makes 210, which triggers the gift and sets the count to 0; the extra 10
    // are dropped.
    EXPECT_EQ(User().StageGiftBookNum, 0);
    const auto gifts = waiters->Popups("StageGiftView");
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]->Priority(), 13);
    // The gift is more than a pop-up: an offer is also added to the shop record, and the newest
    // one stands last.
    const auto& offers = StoreOf<UserShopData>().GetInfo(-1)->UserStageGiftInfoList;
    ASSERT_FALSE(offers.empty());
    EXPECT_EQ(offers.back()->GiftId, 10);
}

TEST_F(WaiterWindowsTest, TheExchangeTradesDiamondsForBooksAndStaysOpen) {
    StartWithWaiterTab();
    Open(0);
    Branch().CurBookNum = 3;
    // Exactly the price of one trade, so the first press goes through and the second is refused.
    Res().Diamond = 20;
    OpenPage();
    ASSERT_TRUE(Tap(std::string(kPage) + "BookTips/ExchangeIcon/Btn_OpenExchange"));
    Run(0.8f);
    ASSERT_TRUE(Shown(kExchange));
    EXPECT_EQ(TextAt(std::string(kExchange) + "Content/Txt_BookNum"), "x 10");
    EXPECT_EQ(TextAt(std::string(kExchange) + "Content/Txt_DiamondNum"), "x 20");
    EXPECT_EQ(TextAt(std::string(kExchange) + "Btn_ExchangeOK/Txt_DiamondNum"), "20");
    ASSERT_TRUE(Tap(std::string(kExchange) + "Btn_ExchangeOK"));
    EXPECT_EQ(Res().Diamond, 0);
    EXPECT_EQ(Branch().CurBookNum, 13);
    EXPECT_EQ(TextAt(std::string(kPage) + "BookInfo/Book/Txt_BookNum"), "13");
    EXPECT_EQ(TextAt(std::string(kPage) + "BookInfo/Diamond/Txt_DiamondNum"), "0");
    // One message, with its flag false. The list compares the number of messages as well as their
    // flags.
    EXPECT_EQ(waiters->Flags(D::Update_User_Res_Diamond), (std::vector<bool>{false}));
    EXPECT_EQ(EventCount("DiaC_20_Books_10_B_1"), 1u);
    EXPECT_TRUE(Shown(kExchange)) << "the panel stays open";
    // Short of diamonds: the toast, nothing changes.
    ASSERT_TRUE(Tap(std::string(kExchange) + "Btn_ExchangeOK"));
    EXPECT_TRUE(Toasted(Text(122)));
    EXPECT_EQ(Branch().CurBookNum, 13);
    // Still the one message from the successful trade: a refusal sends none.
    EXPECT_EQ(waiters->Count(D::Update_User_Res_Diamond), 1u);
    ASSERT_TRUE(Tap(std::string(kExchange) + "Btn_Close"));
    Run(0.8f);
    EXPECT_FALSE(Shown(kExchange));
}

TEST_F(WaiterWindowsTest, ALockedCardTellsWhyAndBooksFromDiggingShowOnlyForItsBranch) {
    StartWithWaiterTab();
    OpenPage();
    ASSERT_TRUE(Tap(Card(1, "Lock")));
    EXPECT_TRUE(Toasted(Text(2237)));
    EXPECT_FALSE(Shown(kInfo));
    // Books dug on another branch leave the count; on this one they show.
    Branch().CurBookNum = 7;
    // The first argument is the branch. The page stands on branch 1, so this one for branch 2 must
    // leave the old text.
    Send(D::Dinging_Stone_Add_Book_Of_Branch, 2, 2);
    EXPECT_EQ(TextAt(std::string(kPage) + "BookInfo/Book/Txt_BookNum"), "0");
    Send(D::Dinging_Stone_Add_Book_Of_Branch, 1, 2);
    EXPECT_EQ(TextAt(std::string(kPage) + "BookInfo/Book/Txt_BookNum"), "7");
    // Closed, the page hears nothing.
    LeavePage();
    Branch().CurBookNum = 9;
    Send(D::Dinging_Stone_Add_Book_Of_Branch, 1, 2);
    EXPECT_EQ(TextAt(std::string(kPage) + "BookInfo/Book/Txt_BookNum"), "<none>");
}

// One run of the waiter tutorial: the books before and after the page opens, and whether the main
// tutorial is already over. The gift is a fixed 10 for a branch with fewer than 10 books, not a
// filling up to 10: 9 become 19 and 10 stay 10.
struct TutorialBooksCase {
    const char* name;
    int books, after;
    bool mainLineOver;
};

// The Waiter tab opens as the main tutorial ends, so the first new waiter gets the step also then.
TEST_F(WaiterWindowsTest, TheFirstNewWaiterGetsItsBooksAndItsStepDuringOrAfterTheMainTutorial) {
    const TutorialBooksCase cases[] = {{"9 books: 10 more", 9, 19, false},
                                       {"10 books: kept", 10, 10, false},
                                       {"after the main tutorial, 9 books: 10 more", 9, 19, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene each time: the page remembers its branch.
        User().isEndGuide = c.mainLineOver;
        // The step counts as not yet done, in contrast to StartWithWaiterTab. It has to be cleared
        // for each case, as the case before has played it.
        User().GuideList.clear();
        // The unlocked tabs outlast a restart of the scene, so the tab is unlocked in the first
        // round and not entered a second time.
        if (std::find(User().UnlockTipTypeList.begin(), User().UnlockTipTypeList.end(), Tab::Waiter) ==
            User().UnlockTipTypeList.end())
            Unlock(Tab::Waiter);
        StartMain();
        Waiter(0).IsUnLock = true;
        Waiter(0).IsNewUnLock = true;
        Branch().CurBookNum = c.books;
        OpenPage();
        EXPECT_EQ(Branch().CurBookNum, c.after);
        EXPECT_EQ(TextAt(std::string(kPage) + "BookInfo/Book/Txt_BookNum"), std::to_string(c.after));
        // With the tutorial the flag is already cleared when the page has opened. Without it the
        // flag stays until the card has played, as the next test shows.
        EXPECT_FALSE(Waiter(0).IsNewUnLock);
        GuideManager* guide = GuideManager::Instance();
        ASSERT_NE(guide, nullptr);
        // The step is listed in startedGuides as -202. Counting to exactly 1 also catches a step
        // that is started twice.
        EXPECT_EQ(std::count(guide->startedGuides.begin(), guide->startedGuides.end(), -202), 1);
        // The card plays its unlock and turns open.
        EXPECT_TRUE(Shown(Card(0, "Unlock")) || Shown(Card(0, "Lock")));
        Run(2.5f);
        EXPECT_TRUE(Shown(Card(0, "Open")));
        // Emptied so that the next case counts its own start and not this one too.
        guide->startedGuides.clear();
    }
}

TEST_F(WaiterWindowsTest, ANewWaiterIsPresentedByItsCardOnceTheTutorialIsOver) {
    StartWithWaiterTab();
    Waiter(0).IsUnLock = true;
    Waiter(0).IsNewUnLock = true;
    OpenPage();
    // This check depends on OpenPage returning before the unlock animation ends. A longer wait
    // there would make it fail although the page works.
    EXPECT_TRUE(Waiter(0).IsNewUnLock) << "until its card has played the unlock";
    Run(2.5f);
    EXPECT_FALSE(Waiter(0).IsNewUnLock);
    EXPECT_TRUE(Shown(Card(0, "Open")));
    GuideManager* guide = GuideManager::Instance();
    // The waiter step is in GuideList already, so it must not start again for a waiter that is
    // new.
    EXPECT_EQ(std::count(guide->startedGuides.begin(), guide->startedGuides.end(), -202), 0);
}

TEST_F(WaiterWindowsTest, ClosingThePageMarksEveryWaiterShown) {
    StartWithWaiterTab();
    Waiter(0).IsUnLock = true;
    Waiter(0).IsNewUnLock = true;
    Waiter(1).IsUnLock = true;
    Waiter(1).IsNewUnLock = true;
    // Leaves soon after opening, before the cards have had the time the previous test gives them.
    // The flags must be cleared by the closing itself, or the same waiters would be presented
    // again next time.
    OpenPage();
    LeavePage();
    EXPECT_FALSE(Waiter(0).IsNewUnLock);
    EXPECT_FALSE(Waiter(1).IsNewUnLock);
}

TEST_F(WaiterWindowsTest, TheEarlyUnlockIsOfferedOnEverySecondShowingWhileAWaiterIsLocked) {
    StartWithWaiterTab();
    Open(0);
    // Four showings cover the pattern twice: nothing, offer, nothing, offer. Closing the offer
    // without buying must not disturb the count.
    for (int showing = 1; showing <= 4; ++showing) {
        SCOPED_TRACE(showing);
        OpenPage();
        const bool offered = Shown(kPay);
        EXPECT_EQ(offered, showing % 2 == 0);
        if (offered) {
            // The first locked waiter.
            EXPECT_EQ(TextAt(std::string(kPay) + "Panel/Top/Name"), Text(RowOf(1).AntNameId));
            ASSERT_TRUE(Tap(std::string(kPay) + "Exit"));
            Run(1.0f);
            EXPECT_FALSE(Shown(kPay));
        }
        LeavePage();
    }
    // Every waiter open: no offer.
    Open(1);
    Open(2);
    // These are the fifth and sixth showings. Both are needed: the fifth would show no offer in
    // any case, and the sixth is the one that would if a waiter were still locked.
    OpenPage();
    LeavePage();
    OpenPage();
    EXPECT_FALSE(Shown(kPay));
}

TEST_F(WaiterWindowsTest, AnEarlyUnlockChargesItsPriceUnlocksTheWaiterAndReturnsToTheMainScreen) {
    StartWithWaiterTab();
    Open(0);
    // With no medals the price is not reduced. It is the row's base price, or 20 if the base is
    // lower, which is what the maximum below works out.
    Res().MedalNum = 0;
    // Open, leave and open again, because the offer comes with the second showing.
    OpenPage();
    LeavePage();
    OpenPage();
    ASSERT_TRUE(Shown(kPay));
    const int price = std::max(RowOf(1).UnlockDiamondNum, 20);
    EXPECT_EQ(TextAt(std::string(kPay) + "Panel/Bottom/Buy/Cost"), std::to_string(price));
    EXPECT_EQ(TextAt(std::string(kPay) + "Panel/Bottom/Buy/Tip"), Text(2241));
    // One diamond short: the toast, nothing changes, the window stays.
    Res().Diamond = price - 1;
    ASSERT_TRUE(Tap(std::string(kPay) + "Panel/Bottom/Buy"));
    EXPECT_TRUE(Toasted(Text(122)));
    EXPECT_FALSE(Waiter(1).IsUnLock);
    EXPECT_TRUE(Shown(kPay));
    // Exactly the price.
    Res().Diamond = price;
    ASSERT_TRUE(Tap(std::string(kPay) + "Panel/Bottom/Buy"));
    EXPECT_EQ(Res().Diamond, 0);
    EXPECT_TRUE(Waiter(1).IsUnLock);
    EXPECT_EQ(EventCount("DiaC_" + std::to_string(price) + "_Waiter_2_B_1"), 1u);
    // A single message for both presses, so the refused one sent nothing.
    EXPECT_EQ(waiters->Flags(D::Update_User_Res_Diamond), (std::vector<bool>{false}));
    const auto pops = waiters->Popups("UnlockWaiterAntView");
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0]->Priority(), 70);
    // The payload says that diamonds paid for this unlock and which waiter it was; the pop-up
    // passes both on when it is dismissed.
    EXPECT_EQ(PlayerprefsMg::Entry<GameResType>(pops[0]->ParamValue, "UnlockResType"), GameResType::Diamond);
    EXPECT_EQ(PlayerprefsMg::Entry<WaiterAntType>(pops[0]->ParamValue, "UnlockWaiterAntType"),
              WaiterAntType::ClearDust);
    ASSERT_FALSE(waiters->Of(D::Main_Menu_Change_Msg).empty());
    // The last of these messages is the one that counts, as the earlier taps on the menu may have
    // sent some too.
    EXPECT_EQ(std::any_cast<Tab>(waiters->Of(D::Main_Menu_Change_Msg).back().obj), Tab::Main);
    // Back on the main screen the queue shows the unlocked pop-up; the waiter comes when it is
    // dismissed.
    ASSERT_TRUE(WaitTab(UISceneType::Main));
    ASSERT_TRUE(driver->WaitForView("UnlockWaiterAntView(Clone)", 5.0f));
    Run(1.0f);
    // The purchase has set IsUnLock already, but the message that brings the waiter waits until
    // the pop-up is dismissed.
    EXPECT_EQ(waiters->Count(D::Unlock_One_Waiter_Ant), 0u);
    ASSERT_TRUE(Tap(std::string(kUnlocked) + "Btn_Ok"));
    Run(1.0f);
    ASSERT_EQ(waiters->Count(D::Unlock_One_Waiter_Ant), 1u);
    EXPECT_EQ(waiters->Of(D::Unlock_One_Waiter_Ant)[0].arg2, static_cast<int>(GameResType::Diamond));
}

TEST_F(WaiterWindowsTest, AWaiterUnlockedByMedalsWhileTheOfferIsOpenIsNotSoldAgain) {
    StartWithWaiterTab();
    Open(0);
    // Far more than the price, so the purchase cannot be refused for lack of diamonds, and an
    // unchanged 1000 means that the lock was checked again at the press.
    Res().Diamond = 1000;
    OpenPage();
    LeavePage();
    OpenPage();
    ASSERT_TRUE(Shown(kPay));
    // The medals reach it meanwhile.
    Waiter(1).IsUnLock = true;
    Waiter(1).IsNewUnLock = true;
    ASSERT_TRUE(Tap(std::string(kPay) + "Panel/Bottom/Buy"));
    Run(1.0f);
    EXPECT_EQ(Res().Diamond, 1000) << "nothing charged";
    EXPECT_TRUE(waiters->Popups("UnlockWaiterAntView").empty()) << "no second announcement";
    // The offer closes after the press, unlike after a refusal for missing diamonds, where it
    // stays open.
    EXPECT_FALSE(Shown(kPay));
}

TEST_F(WaiterWindowsTest, AnEarlierSelectionSurvivesASwitchOfBranch) {
    StartWithWaiterTab();
    // A second branch with its waiters, as a new branch's records are made.
    auto two = std::make_shared<UserAntInfo>();
    two->MapId = 1;
    two->BranchId = 2;
    for (const AntWaiterEntity* row :
         Nq::Game::Data::ModelDataRoot::Instance().GetData<AntData>().GetBranchAllAntWaiterEntity(1, 2))
        two->WaiterAntInfo_List.push_back(std::make_shared<WaiterAntInfo>(2, *row));
    two->WaiterAntInfo_List[0]->IsUnLock = true;
    Ants().UserAntInfo_List.push_back(two);
    Open(0);
    OpenPage();
    ASSERT_TRUE(Tap(Card(0, "Content")));
    Run(1.2f);
    ASSERT_TRUE(Shown(kInfo));
    LeavePage();
    // First to the new branch and then back to branch 1, where card 0 was chosen before. The
    // return must not bring the old selection back.
    for (int branch : {2, 1}) {
        SCOPED_TRACE(branch);
        // The page takes its branch from this entry when it opens, so the branch changes here
        // without a new scene.
        PlayerprefsMg::Set(PlayerprefsStr::LOAD_GAME_SCENE_INFO, PlayerprefsDic{{"MapId", 1}, {"BranchId", branch}});
        OpenPage();
        // (every second showing offers a locked waiter)
        if (Shown(kPay)) {
            ASSERT_TRUE(Tap(std::string(kPay) + "Exit"));
            Run(1.0f);
        }
        EXPECT_FALSE(Shown(kInfo)) << "a new branch starts unselected";
        // The hidden panel alone is not enough: the toggle must be off too, so that the next tap
        // on the same card turns it from off to on and counts as a choice.
        EXPECT_FALSE(Selected(0));
        ASSERT_TRUE(Tap(Card(0, "Content")));
        Run(1.2f);
        EXPECT_TRUE(Shown(kInfo)) << "the same card chosen again shows its waiter";
        EXPECT_TRUE(Selected(0));
        LeavePage();
    }
}

struct DismissCase {
    const char* name;
    const char* button;
};

TEST_F(WaiterWindowsTest, TheUnlockedPopUpBringsItsWaiterOnceAndMovesTheQueueOnByEitherButton) {
    StartMain();
    const DismissCase cases[] = {{"OK", "Btn_Ok"}, {"Exit", "Btn_Exit"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each button, so that the counts of one message below belong to this round.
        waiters->Clear();
        ASSERT_TRUE(Queue(PopViewPriority::PVP_UnlockNewWaiterAntView, "UnlockWaiterAntView",
                          PlayerprefsStr::UNLOCK_WAITER_ANT_INFO,
                          PlayerprefsDic{{"UnlockMapId", 1},
                                         {"UnlockBranchId", 2},
                                         {"UnlockWaiterAntType", WaiterAntType::ClearDust},
                                         {"UnlockResType", GameResType::Medal}}));
        ASSERT_TRUE(driver->WaitForView("UnlockWaiterAntView(Clone)", 5.0f));
        Run(1.0f);
        EXPECT_EQ(TextAt(std::string(kUnlocked) + "TitleBG/Txt_Title"), Text(2801));
        EXPECT_EQ(TextAt(std::string(kUnlocked) + "Describe/Txt_Desc"), Text(2812));
        ASSERT_TRUE(Tap(std::string(kUnlocked) + c.button));
        // Click is used without checking its result, because the closing pop-up may or may not
        // still take it. What matters is that the waiter and the queue get their messages once, as
        // counted below.
        Click(std::string(kUnlocked) + c.button);  // again, during its leave animation
        ASSERT_TRUE(WaitQueueIdle());
        ASSERT_EQ(waiters->Count(D::Unlock_One_Waiter_Ant), 1u);
        const auto msg = waiters->Of(D::Unlock_One_Waiter_Ant)[0];
        // The payload names branch 2 while the game stands on branch 1, so the number must come
        // from the payload and not from the current scene.
        EXPECT_EQ(msg.arg1, 2);
        EXPECT_EQ(msg.arg2, static_cast<int>(GameResType::Medal));
        EXPECT_EQ(std::any_cast<WaiterAntType>(msg.obj), WaiterAntType::ClearDust);
        // This message lets the queue go on. A second one could end the pop-up that follows.
        EXPECT_EQ(waiters->Count(D::Close_Pop_View_Msg), 1u);
    }
}

TEST_F(WaiterWindowsTest, WaitersTheMedalsUnlockTogetherAreAnnouncedAndBroughtOneAfterAnother) {
    StartMain();
    // Enough medals for all three waiters at once. Setting the number unlocks nothing by itself;
    // AddMedal further down does.
    Res().MedalNum = 40;
    // (the skills of those medals are there already)
    Ants().UnlockSkill_List.push_back(AntSkillType::AntSkillType_JMT);
    Ants().UnlockSkill_List.push_back(AntSkillType::AntSkillType_WST);
    auto* medals = TesselEngine::Object::FindObjectOfType<Nq::Game::MedalGetManager>();
    ASSERT_NE(medals, nullptr);
    medals->AddMedal(Nq::Game::MedalGetWay::AddAntNum);
    // All three records are unlocked at once, before the first pop-up is dismissed; the pop-ups
    // only announce them and bring them into the scene.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Waiter(i).IsUnLock) << i;
    for (int shown = 0; shown < 3; ++shown) {
        SCOPED_TRACE(shown);
        ASSERT_TRUE(driver->WaitForView("UnlockWaiterAntView(Clone)", 5.0f));
        Run(1.0f);
        // Dismissing one pop-up lets the queue show the next, which the following round waits for.
        ASSERT_TRUE(Tap(std::string(kUnlocked) + "Btn_Ok"));
        Run(1.0f);
    }
    ASSERT_TRUE(WaitQueueIdle());
    std::vector<WaiterAntType> brought;
    // The messages are collected in the order they were sent, so the comparison checks the order
    // as well as the kinds.
    for (const auto& m : waiters->Of(D::Unlock_One_Waiter_Ant)) brought.push_back(std::any_cast<WaiterAntType>(m.obj));
    EXPECT_EQ(brought, (std::vector<WaiterAntType>{WaiterAntType::CollectMoney, WaiterAntType::ClearDust,
                                                   WaiterAntType::AutoPublicity}));
}

TEST_F(WaiterWindowsTest, TheUnlockedPopUpTellsWhatEachKindOfWaiterDoes) {
    StartMain();
    const std::pair<WaiterAntType, int> kinds[] = {
        {WaiterAntType::CollectMoney, 2811}, {WaiterAntType::ClearDust, 2812}, {WaiterAntType::AutoPublicity, 2813}};
    for (const auto& [type, desc] : kinds) {
        SCOPED_TRACE(desc);
        // The pop-up takes its waiter from this payload, so each kind can be announced without
        // unlocking its record first.
        ASSERT_TRUE(Queue(PopViewPriority::PVP_UnlockNewWaiterAntView, "UnlockWaiterAntView",
                          PlayerprefsStr::UNLOCK_WAITER_ANT_INFO,
                          PlayerprefsDic{{"UnlockMapId", 1},
                                         {"UnlockBranchId", 1},
                                         {"UnlockWaiterAntType", type},
                                         {"UnlockResType", GameResType::Medal}}));
        ASSERT_TRUE(driver->WaitForView("UnlockWaiterAntView(Clone)", 5.0f));
        Run(1.0f);
        EXPECT_EQ(TextAt(std::string(kUnlocked) + "Describe/Txt_Desc"), Text(desc));
        ASSERT_TRUE(Tap(std::string(kUnlocked) + "Btn_Ok"));
        // The queue has to be idle before the next round, or the next wait could find this pop-up
        // still leaving and read its text.
        ASSERT_TRUE(WaitQueueIdle());
    }
}

TEST_F(WaiterWindowsTest, TheSkillPopUpAnnouncesTheSkillAndAMissingPayloadLetsTheQueueGoOn) {
    StartMain();
    ASSERT_TRUE(Queue(PopViewPriority::PVP_UnlockSkillView, "UnlockSkillView", PlayerprefsStr::UNLOCK_SKILL_INFO,
                      PlayerprefsDic{{"Type", 0}, {"Value", AntSkillType::AntSkillType_WST}}));
    ASSERT_TRUE(driver->WaitForView("UnlockSkillView(Clone)", 5.0f));
    Run(1.0f);
    EXPECT_EQ(TextAt(std::string(kSkill) + "Title/Text"), Text(900));
    EXPECT_EQ(TextAt(std::string(kSkill) + "Info"), Text(700));
    // The event is sent when the pop-up is shown, before it is dismissed.
    EXPECT_EQ(EventCount("Skill_Unlock_4"), 1u);
    ASSERT_TRUE(Tap(std::string(kSkill) + "Exit"));
    ASSERT_TRUE(WaitQueueIdle());
    EXPECT_EQ(waiters->Count(D::Close_Pop_View_Msg), 1u);
    // Without its payload it closes at once; the queue shows the next window.
    PlayerprefsMg::Set(PlayerprefsStr::UNLOCK_SKILL_INFO, PlayerprefsDic{});
    waiters->Clear();
    ASSERT_TRUE(Queue(PopViewPriority::PVP_UnlockSkillView, "UnlockSkillView", PlayerprefsStr::UNLOCK_SKILL_INFO,
                      PlayerprefsDic{}));
    // Queued behind the empty one on purpose: that it appears proves that the queue was not held
    // up.
    ASSERT_TRUE(Queue(PopViewPriority::PVP_UnlockNewWaiterAntView, "UnlockWaiterAntView",
                      PlayerprefsStr::UNLOCK_WAITER_ANT_INFO,
                      PlayerprefsDic{{"UnlockMapId", 1},
                                     {"UnlockBranchId", 1},
                                     {"UnlockWaiterAntType", WaiterAntType::CollectMoney},
                                     {"UnlockResType", GameResType::Medal}}));
    ASSERT_TRUE(driver->WaitForView("UnlockWaiterAntView(Clone)", 5.0f));
    // The waiter pop-up is open and has not been dismissed, so this one message comes from the
    // skill pop-up that closed itself.
    EXPECT_EQ(waiters->Count(D::Close_Pop_View_Msg), 1u);
    // Closing early is not silent: the missing payload is also reported as an error.
    EXPECT_NE(std::find(errors.begin(), errors.end(), "没有解锁信息"), errors.end());
}

}  // namespace
}  // namespace waiter_test
