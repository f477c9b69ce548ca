// The customer machine on its own: its transition table (each state's triggers in order, with
// the flags that make them hold), the routes of its Move state, the wait's special idle, the
// rent's props and fishing, and the wealthy taps.
#include "CustomerTestSupport.h"
#include "ants/fsm/FSMTriggerRegistry.h"
#include "engine/anim/Animation.h"
#include "core/res/GameObjectPool.h"
#include "engine/loop/Input.h"
#include "engine/object/Object.h"
#include "engine/world/Camera.h"
#include "rooms/customers/AnimalMoveState.h"
#include "rooms/customers/AnimalStates.h"

namespace customer_test {
namespace {

using D = GameMessageDefine;
using NQ::Core::Num::IdleNum;
using TesselEngine::Vector3;
using AI::AnimalMoveState;
using AI::AnimalRentState;
using S = AnimalStateId;

// Customers here come straight from Make rather than from the spawn pass and the waiting line, so
// each test gives its customer its places, flags and rooms by hand. Steps are mostly 0.02 s, which
// keeps the delays and time limits below countable in steps.
class AnimalFsmTest : public CustomerSceneTest {
protected:
    // A customer of a kind made from its template and started (in its default state, Idle).
    AnimalFsm* Make(int kind = 1, Vector3 start = Vector3(10, 0, 0)) {
        // The kind number picks the pooled template by name, so kind 5 asks for Animal_5. The
        // check is an EXPECT because an ASSERT cannot be used in a function that returns a value;
        // a failed fetch therefore comes back as null.
        TesselEngine::GameObject* go = GameObjectPool::Instance()->GetGo("Prefab/Animal", "Animal_" + std::to_string(kind));
        EXPECT_NE(go, nullptr);
        if (!go) return nullptr;
        AnimalFsm* fsm = go->GetComponent<AnimalFsm>();
        // Wait is handed in as the state to begin with, yet the machine still starts in Idle, as
        // the table test asserts. The point at x = -10 is the leave point that a customer walks to
        // once its rent is over.
        fsm->InitAnimal(1, 1, kind, kind, S::Wait, start, Vector3(-10, 0, 0), 1.5f);
        // One frame lets the new object start its machine before a test touches its state.
        Frame(0.02f);
        return fsm;
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) engine->Step(0.02f);
    }
    static int State(const AnimalFsm* a) { return a->CurStateId; }
};

// Each row: the state the machine is put in, the flags set, and where one test of the state's
// triggers leads.
TEST_F(AnimalFsmTest, TheTransitionTable) {
    StartScene();
    struct Row {
        const char* name;
        S from;
        bool updatePos, rentSucc, rentBegin, rentOver;
        const char* at;  // "wait", "leave", "seat" or ""
        S to;
    };
    // Rows with several flags set fix the order of the triggers: Idle with a new place, a room and
    // the reload mark all set must go to Move, so the place is tested before the rent. Rows that
    // end where they began show that a single flag or a place alone is not enough.
    const Row rows[] = {
        {"idle told its place", S::Idle, true, false, false, false, "", S::Move},
        {"idle reloaded as renting", S::Idle, false, true, true, false, "", S::Rent},
        {"idle: the place wins over the rent", S::Idle, true, true, true, false, "", S::Move},
        {"idle given nothing", S::Idle, false, false, false, false, "", S::Idle},
        {"idle given a room without the reload mark", S::Idle, false, true, false, false, "", S::Idle},
        {"wait: the line moves up", S::Wait, true, false, false, false, "", S::Move},
        {"wait: given a room", S::Wait, false, true, false, false, "", S::Move},
        {"wait: reloaded as renting", S::Wait, false, true, true, false, "", S::Rent},
        {"wait: nothing", S::Wait, false, false, false, false, "wait", S::Wait},
        {"move: at the waiting spot", S::Move, false, false, false, false, "wait", S::Wait},
        {"move: at the spot but given a room", S::Move, false, true, false, false, "wait", S::Move},
        {"move: at the leave point, rent over", S::Move, false, true, false, true, "leave", S::Leave},
        {"move: at the leave point, still renting", S::Move, false, true, false, false, "leave", S::Move},
        {"move: at the seat", S::Move, false, true, false, false, "seat", S::Rent},
        {"move: at the seat on the way out", S::Move, false, true, false, true, "seat", S::Move},
        {"rent: over", S::Rent, false, true, false, true, "seat", S::Move},
        {"rent: going on", S::Rent, false, true, false, false, "seat", S::Rent},
        {"leave: stays", S::Leave, true, true, true, true, "leave", S::Leave},
    };
    // One customer serves all the rows, so each pass has to put back its places, flags and state
    // before testing.
    AnimalFsm* a = Make();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(State(a), static_cast<int>(S::Idle));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The three places are kept apart, at x = 1, 2 and 3, so that standing on one never counts
        // as arriving at another. A row without a place stands at (9, 9), away from all of them.
        a->_WaitPos = Vector3(1, 0, 0);
        a->_LevelTargetPos = Vector3(2, 0, 0);
        a->_AnimPos = Vector3(3, 0, 0);
        a->SetPosition(std::string(r.at) == "wait"    ? a->_WaitPos
                       : std::string(r.at) == "leave" ? a->_LevelTargetPos
                       : std::string(r.at) == "seat"  ? a->_AnimPos
                                                      : Vector3(9, 9, 0));
        // The flags are cleared before the state is changed, so that entering it does not see what
        // the previous row left behind.
        a->_IsUpdatePos = false;
        a->_IsRentSucc = false;
        a->_IsRentBegin = false;
        a->_IsRenOver = false;
        a->ChangeState(static_cast<int>(r.from));
        if (State(a) != static_cast<int>(r.from)) {  // ChangeState ignores the current id
            a->ChangeState(static_cast<int>(r.from == S::Idle ? S::Leave : S::Idle));
            a->ChangeState(static_cast<int>(r.from));
        }
        ASSERT_EQ(State(a), static_cast<int>(r.from));
        // The row's flags go in only after the state has been entered, so the check below sees
        // exactly these values whatever the entry did.
        a->_IsUpdatePos = r.updatePos;
        a->_IsRentSucc = r.rentSucc;
        a->_IsRentBegin = r.rentBegin;
        a->_IsRenOver = r.rentOver;
        // Reason is called directly instead of stepping the engine, which gives one pass over the
        // triggers with no frame of walking in between that could move the customer off its place.
        a->CurState()->Reason(*a);
        EXPECT_EQ(State(a), static_cast<int>(r.to));
    }
    // RentFail is in no state's map; every trigger class is known by its name.
    for (const auto& s : a->States())
        EXPECT_EQ(s->ChangeMap().count("RentFail"), 0u);
    // Triggers are looked up by string, so the names must match the registered spelling letter for
    // letter, "RentSucess" included.
    for (const char* n : {"RentFail", "UpdateWaitPos", "RentSucess", "RentBegin", "ArrivedWaitPos",
                          "ArrivedLeavePos", "ArrivedHousePos", "RentOver"})
        EXPECT_TRUE(AI::FSMTriggerRegistry::IsRegistered(n)) << n;
}

