// Visiting special ants through the real ant manager and the real worker-ant machines, headless
// on a stepped clock: the ants the groups bring are workers of the branch that walk to the job's
// stones, dig them and carry them, and the groups leave when their visit is over - also across a
// restart.
#include <algorithm>
#include <set>

#include "ants/AntManager.h"
#include "ants/vehicle/CarManager.h"
#include "ants/vehicle/UFOManager.h"
#include "ants/worker/AntFsm.h"
#include "data/records/NormalAntInfo.h"
#include "data/records/SpecialAntInfo.h"
#include "data/records/UserAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "game/build/BuildTestSupport.h"
#include "world/MapManager.h"
#include "world/prop/PropManager.h"

namespace build_test {
namespace {

using Nq::Game::AI::AntBirthType;
using Nq::Game::AI::AntFsm;
using Nq::Game::AI::AntStateId;

class VisitingAntsColonyTest : public BuildSceneTest {
protected:
    static AntManager* Am() { return TesselEngine::Object::FindObjectOfType<AntManager>(); }
    static std::vector<std::shared_ptr<SpecialAntInfo>>& GroupList(int branch = 1) {
        return StoreOf<UserAllAntData>().GetInfo(1)->GetAntInfoByBanchId(branch)->SpecialAntInfo_List;
    }
    static std::vector<AntFsm*> Visitors(AntType type, int branch = 1) {
        std::vector<AntFsm*> out;
        for (AntFsm* a : Am()->Workers(branch))
            if (a->AntType == type) out.push_back(a);
        return out;
    }
    static int DugChunks(int branch = 1) {
        const UserBuildInfo* job = Job(branch);
        return job ? job->HaveDigRoadCount() + job->HaveDigHouseCount() : 0;
    }
    // Steps 1/30-s frames until the predicate holds, noting meanwhile what the visitors did.
    template <class Pred>
    bool Run(Pred done, float seconds) {
        return StepUntil(
            [&] {
                for (AntFsm* a : Am()->Workers(1))
                    if (a->AntType != AntType::Normal) {
                        states.insert(a->CurStateId);
                        digsOf[a->AntUId] = std::max(digsOf[a->AntUId], a->curAntDigNumber());
                    }
                return done();
            },
            seconds, 1.0f / 30.0f);
    }
    // -517 as the main screen's offer sends it.
    void CallGroup(int branch, AntType type, int num, int effectTime, int source, int digOnce) {
        Send(MessageFactory::CreateMessage(GameMessageDefine::Appera_Special_Type_Ant_N, branch,
                                           std::any(PlayerprefsDic{{"ANT_NUM", num},
                                                                   {"ANT_TYPE", type},
                                                                   {"EFFECT_TIME", effectTime},
                                                                   {"SOURCE_TYPE", source},
                                                                   {"DIG_ONCE_NUM", digOnce}})));
    }
    void ExpectVisitorsWorked() {
        for (AntStateId s : {AntStateId::Birth, AntStateId::Move, AntStateId::Wrok, AntStateId::DropStoneState,
                             AntStateId::Idle, AntStateId::Leave})
            EXPECT_TRUE(states.count(static_cast<int>(s))) << static_cast<int>(s);
    }

