// An opened room's rent: what an ended rent pays into the room (less 7 % per heap of dust, the
// customer kind's rent untouched, doubled once under either kind of double profits), the coins
// and diamonds it drops, their collection by a tap or the auto collect into the player's gold and
// diamonds, the coins laid out again after a restart, and the twice-daily diamond period.
#include "RoomsTestSupport.h"
#include "data/records/UserHouseUpgradeInfo.h"
#include "engine/loop/Input.h"
#include "engine/object/Transform.h"
#include "engine/ui/TextMesh.h"
#include "engine/world/Camera.h"

namespace rooms_test {
namespace {

// Runs rents through a live game scene and follows the same money from the room's accumulators,
// through the coins its control shows, to the player's balance. EndRent plays the customers' side:
// RoomRent::AddRent fills the accumulators, then the posted messages make the HouseCtrl drop a
// coin and perhaps a diamond. CollectRentGold, called directly or set off by a tap, empties room
// and accumulators into the balance. Tests write to the game's own records to set up a case and
// read the outcome from them. A control is looked up again after Restart, because the scene is
// loaded anew.
class HouseRent : public RoomsSceneTest {
protected:
    // An accumulator pointer may be null when nothing was paid into it; that reads as zero, so
    // tests need not tell the two apart.
    static IdleNum Acc(const std::shared_ptr<IdleNum>& p) { return p ? *p : IdleNum::zero; }
    // What a collection owes in gold: the room's and the kind's parts, each kept in a plain and a
    // doubled accumulator.
    static IdleNum Sum(const UserHouseInfo& r) {
        return Acc(r.AccRentGold) + Acc(r.AccAnimalRentGold) + Acc(r.AccDoubleRentGold) +
               Acc(r.AccAnimalDoubleRentGold);
    }
};

TEST_F(HouseRent, TheRoomPartLosesSevenPercentPerHeapAndTheKindsRentNone) {
    OpenRoomsAndRestart(1);
    UserHouseInfo* r = Room(1, 1);
    const IdleNum rent = r->RealCurRentGold();
    ASSERT_GT(rent, IdleNum::zero);
    const IdleNum kind(5, 0);
    for (int dust = 0; dust <= 4; ++dust) {
        SCOPED_TRACE(dust);
        r->CurDustNum = dust;
        // Fresh accumulators each round, as AddRent adds to what is there and the checks below
        // expect this one payment alone.
        r->AccRentGold = std::make_shared<IdleNum>();
        r->AccAnimalRentGold = std::make_shared<IdleNum>();
        const RoomRent::Paid paid = RoomRent::AddRent(*r, kind, false);
        // Three heaps leave 1 - 21/100 = 0.79 of the rent, four leave 0.72. The loss is linear in
        // the heaps, not compounded.
        EXPECT_EQ(paid.roomRent, rent * (1.0f - static_cast<float>(dust * 7) / 100.0f));
        EXPECT_EQ(*r->AccRentGold, paid.roomRent);
        EXPECT_EQ(*r->AccAnimalRentGold, kind);
        EXPECT_EQ(Acc(r->AccDoubleRentGold), IdleNum::zero);
    }
}

TEST_F(HouseRent, EitherDoubleProfitsDoublesBothPartsOnceIntoTheDoubleAccumulators) {
    OpenRoomsAndRestart(1);
    UserHouseInfo* r = Room(1, 1);
    // The expected amounts below carry no dust factor, so this test relies on the freshly opened
    // room having no heaps.
    const IdleNum rent = r->RealCurRentGold();
    const IdleNum kind(5, 0);
    auto shop = StoreOf<UserShopBuyData>().GetInfo(-1);
    struct Case {
        bool timed, permanent, doubled;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.timed) + std::to_string(c.permanent));
        // The timed kind is switched per branch in the time record, the permanent one in the
        // player's shop record. Both are set in every round, so nothing carries over from the
        // round before.
        SetDoubleProfits(1, c.timed);
        shop->IsDobleIcome = c.permanent;
        r->AccRentGold = std::make_shared<IdleNum>();
        r->AccAnimalRentGold = std::make_shared<IdleNum>();
        r->AccDoubleRentGold = std::make_shared<IdleNum>();
        r->AccAnimalDoubleRentGold = std::make_shared<IdleNum>();
        EXPECT_EQ(RoomRent::IsDoubleProfits(1, 1), c.doubled);
        const RoomRent::Paid paid = RoomRent::AddRent(*r, kind, RoomRent::IsDoubleProfits(1, 1));
        // Twice, never four times.
        EXPECT_EQ(paid.roomRent, c.doubled ? rent * 2.0f : rent);
        EXPECT_EQ(paid.kindRent, c.doubled ? kind * 2.0f : kind);
        // A payment goes wholly into one pair of accumulators. The pair not chosen has to stay at
        // zero, or the collection would pay the rent a second time.
        EXPECT_EQ(Acc(c.doubled ? r->AccDoubleRentGold : r->AccRentGold), paid.roomRent);
        EXPECT_EQ(Acc(c.doubled ? r->AccAnimalDoubleRentGold : r->AccAnimalRentGold), paid.kindRent);
        EXPECT_EQ(Acc(c.doubled ? r->AccRentGold : r->AccDoubleRentGold), IdleNum::zero);
    }
}

