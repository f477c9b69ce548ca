// The garden on the game scene: it unlocks with the third open room of branch 1 and lights the
// letterbox of every branch of the map, loads the garden model with only the bought pieces shown,
// plays the show of a newly bought piece (camera glide, effect, the piece appears, the catalogue
// comes back), and switches between the colony and the garden view on the bottom menu's messages.
#include "ProgressSceneSupport.h"
#include "core/time/DateTimeTool.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserGardenInfo.h"
#include "data/records/UserInfo.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllBuildData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserGardenData.h"
#include "data/stores/UserResData.h"
#include "data/tables/GardenData.h"
#include "data/tables/MainMenuViewTipType.h"
#include "engine/object/Transform.h"
#include "engine/ui/UITestDriver.h"
#include "engine/world/Camera.h"
#include "uikit/toast/ToastManager.h"
#include "uikit/toast/ToastView.h"
#include "world/GardenManager.h"
#include "world/MapInfo.h"
#include "world/camera/GardenCameraControl.h"

namespace game_test {
namespace {

using namespace Nq::Game::Data;
using Nq::Game::GardenManager;
using D = GameMessageDefine;
using Nq::Tools::DateTimeTool;

// Tests fill the stores first, then start the scene, since the garden manager reads its record
// when the scene loads. After that they post bus messages and step game time to see the result.
class GardenManagerTest : public ProgressSceneTest {
protected:
    void SetUp() override {
        ProgressSceneTest::SetUp();
        CopyGardenAssets();
        CopyAsset("Prefab/UI/CommonView/Toast.json");
        // The toast manager is one shared instance, so a toast left by an earlier test could
        // otherwise be read back by LastToast.
        ToastManager::Instance()->Reset();
    }
    void TearDown() override {
        ToastManager::Instance()->Reset();
        ProgressSceneTest::TearDown();
    }
    // Looked up afresh on each call, so a test that starts a second scene gets the manager of the
    // new one and not a stale pointer.
    GardenManager* Garden() { return TesselEngine::Object::FindObjectOfType<GardenManager>(true); }
    UserGardenInfo& Record(int map = 1) { return *StoreOf<UserGardenData>().GetInfo(map); }
    // False has three causes: the branch is not on the map, its model has no letterbox, or the
    // letterbox is switched off. The flag read is the object's own, whatever the state of its
    // parents.
    bool EntranceLit(int branch) {
        Nq::Game::MapInfo* info = Mm()->GetMapInfo(branch);
        TesselEngine::Transform* box = info ? info->transform()->Find("MapModel/Letterbox") : nullptr;
        return box && box->gameObject()->activeSelf();
    }
    // The piece's object in the loaded garden, or null.
    TesselEngine::GameObject* Piece(const std::string& name) {
        // There is no item parent to search until a garden is loaded. The names passed in are
        // short, such as Item_4_1; with the prefix they become the path that the table rows hold.
        TesselEngine::Transform* parent = Garden()->ItemParent();
        TesselEngine::Transform* t = parent ? parent->Find("Garden/" + name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // A scene whose garden is open, with the given pieces bought.
    void StartUnlocked(std::vector<int> bought = {}) {
        // The unlock and the list must be in the record before the scene starts, because the load
        // decides from them whether to build the garden and which pieces to show. The list holds
        // piece sequence ids, not item ids.
        Record().IsUnlock = true;
        Record().UnlockGardenSeq_List = std::move(bought);
        StartScene();
        ASSERT_NE(Garden()->GardenGo(), nullptr);
    }
    // What the catalogue does on a purchase of the item: counts it, records its piece, posts -588.
    void Buy(int itemId) {
        UserGardenItemInfo* item = Record().GetUserGardenItemInfo(itemId);
        ASSERT_NE(item, nullptr);
        const GardenItemBaseInfo* row =
            ModelDataRoot::Instance().GetData<GardenData>().GetGardenItemBaseInfo(1, itemId);
        // The count before the purchase picks the piece, so this must run before SetBuyNum raises
        // it. For item 3 with nothing bought, count 0 gives sequence 7, the piece Item_3_1.
        Record().UnlockGardenSeq_List.push_back(*row->GetItemSeqId(item->CurBuyNum));
        item->SetBuyNum(*row, item->CurBuyNum + 1);
        // Sent last, so that the handlers find the record already updated.
        Send(D::Garden_Buy_New_Item, itemId);
    }
    // Walks the slots from the highest index down and returns the first text that is not empty, or
    // an empty string if no slot shows one.
    std::string LastToast() {
        for (int i = ToastManager::m_Size - 1; i >= 0; --i)
            if (ToastView* v = ToastManager::Instance()->Slot(i); v && !v->ShownText().empty()) return v->ShownText();
        return {};
    }
};

TEST_F(GardenManagerTest, TheThirdOpenRoomOfBranchOneUnlocksTheGardenAndLightsEveryEntrance) {
    StartScene();
    // The arguments are map, then branch. Branch 2 is opened first so that finishing rooms there
    // is a real case, and so that its letterbox can light later.
    Gm()->UnlockMapBranch(1, 2);
    EXPECT_FALSE(EntranceLit(1));
    // Rooms of another branch never count.
    for (int id : {7, 8, 9}) FinishRoom(2, id);
    EXPECT_FALSE(Garden()->IsUnlock());
    FinishRoom(1, 1);
    FinishRoom(1, 2);
    EXPECT_FALSE(Garden()->IsUnlock());
    EXPECT_EQ(Garden()->GardenGo(), nullptr);
    FinishRoom(1, 3);
    EXPECT_TRUE(Garden()->IsUnlock());
    EXPECT_TRUE(Record().IsUnlock);
    // The unlock must also mark the record as changed, not just set the flag in memory.
    EXPECT_TRUE(StoreOf<UserGardenData>().IsChanged(1));
    ASSERT_NE(Garden()->GardenGo(), nullptr);
    EXPECT_TRUE(EntranceLit(1));
    EXPECT_TRUE(EntranceLit(2));
    // The three kinds counted on the right are pop-ups that finished rooms may raise anyway. A
    // pop-up of another kind would make the left side larger.
    EXPECT_TRUE(heard->Of(D::Add_Pop_View_To_Show_Msg).size() ==
                heard->Popups("UnlockSkillView").size() + heard->Popups("UnlockWaiterAntView").size() +
                    heard->Popups("SnackView").size())
        << "no pop-up announces the garden";
    // A later room does not load the garden again.
    TesselEngine::GameObject* loaded = Garden()->GardenGo();
    FinishRoom(1, 4);
    EXPECT_EQ(Garden()->GardenGo(), loaded);
}

TEST_F(GardenManagerTest, AnOpenedGardenLoadsAtStartWithExactlyTheBoughtPiecesShown) {
    StartUnlocked({1, 4, 5});
    const auto& rows = ModelDataRoot::Instance().GetData<GardenData>().GetInfo(1)->GardenSeqBaseInfo_List;
    // Pins the table size, so that the loop below cannot pass by running over an empty or
    // shortened list.
    ASSERT_EQ(rows.size(), 12u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ModelPath);
        TesselEngine::Transform* t = Garden()->ItemParent()->Find(row.ModelPath);
        ASSERT_NE(t, nullptr);
        const bool bought = row.SeqId == 1 || row.SeqId == 4 || row.SeqId == 5;
        EXPECT_EQ(t->gameObject()->activeSelf(), bought);
    }
    EXPECT_TRUE(EntranceLit(1));
    // Both the missing-piece error and the failed-load error contain this word, so a count of zero
    // rules out either.
    EXPECT_EQ(ErrorsContaining("花园"), 0u);
}

TEST_F(GardenManagerTest, ABranchOpenedLaterLightsItsEntranceAndOneOfAnotherMapLightsNothing) {
    StartUnlocked();
    Gm()->UnlockMapBranch(1, 2);
    EXPECT_TRUE(EntranceLit(2));
    // The start has already lit this letterbox. It is put out by hand, so that a wrong reaction to
    // the next message would show as it lighting again.
    Mm()->SetGardenEnter(1, false);
    Gm()->UnlockMapBranch(2, 1);  // branch 1 of map 2: not on the shown map
    EXPECT_FALSE(EntranceLit(1));
}

TEST_F(GardenManagerTest, ABoughtPieceIsShownWithTheCameraGlideAndTheCatalogueComesBack) {
    StartUnlocked();
    Send(D::Open_Garden_Scene);
    ASSERT_TRUE(Garden()->IsIntoGarden());
    Nq::Game::GardenCameraControl* cam = Garden()->GardenCamera();
    ASSERT_NE(cam, nullptr);
    TesselEngine::GameObject* piece = Piece("Item_4_1");
    ASSERT_NE(piece, nullptr);
    EXPECT_FALSE(piece->activeSelf());
    Buy(4);
    EXPECT_FALSE(Garden()->IsShowEnd());
    // At 0.65 s the wait and the glide, 0.6 s together, are over, but the piece is not due until
    // half a second into the effect, at about 1.1 s.
    Run(0.65f);  // 0.1 s, then the 0.5-s glide
    // The camera aims at the piece but stays within its limits, which are offsets from its
    // starting position. A piece near the edge of the garden therefore leaves the camera at the
    // limit and not over the piece.
    const float target =
        std::clamp(piece->transform()->position().x, cam->originPos().x + cam->xMin, cam->originPos().x + cam->xMax);
    EXPECT_NEAR(cam->transform()->position().x, target, 0.05f);
    EXPECT_FALSE(piece->activeSelf());
    // Now at 1.15 s, just past the moment the piece appears. The catalogue must still be closed.
    Run(0.5f);  // the effect's first half second
    EXPECT_TRUE(piece->activeSelf());
    EXPECT_TRUE(heard->Of(D::Open_Garden_Item_Buy_View).empty());
    // Now at 2.2 s, by which time the catalogue has been asked for, once.
    Run(1.05f);
    EXPECT_EQ(heard->Of(D::Open_Garden_Item_Buy_View).size(), 1u);
    Frames(2);
    EXPECT_TRUE(Garden()->IsShowEnd());
    EXPECT_EQ(StoreOf<UserResData>().GetInfo(-1)->MedalNum, 2) << "the medal manager counts the purchase too";
}

TEST_F(GardenManagerTest, APurchaseDuringAShowGetsNoShowOfItsOwn) {
    StartUnlocked();
    Buy(1);
    // At 0.3 s the first show is still in its glide, so the second purchase arrives while it runs.
    Run(0.3f);
    Buy(2);
    Run(3.0f);
    EXPECT_TRUE(Piece("Item_1_1")->activeSelf());
    EXPECT_FALSE(Piece("Item_2_1")->activeSelf()) << "shown at the next load";
    EXPECT_EQ(heard->Of(D::Open_Garden_Item_Buy_View).size(), 1u);
    // The next load shows it.
    SaveAndNewRun();
    StartScene();
    EXPECT_TRUE(Piece("Item_2_1")->activeSelf());
}

TEST_F(GardenManagerTest, APieceMissingFromTheModelIsReportedAndTheNextShowCanRun) {
    json garden = json::parse(std::ifstream(std::filesystem::path(TW_ASSETS_DIR) / "Prefab/Map/Garden_1.json"));
    // This is the child list of Pieces/Garden in the model. The edited copy must be written before
    // the scene starts, or the load would use the full model.
    json& pieces = garden["children"][0]["children"][0]["children"];
    pieces.erase(std::remove_if(pieces.begin(), pieces.end(), [](const json& n) { return n["name"] == "Item_3_1"; }),
                 pieces.end());
    WriteTemplate("Prefab/Map/Garden_1", garden);
    StartUnlocked();
    // Nothing is bought here, so the load checks the path of a piece even when it is to stay
    // hidden.
    EXPECT_EQ(ErrorsContaining("花园物件序号[7],找不到对应路径[Garden/Item_3_1]"), 1u);
    Buy(3);
    // Past the 0.1 s wait but well short of the 0.6 s a normal glide needs, so the show has ended
    // early because the piece was not found.
    Run(0.2f);
    EXPECT_TRUE(Garden()->IsShowEnd());
    // The count runs on from the load: one error from there and one from this purchase.
    EXPECT_EQ(ErrorsContaining("花园物件序号[7],找不到对应路径[Garden/Item_3_1]"), 2u);
    Buy(1);
    Run(0.3f);
    EXPECT_FALSE(Garden()->IsShowEnd()) << "the next purchase shows again";
}

TEST_F(GardenManagerTest, AMissingGardenModelIsReportedAndTheViewStillOpens) {
    std::filesystem::remove(assets.path() / "Prefab/Map/Garden_1.json");
    // Both caches are emptied, since a copy of the model kept from earlier could stand in for the
    // deleted file.
    TesselEngine::Template::ClearCache();
    ResManager::Instance()->ClearCache();
    Record().IsUnlock = true;
    // StartUnlocked cannot be used here, as it asserts that the garden was loaded.
    StartScene();
    EXPECT_EQ(Garden()->GardenGo(), nullptr);
    EXPECT_EQ(ErrorsContaining("花园加载失败，地图id[1]"), 1u);
    Send(D::Open_Garden_Scene);
    EXPECT_TRUE(Garden()->IsIntoGarden());
}

TEST_F(GardenManagerTest, TheMenuMessagesSwitchBetweenTheColonyAndTheGarden) {
    StartScene();
    Send(D::Open_Garden_Scene);
    EXPECT_FALSE(Garden()->IsIntoGarden()) << "locked";
    // The toast text is read after a frame has passed, not straight after the message.
    Frame();
    EXPECT_EQ(LastToast(), "Don`t Unlcok The Garden!");
    FinishRoom(1, 1);
    FinishRoom(1, 2);
    FinishRoom(1, 3);
    Nq::Game::GardenCameraControl* rig = Garden()->GardenCamera();
    ASSERT_NE(rig, nullptr);
    EXPECT_FALSE(rig->gameObject()->activeSelf());
    Send(D::Close_Garden_Scene);
    EXPECT_TRUE(Cam()->IsCameraEnable()) << "a close outside the garden changes nothing";
    Send(D::Open_Garden_Scene);
    EXPECT_TRUE(Garden()->IsIntoGarden());
    EXPECT_TRUE(rig->gameObject()->activeSelf());
    // The two views swap cameras: the colony's goes off as the garden's comes on, and closing
    // reverses this.
    EXPECT_FALSE(Cam()->IsCameraEnable());
    ASSERT_NE(rig->GardenCamera(), nullptr);
    EXPECT_TRUE(rig->GardenCamera()->enabled());
    // A repeated open does not stack. The single close below is enough to leave the garden.
    Send(D::Open_Garden_Scene);
    EXPECT_TRUE(Garden()->IsIntoGarden());
    Send(D::Close_Garden_Scene);
    EXPECT_FALSE(Garden()->IsIntoGarden());
    EXPECT_FALSE(rig->gameObject()->activeSelf());
    EXPECT_TRUE(Cam()->IsCameraEnable());
}

TEST_F(GardenManagerTest, TappingTheLetterboxEntersTheGardenWhichThenScrollsSideways) {
    // The bottom menu takes the tap's -1027, with the Garden tab unlocked.
    CopyAsset("Prefab/UI/MainScene/MainMenuView.json");
    StoreOf<UserData>().GetInfo(-1)->UnlockTipTypeList.push_back(MainMenuViewTipType::Garden);
    StartUnlocked({1, 2, 3});
    Frame();
    TesselEngine::Camera* mapCam = TesselEngine::Camera::main();
    ASSERT_NE(mapCam, nullptr);
    const TesselEngine::Vector3 box = mapCam->WorldToScreenPoint(Mm()->GetMapInfo(1)->TF_LetterBox->position());
    TesselEngine::Input::InjectMouseMove({box.x, box.y});
    TesselEngine::Input::InjectMouseButton(0, true);
    Frame();
    // Press and release fall in different frames, so the input is seen as down and then up.
    TesselEngine::Input::InjectMouseButton(0, false);
    // The menu switches once its highlight has moved to the tab.
    StepUntil([&] { return Garden()->IsIntoGarden(); }, 2.0f);
    ASSERT_TRUE(Garden()->IsIntoGarden()) << "the bottom menu took the tap to the garden";
    EXPECT_FALSE(Cam()->IsCameraEnable());
    Nq::Game::GardenCameraControl* rig = Garden()->GardenCamera();
    const TesselEngine::Vector3 before = rig->transform()->position();
    // The drag also moves 100 pixels vertically, which is why the unchanged height below shows
    // that the garden scrolls sideways and no other way.
    TesselEngine::UITestDriver::Drag(*engine, {700, 1000}, {300, 900}, 10);
    Frames(30);
    EXPECT_GT(rig->transform()->position().x, before.x + 3.0f) << "dragged to the left, the view goes right";
    EXPECT_FLOAT_EQ(rig->transform()->position().y, before.y);
    // Another tab leaves the garden.
    Send(GameMessageDefine::Main_Menu_Change_Msg, 0, 0, std::any(MainMenuViewTipType::Main));
    StepUntil([&] { return !Garden()->IsIntoGarden(); }, 2.0f);
    EXPECT_FALSE(Garden()->IsIntoGarden());
    EXPECT_TRUE(Cam()->IsCameraEnable());
}

TEST_F(GardenManagerTest, TheBuildManagerOpeningTheThirdRoomUnlocksTheGardenAndCountsItsMedals) {
    // Rooms 1 and 2 open; room 3 building, its build skipped as the diamond button does.
    OpenRoom(1, 1);
    OpenRoom(1, 2);
    UserHouseInfo* third = Room(1, 3);
    third->HouseStatus = UserHouseStatus::UHS_Building;
    auto job = std::make_shared<UserBuildInfo>();
    job->MapId = 1;
    job->BranchId = 1;
    job->HouseId = 3;
    job->NumHouseId = 3;
    job->BuildType = BuildType::BT_BuildHouse;
    // The end lies an hour ahead, so the build cannot run out by itself during the test and the
    // skip message must be what finishes it.
    job->BuildOverTime = DateTimeTool::GetNowTimeStamp() + 3600;
    StoreOf<UserAllBuildData>().GetInfo(1)->UserBuildInfo_List.push_back(job);
    StartScene();
    // With two rooms open and the third still building the garden stays locked: a room under
    // construction does not count.
    ASSERT_FALSE(Garden()->IsUnlock());
    Send(GameMessageDefine::Skip_Build_House_Time, 1, 3);
    EXPECT_TRUE(Houses()->GetUserHouseInfo(1, 3)->IsOpen());
    EXPECT_TRUE(Garden()->IsUnlock());
    EXPECT_NE(Garden()->GardenGo(), nullptr);
    EXPECT_TRUE(EntranceLit(1));
    EXPECT_EQ(StoreOf<UserResData>().GetInfo(-1)->MedalNum, 2) << "a normal room's medals";
    EXPECT_TRUE(TesselEngine::Object::FindObjectOfType<RandomEventManager>()->isCountingDown());
}

}  // namespace
}  // namespace game_test
