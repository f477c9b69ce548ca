// A fresh save played only by taps, as a first-time player plays it: the real game scene with the
// packaged world, main screen and windows, headless on a stepped clock and seeded as a run with
// a seed. From the loading screen: hire an ant, choose the first room in the research window,
// let the ants dig and build, watch the customers rent and drop coins, collect them from the
// room, upgrade it in its window, hire more, and go on to three renting rooms; the same seed
// plays the same game twice; and a player who quits in the middle of a dig comes back through
// the loading screen to the offline earnings and the game where it was.
#include "game/play/PlayFixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ants/AntComponents.h"
#include "ants/AntManager.h"
#include "core/time/GameClock.h"
#include "data/records/UserBuildInfo.h"
#include "data/records/UserBuildInfos.h"
#include "data/stores/UserAllBuildData.h"
#include "data/tables/HouseData.h"
#include "engine/base/Random.h"
#include "engine/loop/Input.h"
#include "engine/platform/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/Material.h"
#include "rooms/HouseCtrl.h"
#include "rooms/customers/CustomerRandom.h"
#include "rooms/house/RentGold.h"
#include "uikit/load/SceneDefine.h"
#include "world/MapCameraControl.h"
#include "world/MapManager.h"
#include "world/prop/PropManager.h"
#include "world/RandomEventManager.h"

namespace firstplay_test {
namespace {

using namespace Nq::Game;
using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

constexpr const char* kCenter = "UIRoot/UIManager/Container/Center/";
constexpr const char* kMain = "UIRoot/UIManager/Container/Center/MainView(Clone)/";
constexpr const char* kOffline = "UIRoot/UIManager/Container/Center/OutLineRewardView(Clone)/BG/";
constexpr const char* kResearch =
    "UIRoot/UIManager/Container/Center/HouseResearchView(Clone)/BG/Info/BG/go_HousePanel/";
constexpr const char* kUpgrade = "UIRoot/UIManager/Container/Center/HouseUpgradeView(Clone)/BG/";

constexpr std::uint64_t kSeed = 20261229;

class FirstPlayTest : public play_test::PlayTest {
public:
    // What a fixed script left behind at its milestones: game time, gold, ants, and where each
    // room's coins fell; two runs alike leave the same lines.
    using Trace = std::vector<std::string>;

