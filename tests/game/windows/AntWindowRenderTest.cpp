// The ant windows drawn in a real (hidden) window, in Chinese and in English: the merge window with
// its places, slots and shop row, the new-ant panel, the ant place unlock, the high-level and the
// black ant purchases, the distribution and the ant kinds. Every picture they name exists (no
// stand-in pattern is drawn) and their texts change with the language. Set TW_SCREENSHOT_DIR to keep
// the pictures.
#include <gtest/gtest.h>

#include "data/records/NormalAntInfo.h"
#include "data/records/UserAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserResData.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/SdlWindow.h"
#include "support/RenderWindow.h"
#include "support/UiTestSupport.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageManager.h"
#include "windows/WindowComponents.h"
#include "windows/ants/MergeAntView.h"
#include "world/common/PopRequest.h"

namespace {

using namespace uitest;
using namespace rendertest;
using namespace Nq::Game::Data;
using TesselEngine::GameObject;

constexpr const char* kCenter = "UIRoot/UIManager/Container/Center/";

class AntWindowRender : public UiTest {
protected:
    void RegisterTestTypes() override { WindowComponents::RegisterAll(); }
    void SetUp() override {
        if (!TesselEngine::SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        UiTest::SetUp();
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
        GameGlobal::MapId = 1;
        GameGlobal::BranchId = 1;
        GameGlobal::IntoUISceneType = UISceneType::Main;
        PlayerprefsMg::Set(PlayerprefsStr::LOAD_GAME_SCENE_INFO, PlayerprefsDic{{"MapId", 1}, {"BranchId", 1}});
        PopRequest::Reset();
        // Two branches, eight ants of several levels, six places open.
        auto ants = UserDataRoot::Instance().GetData<UserAllAntData>().GetInfo(1);
        for (int b : {1, 2}) ants->UserAntInfo_List.push_back(std::make_shared<UserAntInfo>(1, b));
        for (int lv : {1, 1, 1, 2, 3, 4, 6, 7}) {
            auto a = std::make_shared<NormalAntInfo>(1, lv, AntType::Normal);
            a->isNew = lv == 4 ? 100 : -1;
            ants->CurTotalAntInfoList.push_back(a);
        }
        ants->CurMaxHaveAntNum = 9;
        ants->CurWaitUnlockAntNum = 1;
        UserDataRoot::Instance().GetData<UserResData>().GetInfo(-1)->Diamond = 420;
        Frame();
    }
    void TearDown() override {
        window.Close();
        PopRequest::Reset();
        UiTest::TearDown();
    }
    GameObject* Show(const std::string& name) {
        GameObject* v = nullptr;
        Ui()->GetView("Prefab/UI/MainScene", name, v, true);
        if (v) Ui()->ShowView(v);
        Run(1.5f);
        return v;
    }
    // Both languages of what is shown: they differ, the cream of the panels is there, and no
    // picture is missing (a missing one draws a magenta stand-in).
    void BothLanguages(const std::string& name, int cream = 20000) {
        LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::ChineseSimplified);
        Run(0.1f);
        const auto cn = window.Shoot(name + "_cn");
        LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::English);
        Run(0.1f);
        const auto en = window.Shoot(name + "_en");
        EXPECT_GT(Count(en, {0xff, 0xf3, 0xdc}), cream) << name << ": the cream panel";
        EXPECT_GT(Differences(cn, en), 300) << name << ": the texts change with the language";
        EXPECT_EQ(Count(en, {0xff, 0x00, 0xff}, {}, 10), 0) << name << ": a picture is missing";
        for (const auto& e : errors) EXPECT_EQ(e.find("Sprite not found"), std::string::npos) << e;
    }

    rendertest::RenderWindow window;
};

TEST_F(AntWindowRender, TheMergeWindowShowsItsPlacesSlotsAndShopRowInBothLanguages) {
    GameObject* v = Show("MergeAntView");
    ASSERT_NE(v, nullptr);
    // Two level-1 ants chosen: their icons sit in two slots.
    auto* view = v->GetComponent<MergeAntView>();
    ASSERT_NE(view, nullptr);
    int chosen = 0;
    for (GameObject* p : view->Places())
        if (chosen < 2 &&
            uitest::GameUiDriver::ReadText(std::string(kCenter) + "MergeAntView(Clone)/BG/Down/BG/Scroll/Grid/" +
                                           p->name() + "/Level/Text") == std::string("1")) {
            ASSERT_TRUE(driver->Click(std::string(kCenter) + "MergeAntView(Clone)/BG/Down/BG/Scroll/Grid/" + p->name() +
                                      "/Icon"));
            ++chosen;
        }
    EXPECT_EQ(view->MergeIndex(), 2);
    Run(1.2f);
    BothLanguages("merge_ants");
}

TEST_F(AntWindowRender, TheNewAntPanelShowsTheAntAndItsPropertiesInBothLanguages) {
    GameObject* v = Show("MergeAntView");
    ASSERT_NE(v, nullptr);
    v->GetComponent<MergeAntView>()->ShowHighAnt(1, 5, nullptr);
    Run(7.0f);
    ASSERT_TRUE(uitest::GameUiDriver::IsShown(
        std::string(kCenter) + "MergeAntView(Clone)/go_MerageAntPanel/Info/go_MerageAntGrid/btn_MerageAntOK"));
    BothLanguages("new_ant_panel", 5000);
}

TEST_F(AntWindowRender, TheSmallerAntWindowsShowInBothLanguages) {
    struct Case {
        const char* view;
        const char* key;
        PlayerprefsDic payload;
        const char* shot;
    };
    const Case cases[] = {
        {"UnlockMergeAntView",
         PlayerprefsStr::UNLOCK_MERGE_ANT_VIEW_INFO,
         {{"Id", 9}, {"HouseId", 8}, {"CanUnlock", true}},
         "unlock_place"},
        {"ProAntPayView",
         PlayerprefsStr::PRO_ANT_VIEW_INFO,
         {{"proAntLv", 6}, {"propID", 36}, {"mapID", 1}},
         "buy_ant"},
        {"PayBlackAntView", nullptr, {}, "black_ants"},
        {"AntDistributionView", nullptr, {}, "distribution"},
        {"SynthesisView", nullptr, {}, "ant_kinds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        if (c.key) PlayerprefsMg::Set(c.key, c.payload);
        GameObject* v = Show(c.view);
        ASSERT_NE(v, nullptr);
        BothLanguages(c.shot);
        Ui()->CloseView(v);
        Run(1.0f);
    }
}

}  // namespace
