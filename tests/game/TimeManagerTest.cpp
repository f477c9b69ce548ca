// The one-second time ticker on the game scene: boosts that end by time, the auto collection
// with its count, auto clean, the tutorial's hold, the permanent boosts of the shop, the
// single mark of the time store per pass, and the delayed action.
#include "GameSceneSupport.h"
#include "core/time/DateTimeTool.h"
#include "data/records/UserAllTimeInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"
#include "data/records/UserShopBuyInfo.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserShopBuyData.h"
#include "data/stores/UserTimeData.h"
#include "engine/object/Transform.h"
#include "uikit/view/UIManager.h"
#include "uikit/view/ViewClass.h"

namespace game_test {
namespace {

using namespace Nq::Game::Data;
using Nq::Tools::DateTimeTool;

class TimeManagerTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        StartScene();
        Gm()->UnlockMapBranch(1, 2);
        // Rooms 1 to 3 of the shown branch and room 7 of branch 2, each with a control.
        auto houses = StoreOf<UserAllHouseData>().GetInfo(1);
        for (int id : {2, 3}) {
            const HouseBaseInfo* row = ModelDataRoot::Instance().GetData<HouseData>().GetHouseBaseInfo(1, 1, id);
            houses->UserHouseInfo_List.push_back(std::make_shared<UserHouseInfo>(*row));
        }
        // A new run from the files: from here on the time store is changed only by the ticker.
        SaveAndNewRun();
        StartScene();
        recorder->seen.clear();
    }
    UserBranchTimeInfo& Boosts(int branch) {
        return *StoreOf<UserTimeData>().GetInfo(-1)->GetUserBranchTimeInfo(1, branch);
    }
    UserHouseInfo& Room(int branch, int id) {
        return *StoreOf<UserAllHouseData>().GetInfo(1)->GetUserHouseInfo(branch, id);
    }
    void Coins(std::initializer_list<int> perRoom) {
        // A room takes a new collection from the frame after its last one.
        Frame();
        int id = 1;
        for (int c : perRoom) Room(1, id++).CurGoldNum = c;
    }
    // Seconds of game time, in frames of 1/60 s.
    void Run(float seconds) { engine->RunFor(seconds, 1.0f / 60.0f); }
    // How often the time store is stamped by one pass.
    int MarksOfOnePass() {
        const int before = realClockReads;
        Tm()->BranchTimeInfoPass();
        return realClockReads - before;
    }
    std::vector<std::pair<int, int>> Ends(int what) const {
        std::vector<std::pair<int, int>> out;
        for (const Posted& p : recorder->Of(what)) out.emplace_back(p.arg1, p.arg2);
        return out;
    }
    bool TimeStoreMarked() { return StoreOf<UserTimeData>().IsChanged(-1); }
};

