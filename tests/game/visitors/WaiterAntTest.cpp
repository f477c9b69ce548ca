// Waiter ants on the packaged world: the machine's transitions, each kind's work on a room of
// branch 1, wandering when there is none, and the rest with its countdown bar.
#include "game/visitors/VisitorsSupport.h"

#include "ants/waiter/WaiterAntFsm.h"
#include "ants/waiter/WaiterAntStates.h"
#include "core/app/GameGlobal.h"
#include "data/records/WaiterAntInfo.h"
#include "engine/anim/Animator.h"
#include "engine/world/BezierPath.h"
#include "engine/world/Material.h"

namespace visitors_test {
namespace {

using Nq::Game::AI::WaiterAntFsm;
using Nq::Game::AI::WaiterAntStateId;

// Takes -510, a customer brought by publicity.
class Publicity : public IBindable {
public:
    bool isBindValid() override { return true; }
    const MessageHandlerTable& GetMessageHandlers() const override {
        // The table is built once, on the first call, and shared by all listeners of this class.
        // That works because it stores a member function pointer and no object, so nothing of one
        // test's listener is left in it for the next.
        static const MessageHandlerTable table = [] {
            MessageHandlerTable t("visitors_test+Publicity");
            t.On(GameMessageDefine::Appera_Random_Animal, "Take", &Publicity::Take);
            return t;
        }();
        return table;
    }
    // Keeps both arguments of each message in arrival order, so a test can check how many
    // customers were called as well as for where.
    void Take(Message& m) { seen.emplace_back(m.arg1, m.arg2); }
    std::vector<std::pair<int, int>> seen;
};

// Fixture for one waiter at a time working on room 1 of branch 1. Tests steer a waiter through the
// room's gold and dust counts and the status in its record, then read back its state, its pose and
// what is left in the room.
class WaiterAntTest : public VisitorsTest {
protected:
    // The order matters: the listener is bound before the scene loads so that no early message is
    // missed, and the room is opened and looked up only once the scene and its records exist. The
    // last two checks stop a test here rather than at a null pointer later.
    void SetUp() override {
        VisitorsTest::SetUp();
        publicity = std::make_shared<Publicity>();
        gameMain->bindToMessage(publicity);
        StartWithHost();
        MarkOpened(1, 1);
        room = Room(1, 1);
        ASSERT_NE(room, nullptr);
        ASSERT_NE(Mm()->GetHouseCtrl(1, 1), nullptr);
    }
    // A waiter of that kind made as the ant manager makes one, its status set.
    WaiterAntFsm* Spawn(WaiterAntType kind, int status = 1, bool isNew = false) {
        // Status 1 asks for work, 2 for rest and 0 for neither, which leaves the waiter in Idle.
        // The record joins the branch's list before the waiter is made, and stays there even if a
        // test destroys the waiter.
        auto info = std::make_shared<WaiterAntInfo>();
        info->WaiterAntType = kind;
        info->IsUnLock = true;
        info->IsNewUnLock = isNew;
        info->CurStatus = status;
        info->CurWorkTime = 60;
        info->CurRestTime = 30;
        info->EffectBeginTime = GameNow();
        info->EffectEndTime = GameNow() + 60;
        AntRecord()->WaiterAntInfo_List.push_back(info);
        auto asset = ResManager::Instance()->Load("Prefab/Ant", "WaiterAnt", true);
        // The fatal assertions need a void function, so failures are only recorded here and the
        // null return is made by hand. Callers have to expect a null waiter.
        EXPECT_TRUE(asset && asset->AsTemplate());
        if (!asset || !asset->AsTemplate()) return nullptr;
        GameObject* go = TesselEngine::Object::Instantiate(asset->AsTemplate(), Am()->transform());
        go->SetName("WaiterAnt" + std::to_string(static_cast<int>(kind)));
        auto* w = go->GetComponent<WaiterAntFsm>();
        EXPECT_NE(w, nullptr);
        if (w) w->InitWaiterAnt(1, 1, info, Am());
        return w;
    }
    static int State(const WaiterAntFsm* w) { return w->CurStateId; }
    // The animator's CurStatus is not the record's field of the same name. Here 1 is wandering, 2
    // collecting, 3 resting and 4 taking the tool.
    static int Pose(WaiterAntFsm* w) { return w->Anim()->GetInteger("CurStatus"); }
    // The start point of the normal ants, not the waiters' birth point, which is used only for a
    // newly unlocked waiter.
    static TesselEngine::Vector3 Home() { return Mm()->GetNormalAntStartPos(1)->position(); }
    // One fixed step.
    void Step() { Frame(TesselEngine::Time::fixedDeltaTime()); }

