// A tour of the game's windows, as a player takes it: from a fresh save on a seeded run, each
// window is opened by its road (a tab, a button of the main screen, a room, a window's own button,
// or the pop-up its moment in play sends), its main action used, and closed by its own button;
// then a new run, an hour later, on the saves the balance tool's scripted player leaves after
// forty minutes reaches the windows of that later stage (the earnings while away, the merge
// window with its help, shop row and locked places, the Waiter tab's page), and plays on until
// the dig has uncovered a chest, a random event has come and the ant car's black ants have left.
// The tour lists every window it reached. It fails on a stand-in panel, a pop-up the queue
// cannot show, a tutorial request without its row, an error line other than a fresh save's
// missing files, and on a window template of the package that it neither reached nor names in
// its table of windows reached elsewhere (with the reason).
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "ants/BuildManager.h"
#include "core/bus/MessageFactory.h"
#include "data/records/UserBackPackInfo.h"
#include "data/records/UserInfo.h"
#include "data/records/UserPropInfo.h"
#include "data/stores/UserBackPackData.h"
#include "data/stores/UserData.h"
#include "data/tables/GuideData.h"
#include "engine/base/Random.h"
#include "rooms/customers/AnimalsManager.h"
#include "rooms/SnackManager.h"
#include "rooms/customers/CustomerRandom.h"
#include "world/RandomEventManager.h"
#include "screens/main/StandInWindowView.h"
#include "windows/research/BuildSelectCreator.h"
#include "world/GameManager.h"
#include "world/common/ResSpend.h"
#include "world/guide/GuideManager.h"
#include "world/prop/PropManager.h"

namespace play_test {
namespace {

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;
using D = GameMessageDefine;
using Tab = MainMenuViewTipType;

constexpr std::uint64_t kSeed = 20261230;

// The views that are the main screen itself, on show from the start.
const std::set<std::string> kScreens = {"MainView",     "GameResView",  "TopMenuView",  "MainMenuView",
                                        "LeftMenuView", "RightMenuView", "MiniMapView", "GameBufferView",
                                        "NewsTip",      "Toast",        "GuideView",    "LoadingView"};

// Templates the tour does not open itself, with where a player meets them and which test does.
struct Elsewhere {
    const char* window;
    const char* why;
};
const Elsewhere kElsewhere[] = {
    {"RichAnimal", "not a window: the rich customer's bubble over the world (RichAnimalTest)"},
};

class TourPlayTest : public PlayTest {
protected:
    static std::string P(const std::string& view, const std::string& rest) {
        return std::string(kCenter) + view + "(Clone)/" + rest;
    }
    static UserBackPackInfo& Pack() { return *StoreOf<UserBackPackData>().GetInfo(-1); }
    static std::string RoomPart(int branch, int room, const std::string& part) {
        return "GameManager/MapManager/HouseCtrls/HouseCtrl_" + std::to_string(branch) + "_" + std::to_string(room) +
               "/" + part;
    }

