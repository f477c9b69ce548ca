// Special-ant groups of the ant manager on the packaged world: called by the prop or by -517,
// brought by the branch's saucer or car, digging the branch's job and leaving on time, across a
// restart too.
#include "game/visitors/VisitorsSupport.h"

#include "engine/world/Camera.h"
#include "world/CameraFraming.h"
#include "world/MapCameraControl.h"
#include "world/MapManager.h"

namespace visitors_test {
namespace {

// Takes -1026, which tells the main screen that a super group has left.
class SuperGone : public IBindable {
public:
    bool isBindValid() override { return true; }
    // The table is static: built on the first call and shared by every instance. A further message
    // would need its own On entry here.
    const MessageHandlerTable& GetMessageHandlers() const override {
        static const MessageHandlerTable table = [] {
            MessageHandlerTable t("visitors_test+SuperGone");
            t.On(GameMessageDefine::Right_Menu_View_Super_Close_Msg, "Take", &SuperGone::Take);
            return t;
        }();
        return table;
    }
    // Keeps the branch of each announcement in order of arrival, so comparing the whole list
    // catches a second announcement as well as a wrong branch.
    void Take(Message& m) { branches.push_back(m.arg1); }
    std::vector<int> branches;
};

class SpecialAntsTest : public VisitorsTest {
protected:
    // The base set-up comes first, since the inherited gameMain is used right after it. Binding
    // before a test starts its scene means that no announcement is missed.
    void SetUp() override {
        VisitorsTest::SetUp();
        gone = std::make_shared<SuperGone>();
        gameMain->bindToMessage(gone);
    }
    // The scene with branch 1 digging its first room.
    void StartDigging() {
        // A failed assertion ends only this helper, not the calling test, and needs the helper to
        // return void.
        StartWithHost();
        Choose(1, 1);
        Frame();
        ASSERT_NE(Job(1), nullptr);
    }
    // The size check does not stop the test: an empty list gives null, and with several groups the
    // first is still returned.
    std::shared_ptr<SpecialAntInfo> Only(int branch = 1) {
        EXPECT_EQ(GroupList(branch).size(), 1u);
        return GroupList(branch).empty() ? nullptr : GroupList(branch).front();
    }
    std::shared_ptr<SuperGone> gone;
};

TEST_F(SpecialAntsTest, ATeamCalledByThePropLandsFromTheSaucerDigsAndIsPickedUpWhenItsTimeIsOver) {
    StartDigging();
    // Read before the prop is used, because the end of the visit is checked against the moment of
    // the call, not of the landing.
    const std::int64_t called = GameNow();
    ASSERT_TRUE(Prop::PropManager::Instance()->UseProp(51, 1));
    auto group = Only();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->AntType, AntType::AntTeam);
    EXPECT_EQ(group->SourceType, 1);
    EXPECT_EQ(group->AntNum, 5);
    EXPECT_EQ(group->TotalEffectTime, 40);
    // The 40 s run from the call, so the flight and the landing of the five ants come out of the
    // visit's time.
    EXPECT_EQ(group->EndTime, called + 40);
    EXPECT_EQ(group->Uid.str().size(), 36u);
    EXPECT_TRUE(Ufo()->IsPlaying()) << "the saucer flies in at once";
    EXPECT_TRUE(Ufo()->UFOGo()->activeSelf());

    // The camera heads for the visitors' landing a second after the call, over the colony (its
    // bounds may stop it short).
    const TesselEngine::Vector3 before = Cam()->transform()->position();
    const TesselEngine::Vector3 goal =
        Nq::Game::CameraFraming::UndergroundView(*Cam(), Mm()->GetAntTeamEndPos(1)->position(), Cam()->MapCamera()->orthographicSize());
    // The two runs bracket the delay: at 0.9 s the camera must stand exactly where it was, at 1.6
    // s it has had about 0.6 s to move.
    Run(0.9f);
    EXPECT_EQ(Cam()->transform()->position(), before);
    Run(0.7f);
    const TesselEngine::Vector3 after = Cam()->transform()->position();
    // Asks that the camera be more than 5 units nearer to the goal; z is zeroed on both sides so
    // that depth adds nothing to the distance.
    EXPECT_LT(glm::length(TesselEngine::Vector3(goal.x, goal.y, 0.0f) - TesselEngine::Vector3(after.x, after.y, 0.0f)),
              glm::length(TesselEngine::Vector3(goal.x, goal.y, 0.0f) - TesselEngine::Vector3(before.x, before.y, 0.0f)) -
                  5.0f);

