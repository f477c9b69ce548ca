// The garden's and the customers' windows drawn in a real (hidden) window, in Chinese and in
// English: the garden menu, the catalogue with its cards in their states and its confirmation,
// the customers list with its locked and unlocked rows, the customer upgrade window and the new
// customer window. Set TW_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAnimInfo.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserBanchInfo.h"
#include "data/records/UserBranchAnimInfo.h"
#include "data/records/UserGardenInfo.h"
#include "data/records/UserGardenItemInfo.h"
#include "data/records/UserMapInfo.h"
#include "data/records/UserMapInfos.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllAnimsData.h"
#include "data/stores/UserGardenData.h"
#include "data/stores/UserMapData.h"
#include "data/stores/UserResData.h"
#include "data/tables/AnimalData.h"
#include "data/tables/GardenData.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/SdlWindow.h"
#include "support/RenderWindow.h"
#include "support/UiTestSupport.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageManager.h"
#include "windows/WindowComponents.h"
#include "windows/garden/GardenCatalogueRules.h"
#include "world/common/PopRequest.h"

namespace {

using namespace uitest;
using namespace rendertest;
using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;
using TesselEngine::GameObject;

// Ends in a slash because the tests append the view's clone name and the rest of the path.
constexpr const char* kCenter = "UIRoot/UIManager/Container/Center/";

// Each test writes its records and any player preferences first, then shows one window and
// photographs it in both languages. That order matters because the helpers that fill in records
// only store data and send no message to a window already open.
class GardenCustomerRender : public UiTest {
protected:
    void RegisterTestTypes() override { WindowComponents::RegisterAll(); }
    void SetUp() override {
        // The skip returns from SetUp at once, so neither the base setup nor the window opening
        // runs, and GoogleTest leaves out the test body.
        if (!TesselEngine::SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        UiTest::SetUp();
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
        // Map 1 and branch 1 are the same pair that MakeGarden and MakeGuests write records for,
        // so change them together.
        GameGlobal::MapId = 1;
        GameGlobal::IntoUISceneType = UISceneType::Main;
        PlayerprefsMg::Set(PlayerprefsStr::LOAD_GAME_SCENE_INFO, PlayerprefsDic{{"MapId", 1}, {"BranchId", 1}});
        PopRequest::Reset();
        Frame();
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after SetUp skipped or stopped at a failed ASSERT, so
        // this can be reached with the window never opened.
        window.Close();
        PopRequest::Reset();
        UiTest::TearDown();
    }
    // GetView hands the view back through v, which stays null if none was made. The null is
    // returned to the caller, whose ASSERT_NE then ends the test before any picture is taken.
    GameObject* Show(const std::string& name) {
        GameObject* v = nullptr;
        Ui()->GetView("Prefab/UI/MainScene", name, v, true);
        if (v) Ui()->ShowView(v);
        Run(1.2f);
        return v;
    }
    // Both languages of what is shown now: they differ, and both show the cream panel.
    void BothLanguages(const std::string& name) {
        // Chinese is shot first and English second, so the language is left on English afterwards.
        // Both pictures come from the same open view, so the text has to follow a language change
        // without the window being reopened.
        LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::ChineseSimplified);
        Run(0.1f);
        const auto cn = window.Shoot(name + "_cn");
        LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::English);
        Run(0.1f);
        const auto en = window.Shoot(name + "_en");
        // The colour is counted in the English picture only; the Chinese one serves for the
        // comparison below. Both limits are strict, so a count of exactly 20000 fails.
        EXPECT_GT(Count(en, {0xff, 0xf3, 0xdc}), 20000) << name << ": the cream panel";
        EXPECT_GT(Differences(cn, en), 300) << name << ": the texts change with the language";
    }
    static void Gold(int gold) {
        // Puts a new number object in place of the old one, so code still holding the earlier
        // pointer keeps the earlier amount.
        UserDataRoot::Instance().GetData<UserResData>().GetInfo(-1)->Gold = std::make_shared<IdleNum>(gold);
    }
    // Map 1's garden as a new map's records make it, with branch 1 open and one piece bought.
    static void MakeGarden() {
        auto maps = UserDataRoot::Instance().GetData<UserMapData>().GetInfo(-1);
        auto& table = ModelDataRoot::Instance().GetData<GardenData>();
        auto garden = UserDataRoot::Instance().GetData<UserGardenData>().GetInfo(1);
        garden->IsUnlock = true;
        // Cleared first so that the loop leaves one item per table row, even if the record already
        // held some.
        garden->UserGardenItemInfo_List.clear();
        for (const GardenItemBaseInfo& row : table.GetInfo(1)->GardenItemBaseInfo_List) {
            auto item = std::make_shared<UserGardenItemInfo>(row);
            // The step is looked up by the item's own current step id; a row whose step is not in
            // the table keeps the item without a piece set.
            if (const auto* step = table.GetGardenSeqBaseInfo(1, item->CurSeqId)) item->SetPiece(*step);
            garden->UserGardenItemInfo_List.push_back(item);
        }
        // The dandelions bought once: its next piece waits for branch 2.
        GardenCatalogueRules::Advance(*garden, *garden->GetUserGardenItemInfo(3));
        // Adds the map only when branch 1 is not already open. Branch 2 must stay closed here, or
        // item 3 would no longer show the UnCanBuy card the catalogue test looks for.
        if (!maps->GetUserBanchInfo(1, 1)) {
            auto map = std::make_shared<UserMapInfo>();
            map->MapId = 1;
            auto branch = std::make_shared<UserBanchInfo>();
            branch->MapId = 1;
            branch->BranchId = 1;
            map->CurOpenBranchs.push_back(branch);
            maps->UserMapInfo_List.push_back(map);
        }
    }
    // Branch 1's guests: the bunny at level 3 (new), the fox bought.
    static void MakeGuests() {
        // The ASSERT in the loop leaves only this helper, not the calling test, which would carry
        // on without the branch being added.
        auto anims = UserDataRoot::Instance().GetData<UserAllAnimsData>().GetInfo(1);
        auto branch = std::make_shared<UserBranchAnimInfo>(1, 1);
        for (int id : {1, 5}) {
            const auto* kind = ModelDataRoot::Instance().GetData<AnimalData>().GetAnimalBaseInfo(1, id);
            ASSERT_NE(kind, nullptr);
            auto info = std::make_shared<UserAnimInfo>(1, *kind);
            // Guest 1 gets level 3 and the new mark; guest 5 gets level 1 and no mark.
            info->SetInfoByLv(*kind, id == 1 ? 3 : 1);
            info->IsNewFlag = id == 1;
            branch->AnimalInfo_List.push_back(info);
        }
        // Appended without looking for an existing branch 1 record, so call this once per test.
        anims->UserBranchAnimInfo_List.push_back(branch);
    }

