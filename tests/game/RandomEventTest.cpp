// Random events on the game scene: the scheduler starts with the branch's first open room, picks
// only good events below three open rooms, never the same event twice in a row (also across a
// restart), waits its random time on the game clock and queues the event window; at most
// "random_affair_times" events come per window of that many seconds. Then what an event pays or
// costs when its window closes, or after an ad. The packaged events of map 1: 1-3 and 6-8 good,
// 4, 5 and 9-12 bad.
#include <set>

#include "ProgressSceneSupport.h"
#include "data/records/UserInfo.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserData.h"
#include "data/stores/UserResData.h"
#include "data/tables/RandomEventData.h"
#include "world/RandomEventOutcome.h"

namespace game_test {
namespace {

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;
using D = GameMessageDefine;

class RandomEventTest : public ProgressSceneTest {
protected:
    // Events 2 to 4 s apart, three per window of 3 s.
    void SetUp() override {
        ProgressSceneTest::SetUp();
        Params(3, 2, 4);
    }
    void Params(int times, int minWait, int maxWait) {
        std::ifstream in(std::filesystem::path(TW_ASSETS_DIR) / "GameData/ParamsBaseInfos.json");
        json doc = json::parse(in);
        for (json& p : doc["ParamsBaseInfos_List"]) {
            if (p["ParamKey"] == "random_affair_times") p["ParamValue"] = times;
            if (p["ParamKey"] == "random_affair_frequency_min") p["ParamValue"] = minWait;
            if (p["ParamKey"] == "random_affair_frequency_max") p["ParamValue"] = maxWait;
        }
        WriteTable("ParamsBaseInfos", doc);
    }
    RandomEventManager* Rem() { return TesselEngine::Object::FindObjectOfType<RandomEventManager>(); }
    std::vector<RandomEventBaseInfo> Shown() const {
        std::vector<RandomEventBaseInfo> out;
        for (const PopViewInfoPtr& p : heard->Popups("RandomEventView")) {
            EXPECT_EQ(p->PopViewPriority, PopViewPriority::PVP_RandomEventViewView);
            EXPECT_EQ(p->ViewPath, "Prefab/UI/MainScene");
            EXPECT_EQ(p->ParamKey, PlayerprefsStr::RANDOM_EVENT_INFO);
            const auto row =
                PlayerprefsMg::Entry<std::shared_ptr<RandomEventBaseInfo>>(p->ParamValue, "RandomEventBaseInfo");
            EXPECT_TRUE(row && *row);
            if (row && *row) out.push_back(**row);
        }
        return out;
    }
    int& LastId() { return StoreOf<UserData>().GetInfo(-1)->RandomId; }
    IdleNum& Gold() { return *StoreOf<UserResData>().GetInfo(-1)->Gold; }
    static RandomEventBaseInfo Row(bool reward, float value, float top = 0.0f) {
        RandomEventBaseInfo r;
        r.MapId = 1;
        r.EventId = 9;
        r.IsReward = reward;
        r.RewardValue = value;
        r.TopLimited = top;
        return r;
    }
};

TEST_F(RandomEventTest, NothingComesUntilTheBranchHasAnOpenRoomThenOneAfterItsWait) {
    StartScene();
    Run(30.0f);
    EXPECT_FALSE(Rem()->isCountingDown());
    EXPECT_TRUE(Shown().empty());
    FinishRoom(1, 1);
    EXPECT_TRUE(Rem()->isCountingDown());
    Run(1.9f);
    EXPECT_TRUE(Shown().empty()) << "the shortest wait is 2 s";
    Run(2.2f);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].IsReward) << "one open room: only good events";
    EXPECT_EQ(LastId(), shown[0].EventId);
    EXPECT_TRUE(StoreOf<UserData>().IsChanged(-1));
    EXPECT_EQ(Rem()->count(), 1);
    EXPECT_FALSE(Rem()->isCountingDown());
    Run(10.0f);
    EXPECT_EQ(Shown().size(), 1u) << "the next waits for the window to close";
}

TEST_F(RandomEventTest, BelowThreeOpenRoomsOnlyGoodEventsMayCome) {
    for (int rooms = 1; rooms <= 3; ++rooms) {
        SCOPED_TRACE(rooms);
        OpenRoom(1, rooms);
        StartScene();
        std::set<int> ids;
        for (const RandomEventBaseInfo& r : Rem()->Candidates()) ids.insert(r.EventId);
        const std::set<int> expected = rooms < 3 ? std::set<int>{1, 2, 3, 6, 7, 8}
                                                 : std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        EXPECT_EQ(ids, expected);
    }
}

TEST_F(RandomEventTest, TheSameEventNeverComesTwiceInARowAlsoAfterARestart) {
    OpenRoom(1, 1);
    OpenRoom(1, 2);
    OpenRoom(1, 3);
    StartScene();
    int last = 0;
    for (int i = 0; i < 12; ++i) {
        Run(4.1f);
        const auto shown = Shown();
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(i + 1));
        EXPECT_NE(shown.back().EventId, last) << "event " << i;
        last = shown.back().EventId;
        Send(D::Close_Random_Event_View_Msg);  // the next one is picked now
    }
    // A new run remembers the event picked last, and the first one it picks differs from it.
    const int picked = LastId();
    EXPECT_NE(picked, last);
    SaveAndNewRun();
    heard->seen.clear();
    StartScene();
    Run(4.1f);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].EventId, picked);
}

