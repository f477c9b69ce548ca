// The ant windows played through the real UI on the packaged game, headless on a stepped clock:
// three hired ants of one level start the merge tutorial, whose finger leads into the merge window,
// picks the three, merges them and confirms the new ant once its properties have been shown; the
// world then holds the merged ant alone. The first closing of the window brings the merge reward's
// chest, once. Then a place is bought, a level-4 ant is bought for diamonds, and the distribution
// window moves an ant to the second branch, where the world puts it. A restart keeps all of it,
// and play writes no private copy of a table.
#include <algorithm>
#include <filesystem>

#include "ants/worker/AntFsm.h"
#include "data/records/UserAntInfo.h"
#include "data/tables/ShopBaseInfos.h"
#include "data/tables/ShopData.h"
#include "game/guide/GuidePlayFixture.h"
#include "windows/ants/MergeAntView.h"
#include "world/guide/GuideManager.h"

namespace guide_test {
namespace {

using GGT = Nq::Game::Data::GameGuideType;

constexpr const char* kMergeView = "UIRoot/UIManager/Container/Center/MergeAntView(Clone)/";
constexpr const char* kPlaces = "UIRoot/UIManager/Container/Center/MergeAntView(Clone)/BG/Down/BG/Scroll/Grid/";
constexpr const char* kPanel = "UIRoot/UIManager/Container/Center/MergeAntView(Clone)/go_MerageAntPanel/";
constexpr const char* kOK =
    "UIRoot/UIManager/Container/Center/MergeAntView(Clone)/go_MerageAntPanel/Info/go_MerageAntGrid/btn_MerageAntOK";
constexpr const char* kDistribution = "UIRoot/UIManager/Container/Center/AntDistributionView(Clone)/BG/";

class AntWindowsPlayTest : public GuidePlayTest {
protected:
    void SetUp() override {
        GuidePlayTest::SetUp();
        GuideManager::SetTutorialOn(true);
        TesselEngine::GameObject* go = TesselEngine::Object::Instantiate(std::string_view("Guide/GuideManager"));
        if (!go) go = TesselEngine::GameObject::Create("GuideManager");
        go->SetName("GuideManager");
        TesselEngine::Object::DontDestroyOnLoad(go);
        go->AddComponent<GuideManager>();
    }
    void TearDown() override {
        GuideManager::SetTutorialOn(false);
        GuidePlayTest::TearDown();
    }
    static GuideManager* Guide() { return TesselEngine::Object::FindObjectOfType<GuideManager>(); }
    static bool Done(int id) {
        const auto& list = User().GuideList;
        return std::find(list.begin(), list.end(), id) != list.end();
    }
    // Waits for the step to open, then does what its finger asks and waits for it to complete.
    void FollowStep(int id) {
        ASSERT_TRUE(driver->StepUntil(
            [&] {
                GuideManager* g = Guide();
                return g && g->isGuiding && g->curGuideBaseInfo && g->curGuideBaseInfo->GuideId == id;
            },
            20.0f))
            << "step " << id << " did not open";
        const GuideBaseInfo step = *Guide()->curGuideBaseInfo;
        Run(1.0f);
        if (step.GameGuideType == GGT::GGT_UIClick) {
            ASSERT_TRUE(Click(step.ClickPath)) << step.ClickPath;
        }
        ASSERT_TRUE(driver->StepUntil([&] { return Done(id); }, 15.0f)) << "step " << id << " did not complete";
    }
    static std::vector<int> LiveLevels(int branch) {
        std::vector<int> out;
        for (Nq::Game::AntManager::AntFsm* a : Am()->Workers(branch))
            if (a->AntType == AntType::Normal) out.push_back(std::stoi(a->gameObject()->name().substr(4)));
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<int> RecordLevels(int branch) {
        std::vector<int> out;
        for (const auto& a : Ants().CurTotalAntInfoList)
            if (a->CurBranchId == branch) out.push_back(a->AntLv);
        std::sort(out.begin(), out.end());
        return out;
    }
    void OpenMerge() {
        ASSERT_TRUE(Tap(std::string(kMain) + "Merge"));
        ASSERT_TRUE(driver->WaitForView("MergeAntView(Clone)", 3.0f));
        Run(1.5f);
    }
    void CloseMerge() {
        ASSERT_TRUE(Click(std::string(kMergeView) + "BG/Exit"));
        Run(1.0f);
        EXPECT_FALSE(Shown("UIRoot/UIManager/Container/Center/MergeAntView(Clone)"));
    }
    // Confirms the new-ant panel once its OK shows, and waits for the ant's flight to its place.
    void ConfirmNewAnt() {
        ASSERT_TRUE(driver->StepUntil([] { return Shown(kOK); }, 15.0f));
        ASSERT_TRUE(Click(kOK));
        Run(1.5f);
        EXPECT_FALSE(Shown(std::string(kPanel)));
    }
};

TEST_F(AntWindowsPlayTest, AMergeByTheFingerAPlaceAHighLevelAntAndADistributionLastAcrossARestart) {
    // A player past the main line (only the one-off steps run), with the Map tab open.
    User().isEndGuide = true;
    User().GuideValue = 1000;
    Unlock(MainMenuViewTipType::Map);
    StartMain();
    PriceAnts(IdleNum(10), /*places*/ 3);
    SetGold(IdleNum(1000));
    Res().Diamond = 1000;
    const int medals = Res().MedalNum;

    // Three hired ants of level 1: the merge button shows and the merge tutorial starts.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap(std::string(kMain) + "Hire"));
    EXPECT_EQ(Ants().CurTotalAntNum(), 3);
    EXPECT_TRUE(Shown(std::string(kMain) + "Merge"));
    // -152 tells what merging is, -151 presses the merge button, -153..-155 pick the three ants.
    for (int id : {-152, -151, -153, -154, -155}) {
        SCOPED_TRACE(id);
        ASSERT_NO_FATAL_FAILURE(FollowStep(id));
    }
    auto* view = TesselEngine::GameObject::Find(std::string(kMergeView).substr(0, std::string(kMergeView).size() - 1))
                     ->GetComponent<MergeAntView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->MergeIndex(), 3);
    EXPECT_TRUE(Interactable(std::string(kMergeView) + "BG/Top/Merge"));
    // -156 merges: the record holds one ant of level 2 at once.
    ASSERT_NO_FATAL_FAILURE(FollowStep(-156));
    EXPECT_EQ(Ants().CurTotalAntNum(), 1);
    EXPECT_EQ(Ants().CurTotalAntInfoList[0]->AntLv, 2);
    // The new ant's panel: its name, and its property revealed with its tick.
    ASSERT_TRUE(driver->StepUntil([] { return Shown(kOK); }, 15.0f));
    EXPECT_EQ(TextAt(std::string(kPanel) + "text_MerageAntName"), Text(2002));
    EXPECT_TRUE(Shown(std::string(kPanel) + "Info/go_MerageAntGrid/go_MerageAntItem(Clone)/Text/True"));
    // -157 confirms it; the ant flies to its place, the first of the grid, marked new.
    ASSERT_NO_FATAL_FAILURE(FollowStep(-157));
    Run(1.5f);
    const std::string merged = Ants().CurTotalAntInfoList[0]->Uid.str();
    EXPECT_TRUE(Shown(std::string(kPlaces) + merged + "/New"));
    EXPECT_GT(Res().MedalNum, medals) << "the medal of a merged level-2 ant";

