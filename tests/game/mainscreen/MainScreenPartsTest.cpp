// The smaller parts of the main screen, driven through their views: the top menu's fold, the news
// tip, the merge button's first showing, the tutorial's publicity button, the branch map's exits
// and the resource bar's gold flight.
#include "MainScreenFixture.h"

#include <algorithm>

#include "data/persist/ModelDataRoot.h"
#include "data/tables/GuideData.h"
#include "engine/ui/RectTransform.h"
#include "world/guide/GuideManager.h"
#include "screens/main/NewsTipManager.h"
#include "screens/main/NewsTipView.h"

namespace mainscreen_test {
namespace {

using D = GameMessageDefine;
using Tab = MainMenuViewTipType;

std::string P(const char* base, const std::string& rest) { return std::string(base) + rest; }

TesselEngine::Vector2 Size(const std::string& path) {
    auto* g = TesselEngine::GameObject::Find(path);
    auto* r = g ? g->GetComponent<TesselEngine::RectTransform>() : nullptr;
    return r ? r->sizeDelta() : TesselEngine::Vector2(-1.0f);
}

TEST_F(MainScreenTest, TheTopMenuUnfoldsToItsListAndAnEntryFoldsItWhileItsWindowOpens) {
    StartMain();
    const std::string bg = "UIRoot/UIManager/Container/Top/TopMenuView(Clone)/BG/Background";
    EXPECT_EQ(Size(bg), TesselEngine::Vector2(100.0f, 112.0f));
    ASSERT_TRUE(Tap(P(kTop, "Down")));
    EXPECT_FALSE(Shown(P(kTop, "Down")));
    Run(0.6f);
    // The list is 300 high, its clip anchored 112 below the backdrop's top.
    EXPECT_EQ(Size(bg), TesselEngine::Vector2(100.0f, 412.0f));
    EXPECT_EQ(Size(P(kTop, "Scroll")), TesselEngine::Vector2(100.0f, 300.0f));
    // The backpack opens its window and folds nothing.
    ASSERT_TRUE(Tap(P(kTop, "Backpack")));
    EXPECT_TRUE(driver->WaitForView("BackpackView(Clone)", 1.0f));
    EXPECT_EQ(Size(bg), TesselEngine::Vector2(100.0f, 412.0f));
    Run(1.0f);  // its enter animation
    ASSERT_TRUE(Tap("UIRoot/UIManager/Container/Center/BackpackView(Clone)/AnimGo/Btn_Close"));
    Run(1.0f);
    // The skill entry folds the list and opens the skills window at once.
    ASSERT_TRUE(Tap(P(kTop, "Scroll/Grid/Skill")));
    EXPECT_EQ(EventCount("Skill_Click"), 1u);
    Run(0.6f);
    EXPECT_EQ(Size(bg), TesselEngine::Vector2(100.0f, 112.0f));
    EXPECT_EQ(Size(P(kTop, "Scroll")), TesselEngine::Vector2(100.0f, 0.0f));
    EXPECT_TRUE(Shown(P(kTop, "Down"))) << "the fold-down button is back once folded";
}

TEST_F(MainScreenTest, TheNewsTipShowsTheLatestNumberAndHidesTwoSecondsAfterIt) {
    StartMain();
    auto* tips = Nq::Game::UI::NewsTipManager::Instance();
    tips->m_NewsTipView.reset();
    tips->ShowNewsTip(3);
    auto* tip = tips->m_NewsTipView.get();
    ASSERT_NE(tip, nullptr);
    Run(0.8f);
    EXPECT_TRUE(tip->IsShowing);
    EXPECT_EQ(tip->ShownText(), "+3");
    Run(0.2f);
    tips->ShowNewsTip(2);
    EXPECT_EQ(tip->ShownText(), "+2");
    Run(1.8f);
    EXPECT_TRUE(tip->IsShowing) << "the second number restarted the countdown";
    Run(0.4f);
    EXPECT_FALSE(tip->IsShowing);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    // Shown again, the same view comes back.
    tips->ShowNewsTip(1);
    EXPECT_EQ(tips->m_NewsTipView.get(), tip);
    Run(0.8f);
    EXPECT_EQ(tip->ShownText(), "+1");
}

TEST_F(MainScreenTest, TheThirdAntOfALevelRevealsTheMergeButtonAndStartsItsTutorial) {
    // The merge tutorial's steps, as a table that has them holds them (the packaged one leaves
    // them out until the merge window is built).
    nlohmann::json steps = nlohmann::json::array();
    for (int id : {-153, -154, -155})
        steps.push_back({{"MapId", 1}, {"GuideId", id}, {"GameGuideType", 1}, {"ClickPath", "placeholder"}});
    WriteTable("GuideBaseInfos", {{"GuideBaseInfoList", steps}});
    StartMain();
    EXPECT_FALSE(Shown(P(kMain, "Merge")));
    PriceAnts(IdleNum(10));
    SetGold(IdleNum(100000));
    ASSERT_TRUE(Tap(P(kMain, "Hire")));
    ASSERT_TRUE(Tap(P(kMain, "Hire")));
    EXPECT_FALSE(Shown(P(kMain, "Merge")));
    ASSERT_TRUE(Tap(P(kMain, "Hire")));
    EXPECT_EQ(Ants().CurTotalAntNum(), 3);
    EXPECT_TRUE(Shown(P(kMain, "Merge")));
    EXPECT_TRUE(User().isMergeAntActive);
    const auto& started = GuideManager::Instance()->startedGuides;
    EXPECT_EQ(std::count(started.begin(), started.end(), -152), 1) << "no dig in the branch: -152";
    // The tutorial's rows point at the three ants in the merge window.
    const auto* row = Nq::Game::Data::ModelDataRoot::Instance().GetData<GuideData>().GetGuideBaseInfo(-154);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->ClickPath.find(Ants().CurTotalAntInfoList[1]->Uid.str()), std::string::npos);
    // The merge button opens its window.
    ASSERT_TRUE(Tap(P(kMain, "Merge")));
    EXPECT_TRUE(driver->WaitForView("MergeAntView(Clone)", 1.0f));
    EXPECT_EQ(EventCount("Mergeant_Click"), 1u);
}

TEST_F(MainScreenTest, TheTutorialRevealsThePublicityButtonForGood) {
    StartMain();
    EXPECT_FALSE(Shown(P(kMain, "Publicity")));
    Send(D::MainViewButtonShowMsg, 0, 0, std::any(std::string("Publicity")));
    EXPECT_TRUE(Shown(P(kMain, "Publicity")));
    EXPECT_TRUE(User().isPubblicityActive);
}

TEST_F(MainScreenTest, LeavingTheBranchMapByItsExitKeepsTheMapTabAndItsGardenButtonAsksForTheGarden) {
    Unlock(Tab::Map);
    StartMain();
    ASSERT_TRUE(Tap(P(kMenu, "Grid/Map")));
    Run(1.0f);
    ASSERT_TRUE(Tap("UIRoot/UIManager/Container/Center/MapBranchView(Clone)/BG/Exit"));
    Run(1.0f);
    EXPECT_FALSE(Shown("UIRoot/UIManager/Container/Center/MapBranchView(Clone)"));
    EXPECT_EQ(GameGlobal::IntoUISceneType, UISceneType::Map);
    EXPECT_EQ(EventCount("Branch_close"), 1u);
    EXPECT_TRUE(Interactable(P(kMenu, "Grid/Waiter")));
    // Map is still the chosen tab: a tap on it does nothing.
    ASSERT_TRUE(Tap(P(kMenu, "Grid/Map")));
    Run(1.0f);
    EXPECT_FALSE(Shown("UIRoot/UIManager/Container/Center/MapBranchView(Clone)"));
    // Back on Map through Main, the garden button asks for the (still locked) Garden tab.
    ASSERT_TRUE(Tap(P(kMenu, "Grid/Main")));
    Run(1.0f);
    ASSERT_TRUE(Tap(P(kMenu, "Grid/Map")));
    Run(1.0f);
    const size_t asked = recorder->Of(D::Main_Menu_Change_Msg).size();
    ASSERT_TRUE(Tap(P(kBranches, "Garden")));
    ASSERT_EQ(recorder->Of(D::Main_Menu_Change_Msg).size(), asked + 1);
    EXPECT_EQ(std::any_cast<Tab>(recorder->Of(D::Main_Menu_Change_Msg).back().obj), Tab::Garden);
    EXPECT_EQ(GameGlobal::IntoUISceneType, UISceneType::Map);
}

TEST_F(MainScreenTest, GoldWithAFlightCountsAfterItOnTheMainTabAndAtOnceElsewhere) {
    Unlock(Tab::Map);
    StartMain();
    const std::string gold = P(kBar, "GoldInfo/Txt_GoldNum");
    SetGold(IdleNum(500));
    // bvalue false: no flight, the count starts now.
    gameMain->sendMessageToClient(MessageFactory::CreateMessage(D::Update_User_Res_Gold, false));
    Run(1.1f);
    EXPECT_EQ(TextAt(gold), "500");
    SetGold(IdleNum(900));
    gameMain->sendMessageToClient(
        MessageFactory::CreateMessage(D::Update_User_Res_Gold, std::any(TesselEngine::Vector3(0.0f)), true));
    Run(0.5f);
    EXPECT_EQ(TextAt(gold), "500") << "the counter waits for the flight";
    Run(1.2f);
    EXPECT_EQ(TextAt(gold), "900");
    // On another tab the same message counts at once.
    ASSERT_TRUE(Tap(P(kMenu, "Grid/Map")));
    SetGold(IdleNum(1300));
    gameMain->sendMessageToClient(
        MessageFactory::CreateMessage(D::Update_User_Res_Gold, std::any(TesselEngine::Vector3(0.0f)), true));
    Run(0.5f);
    EXPECT_NE(TextAt(gold), "900");
    Run(0.6f);
    EXPECT_EQ(TextAt(gold), "1300");
}

}  // namespace
}  // namespace mainscreen_test
