// Waiter ants played through the real UI on the packaged world, headless on a stepped clock,
// with the tutorial on: a colony of two rented rooms whose main tutorial still runs (it waits in
// the garden's chapter) earns the medals of its first waiter by a hire, the waiter unlocked
// pop-up is closed and the collector walks out, the Waiter tab presents it with the waiter
// tutorial, and it works its cycle, collecting the rent. Then it is trained with books, books
// are bought with diamonds, the sweeper is unlocked early for diamonds, two more hires reach the
// medals of a dig skill and its pop-up, and a restart keeps it all with the waiters at work.
#include <algorithm>
#include <chrono>

#include "ants/waiter/WaiterAntFsm.h"
#include "ants/waiter/WaiterAntIds.h"
#include "core/time/GameClock.h"
#include "data/records/UserAntInfo.h"
#include "data/records/WaiterAntInfo.h"
#include "game/play/PlayFixture.h"
#include "rooms/customers/AnimalsManager.h"
#include "world/guide/GuideManager.h"

namespace waiterplay_test {
namespace {

using namespace Nq::Game;
using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;
using D = GameMessageDefine;
using Tab = MainMenuViewTipType;

constexpr const char* kCenter = "UIRoot/UIManager/Container/Center/";
constexpr const char* kPage = "UIRoot/UIManager/Container/Center/AntWaiterView(Clone)/BG/";
constexpr const char* kTrain = "UIRoot/UIManager/Container/Center/AntWaiterView(Clone)/BG/TrainPanel/";
constexpr const char* kUnlocked = "UIRoot/UIManager/Container/Center/UnlockWaiterAntView(Clone)/BG/";
constexpr const char* kPay = "UIRoot/UIManager/Container/Center/PayWaiterView(Clone)/BG/";
constexpr const char* kSkill = "UIRoot/UIManager/Container/Center/UnlockSkillView(Clone)/Pos/BG/";

class WaiterPlayTest : public play_test::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        waiters = std::make_shared<game_test::MessageRecorder>(
            "waiterplay_test+Recorder", std::initializer_list<int>{D::Unlock_One_Waiter_Ant, D::Unlock_One_Ant_Skill});
        gameMain->bindToMessage(waiters);
    }
    void TearDown() override {
        GuideManager::SetTutorialOn(false);
        PlayTest::TearDown();
    }

    static UserAntInfo& Branch() { return *Ants().GetAntInfoByBanchId(1); }
    static WaiterAntInfo& Waiter(int i) { return *Branch().WaiterAntInfo_List[static_cast<size_t>(i)]; }
    static GuideManager* Guide() { return TesselEngine::Object::FindObjectOfType<GuideManager>(); }
    static bool Done(int id) {
        const auto& list = User().GuideList;
        return std::find(list.begin(), list.end(), id) != list.end();
    }
    // The live waiter ant of a kind on branch 1, or none.
    static AI::WaiterAntFsm* Live(WaiterAntType type) {
        for (const auto& w : Am()->WaiterAnts(1))
            if (w.WaiterAntType == type && w.go) return w.go->GetComponent<AI::WaiterAntFsm>();
        return nullptr;
    }
    static int RoomGold() {
        int n = 0;
        for (int room : {1, 2}) n += RoomOf(1, room)->CurGoldNum;
        return n;
    }

