// The pop-up queue with real windows: one at a time in ascending priority, each after the
// previous one's -252 and half a second, waiting for the main tab, one pending request per
// priority, and the cases that must not stall or skip the queue: whichever order a window
// posts and closes in, each -252 counts once.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TestViews.h"
#include "support/UiTestSupport.h"
#include "uikit/popup/WindowManager.h"

namespace {

using namespace uitest;
using TesselEngine::GameObject;

// Requests travel as messages through GameMain to WindowManager, which opens the test windows;
// each writes an "open" entry into the shared Journal. Opened reads those entries without draining
// them, so the expected lists grow through a test.
class PopupQueue : public UiTest {
protected:
    void RegisterTestTypes() override { RegisterTestViews(); }
    void SetUp() override {
        UiTest::SetUp();
        Journal().clear();
        // The modes that change how a window reports its close are shared by all tests, so they
        // are emptied before and after each one.
        TestPopupControl::Clear();
        // The queue holds requests back on other tabs, so without this line the windows would not
        // open.
        GameGlobal::IntoUISceneType = UISceneType::Main;
        queue = WindowManager::Instance();
    }
    void TearDown() override {
        TestPopupControl::Clear();
        UiTest::TearDown();
    }
    // Returns the same object the queue received, so the caller can read IsAccepted right after
    // sending. arg1 is the delay before a run in hundredths of a second: 50 gives 0.5 s, while 0
    // gives the usual 0.1 s.
    PopViewInfoPtr Request(int priority, const std::string& name, int arg1 = 0) {
        auto info = std::make_shared<PopViewInfo>(static_cast<PopViewPriority>(priority), "Prefab/UI/MainScene", name);
        GameMain::Instance()->sendMessageToClient(
            MessageFactory::CreateMessage(GameMessageDefine::Add_Pop_View_To_Show_Msg, arg1, std::any(info)));
        return info;
    }
    // Instances carry the template's name plus "(Clone)", which has to be part of the path.
    static std::string Close(const std::string& name) {
        return "UIRoot/UIManager/Container/Center/" + name + "(Clone)/Panel/Btn_Close";
    }
    // Waits for the window to finish entering, then presses its close button.
    void CloseWindow(const std::string& name) {
        ASSERT_TRUE(driver->WaitForView(name + "(Clone)", 5.0f)) << name;
        // A failed ASSERT leaves only this helper; the calling test goes on.
        Run(0.9f);
        ASSERT_TRUE(driver->Click(Close(name))) << name;
    }
    // Keeps the order of opening. The prefix of five characters is cut off, so "open
    // TestPopupB(Clone)" gives "TestPopupB(Clone)"; a window with a parameter adds it, as in ":7".
    std::vector<std::string> Opened() const {
        std::vector<std::string> out;
        for (const auto& e : Journal())
            if (e.rfind("open ", 0) == 0) out.push_back(e.substr(5));
        return out;
    }
    WindowManager* queue = nullptr;
};

TEST_F(PopupQueue, WindowsShowOneAtATimeInAscendingPriority) {
    EXPECT_TRUE(queue->IsShowActOver());
    // Posted as 60, 1, 30 before any frame runs, so all three are waiting when the first is
    // picked: B, then C, then A.
    Request(60, "TestPopupA");
    Request(1, "TestPopupB");
    Request(30, "TestPopupC");
    EXPECT_FALSE(queue->IsShowActOver());
    Run(0.05f);
    EXPECT_TRUE(Opened().empty()) << "the first window waits 0.1 s";
    Run(0.1f);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"TestPopupB(Clone)"}));

    CloseWindow("TestPopupB");
    // The next window must be absent 0.4 s after the click and present at 0.6 s, which brackets
    // the half-second gap.
    Run(0.4f);
    EXPECT_EQ(Opened().size(), 1u) << "the next window waits half a second after the close";
    Run(0.2f);
    EXPECT_EQ(Opened().back(), "TestPopupC(Clone)");
    CloseWindow("TestPopupC");
    Run(0.7f);
    EXPECT_EQ(Opened().back(), "TestPopupA(Clone)");
    // A run is over only after its last window has closed, not when nothing is left waiting.
    EXPECT_FALSE(queue->IsShowActOver());
    CloseWindow("TestPopupA");
    EXPECT_TRUE(driver->StepUntilQueueIdle(2.0f));
    EXPECT_EQ(Opened(), (std::vector<std::string>{"TestPopupB(Clone)", "TestPopupC(Clone)", "TestPopupA(Clone)"}));
}