    // After the beam is down, one gold ant a second.
    ASSERT_TRUE(StepUntil([&] { return !host.spawnedPaths.empty(); }, 10.0f));
    EXPECT_TRUE(Ufo()->BeamGo()->activeSelf());
    // Counted from the first ant: after 0.9 s there is still one, after 1.1 s there are two.
    Run(0.9f);
    EXPECT_EQ(host.spawnedPaths.size(), 1u);
    Run(0.2f);
    EXPECT_EQ(host.spawnedPaths.size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return group->IsLoadEnd; }, 10.0f));
    // The host notes one path and one birth kind per spawned ant, so five equal entries check the
    // count and each entry together.
    EXPECT_EQ(host.spawnedPaths, std::vector<std::string>(5, "Prefab/Ant/Ant_Gold"));
    EXPECT_EQ(host.births, std::vector<int>(5, ISpecialAntHost::kBirthUFO));
    EXPECT_EQ(Groups().GroupAnts(1).at(group->Uid.str()).size(), 5u);
    ASSERT_TRUE(StepUntil([&] { return !Ufo()->IsPlaying() && !Ufo()->UFOGo()->activeSelf(); }, 10.0f))
        << "the saucer flies out once all are down";

    // They dig the branch's job while they stay, and are not sent home before their time.
    ASSERT_TRUE(StepUntil([&] { return GameNow() >= called + 39; }, 60.0f));
    EXPECT_GT(host.TotalDigs(), 10);
    // The room is dug by now (building or already open) or well under way.
    EXPECT_TRUE(!Job(1) || !Job(1)->DigRoadIndex.empty());
    EXPECT_NE(Room(1, 1)->HouseStatus, UserHouseStatus::UHS_UnLock);
    EXPECT_FALSE(group->IsWaitLeave);
    for (VisitorWorker* w : host.Live()) EXPECT_FALSE(w->heading);
    ASSERT_TRUE(StepUntil([&] { return group->IsWaitLeave; }, 2.0f)) << "queued once its time is over";
    // The end lies at called + 40 and the clock counts whole seconds, so one second of lag is
    // allowed.
    EXPECT_LE(GameNow(), called + 41);
    // The group is marked first; its ants get one frame for the order to go home to reach them.
    Frame();
    for (VisitorWorker* w : host.Live()) EXPECT_TRUE(w->heading);

    // The saucer comes back, the beam goes down, and they board one every 1.1 s.
    ASSERT_TRUE(StepUntil([&] { return host.removed.size() == 1; }, 20.0f));
    EXPECT_TRUE(Ufo()->UFOGo()->activeSelf());
    // Measured from the first boarding: after 1.0 s one ant has gone, after 1.2 s two, which
    // brackets the 1.1 s step.
    Run(1.0f);
    EXPECT_EQ(host.removed.size(), 1u);
    Run(0.2f);
    EXPECT_EQ(host.removed.size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return GroupList().empty(); }, 20.0f)) << "the record goes with the group";
    // One entry per removed ant, true when it had boarded, so a missing ant fails the comparison
    // as well as one removed from the ground.
    EXPECT_EQ(host.removed, std::vector<bool>(5, true)) << "each boarded before it went";
    EXPECT_TRUE(host.Live().empty());
    EXPECT_FALSE(Ufo()->UFOGo()->activeSelf());
    EXPECT_FALSE(Groups().IsLeaving(1));
    EXPECT_FALSE(Groups().IsSpawning(1));
    EXPECT_TRUE(gone->branches.empty()) << "a team's leave is not announced";
}

