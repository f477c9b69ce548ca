// The snack stands on the packaged world: the third open room of the shown branch unlocks the
// branch's stand and queues its window; the window's buttons bring the stand onto the map, which
// drives in, greets and then cooks in a loop that pays on its cadence; earnings grow with
// customer unlocks and levels and garden purchases; a stand without earnings pays nothing and
// keeps looking; a newly opened branch leaves the shown one alone.
#include "RoomsTestSupport.h"
#include "data/records/UserAnimInfo.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserBranchAnimInfo.h"
#include "data/records/UserGardenInfo.h"
#include "data/records/UserGardenItemInfo.h"
#include "data/stores/UserAllAnimsData.h"
#include "data/stores/UserGardenData.h"
#include "data/tables/AnimalData.h"
#include "data/tables/GardenData.h"
#include "data/tables/MapBranchData.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rooms/snack/SnackController.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/view/UIManager.h"
#include "world/common/WindowTools.h"

namespace rooms_test {
namespace {

class SnackStand : public RoomsSceneTest {
protected:
    // Branch 1 with three rooms open, its stand unlocked and confirmed, arrived and cooking.
    SnackCtrl* CookingStand() {
        OpenRoomsAndRestart(3);
        Send(MessageFactory::CreateMessage(D::Unlock_Branch_Snackstand, 1, std::any(SnackStandType::IceCreamShop)));
        SnackCtrl* s = Sm()->GetSnackCtrl(1);
        if (!s) return nullptr;
        StepUntil([&] { return !s->IsArriving(); }, 120.0f);
        return s;
    }
    // The stand's record at this many gold a minute, as a new stand earns.
    static void EarnPerMinute(int perMinute) {
        UserSnackStandInfo* r = Stand(1);
        r->CurEarnings = std::make_shared<IdleNum>();
        r->AddEarning(IdleNum(perMinute, 0));
    }
};

TEST_F(SnackStand, TheThirdOpenRoomUnlocksTheStandAndQueuesItsWindowOnce) {
    StartScene();
    EndTutorial();
    OpenRoom(1, 1);
    OpenRoom(1, 2);
    ASSERT_NE(Stand(1), nullptr);
    EXPECT_FALSE(Stand(1)->IsUnlock);
    EXPECT_TRUE(build->Popups("SnackView").empty());
    OpenRoom(1, 3);
    EXPECT_TRUE(Stand(1)->IsUnlock);
    EXPECT_TRUE(Stand(1)->IsNewUnlock);
    const auto pops = build->Popups("SnackView");
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(static_cast<int>(pops[0]->PopViewPriority), 80);
    EXPECT_EQ(pops[0]->ParamKey, PlayerprefsStr::UNLOCK_SNACK_STAND_INFO);
    EXPECT_EQ(PlayerprefsMg::Entry<int>(pops[0]->ParamValue, "UnlockBranchId"), 1);
    EXPECT_EQ(PlayerprefsMg::Entry<SnackStandType>(pops[0]->ParamValue, "UnlockSnackType"),
              SnackStandType::IceCreamShop);
    // The stand is not on the map before the window is confirmed.
    EXPECT_EQ(Sm()->GetSnackCtrl(1), nullptr);
    OpenRoom(1, 4);
    EXPECT_EQ(build->Popups("SnackView").size(), 1u);
}

TEST_F(SnackStand, ABranchThatReachedThreeRoomsUnseenUnlocksWhenShown) {
    StartScene();
    EndTutorial();
    OpenRoom(1, 1);
    Gm()->UnlockMapBranch(1, 2);
    for (int room : {7, 8, 9}) OpenRoom(2, room);
    EXPECT_FALSE(Stand(2)->IsUnlock);
    Gm()->SwitchMapBranch(1, 2);
    EXPECT_TRUE(Stand(2)->IsUnlock);
    EXPECT_EQ(build->Popups("SnackView").size(), 1u);
}

TEST_F(SnackStand, AConfirmedStandDrivesInGreetsAndThenCooksAndPays) {
    OpenRoomsAndRestart(3);
    ASSERT_TRUE(Stand(1)->IsUnlock);
    rooms->Clear();
    Send(MessageFactory::CreateMessage(D::Unlock_Branch_Snackstand, 1, std::any(SnackStandType::IceCreamShop)));
    SnackCtrl* s = Sm()->GetSnackCtrl(1);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsArriving());
    EXPECT_FALSE(Stand(1)->IsNewUnlock);
    // A second confirmation leaves the one stand alone.
    Send(MessageFactory::CreateMessage(D::Unlock_Branch_Snackstand, 1, std::any(SnackStandType::IceCreamShop)));
    EXPECT_EQ(Sm()->GetSnackCtrl(1), s);
    EXPECT_EQ(Sm()->transform()->childCount(), 1);
    ASSERT_TRUE(StepUntil([&] { return !s->IsArriving(); }, 120.0f));
    // The cart stands at the end of its drive, by the snack point.
    const TesselEngine::Vector3 point = Mm()->GetSnackPos(1)->position();
    EXPECT_LT(glm::distance(glm::vec2(s->transform()->position()), glm::vec2(point)), 0.01f);
    EXPECT_TRUE(s->isStartAddEarn);
    EXPECT_EQ(s->PaidCount(), 0);
    const IdleNum before = Gold();
    Tick(5);
    EXPECT_EQ(s->PaidCount(), 1);
    EXPECT_EQ(Gold(), before + *Stand(1)->ShowEarnings);
    EXPECT_FALSE(rooms->Flags(D::Update_User_Res_Gold).empty());
}

TEST_F(SnackStand, TheCookLoopPaysOnTheCadenceOfItsEarnings) {
    SnackCtrl* s = CookingStand();
    ASSERT_NE(s, nullptr);
    struct Case {
        int perMinute, pay, seconds;
    } cases[] = {{6, 1, 10}, {24, 2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perMinute);
        EarnPerMinute(c.perMinute);
        Tick(60);  // the cycle that ran on the old earnings ends meanwhile
        const int paid = s->PaidCount();
        const IdleNum before = Gold();
        Tick(60);
        EXPECT_EQ(s->PaidCount() - paid, 60 / c.seconds);
        EXPECT_EQ(Gold(), before + IdleNum(c.pay * 60 / c.seconds, 0));
    }
}

TEST_F(SnackStand, AStandWithoutEarningsPaysNothingAndStartsOnceItEarns) {
    SnackCtrl* s = CookingStand();
    ASSERT_NE(s, nullptr);
    Stand(1)->CurEarnings = std::make_shared<IdleNum>();
    Stand(1)->AddEarning(IdleNum::zero);
    Tick(10);
    const int paid = s->PaidCount();
    const IdleNum before = Gold();
    Tick(60);
    EXPECT_EQ(s->PaidCount(), paid);
    EXPECT_EQ(Gold(), before);
    Sm()->AddSnackEarning(1, IdleNum(12, 0));
    Tick(20);
    EXPECT_GT(s->PaidCount(), paid);
}

TEST_F(SnackStand, ARestartBeforeTheWindowWasConfirmedStillDrivesTheStandIn) {
    StartScene();
    EndTutorial();
    for (int room : {1, 2, 3}) OpenRoom(1, room);
    ASSERT_TRUE(Stand(1)->IsNewUnlock);
    EXPECT_EQ(Sm()->GetSnackCtrl(1), nullptr);
    // Closed before the window was confirmed: the next start brings the stand with its arrival.
    Restart();
    SnackCtrl* s = Sm()->GetSnackCtrl(1);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsArriving());
    EXPECT_FALSE(Stand(1)->IsNewUnlock);
    // The start after that finds it at work.
    Restart();
    s = Sm()->GetSnackCtrl(1);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->IsArriving());
    EXPECT_TRUE(s->isStartAddEarn);
}

