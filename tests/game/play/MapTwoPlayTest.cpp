// The second map played through the real UI on the packaged world, headless on a stepped clock:
// a colony whose three branches of map 1 are open reaches map 2 in the branch map (its first
// branch offered for its medals, then pressed to go there), the game scene reloads on map 2,
// a hired ant digs its first room, the room is built and customers rent it and pay; then the
// branch map takes the player back to map 1, which pays the time away as offline earnings.
// Both maps' stores hold their own rooms and ants, in memory and on disk.
#include "game/play/PlayFixture.h"

#include <any>
#include <filesystem>
#include <string>

#include "core/app/GameGlobal.h"
#include "core/app/UISceneType.h"
#include "data/records/UserMapInfo.h"
#include "data/records/UserMapInfos.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserMapData.h"
#include "data/stores/UserResData.h"
#include "rooms/house/RentGold.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "world/MapInfo.h"

namespace maptwo_test {
namespace {

using namespace Nq::Game;
using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

constexpr const char* kCenter = "UIRoot/UIManager/Container/Center/";
constexpr const char* kResearch =
    "UIRoot/UIManager/Container/Center/HouseResearchView(Clone)/BG/Info/BG/go_HousePanel/";
constexpr const char* kOffline = "UIRoot/UIManager/Container/Center/OutLineRewardView(Clone)/BG/";

class MapTwoPlayTest : public play_test::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        runStep = 0.05f;
    }
    static UserMapInfos& Maps() { return *StoreOf<UserMapData>().GetInfo(-1); }
    static UserHouseInfo* RoomOn(int map, int room) { return Houses(map).GetUserHouseInfo(1, room); }
    static UserHouseStatus StatusOn(int map, int room) {
        const UserHouseInfo* r = RoomOn(map, room);
        return r ? r->HouseStatus : static_cast<UserHouseStatus>(0);
    }

    // Map 1 with its three branches open and its first room open, the medals map 2 asks for and
    // gold; the tutorial over and the Map tab open. Saved, then played from a new run.
    void StartColony() {
        ASSERT_NO_FATAL_FAILURE(StartMain());
        Room(1, 1, 1);
        Gm()->UnlockMapBranch(1, 2);
        Gm()->UnlockMapBranch(1, 3);
        UserInfo& u = User();
        u.GuideValue = 1000;
        u.UnlockTipTypeList = {MainMenuViewTipType::Main, MainMenuViewTipType::Map};
        u.StageGiftBranch2 = true;
        u.StageGiftBranch3 = true;
        u.antlibao3 = false;
        u.antlibao4 = false;
        Res().MedalNum = 400;
        SetGold(IdleNum(1000000));
        PriceAnts(IdleNum(100));
        StoreOf<UserAllHouseData>().UpdateInfo(StoreOf<UserAllHouseData>().GetInfo(1), 1);
        StoreOf<UserData>().UpdateInfo(StoreOf<UserData>().GetInfo(-1), -1);
        StoreOf<UserResData>().UpdateInfo(StoreOf<UserResData>().GetInfo(-1), -1);
        StoreOf<UserAllAntData>().UpdateInfo(StoreOf<UserAllAntData>().GetInfo(1), 1);
        SaveAndNewRun();
        ASSERT_NO_FATAL_FAILURE(StartMain());
    }
    void OpenBranchMap() {
        ASSERT_TRUE(Tap(std::string(kMenu) + "Grid/Map"));
        ASSERT_TRUE(WaitTab(UISceneType::Map));
        Run(1.0f);
        ASSERT_TRUE(Shown(std::string(kCenter) + "MapBranchView(Clone)"));
    }
    // The branch map's item of a branch of another map pressed: the scene reloads on that map.
    void GoToMap(int map) {
        const GameManager* old = Gm();
        ASSERT_TRUE(Tap(std::string(kBranches) + std::to_string(map) + "-1"));
        ASSERT_TRUE(StepThroughSceneReload(old));
        ASSERT_EQ(Gm()->MapId, map);
        ASSERT_TRUE(driver->WaitForView("MainView(Clone)", 15.0f));
        Run(1.0f);
    }
    // A tap on a part of a room's control, the pop-ups over the world closed first.
    bool TapRoomPart(int room, const std::string& part) {
        HouseCtrl* c = Ctrl(1, room);
        if (!c) return false;
        TesselEngine::GameObject* g = c->gameObject()->FindChild(part);
        if (!g || !g->activeInHierarchy()) return false;
        TapWorld(g->transform()->position());
        return true;
    }
    bool WaitForWindow(const std::string& name, float seconds) {
        return StepUntil([&] { return TesselEngine::GameObject::Find(name) != nullptr; }, seconds, 0.05f);
    }
    // Plays until `done`; the publicity button calls customers when they do not come by themselves.
    bool PlayUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0.0f; t < seconds; t += 10.0f) {
            if (StepUntil(done, 10.0f, 0.25f)) return true;
            DismissPopUps();
            if (Shown(std::string(kMain) + "Publicity")) Tap(std::string(kMain) + "Publicity");
        }
        return done();
    }
    // The pop-ups closed until none has come for three seconds (a new map queues a few).
    void Settle() {
        for (int quiet = 0, t = 0; quiet < 3 && t < 30; ++t) {
            Run(1.0f);
            quiet = DismissPopUps() ? 0 : quiet + 1;
        }
    }
    bool DismissPopUps() {
        const std::pair<const char*, const char*> closers[] = {
            {"TreasureChestView(Clone)/BG/", "OK"},         {"CanDigHouseTipView(Clone)/AnimGo/", "Btn_Ok"},
            {"UpgradeRewardView(Clone)/BG/", "Cancel"},    {"StageGiftView(Clone)/BG/", "Exit"},
            {"ShopView(Clone)/BG/GiftPanel/BG/", "Exit"},  {"SnackView(Clone)/BG/", "OK"},
            {"UnlockSkillView(Clone)/Pos/BG/", "Exit"},    {"UnlockWaiterAntView(Clone)/BG/", "Btn_Ok"},
            {"UnlockAnimalView(Clone)/BG/", "OK"},          {"AntWaiterView(Clone)/BG/", "Btn_Exit"},
        };
        for (int round = 0; round < 6; ++round) {
            bool any = false;
            for (const auto& [view, button] : closers)
                if (Shown(std::string(kCenter) + view + button)) {
                    Run(1.0f);
                    Click(std::string(kCenter) + view + button);
                    Run(1.5f);
                    any = true;
                }
            if (!any) return round > 0;
        }
        return true;
    }
};