TEST_F(SpecialAntsTest, SuperAntsCalledByThePropComeByCarDigTheirDigsAndLeaveWithoutTheBlackAntOffer) {
    StartDigging();
    ASSERT_TRUE(Prop::PropManager::Instance()->UseProp(52, 1));
    auto group = Only();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->AntType, AntType::SuperAnt);
    EXPECT_EQ(group->AntNum, 2);
    // For super ants this number counts digs, not seconds: the 25 turns up below as each ant's
    // digNum.
    EXPECT_EQ(group->TotalEffectTime, 25);
    EXPECT_EQ(group->DigOnceNum, 6);
    EXPECT_TRUE(Car()->IsPlaying());

    ASSERT_TRUE(StepUntil([&] { return !host.spawnedPaths.empty(); }, 15.0f));
    EXPECT_TRUE(Car()->IsPlaying()) << "each ant gets out during an unloading animation";
    ASSERT_TRUE(StepUntil([&] { return group->IsLoadEnd; }, 5.0f));
    EXPECT_EQ(host.spawnedPaths, std::vector<std::string>(2, "Prefab/Ant/Ant_Big"));
    EXPECT_EQ(host.births, std::vector<int>(2, ISpecialAntHost::kBirthCAR));
    for (VisitorWorker* w : host.Live()) {
        EXPECT_EQ(w->digNum, 25);
        EXPECT_EQ(w->digOnce, 6);
    }
    // Queued to leave at once: they come back by themselves after their digs.
    Run(1.1f);
    EXPECT_TRUE(group->IsWaitLeave);
    EXPECT_TRUE(Car()->CarGo()->activeSelf()) << "parked while they dig";
    // The record can go while the car still has to drive away, so the car gets its own wait
    // further down.
    ASSERT_TRUE(StepUntil([&] { return GroupList().empty(); }, 60.0f));
    EXPECT_EQ(host.removed, std::vector<bool>(2, true));
    EXPECT_GT(host.TotalDigs(), 0);
    EXPECT_EQ(gone->branches, std::vector<int>{1});
    ASSERT_TRUE(StepUntil([&] { return !Car()->IsPlaying(); }, 30.0f));
    EXPECT_FALSE(Car()->CarGo()->activeSelf()) << "driven away";
    // An offer would follow the car's departure, so the test gives it one more second to appear;
    // an empty list checked at once would prove little.
    Run(1.0f);
    EXPECT_TRUE(build->Popups("PayBlackAntView").empty()) << "the player paid for these";
}

TEST_F(SpecialAntsTest, SuperAntsOfTheFreeOfferQueueTheBlackAntOfferAfterTheCarHasGone) {
    StartDigging();
    // One ant with two digs and source 0, the free offer. The prop's groups carry SourceType 1
    // and, as the test above checks, bring no offer.
    CallGroup(1, AntType::SuperAnt, 1, 2, 0, 3);
    auto group = Only();
    ASSERT_NE(group, nullptr);
    // The announcement comes before the car has finished driving away, which makes it the point at
    // which the offer must still be absent.
    ASSERT_TRUE(StepUntil([&] { return gone->branches.size() == 1; }, 60.0f));
    EXPECT_TRUE(build->Popups("PayBlackAntView").empty()) << "not before the car has driven away";
    ASSERT_TRUE(StepUntil([&] { return !build->Popups("PayBlackAntView").empty(); }, 30.0f));
    EXPECT_FALSE(Car()->CarGo()->activeSelf());
    const auto pops = build->Popups("PayBlackAntView");
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0]->PopViewPriority, PopViewPriority::PVP_PayBlackAntView);
    EXPECT_EQ(pops[0]->ViewPath, "Prefab/UI/MainScene");
    EXPECT_FALSE(pops[0]->IsHaveParam);
}