TEST_F(AnimalFsmTest, TheLineRipplesFromItsHeadAndANewSpotTurnsAWalkerAround) {
    StartScene();
    AnimalFsm* head = Make(1, Vector3(0, 0, 0));
    AnimalFsm* fourth = Make(1, Vector3(10, 0, 0));
    // The second argument is the place in the line counted from 0, and it sets the delay before
    // walking: none for place 0, 0.9 s for place 3.
    head->UpdateWaitPos(Vector3(-3, 0, 0), 0);
    fourth->UpdateWaitPos(Vector3(7, 0, 0), 3);
    Step(2);
    EXPECT_LT(head->Position().x, 0.0f) << "the head starts at once";
    Step(40);  // 0.84 s
    EXPECT_FLOAT_EQ(fourth->Position().x, 10.0f) << "the fourth waits 0.9 s";
    // This brings the total to 52 steps, or 1.04 s, so the start of the fourth customer is pinned
    // between 0.84 s and 1.04 s.
    Step(10);
    EXPECT_LT(fourth->Position().x, 10.0f);
    // A new spot while walking: it turns from where it stands without stopping.
    const float x = head->Position().x;
    // The head was walking left towards -3 and is now sent right to 5, so an x above the one just
    // noted can only come from turning round.
    head->UpdateWaitPos(Vector3(5, 0, 0), 0);
    Step(2);
    EXPECT_GT(head->Position().x, x);
    EXPECT_EQ(State(head), static_cast<int>(S::Move));
    ASSERT_TRUE(StepUntil([&] { return State(head) == static_cast<int>(S::Wait); }, 10.0f, 0.02f));
    EXPECT_TRUE(head->IsAt(Vector3(5, 0, 0)));
    // Wait may be entered a little before the customer counts as ready for a room, hence the short
    // grace time. The result is ignored because the next line checks the flag itself.
    StepUntil([&] { return head->IsCanRent; }, 0.1f, 0.02f);
    EXPECT_TRUE(head->IsCanRent);
    // Standing exactly on its new spot: Wait, Move, Wait within two steps.
    head->UpdateWaitPos(Vector3(5, 0, 0), 0);
    // A new spot leads through Move even when there is no distance to cover. The customer stops
    // being rentable for that step, and arrival is noticed on the next one.
    Step(1);
    EXPECT_EQ(State(head), static_cast<int>(S::Move));
    EXPECT_FALSE(head->IsCanRent);
    Step(1);
    EXPECT_EQ(State(head), static_cast<int>(S::Wait));
}

