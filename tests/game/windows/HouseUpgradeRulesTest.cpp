// The room upgrade rules on the packaged tables, without a view: what a level of each track
// costs and changes, the guards at every track's maximum and at the free-level cap, the
// tenth-level reward, and the two price rules of the rent-time track.
#include <fstream>

#include "WindowFixture.h"

namespace windows_test {
namespace {

using R = HouseUpgradeRules::Result;

// The tests take expected increments from the packaged equation table at run time, so they check
// which band is chosen and still hold when the amounts in the table change.
class HouseUpgradeRulesTest : public WindowTest {
protected:
    // The first coefficient of an equation key, read from the packaged table.
    static int Coefficient(const std::string& key) {
        std::ifstream in(std::filesystem::path(TW_ASSETS_DIR) / "GameData/EquationBaseInfos.json");
        const auto doc = nlohmann::json::parse(in);
        // The first row with the key decides, and its first coefficient is cut to a whole number.
        for (const auto& row : doc["EquationBaseInfos_List"])
            if (row["EquationKey"] == key) return static_cast<int>(row["CoefficientKList"][0].get<double>());
        // A missing key fails the test without stopping it; the 0 returned then makes the caller
        // expect no increase.
        ADD_FAILURE() << key;
        return 0;
    }
    static const HouseUpgradeBaseInfo& Row(HouseUpgradeType t) { return TrackRow(t); }
};

// Both keys name the band of the level reached, from + 1, not of the level raised from.
struct BandCase {
    int from;  // the level raised from
    const char* updKey;
    const char* rentKey;
};

TEST_F(HouseUpgradeRulesTest, APriceLevelMovesTheNextPricesByTheBandOfTheNewLevel) {
    // Upgrade gold and rent change bands at different levels. Raising from 4 reaches 5: the
    // upgrade price has moved on to "Lv<9" while the rent is still in "Lv<=5". Raising from 9
    // reaches 10: the price is in "Lv<19", but the rent has the band "Lv=10" for that level alone.
    const BandCase cases[] = {{3, "HouseUpdGold_Lv<=4", "HouseUpdRentGold_Lv<=5"},
                              {4, "HouseUpdGold_Lv<9", "HouseUpdRentGold_Lv<=5"},
                              {8, "HouseUpdGold_Lv=9", "HouseUpdRentGold_Lv<10"},
                              {9, "HouseUpdGold_Lv<19", "HouseUpdRentGold_Lv=10"},
                              {10, "HouseUpdGold_Lv<19", "HouseUpdRentGold_Lv<20"},
                              {19, "HouseUpdGold_Lv<29", "HouseUpdRentGold_Lv=20"}};
    // A room of its own for every case, so amounts moved by one case do not carry into the next.
    int house = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        UserHouseInfo* room = Room(1, house, house, HouseType::HouseType_CG, c.from);
        ++house;
        // Copied out before the raise, because the raise turns the next values into the current
        // ones and puts new amounts in their place.
        const IdleNum nextUpd = *room->NextHouseUpgradeGold, nextRent = *room->NextHouseRentGold;
        ASSERT_EQ(HouseUpgradeRules::Raise(*room, HouseUpgradeType::Price, Row(HouseUpgradeType::Price), false),
                  R::Raised);
        EXPECT_EQ(room->CurLevel, c.from + 1);
        EXPECT_EQ(*room->CurHouseUpgradeGold, nextUpd);
        EXPECT_EQ(*room->CurHouseRentGold, nextRent);
        // The new next value builds on the old next value, not on the current one: old next plus
        // the band's coefficient.
        EXPECT_EQ(*room->NextHouseUpgradeGold, nextUpd + IdleNum(Coefficient(c.updKey)));
        EXPECT_EQ(*room->NextHouseRentGold, nextRent + IdleNum(Coefficient(c.rentKey)));
        // The stored values are copies: raising again leaves the current ones alone.
        EXPECT_NE(room->CurHouseUpgradeGold.get(), room->NextHouseUpgradeGold.get());
        // The price level is kept twice, on the room and in the track's own record, and a raise
        // must move both.
        EXPECT_EQ(room->GetUpgradeInfo(HouseUpgradeType::Price)->CurLevel, c.from + 1);
    }
}

TEST_F(HouseUpgradeRulesTest, GoldExactlyThePriceBuysTheLevelAndLeavesNothingAndShortGoldChangesNothing) {
    UserHouseInfo* room = Room(1, 1, 1);
    const IdleNum price = HouseUpgradeRules::Price(*room, HouseUpgradeType::Price);
    // With a price of zero the checks below would pass without any gold being charged.
    ASSERT_TRUE(IdleNum::zero < price);
    // The price is the real next upgrade gold: the base times (type factor x branch rate).
    EXPECT_EQ(price, room->RealNextUpgradeGold());
    SetGold(price);
    EXPECT_EQ(HouseUpgradeRules::GoldLevel(*room, HouseUpgradeType::Price, Row(HouseUpgradeType::Price)), R::Raised);
    EXPECT_EQ(Gold(), IdleNum::zero);
    EXPECT_EQ(room->CurLevel, 2);
    // The counters refresh without a flight.
    ASSERT_EQ(rec->Count(GameMessageDefine::Update_User_Res_Gold), 1u);
    // Asked again because level 2 has its own price. One gold less than it must be refused, with
    // gold and level untouched.
    const IdleNum next = HouseUpgradeRules::Price(*room, HouseUpgradeType::Price);
    SetGold(next - IdleNum(1));
    EXPECT_EQ(HouseUpgradeRules::GoldLevel(*room, HouseUpgradeType::Price, Row(HouseUpgradeType::Price)), R::Short);
    EXPECT_EQ(Gold(), next - IdleNum(1));
    EXPECT_EQ(room->CurLevel, 2);
}

TEST_F(HouseUpgradeRulesTest, EveryTrackStopsAtItsMaximumWithoutTakingGold) {
    UserHouseInfo* room = Room(1, 1, 1);
    // Enough for all the levels of the four tracks: if the gold ran out, the loop would end on
    // Short and the level count would not match.
    SetGold(IdleNum(9, 5));
    for (HouseUpgradeType t : {HouseUpgradeType::Price, HouseUpgradeType::Movemont,
                               HouseUpgradeType::DiamondProbability, HouseUpgradeType::DiamondLimited}) {
        SCOPED_TRACE(ToName(t));
        // A room starts at level 1, so a track with a maximum of 50 takes 49 raises.
        int levels = 0;
        while (HouseUpgradeRules::GoldLevel(*room, t, Row(t)) == R::Raised) ++levels;
        EXPECT_EQ(levels, Row(t).MaxLevel - 1);
        EXPECT_EQ(HouseUpgradeRules::Level(*room, t), Row(t).MaxLevel);
        const IdleNum before = Gold();
        EXPECT_EQ(HouseUpgradeRules::GoldLevel(*room, t, Row(t)), R::AtMax);
        // The cap of 99 is far above the free levels used, which are none, so the refusal comes
        // from the maximum and not from the cap.
        EXPECT_EQ(HouseUpgradeRules::AdLevel(*room, t, Row(t), 99), R::AtMax);
        EXPECT_EQ(Gold(), before);
        EXPECT_EQ(HouseUpgradeRules::Level(*room, t), Row(t).MaxLevel);
    }
    // At the top the next prices and rents are no longer moved.
    const IdleNum rent = *room->NextHouseRentGold;
    // Raise is called directly here, past the gold check, to show that it guards the maximum
    // itself.
    EXPECT_EQ(HouseUpgradeRules::Raise(*room, HouseUpgradeType::Price, Row(HouseUpgradeType::Price), false), R::AtMax);
    EXPECT_EQ(*room->NextHouseRentGold, rent);
}

TEST_F(HouseUpgradeRulesTest, FreeLevelsStopAtTheCapAndCountOnlyWhenGranted) {
    UserHouseInfo* room = Room(1, 1, 1);
    SetGold(IdleNum::zero);
    // With a cap of 3 the counts 0, 1 and 2 let a free level through; at 3 the next is refused.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(HouseUpgradeRules::AdLevel(*room, HouseUpgradeType::DiamondProbability,
                                             Row(HouseUpgradeType::DiamondProbability), 3),
                  R::Raised);
    EXPECT_EQ(room->CurAdUpgradeCount, 3);
    EXPECT_FALSE(HouseUpgradeRules::AdAllowed(*room, 3));
    // The cap belongs to the room, not to the track: three free levels of the diamond chance also
    // use up those of the price track.
    EXPECT_EQ(HouseUpgradeRules::AdLevel(*room, HouseUpgradeType::Price, Row(HouseUpgradeType::Price), 3), R::AdCap);
    EXPECT_EQ(room->CurLevel, 1);
    EXPECT_EQ(room->CurAdUpgradeCount, 3);
    EXPECT_EQ(Gold(), IdleNum::zero);  // free levels take nothing
}