TEST_F(HouseRent, EndedRentsDropCoinsAndDiamondsThatATapCollectsIntoTheCurrencies) {
    OpenRoomsAndRestart(1);
    HouseCtrl* c = Ctrl(1, 1);
    ASSERT_NE(c, nullptr);
    const IdleNum kind(5, 0);
    IdleNum owed;
    // Three rents with a diamond on the second only, so the coin and diamond counts differ and
    // cannot be mixed up unnoticed.
    for (bool diamond : {false, true, false}) {
        const RoomRent::Paid paid = EndRent(1, 1, kind, diamond);
        // Adds up what AddRent reports as paid, so the sum owed already includes any dust loss or
        // doubling.
        owed = owed + paid.roomRent + paid.kindRent;
    }
    const UserHouseInfo* r = Room(1, 1);
    EXPECT_EQ(r->CurGoldNum, 3);
    EXPECT_EQ(r->CurDaimondNum, 1);
    EXPECT_EQ(r->CurSpawneDaimondCount, 1);
    EXPECT_EQ(c->RentGoldCount(), 3u);
    EXPECT_EQ(c->RentDiamondCount(), 1u);
    EXPECT_TRUE(c->IsHaveRentGold());
    // The coins fly out of the seat for a second and settle around the rent panel.
    RentGold* coin = c->RentGolds().back();
    EXPECT_TRUE(coin->IsPlayAnim);
    // 70 frames outlast the one-second flight, so the coin is at rest when its place is measured.
    Frames(70);
    EXPECT_FALSE(coin->IsPlayAnim);
    const TesselEngine::Vector3 panel = c->gameObject()->FindChild("HouseInfo/RentInfo")->transform()->position();
    // Compared in x and y only, since the depth differs. The coin may rest up to 1 unit from the
    // panel; the extra 0.0001 allows for float rounding.
    EXPECT_LE(glm::distance(glm::vec2(coin->transform()->position()), glm::vec2(panel)), 1.0001f);
    EXPECT_EQ(coin->BranchId, 1);
    EXPECT_EQ(coin->HouseId, 1);

    // A tap on any coin collects everything, once.
    TesselEngine::Camera* cam = TesselEngine::Camera::main();
    ASSERT_NE(cam, nullptr);
    // The camera is centred on the panel so that the coin is on screen. Its depth is kept, and the
    // tap point is worked out only after this move, as it depends on the camera.
    cam->transform()->SetPosition({panel.x, panel.y, cam->transform()->position().z});
    cam->SetOrthographicSize(8.0f);
    Frame();
    const IdleNum before = Gold();
    const int diamondsBefore = Res().Diamond;
    // Drops what was recorded while the rents ended, so the checks below see only what the tap
    // caused.
    rooms->Clear();
    events.clear();
    const TesselEngine::Vector3 s = cam->WorldToScreenPoint(coin->transform()->position());
    TesselEngine::Input::InjectMouseMove({s.x, s.y});
    // Press and release get a frame each, so that the game sees the button down before it goes up.
    TesselEngine::Input::InjectMouseButton(0, true);
    Frame();
    TesselEngine::Input::InjectMouseButton(0, false);
    Frame();
    EXPECT_EQ(Gold(), before + owed);
    EXPECT_EQ(Res().Diamond, diamondsBefore + 1);
    EXPECT_EQ(r->CurGoldNum, 0);
    EXPECT_EQ(r->CurDaimondNum, 0);
    EXPECT_EQ(Sum(*r), IdleNum::zero);
    EXPECT_EQ(c->RentGoldCount(), 0u);
    EXPECT_EQ(c->RentDiamondCount(), 0u);
    // The shown branch: the counters fly from the room.
    EXPECT_EQ(rooms->Flags(D::Update_User_Res_Gold), std::vector<bool>{true});
    EXPECT_EQ(rooms->Flags(D::Update_User_Res_Diamond), std::vector<bool>{true});
    ASSERT_EQ(rooms->Of(D::Update_User_Res_Diamond).size(), 1u);
    // The message carries one start position per collected diamond, here a single one.
    EXPECT_EQ(std::any_cast<std::vector<TesselEngine::Vector3>>(rooms->Of(D::Update_User_Res_Diamond)[0].obj).size(),
              1u);
    EXPECT_NE(std::find(events.begin(), events.end(), "Main_0_Coins_Cilck"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "DiaG_1_Mclick"), events.end());
    // Nothing is left to take.
    EXPECT_FALSE(c->CollectRentGold());
}