TEST_F(RandomEventTest, ASourceThatKeepsDrawingTheLastEventCannotHangThePick) {
    StartScene();
    const auto rows = ModelDataRoot::Instance().GetData<RandomEventData>().GetInfo(1)->RandomEventBaseInfoList;
    int draws = 0;
    RandomEventManager::SetRandomSource([&](int lo, int) {
        ++draws;
        return lo;  // always the first row
    });
    const auto picked = RandomEventManager::Pick(rows, rows[0].EventId);
    ASSERT_TRUE(picked.has_value());
    EXPECT_NE(picked->EventId, rows[0].EventId);
    EXPECT_EQ(draws, RandomEventManager::kMaxRedraws);
    // One event only, and it is the last one: it comes again rather than never.
    const std::vector<RandomEventBaseInfo> single{rows[0]};
    EXPECT_EQ(RandomEventManager::Pick(single, rows[0].EventId)->EventId, rows[0].EventId);
    EXPECT_FALSE(RandomEventManager::Pick({}, 0).has_value());
}

TEST_F(RandomEventTest, AtMostTheAllowedNumberOfEventsPerWindow) {
    Params(3, 0, 0);  // no wait: events come as soon as they are allowed
    OpenRoom(1, 1);
    StartScene();
    ASSERT_EQ(Rem()->limitedTimer(), 3);
    Frame();
    EXPECT_EQ(Shown().size(), 1u);
    Send(D::Close_Random_Event_View_Msg);
    Frame();
    Send(D::Close_Random_Event_View_Msg);
    Frame();
    EXPECT_EQ(Shown().size(), 3u);
    Send(D::Close_Random_Event_View_Msg);
    Frame();
    EXPECT_EQ(Shown().size(), 3u) << "the fourth waits for the next window";
    Run(3.0f);
    EXPECT_EQ(Rem()->count(), 0);
    EXPECT_EQ(Shown().size(), 3u) << "the reset itself starts nothing";
    Send(D::Close_Random_Event_View_Msg);
    Frame();
    EXPECT_EQ(Shown().size(), 4u);
}

TEST_F(RandomEventTest, AFinishedRoomDiscardsTheCountdownAndPicksAgain) {
    Params(3, 5, 6);
    OpenRoom(1, 1);
    StartScene();
    Run(4.0f);
    FinishRoom(1, 2);
    Run(4.0f);
    EXPECT_TRUE(Shown().empty()) << "the first countdown was thrown away";
    Run(1.1f);
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(RandomEventTest, WhatAnEventPaysOrCosts) {
    StartScene();
    OpenRoom(1, 1, 500);
    struct Case {
        const char* what;
        RandomEventBaseInfo row;
        int gold;
        int value;
    } cases[] = {
        {"a loss of 10 % capped at 0.1 rent", Row(false, 0.1f, 0.1f), 1000, 50},
        {"a loss of 10 % under its cap", Row(false, 0.1f, 1.0f), 1000, 100},
        {"a gain of twice the rent plus 20", Row(true, 2.0f), 1000, 1020},
        {"a broken negative share takes nothing", Row(false, -0.5f, 1.0f), 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gold() = IdleNum(c.gold);
        EXPECT_EQ(RandomEventOutcome::Value(c.row), IdleNum(c.value));
    }
    Houses()->GetUserHouseInfo(1, 1)->CurHouseRentGold = std::make_shared<IdleNum>(0);
    EXPECT_EQ(RandomEventOutcome::Value(Row(true, 10.0f)), IdleNum(20)) << "no rent still pays 20";
}

TEST_F(RandomEventTest, ClosingTheWindowPaysOrTakesAndAnAdMultipliesOrForgives) {
    StartScene();
    const TesselEngine::Vector3 window(1, 2, 0);
    Gold() = IdleNum(100);
    EXPECT_EQ(RandomEventOutcome::ApplyClose(Row(true, 1.0f), IdleNum(40), window), IdleNum(40));
    EXPECT_EQ(Gold(), IdleNum(140));
    auto golds = heard->Of(D::Update_User_Res_Gold);
    ASSERT_EQ(golds.size(), 1u);
    EXPECT_TRUE(golds[0].bvalue) << "coins fly from the window";
    ASSERT_NE(std::any_cast<TesselEngine::Vector3>(&golds[0].obj), nullptr);
    EXPECT_EQ(std::any_cast<TesselEngine::Vector3>(golds[0].obj), window);
    EXPECT_EQ(RandomEventOutcome::ApplyClose(Row(false, 0.1f), IdleNum(40), window), IdleNum(40));
    EXPECT_EQ(Gold(), IdleNum(100));
    EXPECT_FALSE(heard->Of(D::Update_User_Res_Gold).back().bvalue);
    // The gold was spent while the window was open: the loss stops at what is left.
    Gold() = IdleNum(30);
    EXPECT_EQ(RandomEventOutcome::ApplyClose(Row(false, 0.1f), IdleNum(40), window), IdleNum(30));
    EXPECT_EQ(Gold(), IdleNum::zero);
    // The ad: five times a gain, nothing of a loss.
    Gold() = IdleNum(10);
    EXPECT_EQ(RandomEventOutcome::ApplyAdReward(Row(true, 1.0f), IdleNum(40), window), IdleNum(200));
    EXPECT_EQ(Gold(), IdleNum(210));
    heard->seen.clear();
    EXPECT_EQ(RandomEventOutcome::ApplyAdReward(Row(false, 0.1f), IdleNum(40), window), IdleNum::zero);
    EXPECT_EQ(Gold(), IdleNum(210));
    EXPECT_TRUE(heard->Of(D::Update_User_Res_Gold).empty());
    EXPECT_TRUE(StoreOf<UserResData>().IsChanged(-1));
}

}  // namespace
}  // namespace game_test