TEST_F(AnimalFsmTest, GoingInWalksToThePathGlidesToTheSeatAndRentsWithTheRoomsProps) {
    StartScene();
    AnimalFsm* a = Make(1, Vector3(15, 3, 0));
    // Being sent to the spot it already stands on brings the customer into Wait without a real
    // walk.
    a->UpdateWaitPos(Vector3(15, 3, 0), 0);
    ASSERT_TRUE(StepUntil([&] { return State(a) == static_cast<int>(S::Wait); }, 1.0f, 0.02f));
    TesselEngine::BezierPath* path = Mm()->GetAnimalPathCreator(1, 1);
    ASSERT_NE(path, nullptr);
    // The seat lies half a unit beyond the end of the path, so reaching the path's end is not yet
    // arriving and the last glide has to happen.
    const Vector3 seat = path->GetPointAtTime(1.0f) + Vector3(0.5f, 0, 0);
    // Earlier messages are dropped so that the counts of one below belong to this rent alone.
    rec->seen.clear();
    a->StartRent(1, HouseType::HouseType_KS, path, seat, TesselEngine::Quaternion(1, 0, 0, 0));
    Step(1);
    auto* move = dynamic_cast<AnimalMoveState*>(a->CurState());
    ASSERT_NE(move, nullptr);
    // The customer stands away from the path, so the first leg is a plain walk to it and the body
    // stays visible until the path begins.
    EXPECT_EQ(move->CurMoveWay(), AnimalMoveState::MoveWay::MoveToTarget);
    EXPECT_TRUE(a->_BodyTf->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return move->CurMoveWay() == AnimalMoveState::MoveWay::MoveFollowPath; }, 20.0f, 0.02f));
    EXPECT_FALSE(a->_BodyTf->activeSelf()) << "inside the rock only the icon shows";
    EXPECT_TRUE(a->_IconTf->activeSelf());
    // On the path it never leaves the path's ends, whatever the step.
    for (int i = 0; i < 20 && State(a) == static_cast<int>(S::Move); ++i) {
        // Half a second is 25 times the usual step, enough to overshoot the end of the path if the
        // distance travelled were not kept within its length.
        engine->Step(0.5f);
        if (move->CurMoveWay() == AnimalMoveState::MoveWay::MoveFollowPath) {
            EXPECT_GE(move->DistTravelled(), 0.0f);
            EXPECT_LE(move->DistTravelled(), path->length());
        }
    }
    ASSERT_TRUE(StepUntil([&] { return State(a) == static_cast<int>(S::Rent); }, 5.0f, 0.02f));
    EXPECT_TRUE(a->IsAt(seat));
    EXPECT_TRUE(a->_BodyTf->activeSelf());
    ASSERT_EQ(rec->Of(D::One_Animal_Rent_Start_House).size(), 1u);
    EXPECT_EQ(std::any_cast<int>(rec->Of(D::One_Animal_Rent_Start_House)[0].obj), 1);
    EXPECT_TRUE(a->_AnimalAnim->IsPlaying("Reading"));
    // The room type decides which props come out: these three appear for this type, while
    // "hulaquan" has to stay hidden.
    for (const char* prop : {"dr_joint3", "dr_shuben", "dr_shuben_C_Grp1"}) EXPECT_TRUE(a->Tool(prop)->activeSelf()) << prop;
    EXPECT_FALSE(a->Tool("hulaquan")->activeSelf());
    // Over: the props go, it glides out, runs the path back and walks to the leave point.
    a->RentOver();
    Step(1);
    EXPECT_EQ(State(a), static_cast<int>(S::Move));
    for (const char* prop : {"dr_joint3", "dr_shuben", "dr_shuben_C_Grp1"}) EXPECT_FALSE(a->Tool(prop)->activeSelf());
    // The limit is long because it covers the whole way out: the glide from the seat, the path in
    // reverse and the walk to the leave point.
    ASSERT_TRUE(StepUntil([&] { return State(a) == static_cast<int>(S::Leave); }, 40.0f, 0.02f));
    EXPECT_TRUE(a->IsAt(Vector3(-10, 0, 0)));
    ASSERT_EQ(rec->Of(D::One_Animal_Leave_Map).size(), 1u);
    // The leave message carries the customer's UUID, since a kind number could fit several
    // customers.
    EXPECT_EQ(std::any_cast<std::string>(rec->Of(D::One_Animal_Leave_Map)[0].obj), a->UUID);
}