TEST_F(HouseUpgradeRulesTest, TheRentTimeTrackTakesTheOtherRateForGoldAndTheUpgradeRateForAnAd) {
    std::ifstream in(std::filesystem::path(TW_ASSETS_DIR) / "GameData/MapBranchInfos.json");
    auto doc = nlohmann::json::parse(in);
    // The list is reached through the document's first key, so its name is not needed here.
    for (auto& row : doc[doc.begin().key()])
        if (row["MapId"] == 1 && row["BranchId"] == 1) {
            row["HouseUpgradeRate"] = 2.0;
            row["HouseOtherUpgradeRate"] = 3.0;
        }
    // Written before the rooms are made and priced, so both work with the changed rates. Two
    // different rates are needed to tell the gold rule from the ad rule.
    WriteTable("MapBranchInfos", doc);
    // Two rooms alike but for their house number, so a difference between them can come only from
    // how the level was obtained.
    UserHouseInfo* paid = Room(1, 1, 1);
    UserHouseInfo* free = Room(1, 2, 2);
    SetGold(IdleNum(9, 5));
    ASSERT_EQ(HouseUpgradeRules::GoldLevel(*paid, HouseUpgradeType::Movemont, Row(HouseUpgradeType::Movemont)),
              R::Raised);
    ASSERT_EQ(HouseUpgradeRules::AdLevel(*free, HouseUpgradeType::Movemont, Row(HouseUpgradeType::Movemont), 3),
              R::Raised);
    const auto* p = paid->GetUpgradeInfo(HouseUpgradeType::Movemont);
    const auto* f = free->GetUpgradeInfo(HouseUpgradeType::Movemont);
    // The stored cost is the same for both and only the price made from it differs. For a cost of
    // 100 the paid room asks 300 and the free one 200; multiplied crosswise, 300 x 2 and 200 x 3
    // both give 600.
    EXPECT_EQ(*p->NextCost, *f->NextCost);
    // cost x (1 x 3) against cost x (1 x 2), the type factor of the basic room being 1.
    EXPECT_EQ(*p->NextPrice * 2.0f, *f->NextPrice * 3.0f);
    // Two zero prices would also pass the crosswise comparison; this rules them out.
    EXPECT_NE(*p->NextPrice, *f->NextPrice);
    EXPECT_EQ(p->CurValue, f->CurValue);
}