TEST_F(HouseRent, ASecondCollectionInTheSameFrameStartsNothingAndTheAutoCollectCountsRooms) {
    OpenRoomsAndRestart(2);
    EndRent(1, 1, IdleNum(3, 0));
    EndRent(1, 2, IdleNum(3, 0));
    HouseCtrl* c = Ctrl(1, 1);
    ASSERT_TRUE(c->CollectRentGold());
    // Must come before the next frame: the first collection holds the room as collecting until
    // then, and a repeat in between reports false.
    EXPECT_FALSE(c->CollectRentGold());
    EXPECT_TRUE(c->IsCollecting());
    Frame();
    EXPECT_FALSE(c->IsCollecting());
    // The auto collect: room 1 has nothing now, room 2 is taken.
    EXPECT_EQ(Mm()->CollectHouseRentGold(1, 5), 1);
    EXPECT_EQ(Room(1, 2)->CurGoldNum, 0);
}

TEST_F(HouseRent, ACollectionOnABranchNotShownPaysWithoutFlights) {
    StartScene();
    EndTutorial();
    OpenRoom(1, 1);
    Gm()->UnlockMapBranch(1, 2);
    OpenRoom(2, 7);
    Restart();
    rooms->Clear();
    // The recorder was cleared before this rent, so the single flags checked below also show that
    // ending a rent posts neither currency message itself.
    const RoomRent::Paid paid = EndRent(2, 7, IdleNum(2, 0), true);
    const IdleNum before = Gold();
    ASSERT_TRUE(Ctrl(2, 7)->CollectRentGold());
    EXPECT_EQ(Gold(), before + paid.roomRent + paid.kindRent);
    EXPECT_EQ(rooms->Flags(D::Update_User_Res_Gold), std::vector<bool>{false});
    EXPECT_EQ(rooms->Flags(D::Update_User_Res_Diamond), std::vector<bool>{false});
}

TEST_F(HouseRent, ARestartLaysTheSavedCoinsOutAgainWithoutFlight) {
    OpenRoomsAndRestart(1);
    EndRent(1, 1, IdleNum(1, 0));
    EndRent(1, 1, IdleNum(1, 0), true);
    EndRent(1, 1, IdleNum(1, 0));
    // Taken before the restart and compared with the gold paid after it, so a loss in saving or
    // loading would show.
    const IdleNum owed = Sum(*Room(1, 1));
    Restart();
    HouseCtrl* c = Ctrl(1, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->RentGoldCount(), 3u);
    EXPECT_EQ(c->RentDiamondCount(), 1u);
    for (RentGold* g : c->RentGolds()) {
        EXPECT_FALSE(g->IsPlayAnim);
        // Local positions are relative to the coin's parent: within 1 unit of it in the plane, and
        // at depth -1.
        EXPECT_LE(glm::length(glm::vec2(g->transform()->localPosition())), 1.0001f);
        EXPECT_FLOAT_EQ(g->transform()->localPosition().z, -1.0f);
    }
    const IdleNum before = Gold();
    ASSERT_TRUE(c->CollectRentGold());
    EXPECT_EQ(Gold(), before + owed);
}

