// The room upgrade, research, offline earnings and random-event windows drawn in a real (hidden)
// window, in Chinese and in English: the panel, its rows and cells and their texts in either language.
// Set TW_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/records/UserHouseInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserHouseUpgradeInfo.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserResData.h"
#include "data/tables/HouseTypeData.h"
#include "data/tables/RandomEventBaseInfos.h"
#include "data/tables/RandomEventData.h"
#include "engine/render/SdlWindow.h"
#include "engine/platform/SystemLanguage.h"
#include "support/RenderWindow.h"
#include "support/UiTestSupport.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageManager.h"
#include "windows/WindowComponents.h"
#include "world/common/PopRequest.h"

namespace {

using namespace uitest;
using namespace rendertest;
using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;
using TesselEngine::GameObject;

// Each test writes the stores and the payload its window reads, opens the window with Show, and
// hands it to BothLanguages, which judges the pictures by counting colours and differences. The
// payload must be set before Show, because the view is created and run there.
class WindowRender : public UiTest {
protected:
    void RegisterTestTypes() override { WindowComponents::RegisterAll(); }
    void SetUp() override {
        // The skip leaves before the base SetUp and before the window opens. GoogleTest still
        // calls TearDown afterwards, so Close and the base TearDown are reached in that case too.
        if (!TesselEngine::SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        UiTest::SetUp();
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
        GameGlobal::MapId = 1;
        GameGlobal::IntoUISceneType = UISceneType::Main;
        // Map 1 and branch 1 are also the ones MakeRoom gives its room; change them together.
        PlayerprefsMg::Set(PlayerprefsStr::LOAD_GAME_SCENE_INFO, PlayerprefsDic{{"MapId", 1}, {"BranchId", 1}});
        PopRequest::Reset();
        Frame();
    }
    void TearDown() override {
        window.Close();
        PopRequest::Reset();
        UiTest::TearDown();
    }
    rendertest::Capture Shoot(const std::string& name) { return window.Shoot(name); }
    GameObject* Show(const std::string& name) {
        GameObject* v = nullptr;
        Ui()->GetView("Prefab/UI/MainScene", name, v, true);
        if (v) Ui()->ShowView(v);
        // Steps 1.2 seconds so that a picture is not taken on the view's first frame.
        Run(1.2f);
        return v;
    }
    // Both languages of the window now shown: they differ, and both show the cream panel.
    void BothLanguages(const std::string& name) {
        // The switch happens on the open window, with a short run so the texts can be redrawn
        // before the shot. The language stays English on return.
        LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::ChineseSimplified);
        Run(0.1f);
        const auto cn = Shoot(name + "_cn");
        LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::English);
        Run(0.1f);
        const auto en = Shoot(name + "_en");
        // The panel colour is counted in the English picture. The bar for differences is far
        // lower, 300 against 20000, because only the texts are expected to change.
        EXPECT_GT(Count(en, {0xff, 0xf3, 0xdc}), 20000) << name << ": the cream panel";
        EXPECT_GT(Differences(cn, en), 300) << name << ": the texts change with the language";
    }
    // An opened room with its tracks, as a new dig leaves it.
    static void MakeRoom() {
        auto houses = UserDataRoot::Instance().GetData<UserAllHouseData>().GetInfo(1);
        auto room = std::make_shared<UserHouseInfo>();
        room->MapId = 1;
        room->BranchId = 1;
        room->HouseId = 1;
        room->NumHouseId = 1;
        room->CurLevel = 3;
        room->CurHouseLevel = UserHouseLevel::UHL_BaiPei;
        room->CurHouseRentGold = std::make_shared<IdleNum>(40);
        room->NextHouseRentGold = std::make_shared<IdleNum>(45);
        room->NextHouseUpgradeGold = std::make_shared<IdleNum>(300);
        for (const auto& row : ModelDataRoot::Instance().GetData<HouseTypeData>().GetInfo(1)->HouseUpgradeBaseInfoList) {
            // A record of its own for each row, so changing a track's level or price leaves the
            // table alone.
            auto t = std::make_shared<UserHouseUpgradeInfo>(row);
            t->NextPrice = std::make_shared<IdleNum>(250);
            room->UserHouseUpgradeInfo_List.push_back(t);
        }
        // Needs at least one row in the table. The first track is put at 3 to match the room's
        // CurLevel.
        room->UserHouseUpgradeInfo_List[0]->CurLevel = 3;
        houses->UserHouseInfo_List.push_back(room);
        room->SetMovemontInfo(1);
        // Replaces the whole list, so exactly one type counts as developed.
        houses->DevelopedHouseType_List = {HouseType::HouseType_CG};
    }