TEST_F(PopupQueue, ARequestPostedDuringARunTakesItsPlaceAmongThoseNotShownYet) {
    Request(60, "TestPopupA");
    Run(0.2f);
    // A is already up and is not interrupted. The two newcomers are sorted between themselves, so
    // 20 goes before 75 although it was posted later.
    Request(75, "TestPopupB");
    Request(20, "TestPopupC");
    CloseWindow("TestPopupA");
    Run(0.7f);
    EXPECT_EQ(Opened().back(), "TestPopupC(Clone)");
    CloseWindow("TestPopupC");
    Run(0.7f);
    EXPECT_EQ(Opened().back(), "TestPopupB(Clone)");
}

TEST_F(PopupQueue, ASecondRequestOfAPendingPriorityIsDroppedAndSaysSo) {
    auto first = Request(40, "TestPopupA");
    // The priority alone decides: this request names another window and is refused all the same.
    auto second = Request(40, "TestPopupB");
    EXPECT_TRUE(first->IsAccepted);
    EXPECT_FALSE(second->IsAccepted);
    // A direct call reports the refusal through its return value.
    EXPECT_FALSE(queue->AddOnePopView(
        std::make_shared<PopViewInfo>(PopViewPriority::PVP_UnlockSkillView, "Prefab/UI/MainScene", "TestPopupC"),
        0.1f));
    CloseWindow("TestPopupA");
    EXPECT_TRUE(driver->StepUntilQueueIdle(3.0f));
    EXPECT_EQ(Opened(), (std::vector<std::string>{"TestPopupA(Clone)"}));
    // Once shown, the priority is free again.
    EXPECT_TRUE(Request(40, "TestPopupC")->IsAccepted);
}

TEST_F(PopupQueue, ParametersReachTheBoardBeforeTheWindowIsShown) {
    // The window adds the Id it reads to its journal entry, so the ":7" below shows that the
    // parameters were stored before it opened.
    auto info =
        std::make_shared<PopViewInfo>(PopViewPriority::PVP_RandomEventViewView, "Prefab/UI/MainScene", "TestPopupC",
                                      PlayerprefsStr::RANDOM_EVENT_INFO, PlayerprefsDic{{"Id", 7}});
    GameMain::Instance()->sendMessageToClient(
        MessageFactory::CreateMessage(GameMessageDefine::Add_Pop_View_To_Show_Msg, 50, std::any(info)));
    Run(0.45f);
    EXPECT_TRUE(Opened().empty()) << "arg1 50 delays the run by half a second";
    Run(0.1f);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"TestPopupC(Clone):7"}));
}

TEST_F(PopupQueue, ARequestWaitsForTheMainTab) {
    GameGlobal::IntoUISceneType = UISceneType::Shop;
    Request(10, "TestPopupA");
    Run(3.0f);
    EXPECT_TRUE(Opened().empty());
    EXPECT_FALSE(queue->IsShowActOver());
    // A close of some other window meanwhile does not skip the waiting request.
    TestPopupControl::Post(nullptr);
    Run(1.0f);
    GameGlobal::IntoUISceneType = UISceneType::Main;
    // The queue may take up to about a second to notice the tab change.
    Run(1.05f);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"TestPopupA(Clone)"}));

    // Taken while the merge window is open on another tab: shown at once over it.
    CloseWindow("TestPopupA");
    // Lets the first run end, so the next request starts a run of its own under the new tab.
    Run(1.0f);
    GameGlobal::IntoUISceneType = UISceneType::Waiter;
    GameGlobal::IsHideWindowShow = true;
    Request(11, "TestPopupB");
    Run(0.2f);
    EXPECT_EQ(Opened().back(), "TestPopupB(Clone)");
}

TEST_F(PopupQueue, AWindowThatCannotBeLoadedMovesTheQueueOn) {
    Request(10, "NoSuchWindow");
    Request(20, "TestPopupA");
    Run(0.2f);
    // With no window there will be no -252 either, so the queue has to move on by itself. The
    // usual gap still applies: about 0.1 s to the failure plus 0.5 s, inside the 0.7 s run here.
    EXPECT_EQ(ErrorsWith("pop-up Prefab/UI/MainScene/NoSuchWindow cannot be shown"), 1u);
    Run(0.5f);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"TestPopupA(Clone)"}));
    CloseWindow("TestPopupA");
    EXPECT_TRUE(driver->StepUntilQueueIdle(2.0f)) << "the run ends; nothing waiting on the queue stalls";

    // A queue of missing windows alone also ends.
    Request(10, "NoSuchWindow");
    EXPECT_TRUE(driver->StepUntilQueueIdle(2.0f));
}