TEST_F(AnimalFsmTest, FishingPlaysOncePerRentFiveToTenSecondsIn) {
    StartScene();
    AnimalFsm* a = Make(1, Vector3(3, 0, 0));
    a->InitAnimal(1, 1, 1, 1, S::Rent, Vector3(3, 0, 0), Vector3(-10, 0, 0), 1.5f);
    // There is no path because the customer already stands on the seat, so Rent has to be reached
    // within 0.1 s.
    a->StartRent(1, HouseType::HouseType_DY, nullptr, Vector3(3, 0, 0), TesselEngine::Quaternion(1, 0, 0, 0));
    ASSERT_TRUE(StepUntil([&] { return State(a) == static_cast<int>(S::Rent); }, 0.1f, 0.02f));
    auto* rent = dynamic_cast<AnimalRentState*>(a->CurState());
    ASSERT_NE(rent, nullptr);
    EXPECT_GE(rent->FishWait(), 5.0f);
    EXPECT_LE(rent->FishWait(), 10.0f);
    EXPECT_TRUE(a->Tool("DiaoYuGan")->activeSelf());
    EXPECT_TRUE(a->_AnimalAnim->IsPlaying("FishIdle"));
    // The wait can be up to 10 s, so 10.5 s covers the longest one with half a second to spare.
    ASSERT_TRUE(StepUntil([&] { return rent->IsFishing(); }, 10.5f, 0.02f));
    EXPECT_TRUE(a->_AnimalAnim->IsPlaying("Fishing"));
    // The customer and its rod have separate animations, and both must switch to fishing together.
    EXPECT_TRUE(a->_DiaoYuAnim->IsPlaying("Fishing"));
    ASSERT_TRUE(StepUntil([&] { return rent->IsFishOver(); }, 3.0f, 0.02f));
    EXPECT_TRUE(a->_AnimalAnim->IsPlaying("FishIdle"));
    // The condition never holds, so this simply lets 15 s pass, longer than the longest wait
    // before a cast.
    StepUntil([] { return false; }, 15.0f, 0.02f);
    EXPECT_FALSE(rent->IsFishing()) << "once per rent";
}