TEST_F(SpecialAntsTest, ASuperGroupSavedMidVisitComesBackWithItsFullDigsAfterARestart) {
    StartDigging();
    CallGroup(1, AntType::SuperAnt, 2, 30, 1, 4);
    auto group = Only();
    ASSERT_NE(group, nullptr);
    // Copied as text, because the restart loads the record anew and the group has to be fetched
    // from the list again.
    const std::string uid = group->Uid.str();
    ASSERT_TRUE(StepUntil([&] { return group->IsLoadEnd; }, 20.0f));
    Run(3.0f);
    // Unless some digs were made before the restart, finding the full 30 afterwards would not show
    // that the count starts over.
    ASSERT_GT(host.TotalDigs(), 0);

    // Away far longer than the group's digs would have been seconds.
    RestartWithHost(600);
    ASSERT_EQ(GroupList().size(), 1u) << "a super group is not dropped by time";
    group = GroupList().front();
    EXPECT_EQ(group->Uid.str(), uid);
    EXPECT_FALSE(group->IsLoadEnd);
    EXPECT_FALSE(group->IsWaitLeave);
    EXPECT_TRUE(Car()->IsPlaying()) << "the car brings them again";
    ASSERT_TRUE(StepUntil([&] { return group->IsLoadEnd; }, 20.0f));
    ASSERT_EQ(host.Live().size(), 2u);
    for (VisitorWorker* w : host.Live()) EXPECT_EQ(w->digNum, 30) << "with all their digs";
    ASSERT_TRUE(StepUntil([&] { return GroupList().empty(); }, 120.0f));
    // The list spans both runs, so this also shows that the restart itself announced no leave.
    EXPECT_EQ(gone->branches, std::vector<int>{1});
}

TEST_F(SpecialAntsTest, AReloadKeepsTeamsWithMoreThanTenSecondsToGoAndDropsOtherKindsWithOneSave) {
    struct Case {
        const char* why;
        AntType type;
        // Seconds between the save and the reload. With an end 80 s after the start, 30 leaves a
        // team 50 s, above the ten it needs, while 75 leaves only 5 and drops it. The super group
        // with the same 5 s is kept, as time does not end its visit.
        int away;
        bool kept;
    } cases[] = {
        {"a team 30 s into 80", AntType::AntTeam, 30, true},
        {"a team 75 s into 80", AntType::AntTeam, 75, false},
        {"a super group long after", AntType::SuperAnt, 75, true},
        {"a reception group", AntType::ZhaodaiAnt, 0, false},
        {"a normal group of a damaged save", AntType::Normal, 0, false},
        {"a kind the game does not know", static_cast<AntType>(9), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        StartWithHost();
        // Removes what an earlier case may have left, so the size checks count this case's group
        // alone.
        GroupList().clear();
        auto g = std::make_shared<SpecialAntInfo>();
        g->Uid = "11111111-2222-3333-4444-555555555555";
        g->AntType = c.type;
        g->AntNum = 1;
        g->StartTime = GameNow();
        g->EndTime = GameNow() + 80;
        g->TotalEffectTime = 80;
        g->DigOnceNum = 1;
        // Saved as fully arrived, so that finding the flag false after the reload proves a reset
        // and not a value that was never set.
        g->IsLoadEnd = true;
        GroupList().push_back(g);
        // The record was put into the list by hand, so it is also stored by hand for the restart
        // to load.
        StoreOf<UserAllAntData>().UpdateInfo(StoreOf<UserAllAntData>().GetInfo(1), 1);
        RestartWithHost(c.away);
        ASSERT_EQ(GroupList().size(), c.kept ? 1u : 0u);
        if (c.kept) {
            EXPECT_FALSE(GroupList().front()->IsLoadEnd) << "it arrives again in full";
            // g is the test's own record from before the restart and still holds the old end, so
            // the time away is used up and not added on.
            EXPECT_EQ(GroupList().front()->EndTime, g->EndTime) << "on its old time";
            EXPECT_TRUE(Groups().IsSpawning(1));
        } else {
            // The drop reached the save.
            RestartWithHost();
            EXPECT_TRUE(GroupList().empty());
        }
        Frames(2);
    }
}

TEST_F(SpecialAntsTest, ADepartureNeverWaitsForAnAntThatNoLongerExists) {
    struct Case {
        const char* why;
        AntType type;
        int destroyed;
    } cases[] = {
        {"a team with two of five gone", AntType::AntTeam, 2},
        {"a team with all gone", AntType::AntTeam, 5},
        {"super ants with one of two gone", AntType::SuperAnt, 1},
        {"super ants with both gone", AntType::SuperAnt, 2},
    };
    // No job: the ants stand idle until they are sent home.
    StartWithHost();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The cases share one scene, so the host's records and the announcements are cleared for
        // each; otherwise the removals of one case would count in the next.
        host = VisitorHost{};
        gone->branches.clear();
        const int num = c.type == AntType::AntTeam ? 5 : 2;
        // The fourth argument is seconds for a team and digs for super ants, so 20 ends the team's
        // visit by the clock while 1000 is no time limit at all.
        CallGroup(1, c.type, num, c.type == AntType::AntTeam ? 20 : 1000, 1);
        auto group = Only();
        ASSERT_TRUE(StepUntil([&] { return group->IsLoadEnd; }, 30.0f));
        for (VisitorWorker* w : host.Live()) EXPECT_EQ(w->digNum, -1) << "no stone, no digs set: they stand idle";
        // A resync of the ant manager destroys some of them.
        for (int i = 0; i < c.destroyed; ++i) TesselEngine::Object::DestroyImmediate(host.workers[i].get());
        // The others are still digging (super ants have a thousand digs): send them home.
        for (VisitorWorker* w : host.Live()) w->GoHome();
        ASSERT_TRUE(StepUntil([&] { return GroupList().empty(); }, 60.0f));
        // Destroyed ants do not count as removed by the host: five with two gone give 3, and a
        // group with all gone gives 0 and must still finish its leave.
        EXPECT_EQ(host.removed.size(), static_cast<size_t>(num - c.destroyed));
        EXPECT_FALSE(Groups().IsLeaving(1));
        if (c.type == AntType::SuperAnt) {
            // One announcement for the group, even when both ants are gone and nobody boards.
            EXPECT_EQ(gone->branches, std::vector<int>{1});
            ASSERT_TRUE(StepUntil([&] { return !Car()->IsPlaying(); }, 30.0f));
            EXPECT_FALSE(Car()->CarGo()->activeSelf()) << "the parked car drives away all the same";
        }
        // A team case has not waited for the saucer to fly out, so the branch gets time to settle
        // before the next case calls a group.
        Run(12.0f);
    }
}