    // The first closing: the world holds the merged ant alone, and the merge reward's chest comes.
    const IdleNum gold = Gold();
    CloseMerge();
    EXPECT_EQ(LiveLevels(1), (std::vector<int>{2}));
    ASSERT_TRUE(driver->WaitForView("TreasureChestView(Clone)", 3.0f));
    Run(1.0f);
    EXPECT_EQ(Gold(), gold + IdleNum(500));
    DismissPopUps();
    EXPECT_TRUE(Done(-156));
    EXPECT_EQ(Ants().CurTotalAntInfoList[0]->isNew, -1) << "no longer new";
    // A second opening and closing brings no chest.
    OpenMerge();
    CloseMerge();
    Run(2.0f);
    EXPECT_FALSE(Shown("UIRoot/UIManager/Container/Center/TreasureChestView(Clone)"));

    // The first locked place (opened by room 2) bought for its 10 diamonds.
    OpenMerge();
    ASSERT_TRUE(Click(std::string(kPlaces) + "2"));
    ASSERT_TRUE(driver->WaitForView("UnlockMergeAntView(Clone)", 3.0f));
    Run(1.0f);
    ASSERT_TRUE(Click("UIRoot/UIManager/Container/Center/UnlockMergeAntView(Clone)/BG/btn_Unlock"));
    Run(1.5f);
    EXPECT_EQ(Res().Diamond, 990);
    EXPECT_EQ(Ants().CurMaxHaveAntNum, 4);
    EXPECT_EQ(view->Places()[3]->name(), "0") << "a free place now";
    EXPECT_EQ(TextAt(std::string(kMergeView) + "BG/DiamondInfo/Txt_DiamondNum"), "990");

