// The ant colony end to end on the real game scene, headless on a stepped clock: hired ants walk
// to the chosen room's stones, dig them, carry them to the heap, and the room builds and opens on
// time - also across a restart while digging and while building. Then the ant manager's own
// rules: hiring into the ant branch, the move of the normal ants to a digging branch, the
// resyncs, the speed-up and the waiter ants' work and rest.
#include <set>

#include "ants/AntManager.h"
#include "ants/worker/AntFsm.h"
#include "data/records/NormalAntInfo.h"
#include "data/records/UserAntInfo.h"
#include "data/records/WaiterAntInfo.h"
#include "engine/loop/Input.h"
#include "engine/object/Transform.h"
#include "game/build/BuildTestSupport.h"
#include "world/GameBufferManager.h"
#include "world/MapManager.h"

namespace build_test {
namespace {

using D = GameMessageDefine;
using Nq::Game::AI::AntFsm;
using Nq::Game::AI::AntStateId;

// Takes the end of a speed-up (-580).
class SpeedOverRecorder : public IBindable {
public:
    bool isBindValid() override { return true; }
    const MessageHandlerTable& GetMessageHandlers() const override {
        static const MessageHandlerTable table =
            MessageHandlerTable("build_test+SpeedOverRecorder")
                .On(D::Ant_Add_Speed_Buf_Over_Msg, "Take", &SpeedOverRecorder::Take);
        return table;
    }
    void Take(Message& m) { branches.push_back(m.arg1); }
    std::vector<int> branches;
};

class AntColonyTest : public BuildSceneTest {
protected:
    static AntManager* Am() { return TesselEngine::Object::FindObjectOfType<AntManager>(); }
    static std::shared_ptr<UserAntInfos> Ants(int map = 1) { return StoreOf<UserAllAntData>().GetInfo(map); }
    // The hire as the main screen makes it: a new record in the save, then -554.
    void Hire(int level = 1, int branch = 1) {
        auto record = std::make_shared<NormalAntInfo>(branch, level, AntType::Normal);
        auto ants = Ants();
        ants->CurTotalAntInfoList.push_back(record);
        StoreOf<UserAllAntData>().UpdateInfo(ants, 1);
        Send(MessageFactory::CreateMessage(D::Add_One_Ant, branch, std::any(record)));
    }
    // Steps 1/30-s frames until the predicate holds, watching the ants of branch 1 meanwhile.
    template <class Pred>
    bool Run(Pred done, float seconds) {
        return StepUntil(
            [&] {
                Watch();
                return done();
            },
            seconds, 1.0f / 30.0f);
    }
    void Watch() {
        AntManager* am = Am();
        if (!am) return;
        for (AntFsm* a : am->Workers(1)) {
            visited.insert(a->CurStateId);
            const auto p = a->transform()->position();
            if (!home.count(a)) home[a] = p;
            farthest = std::max(farthest, glm::length(p - home[a]));
        }
    }
    bool Dug() const {
        const UserBuildInfo* job = Job(1);
        return job && job->BuildType == BuildType::BT_BuildHouse;
    }
    bool Opened() const {
        const UserHouseInfo* r = Room(1, 1);
        return r && r->HouseStatus == UserHouseStatus::UHS_Opened;
    }
    // The first room from dug to opened: it opens at its saved end time, not before.
    void ExpectOpensAtBuildOverTime() {
        ASSERT_TRUE(Dug());
        const std::int64_t over = Job(1)->BuildOverTime;
        ASSERT_TRUE(Run([&] { return GameNow() + 1 >= over; }, 60.0f));
        EXPECT_FALSE(Opened());
        ASSERT_TRUE(Run([&] { return Opened(); }, 5.0f));
        EXPECT_GE(GameNow(), over);
        EXPECT_EQ(Job(1), nullptr);
    }
    void ExpectAntsWorked() {
        for (AntStateId s : {AntStateId::Move, AntStateId::Wrok, AntStateId::DropStoneState, AntStateId::Idle})
            EXPECT_TRUE(visited.count(static_cast<int>(s))) << static_cast<int>(s);
        EXPECT_GT(farthest, 2.0f);  // they walked down the tunnel
    }