    rendertest::RenderWindow window;
};

// Takes its own pictures instead of calling BothLanguages, which demands the cream panel and over
// 300 differences; here two button colours are counted and over 100 differences are enough.
TEST_F(GardenCustomerRender, TheGardenMenuShowsItsTwoButtonsInBothLanguages) {
    MakeGarden();
    ASSERT_NE(Show("GardenMenuView"), nullptr);
    LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::ChineseSimplified);
    Run(0.1f);
    const auto cn = window.Shoot("garden_menu_cn");
    LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::English);
    Run(0.1f);
    const auto en = window.Shoot("garden_menu_en");
    // The green catalogue button and the yellow way back, at the lower right.
    EXPECT_GT(Count(en, {0x43, 0xb6, 0x49}), 2000) << "the catalogue button";
    EXPECT_GT(Count(en, {0xf0, 0xb4, 0x29}), 2000) << "the back button";
    EXPECT_GT(Differences(cn, en), 100) << "the labels change with the language";
}

TEST_F(GardenCustomerRender, TheCatalogueShowsItsBlocksAndCardsInBothLanguages) {
    MakeGarden();
    // 50 gold is less than item 1's first price of 100, yet its card must still read CanBuy: the
    // price is weighed when a card is pressed, not in the card's state.
    Gold(50);
    ASSERT_NE(Show("GardenView"), nullptr);
    BothLanguages("garden_catalogue");
    // The path ends in the item id and its state. Item 1 has no step bought and its first lies in
    // open branch 1, while item 3 has one bought and its second lies in branch 2.
    EXPECT_TRUE(
        GameObject::Find(std::string(kCenter) + "GardenView(Clone)/Parent/BG/Scroll/Grid/House/TypeItemGrid/1/CanBuy"));
    EXPECT_TRUE(GameObject::Find(std::string(kCenter) +
                                 "GardenView(Clone)/Parent/BG/Scroll/Grid/Plant/TypeItemGrid/3/UnCanBuy"));
}

TEST_F(GardenCustomerRender, TheConfirmationShowsThePieceAndItsEarningsInBothLanguages) {
    MakeGarden();
    // Covers item 1's price of 100, so pressing the card opens the confirmation; the 50 gold of
    // the catalogue test would be too little.
    Gold(5000);
    ASSERT_NE(Show("GardenView"), nullptr);
    ASSERT_TRUE(driver->Click(std::string(kCenter) + "GardenView(Clone)/Parent/BG/Scroll/Grid/House/TypeItemGrid/1"));
    Run(1.0f);
    // Only the presence of the OK button is checked. It is not pressed, so nothing is bought
    // before the pictures.
    ASSERT_TRUE(GameObject::Find(std::string(kCenter) + "GardenView(Clone)/Parent/BuyItemSuccPanel/BG/Btn_Ok"));
    BothLanguages("garden_confirm");
}

TEST_F(GardenCustomerRender, TheCustomersListShowsWealthyAndOrdinaryRowsInBothLanguages) {
    // Guest 5 gives an owned wealthy row and guest 6 one still for sale, so both kinds of wealthy
    // row are in the picture.
    MakeGuests();
    ASSERT_NE(Show("CustomerView"), nullptr);
    BothLanguages("customers");
}

TEST_F(GardenCustomerRender, TheUpgradeWindowShowsAGuestsFiguresInBothLanguages) {
    MakeGuests();
    Gold(100000);
    // Tells the window which guest to show, so it is set before Show. The guest must be one
    // MakeGuests adds: for a guest the branch lacks, the window closes itself.
    PlayerprefsMg::Set(PlayerprefsStr::ANIMAL_UPGRADE_VIEW_INFO,
                       PlayerprefsDic{{"MapId", 1}, {"BranchId", 1}, {"AnimId", 1}});
    ASSERT_NE(Show("CustomUpgradeView"), nullptr);
    BothLanguages("customer_upgrade");
}

TEST_F(GardenCustomerRender, TheNewCustomerWindowShowsTheGuestInBothLanguages) {
    // No guest records are made, as the window is told its guest by these two ids alone. Without
    // them it would close at once and leave nothing to photograph.
    PlayerprefsMg::Set(PlayerprefsStr::UNLOCK_ANIMAL_INFO,
                       PlayerprefsDic{{"UnlockAnimalMapId", 1}, {"UnlockAnimalId", 2}});
    ASSERT_NE(Show("UnlockAnimalView"), nullptr);
    BothLanguages("new_customer");
}

}  // namespace