    // A level-4 ant from the shop row, for its diamonds: presented, then in its place and the world.
    const int price = ModelDataRoot::Instance().GetData<ShopData>().GetPropBaseInfo(34)->Price;
    ASSERT_TRUE(Click(std::string(kMergeView) + "BG/Down/BG/Shop/34/Price"));
    ASSERT_TRUE(driver->WaitForView("ProAntPayView(Clone)", 3.0f));
    Run(1.0f);
    ASSERT_TRUE(Click("UIRoot/UIManager/Container/Center/ProAntPayView(Clone)/BG/Buy"));
    ASSERT_NO_FATAL_FAILURE(ConfirmNewAnt());
    EXPECT_EQ(Res().Diamond, 990 - price);
    EXPECT_EQ(RecordLevels(1), (std::vector<int>{2, 4}));
    EXPECT_EQ(LiveLevels(1), (std::vector<int>{2, 4}));
    CloseMerge();

    // The second branch opens; the distribution window moves one ant there.
    Gm()->UnlockMapBranch(1, 2);
    ASSERT_TRUE(Tap(std::string(kMenu) + "Grid/Map"));
    ASSERT_TRUE(driver->WaitForView("MapBranchView(Clone)", 3.0f));
    Run(1.0f);
    ASSERT_TRUE(Tap("UIRoot/UIManager/Container/Center/MapBranchView(Clone)/BG/Ant"));
    ASSERT_TRUE(driver->WaitForView("AntDistributionView(Clone)", 3.0f));
    Run(1.0f);
    EXPECT_EQ(TextAt(std::string(kDistribution) + "Scroll/Grid/0/Image/Count"), "2");
    EXPECT_FALSE(Interactable(std::string(kDistribution) + "Scroll/Grid/1/Add")) << "nobody resting";
    ASSERT_TRUE(Click(std::string(kDistribution) + "Scroll/Grid/0/Sub"));
    ASSERT_TRUE(Click(std::string(kDistribution) + "Scroll/Grid/1/Add"));
    EXPECT_EQ(TextAt(std::string(kDistribution) + "Scroll/Grid/1/Image/Count"), "1");
    EXPECT_EQ(Ants().GetAntInfoByBanchId(2)->CurAntNum, 0) << "nothing written before Exit";
    ASSERT_TRUE(Click(std::string(kDistribution) + "Exit"));
    Run(1.0f);
    EXPECT_EQ(EventCount("Distribute_1_1_0"), 1u);
    EXPECT_EQ(RecordLevels(1), (std::vector<int>{4}));
    EXPECT_EQ(RecordLevels(2), (std::vector<int>{2}));
    EXPECT_EQ(LiveLevels(1), (std::vector<int>{4}));
    EXPECT_EQ(LiveLevels(2), (std::vector<int>{2}));

    // A restart keeps the ants where they are, the places, the diamonds and the tutorial's progress.
    SaveAndNewRun();
    StartScene();
    Run(2.0f);
    EXPECT_EQ(LiveLevels(1), (std::vector<int>{4}));
    EXPECT_EQ(LiveLevels(2), (std::vector<int>{2}));
    EXPECT_EQ(Ants().CurMaxHaveAntNum, 4);
    EXPECT_EQ(Res().Diamond, 990 - price);
    for (int id : {-151, -152, -153, -154, -155, -156, -157}) EXPECT_TRUE(Done(id)) << id;
    // Play wrote no private copy of a table over the packaged ones.
    namespace fs = std::filesystem;
    const fs::path tables = save.path() / "private" / "GameData";
    if (fs::exists(tables))
        for (const auto& f : fs::directory_iterator(tables)) ADD_FAILURE() << "written by play: " << f.path();
}

}  // namespace
}  // namespace guide_test