TEST_F(HouseRent, ARoomLeftUncollectedShowsAFullPileAtMostAndTheCollectionPaysEveryRent) {
    OpenRoomsAndRestart(1);
    HouseCtrl* c = Ctrl(1, 1);
    ASSERT_NE(c, nullptr);
    // Seven more than the pile can show, so the record's count and the visible count must part.
    const int rents = HouseCtrl::kMaxCoinsShown + 7;
    for (int i = 0; i < rents; ++i) EndRent(1, 1, IdleNum(1, 0), true);
    const UserHouseInfo* r = Room(1, 1);
    EXPECT_EQ(r->CurGoldNum, rents);
    EXPECT_EQ(r->CurDaimondNum, rents);
    // The record counts every rent; the room shows a full pile.
    EXPECT_EQ(c->RentGoldCount(), static_cast<size_t>(HouseCtrl::kMaxCoinsShown));
    EXPECT_EQ(c->RentDiamondCount(), static_cast<size_t>(HouseCtrl::kMaxCoinsShown));
    // Read from the record, so it includes the seven rents that have no coin on show.
    const IdleNum owed = Sum(*r);
    const int diamondsBefore = Res().Diamond;
    Restart();
    c = Ctrl(1, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->RentGoldCount(), static_cast<size_t>(HouseCtrl::kMaxCoinsShown));
    EXPECT_EQ(c->RentDiamondCount(), static_cast<size_t>(HouseCtrl::kMaxCoinsShown));
    const IdleNum before = Gold();
    ASSERT_TRUE(c->CollectRentGold());
    EXPECT_EQ(Gold(), before + owed);
    EXPECT_EQ(Res().Diamond, diamondsBefore + rents);
    EXPECT_EQ(c->RentGoldCount(), 0u);
    // The next rent starts a new pile.
    Frame();
    // The frame just stepped ended the collecting state, so this rent falls into a room ready to
    // take it.
    EndRent(1, 1, IdleNum(1, 0));
    EXPECT_EQ(Ctrl(1, 1)->RentGoldCount(), 1u);
}

TEST_F(HouseRent, TheRentBarAndTheRoomTypesPropsFollowTheRent) {
    StartScene();
    EndTutorial();
    OpenRoom(1, 1, HouseType::HouseType_KDY);
    HouseCtrl* c = Ctrl(1, 1);
    ASSERT_NE(c, nullptr);
    // This prop of the room type is hidden while a customer rents and comes back when the rent
    // ends.
    TesselEngine::GameObject* glasses = c->HouseTypeGo()->FindInChildren("d_yanjing");
    ASSERT_NE(glasses, nullptr);
    // Without a rent record the bar stays hidden.
    c->BegingRentHouse(1);
    EXPECT_FALSE(c->gameObject()->FindChild("HouseInfo/RentInfo/RentTime")->activeSelf());
    EXPECT_FALSE(glasses->activeSelf());
    c->EndingRentHouse();
    EXPECT_TRUE(glasses->activeSelf());
}

TEST_F(HouseRent, ACollectionOfDoubledRentShowsOnlyTheDoubledLineAtTheLastTap) {
    OpenRoomsAndRestart(1);
    // Has to precede EndRent, which asks for double profits at the moment it pays; switched on
    // later, the rent would land in the plain accumulators.
    SetDoubleProfits(1, true);
    const RoomRent::Paid paid = EndRent(1, 1, IdleNum(4, 0));
    HouseCtrl* c = Ctrl(1, 1);
    ASSERT_TRUE(c->CollectRentGold());
    auto line = [&](const char* name) {
        return c->gameObject()->FindChild(std::string("HouseInfo/RentInfo/GoldNum/") + name);
    };
    EXPECT_FALSE(line("Txt_NormalRentGold")->activeSelf());
    ASSERT_TRUE(line("Txt_DoubleRentGold")->activeSelf());
    // Room part first, then the kind's part in its own colour; both amounts in paid are already
    // doubled.
    EXPECT_EQ(line("Txt_DoubleRentGold")->GetComponent<TesselEngine::TextMesh>()->text,
              paid.roomRent.ToString() + "<color=#FEFF8F>+" + paid.kindRent.ToString() + "</color>");
    // No tap yet: the amounts rise from the world origin, and are gone after their 1.5 s.
    TesselEngine::GameObject* rising = c->gameObject()->FindChild("HouseInfo/RentInfo/GoldNum");
    EXPECT_TRUE(rising->activeSelf());
    EXPECT_NEAR(rising->transform()->position().y, -0.5f, 1e-3f);
    Frames(100);
    EXPECT_FALSE(rising->activeSelf());
}