TEST_F(MapTwoPlayTest, MapTwoIsReachedFromTheBranchMapPlayedAndLeftForMapOneWithBothMapsKept) {
    ASSERT_NO_FATAL_FAILURE(StartColony());
    const int mapOneLevel = RoomOn(1, 1)->CurLevel;
    const int mapOneAnts = Ants(1).CurTotalAntNum();

    // The branch map offers map 2's first branch for its medals; pressed, it opens (the medals
    // stay) and shows as an opened branch.
    ASSERT_NO_FATAL_FAILURE(OpenBranchMap());
    EXPECT_TRUE(Shown(std::string(kBranches) + "2-1/Unlock"));
    EXPECT_EQ(TextAt(std::string(kBranches) + "2-1/Unlock/Price"), "400");
    ASSERT_TRUE(Tap(std::string(kBranches) + "2-1"));
    ASSERT_NE(Maps().GetUserBanchInfo(2, 1), nullptr);
    EXPECT_EQ(Res().MedalNum, 400);
    EXPECT_TRUE(Shown(std::string(kBranches) + "2-1/Map"));

    // Pressed again: the game scene reloads on map 2; the time map 1 was left is recorded.
    const std::int64_t leftOne = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    ASSERT_NO_FATAL_FAILURE(GoToMap(2));
    EXPECT_EQ(GameGlobal::MapId, 2);
    EXPECT_EQ(Maps().GetUserMapInfo(1)->OfflineTime, leftOne);
    ASSERT_NE(Mm()->GetMapInfo(1), nullptr);
    EXPECT_EQ(Mm()->GetMapInfo(1)->gameObject()->name().rfind("Map_2_1", 0), 0u);
    ASSERT_NE(Ctrl(1, 31), nullptr) << "map 2's first room is on the map";
    EXPECT_EQ(StatusOn(2, 31), UserHouseStatus::UHS_UnLock);
    EXPECT_EQ(Ants(2).CurTotalAntNum(), 0);

    // Its branch played: an ant hired, the first room's type chosen, the room dug and built.
    ASSERT_TRUE(Tap(std::string(kMain) + "Hire"));
    ASSERT_TRUE(StepUntil([&] { return Am()->Workers(1).size() == 1; }, 3.0f, 0.05f));
    EXPECT_EQ(Ants(2).CurTotalAntNum(), 1);
    EXPECT_EQ(Ants(1).CurTotalAntNum(), mapOneAnts);
    // A new map has no room type yet: the lock opens the research window, where the first type is
    // developed; the lock's second tap then offers the developed type for the room. The pop-ups
    // that come on the new map (a skill unlocked, a chest) are closed first, as a player would.
    Settle();
    ASSERT_TRUE(TapRoomPart(31, "HouseInfo/LockInfo/LockBg"));
    ASSERT_TRUE(WaitForWindow("HouseResearchView(Clone)", 3.0f));
    Run(1.0f);
    DismissPopUps();
    ASSERT_TRUE(Click(std::string(kResearch) + "House/Grid/2#0/GoldDevelop"));
    Run(0.5f);
    ASSERT_FALSE(Houses(2).DevelopedHouseType_List.empty()) << "the first type developed";
    DismissPopUps();
    ASSERT_TRUE(Click("UIRoot/UIManager/Container/Center/HouseResearchView(Clone)/BG/Info/BG/Exit"));
    Run(1.5f);
    Settle();
    ASSERT_TRUE(TapRoomPart(31, "HouseInfo/LockInfo/LockBg"));
    Run(1.0f);
    DismissPopUps();
    if (Shown("UIRoot/UIManager/Container/Center/HouseResearchView(Clone)")) {
        ASSERT_TRUE(Click(std::string(kResearch) + "House/Grid/2#0"));
        Run(0.2f);
        ASSERT_TRUE(Click(std::string(kResearch) + "btn_HouseConfirm"));
    } else {
        const std::string select = "UIRoot/UIManager/Container/Center/BuildSelectView(Clone)/AnimGo/";
        ASSERT_TRUE(WaitForWindow("BuildSelectView(Clone)", 3.0f));
        ASSERT_TRUE(Click(select + "ContentView/Content/HouseTypeItem_0"));
        ASSERT_TRUE(Click(select + "Btn_Confirm"));
    }
    Run(1.0f);
    ASSERT_TRUE(PlayUntil(
        [&] {
            const UserHouseStatus s = StatusOn(2, 31);
            return s == UserHouseStatus::UHS_Opened || s == UserHouseStatus::UHS_Renting;
        },
        3600.0f))
        << static_cast<int>(StatusOn(2, 31));
    // Customers of map 2 rent it and pay.
    HouseCtrl* room = Ctrl(1, 31);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return room->RentGoldCount() > 0; }, 900.0f));
    EXPECT_GT(RoomOn(2, 31)->CurGoldNum, 0);

    // An hour later the player goes back to map 1 from the branch map: the scene reloads on it,
    // map 2's leaving is recorded, and map 1 pays its hour away.
    now += std::chrono::seconds(3600);
    const std::int64_t leftTwo = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    DismissPopUps();
    ASSERT_NO_FATAL_FAILURE(OpenBranchMap());
    EXPECT_TRUE(Shown(std::string(kBranches) + "1-1/Map"));
    ASSERT_NO_FATAL_FAILURE(GoToMap(1));
    EXPECT_EQ(Maps().GetUserMapInfo(2)->OfflineTime, leftTwo);
    ASSERT_TRUE(WaitForWindow("OutLineRewardView(Clone)", 5.0f));
    Run(1.5f);
    const IdleNum before = Gold();
    ASSERT_TRUE(Click(std::string(kOffline) + "Cancel"));
    Run(2.0f);
    EXPECT_GT(Gold(), before);
    ASSERT_NE(Ctrl(1, 1), nullptr);
    EXPECT_EQ(Mm()->GetMapInfo(1)->gameObject()->name().rfind("Map_1_1", 0), 0u);

    // Both maps' stores hold their own colony, on disk too.
    SaveAndNewRun();
    const std::filesystem::path data = save.path() / "private" / "UserData";
    for (const char* file : {"UserHouseInfos_1.bytes", "UserHouseInfos_2.bytes", "UserAntInfos_1.bytes",
                             "UserAntInfos_2.bytes", "UserMapInfos.bytes"})
        EXPECT_TRUE(std::filesystem::exists(data / file)) << file;
    EXPECT_EQ(RoomOn(1, 1)->CurLevel, mapOneLevel);
    EXPECT_EQ(StatusOn(1, 1), UserHouseStatus::UHS_Opened);
    const UserHouseStatus two = StatusOn(2, 31);
    EXPECT_TRUE(two == UserHouseStatus::UHS_Opened || two == UserHouseStatus::UHS_Renting) << static_cast<int>(two);
    EXPECT_EQ(Ants(2).CurTotalAntNum(), 1);
    EXPECT_EQ(Ants(1).CurTotalAntNum(), mapOneAnts);
    EXPECT_EQ(Maps().UserMapInfo_List.size(), 2u);
    EXPECT_EQ(Maps().GetUserMapInfo(2)->OfflineTime, leftTwo);
}

}  // namespace
}  // namespace maptwo_test