TEST_F(HouseUpgradeRulesTest, EveryTenthLevelEarnsTheRewardOfTwiceTheRealRent) {
    // Starting at level 9, the first raise reaches 10 and earns the reward; the second reaches 11
    // and does not.
    UserHouseInfo* room = Room(1, 1, 1, HouseType::HouseType_CG, 9);
    EXPECT_FALSE(HouseUpgradeRules::IsRewardLevel(*room, HouseUpgradeType::Price));
    HouseUpgradeRules::Raise(*room, HouseUpgradeType::Price, Row(HouseUpgradeType::Price), false);
    EXPECT_TRUE(HouseUpgradeRules::IsRewardLevel(*room, HouseUpgradeType::Price));
    EXPECT_EQ(HouseUpgradeRules::RewardPrice(*room), room->RealCurRentGold() * 2);
    HouseUpgradeRules::Raise(*room, HouseUpgradeType::Price, Row(HouseUpgradeType::Price), false);
    EXPECT_FALSE(HouseUpgradeRules::IsRewardLevel(*room, HouseUpgradeType::Price));
    // The other tracks count their own level.
    for (int i = 0; i < 9; ++i)
        HouseUpgradeRules::Raise(*room, HouseUpgradeType::DiamondProbability, Row(HouseUpgradeType::DiamondProbability),
                                 false);
    // Nine raises from level 1 bring this track to 10 while the room's price level stands at 11,
    // so the answer must come from the track's own level.
    EXPECT_TRUE(HouseUpgradeRules::IsRewardLevel(*room, HouseUpgradeType::DiamondProbability));
}

}  // namespace
}  // namespace windows_test