    // A colony of two rented rooms, seven medals, gold, diamonds and room for ants; the main
    // tutorial waits in the garden's chapter (71) with every one-off hint seen, and the Map tab
    // is open. Saved, then played from a new run with the tutorial on.
    void StartColony() {
        ASSERT_NO_FATAL_FAILURE(StartMain());
        Room(1, 1, 1);
        Room(1, 2, 2);
        // The customers their opening brought.
        auto* animals = TesselEngine::Object::FindObjectOfType<AnimalsManager>();
        ASSERT_NE(animals, nullptr);
        animals->CheckUnlockAnim(1, 1);
        animals->CheckUnlockAnim(1, 2);
        UserInfo& u = User();
        u.GuideValue = 71;
        u.GuideList = {1, 2, 11, 12, 13, 21, 22, 23, 31, 41, 43, 45, 46, 51, 52, 54, 61, -1, -51, -52, -53, -101};
        u.isPubblicityActive = true;
        // The starter and advance packs, which two open rooms offer in a pop-up, are taken: this game
        // is about its waiters.
        u.antlibao3 = false;
        u.antlibao4 = false;
        u.UnlockTipTypeList = {Tab::Main, Tab::Map};
        Res().MedalNum = 7;
        Res().Diamond = 200;
        SetGold(IdleNum(1000000));
        PriceAnts(IdleNum(100));
        StoreOf<UserAllHouseData>().UpdateInfo(StoreOf<UserAllHouseData>().GetInfo(1), 1);
        StoreOf<UserData>().UpdateInfo(StoreOf<UserData>().GetInfo(-1), -1);
        StoreOf<UserResData>().UpdateInfo(StoreOf<UserResData>().GetInfo(-1), -1);
        StoreOf<UserAllAntData>().UpdateInfo(StoreOf<UserAllAntData>().GetInfo(1), 1);
        SaveAndNewRun();
        TesselEngine::GameObject* go = TesselEngine::Object::Instantiate(std::string_view("Guide/GuideManager"));
        if (!go) go = TesselEngine::GameObject::Create("GuideManager");
        go->SetName("GuideManager");
        TesselEngine::Object::DontDestroyOnLoad(go);
        go->AddComponent<GuideManager>();
        GuideManager::SetTutorialOn(true);
        ASSERT_NO_FATAL_FAILURE(StartMain());
    }
    // Waits for the tutorial step to open and presses its element, as the finger asks.
    void FollowStep(int id) {
        ASSERT_TRUE(StepUntil(
            [&] {
                GuideManager* g = Guide();
                return g && g->curGuideBaseInfo && g->curGuideBaseInfo->GuideId == id;
            },
            10.0f))
            << "step " << id << " does not open";
        Run(1.0f);
        const std::string path = Guide()->curGuideBaseInfo->ClickPath;
        ASSERT_TRUE(Click(path)) << path;
        ASSERT_TRUE(StepUntil([&] { return Done(id); }, 3.0f)) << "step " << id << " is not recorded";
    }
    void Hire() {
        const int ants = Ants().CurTotalAntNum();
        ASSERT_TRUE(Tap(std::string(kMain) + "Hire"));
        ASSERT_TRUE(StepUntil([&] { return Ants().CurTotalAntNum() == ants + 1; }, 3.0f));
    }
    // A tab pressed, until the menu's highlight has arrived (it covers the tabs while it moves).
    void TapTab(const std::string& tab, UISceneType scene) {
        ASSERT_TRUE(Tap(std::string(kMenu) + "Grid/" + tab));
        ASSERT_TRUE(WaitTab(scene));
        Run(0.5f);
    }
    void CloseAfterItsEntry(const std::string& button) {
        Run(1.0f);
        ASSERT_TRUE(Tap(button));
        Run(1.0f);
    }

    std::shared_ptr<game_test::MessageRecorder> waiters;
};

