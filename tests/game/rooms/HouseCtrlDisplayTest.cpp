// The room control on the packaged world: its panels follow the room's status, its title shows
// number, name, level and the rent figures, a locked room's tap leads to the research, build or
// upgrade window (or to nothing), taps on the map reach exactly one room, and the seats.
#include "RoomsTestSupport.h"
#include "data/records/UserAntInfos.h"
#include "data/persist/ModelDataRoot.h"
#include "data/stores/UserAllAntData.h"
#include "data/tables/HouseData.h"
#include "engine/loop/Input.h"
#include "engine/object/Transform.h"
#include "engine/ui/TextMesh.h"
#include "engine/world/Camera.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"

namespace rooms_test {
namespace {

using TesselEngine::GameObject;

class HouseCtrlDisplay : public RoomsSceneTest {
protected:
    static bool Shown(HouseCtrl* c, const char* path) {
        GameObject* g = c->gameObject()->FindChild(path);
        return g && g->activeSelf();
    }
    static std::string TextOf(HouseCtrl* c, const char* path) {
        GameObject* g = c->gameObject()->FindChild(path);
        auto* t = g ? g->GetComponent<TesselEngine::TextMesh>() : nullptr;
        return t ? t->text : "<none>";
    }
    static std::vector<bool> Panels(HouseCtrl* c) {
        return {Shown(c, "HouseInfo/LockInfo"), Shown(c, "HouseInfo/BuildInfo"), Shown(c, "HouseInfo/RentInfo"),
                Shown(c, "HouseInfo/TitleInfo")};
    }
    // A press and release of the left button over a world point, one frame each.
    void TapAt(const TesselEngine::Vector3& world) {
        TesselEngine::Camera* cam = TesselEngine::Camera::main();
        ASSERT_NE(cam, nullptr);
        const TesselEngine::Vector3 s = cam->WorldToScreenPoint(world);
        TesselEngine::Input::InjectMouseMove({s.x, s.y});
        TesselEngine::Input::InjectMouseButton(0, true);
        Frame();
        TesselEngine::Input::InjectMouseButton(0, false);
        Frame();
    }
    // The map camera over a point, near enough that the room fills the view.
    void LookAt(const TesselEngine::Vector3& world) {
        TesselEngine::Camera* cam = TesselEngine::Camera::main();
        cam->transform()->SetPosition({world.x, world.y, cam->transform()->position().z});
        cam->SetOrthographicSize(8.0f);
    }
};

TEST_F(HouseCtrlDisplay, PanelsFollowTheStatusFromLockedThroughDugAndBuiltToOpened) {
    StartScene();
    EndTutorial();
    HouseCtrl* c = Ctrl(1, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Panels(c), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(Shown(c, "HouseInfo/LockInfo/LockBg"));
    EXPECT_TRUE(c->isCanClick);

    Choose(1, 1);
    EXPECT_EQ(Panels(c), (std::vector<bool>{false, false, false, false}));  // being dug
    DigAll(1);
    Tick();
    ASSERT_EQ(Room(1, 1)->HouseStatus, UserHouseStatus::UHS_Building);
    EXPECT_EQ(Panels(c), (std::vector<bool>{false, true, false, false}));
    // Rooms 1 to 4 show no skips.
    EXPECT_FALSE(Shown(c, "HouseInfo/BuildInfo/BuildSkip"));
    // The countdown reads the job's time left and counts down each second.
    const std::string before = TextOf(c, "HouseInfo/BuildInfo/BuildRemainTime");
    EXPECT_EQ(before, "00:10");
    Tick();
    EXPECT_EQ(TextOf(c, "HouseInfo/BuildInfo/BuildRemainTime"), "00:09");

    Send(MessageFactory::CreateMessage(D::Skip_Build_House_Time, 1, 1));
    EXPECT_EQ(Panels(c), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(TextOf(c, "HouseInfo/TitleInfo/HouseNoBg/Txt_HouseNo"), "1");
    EXPECT_EQ(TextOf(c, "HouseInfo/TitleInfo/Txt_HouseLevel"), std::to_string(Room(1, 1)->CurLevel));
    const UserHouseInfo* r = Room(1, 1);
    EXPECT_EQ(TextOf(c, "HouseInfo/TitleInfo/DownInfo/Txt_HouseRentGold"), r->RealCurRentGold().ToString());
    const IdleNum gain = r->RealNextRentGold() - r->RealCurRentGold();
    EXPECT_EQ(TextOf(c, "HouseInfo/TitleInfo/DownInfo/Txt_HouseNextRentGold"),
              " (<color=#48D830>+" + gain.ToString() + "</color>)");
    // The furnished model of the type and grade.
    ASSERT_NE(c->HouseTypeGo(), nullptr);
    EXPECT_EQ(c->HouseTypeGo()->name(), "HouseType_0_0(Clone)");
}

TEST_F(HouseCtrlDisplay, ALockedRoomIsNotTappableWhileAnotherRoomOfTheBranchIsDug) {
    OpenRoomsAndRestart(1);
    HouseCtrl* second = Ctrl(1, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isCanClick);
    AddRoom(1, 3);
    Restart();
    second = Ctrl(1, 2);
    HouseCtrl* third = Ctrl(1, 3);
    ASSERT_TRUE(second && third);
    Choose(1, 3);
    EXPECT_FALSE(second->isCanClick);
    EXPECT_FALSE(Shown(second, "HouseInfo/LockInfo/LockBg"));
    // The dig ends; the refreshed display takes taps again.
    DigAll(1);
    Tick();
    Send(MessageFactory::CreateMessage(D::Skip_Build_House_Time, 1, 3));
    EXPECT_TRUE(second->isCanClick);
}

TEST_F(HouseCtrlDisplay, ALockedRoomsTapLeadsToTheWindowItsUnlockNeedsOrToNothingWithoutAnts) {
    OpenRoomsAndRestart(1);
    HouseCtrl* c = Ctrl(1, 2);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->JudgeCanUnlockHouse(), 0);

    // No ant on the map: nothing at all.
    auto ants = StoreOf<UserAllAntData>().GetInfo(1);
    const auto keep = ants->CurTotalAntInfoList;
    ants->CurTotalAntInfoList.clear();
    PlayerprefsMg::Clear();
    c->ClickHouseHandler();
    EXPECT_FALSE(PlayerprefsMg::Get(PlayerprefsStr::HOUSE_RESEARCH_VIEW_INFO).has_value());
    EXPECT_TRUE(rooms->Of(D::Unlock_One_House).empty());

    // With ants and no job: the build choice of this room.
    ants->CurTotalAntInfoList = keep;
    if (ants->CurTotalAntInfoList.empty())
        ants->CurTotalAntInfoList.push_back(std::make_shared<NormalAntInfo>(1, 1, AntType::Normal));
    c->ClickHouseHandler();
    const auto research = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::HOUSE_RESEARCH_VIEW_INFO);
    ASSERT_TRUE(research.has_value());
    EXPECT_EQ(PlayerprefsMg::Entry<bool>(*research, "IsHouseBuild"), true);
    EXPECT_EQ(PlayerprefsMg::Entry<int>(*research, "HouseId"), 2);
    const auto select = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::ROOM_BUILD_SELECT_VIEW_INFO);
    ASSERT_TRUE(select.has_value());
    EXPECT_EQ(PlayerprefsMg::Entry<int>(*select, "HouseId"), 2);