    // The game from the loading screen to three rooms open and renting, by taps only.
    void PlayToThreeRentingRooms(Trace& trace) {
        ASSERT_NO_FATAL_FAILURE(StartFromLoadingScreen());
        ASSERT_NO_FATAL_FAILURE(OpenFirstRoomByTaps());
        Note(trace, "first room open");

        // Customers come, rent the room and leave coins; a tap on the coins collects them.
        ASSERT_TRUE(WaitForCoins(1, 1, 600.0f)) << static_cast<int>(Status(1, 1));
        EXPECT_TRUE(Earning(1, 1));
        Note(trace, "first coins");
        const IdleNum before = Gold();
        ASSERT_TRUE(CollectCoins(1, 1)) << "windows open:" << OpenWindows();
        EXPECT_GT(Gold(), before) << "a tap on the coins collects them";
        Note(trace, "first coins collected");

        // The room's own upgrade button opens its window, whose price button buys a level.
        ASSERT_TRUE(EarnAtLeast(UpgradePrice(1, 1), 900.0f));
        ASSERT_TRUE(TapRoomPart(1, 1, "HouseInfo/TitleInfo/UpgradeBtn"));
        ASSERT_TRUE(WaitForWindow("HouseUpgradeView(Clone)", 3.0f)) << "windows open:" << OpenWindows();
        Run(1.0f);
        EXPECT_EQ(TextAt(std::string(kUpgrade) + "Value/Text"), "<color=#FFFFFF>No.1</color> Lv.1");
        ASSERT_NO_FATAL_FAILURE(PressUpgrade(1, 1));
        EXPECT_EQ(TextAt(std::string(kUpgrade) + "Value/Text"), "<color=#FFFFFF>No.1</color> Lv.2");
        ASSERT_NO_FATAL_FAILURE(CloseUpgradeWindow());
        Note(trace, "first room upgraded");

        // More ants from the main screen's hire button, up to the limit.
        while (Ants().CurTotalAntNum() < Ants().CurTotalMaxAntNum()) {
            ASSERT_TRUE(EarnAtLeast(*Ants().RealNextUpdGold, 900.0f));
            ASSERT_NO_FATAL_FAILURE(HireByTap());
        }
        EXPECT_GT(Ants().CurTotalAntNum(), 1);
        EXPECT_EQ(Am()->Workers(1).size(), static_cast<size_t>(Ants().CurTotalAntNum()));
        Note(trace, "ants hired");
        // At the limit a press hires nobody and takes no gold.
        {
            const IdleNum gold = Gold();
            const int ants = Ants().CurTotalAntNum();
            ASSERT_TRUE(Tap(std::string(kMain) + "Hire"));
            Run(1.0f);
            EXPECT_EQ(Ants().CurTotalAntNum(), ants);
            EXPECT_EQ(Gold(), gold);
        }

        // The second room: its lock, the research window, the dig and build, its coins.
        ASSERT_NO_FATAL_FAILURE(OpenRoomByTaps(1, 2));
        Note(trace, "second room open");
        ASSERT_TRUE(WaitForCoins(1, 2, 600.0f)) << static_cast<int>(Status(1, 2));
        Note(trace, "second room coins");
        // The second room brings the starter pack's offer; the player declines it.
        DismissPopUps();
        ASSERT_TRUE(CollectCoins(1, 2)) << "windows open:" << OpenWindows();

        // The third room wants a total level of the open rooms: its lock opens the first room's
        // upgrade window until they have it.
        const int need = NeedTotalLevel(3);
        ASSERT_GT(need, Houses().GetOpenHouseTotalLevel(1));
        while (Houses().GetOpenHouseTotalLevel(1) < need) {
            ASSERT_TRUE(EarnAtLeast(UpgradePrice(1, 1), 1800.0f));
            ASSERT_TRUE(TapRoomPart(1, 3, "HouseInfo/LockInfo/LockBg"));
            ASSERT_TRUE(WaitForWindow("HouseUpgradeView(Clone)", 3.0f))
                << "the lock of a room short of levels; windows open:" << OpenWindows();
            Run(1.0f);
            EXPECT_FALSE(Shown("HouseResearchView(Clone)"));
            ASSERT_NO_FATAL_FAILURE(PressUpgrade(1, 1));
            ASSERT_NO_FATAL_FAILURE(CloseUpgradeWindow());
        }
        Note(trace, "levels for the third room");
        ASSERT_NO_FATAL_FAILURE(OpenRoomByTaps(1, 3));
        Note(trace, "third room open");
        ASSERT_TRUE(WaitForCoins(1, 3, 600.0f)) << static_cast<int>(Status(1, 3));
        Note(trace, "third room coins");

        // Three rooms open and renting: a customer in each, and coins dropped in each.
        for (int room = 1; room <= 3; ++room) {
            SCOPED_TRACE(room);
            EXPECT_TRUE(WaitFor([&] { return Renting(1, room); }, 600.0f)) << static_cast<int>(Status(1, room));
            ASSERT_TRUE(WaitForCoins(1, room, 600.0f));
            EXPECT_GT(RoomOf(1, room)->CurGoldNum, 0);
        }
        EXPECT_EQ(Houses().GetOpenHouseNum(1), 3);
        Note(trace, "three rooms renting");
        const IdleNum last = Gold();
        for (int room = 1; room <= 3; ++room)
            EXPECT_TRUE(CollectCoins(1, room)) << room << ", windows open:" << OpenWindows();
        EXPECT_GT(Gold(), last);
        Note(trace, "end");
    }

protected:
    void SetUp() override {
        // The random sources seeded as a run with a seed seeds them.
        TesselEngine::Random::InitState(static_cast<int>(seed & 0x7fffffffu));
        CustomerRandom::Seed(static_cast<std::uint32_t>(seed & 0xffffffffu));
        RandomEventManager::SetReseedFromClock(false);
        PlayTest::SetUp();
        // Coarse frames, where nothing needs a display frame's steps: a twentieth of a second while
        // windows and the camera move (Play steps a quarter while the world plays; the fixed steps
        // still run every 0.02 s, the game's one-second checks every second).
        runStep = 0.05f;
    }