TEST_F(WaiterPlayTest, AWaiterEarnedByMedalsWorksIsTrainedAndKeptAcrossARestart) {
    ASSERT_NO_FATAL_FAILURE(StartColony());
    ASSERT_TRUE(Live(WaiterAntType::CollectMoney) == nullptr);

    // The branch map opened and closed: the Waiter tab opens.
    ASSERT_TRUE(Tap(std::string(kMenu) + "Grid/Map"));
    Run(1.0f);
    ASSERT_TRUE(Tap(std::string(kCenter) + "MapBranchView(Clone)/BG/Exit"));
    Run(1.0f);
    ASSERT_TRUE(Interactable(std::string(kMenu) + "Grid/Waiter"));
    ASSERT_NO_FATAL_FAILURE(TapTab("Main", UISceneType::Main));

    // The eighth medal, from a hire: the collector is unlocked and announced.
    ASSERT_NO_FATAL_FAILURE(Hire());
    EXPECT_EQ(Res().MedalNum, 8);
    EXPECT_TRUE(Waiter(0).IsUnLock);
    ASSERT_TRUE(driver->WaitForView("UnlockWaiterAntView(Clone)", 5.0f));
    EXPECT_EQ(TextAt(std::string(kUnlocked) + "Describe/Txt_Desc"), Text(2811));
    EXPECT_EQ(waiters->Count(D::Unlock_One_Waiter_Ant), 0u) << "it comes when the pop-up is closed";
    ASSERT_NO_FATAL_FAILURE(CloseAfterItsEntry(std::string(kUnlocked) + "Btn_Ok"));
    ASSERT_EQ(waiters->Count(D::Unlock_One_Waiter_Ant), 1u);

    // The collector walks out at its home point, and the Waiter tab follows.
    AI::WaiterAntFsm* collector = Live(WaiterAntType::CollectMoney);
    ASSERT_NE(collector, nullptr);
    ASSERT_TRUE(StepUntil([&] { return collector->transform()->position().y > -500.0f; }, 3.0f)) << "in sight";
    ASSERT_TRUE(StepUntil([] { return GameGlobal::IntoUISceneType == UISceneType::Waiter; }, 6.0f));
    ASSERT_TRUE(driver->WaitForView("AntWaiterView(Clone)", 3.0f));
    Run(1.5f);

    // The waiter tutorial: the first books, the card, then Train.
    EXPECT_EQ(Branch().CurBookNum, 10);
    EXPECT_FALSE(Waiter(0).IsNewUnLock);
    ASSERT_NO_FATAL_FAILURE(FollowStep(-202));
    EXPECT_TRUE(Shown(std::string(kPage) + "AntPanel/AntWaiterInfoPanel"));
    ASSERT_NO_FATAL_FAILURE(FollowStep(-203));
    EXPECT_EQ(Waiter(0).CurTrainNum, 1);
    EXPECT_EQ(Branch().CurBookNum, 9);
    EXPECT_FALSE(User().isEndGuide) << "the main tutorial goes on";
    Run(0.5f);

    // It works: in the work state it collects the rent the customers leave, no tap needed.
    ASSERT_TRUE(StepUntil([&] { return Waiter(0).CurStatus == 1; }, 1.0f));
    ASSERT_NO_FATAL_FAILURE(TapTab("Main", UISceneType::Main));
    runStep = 0.05f;
    ASSERT_TRUE(StepUntil([&] { return RoomGold() > 0; }, 120.0f, runStep)) << "no rent yet";
    const IdleNum before = Gold();
    ASSERT_TRUE(StepUntil([&] { return Gold() > before; }, 30.0f, runStep)) << "the collector collects";
    EXPECT_EQ(collector->CurStateId, static_cast<int>(AI::WaiterAntStateId::Wrok));
    // Its work period ends in rest.
    ASSERT_TRUE(
        StepUntil([&] { return Waiter(0).CurStatus == 2; }, static_cast<float>(Waiter(0).CurWorkTime) + 5.0f, runStep));
    ASSERT_TRUE(StepUntil([&] { return collector->CurStateId == static_cast<int>(AI::WaiterAntStateId::Rest); }, 10.0f,
                          runStep));
    runStep = uitest::GameUiDriver::kFrame;

    // Trained with books on the Waiter tab: the 9 books still missing reach level 2.
    ASSERT_TRUE(Tap(std::string(kMenu) + "Grid/Waiter"));
    ASSERT_TRUE(driver->WaitForView("AntWaiterView(Clone)", 3.0f));
    Run(1.2f);
    EXPECT_FALSE(Shown(kPay)) << "the first counted showing offers nothing";
    ASSERT_TRUE(Tap(std::string(kTrain) + "AntWaiterItems/0/Content"));
    ASSERT_TRUE(Tap(std::string(kTrain) + "Magnification/10"));
    EXPECT_FALSE(Interactable(std::string(kTrain) + "Btn_Train")) << "9 books, 10 a press";
    ASSERT_TRUE(Tap(std::string(kTrain) + "Magnification/1"));
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(Tap(std::string(kTrain) + "Btn_Train"));
    EXPECT_EQ(Waiter(0).AntLv, 2);
    EXPECT_EQ(Branch().CurBookNum, 0);
    const int workAtTwo = Waiter(0).CurWorkTime;
    EXPECT_GT(workAtTwo, 60);
    // Books bought with diamonds (the collector may have brought a diamond from a room).
    const int diamonds = Res().Diamond;
    ASSERT_TRUE(Tap(std::string(kPage) + "BookTips/ExchangeIcon/Btn_OpenExchange"));
    Run(0.8f);
    ASSERT_TRUE(Tap(std::string(kPage) + "ExchangePanel/AnimGo/Btn_ExchangeOK"));
    EXPECT_EQ(Branch().CurBookNum, 10);
    EXPECT_EQ(Res().Diamond, diamonds - 20);
    ASSERT_TRUE(Tap(std::string(kPage) + "ExchangePanel/AnimGo/Btn_Close"));
    Run(0.8f);

    // The next showing offers the sweeper early; bought, the main screen announces it.
    ASSERT_NO_FATAL_FAILURE(TapTab("Main", UISceneType::Main));
    ASSERT_TRUE(Tap(std::string(kMenu) + "Grid/Waiter"));
    ASSERT_TRUE(driver->WaitForView("PayWaiterView(Clone)", 3.0f));
    Run(1.0f);
    const int price = std::stoi(TextAt(std::string(kPay) + "Panel/Bottom/Buy/Cost"));
    EXPECT_EQ(price, 48) << "8 of the sweeper's 20 medals off its 80 diamonds";
    ASSERT_TRUE(Tap(std::string(kPay) + "Panel/Bottom/Buy"));
    EXPECT_EQ(Res().Diamond, diamonds - 20 - price);
    EXPECT_TRUE(Waiter(1).IsUnLock);
    ASSERT_TRUE(StepUntil([] { return GameGlobal::IntoUISceneType == UISceneType::Main; }, 3.0f));
    ASSERT_TRUE(driver->WaitForView("UnlockWaiterAntView(Clone)", 5.0f));
    EXPECT_EQ(TextAt(std::string(kUnlocked) + "Describe/Txt_Desc"), Text(2812));
    ASSERT_NO_FATAL_FAILURE(CloseAfterItsEntry(std::string(kUnlocked) + "Btn_Ok"));
    ASSERT_NE(Live(WaiterAntType::ClearDust), nullptr) << "the sweeper comes";
    ASSERT_TRUE(StepUntil([] { return GameGlobal::IntoUISceneType == UISceneType::Waiter; }, 6.0f));
    Run(3.0f);
    EXPECT_FALSE(Waiter(1).IsNewUnLock);
    ASSERT_NO_FATAL_FAILURE(TapTab("Main", UISceneType::Main));

    // Two more hires: ten medals unlock the sawing skill, and its pop-up says so.
    ASSERT_NO_FATAL_FAILURE(Hire());
    ASSERT_NO_FATAL_FAILURE(Hire());
    EXPECT_EQ(Res().MedalNum, 10);
    ASSERT_EQ(waiters->Count(D::Unlock_One_Ant_Skill), 1u);
    ASSERT_TRUE(driver->WaitForView("UnlockSkillView(Clone)", 5.0f));
    EXPECT_EQ(TextAt(std::string(kSkill) + "Info"), Text(701));
    ASSERT_NO_FATAL_FAILURE(CloseAfterItsEntry(std::string(kSkill) + "Exit"));
    EXPECT_FALSE(Shown(std::string(kSkill)));

    // A restart, ten minutes later: the levels, books, diamonds and steps are kept, both waiters
    // come back, and the collector, whose rest has ended meanwhile, works again.
    const int kept = Res().Diamond;
    SaveAndNewRun();
    EXPECT_EQ(Res().Diamond, kept);
    EXPECT_EQ(Waiter(0).AntLv, 2);
    EXPECT_EQ(Waiter(0).CurWorkTime, workAtTwo);
    EXPECT_TRUE(Waiter(1).IsUnLock);
    EXPECT_FALSE(Waiter(1).IsNewUnLock);
    EXPECT_EQ(Branch().CurBookNum, 10);
    EXPECT_TRUE(Done(-202));
    EXPECT_TRUE(Done(-203));
    now += std::chrono::seconds(600);
    GameClock::StartAt(GameClock::StartTime() + std::chrono::seconds(600));
    ASSERT_NO_FATAL_FAILURE(StartMain());
    const auto& skills = Ants().UnlockSkill_List;
    EXPECT_NE(std::find(skills.begin(), skills.end(), AntSkillType::AntSkillType_JMT), skills.end());
    ASSERT_NE(Live(WaiterAntType::CollectMoney), nullptr);
    ASSERT_NE(Live(WaiterAntType::ClearDust), nullptr);
    EXPECT_TRUE(StepUntil([&] { return Waiter(0).CurStatus == 1; }, 2.0f)) << "back at work";
    EXPECT_TRUE(StepUntil(
        [&] { return Live(WaiterAntType::CollectMoney)->CurStateId != static_cast<int>(AI::WaiterAntStateId::Idle); },
        5.0f));
}

}  // namespace
}  // namespace waiterplay_test