    // A paused dig of this room is resumed instead (-550 with the job's room and type).
    Choose(1, 2, HouseType::HouseType_RGY);
    Job(1)->BuildType = BuildType::BT_DigPause;
    Room(1, 2)->HouseStatus = UserHouseStatus::UHS_DigPause;
    c->ShowHouseInfo();
    rooms->Clear();
    c->ClickHouseHandler();
    const auto resumed = rooms->Of(D::Unlock_One_House);
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_EQ(resumed[0].arg2, 2);
    EXPECT_EQ(std::any_cast<HouseType>(resumed[0].obj), HouseType::HouseType_RGY);
}

TEST_F(HouseCtrlDisplay, TheNextRoomsRowDecidesBetweenTheUpgradeOfRoomOneAndTheResearch) {
    OpenRoomsAndRestart(1);
    HouseCtrl* c = Ctrl(1, 2);
    ASSERT_NE(c, nullptr);
    // The second room of branch 1 made to ask for a total level, then for a type.
    ChangeRankRow(1, 2, [](json& row) {
        row["HouseUnlockType"] = static_cast<int>(HouseUnlockType::HouseLevel);
        row["NeedTotalLevel"] = 1000;
    });
    EXPECT_EQ(c->JudgeCanUnlockHouse(), 2);
    PlayerprefsMg::Clear();
    c->ClickHouseHandler();
    const auto upgrade = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::ROOM_UPGRADE_SHOW_INFO);
    ASSERT_TRUE(upgrade.has_value());
    EXPECT_EQ(PlayerprefsMg::Entry<int>(*upgrade, "HouseId"), 1);  // room 1, whatever was tapped
    c->UpdUnlockTipInfo();
    EXPECT_TRUE(Shown(c, "HouseInfo/LockInfo/UnlockTip"));