    // A customer is in the room.
    static bool Renting(int branch, int room) { return Status(branch, room) == UserHouseStatus::UHS_Renting; }
    static IdleNum UpgradePrice(int branch, int room) {
        return HouseUpgradeRules::Price(*RoomOf(branch, room), HouseUpgradeType::Price, &Houses());
    }
    static int NeedTotalLevel(int numId) {
        const auto* row =
            Nq::Game::Data::ModelDataRoot::Instance().GetData<HouseData>().GetHouseBaseNumInfo(1, 1, numId);
        return row && row->HouseUnlockType == HouseUnlockType::HouseLevel ? row->NeedTotalLevel : 0;
    }

    // The start scene, its loading screen, and the game scene it hands over to (no login in
    // tests: the bar waits its time, then the scene comes).
    void StartFromLoadingScreen() {
        ASSERT_TRUE(TesselEngine::SceneManager::LoadScene(SceneDefine::LoginScene));
        Frame();
        EXPECT_TRUE(Shown(std::string(kCenter) + "LoadingView(Clone)"));
        ASSERT_TRUE(WaitForWindow("MainView(Clone)", 15.0f));
        EXPECT_FALSE(Shown(std::string(kCenter) + "LoadingView(Clone)"));
        Run(1.0f);
    }

    // A tap on a part of a room's control ("HouseInfo/LockInfo/LockBg"), the pop-ups over the
    // world closed first.
    bool TapRoomPart(int branch, int room, const std::string& part) {
        DismissPopUps();
        HouseCtrl* c = Ctrl(branch, room);
        if (!c) return false;
        TesselEngine::GameObject* g = c->gameObject()->FindChild(part);
        if (!g || !g->activeInHierarchy()) return false;
        TapWorld(g->transform()->position());
        return true;
    }
    bool Play(const std::function<bool()>& done, float seconds) { return StepUntil(done, seconds, 0.25f); }
    // Steps until an active object named `name` is in the scene ("HouseUpgradeView(Clone)").
    bool WaitForWindow(const std::string& name, float seconds) {
        return StepUntil([&] { return TesselEngine::GameObject::Find(name) != nullptr; }, seconds, 0.05f);
    }

    // From the scene's start: the first ant hired and the first room chosen, dug, built and opened.
    void OpenFirstRoomByTaps() {
        ASSERT_NE(Am(), nullptr);
        EXPECT_TRUE(Am()->Workers(1).empty());
        // The first ant, hired on the main view.
        ASSERT_TRUE(Tap(std::string(kMain) + "Hire"));
        ASSERT_TRUE(StepUntil([&] { return Am()->Workers(1).size() == 1; }, 3.0f, 0.05f));
        ASSERT_NO_FATAL_FAILURE(OpenRoomByTaps(1, 1));
    }
    // A tap on a room's lock opens the research window to choose its type (the build select
    // window has no opener in play); the choice starts the dig, the ants dig the road and the
    // room, and it builds and opens.
    void OpenRoomByTaps(int branch, int room) {
        ASSERT_NO_FATAL_FAILURE(ChooseRoomByTaps(branch, room));
        ASSERT_TRUE(Play([&] { return Earning(branch, room); }, 3600.0f)) << static_cast<int>(Status(branch, room));
        EXPECT_EQ(Job(branch), nullptr);
    }
    void ChooseRoomByTaps(int branch, int room) {
        ASSERT_EQ(Status(branch, room), UserHouseStatus::UHS_UnLock);
        ASSERT_EQ(Job(branch), nullptr);
        ASSERT_TRUE(TapRoomPart(branch, room, "HouseInfo/LockInfo/LockBg"));
        ASSERT_TRUE(WaitForWindow("HouseResearchView(Clone)", 3.0f)) << "windows open:" << OpenWindows();
        Run(1.0f);
        ASSERT_TRUE(Shown(std::string(kResearch) + "btn_HouseConfirm"));
        ASSERT_TRUE(Click(std::string(kResearch) + "House/Grid/1#0"));
        ASSERT_TRUE(Click(std::string(kResearch) + "btn_HouseConfirm"));
        EXPECT_FALSE(Shown("BuildSelectView(Clone)"));
        Run(1.0f);
        ASSERT_NE(Job(branch), nullptr);
        EXPECT_EQ(Job(branch)->HouseId, room);
    }

