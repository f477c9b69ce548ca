/*
 * Checks EquationTools against a small equation table whose coefficients make the chosen row
 * visible in the result. SetUp writes that table and the room type tables of two maps into the
 * scratch packaged folder and selects map 1. The tests compare prices, rents, rewards and keys
 * with numbers worked out by hand, and read the recorded log to tell a silent missing result from
 * one that logs an error. The current map is global state, so TearDown resets it for the next
 * test.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataTestSupport.h"
#include "core/app/GameGlobal.h"
#include "data/formulas/EquationTools.h"

using Nq::Game::EquationTools;
using Nq::Game::Data::HouseType;
using NQ::Core::Num::IdleNum;

namespace {

// Each band key of the ant price carries its own K0, so the key a count picks shows in the result.
const char* kEquations = R"({"EquationBaseInfos_List": [
  {"EquationKey": "AntBaseGold", "CoefficientKList": [100.7]},
  {"EquationKey": "AntUpdGold_Num<=3", "CoefficientKList": [2.9]},
  {"EquationKey": "AntUpdGold_Num=4", "CoefficientKList": [0.5]},
  {"EquationKey": "AntUpdGold_Num<10", "CoefficientKList": [-7]},
  {"EquationKey": "AntUpdGold_Num<=9", "CoefficientKList": [9]},
  {"EquationKey": "AntUpdGold_Num=500", "CoefficientKList": [500]},
  {"EquationKey": "AntUpdGold_Num>500", "CoefficientKList": [501]},
  {"EquationKey": "HouseBaseUpdGold", "CoefficientKList": [100.7, 20.9]},
  {"EquationKey": "HouseUpdGold_Lv<=4", "CoefficientKList": [4]},
  {"EquationKey": "HouseUpdGold_Lv=49", "CoefficientKList": [49]},
  {"EquationKey": "HouseBaseRentGold", "CoefficientKList": [10, 2.5]},
  {"EquationKey": "HouseUpdRentGold_Lv<=5", "CoefficientKList": [5]},
  {"EquationKey": "HouseUpdRentGold_Lv=50", "CoefficientKList": [50]},
  {"EquationKey": "OffLineRentGold", "CoefficientKList": [0.5]},
  {"EquationKey": "CalInstantMoney", "CoefficientKList": [-2]},
  {"EquationKey": "BaoxiangRewardGold", "CoefficientKList": [60, 499.5]},
  {"EquationKey": "DiamondHouseType_BaseDiamondNum", "CoefficientKList": [1.5]},
  {"EquationKey": "DiamondHouseType_BaseAddition", "CoefficientKList": [0.25]},
  {"EquationKey": "DiamondHouseType_BaseUpdExtAdd", "CoefficientKList": [-10]},
  {"EquationKey": "DiamondHouseType_BaseUpdGold", "CoefficientKList": [2.5]},
  {"EquationKey": "UnlockWaiterAntDiamondNum", "CoefficientKList": [20]}]})";

// Builds a table of types 0 to 14 in which a and b cost diamonds (GameResType 1) and the rest gold
// (0). Moving the two diamond types shifts the place of the gold types after them, which is how
// the two maps are told apart.
std::string TypesWithDiamonds(int a, int b) {
    std::string rows;
    for (int t = 0; t < 15; ++t) {
        const bool diamond = t == a || t == b;
        // The right operand has to be a std::string, since two character pointers cannot be added.
        // The comma goes before each row but the first, so the JSON list has no trailing comma.
        rows += (t ? "," : "") + std::string(R"({"HouseType": )") + std::to_string(t) +
                R"(, "GameResType": )" + (diamond ? "1" : "0") + "}";
    }
    return R"({"HouseTypeBaseInfoList": [)" + rows + "]}";
}

class EquationToolsTest : public data_test::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        WritePackaged("EquationBaseInfos", kEquations);
        WritePackaged("HouseTypeBaseInfos_1", TypesWithDiamonds(3, 7));
        WritePackaged("HouseTypeBaseInfos_2", TypesWithDiamonds(5, 10));
        GameGlobal::MapId = 1;
    }
    void TearDown() override {
        GameGlobal::Reset();
        DataFolderTest::TearDown();
    }
};

TEST_F(EquationToolsTest, AntPriceByCountBand) {
    // A round previous price leaves the added coefficient readable in the last digits: 1009 means
    // that the row with K0 9 was used.
    const IdleNum last(1000);
    struct Case {
        int count;
        int expected;
    };
    // The counts sit on and beside the band edges: 499, 500 and 501 pick three different rows.
    // Zero and negative counts share the row of 2 and 3, and 9000 shows that the last band has no
    // upper end.
    const Case cases[] = {
        {1, 100},    // base price alone, the given price unread
        {2, 1002},   // 2.9 adds 2
        {3, 1002},  {0, 1002}, {-5, 1002},
        {4, 1000},   // 0.5 adds nothing
        {7, 1000},   // a negative coefficient adds nothing
        {201, 1009}, {499, 1009}, {500, 1500}, {501, 1501}, {9000, 1501},
    };
    for (const Case& c : cases) {
        auto r = EquationTools::GetNextAntUpdGold(c.count, last);
        ASSERT_TRUE(r.has_value()) << c.count;
        EXPECT_EQ(*r, IdleNum(c.expected)) << "count " << c.count;
    }
    // An unknown key would be logged as an error, so an empty list shows that each count found its
    // row.
    EXPECT_TRUE(Errors().empty());
}

// Tests the key texts alone, so bands without a row in kEquations can be covered too.
TEST_F(EquationToolsTest, KeysFollowTheBands) {
    struct Case {
        int n;
        const char* ant;
        const char* upd;
        const char* rent;
    };
    // The three bandings differ at the same number. At 9 the upgrade price has a key of its own
    // while the rent is still in the band below 10; at 10 it is the other way round. A nullptr
    // stands for no key: upgrade prices end at 49, rents at 50.
    const Case cases[] = {
        {1, "AntBaseGold", "HouseBaseUpdGold", "HouseUpdRentGold_Lv<=5"},
        {5, "AntUpdGold_Num<10", "HouseUpdGold_Lv<9", "HouseUpdRentGold_Lv<=5"},
        {9, "AntUpdGold_Num<10", "HouseUpdGold_Lv=9", "HouseUpdRentGold_Lv<10"},
        {10, "AntUpdGold_Num=10", "HouseUpdGold_Lv<19", "HouseUpdRentGold_Lv=10"},
        {19, "AntUpdGold_Num<20", "HouseUpdGold_Lv=19", "HouseUpdRentGold_Lv<20"},
        {30, "AntUpdGold_Num=30", "HouseUpdGold_Lv<39", "HouseUpdRentGold_Lv=30"},
        {49, "AntUpdGold_Num<50", "HouseUpdGold_Lv=49", "HouseUpdRentGold_Lv<50"},
        {50, "AntUpdGold_Num=50", nullptr, "HouseUpdRentGold_Lv=50"},
        {51, "AntUpdGold_Num<100", nullptr, nullptr},
        {0, "AntUpdGold_Num<=3", "HouseUpdGold_Lv<=4", "HouseUpdRentGold_Lv<=5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EquationTools::AntUpdGoldKey(c.n), c.ant) << c.n;
        auto upd = EquationTools::HouseUpdGoldKey(c.n);
        auto rent = EquationTools::HouseUpdRentGoldKey(c.n);
        // Presence is compared first, so a key that is unexpectedly there or absent fails here,
        // and the text is compared only when both sides have one.
        EXPECT_EQ(upd.has_value(), c.upd != nullptr) << c.n;
        EXPECT_EQ(rent.has_value(), c.rent != nullptr) << c.n;
        if (upd && c.upd) {
            EXPECT_EQ(*upd, c.upd);
        }
        if (rent && c.rent) {
            EXPECT_EQ(*rent, c.rent);
        }
    }
}

TEST_F(EquationToolsTest, RoomPricesAndRents) {
    const IdleNum cur(300);
    // Level 1 takes the base row and ignores cur. The coefficients 100.7 and 20.9 are cut to 100
    // and 20 before they are added, giving 120; cutting their sum of 121.6 would give 121.
    EXPECT_EQ(EquationTools::GetNextHouseUpdGold(1, 1, cur), IdleNum(120));
    // From level 2 on, the band's K0 is added to the current price: 300 + 4 here, 300 + 49 at
    // level 49.
    EXPECT_EQ(EquationTools::GetNextHouseUpdGold(3, 1, cur), IdleNum(304));
    EXPECT_EQ(EquationTools::GetNextHouseUpdGold(49, 1, cur), IdleNum(349));
    // 10 plus 2.5 cut to 2.
    EXPECT_EQ(EquationTools::GetHouseBaseRentGold(1), IdleNum(12));
    EXPECT_EQ(EquationTools::GetNextHouseRentGold(2, 1, cur), IdleNum(305));
    EXPECT_EQ(EquationTools::GetNextHouseRentGold(50, 1, cur), IdleNum(350));
    EXPECT_TRUE(Errors().empty());
    // Past the last band: none, silently.
    EXPECT_FALSE(EquationTools::GetNextHouseUpdGold(50, 1, cur).has_value());
    EXPECT_FALSE(EquationTools::GetNextHouseRentGold(51, 1, cur).has_value());
    EXPECT_TRUE(Errors().empty());
    // A band without its row: the lookup error, then none.
    EXPECT_FALSE(EquationTools::GetNextHouseUpdGold(9, 1, cur).has_value());
    // The size must be asserted before the first element is read.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "获取公式信息错误 ： HouseUpdGold_Lv=9");
}

// Covers three kinds of shortage: one coefficient where two are needed, a row without the list,
// and an empty list. Each gives no result and one error, in the order of the calls.
TEST_F(EquationToolsTest, TooFewCoefficientsLogTheKey) {
    WritePackaged("EquationBaseInfos", R"({"EquationBaseInfos_List": [
        {"EquationKey": "HouseBaseUpdGold", "CoefficientKList": [100]},
        {"EquationKey": "OffLineRentGold"},
        {"EquationKey": "UnlockWaiterAntDiamondNum", "CoefficientKList": []}]})");
    // Drops loaded tables so that the lookups below read the rewritten file.
    Nq::Game::Data::ModelDataRoot::Instance().Clear();
    EXPECT_FALSE(EquationTools::GetNextHouseUpdGold(1, 1, IdleNum(5)).has_value());
    EXPECT_FALSE(EquationTools::GetOfflineRentGold(10, IdleNum(5)).has_value());
    EXPECT_FALSE(EquationTools::GetUnlockWaiterAntDimaondNum(1, 10, 50).has_value());
    ASSERT_EQ(Errors().size(), 3u);
    EXPECT_EQ(Errors()[0], "HouseBaseUpdGold  公式获取参数不对");
    EXPECT_EQ(Errors()[1], "OffLineRentGold  公式获取参数不对");
    EXPECT_EQ(Errors()[2], "UnlockWaiterAntDiamondNum  公式获取参数不对");
}

TEST_F(EquationToolsTest, RewardsFromTheRentSum) {
    // 60 * 5 = 300 lies under the minimum of 499.5, which is paid as 500. With a rent sum of 10
    // the product of 600 is above it and is paid as it is.
    EXPECT_EQ(EquationTools::GetBaoxiangReward(IdleNum(5)), IdleNum(500));
    EXPECT_EQ(EquationTools::GetBaoxiangReward(IdleNum(10)), IdleNum(600));
    // 0.5 * 3600 * 120 = 216000.
    EXPECT_EQ(EquationTools::GetOfflineRentGold(3600, IdleNum(120)), IdleNum(216000));
    // A negative rate pays nothing rather than a negative amount.
    auto instant = EquationTools::CalInstantMoney(60, IdleNum(120));
    // The optional still holds a value here: a negative coefficient is a valid row, unlike a
    // missing one.
    ASSERT_TRUE(instant.has_value());
    EXPECT_FALSE(*instant > IdleNum::zero);
    // A negative time, as after a clock set back, is also held at zero.
    EXPECT_EQ(EquationTools::GetOfflineRentGold(-30, IdleNum(120)).value(), IdleNum::zero);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(EquationToolsTest, PlaceAmongGoldTypesAndTheUpgradeStep) {
    struct Case {
        int map;
        HouseType type;
        int num;
        int step;
    };
    // The diamond types 3 and 7 of map 1 are skipped in the count, so its gold types end at place
    // 13. UpdGoldStep is given no map, so HouseType_KS expects step 4 even in the map 2 row, where
    // its place is 5.
    const Case cases[] = {
        {1, HouseType::HouseType_CG, 1, 1},  {1, HouseType::HouseType_PB, 3, 3},
        {1, HouseType::HouseType_PC, 6, 6},  {1, HouseType::HouseType_AM, 7, 7},
        {1, HouseType::HouseType_QJ, 13, 13}, {2, HouseType::HouseType_KS, 5, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EquationTools::HouseTypeToNum(c.type, c.map), c.num) << static_cast<int>(c.type);
        EXPECT_EQ(EquationTools::UpdGoldStep(c.type), c.step) << static_cast<int>(c.type);
    }
    // Without an explicit map the current map of the scene state is asked.
    EXPECT_EQ(EquationTools::HouseTypeToNum(HouseType::HouseType_KS), 4);
    GameGlobal::MapId = 2;
    // Type 3 costs diamonds on map 1 but gold on map 2, so one more gold type comes before this
    // one.
    EXPECT_EQ(EquationTools::HouseTypeToNum(HouseType::HouseType_KS), 5);
    // The diamond-type formulas follow the current map too: N is 5 on map 2, 4 on map 1.
    EXPECT_EQ(EquationTools::GetDiamHouseTypeBaseDiamondNum(100, HouseType::HouseType_KS),
              100 + EquationTools::Truncate(1.5f * 5));
}

TEST_F(EquationToolsTest, DiamondTypeFormulas) {
    // HouseType_PB is the third gold type on map 1: N = 3.
    EXPECT_EQ(EquationTools::GetDiamHouseTypeBaseDiamondNum(100, HouseType::HouseType_PB), 104);
    // 1.5 + 2.0 + 0.25 * 3 = 4.25.
    EXPECT_FLOAT_EQ(EquationTools::GetDiamHouseTypeBaseAddition(1.5f, HouseType::HouseType_PB, 2.0f).value(), 4.25f);
    // (1 + 2) - 10 * 3 is negative: the factor stops at 0.
    EXPECT_FLOAT_EQ(EquationTools::GetDiamHouseTypeBaseUpdExtAdd(1.0f, HouseType::HouseType_PB, 2.0f).value(), 0.0f);
    // 40 + ceil(2.5 * 3) + 60 with the step of HouseType_PB (2 + 1).
    EXPECT_EQ(EquationTools::GetDiamHouseTypeBaseUpdGold(IdleNum(40), HouseType::HouseType_PB, IdleNum(60)),
              IdleNum(108));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(EquationToolsTest, WaiterUnlockPriceFallsToItsFloor) {
    struct Case {
        int medals;
        int need;
        int expected;
    };
    // The price is the share of medals still lacking times 50, with K0 = 20 as the floor. At 5 of
    // 10 it is 0.5 * 50 = 25; at 9 of 10 it would be about 5, so 20 holds. Fractions round up,
    // which turns the value just above 30 into 31.
    const Case cases[] = {
        {0, 10, 50}, {5, 10, 25}, {9, 10, 20}, {12, 10, 20},
        {4, 10, 31},  // 0.6f * 50 lies just above 30
        {3, 0, 20},   // nothing to divide by: the floor
        {3, -4, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EquationTools::GetUnlockWaiterAntDimaondNum(c.medals, c.need, 50), c.expected)
            << c.medals << "/" << c.need;
}

// Converting a float outside the int range is undefined in C++, so Truncate has to clamp to the
// int limits. Inside the range it cuts toward zero, for negative values too.
TEST_F(EquationToolsTest, TruncationSaturates) {
    EXPECT_EQ(EquationTools::Truncate(2.9f), 2);
    EXPECT_EQ(EquationTools::Truncate(-2.9f), -2);
    EXPECT_EQ(EquationTools::Truncate(3e38f), 2147483647);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus sign is applied.
    EXPECT_EQ(EquationTools::Truncate(-3e38f), -2147483647 - 1);
}

} // namespace