    ChangeRankRow(1, 2, [](json& row) {
        row["HouseUnlockType"] = static_cast<int>(HouseUnlockType::HouseType);
        row["NeedHouseType"] = static_cast<int>(HouseType::HouseType_HLQ);
    });
    StoreOf<UserAllHouseData>().GetInfo(1)->DevelopedHouseType_List.clear();
    EXPECT_EQ(c->JudgeCanUnlockHouse(), 1);
    PlayerprefsMg::Clear();
    c->ClickHouseHandler();
    const auto research = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::HOUSE_RESEARCH_VIEW_INFO);
    ASSERT_TRUE(research.has_value());
    EXPECT_EQ(PlayerprefsMg::Entry<bool>(*research, "IsHouseBuild"), false);
}

TEST_F(HouseCtrlDisplay, ATapOnTheTitlesButtonOpensThatRoomsUpgradeAndOneReleaseActsOnOneRoom) {
    OpenRoomsAndRestart(2);
    HouseCtrl* c = Ctrl(1, 2);
    ASSERT_NE(c, nullptr);
    GameObject* button = c->gameObject()->FindChild("HouseInfo/TitleInfo/UpgradeBtn");
    ASSERT_NE(button, nullptr);
    LookAt(button->transform()->position());
    Frame();
    PlayerprefsMg::Clear();
    TapAt(button->transform()->position());
    const auto upgrade = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::ROOM_UPGRADE_SHOW_INFO);
    ASSERT_TRUE(upgrade.has_value());
    EXPECT_EQ(PlayerprefsMg::Entry<int>(*upgrade, "HouseId"), 2);
    EXPECT_TRUE(HouseCtrl::IsRaycastEnd());
}

