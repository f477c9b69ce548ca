// Treasure chests: the timer that waits for two opened chests and a ready ad while the shown
// branch digs, the place a little ahead of the digging, the chest that opens once the chunks
// around it are dug, its reward window through the pop-up queue, and a chest that was out when
// the game closed coming back after the restart.
#include "BuildTestSupport.h"
#include "core/app/GameGlobal.h"
#include "core/res/GameObjectPool.h"
#include "data/formulas/EquationTools.h"
#include "engine/object/Transform.h"
#include "uikit/popup/WindowManager.h"

namespace build_test {
namespace {

using D = GameMessageDefine;
using NQ::Core::Num::IdleNum;

class BaoxiangTest : public BuildSceneTest {
protected:
    void WriteChestFrequency(int seconds) {
        std::ifstream in(std::filesystem::path(TW_ASSETS_DIR) / "GameData/ParamsBaseInfos.json");
        json doc = json::parse(in);
        for (auto& row : doc["ParamsBaseInfos_List"])
            if (row["ParamKey"] == "lucky_chest_frequence") row["ParamValue"] = seconds;
        WriteTable("ParamsBaseInfos", doc);
    }
    // Branch 2 digs its first room: no tutorial milestone places chests there.
    void DigSecondBranch() {
        Gm()->UnlockMapBranch(1, 2);
        Choose(2, 7);
        ASSERT_NE(Job(2), nullptr);
    }
    static TesselEngine::Vector3 ChestPos() {
        Baoxiang* chest = Bm()->CurBaoxiang();
        return chest ? chest->transform()->position() : TesselEngine::Vector3(1e9f);
    }
};

TEST_F(BaoxiangTest, TimedChestsWaitForTwoOpenedChestsThenForAReadyAd) {
    WriteChestFrequency(3);
    InstallAds();
    StartScene();
    Gm()->UnlockMapBranch(1, 2);
    Choose(1, 1);
    Frame(0.0f);
    auto builds = Builds();
    // Fewer than two chests opened: no timed chest, however long the digging.
    Tick(10);
    EXPECT_EQ(builds->CurAccDigTime, 0);
    Player()->GetBaoxiangCount = 2;
    // No ad ready: the count goes past the frequency.
    Tick(5);
    EXPECT_EQ(builds->CurAccDigTime, 5);
    EXPECT_FALSE(Bm()->IsHaveBaoxiang());
    // The first tick with an ad ready places the chest; the count rests while it is out.
    adReady = true;
    Tick();
    EXPECT_TRUE(Bm()->IsHaveBaoxiang());
    EXPECT_EQ(builds->CurAccDigTime, 6);
    Tick(4);
    EXPECT_EQ(builds->CurAccDigTime, 6);
    EXPECT_TRUE(StoreOf<UserAllBuildData>().IsChanged(1));
    // Opening it starts the count again.
    Send(MessageFactory::CreateMessage(D::Open_One_Baoxiang));
    EXPECT_FALSE(Bm()->IsHaveBaoxiang());
    EXPECT_EQ(builds->CurAccDigTime, 0);
    // While the shown branch does not dig (its job is paused), nothing is counted.
    Choose(2, 7);
    Tick(3);
    EXPECT_EQ(builds->CurAccDigTime, 0);
}

TEST_F(BaoxiangTest, AChestThatWasOutWhenTheGameClosedComesBackAfterTheRestart) {
    WriteChestFrequency(3);
    InstallAds();
    adReady = true;
    StartScene();
    Player()->GetBaoxiangCount = 2;
    Choose(1, 1);
    Frame(0.0f);
    Tick(3);
    ASSERT_TRUE(Bm()->IsHaveBaoxiang());
    EXPECT_EQ(Builds()->CurAccDigTime, 3);

    adReady = false;
    Restart(60);
    EXPECT_FALSE(Bm()->IsHaveBaoxiang());
    EXPECT_EQ(Builds()->CurAccDigTime, 3);
    Tick(2);
    EXPECT_FALSE(Bm()->IsHaveBaoxiang()) << "still no ad";
    adReady = true;
    Tick();
    EXPECT_TRUE(Bm()->IsHaveBaoxiang());
}

TEST_F(BaoxiangTest, TheChestGoesALittleAheadOfTheDigging) {
    struct Case {
        const char* what;
        int dug;             // stones dug one by one, road first
        int handedOut;       // then stones handed out and not dug
        bool onRoad;
        int chunk;           // the chunk the chest is placed at; -1 for no chest
    } cases[] = {
        {"the road's last five chunks free: the third of them", 4, 0, true, 6},
        {"one free road chunk left, the room untouched: its second chunk", 8, 0, false, 1},
        {"the road's last chunk being dug: two past the room's first", 8, 1, false, 2},
        {"only the room's last chunk not dug", 9 + 5, 0, false, 5},
        {"every chunk handed out or dug: none", 9 + 4, 2, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartScene();
        DigSecondBranch();
        DigStones(2, c.dug);
        for (int i = 0; i < c.handedOut; ++i) ASSERT_NE(Bm()->GetNextDigStoneComp(2, nullptr), nullptr);
        Bm()->AddOneBaoxiang(2);
        EXPECT_EQ(Bm()->IsHaveBaoxiang(), c.chunk >= 0);
        if (c.chunk >= 0) {
            CompObject* m = c.onRoad ? Bm()->GetRoadComp(2) : Bm()->GetHouseComp(2);
            const TesselEngine::Vector3 want = m->GetCompTF(c.chunk)->position();
            EXPECT_NEAR(ChestPos().x, want.x, 1e-4f);
            EXPECT_NEAR(ChestPos().y, want.y, 1e-4f);
            EXPECT_FLOAT_EQ(ChestPos().z, -5.0f);
            EXPECT_EQ(Bm()->CurBaoxiang()->transform()->parent(), Bm()->transform());
        }
        Nq::Game::Data::UserDataRoot::Instance().Clear();
    }
    // A branch without a job gets none.
    StartScene();
    Bm()->AddOneBaoxiang(1);
    EXPECT_FALSE(Bm()->IsHaveBaoxiang());
}

TEST_F(BaoxiangTest, OpeningCountsTheChestAndQueuesItsRewardWindow) {
    struct Case {
        int countBefore, countAfter;
        bool ad;
    } cases[] = {{0, 1, false}, {1, 2, false}, {2, 3, true}, {41, 42, true}, {9999, 9999, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countBefore);
        StartScene();
        MarkOpened(1, 1);
        Room(1, 1)->CurHouseRentGold = std::make_shared<IdleNum>(100);
        Player()->GetBaoxiangCount = c.countBefore;
        build->seen.clear();
        Send(MessageFactory::CreateMessage(D::Open_One_Baoxiang));
        EXPECT_EQ(Player()->GetBaoxiangCount, c.countAfter);
        EXPECT_TRUE(StoreOf<UserData>().IsChanged(-1));
        const auto pops = build->Popups("TreasureChestView");
        ASSERT_EQ(pops.size(), 1u);
        const PopViewInfo& pop = *pops[0];
        EXPECT_EQ(pop.PopViewPriority, PopViewPriority::PVP_BaoxiangRewardView);
        EXPECT_EQ(pop.ViewPath, "Prefab/UI/MainScene");
        EXPECT_TRUE(pop.IsHaveParam);
        EXPECT_EQ(pop.ParamKey, "Treasure_REWADR_INFO");
        const auto price = PlayerprefsMg::Entry<std::shared_ptr<IdleNum>>(pop.ParamValue, "Price");
        const auto ad = PlayerprefsMg::Entry<bool>(pop.ParamValue, "Ad");
        ASSERT_TRUE(price && *price && ad);
        EXPECT_EQ(*ad, c.ad);
        // The tutorial's chests hold 10 gold; later ones the chest formula of the map's rent.
        const IdleNum want = c.ad ? *EquationTools::GetBaoxiangReward(IdleNum(100)) : IdleNum(10, 0);
        EXPECT_EQ(**price, want);
        EXPECT_EQ(build->Of(D::Add_Pop_View_To_Show_Msg)[0].arg1, 0) << "queued without delay";
        Nq::Game::Data::UserDataRoot::Instance().Clear();
    }
}

TEST_F(BaoxiangTest, TheRewardReachesItsWindowThroughThePopUpQueue) {
    StartScene();
    GameGlobal::IntoUISceneType = UISceneType::Main;
    Send(MessageFactory::CreateMessage(D::Open_One_Baoxiang));
    WindowManager* queue = TesselEngine::Object::FindObjectOfType<WindowManager>();
    ASSERT_NE(queue, nullptr);
    Frames(30);
    // The queue took the request and put its table on the board for the window.
    ASSERT_NE(queue->CurPopViewInfo(), nullptr);
    EXPECT_EQ(queue->CurPopViewInfo()->ViewName, "TreasureChestView");
    const auto board = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::Treasure_REWADR_INFO);
    ASSERT_TRUE(board.has_value());
    const auto price = PlayerprefsMg::Entry<std::shared_ptr<IdleNum>>(*board, "Price");
    ASSERT_TRUE(price && *price);
    EXPECT_EQ(**price, IdleNum(10, 0));
    EXPECT_EQ(PlayerprefsMg::Entry<bool>(*board, "Ad"), false);
}

TEST_F(BaoxiangTest, TheChestOpensOnceTheChunksAroundItAreDugAndGoesBackToThePool) {
    StartScene();
    DigSecondBranch();
    Bm()->AddOneBaoxiang(2);
    Baoxiang* chest = Bm()->CurBaoxiang();
    ASSERT_NE(chest, nullptr);
    CompObject* road = Bm()->GetRoadComp(2);
    Frames(90);
    // It met its own chunk and the ones beside it.
    ASSERT_FALSE(chest->CurCompList().empty());
    bool metOwn = false;
    for (const auto& g : chest->CurCompList()) metOwn = metOwn || g.get() == road->GetCompTF(2)->gameObject();
    EXPECT_TRUE(metOwn);
    Frames(180);
    EXPECT_FALSE(chest->IsOpening());
    EXPECT_TRUE(build->Of(D::Open_One_Baoxiang).empty());

    DigStones(2, 5);
    int frames = 0;
    while (build->Of(D::Open_One_Baoxiang).empty() && frames < 600) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(build->Of(D::Open_One_Baoxiang).size(), 1u);
    EXPECT_LE(frames, static_cast<int>(60 * 3.3f)) << "at most a second's look, the flight and its pause";
    EXPECT_TRUE(chest->IsOpening());
    EXPECT_NEAR(chest->transform()->position().z, -15.0f, 1e-3f);
    EXPECT_NEAR(chest->transform()->localScale().x, 3.0f, 1e-3f);
    EXPECT_FALSE(Bm()->IsHaveBaoxiang());
    EXPECT_EQ(build->Popups("TreasureChestView").size(), 1u);
    Frames(70);
    EXPECT_FALSE(chest->gameObject()->activeSelf());
    EXPECT_TRUE(GameObjectPool::Instance()->IsParked(chest->gameObject()));

    // The pool gives the same chest back for the next one, freshly set up.
    Bm()->AddOneBaoxiang(2);
    EXPECT_EQ(Bm()->CurBaoxiang(), chest);
    EXPECT_TRUE(chest->gameObject()->activeSelf());
    EXPECT_FALSE(chest->IsOpening());
    EXPECT_NEAR(chest->transform()->localScale().x, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace build_test