    rendertest::RenderWindow window;
};

TEST_F(WindowRender, TheRoomUpgradeWindowShowsItsTracksInBothLanguages) {
    MakeRoom();
    // 260 lies between the 250 set as each track's next price and the 300 set as the room's next
    // upgrade: it covers one track, not the room.
    UserDataRoot::Instance().GetData<UserResData>().GetInfo(-1)->Gold = std::make_shared<IdleNum>(260);
    // These three ids must name the room that MakeRoom added.
    PlayerprefsMg::Set(PlayerprefsStr::ROOM_UPGRADE_SHOW_INFO, PlayerprefsDic{{"MapId", 1}, {"BranchId", 1}, {"HouseId", 1}});
    ASSERT_NE(Show("HouseUpgradeView"), nullptr);
    BothLanguages("house_upgrade");
}

TEST_F(WindowRender, TheResearchWindowShowsItsTypesInBothLanguages) {
    MakeRoom();
    UserDataRoot::Instance().GetData<UserResData>().GetInfo(-1)->Gold = std::make_shared<IdleNum>(1000);
    // The payload asks for house 2, while the room MakeRoom adds is house 1.
    PlayerprefsMg::Set(PlayerprefsStr::HOUSE_RESEARCH_VIEW_INFO, PlayerprefsDic{{"IsHouseBuild", true}, {"HouseId", 2}});
    ASSERT_NE(Show("HouseResearchView"), nullptr);
    BothLanguages("house_research");
}

TEST_F(WindowRender, TheOfflineEarningsWindowShowsItsSumInBothLanguages) {
    // The sum is handed over in the payload as a shared IdleNum, so this window needs no room and
    // no gold.
    PlayerprefsMg::Set(PlayerprefsStr::OUT_LINE_REWADR_INFO, PlayerprefsDic{{"Price", std::make_shared<IdleNum>(12345)}});
    ASSERT_NE(Show("OutLineRewardView"), nullptr);
    BothLanguages("offline_earnings");
}

TEST_F(WindowRender, TheRandomEventWindowShowsAGoodAndABadEventInBothLanguages) {
    MakeRoom();
    UserDataRoot::Instance().GetData<UserResData>().GetInfo(-1)->Gold = std::make_shared<IdleNum>(5000);
    for (int id : {1, 5}) {
        SCOPED_TRACE(id);
        const auto* row = ModelDataRoot::Instance().GetData<RandomEventData>().GetRandomEventBaseInfo(id, 1);
        ASSERT_NE(row, nullptr);
        // The payload gets its own copy of the row, independent of the table.
        PlayerprefsMg::Set(PlayerprefsStr::RANDOM_EVENT_INFO,
                           PlayerprefsDic{{"RandomEventBaseInfo", std::make_shared<RandomEventBaseInfo>(*row)}});
        GameObject* v = Show("RandomEventView");
        ASSERT_NE(v, nullptr);
        const std::string name = id == 1 ? "random_event_good" : "random_event_bad";
        // Taken before BothLanguages switches anything. On the second pass the language is
        // therefore still English from the first, which does not matter to checks that count
        // colours.
        const auto shot = Shoot(name + "_scene");
        // The good event's sunny scene or the bad one's storm, and the amount in its colour.
        if (id == 1) {
            // The scene fills a large area and the amount is a few glyphs, hence 5000 against 30.
            EXPECT_GT(Count(shot, {0xfb, 0xd6, 0x7a}), 5000) << "the sunny scene";
            EXPECT_GT(Count(shot, {0x48, 0xd8, 0x30}), 30) << "the green amount";
        } else {
            EXPECT_GT(Count(shot, {0x6d, 0x64, 0x78}), 5000) << "the storm";
            EXPECT_GT(Count(shot, {0xff, 0x00, 0x00}), 30) << "the red amount";
        }
        BothLanguages(name);
        // Both passes use the same view, so the first is closed and given a second to go before it
        // is shown again.
        Ui()->CloseView(v);
        Run(1.0f);
    }
}

}  // namespace