    std::set<int> states;
    std::map<std::string, int> digsOf;
};

TEST_F(VisitingAntsColonyTest, ATeamCalledByThePropLandsDigsTheJobsStonesAndLeavesOnTime) {
    StartScene();
    Choose(1, 1);
    Frame();
    ASSERT_NE(Job(1), nullptr);
    ASSERT_TRUE(Am()->Workers(1).empty()) << "a fresh save has no ants of its own";
    const std::int64_t called = GameNow();
    ASSERT_TRUE(Prop::PropManager::Instance()->UseProp(51, 1));
    ASSERT_EQ(GroupList().size(), 1u);
    auto group = GroupList().front();
    ASSERT_EQ(group->AntType, AntType::AntTeam);
    const std::int64_t end = group->EndTime;
    EXPECT_EQ(end, called + group->TotalEffectTime);

    // Landed by the saucer one by one, each a worker of the branch on a stone of the job.
    ASSERT_TRUE(Run([&] { return group->IsLoadEnd; }, 30.0f));
    auto team = Visitors(AntType::AntTeam);
    ASSERT_EQ(static_cast<int>(team.size()), group->AntNum);
    for (AntFsm* a : team) {
        EXPECT_EQ(a->_curAntBirthType, AntBirthType::UFO);
        EXPECT_TRUE(a->_isStartBuild);
        ASSERT_NE(a->_TargetStone, nullptr);
        EXPECT_EQ(a->gameObject()->transform()->parent(), Am()->transform());
    }
    EXPECT_EQ(Am()->SpecialAnts().GroupAnts(1).at(group->Uid.str()).size(), team.size());
    // The resyncs of the player's own ants leave the visitors alone: a hired ant is taken away
    // again by a distribution that gives the branch none, the team stays.
    auto ants = StoreOf<UserAllAntData>().GetInfo(1);
    ants->CurTotalAntInfoList.push_back(std::make_shared<NormalAntInfo>(1, 1, AntType::Normal));
    Send(MessageFactory::CreateMessage(GameMessageDefine::Add_One_Ant, 1, std::any(ants->CurTotalAntInfoList.back())));
    Send(MessageFactory::CreateMessage(GameMessageDefine::Merge_Ant_Over_Msg));
    ASSERT_EQ(Visitors(AntType::Normal).size(), 1u);
    ants->GetAntInfoByBanchId(1)->CurAntNum = 0;
    Send(MessageFactory::CreateMessage(GameMessageDefine::Map_Ant_Num_Allocation_Complete_Msg));
    EXPECT_TRUE(Visitors(AntType::Normal).empty());
    EXPECT_EQ(Visitors(AntType::AntTeam), team);

    // They dig real chunks of the room until their time is over, and not a moment less.
    ASSERT_TRUE(Run([&] { return GameNow() >= end - 1; }, 60.0f));
    ASSERT_NE(Job(1), nullptr);
    EXPECT_GT(DugChunks(), 5);
    EXPECT_FALSE(group->IsWaitLeave);
    for (AntFsm* a : Visitors(AntType::AntTeam)) EXPECT_FALSE(a->_isLeaveBegin);
    ASSERT_TRUE(Run([&] { return group->IsWaitLeave; }, 2.5f)) << "queued once its time is over";
    EXPECT_GE(GameNow(), end);
    Frame();
    for (AntFsm* a : Visitors(AntType::AntTeam)) EXPECT_TRUE(a->_isLeaveBegin);

    // Back to the saucer, on board one after another, and gone from the branch and the save.
    std::vector<TesselEngine::ObjectRef<AntFsm>> refs(team.begin(), team.end());
    ASSERT_TRUE(Run([&] { return GroupList().empty(); }, 90.0f));
    EXPECT_TRUE(Visitors(AntType::AntTeam).empty());
    for (const auto& r : refs) EXPECT_FALSE(r) << "each object is destroyed";
    EXPECT_TRUE(Am()->SpecialAnts().GroupAnts(1).empty());
    for (StoneCompPtr s : Am()->DigStones(1)) EXPECT_TRUE(Am()->StoneWorkers(1, s->StoneId).empty());
    ExpectVisitorsWorked();
    ASSERT_TRUE(Run([&] { return !Mm()->GetUFOMgr(1)->IsPlaying(); }, 20.0f));
    EXPECT_FALSE(Am()->SpecialAnts().IsLeaving(1));
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

TEST_F(VisitingAntsColonyTest, ASuperGroupSavedMidVisitComesBackAfterARestartWithItsFullDigs) {
    constexpr int kDigs = 3;
    StartScene();
    Choose(1, 1);
    Frame();
    CallGroup(1, AntType::SuperAnt, 2, kDigs, 1, 1);
    ASSERT_EQ(GroupList().size(), 1u);
    const std::string uid = GroupList().front()->Uid.str();
    ASSERT_TRUE(Run([&] { return GroupList().front()->IsLoadEnd; }, 30.0f));
    for (AntFsm* a : Visitors(AntType::SuperAnt)) {
        EXPECT_EQ(a->_curAntBirthType, AntBirthType::CAR);
        EXPECT_EQ(a->_SuperAntDigNum, kDigs);
        EXPECT_EQ(a->_SuperAntDigStoneNum, 1);
    }
    // Mid-visit: a dig made, not all of them.
    ASSERT_TRUE(Run(
        [&] {
            for (AntFsm* a : Visitors(AntType::SuperAnt))
                if (a->curAntDigNumber() >= 1) return true;
            return false;
        },
        120.0f));
    for (AntFsm* a : Visitors(AntType::SuperAnt)) ASSERT_LT(a->curAntDigNumber(), kDigs);
    const int dugBefore = DugChunks();

    // Away far longer than the visit's time: super ants end by their digs, not by the clock.
    Restart(600);
    ASSERT_EQ(GroupList().size(), 1u);
    auto group = GroupList().front();
    EXPECT_EQ(group->Uid.str(), uid);
    EXPECT_FALSE(group->IsLoadEnd);
    states.clear();
    digsOf.clear();
    ASSERT_TRUE(Run([&] { return group->IsLoadEnd; }, 30.0f)) << "brought again by the car";
    auto supers = Visitors(AntType::SuperAnt);
    ASSERT_EQ(supers.size(), 2u);
    for (AntFsm* a : supers) {
        EXPECT_EQ(a->_SuperAntDigNum, kDigs);
        EXPECT_LE(a->curAntDigNumber(), 1) << "counting from none again";
    }
    ASSERT_TRUE(Run([&] { return GroupList().empty(); }, 240.0f)) << "all digs made, driven away";
    EXPECT_EQ(digsOf.size(), 2u);
    for (const auto& [ant, digs] : digsOf) EXPECT_EQ(digs, kDigs) << ant;
    ASSERT_NE(Job(1), nullptr);
    EXPECT_GE(DugChunks(), dugBefore + 2 * kDigs) << "a chunk a dig";
    EXPECT_TRUE(Visitors(AntType::SuperAnt).empty());
    ExpectVisitorsWorked();
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace build_test
