#pragma once
// The game scene with the packaged main screen (resource bar, bottom menu, main view and their
// windows) on a stepped engine, headless, driven by scene paths as a player would, with a
// recorder of what the main screen posts.
#include <string>
#include <vector>

#include "../windows/WindowFixture.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace mainscreen_test {

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

class MainScreenRecorder : public game_test::MessageRecorder {
public:
    using D = GameMessageDefine;
    MainScreenRecorder()
        : MessageRecorder("mainscreen_test+MainScreenRecorder",
                          {D::Add_One_Ant, D::Update_User_All_Ant_Data_Msg, D::Appera_Random_Animal,
                           D::Normal_Publicity_Complete_Once_Msg, D::Swtich_Map_Branch_Success_Msg,
                           D::Unlock_Map_Branch_Success_Msg, D::Add_Pop_View_To_Show_Msg, D::Open_Garden_Scene,
                           D::Close_Garden_Scene, D::Unlock_Main_Menu_Msg, D::Change_Game_Res_View_Layer_Msg,
                           D::Reset_Game_Res_View_Layer_Msg, D::Close_Map_Branch_View_Msg}) {}
};

class MainScreenTest : public windows_test::WindowTest {
protected:
    static constexpr const char* kMain = "UIRoot/UIManager/Container/Center/MainView(Clone)/";
    static constexpr const char* kMenu = "UIRoot/UIManager/Container/Bottom/MainMenuView(Clone)/";
    static constexpr const char* kBar = "UIRoot/UIManager/Container/Top/GameResView(Clone)/AnimGo/";
    static constexpr const char* kTop = "UIRoot/UIManager/Container/Top/TopMenuView(Clone)/BG/Background/";
    static constexpr const char* kBranches = "UIRoot/UIManager/Container/Center/MapBranchView(Clone)/BG/Scroll/Grid/";

    void SetUp() override {
        WindowTest::SetUp();
        ms = std::make_shared<MainScreenRecorder>();
        gameMain->bindToMessage(ms);
    }

    static UserInfo& User() { return *StoreOf<UserData>().GetInfo(-1); }
    static UserAntInfos& Ants(int map = 1) { return *StoreOf<UserAllAntData>().GetInfo(map); }
    void Send(int what, int arg1 = 0, int arg2 = 0, std::any obj = {}) {
        gameMain->sendMessageToClient(MessageFactory::CreateMessage(what, arg1, arg2, std::move(obj)));
    }
    void Unlock(MainMenuViewTipType tab) { User().UnlockTipTypeList.push_back(tab); }
    // The scene with the main screen shown (its enter animations over).
    void StartMain(int map = 1, int branch = 1) {
        StartScene(map, branch);
        ASSERT_TRUE(driver->WaitForView("MainView(Clone)", 5.0f));
        Run(1.0f);
    }
    // Sets the ants' price and room for more, as the ant manager leaves a new map.
    void PriceAnts(const IdleNum& price, int limit = 20) {
        UserAntInfos& a = Ants();
        a.CurMaxHaveAntNum = limit;
        a.CurBuyAntNum = 1;
        a.CurUpdGold = std::make_shared<IdleNum>(price);
        a.NextUpdGold = std::make_shared<IdleNum>(price);
        a.RealNextUpdGold = std::make_shared<IdleNum>(price);
    }
    // Steps until the tab's switch has run (the highlight's move ends first).
    bool WaitTab(UISceneType tab) {
        return driver->StepUntil([&] { return GameGlobal::IntoUISceneType == tab; }, 3.0f) && (Run(0.3f), true);
    }
    static bool Interactable(const std::string& path) {
        auto* g = TesselEngine::GameObject::Find(path);
        auto* b = g ? g->GetComponent<TesselEngine::Button>() : nullptr;
        return b && b->interactable();
    }
    bool Tap(const std::string& path) {
        const bool ok = Click(path);
        Run(0.1f);
        return ok;
    }

    std::shared_ptr<MainScreenRecorder> ms;
};

}  // namespace mainscreen_test