TEST_F(AnimalFsmTest, WealthyTapsPayGoldOrEveryNthTapADiamond) {
    // The diamond kind pays every third tap.
    std::ifstream in(std::filesystem::path(TW_ASSETS_DIR) / "GameData/AnimalBaseInfos_1.json");
    json table = json::parse(in);
    for (json& row : table["AnimalBaseInfo_List"])
        if (row["AnimId"] == 6) row["ClickGiveMoneyRate"] = 3.0;
    // The changed table must be written before the scene starts, so that the customers are made
    // from the new rate.
    WriteTable("AnimalBaseInfos_1", table);
    StartScene();
    Frames(2);
    BuildRoom(1, 1);

    AnimalFsm* gold = Make(5);
    ASSERT_TRUE(gold->_IsWealthy);
    // A tap is worth half the rent of all the rooms together, which is why a room is built first:
    // without one there would be no rent to take half of.
    const IdleNum perTap = Houses()->GetAllHouseRentGold() * 0.5f;
    EXPECT_EQ(gold->OnceGiveMoney, perTap);
    // This copies the amount rather than keeping the pointer, so it stays the old value while the
    // taps change the record.
    const IdleNum before = *Res()->Gold;
    gold->TakeWealthyTap(Vector3(0.0f));
    EXPECT_EQ(*Res()->Gold, before + perTap);
    EXPECT_EQ(rec->Of(D::Update_User_Res_Gold).size(), 1u);
    gold->_IsCanClickGetMoney = false;  // inside the rock
    gold->TakeWealthyTap(Vector3(0.0f));
    EXPECT_EQ(*Res()->Gold, before + perTap);

    AnimalFsm* diamond = Make(6);
    ASSERT_EQ(diamond->OnceDiamondClickNum, 3);
    const int diamonds = Res()->Diamond;
    // The taps that paid are recorded as well as the total, because three diamonds in nine taps
    // would also result from paying at taps 1, 4 and 7.
    std::vector<int> paidAt;
    for (int tap = 1; tap <= 9; ++tap) {
        const int had = Res()->Diamond;
        diamond->TakeWealthyTap(Vector3(0.0f));
        if (Res()->Diamond > had) paidAt.push_back(tap);
    }
    EXPECT_EQ(paidAt, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(Res()->Diamond, diamonds + 3);
    // The count runs on through the payments instead of starting again after each one.
    EXPECT_EQ(diamond->_wealthyClickNum, 9);

    // An ordinary customer never shows the badge, even after moves.
    AnimalFsm* plain = Make(1);
    EXPECT_FALSE(plain->_WealthTf->activeSelf());
    // Asking for the badge has no effect on a kind that is not wealthy, so callers may ask for it
    // on any customer.
    plain->SetWealthIconVisiable(true);
    EXPECT_FALSE(plain->_WealthTf->activeSelf());
}

// A click on a wealthy customer in the map pays that customer's gold; a click beside it nothing.
TEST_F(AnimalFsmTest, AClickOnAWealthyCustomerPaysIt) {
    StartScene();
    Frames(2);
    BuildRoom(1, 1);
    // The opened room's camera move is over before the taps.
    Frames(180);
    TesselEngine::Camera* cam = TesselEngine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const Vector3 view = cam->transform()->position();
    // The customer is placed at the centre of the camera's view so that the click falls on the
    // screen. The position has to be read after the camera has come to rest, and the second
    // customer stands 4 units to the side, clear of the click.
    AnimalFsm* fox = Make(5, Vector3(view.x, view.y, 0.0f));
    AnimalFsm* other = Make(5, Vector3(view.x + 4.0f, view.y, 0.0f));
    Frames(2);
    const IdleNum before = *Res()->Gold;
    auto click = [&](const Vector3& world) {
        const Vector3 p = cam->WorldToScreenPoint(world);
        TesselEngine::Input::InjectMouseMove({p.x, p.y});
        // Press and release are given a frame each, so the game sees the button go down and then
        // up.
        TesselEngine::Input::InjectMouseButton(0, true);
        Frame();
        TesselEngine::Input::InjectMouseButton(0, false);
        Frame();
    };
    click(fox->Position() + Vector3(0.0f, 0.2f, 0.0f));
    EXPECT_EQ(fox->_wealthyClickNum, 1);
    EXPECT_EQ(other->_wealthyClickNum, 0) << "a tap rewards only the customer tapped";
    // Both customers are wealthy, so a gain of exactly one payment also shows that the second one
    // was not paid.
    EXPECT_EQ(*Res()->Gold, before + fox->OnceGiveMoney);
    click(fox->Position() + Vector3(2.0f, 3.0f, 0.0f));
    EXPECT_EQ(fox->_wealthyClickNum, 1);
}

// A finger pays as the mouse does (the first touch, as the rooms read taps), and a player's record
// that has lost its gold is paid from zero rather than read through nothing.
TEST_F(AnimalFsmTest, AFingerOnAWealthyCustomerPaysItToo) {
    StartScene();
    Frames(2);
    BuildRoom(1, 1);
    Frames(180);
    TesselEngine::Camera* cam = TesselEngine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const Vector3 view = cam->transform()->position();
    AnimalFsm* fox = Make(5, Vector3(view.x, view.y, 0.0f));
    Frames(2);
    auto touch = [&](const Vector3& world) {
        const Vector3 p = cam->WorldToScreenPoint(world);
        // The finger's id is 7 rather than 0, so the tap has to be found as the first touch
        // present and not by an id of 0.
        TesselEngine::Input::InjectTouch(7, TesselEngine::TouchPhase::Began, {p.x, p.y});
        Frame();
        TesselEngine::Input::InjectTouch(7, TesselEngine::TouchPhase::Ended, {p.x, p.y});
        Frame();
    };
    struct Case {
        const char* name;
        bool goldMissing;
    };
    const Case cases[] = {{"with gold", false}, {"a record without its gold", true}};
    int taps = 0;
    // Both cases tap the same customer, so its click count carries over: 1 after the first case
    // and 2 after the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.goldMissing) Res()->Gold.reset();
        const IdleNum before = Res()->Gold ? *Res()->Gold : IdleNum::zero;
        touch(fox->Position() + Vector3(0.0f, 0.2f, 0.0f));
        EXPECT_EQ(fox->_wealthyClickNum, ++taps);
        // In the second case the gold was removed, so the tap itself has to create it again, and
        // the total then equals one payment.
        ASSERT_NE(Res()->Gold, nullptr);
        EXPECT_EQ(*Res()->Gold, before + fox->OnceGiveMoney);
    }
    // A finger beside it pays nothing.
    touch(fox->Position() + Vector3(2.0f, 3.0f, 0.0f));
    EXPECT_EQ(fox->_wealthyClickNum, taps);
}

TEST_F(AnimalFsmTest, ADiamondKindWithoutTapsPerDiamondPaysNothing) {
    std::ifstream in(std::filesystem::path(TW_ASSETS_DIR) / "GameData/AnimalBaseInfos_1.json");
    json table = json::parse(in);
    for (json& row : table["AnimalBaseInfo_List"])
        if (row["AnimId"] == 6) row["ClickGiveMoneyRate"] = 0.0;
    // A rate of 0 leaves no number of taps to count up to, so it has to mean that no diamond is
    // ever paid.
    WriteTable("AnimalBaseInfos_1", table);
    StartScene();
    AnimalFsm* diamond = Make(6);
    const int diamonds = Res()->Diamond;
    // Five taps would have earned a diamond at the rate of three used above, so an unchanged total
    // comes from the zero rate and not from too few taps.
    for (int tap = 0; tap < 5; ++tap) diamond->TakeWealthyTap(Vector3(0.0f));
    EXPECT_EQ(Res()->Diamond, diamonds);
}

}  // namespace
}  // namespace customer_test