TEST_F(PopupQueue, ACloseFromAWindowTheQueueDidNotOpenTakesNoRequest) {
    Request(10, "TestPopupA");
    Request(20, "TestPopupB");
    ASSERT_TRUE(driver->WaitForView("TestPopupA(Clone)", 1.0f));
    Run(0.9f);
    // A window opened directly over the queue's window closes and posts -252.
    GameObject* direct = nullptr;
    // Opened through the UI manager, so the queue knows nothing of D, though D still writes its
    // journal entry.
    Ui()->GetView("Prefab/UI/MainScene", "TestPopupD", direct, true);
    Ui()->ShowView(direct);
    Run(0.9f);
    ASSERT_TRUE(driver->Click(Close("TestPopupD")));
    // Three times the gap between windows: had D's close been taken for A's, B would be listed by
    // now.
    Run(1.5f);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"TestPopupA(Clone)", "TestPopupD(Clone)"}));
    EXPECT_TRUE(queue->IsAwaitingClose());
    CloseWindow("TestPopupA");
    Run(0.7f);
    EXPECT_EQ(Opened().back(), "TestPopupB(Clone)");
}

TEST_F(PopupQueue, AWindowThatReportsItsCloseWhenSwitchedOffMovesTheQueueOnToo) {
    TestPopupControl::PostOnDisable().insert("TestPopupD(Clone)");
    Request(10, "TestPopupD");
    Request(20, "TestPopupA");
    CloseWindow("TestPopupD");
    // The half second starts from the -252 and not from the click, so A comes later than after an
    // ordinary close.
    Run(0.4f);
    EXPECT_EQ(Opened().size(), 1u) << "its -252 comes once its leave animation has ended";
    Run(0.7f);
    EXPECT_EQ(Opened().back(), "TestPopupA(Clone)");
}

// However the shown window reports its close, the next request shows half a second after it and
// a run of three ends with the queue idle.
TEST_F(PopupQueue, TheQueueMovesOnWhicheverOrderAWindowPostsAndClosesIn) {
    struct Case {
        const char* how;
        // Points at a function returning a reference to the shared set, so inserting through it
        // changes the mode itself.
        std::set<std::string>& (*mode)();
    };
    const Case cases[] = {{"posts before closing its view", &TestPopupControl::PostBeforeClose},
                          {"posts from its disable hook", &TestPopupControl::PostOnDisable},
                          {"never posts", &TestPopupControl::NeverPost},
                          {"posts twice", &TestPopupControl::PostTwice}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Journal().clear();
        // Without this the modes of earlier rounds would add up, and a round would no longer test
        // one way of closing.
        TestPopupControl::Clear();
        c.mode().insert("TestPopupA(Clone)");
        c.mode().insert("TestPopupB(Clone)");
        // C is left in the ordinary mode, so every round ends with a normal close.
        Request(10, "TestPopupA");
        Request(20, "TestPopupB");
        Request(30, "TestPopupC");
        CloseWindow("TestPopupA");
        // Long enough for the slowest case, the leave animation followed by the half second, yet B
        // stays open, so C must not appear.
        Run(1.2f);
        EXPECT_EQ(Opened(), (std::vector<std::string>{"TestPopupA(Clone)", "TestPopupB(Clone)"}));
        CloseWindow("TestPopupB");
        Run(1.2f);
        EXPECT_EQ(Opened().back(), "TestPopupC(Clone)") << "a second -252 of one window skips no request";
        EXPECT_FALSE(queue->IsShowActOver());
        CloseWindow("TestPopupC");
        // The rounds share one queue, which has to be idle before the next one posts the same
        // priorities again.
        EXPECT_TRUE(driver->StepUntilQueueIdle(2.0f));
        EXPECT_EQ(Opened().size(), 3u);
    }
}

TEST_F(PopupQueue, ARequestOfAnotherKindIsLoggedByTheBusAndNothingIsQueued) {
    // The payload is an int where the handler expects a PopViewInfoPtr.
    GameMain::Instance()->sendMessageToClient(
        MessageFactory::CreateMessage(GameMessageDefine::Add_Pop_View_To_Show_Msg, std::any(42)));
    EXPECT_GE(ErrorsWith("Faild"), 1u);
    EXPECT_TRUE(queue->IsShowActOver());
    EXPECT_EQ(queue->PendingCount(), 0u);
    // A close while idle does nothing.
    TestPopupControl::Post(nullptr);
    // Time for a wrongly started run to show itself.
    Run(1.0f);
    EXPECT_TRUE(queue->IsShowActOver());
}

}  // namespace