    // The window is on show, its enter animation over.
    void Opened(const std::string& view) {
        ASSERT_TRUE(driver->WaitForView(view + "(Clone)", 5.0f)) << view << " does not open; windows open:"
                                                                 << OpenWindows();
        Run(1.2f);
        ASSERT_EQ(TesselEngine::Object::FindObjectOfType<Nq::Game::UI::StandInWindowView>(), nullptr)
            << view << ": a stand-in panel";
        reached.push_back(view);
    }
    // Closed by its own button: gone from the screen.
    void CloseBy(const std::string& view, const std::string& button) {
        ASSERT_TRUE(Tap(P(view, button))) << view << " has no " << button;
        Run(1.2f);
        EXPECT_FALSE(Shown(std::string(kCenter) + view + "(Clone)")) << view << " is still open after " << button;
    }
    // The pop-ups the game brings up on the way, each closed by its own button (a free chest
    // taken, rewards that ask for an ad declined), until the queue is idle.
    void ClosePopUps() {
        // A window's main action first where it has one that the colony can pay for (a stage's
        // pack, the black ants' stay, a random event's ad); its plain close after.
        static const std::pair<const char*, const char*> closers[] = {
            {"TreasureChestView", "BG/OK"},
            {"CanDigHouseTipView", "AnimGo/Btn_Ok"},
            {"StageGiftView", "BG/Grid/Price"},
            {"StageGiftView", "BG/Exit"},
            {"UpgradeRewardView", "BG/Cancel"},
            {"OutLineRewardView", "BG/Cancel"},
            {"UnlockAnimalView", "BG/OK"},
            {"UnlockSkillView", "Pos/BG/Exit"},
            {"UnlockWaiterAntView", "BG/Btn_Ok"},
            {"SnackView", "BG/OK"},
            {"ShopView", "BG/GiftPanel/BG/Exit"},
            {"ShopView", "BG/BG/Exit"},
            {"GetPropView", "BG/Exit"},
            {"RandomEventView", "BG/OK"},
            {"PayBlackAntView", "BG/Panel/Bottom/Buy"},
            {"PayBlackAntView", "BG/Exit"},
        };
        for (int round = 0; round < 20; ++round) {
            bool any = false;
            for (const auto& [view, button] : closers)
                if (Shown(P(view, button))) {
                    // Closed by the button; the same window may come straight back with the
                    // next of its kind (a second new customer), taken in the next round.
                    ASSERT_NO_FATAL_FAILURE(Opened(view));
                    ASSERT_TRUE(Tap(P(view, button))) << view << " has no " << button;
                    Run(1.2f);
                    any = true;
                }
            if (!any && driver->StepUntilQueueIdle(0.1f)) return;
            if (!any) Run(0.5f);
        }
        FAIL() << "pop-ups keep coming; windows open:" << OpenWindows();
    }
    bool Reached(const std::string& view) const {
        return std::find(reached.begin(), reached.end(), view) != reached.end();
    }
    // Plays on as a player who keeps the game running, the pop-ups of its moments taken as they
    // come and the right menu's ant car called whenever it is offered, until every one of `views`
    // has been reached or `seconds` of play are over.
    void PlayOn(const std::vector<std::string>& views, float seconds) {
        const std::string car = "UIRoot/UIManager/Container/Right/RightMenuView(Clone)/BG/SuperAnt";
        auto all = [&] {
            return std::all_of(views.begin(), views.end(), [&](const std::string& v) { return Reached(v); });
        };
        bool called = false;  // the offer on show was taken: its ad plays, then the car comes
        for (float t = 0.0f; t < seconds && !all(); t += 0.5f) {
            ASSERT_NO_FATAL_FAILURE(ClosePopUps());
            if (!Shown(car)) called = false;
            if (!called && Shown(car) && !Shown(car + "/Not") && Interactable(car)) {
                ASSERT_TRUE(Tap(car));
                called = true;
            }
            Run(0.5f, 0.1f);
        }
        ASSERT_NO_FATAL_FAILURE(ClosePopUps());
        for (const std::string& v : views) EXPECT_TRUE(Reached(v)) << v << " not met in " << seconds << " s of play";
    }
    void TapTab(const std::string& tab, UISceneType scene) {
        ASSERT_TRUE(Tap(std::string(kMenu) + "Grid/" + tab));
        ASSERT_TRUE(WaitTab(scene));
        Run(0.5f);
    }
    void FoldDown() {
        if (Shown(std::string(kTop) + "Down")) {
            ASSERT_TRUE(Tap(std::string(kTop) + "Down"));
            Run(0.6f);
        }
    }
    static std::string OpenWindows() {
        std::string out;
        TesselEngine::GameObject* c = TesselEngine::GameObject::Find("UIRoot/UIManager/Container/Center");
        if (!c) return out;
        for (int i = 0; i < c->transform()->childCount(); ++i) {
            TesselEngine::GameObject* g = c->transform()->GetChild(i)->gameObject();
            if (g->activeInHierarchy() && g->name() != "MainView(Clone)") out += " " + g->name();
        }
        return out.empty() ? " none" : out;
    }
    // Every window template of the package: the views of its UI folders.
    static std::set<std::string> Templates() {
        std::set<std::string> out;
        for (const char* dir : {"Prefab/UI/MainScene", "Prefab/UI/CommonView"})
            for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(TW_ASSETS_DIR) / dir))
                if (e.path().extension() == ".json") out.insert(e.path().stem().string());
        return out;
    }
    // The errors logged on the tour, but for a fresh save's missing files and the sounds, which a
    // build of the test suite alone does not synthesise (the game plays on without).
    std::string UnexpectedErrors() const {
        std::string out;
        for (const std::string& e : errors) {
            const bool known = (e.rfind("DataManager LoadData filePath:UserData", 0) == 0 && e.ends_with(" failled")) ||
                               e.rfind("<Resource> loadResource Fiald. ResPath=Audio/", 0) == 0;
            if (!known) out += e + "\n";
        }
        return out;
    }
    // The colony the tour plays on: three open rooms, the customers they brought, the tabs they
    // opened, gold and diamonds, the main tutorial over.
    void Colony() {
        // The random sources seeded as a run with a seed seeds them.
        TesselEngine::Random::InitState(static_cast<int>(kSeed & 0x7fffffffu));
        Nq::Game::CustomerRandom::Seed(static_cast<std::uint32_t>(kSeed & 0xffffffffu));
        RandomEventManager::SetReseedFromClock(false);
        ASSERT_NO_FATAL_FAILURE(StartMain());
        for (int r = 1; r <= 3; ++r) Room(1, r, r);
        UserInfo& u = User();
        u.isEndGuide = true;
        u.antlibao3 = false;
        u.antlibao4 = false;
        u.UnlockTipTypeList = {Tab::Main, Tab::Map, Tab::Shop, Tab::Garden};
        Res().Diamond = 2000;
        SetGold(IdleNum(1, 4));
        PriceAnts(IdleNum(100));
        StoreOf<UserAllHouseData>().UpdateInfo(StoreOf<UserAllHouseData>().GetInfo(1), 1);
        StoreOf<UserData>().UpdateInfo(StoreOf<UserData>().GetInfo(-1), -1);
        StoreOf<UserResData>().UpdateInfo(StoreOf<UserResData>().GetInfo(-1), -1);
        StoreOf<UserAllAntData>().UpdateInfo(StoreOf<UserAllAntData>().GetInfo(1), 1);
        ResSpend::StampRes();
        SaveAndNewRun();
        // The tutorial's object, as the program adds it (the tutorial itself stays off: the
        // requests it hears are only recorded, and checked against its table at the end).
        TesselEngine::GameObject* go = TesselEngine::Object::Instantiate(std::string_view("Guide/GuideManager"));
        if (!go) go = TesselEngine::GameObject::Create("GuideManager");
        go->SetName("GuideManager");
        TesselEngine::Object::DontDestroyOnLoad(go);
        go->AddComponent<GuideManager>();
        ASSERT_NO_FATAL_FAILURE(StartMain());
        ASSERT_TRUE(driver->StepUntilQueueIdle(30.0f));
    }
    // The third room's dig ends as the build manager ends it: the next room's record comes, and
    // with it the branch's snack stand and the stage's gift.
    void ThirdRoomDug() {
        auto* bm = TesselEngine::Object::FindObjectOfType<Nq::Game::BuildManager>();
        ASSERT_NE(bm, nullptr);
        bm->EndBuildHouse(1, 3);
        Run(1.0f);
        auto* animals = TesselEngine::Object::FindObjectOfType<Nq::Game::AnimalsManager>();
        ASSERT_NE(animals, nullptr);
        for (int r = 1; r <= 3; ++r) animals->CheckUnlockAnim(1, r);
    }