TEST_F(HouseCtrlDisplay, ARaisedRentCountsUpInTheTitleInTenSteps) {
    OpenRoomsAndRestart(1);
    HouseCtrl* c = Ctrl(1, 1);
    ASSERT_NE(c, nullptr);
    UserHouseInfo* r = Room(1, 1);
    const IdleNum before = r->RealCurRentGold();
    ASSERT_EQ(c->CurGoldNumShown(), before);
    // As an upgrade raises the rent: the figure climbs in steps of a tenth, every 0.05 s.
    r->CurHouseRentGold = std::make_shared<IdleNum>(*r->CurHouseRentGold * 3.0f);
    const IdleNum after = r->RealCurRentGold();
    c->UpgradeHouseShowInfo(true);
    const IdleNum firstStep = c->CurGoldNumShown();
    EXPECT_GT(firstStep, before);
    EXPECT_LT(firstStep, after);
    EXPECT_TRUE(Shown(c, "HouseInfo/TitleInfo/DownInfo/UpgradeBg"));
    Frames(40);  // nine steps of 0.05 s, the fade of the strip
    EXPECT_EQ(c->CurGoldNumShown(), after);
    EXPECT_EQ(TextOf(c, "HouseInfo/TitleInfo/DownInfo/Txt_HouseRentGold"), after.ToString());
    Frames(30);
    EXPECT_FALSE(Shown(c, "HouseInfo/TitleInfo/DownInfo/UpgradeBg"));
    // A figure already shown does not count again.
    c->UpgradeHouseShowInfo(true);
    EXPECT_EQ(c->CurGoldNumShown(), after);
}

TEST_F(HouseCtrlDisplay, SeatsAreTheAnchorBelowTheCinemaAndOnePerKindFromIt) {
    StartScene();
    EndTutorial();
    struct Case {
        HouseType type;
        bool perKind;
    } cases[] = {{HouseType::HouseType_KS, false}, {HouseType::HouseType_KDY, true}};
    int room = 1;
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        OpenRoom(1, room, k.type);
        HouseCtrl* c = Ctrl(1, room);
        ASSERT_NE(c, nullptr);
        GameObject* anim = c->HouseTypeGo()->FindChild("AnimPos");
        ASSERT_NE(anim, nullptr);
        if (k.perKind) {
            ASSERT_GE(anim->transform()->childCount(), 2);
            EXPECT_EQ(c->GetHousePos(2), anim->transform()->GetChild(1));
            // A kind without a seat of its own takes the room's anchor.
            EXPECT_EQ(c->GetHousePos(99), anim->transform());
        } else {
            EXPECT_EQ(c->GetHousePos(1), anim->transform());
            EXPECT_EQ(c->GetHousePos(3), anim->transform());
        }
        ++room;
    }
}

// With every room of the branch open there is no next room: upgrades, research and the passing
// seconds ask for no number row past the branch's last room (nor log a miss every time).
TEST_F(HouseCtrlDisplay, OnceTheBranchsLastRoomIsOpenNothingLooksUpARowPastIt) {
    auto& table = Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::HouseData>();
    const auto rows = table.GetAllHouseBaseInfo(1, 1);
    const int last = static_cast<int>(rows.size());
    ASSERT_GE(last, 2);
    // Every room of the branch opened, in the order of the rows (the last one's id is not its rank).
    StartScene();
    EndTutorial();
    for (const auto* row : rows) ASSERT_NO_FATAL_FAILURE(OpenRoom(1, row->HouseId));
    Res().Gold = std::make_shared<IdleNum>();
    Stamp();
    Restart();
    errors.clear();
    for (int i = 0; i < 5; ++i) {
        Send(MessageFactory::CreateMessage(D::Upgrade_One_House_Success, 1, 1,
                                           std::any(Nq::Game::Data::HouseUpgradeType::Price)));
        Send(MessageFactory::CreateMessage(D::House_Research_Msg, 1, 0,
                                           std::any(Nq::Game::Data::HouseType::HouseType_CG)));
        Tick();
    }
    Tick(20);
    for (const std::string& e : errors)
        EXPECT_EQ(e.find("获取单个房间基础数值信息错误"), std::string::npos) << e;
    // The branch's rooms themselves still read their rows.
    auto& now = Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::HouseData>();
    EXPECT_NE(now.GetNextHouseBaseNumInfo(1, 1, last - 1), nullptr);
    EXPECT_EQ(now.GetNextHouseBaseNumInfo(1, 1, last), nullptr);
}

}  // namespace
}  // namespace rooms_test