TEST_F(TimeManagerTest, ATimedBoostEndsAtTheFirstPassAfterItsEndAndIsSavedOnce) {
    UserTimeInfo& profits = *Boosts(1).DoubleProfits;
    profits.IsActive = true;
    profits.EndTime = DateTimeTool::GetNowTimeStamp() + 2;
    Run(1.9f);
    EXPECT_TRUE(profits.IsActive);
    EXPECT_TRUE(Ends(GameMessageDefine::DoubleProfitsTimeEndMsg).empty());
    EXPECT_FALSE(TimeStoreMarked());
    Run(1.0f);
    EXPECT_FALSE(profits.IsActive);
    EXPECT_EQ(Ends(GameMessageDefine::DoubleProfitsTimeEndMsg), (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_TRUE(TimeStoreMarked());
    Run(3.0f);
    EXPECT_EQ(Ends(GameMessageDefine::DoubleProfitsTimeEndMsg).size(), 1u);
}

TEST_F(TimeManagerTest, BoostsOfTwoBranchesEndingInOnePassPostInBranchOrderAndMarkOnce) {
    Boosts(2).AutoPublicity->IsActive = true;
    Boosts(2).AutoPublicity->EndTime = DateTimeTool::GetNowTimeStamp() - 5;
    Boosts(1).DoubleProfits->IsActive = true;
    Boosts(1).DoubleProfits->EndTime = DateTimeTool::GetNowTimeStamp() - 1;
    EXPECT_EQ(MarksOfOnePass(), 1);
    ASSERT_EQ(recorder->seen.size(), 2u);
    EXPECT_EQ(recorder->seen[0].what, GameMessageDefine::DoubleProfitsTimeEndMsg);
    EXPECT_EQ(recorder->seen[1].what, GameMessageDefine::AutoPublicityEndMsg);
    EXPECT_EQ(recorder->seen[1].arg2, 2);
    EXPECT_EQ(MarksOfOnePass(), 0);  // nothing more to end
}

TEST_F(TimeManagerTest, AutoCollectSpendsItsCountOnTheShownBranchAndEndsWhenItIsUsedUp) {
    UserTimeInfo& collect = *Boosts(1).AutoCollect;
    collect.IsActive = true;
    collect.ContinuedCount = 5;
    collect.AccumulationCount = 5;
    Coins({2, 0, 1});
    Tm()->BranchTimeInfoPass();
    EXPECT_EQ(collect.ContinuedCount, 3);
    EXPECT_TRUE(collect.IsActive);
    EXPECT_TRUE(TimeStoreMarked());
    const auto collected = Ends(GameMessageDefine::Collect_House_Rent_Gold_Num);
    EXPECT_EQ(collected, (std::vector<std::pair<int, int>>{{1, 2}}));  // branch, rooms collected
    EXPECT_EQ(Room(1, 1).CurGoldNum, 0);
    EXPECT_EQ(Room(1, 3).CurGoldNum, 0);
    // Nothing to collect: nothing spent, nothing posted.
    Tm()->BranchTimeInfoPass();
    EXPECT_EQ(collect.ContinuedCount, 3);
    EXPECT_EQ(Ends(GameMessageDefine::Collect_House_Rent_Gold_Num).size(), 1u);
    // More coins than the count: the count runs out, the boost ends, -566 before -1018.
    Coins({1, 1, 1});
    recorder->seen.clear();
    collect.ContinuedCount = 2;
    Tm()->BranchTimeInfoPass();
    EXPECT_FALSE(collect.IsActive);
    EXPECT_EQ(collect.ContinuedCount, 0);
    EXPECT_EQ(collect.AccumulationCount, 0);
    EXPECT_EQ(Room(1, 3).CurGoldNum, 1);
    ASSERT_EQ(recorder->seen.size(), 2u);
    EXPECT_EQ(recorder->seen[0].what, GameMessageDefine::Collect_House_Rent_Gold_Num);
    EXPECT_EQ(recorder->seen[0].arg2, 2);
    EXPECT_EQ(recorder->seen[1].what, GameMessageDefine::AutoCollectTimeEndMsg);
    EXPECT_EQ(recorder->seen[1].arg1, 1);
    EXPECT_EQ(recorder->seen[1].arg2, 1);
}

TEST_F(TimeManagerTest, EveryChangeOfTheCountIsMarkedForSaving) {
    UserTimeInfo& collect = *Boosts(1).AutoCollect;
    collect.IsActive = true;
    collect.ContinuedCount = 4;
    Tm()->BranchTimeInfoPass();  // no coins: no change
    EXPECT_FALSE(TimeStoreMarked());
    Coins({1, 0, 0});
    Tm()->BranchTimeInfoPass();
    EXPECT_EQ(collect.ContinuedCount, 3);
    EXPECT_TRUE(TimeStoreMarked());
    // Written at the next save, and read back so in a new run.
    SaveAndNewRun();
    EXPECT_EQ(StoreOf<UserTimeData>().GetInfo(-1)->GetUserBranchTimeInfo(1, 1)->AutoCollect->ContinuedCount, 3);
}

TEST_F(TimeManagerTest, DuringTheCollectingTutorialNothingIsCollectedOrEnded) {
    auto user = StoreOf<UserData>().GetInfo(-1);
    user->GuideValue = 41;
    UserTimeInfo& collect = *Boosts(1).AutoCollect;
    collect.IsActive = true;
    collect.ContinuedCount = 2;
    Coins({1, 1, 1});
    StoreOf<UserShopBuyData>().GetInfo(-1)->IsCollectMoneyForever = true;
    Run(3.0f);
    EXPECT_TRUE(collect.IsActive);
    EXPECT_EQ(collect.ContinuedCount, 2);
    EXPECT_EQ(Room(1, 1).CurGoldNum, 1);
    EXPECT_TRUE(recorder->seen.empty());
    user->GuideValue = 42;
    Run(1.0f);
    EXPECT_EQ(Room(1, 1).CurGoldNum, 0);
}

TEST_F(TimeManagerTest, OnAnotherBranchAutoCollectWaitsAndAutoCleanOnlyRunsOut) {
    UserBranchTimeInfo& other = Boosts(2);
    other.AutoCollect->IsActive = true;
    other.AutoCollect->ContinuedCount = 5;
    other.AutoClean->IsActive = true;
    other.AutoClean->EndTime = DateTimeTool::GetNowTimeStamp() + 3;
    Room(2, 7).CurGoldNum = 3;
    Room(2, 7).CurDustNum = 2;
    Run(2.5f);
    EXPECT_EQ(Room(2, 7).CurDustNum, 2);
    EXPECT_TRUE(other.AutoClean->IsActive);
    Run(10.0f);
    EXPECT_FALSE(other.AutoClean->IsActive);
    EXPECT_EQ(Ends(GameMessageDefine::AutoCleanTimeEndMsg), (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(Room(2, 7).CurDustNum, 2);
    EXPECT_TRUE(other.AutoCollect->IsActive);
    EXPECT_EQ(other.AutoCollect->ContinuedCount, 5);
    EXPECT_EQ(Room(2, 7).CurGoldNum, 3);
    EXPECT_TRUE(Ends(GameMessageDefine::AutoCollectTimeEndMsg).empty());
}

TEST_F(TimeManagerTest, AutoCleanOnTheShownBranchTakesOneDustAPass) {
    UserTimeInfo& clean = *Boosts(1).AutoClean;
    clean.IsActive = true;
    clean.EndTime = DateTimeTool::GetNowTimeStamp() + 100;
    Room(1, 1).CurDustNum = 3;
    Room(1, 2).CurDustNum = 1;
    Tm()->BranchTimeInfoPass();
    EXPECT_EQ(Room(1, 1).CurDustNum, 2);
    EXPECT_EQ(Room(1, 2).CurDustNum, 0);
    // With the permanent clean bought as well, still one dust a pass.
    StoreOf<UserShopBuyData>().GetInfo(-1)->IsCleanForever = true;
    Tm()->BranchTimeInfoPass();
    EXPECT_EQ(Room(1, 1).CurDustNum, 1);
}

TEST_F(TimeManagerTest, PermanentBoostsWorkEveryPassWithoutSpendingOrEnding) {
    auto shop = StoreOf<UserShopBuyData>().GetInfo(-1);
    shop->IsCollectMoneyForever = true;
    shop->IsCleanForever = true;
    UserTimeInfo& collect = *Boosts(1).AutoCollect;
    collect.IsActive = true;
    collect.ContinuedCount = 2;
    Coins({1, 1, 1});
    Room(1, 2).CurDustNum = 2;
    Tm()->BranchTimeInfoPass();
    EXPECT_EQ(Room(1, 1).CurGoldNum + Room(1, 2).CurGoldNum + Room(1, 3).CurGoldNum, 0);
    EXPECT_EQ(Room(1, 2).CurDustNum, 1);
    EXPECT_EQ(Ends(GameMessageDefine::Collect_House_Rent_Gold_Num), (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_TRUE(collect.IsActive);
    EXPECT_EQ(collect.ContinuedCount, 2);
    EXPECT_TRUE(Ends(GameMessageDefine::AutoCollectTimeEndMsg).empty());
    EXPECT_FALSE(TimeStoreMarked());
    // Without any timed boost too; and a purchase counts from the next pass on.
    collect.IsActive = false;
    shop->IsCollectMoneyForever = false;
    Coins({1, 0, 0});
    Tm()->BranchTimeInfoPass();
    EXPECT_EQ(Room(1, 1).CurGoldNum, 1);
    EXPECT_EQ(Room(1, 2).CurDustNum, 0);
    shop->IsCollectMoneyForever = true;
    Tm()->BranchTimeInfoPass();
    EXPECT_EQ(Room(1, 1).CurGoldNum, 0);
}

TEST_F(TimeManagerTest, ADelayedActionWaitsForItsTimeAndAQuietScreen) {
    int ran = 0;
    Tm()->StartCoroutine(Tm()->Invoke_IE(30.0f, [&] { ++ran; }));
    // A dialog in the centre holds it back past its time.
    TesselEngine::Transform* center = UIManager::Instance()->GetContainerTf(UIContainerType::UICT_Center);
    ASSERT_NE(center, nullptr);
    TesselEngine::GameObject* dialog = TesselEngine::GameObject::Create("Dialog", center);
    dialog->AddComponent<ViewClass>()->m_UILayer = UILayerType::UILT_DialogView;
    Run(29.5f);
    EXPECT_EQ(ran, 0);
    Run(5.0f);
    EXPECT_EQ(ran, 0);
    // A view on the function layer does not count.
    dialog->GetComponent<ViewClass>()->m_UILayer = UILayerType::UILT_Function;
    Run(0.1f);
    EXPECT_EQ(ran, 1);
}

TEST_F(TimeManagerTest, InitAgainRestartsTheTickerAndDropsPendingActions) {
    int ran = 0;
    Tm()->StartCoroutine(Tm()->Invoke_IE(5.0f, [&] { ++ran; }));
    Run(2.0f);
    Tm()->Init(1, 1);
    Run(10.0f);
    EXPECT_EQ(ran, 0);
    // The ticker still runs.
    Boosts(1).DoubleProfits->IsActive = true;
    Boosts(1).DoubleProfits->EndTime = DateTimeTool::GetNowTimeStamp();
    Run(1.1f);
    EXPECT_FALSE(Boosts(1).DoubleProfits->IsActive);
}

}  // namespace
}  // namespace game_test