    // Steps until `done` holds; the publicity button calls customers when it does not come by
    // itself.
    bool WaitFor(const std::function<bool()>& done, float seconds) {
        for (float t = 0.0f; t < seconds; t += 10.0f) {
            if (Play(done, 10.0f)) return true;
            if (Shown(std::string(kMain) + "Publicity")) Tap(std::string(kMain) + "Publicity");
        }
        return done();
    }
    // Steps until a customer has paid the room and left a coin on it.
    bool WaitForCoins(int branch, int room, float seconds) {
        HouseCtrl* c = Ctrl(branch, room);
        return c && WaitFor([c] { return c->RentGoldCount() > 0; }, seconds);
    }
    // Taps on a room's coins (they fall first) until the room holds none; whether it held some.
    bool CollectCoins(int branch, int room) {
        HouseCtrl* c = Ctrl(branch, room);
        if (!c || c->RentGoldCount() == 0) return false;
        Run(2.0f);
        for (int tries = 0; tries < 3 && c->RentGoldCount() > 0; ++tries) {
            DismissPopUps();
            if (c->RentGolds().empty()) break;
            TapWorld(c->RentGolds().front()->transform()->position());
        }
        return c->RentGoldCount() == 0 && RoomOf(branch, room)->CurGoldNum == 0;
    }
    // Lets the open rooms earn and collects their coins until the gold reaches `target`.
    bool EarnAtLeast(const IdleNum& target, float seconds) {
        for (float t = 0.0f; Gold() < target && t < seconds; t += 10.0f) {
            bool any = false;
            for (int room = 1; room <= 3; ++room)
                if (Earning(1, room) && Ctrl(1, room) && Ctrl(1, room)->RentGoldCount() > 0)
                    any = CollectCoins(1, room) || any;
            if (Gold() >= target) break;
            if (!any && Shown(std::string(kMain) + "Publicity")) Tap(std::string(kMain) + "Publicity");
            Play([] { return false; }, 10.0f);
        }
        return Gold() >= target;
    }
    // The price button of the upgrade window's rent track: one level for the price shown.
    void PressUpgrade(int branch, int room) {
        UserHouseInfo* r = RoomOf(branch, room);
        ASSERT_NE(r, nullptr);
        const int level = r->CurLevel;
        const IdleNum price = UpgradePrice(branch, room);
        const IdleNum gold = Gold();
        ASSERT_GE(gold, price);
        const std::string row = std::string(kUpgrade) + "Scroll/Grid/0/";
        EXPECT_EQ(TextAt(row + "btn_Price/Text"), price.ToString());
        EXPECT_TRUE(Interactable(row + "btn_Price"));
        ASSERT_TRUE(Click(row + "btn_Price"));
        EXPECT_EQ(r->CurLevel, level + 1);
        EXPECT_EQ(Gold(), gold - price) << "the level costs the price shown";
        EXPECT_EQ(TextAt(std::string(kUpgrade) + "Value/Text"),
                  fmt::format("<color=#FFFFFF>No.{0}</color> Lv.{1}", r->NumHouseId, level + 1));
        Run(0.5f);
    }
    // Its exit, once the pop-ups the level brought over it (the next-room tip) are closed.
    void CloseUpgradeWindow() {
        DismissPopUps();
        ASSERT_TRUE(Click(std::string(kUpgrade) + "btn_Exit"));
        Run(1.0f);
        EXPECT_FALSE(Shown("HouseUpgradeView(Clone)"));
    }
    // The hire button: one more ant counted, working, for its price.
    void HireByTap() {
        const IdleNum price = *Ants().RealNextUpdGold;
        const IdleNum gold = Gold();
        const int ants = Ants().CurTotalAntNum();
        const size_t workers = Am()->Workers(1).size();
        EXPECT_EQ(TextAt(std::string(kMain) + "Hire/Price/Value"), price.ToString());
        ASSERT_TRUE(Tap(std::string(kMain) + "Hire"));
        ASSERT_TRUE(StepUntil([&] { return Am()->Workers(1).size() == workers + 1; }, 3.0f, 0.05f));
        EXPECT_EQ(Ants().CurTotalAntNum(), ants + 1);
        EXPECT_EQ(Gold(), gold - price);
        EXPECT_EQ(TextAt(std::string(kMain) + "Hire/Value/Text"), std::to_string(ants + 1));
        Run(1.0f);
    }

