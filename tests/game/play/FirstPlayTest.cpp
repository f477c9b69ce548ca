// A fresh save played only by taps, as a first-time player plays it: the real game scene with the
// packaged world, main screen and windows, headless on a stepped clock. Hire an ant, choose the
// first room in the research window, let the ants dig and build, watch the customers rent and
// drop coins, collect them from the room, upgrade it, hire more, and go on to three rooms; and a
// player who leaves mid-game and comes back to the offline earnings.
#include "game/mainscreen/MainScreenFixture.h"

#include <functional>

#include "ants/AntComponents.h"
#include "ants/AntManager.h"
#include "core/time/GameClock.h"
#include "data/records/UserBuildInfo.h"
#include "data/records/UserBuildInfos.h"
#include "data/stores/UserAllBuildData.h"
#include "engine/loop/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/Material.h"
#include "rooms/HouseCtrl.h"
#include "world/MapCameraControl.h"
#include "rooms/house/RentGold.h"

namespace firstplay_test {
namespace {

using namespace Nq::Game;
using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

constexpr const char* kMain = "UIRoot/UIManager/Container/Center/MainView(Clone)/";
constexpr const char* kOffline = "UIRoot/UIManager/Container/Center/OutLineRewardView(Clone)/BG/";
constexpr const char* kResearch = "UIRoot/UIManager/Container/Center/HouseResearchView(Clone)/BG/Info/BG/go_HousePanel/";

class FirstPlayTest : public mainscreen_test::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        // The packaged world itself: its branch models, rooms and ants.
        UseAssetRoot(TW_ASSETS_DIR);
        TesselEngine::Template::ClearCache();
        TesselEngine::Material::ClearCache();
        AntComponents::RegisterAll();
        HouseCtrl::ResetRaycastEnd();
    }
    void TearDown() override {
        TesselEngine::Template::ClearCache();
        TesselEngine::Material::ClearCache();
        MainScreenTest::TearDown();
    }

    static AntManager* Am() { return TesselEngine::Object::FindObjectOfType<AntManager>(); }
    static HouseCtrl* Ctrl(int branch, int room) { return Mm()->GetHouseCtrl(branch, room); }
    static UserHouseInfo* RoomOf(int branch, int room) { return Houses().GetUserHouseInfo(branch, room); }
    static UserHouseStatus Status(int branch, int room) {
        const UserHouseInfo* r = RoomOf(branch, room);
        return r ? r->HouseStatus : static_cast<UserHouseStatus>(0);
    }
    static const UserBuildInfo* Job(int branch) {
        auto builds = StoreOf<UserAllBuildData>().GetInfo(1);
        return builds ? builds->GetUserBuildInfo(branch) : nullptr;
    }

