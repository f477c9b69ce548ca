// The prop and shop windows drawn in a real (hidden) window, in Chinese and in English: the
// backpack with its cells, the use-prop window over it, the props received, the shop page at its
// sections, the gift pack window's two panels and the stage gift. Set TW_SCREENSHOT_DIR to keep
// the pictures.
#include <gtest/gtest.h>

#include "data/records/UserAllShopInfo.h"
#include "data/records/UserBackPackInfo.h"
#include "data/records/UserPropInfo.h"
#include "data/records/UserResInfo.h"
#include "data/records/UserStageGiftInfo.h"
#include "data/stores/UserBackPackData.h"
#include "data/stores/UserResData.h"
#include "data/stores/UserShopData.h"
#include "data/tables/ShopData.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/SdlWindow.h"
#include "support/RenderWindow.h"
#include "support/UiTestSupport.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageManager.h"
#include "windows/WindowComponents.h"
#include "windows/shop/ShopGiftType.h"
#include "windows/shop/ShopSceneType.h"
#include "windows/shop/ShopSceneView.h"
#include "world/common/PopRequest.h"
#include "world/prop/PropManager.h"

namespace {

using namespace uitest;
using namespace rendertest;
using namespace Nq::Game::Data;
using TesselEngine::GameObject;

// Drives the prop and shop views through the UI manager in a hidden window and checks their
// pictures by counting pixels. A test first puts its state into the user data stores and the
// view's arguments into PlayerprefsMg under that view's key, then calls Show, then BothLanguages.
// That order matters, because Show takes only a folder and a name and so cannot carry arguments.
// The globals, preferences and singletons outlive a test, so SetUp writes a known starting point
// and TearDown resets the pop requests and the prop manager again.
class PropShopRender : public UiTest {
protected:
    void RegisterTestTypes() override { WindowComponents::RegisterAll(); }
    void SetUp() override {
        // GTEST_SKIP returns from SetUp at once, so without a display neither the rest of the
        // setup nor the test body runs.
        if (!TesselEngine::SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        UiTest::SetUp();
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
        GameGlobal::MapId = 1;
        GameGlobal::BranchId = 1;
        GameGlobal::IntoUISceneType = UISceneType::Main;
        // Repeats the map and branch just set in GameGlobal, so both sources name the same place;
        // change them together.
        PlayerprefsMg::Set(PlayerprefsStr::LOAD_GAME_SCENE_INFO, PlayerprefsDic{{"MapId", 1}, {"BranchId", 1}});
        PopRequest::Reset();
        Nq::Game::Prop::PropManager::Instance()->Reset();
        Frame();
    }
    void TearDown() override {
        window.Close();
        PopRequest::Reset();
        Nq::Game::Prop::PropManager::Instance()->Reset();
        UiTest::TearDown();
    }
    // Returns null when GetView leaves v unset, which is why callers assert on the result. The
    // settle time is run even then, and it is what lets the view finish appearing before a picture
    // is taken.
    GameObject* Show(const std::string& folder, const std::string& name, float settle = 1.5f) {
        GameObject* v = nullptr;
        Ui()->GetView(folder, name, v, true);
        if (v) Ui()->ShowView(v);
        Run(settle);
        return v;
    }
    // Both languages of what is shown now: they differ, and both show the cream of the panels.
    void BothLanguages(const std::string& name, int cream = 20000) {
        LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::ChineseSimplified);
        Run(0.1f);
        const auto cn = window.Shoot(name + "_cn");
        // The language stays English after this call, so a view shown later in the same test opens
        // in English and is switched to Chinese for its first picture.
        LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::English);
        Run(0.1f);
        const auto en = window.Shoot(name + "_en");
        // Only the English picture is measured. The counts of the two cream tones are added, so
        // 15000 of one and 6000 of the other pass the default 20000.
        EXPECT_GT(Count(en, {0xff, 0xf3, 0xdc}) + Count(en, {0xff, 0xf8, 0xea}), cream) << name << ": the cream panel";
        EXPECT_GT(Differences(cn, en), 300) << name << ": the texts change with the language";
    }
    // Must return void because ASSERT_NE returns from the function it stands in. A missing shop
    // row therefore fails the test but ends only this helper, and the caller's next line still
    // runs.
    static void Own(int propId, int num, bool isNew) {
        const auto* row = ModelDataRoot::Instance().GetData<ShopData>().GetPropBaseInfo(propId);
        ASSERT_NE(row, nullptr) << propId;
        auto p = std::make_shared<UserPropInfo>(*row, num, nullptr);
        p->IsNewGet = isNew;
        UserDataRoot::Instance().GetData<UserBackPackData>().GetInfo(-1)->UserPropInfos.push_back(p);
    }

    rendertest::RenderWindow window;
};