    // The pop-ups a player meets on the way, closed by their buttons (a free chest taken, the
    // starter pack of the second room and the stage gift of the third declined, the snack stand
    // it unlocks placed, a new guest greeted).
    void DismissPopUps() {
        const std::pair<const char*, const char*> closers[] = {
            {"TreasureChestView(Clone)/BG/", "OK"},
            {"CanDigHouseTipView(Clone)/AnimGo/", "Btn_Ok"},
            {"UpgradeRewardView(Clone)/BG/", "Cancel"},
            {"OutLineRewardView(Clone)/BG/", "Cancel"},
            {"StageGiftView(Clone)/BG/", "Exit"},
            {"ShopView(Clone)/BG/GiftPanel/BG/", "Exit"},
            {"ShopView(Clone)/BG/BG/", "Exit"},
            {"SnackView(Clone)/BG/", "OK"},
            {"UnlockSkillView(Clone)/Pos/BG/", "Exit"},
            {"UnlockWaiterAntView(Clone)/BG/", "Btn_Ok"},
            {"UnlockAnimalView(Clone)/BG/", "OK"},
            {"RandomEventView(Clone)/BG/", "Cancel"},
        };
        for (int round = 0; round < 6; ++round) {
            bool any = false;
            for (const auto& [view, button] : closers)
                if (Shown(std::string(kCenter) + view + button)) {
                    Run(1.0f);  // its enter animation
                    Click(std::string(kCenter) + view + button);
                    Run(1.5f);
                    any = true;
                }
            if (!any) return;
        }
    }
    // The errors logged on the way, but for a fresh save's missing files and the sounds, which a
    // build of the test suite alone does not synthesise (the game plays on without).
    std::string UnexpectedErrors() const {
        std::string out;
        for (const std::string& e : errors) {
            const bool known =
                (e.rfind("DataManager LoadData filePath:UserData", 0) == 0 && e.ends_with(" failled")) ||
                e.rfind("<Resource> loadResource Fiald. ResPath=Audio/", 0) == 0;
            if (!known) out += e + "\n";
        }
        return out;
    }
    // The windows open over the main view, for messages.
    static std::string OpenWindows() {
        std::string names;
        if (TesselEngine::GameObject* center = TesselEngine::GameObject::Find("UIRoot/UIManager/Container/Center"))
            for (int i = 0; i < center->transform()->childCount(); ++i) {
                TesselEngine::GameObject* g = center->transform()->GetChild(i)->gameObject();
                if (g->activeInHierarchy() && g->name() != "MainView(Clone)") names += " " + g->name();
            }
        return names.empty() ? " none" : names;
    }
    // Quit: everything saved, `seconds` pass on both clocks, and a new run comes through the
    // start scene and its loading screen again.
    void QuitAndComeBack(int seconds) {
        SaveAndNewRun();
        now += std::chrono::seconds(seconds);
        GameClock::StartAt(GameClock::StartTime() + std::chrono::seconds(seconds));
        ASSERT_NO_FATAL_FAILURE(StartFromLoadingScreen());
    }