    UserHouseInfo* room = nullptr;
    std::shared_ptr<Publicity> publicity;
};

// Each row puts a fresh waiter in one state and lets the machine take a single step. The rows pin
// the priorities: a wanderer with status 2 still goes to work if there is some, while a worker
// with status 2 rests if work remains but wanders if none does. An action under way holds the
// worker in place, and a publicist counts as having work even in an empty room.
TEST_F(WaiterAntTest, TheMachineTakesTheFirstTriggerThatHoldsInEachState) {
    using S = WaiterAntStateId;
    struct Case {
        WaiterAntType kind;
        S from;
        int status;
        // The first flag says an action is under way, the second that the room holds something to
        // collect or sweep.
        bool working, work;
        S to;
    } cases[] = {
        {WaiterAntType::CollectMoney, S::Idle, 1, false, false, S::Wrok},
        {WaiterAntType::CollectMoney, S::Idle, 2, false, false, S::Rest},
        {WaiterAntType::CollectMoney, S::Idle, 0, false, true, S::Idle},
        {WaiterAntType::CollectMoney, S::Moyu, 1, false, true, S::Wrok},
        {WaiterAntType::CollectMoney, S::Moyu, 2, false, true, S::Wrok},
        {WaiterAntType::CollectMoney, S::Moyu, 2, false, false, S::Rest},
        {WaiterAntType::CollectMoney, S::Moyu, 1, false, false, S::Moyu},
        {WaiterAntType::CollectMoney, S::Wrok, 1, false, false, S::Moyu},
        {WaiterAntType::CollectMoney, S::Wrok, 2, false, false, S::Moyu},
        {WaiterAntType::CollectMoney, S::Wrok, 2, true, false, S::Wrok},
        {WaiterAntType::CollectMoney, S::Wrok, 2, false, true, S::Rest},
        {WaiterAntType::CollectMoney, S::Rest, 1, false, false, S::Wrok},
        {WaiterAntType::CollectMoney, S::Rest, 2, false, true, S::Rest},
        {WaiterAntType::ClearDust, S::Moyu, 1, false, true, S::Wrok},
        {WaiterAntType::ClearDust, S::Wrok, 1, false, false, S::Moyu},
        {WaiterAntType::AutoPublicity, S::Wrok, 1, false, false, S::Wrok},
        {WaiterAntType::AutoPublicity, S::Moyu, 2, false, false, S::Wrok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(c.kind) << " from "
                                          << static_cast<int>(c.from) << " status " << c.status << " working "
                                          << c.working << " work " << c.work);
        // Gold and dust are set together so one flag serves collectors and sweepers. Writing zero
        // also clears what the row before left behind.
        room->CurGoldNum = c.work ? 2 : 0;
        room->CurDustNum = c.work ? 2 : 0;
        // Status 0 keeps the waiter in Idle over the first frame; with 1 or 2 it could leave
        // before the row's own state is set.
        WaiterAntFsm* w = Spawn(c.kind, 0);
        ASSERT_NE(w, nullptr);
        Frame();
        ASSERT_EQ(State(w), static_cast<int>(S::Idle)) << "the template starts it in Idle";
        w->ChangeState(static_cast<int>(c.from));
        // Written after the state change, so that whatever entering the state sets, the step sees
        // the row's values.
        w->CurWaiterAntInfo->CurStatus = c.status;
        w->_IsWorking = c.working;
        Step();
        EXPECT_EQ(State(w), static_cast<int>(c.to));
        // Destroyed at once, so that this waiter cannot work on the room during the next row.
        TesselEngine::Object::DestroyImmediate(w->gameObject());
    }
}

TEST_F(WaiterAntTest, ACollectorTakesItsBagAndCollectsTheRoomsRentIntoTheBagsShakeWithoutMovingOffScreen) {
    // Another tab than the Main one is on show (the bottom menu shows the Main tab at start).
    GameGlobal::IntoUISceneType = UISceneType::Waiter;
    room->CurGoldNum = 3;
    WaiterAntFsm* w = Spawn(WaiterAntType::CollectMoney);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->Hat(), nullptr) << "the collector's hat on its head";
    EXPECT_EQ(w->Hat()->transform()->parent()->gameObject()->name(), "Head_M");
    EXPECT_EQ(w->Hat()->name(), "WaiterAnt_Head_1(Clone)");
    Frame();
    Step();
    EXPECT_EQ(State(w), static_cast<int>(WaiterAntStateId::Wrok));
    EXPECT_EQ(Pose(w), 4) << "taking the tool";
    EXPECT_FALSE(w->ToolOf(WaiterAntType::CollectMoney)->activeSelf());
    // The extra 0.05 s is three frames at 60 a second, enough to be just past the end of the tool
    // animation.
    Run(w->_GetToolAnimTime + 0.05f);
    EXPECT_TRUE(w->ToolOf(WaiterAntType::CollectMoney, 0)->activeSelf());
    EXPECT_TRUE(w->ToolOf(WaiterAntType::CollectMoney, 1)->activeSelf());
    EXPECT_TRUE(w->_IsWorking);
    EXPECT_EQ(Pose(w), 2);
    // The action began within the last 0.05 s, so it is now 2.0 to 2.05 s old, short of 2.15. The
    // next 0.3 s takes it to at least 2.3 s, past the moment of collection.
    Run(2.0f);
    EXPECT_EQ(room->CurGoldNum, 3) << "not before 2.15 s into the action";
    Run(0.3f);
    EXPECT_EQ(room->CurGoldNum, 0);
    EXPECT_NEAR(glm::length(w->transform()->position() - Home()), 0.0f, 1e-3f)
        << "the branch is not on screen: it collects from where it stands";
    // Nothing more to do once the action ends: it wanders off.
    ASSERT_TRUE(StepUntil([&] { return State(w) == static_cast<int>(WaiterAntStateId::Moyu); }, 2.0f));
    EXPECT_EQ(Pose(w), 1);
    Run(2.0f);
    EXPECT_GT(glm::length(w->transform()->position() - Home()), 0.5f) << "walking the road of its last room";
}

TEST_F(WaiterAntTest, OnScreenACollectorJumpsToItsRoomsRoadBeforeCollecting) {
    // The Main tab is what puts the branch on screen; under another tab the collector would stay
    // at its start point.
    GameGlobal::IntoUISceneType = UISceneType::Main;
    room->CurGoldNum = 1;
    WaiterAntFsm* w = Spawn(WaiterAntType::CollectMoney);
    Frame();
    ASSERT_TRUE(StepUntil([&] { return w->_IsWorking; }, 3.0f));
    TesselEngine::BezierPath* road = Mm()->GetPathCreator(1, 1);
    ASSERT_NE(road, nullptr);
    const float len = road->length();
    // The road takes a fraction of its length, so this is the point 0.7 units before its end: on a
    // road 7 units long, 6.3 / 7 = 0.9.
    EXPECT_NEAR(glm::length(w->transform()->position() - road->GetPointAtTime((len - 0.7f) / len)), 0.0f, 1e-3f);
}

TEST_F(WaiterAntTest, ASweeperClearsADustHeapAtTheStartOfEachSweep) {
    // Two heaps need two sweeps, which shows that one sweep takes one heap and not the whole
    // count.
    room->CurDustNum = 2;
    WaiterAntFsm* w = Spawn(WaiterAntType::ClearDust);
    Frame();
    Run(w->_GetToolAnimTime + 0.05f);
    EXPECT_TRUE(w->ToolOf(WaiterAntType::ClearDust)->activeSelf());
    EXPECT_EQ(room->CurDustNum, 1) << "the first heap goes as the sweep starts";
    Run(w->_WorkSBAnimTime + 0.2f);
    EXPECT_EQ(room->CurDustNum, 0);
    ASSERT_TRUE(StepUntil([&] { return State(w) == static_cast<int>(WaiterAntStateId::Moyu); }, 3.0f));
}

TEST_F(WaiterAntTest, APublicistCallsACustomerOncePerShoutAndNeverWanders) {
    WaiterAntFsm* w = Spawn(WaiterAntType::AutoPublicity);
    ASSERT_NE(w->Hat(), nullptr);
    EXPECT_EQ(w->Hat()->name(), "WaiterAnt_Head_3(Clone)") << "the publicist's own hat";
    Frame();
    // Ten seconds falls between the fourth shout at 8.5 s and a fifth at 11 s, so small timing
    // shifts do not change the count of four.
    Run(10.0f);
    // Tool after 1 s, then a shout every 2.5 s: at 1, 3.5, 6 and 8.5 s.
    EXPECT_EQ(publicity->seen, (std::vector<std::pair<int, int>>(4, {1, 1})));
    EXPECT_TRUE(w->ToolOf(WaiterAntType::AutoPublicity)->activeSelf());
    EXPECT_EQ(State(w), static_cast<int>(WaiterAntStateId::Wrok));
    // A publicist works from a place of its own, apart from the start point the collector uses.
    EXPECT_NEAR(glm::length(w->transform()->position() - Mm()->GetZhaodaiAntStartPos(1)->position()), 0.0f, 1e-3f);
}

TEST_F(WaiterAntTest, AWaiterRestsOnItsPeriodAfterItsActionWithTheBarCountingDown) {
    room->CurGoldNum = 1;
    WaiterAntFsm* w = Spawn(WaiterAntType::CollectMoney);
    Frame();
    ASSERT_TRUE(StepUntil([&] { return w->_IsWorking; }, 3.0f));
    // The switch to rest has to land in the middle of the action. With the 0.5 s run below, the
    // action is about 1.5 s old at the check, still before the collection at 2.15 s.
    Run(1.0f);
    // The ant manager's switch: rest for 20 s.
    w->CurWaiterAntInfo->CurStatus = 2;
    w->CurWaiterAntInfo->EffectEndTime = GameNow() + 20;
    Run(0.5f);
    EXPECT_EQ(State(w), static_cast<int>(WaiterAntStateId::Wrok)) << "the started collection finishes first";
    ASSERT_TRUE(StepUntil([&] { return State(w) == static_cast<int>(WaiterAntStateId::Rest); }, 3.0f));
    // An empty room proves the action ran through to its collection and was not cut short by the
    // rest.
    EXPECT_EQ(room->CurGoldNum, 0);
    EXPECT_EQ(Pose(w), 3);
    EXPECT_FALSE(w->ToolOf(WaiterAntType::CollectMoney)->activeSelf()) << "the bag is put away";
    EXPECT_FALSE(w->_HaveTool);
    EXPECT_TRUE(w->RestAnimGo()->activeSelf());
    ASSERT_TRUE(w->RestTimeGo()->activeSelf());
    ASSERT_NE(w->RestMaterial(), nullptr);
    const float start = w->RestMaterial()->GetFloat("_Progress");
    EXPECT_GT(start, 0.9f);
    EXPECT_LT(w->transform()->forward().x, -0.99f) << "turned to face left";
    Run(9.0f);
    // Nine of 20 seconds drain 9 / 20 = 0.45 of the bar, so from 1.0 it would read about 0.55,
    // within 0.1 of half the starting value.
    EXPECT_NEAR(w->RestMaterial()->GetFloat("_Progress"), start * 0.5f, 0.1f);
    // Back to work when the period ends.
    w->CurWaiterAntInfo->CurStatus = 1;
    Step();
    EXPECT_EQ(State(w), static_cast<int>(WaiterAntStateId::Wrok));
    EXPECT_FALSE(w->RestAnimGo()->activeSelf());
    EXPECT_FALSE(w->RestTimeGo()->activeSelf());
    // Resting cleared the tool flag, so work begins with the tool animation again instead of going
    // straight to collecting.
    EXPECT_EQ(Pose(w), 4) << "it takes its tool again";
}

TEST_F(WaiterAntTest, ANewWaiterAppearsAtItsBirthPointOnlyAfterTheCameraAndTheEffect) {
    WaiterAntFsm* w = Spawn(WaiterAntType::ClearDust, 0, true);
    Frame();
    EXPECT_EQ(State(w), static_cast<int>(WaiterAntStateId::Idle));
    EXPECT_TRUE(w->Anim()->GetBool("zhaoshou"));
    // Until its entrance the new waiter is parked far below the map, where it cannot be seen.
    EXPECT_FLOAT_EQ(w->transform()->position().y, -1000.0f);
    Run(1.2f);
    EXPECT_FLOAT_EQ(w->transform()->position().y, -1000.0f) << "camera 0.5 s, then the effect for 1 s";
    // This brings the total to 1.7 s, past the 1.5 s that the camera and the effect take together.
    Run(0.5f);
    EXPECT_NEAR(glm::length(w->transform()->position() - Mm()->GetWaiterAntBirthPos(1)->position()), 0.0f, 1e-3f);
    EXPECT_EQ(State(w), static_cast<int>(WaiterAntStateId::Idle)) << "not cycled while new";
}

TEST_F(WaiterAntTest, AWanderingWaiterWithNoOpenRoomStandsStill) {
    // This is the one open room, so taking it out of service leaves no road to wander along.
    room->HouseStatus = UserHouseStatus::UHS_Building;
    WaiterAntFsm* w = Spawn(WaiterAntType::ClearDust);
    Frame();
    ASSERT_TRUE(StepUntil([&] { return State(w) == static_cast<int>(WaiterAntStateId::Moyu); }, 3.0f));
    const TesselEngine::Vector3 at = w->transform()->position();
    Run(5.0f);
    // Compared exactly, without a tolerance, so even a slight drift over the five seconds fails.
    EXPECT_EQ(w->transform()->position(), at);
}

TEST_F(WaiterAntTest, AWandererWalksToARoadsEndAndBackHome) {
    WaiterAntFsm* w = Spawn(WaiterAntType::ClearDust);
    Frame();
    ASSERT_TRUE(StepUntil([&] { return State(w) == static_cast<int>(WaiterAntStateId::Moyu); }, 3.0f));
    TesselEngine::BezierPath* road = Mm()->GetPathCreator(1, 1);
    ASSERT_NE(road, nullptr);
    const TesselEngine::Vector3 end = road->GetPointAtTime(1.0f);
    // The far end has to be reached first. Waiting for home alone could pass at once, before the
    // waiter had walked anywhere.
    ASSERT_TRUE(StepUntil([&] { return glm::length(w->transform()->position() - end) < 0.05f; }, 120.0f))
        << "along the road of the one open room";
    ASSERT_TRUE(StepUntil([&] { return glm::length(w->transform()->position() - Home()) < 0.05f; }, 120.0f))
        << "and back";
}

}  // namespace
}  // namespace visitors_test