TEST_F(SnackStand, EarningsGrowWithKindUnlocksLevelsAndGardenPurchases) {
    OpenRoomsAndRestart(1);
    auto& model = ModelDataRoot::Instance();
    const AnimalBaseInfo& kindRow = model.GetData<AnimalData>().GetAllAnimalBaseInfo(1).front();
    auto anims = StoreOf<UserAllAnimsData>().GetInfo(1);
    UserBranchAnimInfo* branch = anims->GetUserBranchAnimInfo(1);
    ASSERT_NE(branch, nullptr);
    // The branch's record of the kind (the customer manager may have made it already).
    std::shared_ptr<UserAnimInfo> kind;
    for (const auto& k : branch->AnimalInfo_List)
        if (k && k->AnimId == kindRow.AnimId) kind = k;
    if (!kind) {
        kind = std::make_shared<UserAnimInfo>(1, kindRow);
        branch->AnimalInfo_List.push_back(kind);
    }
    ASSERT_TRUE(kind->SetInfoByLv(kindRow, 1));
    const IdleNum start = *Stand(1)->CurEarnings;

    // An unlocked kind adds its earning.
    Send(MessageFactory::CreateMessage(D::Unlock_One_Animal, 1, kindRow.AnimId));
    EXPECT_EQ(*Stand(1)->CurEarnings, start + *kind->CurEarnValue);

    // Levels: to 1 nothing; to 3 the new earning less the previous level's, both scaled.
    const float rate = model.GetData<MapBranchData>().GetBranchBaseInfo(1, 1)->AnimAddEarnRate;
    struct Case {
        int level;
        bool adds;
    } cases[] = {{1, false}, {3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        if (c.level > kindRow.MaxLevel) continue;
        ASSERT_TRUE(kind->SetInfoByLv(kindRow, c.level));
        const IdleNum was = *Stand(1)->CurEarnings;
        Send(MessageFactory::CreateMessage(D::Upgrade_Once_Branch_Animal, 1, kindRow.AnimId));
        if (!c.adds) {
            EXPECT_EQ(*Stand(1)->CurEarnings, was);
            continue;
        }
        const IdleNum previous = *kindRow.GetAddEarning(c.level - 1) * rate;
        const IdleNum gain = *kind->CurEarnValue > previous ? *kind->CurEarnValue - previous : IdleNum::zero;
        EXPECT_EQ(*Stand(1)->CurEarnings, was + gain);
    }
    // An earning below the previous level's never takes earnings away.
    if (kind->CurLevel >= 2) {
        kind->CurEarnValue = std::make_shared<IdleNum>();
        const IdleNum kept = *Stand(1)->CurEarnings;
        Send(MessageFactory::CreateMessage(D::Upgrade_Once_Branch_Animal, 1, kindRow.AnimId));
        EXPECT_EQ(*Stand(1)->CurEarnings, kept);
    }
    // A kind without a record adds nothing and is logged.
    const IdleNum was = *Stand(1)->CurEarnings;
    Send(MessageFactory::CreateMessage(D::Unlock_One_Animal, 1, 9999));
    EXPECT_EQ(*Stand(1)->CurEarnings, was);
    EXPECT_GE(ErrorsContaining("has no record"), 1u);

    // A garden purchase credits the branch of its step.
    auto& gardenData = model.GetData<GardenData>();
    const GardenItemBaseInfo* item = nullptr;
    for (const auto& row : gardenData.GetInfo(1)->GardenItemBaseInfo_List)
        if (!row.ItemSeqIds.empty()) {
            item = &row;
            break;
        }
    ASSERT_NE(item, nullptr);
    const ::GardenSeqBaseInfo* seq = gardenData.GetGardenSeqBaseInfo(1, item->ItemSeqIds[0]);
    ASSERT_NE(seq, nullptr);
    auto garden = StoreOf<UserGardenData>().GetInfo(1);
    UserGardenItemInfo* bought = garden->GetUserGardenItemInfo(item->ItemId);
    if (!bought) {
        auto fresh = std::make_shared<UserGardenItemInfo>();
        fresh->ItemId = item->ItemId;
        fresh->MapId = 1;
        garden->UserGardenItemInfo_List.push_back(fresh);
        bought = fresh.get();
    }
    bought->CurBuyNum = 0;
    const IdleNum target = *Stand(seq->BranchId)->CurEarnings;
    Send(MessageFactory::CreateMessage(D::Garden_Buy_New_Item, item->ItemId));
    EXPECT_EQ(*Stand(seq->BranchId)->CurEarnings, target);  // nothing bought yet
    bought->CurBuyNum = 1;
    Send(MessageFactory::CreateMessage(D::Garden_Buy_New_Item, item->ItemId));
    EXPECT_EQ(*Stand(seq->BranchId)->CurEarnings, target + seq->AddEarn);
}

TEST_F(SnackStand, OpeningAnotherBranchKeepsTheShownMapAndBranch) {
    StartScene();
    ASSERT_NE(Sm(), nullptr);
    Gm()->UnlockMapBranch(1, 2);
    EXPECT_EQ(Sm()->curMapId(), 1);
    EXPECT_EQ(Sm()->curBranchId(), 1);
    // So the shown branch's third room still unlocks its stand.
    EndTutorial();
    for (int room : {1, 2, 3}) OpenRoom(1, room);
    EXPECT_TRUE(Stand(1)->IsUnlock);
}

TEST_F(SnackStand, ABranchWithoutAStandRecordIsIgnoredWithALogLine) {
    StartScene();
    auto stands = StoreOf<UserSnackStandData>().GetInfo(1);
    stands->UserSnackStandInfo_List.clear();
    EndTutorial();
    for (int room : {1, 2, 3}) OpenRoom(1, room);
    Sm()->UnlockSnack(1);
    Sm()->AddSnackEarning(1, IdleNum(5, 0));
    EXPECT_TRUE(build->Popups("SnackView").empty());
    EXPECT_GE(ErrorsContaining("has no snack-stand record"), 2u);
}

TEST_F(SnackStand, TheWindowNamesTheStandAndBothButtonsBringItOntoTheMap) {
    OpenRoomsAndRestart(3);
    UIManager* ui = UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    for (const char* button : {"BG/OK", "BG/Exit"}) {
        SCOPED_TRACE(button);
        PlayerprefsMg::Set(
            PlayerprefsStr::UNLOCK_SNACK_STAND_INFO,
            PlayerprefsDic{
                {"UnlockMapId", 1}, {"UnlockBranchId", 1}, {"UnlockSnackType", SnackStandType::IceCreamShop}});
        TesselEngine::GameObject* view = nullptr;
        ASSERT_GE(ui->GetView("Prefab/UI/MainScene", "SnackView", view, true), 0);
        ASSERT_NE(view, nullptr);
        ui->ShowView(view);
        Frames(60);
        auto* title = view->FindChild("BG/TitleBG/Title")->GetComponent<TesselEngine::Text>();
        EXPECT_EQ(title->text(), WindowTools::Text(2501));
        EXPECT_EQ(view->FindChild("BG/Describe/Text1")->GetComponent<TesselEngine::Text>()->text(),
                  WindowTools::Text(2402));
        rooms->Clear();
        view->FindChild(button)->GetComponent<TesselEngine::Button>()->onClick.Invoke();
        const auto confirmed = rooms->Of(D::Unlock_Branch_Snackstand);
        ASSERT_EQ(confirmed.size(), 1u);
        EXPECT_EQ(confirmed[0].arg1, 1);
        EXPECT_EQ(std::any_cast<SnackStandType>(confirmed[0].obj), SnackStandType::IceCreamShop);
        EXPECT_EQ(rooms->Of(D::Close_Pop_View_Msg).size(), 1u);
        EXPECT_NE(Sm()->GetSnackCtrl(1), nullptr);
        Frames(60);
    }
}

}  // namespace
}  // namespace rooms_test