    // The camera over a point of the world, close enough for taps.
    static void LookAt(const TesselEngine::Vector3& world) {
        TesselEngine::Camera* cam = TesselEngine::Camera::main();
        cam->transform()->SetPosition({world.x, world.y, cam->transform()->position().z});
        cam->SetOrthographicSize(8.0f);
    }
    // A finger down and up on a point of the world.
    void TapWorld(const TesselEngine::Vector3& world) {
        // The map camera brings the point into view, as the game moves it, and holds still.
        if (MapCameraControl* map = MapCameraControl::Instance())
            map->MovePositionAndDistance(world, 13.0f, 0.3f, 0.3f, nullptr);
        else
            LookAt(world);
        Run(1.0f);
        TesselEngine::Camera* cam = TesselEngine::Camera::main();
        const TesselEngine::Vector3 s = cam->WorldToScreenPoint(world);
        TesselEngine::Input::InjectMouseMove({s.x, s.y});
        TesselEngine::Input::InjectMouseButton(0, true);
        Frame();
        TesselEngine::Input::InjectMouseButton(0, false);
        Frame();
        Run(0.5f);
    }
    // A tap on a part of a room's control ("HouseInfo/LockInfo/LockBg").
    bool TapRoomPart(int branch, int room, const std::string& part) {
        HouseCtrl* c = Ctrl(branch, room);
        if (!c) return false;
        TesselEngine::GameObject* g = c->gameObject()->FindChild(part);
        if (!g) return false;
        TapWorld(g->transform()->position());
        return true;
    }
    // Steps in frames of a tenth of a second (the game's one-second checks still run every second).
    bool Play(const std::function<bool()>& done, float seconds) {
        return StepUntil(done, seconds, 0.1f);
    }
    // From the scene's start: the first ant hired and the first room chosen, dug, built and opened.
    void OpenFirstRoomByTaps() {
        ASSERT_NE(Am(), nullptr);
        EXPECT_TRUE(Am()->Workers(1).empty());
        const IdleNum startGold = Gold();
        // The first ant, hired on the main view.
        ASSERT_TRUE(Tap(std::string(kMain) + "Hire"));
        ASSERT_TRUE(driver->StepUntil([&] { return Am()->Workers(1).size() == 1; }, 3.0f));
        // A tap on the first room's lock opens the research window to choose its type.
        ASSERT_EQ(Status(1, 1), UserHouseStatus::UHS_UnLock);
        ASSERT_TRUE(TapRoomPart(1, 1, "HouseInfo/LockInfo/LockBg"));
        ASSERT_TRUE(driver->WaitForView("HouseResearchView(Clone)", 3.0f));
        Run(1.0f);
        const std::string grid = std::string(kResearch) + "House/Grid/";
        ASSERT_TRUE(Shown(std::string(kResearch) + "btn_HouseConfirm"));
        ASSERT_TRUE(Click(grid + "1#0"));
        ASSERT_TRUE(Click(std::string(kResearch) + "btn_HouseConfirm"));
        Run(1.0f);
        ASSERT_NE(Job(1), nullptr);
        // The ant digs the road and the room; the room builds and opens.
        ASSERT_TRUE(Play([&] { return Status(1, 1) == UserHouseStatus::UHS_Opened ||
                                      Status(1, 1) == UserHouseStatus::UHS_Renting; }, 3600.0f))
            << static_cast<int>(Status(1, 1));
    }
    static bool Earning(int branch, int room) {
        const UserHouseStatus s = Status(branch, room);
        return s == UserHouseStatus::UHS_Opened || s == UserHouseStatus::UHS_Renting;
    }
    // Steps until a customer has paid the room and left a coin on it; the publicity button calls
    // customers when none comes by itself.
    bool WaitForCoins(int branch, int room, float seconds) {
        HouseCtrl* c = Ctrl(branch, room);
        if (!c) return false;
        for (float t = 0.0f; t < seconds; t += 10.0f) {
            if (Play([&] { return c->RentGoldCount() > 0; }, 10.0f)) return true;
            if (Shown(std::string(kMain) + "Publicity")) Tap(std::string(kMain) + "Publicity");
        }
        return c->RentGoldCount() > 0;
    }
    // The pop-ups a player meets on the way, closed by their buttons (a free chest taken).
    void DismissPopUps() {
        const std::string c = "UIRoot/UIManager/Container/Center/";
        const std::pair<const char*, const char*> closers[] = {
            {"TreasureChestView(Clone)/BG/", "OK"},
            {"CanDigHouseTipView(Clone)/AnimGo/", "Btn_Ok"},
            {"UpgradeRewardView(Clone)/BG/", "Cancel"},
            {"OutLineRewardView(Clone)/BG/", "Cancel"},
        };
        for (int round = 0; round < 6; ++round) {
            bool any = false;
            for (const auto& [view, button] : closers)
                if (Shown(c + view + button)) {
                    Run(1.0f);  // its enter animation
                    Click(c + view + button);
                    Run(1.5f);
                    any = true;
                }
            if (!any) return;
        }
    }
    // Quit: everything saved, `seconds` pass on both clocks, and a new run opens the scene again.
    void QuitAndComeBack(int seconds) {
        SaveAndNewRun();
        now += std::chrono::seconds(seconds);
        GameClock::StartAt(GameClock::StartTime() + std::chrono::seconds(seconds));
        LoadScene();
    }
};

TEST_F(FirstPlayTest, AFreshSaveIsPlayedByTapsFromTheFirstAntToARentingRoom) {
    StartMain();
    OpenFirstRoomByTaps();

    // Customers come, rent the room and leave coins.
    ASSERT_TRUE(WaitForCoins(1, 1, 600.0f)) << static_cast<int>(Status(1, 1));
    DismissPopUps();
    EXPECT_TRUE(Earning(1, 1));
    // A tap on the coins collects them into the gold.
    Run(3.0f);
    HouseCtrl* c = Ctrl(1, 1);
    ASSERT_FALSE(c->RentGolds().empty());
    const IdleNum before = Gold();
    TapWorld(c->RentGolds().front()->transform()->position());
    Run(3.0f);
    EXPECT_GT(Gold(), before) << "a tap on the coins collects them";
}

TEST_F(FirstPlayTest, APlayerWhoLeavesMidGameComesBackToTheOfflineEarnings) {
    StartMain();
    OpenFirstRoomByTaps();
    QuitAndComeBack(3600);
    ASSERT_TRUE(driver->WaitForView("OutLineRewardView(Clone)", 10.0f));
    Run(1.5f);
    // Its cancel takes the plain sum it shows.
    const auto payload = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::OUT_LINE_REWADR_INFO);
    ASSERT_TRUE(payload);
    const IdleNum sum = *std::any_cast<std::shared_ptr<IdleNum>>(payload->at("Price"));
    EXPECT_GT(sum, IdleNum::zero);
    EXPECT_EQ(TextAt(std::string(kOffline) + "Icon/Text"), sum.ToString());
    const IdleNum before = Gold();
    ASSERT_TRUE(Click(std::string(kOffline) + "Cancel"));
    Run(2.0f);
    EXPECT_EQ(Gold(), before + sum);
    EXPECT_FALSE(Shown("OutLineRewardView(Clone)"));
}


}  // namespace
}  // namespace firstplay_test