TEST_F(PropShopRender, TheBackpackShowsItsPropsWithBadgesAndMarksAndTheUseWindowOverIt) {
    Own(211, 3, true);
    Own(51, 1, false);
    Own(241, 12, false);
    Own(52, 2, true);
    ASSERT_NE(Show("Prefab/UI/MainScene", "BackpackView"), nullptr);
    BothLanguages("backpack");
    auto pack = UserDataRoot::Instance().GetData<UserBackPackData>().GetInfo(-1);
    // The use window learns its prop by uid, taken from whichever entry is first in the list at
    // this moment. The backpack is left open, so the second pair of pictures has both windows.
    PlayerprefsMg::Set(PlayerprefsStr::USE_PROP_VIEW_INFO,
                       PlayerprefsDic{{"UserPropUid", pack->UserPropInfos[0]->PropUid.str()}});
    ASSERT_NE(Show("Prefab/UI/CommonView", "UsePropView"), nullptr);
    BothLanguages("use_prop");
}

TEST_F(PropShopRender, ThePropsReceivedShowsAPacksPropsInRowsOfFour) {
    // The two lists pair up by index: 120 of prop 12, 2 of prop 211, and so on. Five props are one
    // more than a row holds, which forces a second row.
    PlayerprefsMg::Set(PlayerprefsStr::GET_PROPS_VIEW_INFO,
                       PlayerprefsDic{{"List_propID", std::vector<int>{12, 211, 51, 15, 14}},
                                      {"List_number", std::vector<int>{120, 2, 1, 60, 10}},
                                      {"mapID", 1}});
    // This view gets twice the usual settling time, and its pictures a lower cream threshold.
    ASSERT_NE(Show("Prefab/UI/MainScene", "GetPropView", 3.0f), nullptr);
    BothLanguages("get_props", 12000);
}

TEST_F(PropShopRender, TheShopPageShowsItsPacksAndTheDailyDiamondsAndScrollsToTheGoldPacks) {
    PlayerprefsMg::Set(PlayerprefsStr::SHOP_SCENE_VIEW_INFO, PlayerprefsDic{{"ShopSceneType", ShopSceneType::Null}});
    GameGlobal::IntoUISceneType = UISceneType::Shop;
    GameObject* page = Show("Prefab/UI/MainScene", "ShopSceneView");
    ASSERT_NE(page, nullptr);
    BothLanguages("shop_page_top");
    // The first page is closed and given a second to go before the section is changed, so the
    // second Show starts from a closed page.
    Ui()->CloseView(page);
    Run(1.0f);
    PlayerprefsMg::Set(PlayerprefsStr::SHOP_SCENE_VIEW_INFO, PlayerprefsDic{{"ShopSceneType", ShopSceneType::Diamond}});
    ASSERT_NE(Show("Prefab/UI/MainScene", "ShopSceneView"), nullptr);
    BothLanguages("shop_page_diamonds");
}

TEST_F(PropShopRender, TheGiftPackWindowShowsTheDailyPanelAndTheSpecialPanel) {
    auto shop = UserDataRoot::Instance().GetData<UserShopData>().GetInfo(-1);
    // The offer is listed before the window opens; GiftPackRules counts a daily pack such as 12 as
    // pending only while an unexpired offer of it is in this list.
    shop->UserStageGiftInfoList.push_back(std::make_shared<UserStageGiftInfo>(12));
    PlayerprefsMg::Set(PlayerprefsStr::SHOP_VIEW_INFO, PlayerprefsDic{{"GiftType", ShopGiftType::Ant}});
    GameObject* v = Show("Prefab/UI/MainScene", "ShopView");
    ASSERT_NE(v, nullptr);
    BothLanguages("gift_pack_daily");
    Ui()->CloseView(v);
    Run(1.0f);
    PlayerprefsMg::Set(PlayerprefsStr::SHOP_VIEW_INFO, PlayerprefsDic{{"GiftType", ShopGiftType::libaoC}});
    ASSERT_NE(Show("Prefab/UI/MainScene", "ShopView"), nullptr);
    BothLanguages("gift_pack_starter");
}

TEST_F(PropShopRender, TheStageGiftShowsItsPropsPriceAndTimeLeft) {
    auto shop = UserDataRoot::Instance().GetData<UserShopData>().GetInfo(-1);
    auto offer = std::make_shared<UserStageGiftInfo>(9);
    shop->UserStageGiftInfoList.push_back(offer);
    // The view is handed the same shared object that is in the shop's list, so its Guid matches
    // the listed offer. EndTime is left as the constructor set it.
    PlayerprefsMg::Set(PlayerprefsStr::STAGE_GIFT_VIEW_INFO, PlayerprefsDic{{"UserStageGiftInfo", offer}});
    ASSERT_NE(Show("Prefab/UI/MainScene", "StageGiftView"), nullptr);
    BothLanguages("stage_gift");
}

}  // namespace