TEST_F(SpecialAntsTest, AGroupOnABranchOffScreenLeavesTheCameraAlone) {
    StartWithHost();
    Gm()->UnlockMapBranch(1, 2);
    Frame();
    ASSERT_NE(AntRecord(2), nullptr);
    ASSERT_NE(Ufo(2), nullptr);
    // Taken after branch 2 is open, so that only the call and what follows it can account for a
    // change.
    const TesselEngine::Vector3 before = Cam()->transform()->position();
    CallGroup(2, AntType::AntTeam, 1, 30);
    EXPECT_TRUE(Ufo(2)->IsPlaying());
    EXPECT_FALSE(Ufo(1)->IsPlaying());
    ASSERT_TRUE(StepUntil([&] { return GroupList(2).front()->IsLoadEnd; }, 20.0f));
    EXPECT_EQ(Cam()->transform()->position(), before);
    EXPECT_EQ(host.spawnedPaths.size(), 1u);
}

TEST_F(SpecialAntsTest, TwoTeamsCalledTogetherArriveOneAfterTheOtherAndLeaveEachOnItsOwnTime) {
    StartDigging();
    CallGroup(1, AntType::AntTeam, 2, 30);
    Run(0.5f);
    CallGroup(1, AntType::AntTeam, 2, 60);
    ASSERT_EQ(GroupList().size(), 2u);
    // Holding both records lets the test tell later which of the two is left in the list.
    auto first = GroupList()[0], second = GroupList()[1];
    ASSERT_TRUE(StepUntil([&] { return first->IsLoadEnd; }, 20.0f));
    EXPECT_EQ(host.spawnedPaths.size(), 2u) << "the second waits for the first's saucer";
    ASSERT_TRUE(StepUntil([&] { return second->IsLoadEnd; }, 20.0f));
    EXPECT_EQ(host.spawnedPaths.size(), 4u);
    // Called half a second apart with 30 s and 60 s, the teams end about 30 s apart, so the first
    // must be gone before the second is even queued to leave.
    ASSERT_TRUE(StepUntil([&] { return GroupList().size() == 1; }, 40.0f));
    EXPECT_EQ(GroupList().front(), second);
    EXPECT_FALSE(second->IsWaitLeave);
    ASSERT_TRUE(StepUntil([&] { return GroupList().empty(); }, 60.0f));
    EXPECT_EQ(host.removed.size(), 4u);
}