    // The saves of the later stage in place of this run's, then a new run on them.
    void LaterStage() {
        UserDataRoot::Instance().SaveDate();
        UserDataRoot::Instance().Clear();
        const std::filesystem::path from = std::filesystem::path(TW_FIXTURES_DIR) / "saves" / "minute40";
        const std::filesystem::path to = save.path() / "private" / "UserData";
        for (const auto& e : std::filesystem::directory_iterator(from))
            if (e.path().extension() == ".bytes")
                std::filesystem::copy_file(e.path(), to / e.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
        // The player comes back an hour after the scripted player left.
        now += std::chrono::seconds(3600);
        ASSERT_NO_FATAL_FAILURE(StartMain());
    }

    std::vector<std::string> reached;
};

TEST_F(TourPlayTest, EveryWindowOpensByItsRoadDoesItsWorkAndClosesByItsOwnButtons) {
    InstallAds();
    ASSERT_NO_FATAL_FAILURE(Colony());
    // The third room's dig ends: the snack stand opens and the stage's gift is offered; its pack
    // is bought and the props it brings are shown.
    ASSERT_NO_FATAL_FAILURE(ThirdRoomDug());
    ASSERT_NO_FATAL_FAILURE(ClosePopUps());
    for (const char* v : {"SnackView", "StageGiftView", "GetPropView"}) EXPECT_TRUE(Reached(v)) << v;
    for (const char* s : {"MainView", "GameResView", "TopMenuView", "MainMenuView", "LeftMenuView", "RightMenuView"})
        EXPECT_TRUE(Shown(std::string("UIRoot/UIManager/Container/") +
                          (std::string(s) == "MainView" ? "Center/" : "") + s + "(Clone)") ||
                    TesselEngine::GameObject::Find(std::string(s) + "(Clone)"))
            << s;

    // The top menu: settings (music off and on again), skills, the backpack and a prop used.
    ASSERT_NO_FATAL_FAILURE(FoldDown());
    ASSERT_TRUE(Tap(std::string(kTop) + "Scroll/Grid/Setting"));
    ASSERT_NO_FATAL_FAILURE(Opened("GameSettingView"));
    ASSERT_TRUE(Tap(P("GameSettingView", "BG/Grid/Music/Frame")));
    EXPECT_TRUE(User().IsBgmMute);
    ASSERT_TRUE(Tap(P("GameSettingView", "BG/Grid/Music/Frame")));
    EXPECT_FALSE(User().IsBgmMute);
    ASSERT_NO_FATAL_FAILURE(CloseBy("GameSettingView", "BG/Exit"));

    ASSERT_NO_FATAL_FAILURE(FoldDown());
    ASSERT_TRUE(Tap(std::string(kTop) + "Scroll/Grid/Skill"));
    ASSERT_NO_FATAL_FAILURE(Opened("SkillView"));
    ASSERT_NO_FATAL_FAILURE(CloseBy("SkillView", "BG/Exit"));

    Nq::Game::Prop::PropManager::Instance()->AddPropToUser(211, 1);
    ASSERT_NO_FATAL_FAILURE(FoldDown());
    ASSERT_TRUE(Tap(std::string(kTop) + "Backpack"));
    ASSERT_NO_FATAL_FAILURE(Opened("BackpackView"));
    {
        int cell = -1;
        for (size_t i = 0; i < Pack().UserPropInfos.size(); ++i)
            if (Pack().UserPropInfos[i] && Pack().UserPropInfos[i]->PropId == 211) cell = static_cast<int>(i);
        ASSERT_GE(cell, 0);
        ASSERT_TRUE(Tap(P("BackpackView", "AnimGo/Prop/Viewport/PorpList/" + std::to_string(cell) + "/Btn_UsePorp")));
        ASSERT_NO_FATAL_FAILURE(Opened("UsePropView"));
        ASSERT_TRUE(Tap(P("UsePropView", "AnimGo/Btn_UsePorp")));
        Run(1.2f);
        EXPECT_FALSE(Shown(std::string(kCenter) + "UsePropView(Clone)")) << "a used prop closes its window";
    }
    ASSERT_NO_FATAL_FAILURE(CloseBy("BackpackView", "AnimGo/Btn_Close"));

    ASSERT_NO_FATAL_FAILURE(ClosePopUps());
    // The Shop tab: the free daily diamonds; back on the Main tab.
    {
        const int diamonds = Res().Diamond;
        ASSERT_NO_FATAL_FAILURE(TapTab("Shop", UISceneType::Shop));
        ASSERT_NO_FATAL_FAILURE(Opened("ShopSceneView"));
        ASSERT_NO_FATAL_FAILURE(TapTab("Main", UISceneType::Main));
        EXPECT_FALSE(Shown(std::string(kCenter) + "ShopSceneView(Clone)"));
        // The resource bar's diamonds: the page at the diamond packs; the first one bought.
        ASSERT_TRUE(Tap(std::string(kBar) + "DiamondInfo/Btn_DiamondIcon"));
        ASSERT_TRUE(WaitTab(UISceneType::Shop));
        Run(1.0f);
        ASSERT_TRUE(Tap(P("ShopSceneView", "BG/Scroll/go_Grid/go_Diamond/go_DiamondGrid/1/Button")));
        EXPECT_GT(Res().Diamond, diamonds);
        ASSERT_NO_FATAL_FAILURE(TapTab("Main", UISceneType::Main));
    }

    ASSERT_NO_FATAL_FAILURE(ClosePopUps());
    // Short of gold for the next ant: the shortage window, closed by its own button.
    {
        const IdleNum gold = Gold();
        PriceAnts(IdleNum(1, 9));
        Run(0.5f);
        ASSERT_TRUE(Tap(std::string(kMain) + "Hire"));
        ASSERT_NO_FATAL_FAILURE(Opened("NoEnougyResView"));
        ASSERT_NO_FATAL_FAILURE(CloseBy("NoEnougyResView", "AnimGo/Btn_Close"));
        EXPECT_EQ(Gold(), gold);
        PriceAnts(IdleNum(100));
        Run(0.5f);
    }

    ASSERT_NO_FATAL_FAILURE(ClosePopUps());
    // The customers: the list, a guest's upgrade.
    ASSERT_TRUE(Tap(std::string(kMain) + "Animal"));
    ASSERT_NO_FATAL_FAILURE(Opened("CustomerView"));
    ASSERT_TRUE(Tap(P("CustomerView", "BG/Info/BG/go_CustomerPanel/Customer/Grid/1/Button")));
    ASSERT_NO_FATAL_FAILURE(Opened("CustomUpgradeView"));
    ASSERT_TRUE(Tap(P("CustomUpgradeView", "BG/Panel/BottomPanel/Upgrade")));
    ASSERT_NO_FATAL_FAILURE(CloseBy("CustomUpgradeView", "BG/Exit"));
    ASSERT_NO_FATAL_FAILURE(CloseBy("CustomerView", "BG/Info/BG/Exit"));

    ASSERT_NO_FATAL_FAILURE(ClosePopUps());
    // The research window from the main view: a room type developed for gold.
    {
        const size_t developed = Houses().DevelopedHouseType_List.size();
        ASSERT_TRUE(Tap(std::string(kMain) + "HouseResearch"));
        ASSERT_NO_FATAL_FAILURE(Opened("HouseResearchView"));
        const std::string grid = P("HouseResearchView", "BG/Info/BG/go_HousePanel/House/Grid/");
        bool developedOne = false;
        for (int i = 0; i < 12 && !developedOne; ++i)
            if (Shown(grid + "1#" + std::to_string(i) + "/GoldDevelop")) {
                ASSERT_TRUE(Click(grid + "1#" + std::to_string(i) + "/GoldDevelop"));
                developedOne = true;
            }
        EXPECT_TRUE(developedOne);
        EXPECT_EQ(Houses().DevelopedHouseType_List.size(), developed + 1);
        ASSERT_NO_FATAL_FAILURE(CloseBy("HouseResearchView", "BG/Info/BG/Exit"));
    }

    ASSERT_NO_FATAL_FAILURE(ClosePopUps());
    // A room's upgrade button: one level bought.
    {
        const int level = RoomOf(1, 1)->CurLevel;
        ASSERT_TRUE(TapObject(RoomPart(1, 1, "HouseInfo/TitleInfo/UpgradeBtn")));
        ASSERT_NO_FATAL_FAILURE(Opened("HouseUpgradeView"));
        ASSERT_TRUE(Click(P("HouseUpgradeView", "BG/Scroll/Grid/0/btn_Price")));
        Run(0.5f);
        EXPECT_EQ(RoomOf(1, 1)->CurLevel, level + 1);
        // More levels, until the open rooms' total opens the next room (the pop-ups the levels
        // bring closed on the way).
        SetGold(IdleNum(1, 9));
        for (int i = 0; i < 60 && Status(1, 4) != UserHouseStatus::UHS_UnLock; ++i) {
            ASSERT_NO_FATAL_FAILURE(ClosePopUps());
            ASSERT_TRUE(Click(P("HouseUpgradeView", "BG/Scroll/Grid/0/btn_Price")));
            Run(0.3f);
        }
        ASSERT_EQ(Status(1, 4), UserHouseStatus::UHS_UnLock) << "room 1 at level " << RoomOf(1, 1)->CurLevel;
        // On to its tenth level, which brings the level's reward.
        for (int i = 0; i < 20 && !Reached("UpgradeRewardView"); ++i) {
            ASSERT_NO_FATAL_FAILURE(ClosePopUps());
            ASSERT_TRUE(Click(P("HouseUpgradeView", "BG/Scroll/Grid/0/btn_Price")));
            Run(0.3f);
        }
        ASSERT_NO_FATAL_FAILURE(ClosePopUps());
        EXPECT_TRUE(Reached("UpgradeRewardView")) << "room 1 at level " << RoomOf(1, 1)->CurLevel;
        ASSERT_NO_FATAL_FAILURE(CloseBy("HouseUpgradeView", "BG/btn_Exit"));
    }

    ASSERT_NO_FATAL_FAILURE(ClosePopUps());
    ASSERT_NO_FATAL_FAILURE(ClosePopUps());
    // The build select window: the game never asks for it (rooms get their types in the research
    // window); it opens on its message, and Close closes it.
    // (The program's application object binds the opener at start; the test scene's does not.)
    auto creator = std::make_shared<BuildSelectCreator>();
    gameMain->bindToMessage(creator);
    ResSpend::Post(MessageFactory::CreateMessage(D::Open_Build_Select_View_Msg));
    ASSERT_NO_FATAL_FAILURE(Opened("BuildSelectView"));
    ASSERT_NO_FATAL_FAILURE(CloseBy("BuildSelectView", "AnimGo/Btn_Close"));

    ASSERT_NO_FATAL_FAILURE(ClosePopUps());
    // The Map tab: the branch map, the ant distribution to the second branch.
    Gm()->UnlockMapBranch(1, 2);
    Run(1.0f);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Tap(std::string(kMain) + "Hire"));
        Run(1.0f);
    }
    ASSERT_GE(Ants().GetAntInfoByBanchId(1)->CurAntNum, 2);
    ASSERT_NO_FATAL_FAILURE(TapTab("Map", UISceneType::Map));
    ASSERT_NO_FATAL_FAILURE(Opened("MapBranchView"));
    ASSERT_TRUE(Tap(P("MapBranchView", "BG/Ant")));
    ASSERT_NO_FATAL_FAILURE(Opened("AntDistributionView"));
    {
        const std::string grid = P("AntDistributionView", "BG/Scroll/Grid/");
        ASSERT_TRUE(Click(grid + "0/Sub"));
        ASSERT_TRUE(Click(grid + "1/Add"));
        ASSERT_NO_FATAL_FAILURE(CloseBy("AntDistributionView", "BG/Exit"));
        EXPECT_EQ(Ants().GetAntInfoByBanchId(2)->CurAntNum, 1);
    }
    ASSERT_NO_FATAL_FAILURE(CloseBy("MapBranchView", "BG/Exit"));
    if (GameGlobal::IntoUISceneType != UISceneType::Main) {
        ASSERT_NO_FATAL_FAILURE(TapTab("Main", UISceneType::Main));
    }

    ASSERT_NO_FATAL_FAILURE(ClosePopUps());
    // The Waiter tab the branch map opened: its page, and at every second showing the next
    // locked waiter offered early, bought for diamonds.
    for (int i = 0; i < 4 && !Reached("PayWaiterView"); ++i) {
        if (GameGlobal::IntoUISceneType != UISceneType::Main) {
            ASSERT_NO_FATAL_FAILURE(TapTab("Main", UISceneType::Main));
        }
        ASSERT_NO_FATAL_FAILURE(TapTab("Waiter", UISceneType::Waiter));
        ASSERT_NO_FATAL_FAILURE(Opened("AntWaiterView"));
        if (driver->WaitForView("PayWaiterView(Clone)", 2.0f)) {
            const int diamonds = Res().Diamond;
            ASSERT_NO_FATAL_FAILURE(Opened("PayWaiterView"));
            ASSERT_NO_FATAL_FAILURE(CloseBy("PayWaiterView", "BG/Panel/Bottom/Buy"));
            EXPECT_LT(Res().Diamond, diamonds);
            ASSERT_NO_FATAL_FAILURE(ClosePopUps());
            // The new waiter walks out, and the Waiter tab follows it.
            ASSERT_TRUE(StepUntil([] { return GameGlobal::IntoUISceneType == UISceneType::Waiter; }, 6.0f));
            ASSERT_NO_FATAL_FAILURE(Opened("AntWaiterView"));
            ASSERT_NO_FATAL_FAILURE(CloseBy("AntWaiterView", "BG/Btn_Exit"));
        } else {
            ASSERT_NO_FATAL_FAILURE(CloseBy("AntWaiterView", "BG/Btn_Exit"));
        }
    }
    EXPECT_TRUE(Reached("PayWaiterView"));
    if (GameGlobal::IntoUISceneType != UISceneType::Main) {
        ASSERT_NO_FATAL_FAILURE(TapTab("Main", UISceneType::Main));
    }

    ASSERT_NO_FATAL_FAILURE(ClosePopUps());
    // The Garden tab: the garden's menu, its catalogue, a piece bought.
    ASSERT_NO_FATAL_FAILURE(TapTab("Garden", UISceneType::Garden));
    ASSERT_NO_FATAL_FAILURE(Opened("GardenMenuView"));
    ASSERT_TRUE(Tap(P("GardenMenuView", "AnimGo/Btn_OpenBuy")));
    ASSERT_NO_FATAL_FAILURE(Opened("GardenView"));
    {
        const IdleNum gold = Gold();
        ASSERT_TRUE(Tap(P("GardenView", "Parent/BG/Scroll/Grid/Terrain/TypeItemGrid/2"))) << OpenWindows();
        Run(0.6f);
        ASSERT_TRUE(Tap(P("GardenView", "Parent/BuyItemSuccPanel/BG/Btn_Ok")));
        Run(1.0f);
        EXPECT_LT(Gold(), gold);
        Run(3.0f);  // the camera shows the new piece
    }
    ASSERT_NO_FATAL_FAILURE(CloseBy("GardenView", "Parent/BG/Btn_Exit"));
    ASSERT_TRUE(Tap(P("GardenMenuView", "AnimGo/Btn_BackMain")));
    ASSERT_TRUE(WaitTab(UISceneType::Main));
    Run(1.0f);

    // A later stage: the colony the balance tool's scripted player leaves after forty minutes,
    // played on in a new run from its save. Its sweeper, earned just before the save, is shown
    // on the Waiter tab as the run starts; then the merge window from the main view's button.
    ASSERT_NO_FATAL_FAILURE(ClosePopUps());
    ASSERT_NO_FATAL_FAILURE(LaterStage());
    {
        // The hour away is paid first.
        const IdleNum gold = Gold();
        ASSERT_NO_FATAL_FAILURE(Opened("OutLineRewardView"));
        ASSERT_NO_FATAL_FAILURE(CloseBy("OutLineRewardView", "BG/Cancel"));
        EXPECT_GT(Gold(), gold);
    }
    ASSERT_NO_FATAL_FAILURE(Opened("AntWaiterView"));
    ASSERT_NO_FATAL_FAILURE(ClosePopUps());
    Res().Diamond += 1000;       // what a player who bought diamonds has
    User().isEndGuide = true;    // as in the first stage, the tutorial's main line is over
    if (GameGlobal::IntoUISceneType != UISceneType::Main) {
        ASSERT_NO_FATAL_FAILURE(TapTab("Main", UISceneType::Main));
    }
    ASSERT_TRUE(Shown(std::string(kMain) + "Merge")) << "ants merged by the scripted player";
    ASSERT_TRUE(Tap(std::string(kMain) + "Merge"));
    ASSERT_NO_FATAL_FAILURE(Opened("MergeAntView"));
    // Its help (the ant kinds) and a high-level ant of its shop row, looked at and left.
    ASSERT_TRUE(Tap(P("MergeAntView", "BG/Top/Help")));
    ASSERT_NO_FATAL_FAILURE(Opened("SynthesisView"));
    ASSERT_NO_FATAL_FAILURE(CloseBy("SynthesisView", "bg/exit"));
    ASSERT_TRUE(Tap(P("MergeAntView", "BG/Down/BG/Shop/34/Price")));
    ASSERT_NO_FATAL_FAILURE(Opened("ProAntPayView"));
    ASSERT_NO_FATAL_FAILURE(CloseBy("ProAntPayView", "BG/Exit"));
    // The first locked place, bought for diamonds.
    {
        const std::string grid = P("MergeAntView", "BG/Down/BG/Scroll/Grid");
        TesselEngine::GameObject* places = TesselEngine::GameObject::Find(grid);
        ASSERT_NE(places, nullptr);
        std::string locked;
        for (int i = 0; i < places->transform()->childCount() && locked.empty(); ++i) {
            const std::string name = places->transform()->GetChild(i)->gameObject()->name();
            if (Shown(grid + "/" + name + "/Tip")) locked = grid + "/" + name;
        }
        ASSERT_FALSE(locked.empty()) << "a locked place";
        const int placesOpen = Ants().CurMaxHaveAntNum;
        ASSERT_TRUE(Tap(locked));
        ASSERT_NO_FATAL_FAILURE(Opened("UnlockMergeAntView"));
        ASSERT_NO_FATAL_FAILURE(CloseBy("UnlockMergeAntView", "BG/btn_Unlock"));
        EXPECT_EQ(Ants().CurMaxHaveAntNum, placesOpen + 1);
    }
    ASSERT_NO_FATAL_FAILURE(CloseBy("MergeAntView", "BG/Exit"));
    ASSERT_NO_FATAL_FAILURE(ClosePopUps());
    ASSERT_NO_FATAL_FAILURE(TapTab("Waiter", UISceneType::Waiter));
    ASSERT_NO_FATAL_FAILURE(Opened("AntWaiterView"));
    ASSERT_NO_FATAL_FAILURE(CloseBy("AntWaiterView", "BG/Btn_Exit"));
    ASSERT_NO_FATAL_FAILURE(TapTab("Main", UISceneType::Main));

    // The scripted player left the fifth room's dig paused: a tap on its lock goes on with it.
    {
        const auto* job = Job(1);
        ASSERT_NE(job, nullptr);
        ASSERT_EQ(job->BuildType, BuildType::BT_DigPause);
        ASSERT_TRUE(TapObject(RoomPart(1, job->HouseId, "HouseInfo/LockInfo/LockBg")));
        ASSERT_NO_FATAL_FAILURE(ClosePopUps());
        EXPECT_EQ(Job(1)->BuildType, BuildType::BT_DigComp);
    }
    // The game left running: a chest the dig uncovers, a random event, the ant car's black ants
    // and their offer to stay.
    ASSERT_NO_FATAL_FAILURE(PlayOn({"TreasureChestView", "RandomEventView", "PayBlackAntView"}, 900.0f));

    // The list of windows reached, and what the tour has not seen.
    ASSERT_NO_FATAL_FAILURE(ClosePopUps());
    std::set<std::string> seen(reached.begin(), reached.end());
    std::string list;
    for (const auto& v : reached) list += "  " + v + "\n";
    std::printf("windows the tour reached:\n%s", list.c_str());
    std::map<std::string, std::string> elsewhere;
    for (const auto& e : kElsewhere) elsewhere[e.window] = e.why;
    for (const std::string& t : Templates()) {
        if (kScreens.count(t) || seen.count(t)) continue;
        EXPECT_TRUE(elsewhere.count(t)) << t << ": a window the tour neither reaches nor names";
    }

    // Nothing on the way was a stand-in, a pop-up the queue could not show, or a tutorial
    // request without its row.
    EXPECT_EQ(ErrorsContaining("cannot be shown"), 0u);
    auto* guide = GuideManager::Instance();
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(guide->startedGuides.empty()) << "the tour's windows ask the tutorial for their steps";
    {
        auto& table = ModelDataRoot::Instance().GetData<GuideData>();
        for (const auto* ids : {&guide->startedGuides, &guide->skippedGuides})
            for (int id : *ids) EXPECT_NE(table.GetGuideBaseInfo(id), nullptr) << "tutorial request " << id;
    }
    EXPECT_EQ(UnexpectedErrors(), "");
}

}  // namespace
}  // namespace play_test