    // Thrown at the milestone a shortened script stops at.
    struct EnoughPlayed {};
    void Note(Trace& trace, const std::string& milestone) {
        std::string line = fmt::format("{0}: t={1:.2f} gold={2} ants={3}", milestone, engine->time(), Gold().ToString(),
                                       Ants().CurTotalAntNum());
        for (int room = 1; room <= 3; ++room) {
            HouseCtrl* c = Ctrl(1, room);
            if (!c) continue;
            line += fmt::format(" | room {0} status {1} coins", room, static_cast<int>(Status(1, room)));
            for (RentGold* coin : c->RentGolds()) {
                const TesselEngine::Vector3 p = coin->transform()->localPosition();
                line += fmt::format(" ({0:.3f},{1:.3f})", p.x, p.y);
            }
        }
        trace.push_back(line);
        if (trace.size() >= stopAfter) throw EnoughPlayed{};
    }

    std::uint64_t seed = kSeed;
    size_t stopAfter = SIZE_MAX;
};

TEST_F(FirstPlayTest, AFreshSaveIsPlayedByTapsFromTheLoadingScreenToThreeRentingRooms) {
    Trace trace;
    PlayToThreeRentingRooms(trace);
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back().rfind("end:", 0), 0u) << trace.back();
    EXPECT_EQ(UnexpectedErrors(), "");
}

TEST_F(FirstPlayTest, APlayerWhoQuitsMidDigComesBackThroughTheLoadingScreenToTheOfflineEarnings) {
    ASSERT_NO_FATAL_FAILURE(StartFromLoadingScreen());
    ASSERT_NO_FATAL_FAILURE(OpenFirstRoomByTaps());
    ASSERT_TRUE(WaitForCoins(1, 1, 600.0f));
    ASSERT_TRUE(CollectCoins(1, 1)) << "windows open:" << OpenWindows();
    ASSERT_TRUE(EarnAtLeast(*Ants().RealNextUpdGold, 900.0f));
    ASSERT_NO_FATAL_FAILURE(HireByTap());
    // The second room chosen and its dig under way, then the player quits.
    ASSERT_NO_FATAL_FAILURE(ChooseRoomByTaps(1, 2));
    Play([] { return false; }, 20.0f);
    ASSERT_FALSE(Earning(1, 2)) << static_cast<int>(Status(1, 2));
    ASSERT_NE(Job(1), nullptr);
    const UserHouseStatus quitAt = Status(1, 2);
    const int ants = Ants().CurTotalAntNum();
    ASSERT_NO_FATAL_FAILURE(QuitAndComeBack(3600));

    ASSERT_TRUE(WaitForWindow("OutLineRewardView(Clone)", 5.0f)) << "windows open:" << OpenWindows();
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
    // The game goes on where it was: the ants back at work, the dig resumed, the room opening.
    EXPECT_EQ(Ants().CurTotalAntNum(), ants);
    EXPECT_EQ(Am()->Workers(1).size(), static_cast<size_t>(ants));
    EXPECT_TRUE(Earning(1, 1));
    ASSERT_NE(Job(1), nullptr);
    EXPECT_EQ(Job(1)->HouseId, 2);
    EXPECT_EQ(Status(1, 2), quitAt);
    ASSERT_TRUE(Play([] { return Earning(1, 2); }, 3600.0f)) << static_cast<int>(Status(1, 2));
    EXPECT_TRUE(WaitForCoins(1, 2, 600.0f));
    EXPECT_EQ(UnexpectedErrors(), "");
}

// The scripted camera moves of the first minutes, each looked at as the player sees it when the
// move has ended: what the move is for is on the screen, and the colony fills most of the view.
class CameraFramingTest : public FirstPlayTest {
protected:
    void ExpectFramed(const TesselEngine::Vector3& target, const std::string& what) {
        SCOPED_TRACE(what);
        TesselEngine::Camera* cam = TesselEngine::Camera::main();
        ASSERT_NE(cam, nullptr);
        const TesselEngine::Vector3 s = cam->WorldToScreenPoint(target);
        EXPECT_TRUE(s.x >= 0 && s.x < TesselEngine::Screen::width() && s.y >= 0 && s.y < TesselEngine::Screen::height())
            << "the target on the screen: " << s.x << ", " << s.y;
        // The share of the view above the ground line, where the ants walk.
        const float ground = Mm()->GetNormalAntStartPos(1)->position().y;
        const float size = cam->orthographicSize();
        const float top = cam->transform()->position().y + size;
        const float sky = std::clamp((top - ground) / (2.0f * size), 0.0f, 1.0f);
        EXPECT_LE(sky, 0.35f) << "camera at y " << cam->transform()->position().y << ", size " << size;
    }
};

TEST_F(CameraFramingTest, AHireTheFirstRoomsConfirmAndAVisitingTeamEachBringTheirTargetOverTheColony) {
    ASSERT_NO_FATAL_FAILURE(StartFromLoadingScreen());
    // The hire: the new ant comes out at the branch's ant start point, beside the mouth.
    ASSERT_TRUE(Tap(std::string(kMain) + "Hire"));
    Run(0.6f);
    ExpectFramed(Mm()->GetNormalAntStartPos(1)->position(), "hire");
    ASSERT_TRUE(StepUntil([&] { return Am()->Workers(1).size() == 1; }, 3.0f, 0.05f));
    // The first room's type confirmed in the research window: the room about to be dug.
    ASSERT_NO_FATAL_FAILURE(ChooseRoomByTaps(1, 1));
    ExpectFramed(Mm()->GetHousePos(1, 1), "first room");
    // A team of visitors (a chest's prop): they land on the ground where the saucer's beam ends.
    ASSERT_TRUE(Prop::PropManager::Instance()->UseProp(51, 1));
    Run(2.0f);
    ExpectFramed(Mm()->GetAntTeamEndPos(1)->position(), "visiting team");
    // Each move holds: nothing drifts back into the sky while the player looks on.
    const TesselEngine::Vector3 held = Cam()->transform()->position();
    Run(3.0f);
    EXPECT_EQ(Cam()->transform()->position(), held);
}

// One fresh game of the script, set up and torn down as a test is.
class Replay : public FirstPlayTest {
public:
    explicit Replay(std::uint64_t s, size_t milestones = SIZE_MAX) {
        seed = s;
        stopAfter = milestones;
    }
    Trace Game() {
        Trace trace;
        SetUp();
        try {
            if (!HasFatalFailure()) PlayToThreeRentingRooms(trace);
        } catch (const EnoughPlayed&) {
        }
        TearDown();
        return trace;
    }
    void TestBody() override {}
};

TEST(FirstPlayReplayTest, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother) {
    const auto first = Replay(kSeed).Game();
    ASSERT_FALSE(::testing::Test::HasFailure());
    const auto second = Replay(kSeed).Game();
    EXPECT_EQ(first, second);
    // Another seed plays another game: by the time the ants are hired the customers came at
    // other times and the coins fell elsewhere. The seed is what makes the runs alike.
    constexpr size_t kAntsHired = 5;
    ASSERT_GE(first.size(), kAntsHired);
    const auto other = Replay(kSeed + 1, kAntsHired).Game();
    ASSERT_EQ(other.size(), kAntsHired);
    EXPECT_EQ(other[kAntsHired - 1].rfind("ants hired:", 0), 0u) << other.back();
    EXPECT_NE(other, Replay::Trace(first.begin(), first.begin() + kAntsHired));
}

}  // namespace
}  // namespace firstplay_test