TEST_F(SpecialAntsTest, ATeamWhoseTimeEndsWhileItIsBroughtLeavesOnceItIsAllHere) {
    StartDigging();
    // Five ants at one a second need about 4 s from the first to the last, so a visit of 2 s is
    // over before the group has landed.
    CallGroup(1, AntType::AntTeam, 5, 2);
    auto group = Only();
    ASSERT_TRUE(StepUntil([&] { return group->IsWaitLeave; }, 5.0f));
    EXPECT_FALSE(group->IsLoadEnd) << "still being brought";
    ASSERT_TRUE(StepUntil([&] { return GroupList().empty(); }, 60.0f));
    EXPECT_EQ(host.spawnedPaths.size(), 5u);
    EXPECT_EQ(host.removed, std::vector<bool>(5, true)) << "every ant that came left";
    EXPECT_TRUE(host.Live().empty());
}

TEST_F(SpecialAntsTest, TheCallsPayloadIsReadWithItsDefaultsAndABadOneCallsNobody) {
    StartDigging();
    // Without "DIG_ONCE_NUM": one chunk a dig.
    Send(MessageFactory::CreateMessage(
        GameMessageDefine::Appera_Special_Type_Ant_N, 1,
        std::any(PlayerprefsDic{{"ANT_NUM", 1}, {"ANT_TYPE", AntType::SuperAnt}, {"EFFECT_TIME", 3}, {"SOURCE_TYPE", 1}})));
    ASSERT_EQ(GroupList().size(), 1u);
    EXPECT_EQ(GroupList().front()->DigOnceNum, 1);
    // The first four each lack one required key, the fifth carries the number as text, and the
    // last two ask for no ants and for normal ants.
    const std::vector<PlayerprefsDic> bad = {
        {{"ANT_TYPE", AntType::AntTeam}, {"EFFECT_TIME", 3}, {"SOURCE_TYPE", 1}},
        {{"ANT_NUM", 1}, {"EFFECT_TIME", 3}, {"SOURCE_TYPE", 1}},
        {{"ANT_NUM", 1}, {"ANT_TYPE", AntType::AntTeam}, {"SOURCE_TYPE", 1}},
        {{"ANT_NUM", 1}, {"ANT_TYPE", AntType::AntTeam}, {"EFFECT_TIME", 3}},
        {{"ANT_NUM", std::string("1")}, {"ANT_TYPE", AntType::AntTeam}, {"EFFECT_TIME", 3}, {"SOURCE_TYPE", 1}},
        {{"ANT_NUM", 0}, {"ANT_TYPE", AntType::AntTeam}, {"EFFECT_TIME", 3}, {"SOURCE_TYPE", 1}},
        {{"ANT_NUM", 1}, {"ANT_TYPE", AntType::Normal}, {"EFFECT_TIME", 3}, {"SOURCE_TYPE", 1}},
    };
    // Sent to branch 1, which has just accepted a good call, so only the payload can be the cause
    // of a refusal.
    for (const PlayerprefsDic& p : bad)
        Send(MessageFactory::CreateMessage(GameMessageDefine::Appera_Special_Type_Ant_N, 1, std::any(p)));
    Send(MessageFactory::CreateMessage(GameMessageDefine::Appera_Special_Type_Ant_N, 7,
                                       std::any(PlayerprefsDic{{"ANT_NUM", 1},
                                                               {"ANT_TYPE", AntType::AntTeam},
                                                               {"EFFECT_TIME", 3},
                                                               {"SOURCE_TYPE", 1}})));
    // The one group is the super group of the first call; a bad call that got through would raise
    // the count.
    EXPECT_EQ(GroupList().size(), 1u) << "bad payloads, no ants, normal ants and unknown branches call nobody";
}

}  // namespace
}  // namespace visitors_test