TEST_F(HouseRent, ACoinFliesForASecondOverAnArcAThirdAboveItsEnd) {
    OpenRoomsAndRestart(1);
    EndRent(1, 1, IdleNum(1, 0));
    RentGold* coin = Ctrl(1, 1)->RentGolds().back();
    // Starts a new flight with known ends, in place of the one EndRent began towards a spot near
    // the panel.
    coin->DropAnim({0.0f, 0.0f, 0.0f}, {2.0f, 3.0f, -1.0f}, 1.0f);
    float top = 0.0f;
    for (int i = 0; i < 70; ++i) {
        Frame();
        top = std::max(top, coin->transform()->position().y);
    }
    // The end lies 3 up and the arc rises a third of that above it: 3 + 1 = 4. The height is
    // sampled once a frame and may just miss the peak, hence the tolerance.
    EXPECT_NEAR(top, 4.0f, 0.01f);  // 4h/3 with h = 3
    EXPECT_FALSE(coin->IsPlayAnim);
    EXPECT_NEAR(glm::distance(coin->transform()->position(), TesselEngine::Vector3(2.0f, 3.0f, -1.0f)), 0.0f, 1e-4f);
}

TEST_F(HouseRent, EveryRoomStartsANewDiamondPeriodAtZeroDrops) {
    OpenRoomsAndRestart(2);
    for (int room : {1, 2}) {
        UserHouseInfo* r = Room(1, room);
        r->CurSpawneDaimondCount = 2;
        r->GetUpgradeInfo(HouseUpgradeType::DiamondLimited)->CurValue = 2.0f;
        // With a probability of 1 chance cannot refuse the diamond, so the refusal below comes
        // from the count of 2 meeting the limit of 2.
        r->GetUpgradeInfo(HouseUpgradeType::DiamondProbability)->CurValue = 1.0f;
        EXPECT_FALSE(RoomRent::IsDropDiamond(*r, 0.0f)) << room;  // the period's limit is reached
    }
    // Within the period nothing changes.
    Player()->NextGetDaimondTime = NowStamp();
    // The end stamp itself still belongs to the old period; one later, as below, starts the new
    // one.
    EXPECT_FALSE(RoomRent::RenewDiamondPeriod(*Player(), NowStamp()));
    EXPECT_EQ(Room(1, 2)->CurSpawneDaimondCount, 2);
    // The period ends: both rooms may drop again, not only the one settled first.
    ASSERT_TRUE(RoomRent::RenewDiamondPeriod(*Player(), NowStamp() + 1));
    // The renewal also moves the next end into the future, or every later call would clear the
    // counts again.
    EXPECT_GT(Player()->NextGetDaimondTime, NowStamp());
    for (int room : {1, 2}) {
        EXPECT_EQ(Room(1, room)->CurSpawneDaimondCount, 0) << room;
        EXPECT_TRUE(RoomRent::IsDropDiamond(*Room(1, room), 0.5f)) << room;
    }
    // A limit below one drops nothing at all.
    Room(1, 1)->GetUpgradeInfo(HouseUpgradeType::DiamondLimited)->CurValue = 0.9f;
    // The count is 0 here, so a plain 0 < 0.9 would let one diamond through; a fractional limit
    // must not grant a drop.
    EXPECT_FALSE(RoomRent::IsDropDiamond(*Room(1, 1), 0.0f));
}

}  // namespace
}  // namespace rooms_test