    std::set<int> visited;
    std::map<const AntFsm*, TesselEngine::Vector3> home;
    float farthest = 0.0f;
};

TEST_F(AntColonyTest, AFreshSaveHiresDigsBuildsAndOpensTheFirstRoom) {
    StartScene();
    ASSERT_NE(Am(), nullptr);
    EXPECT_TRUE(Am()->Workers(1).empty());  // a fresh map owns no ants
    Hire();
    ASSERT_EQ(Am()->Workers(1).size(), 1u);
    Choose(1, 1);
    ASSERT_NE(Job(1), nullptr);
    // One ant digs the whole road and room alone.
    ASSERT_TRUE(Run([&] { return Dug(); }, 3600.0f));
    ExpectAntsWorked();
    EXPECT_TRUE(Job(1)->DigRoadIndex.size() + Job(1)->DigHouseIndex.size() > 0);
    // Every dug chunk is saved once.
    std::set<int> road(Job(1)->DigRoadIndex.begin(), Job(1)->DigRoadIndex.end());
    EXPECT_EQ(road.size(), Job(1)->DigRoadIndex.size());
    ExpectOpensAtBuildOverTime();
    // The ant has gone home: nothing is left to dig.
    ASSERT_TRUE(Run([&] { return Am()->Workers(1)[0]->CurStateId == static_cast<int>(AntStateId::Idle); }, 60.0f));
    EXPECT_TRUE(Am()->Workers(1)[0]->_isEndBuild);
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

TEST_F(AntColonyTest, ThreeHiredAntsDigTogetherAndARestartMidDigGoesOn) {
    StartScene();
    for (int i = 0; i < 3; ++i) Hire();
    ASSERT_EQ(Am()->Workers(1).size(), 3u);
    for (AntFsm* a : Am()->Workers(1)) EXPECT_EQ(a->_curAntBirthType, Nq::Game::AI::AntBirthType::ZhaoShou);
    Choose(1, 1);
    // Half-way through the road.
    ASSERT_TRUE(Run([&] { return Job(1)->DigRoadIndex.size() >= 3; }, 300.0f));
    std::set<const AntFsm*> working;
    for (AntFsm* a : Am()->Workers(1))
        if (a->_isStartBuild) working.insert(a);
    EXPECT_EQ(working.size(), 3u);
    const size_t dugBefore = Job(1)->DigRoadIndex.size();
    Restart();
    home.clear();
    ASSERT_NE(Am(), nullptr);
    EXPECT_EQ(Am()->Workers(1).size(), 3u);  // the saved ants again, no more
    ASSERT_NE(Job(1), nullptr);
    EXPECT_GE(Job(1)->DigRoadIndex.size(), dugBefore);
    ASSERT_TRUE(Run([&] { return Dug(); }, 600.0f));
    ExpectAntsWorked();
    ExpectOpensAtBuildOverTime();
}

TEST_F(AntColonyTest, ARestartWhileBuildingOpensTheRoomAtItsTime) {
    StartScene();
    Hire();
    Hire();
    Choose(1, 1);
    ASSERT_TRUE(Run([&] { return Dug(); }, 600.0f));
    Restart();
    ASSERT_NE(Am(), nullptr);
    EXPECT_EQ(Am()->Workers(1).size(), 2u);
    for (AntFsm* a : Am()->Workers(1)) EXPECT_FALSE(a->_isStartBuild);  // nothing left to dig
    ExpectOpensAtBuildOverTime();
}

TEST_F(AntColonyTest, HiringIsIntoTheAntBranchWithTheTemplateOfTheLevelAndAGlow) {
    StartScene();
    struct Case {
        int level;
        const char* name;
    };
    for (const Case c : {Case{1, "Ant_1"}, Case{7, "Ant_7"}, Case{6, "Ant_6"}, Case{8, "Ant_8"}}) {
        SCOPED_TRACE(c.level);
        Hire(c.level, /*branch the message names*/ 3);
        AntFsm* a = Am()->Workers(1).back();
        EXPECT_EQ(a->gameObject()->name(), c.name);
        EXPECT_EQ(a->BranchId, 1);
        EXPECT_EQ(a->AntUId, Ants()->CurTotalAntInfoList.back()->Uid.str());
    }
    EXPECT_EQ(Am()->Workers(1).size(), 4u);
    EXPECT_TRUE(Am()->Workers(3).empty());
    // A payload that is no ant record spawns nothing.
    Send(MessageFactory::CreateMessage(D::Add_One_Ant, 1, std::any(5)));
    EXPECT_EQ(Am()->Workers(1).size(), 4u);
}

TEST_F(AntColonyTest, ResyncsNeverSpawnTwiceAndRemoveOnlyTheAntsWhoseRecordIsGone) {
    StartScene();
    for (int i = 0; i < 3; ++i) Hire();
    // A visiting special ant among the workers, as the special-ant part adds one.
    AntFsm* visitor = Am()->Workers(1).front();
    visitor->AntType = AntType::AntTeam;
    visitor->AntUId = "visitor";
    Frames(2);
    // Merge: two ants merged into one of level 2.
    auto ants = Ants();
    const std::string kept = ants->CurTotalAntInfoList[2]->Uid.str();
    ants->CurTotalAntInfoList.erase(ants->CurTotalAntInfoList.begin(), ants->CurTotalAntInfoList.begin() + 2);
    auto merged = std::make_shared<NormalAntInfo>(/*a stale branch*/ 2, 2, AntType::Normal);
    ants->CurTotalAntInfoList.push_back(merged);
    Send(MessageFactory::CreateMessage(D::Merge_Ant_Over_Msg));
    std::set<std::string> ids;
    for (AntFsm* a : Am()->Workers(1)) ids.insert(a->AntUId);
    EXPECT_EQ(ids, (std::set<std::string>{"visitor", kept, merged->Uid.str()}));
    EXPECT_TRUE(Am()->Workers(2).empty());
    // A second merge message changes nothing.
    Send(MessageFactory::CreateMessage(D::Merge_Ant_Over_Msg));
    EXPECT_EQ(Am()->Workers(1).size(), 3u);
    // Distribution: no ant for branch 1 takes the two normal ants away, not the visitor.
    ants->GetAntInfoByBanchId(1)->CurAntNum = 0;
    Send(MessageFactory::CreateMessage(D::Map_Ant_Num_Allocation_Complete_Msg));
    ASSERT_EQ(Am()->Workers(1).size(), 1u);
    EXPECT_EQ(Am()->Workers(1)[0]->AntUId, "visitor");
    EXPECT_EQ(ants->CurTotalAntInfoList.size(), 2u);  // the save keeps them
}

TEST_F(AntColonyTest, ADigInAnotherBranchMovesOnlyTheNormalAntsAndSetsThemOutLastFirst) {
    StartScene();
    for (int i = 0; i < 3; ++i) Hire();
    AntFsm* visitor = Am()->Workers(1).front();
    visitor->AntType = AntType::AntTeam;
    Gm()->UnlockMapBranch(1, 2);
    ASSERT_NE(Ants()->GetAntInfoByBanchId(2), nullptr);
    Choose(2, 7);
    ASSERT_NE(Job(2), nullptr);
    EXPECT_EQ(Ants()->CurAntInBranchId, 2);
    ASSERT_EQ(Am()->Workers(1).size(), 1u);
    EXPECT_EQ(Am()->Workers(1)[0], visitor);
    auto moved = Am()->Workers(2);
    ASSERT_EQ(moved.size(), 3u);
    for (AntFsm* a : moved) EXPECT_FALSE(a->_isStartBuild);
    Frames(4, 0.05f);  // 0.2 s: the last one has set out
    EXPECT_TRUE(moved[2]->_isStartBuild);
    EXPECT_FALSE(moved[1]->_isStartBuild);
    Frames(40, 0.05f);  // 2 s later the one before it
    EXPECT_TRUE(moved[1]->_isStartBuild);
    EXPECT_FALSE(moved[0]->_isStartBuild);
}

TEST_F(AntColonyTest, AntsPlacedInABranchOrAtRestStayThereThroughADigElsewhereAMergeAndARestart) {
    StartScene();
    Gm()->UnlockMapBranch(1, 2);
    Gm()->UnlockMapBranch(1, 3);
    for (int lv : {1, 2, 3}) Hire(lv);
    auto ants = Ants();
    ASSERT_EQ(ants->GetAntInfoByBanchId(1)->CurAntNum, 3) << "hired ants are counted in the ant branch";
    // The distribution leaves one ant in branch 1, one in branch 3 and one at rest.
    ants->GetAntInfoByBanchId(1)->CurAntNum = 1;
    ants->GetAntInfoByBanchId(3)->CurAntNum = 1;
    ants->CurRemainAntNum = 1;
    Send(MessageFactory::CreateMessage(D::Map_Ant_Num_Allocation_Complete_Msg));
    const auto levels = [](int branch) {
        std::vector<int> out;
        for (AntFsm* a : Am()->Workers(branch))
            if (a->AntType == AntType::Normal) out.push_back(std::stoi(a->gameObject()->name().substr(4)));
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(levels(1), (std::vector<int>{3})) << "the strongest stays at work";
    EXPECT_EQ(levels(3), (std::vector<int>{2}));
    EXPECT_EQ(Am()->Workers(2).size(), 0u);
    // A dig in branch 2 takes the ant branch's ant there; the one placed in branch 3 stays.
    Choose(2, 7);
    EXPECT_EQ(Ants()->CurAntInBranchId, 2);
    EXPECT_EQ(levels(2), (std::vector<int>{3}));
    EXPECT_EQ(levels(3), (std::vector<int>{2}));
    EXPECT_TRUE(Am()->Workers(1).empty());
    // A merge resync does not wake the resting ant.
    Send(MessageFactory::CreateMessage(D::Merge_Ant_Over_Msg));
    EXPECT_EQ(levels(2).size() + levels(3).size(), 2u);
    EXPECT_EQ(Ants()->CurRemainAntNum, 1);
    // A new run spawns each ant in its branch and none of those at rest.
    SaveAndNewRun();
    StartScene();
    EXPECT_EQ(levels(2), (std::vector<int>{3}));
    EXPECT_EQ(levels(3), (std::vector<int>{2}));
    EXPECT_TRUE(Am()->Workers(1).empty());
    EXPECT_EQ(Ants()->CurTotalAntNum(), 3);
}

TEST_F(AntColonyTest, TapsAndTheBoostSpeedTheWorkersUp) {
    StartScene();
    Hire();
    AntFsm* a = Am()->Workers(1)[0];
    Frames(2);
    EXPECT_FALSE(a->_isAccelerating);
    using TesselEngine::Input;
    // A tap: press and release 0.4 pixels apart.
    struct Case {
        float apart;
        bool counts;
    };
    for (const Case c : {Case{0.4f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.apart);
        Frames(40, 0.05f);  // any earlier speed-up has run out
        Input::InjectMouseMove({300.0f, 300.0f});
        Input::InjectMouseButton(0, true);
        Frame(0.01f);
        Input::InjectMouseMove({300.0f + c.apart, 300.0f});
        Input::InjectMouseButton(0, false);
        Frame(0.01f);
        EXPECT_EQ(Am()->isAddSpeedNow(), c.counts);
        Frames(12, 0.05f);  // the next pass of the 0.5-s check
        EXPECT_EQ(a->_isAccelerating, c.counts);
    }
    // The boost: 60 s, then 30 more; the end message names the branch.
    auto over = std::make_shared<SpeedOverRecorder>();
    gameMain->bindToMessage(over);
    Send(MessageFactory::CreateMessage(D::Active_Ant_Add_Speed_Msg, 1, 60));
    UserAntInfo* info = Ants()->GetAntInfoByBanchId(1);
    const std::int64_t start = info->AddSpeedStartTime;
    EXPECT_EQ(info->AddSpeedEndTime - start, 60);
    Send(MessageFactory::CreateMessage(D::Active_Ant_Add_Speed_Msg, -1, 30));
    EXPECT_EQ(info->AddSpeedEndTime - start, 90);
    EXPECT_EQ(info->AddSpeedStartTime, start);
    Frames(20, 0.05f);
    EXPECT_TRUE(a->_isAccelerating);
    ASSERT_TRUE(StepUntil([&] { return !info->IsActiveAddSpeed; }, 95.0f, 0.25f));
    EXPECT_GE(GameNow(), start + 90);
    EXPECT_EQ(over->branches, std::vector<int>{1});
    Frames(3, 0.25f);
    EXPECT_FALSE(a->_isAccelerating);
}

TEST_F(AntColonyTest, ALongFrameRunsTheOneSecondChecksOnceAndCarriesTheRest) {
    StartScene();
    AntManager* am = Am();
    const float before = am->CurCalTime();
    am->FrameStep(2.5f);
    EXPECT_NEAR(am->CurCalTime(), before + 1.5f, 1e-4f);
}

TEST_F(AntColonyTest, WaiterAntsSwitchBetweenWorkAndRest) {
    StartScene();
    UserAntInfo* info = Ants()->GetAntInfoByBanchId(1);
    ASSERT_NE(info, nullptr);
    ASSERT_FALSE(info->WaiterAntInfo_List.empty());
    auto w = info->WaiterAntInfo_List.front();
    w->IsUnLock = true;
    w->IsNewUnLock = true;
    w->CurStatus = 0;
    w->CurWorkTime = 300;
    w->CurRestTime = 100;
    Frames(10, 0.1f);
    EXPECT_EQ(w->CurStatus, 0);  // newly unlocked: not cycled until the window clears the mark
    w->IsNewUnLock = false;
    Frames(3, 0.1f);
    ASSERT_EQ(w->CurStatus, 1);
    const std::int64_t began = w->EffectBeginTime;
    EXPECT_EQ(w->EffectEndTime - began, 300);
    ASSERT_TRUE(StepUntil([&] { return w->CurStatus == 2; }, 302.0f, 0.1f));
    EXPECT_GE(GameNow(), began + 300);
    EXPECT_EQ(w->EffectEndTime - w->EffectBeginTime, 100);
    ASSERT_TRUE(StepUntil([&] { return w->CurStatus == 1; }, 102.0f, 0.1f));
    EXPECT_EQ(w->EffectEndTime - w->EffectBeginTime, 300);
    // -519 brings the waiter ant once per kind, and on the shown branch the waiter window 3 s later.
    recorder->seen.clear();
    Send(MessageFactory::CreateMessage(D::Unlock_One_Waiter_Ant, 1, std::any(w->WaiterAntType)));
    Send(MessageFactory::CreateMessage(D::Unlock_One_Waiter_Ant, 1, std::any(w->WaiterAntType)));
    EXPECT_EQ(Am()->WaiterAnts(1).size(), 1u);
    EXPECT_EQ(Am()->WaiterAnts(1)[0].go->name(), "WaiterAnt" + std::to_string(static_cast<int>(w->WaiterAntType)));
    auto windows = [&] {
        int n = 0;
        for (const auto& p : recorder->seen)
            if (p.what == D::Main_Menu_Change_Msg) ++n;
        return n;
    };
    Frames(28, 0.1f);
    EXPECT_EQ(windows(), 0);
    Frames(4, 0.1f);
    EXPECT_EQ(windows(), 2);  // one per request
}

TEST_F(AntColonyTest, WorkersCrowdOneStoneAStoneIsFinishedOnceAndTheLastSendsTheOthersHome) {
    StartScene();
    Choose(1, 1);
    for (int i = 0; i < 3; ++i) Hire();  // a job runs: each is given a stone at once
    auto w = Am()->Workers(1);
    ASSERT_EQ(w.size(), 3u);
    const StoneCompPtr first = w[0]->_TargetStone;
    ASSERT_NE(first, nullptr);
    for (AntFsm* a : w) EXPECT_EQ(a->_TargetStone, first);
    EXPECT_EQ(Am()->StoneWorkers(1, first->StoneId).size(), 3u);
    // The first report finishes the stone and moves the others on; the reporter keeps it.
    Am()->DigOneStone(1, w[0]->AntUId, first);
    EXPECT_TRUE(first->IsDigOver);
    EXPECT_FALSE(Am()->HasStoneEntry(1, first->StoneId));
    EXPECT_EQ(w[0]->_TargetStone, first);
    const StoneCompPtr second = w[1]->_TargetStone;
    ASSERT_NE(second, first);
    EXPECT_EQ(w[2]->_TargetStone, second);
    EXPECT_TRUE(w[1]->_isChangedStoneComp);
    // A second report of the same stone is ignored.
    const size_t dug = Job(1)->DigRoadIndex.size();
    Am()->DigOneStone(1, w[1]->AntUId, first);
    EXPECT_EQ(Job(1)->DigRoadIndex.size(), dug);
    EXPECT_EQ(Am()->StoneWorkers(1, second->StoneId).size(), 2u);
    // Crossing the chunk it already digs keeps a worker recorded once.
    EXPECT_EQ(Am()->SwitchStone(1, w[1]->AntUId, second, second->StonePos), second);
    EXPECT_EQ(Am()->StoneWorkers(1, second->StoneId).size(), 2u);
    // An unknown worker asks for nothing.
    Am()->RequestNewStone(1, "nobody", second);
    // Dig every stone out from under the two: the last one sends them home.
    for (int i = 0; i < 200 && w[1]->_TargetStone && !w[1]->_TargetStone->IsDigOver; ++i)
        Am()->DigOneStone(1, "nobody", w[1]->_TargetStone);
    EXPECT_TRUE(w[1]->_isEndBuild);
    EXPECT_TRUE(w[2]->_isEndBuild);
    // The reporter asking again gets nothing and keeps its target.
    Am()->RequestNewStone(1, w[0]->AntUId, first);
    EXPECT_EQ(w[0]->_TargetStone, first);
    // -516 of a branch without a job changes nothing.
    Send(MessageFactory::CreateMessage(D::Dig_End_House, 3, 1));
    EXPECT_FALSE(w[0]->_isEndBuild);
}

TEST_F(AntColonyTest, AMergeWhileDiggingSetsTheNewAntToWork) {
    StartScene();
    Choose(1, 1);
    Hire();
    Hire();
    auto ants = Ants();
    ants->CurTotalAntInfoList.clear();
    auto merged = std::make_shared<NormalAntInfo>(1, 2, AntType::Normal);
    ants->CurTotalAntInfoList.push_back(merged);
    Send(MessageFactory::CreateMessage(D::Merge_Ant_Over_Msg));
    ASSERT_EQ(Am()->Workers(1).size(), 1u);
    AntFsm* a = Am()->Workers(1)[0];
    EXPECT_EQ(a->AntUId, merged->Uid.str());
    EXPECT_EQ(a->gameObject()->name(), "Ant_2");
    EXPECT_TRUE(a->_isStartBuild);  // the list's staggered start begins at once
    EXPECT_NE(a->_TargetStone, nullptr);
    EXPECT_TRUE(Am()->IsStartBuildRunning());
    Frames(50, 0.05f);
    EXPECT_FALSE(Am()->IsStartBuildRunning());
}

}  // namespace
}  // namespace build_test
