// Rooms: upgrade tracks, the rent-length track, the real prices and the sums over a map.
#include <gtest/gtest.h>

#include "StoreTestClock.h"
#include "data/tables/HouseData.h"
#include "data/tables/HouseTypeData.h"
#include "data/tables/MapBranchData.h"
#include "data/persist/ModelDataRoot.h"
#include "data/records/UserHouseInfos.h"

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

namespace {

class UserHouseInfoTest : public store_test::ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        auto& root = ModelDataRoot::Instance();
        root.Clear();
        auto types = std::make_shared<HouseTypeBaseInfos>();
        HouseTypeBaseInfo gold;
        gold.MapId = 1;
        gold.HouseType = HouseType::HouseType_CG;
        gold.Addition = 1.5f;
        gold.UpdExtAddition = 2.0f;
        gold.BaseMovementTime = 60;
        gold.ReduceMovTimeRate = 0.05f;
        gold.UpdExtBaseValue = {IdleNum(10), IdleNum(20), IdleNum(30), IdleNum(40)};
        HouseTypeBaseInfo diamond = gold;
        diamond.HouseType = HouseType::HouseType_RGY;
        diamond.GameResType = GameResType::Diamond;
        types->HouseTypeBaseInfoList = {gold, diamond};
        HouseUpgradeBaseInfo move;
        move.HouseUpgradeType = HouseUpgradeType::Movemont;
        move.MaxLevel = 4;
        move.ValueArr = {0, 0.05f, 0.05f, 0.05f};
        move.CostArr = {IdleNum(0), IdleNum(100), IdleNum(200), IdleNum(300)};
        types->HouseUpgradeBaseInfoList = {move};
        root.GetData<HouseTypeData>().UpdateInfo(types, 1);
        auto branches = std::make_shared<MapBranchInfos>();
        MapBranchBaseInfo b;
        b.MapId = 1;
        b.BranchId = 1;
        b.HouseUpgradeRate = 3.0f;
        b.HouseOtherUpgradeRate = 0.5f;
        b.HouseRentRate = 4.0f;
        branches->MapBranchBaseInfo_List = {b};
        b.BranchId = 2;
        branches->MapBranchBaseInfo_List.push_back(b);
        root.GetData<MapBranchData>().UpdateInfo(branches, -1);
        auto houses = std::make_shared<HouseBaseInfos>();
        HouseBaseInfo row;
        row.MapId = 1;
        row.BranchId = 1;
        row.HouseId = 3;
        houses->HouseBaseInfo_List = {row};
        root.GetData<HouseData>().UpdateInfo(houses, 1);
        UserRecordSources::HouseInfos() = [this](int mapId) { return mapId == 1 ? &map : nullptr; };
    }
    void TearDown() override {
        ModelDataRoot::Instance().Clear();
        ClockTest::TearDown();
    }
    std::shared_ptr<UserHouseInfo> Room(int branch, HouseType type, bool open) {
        HouseBaseInfo row;
        row.MapId = 1;
        row.BranchId = branch;
        row.HouseId = 3;
        auto h = std::make_shared<UserHouseInfo>(row);
        h->CurHouseType = type;
        if (open) h->CurHouseLevel = UserHouseLevel::UHL_BaiPei;
        map.UserHouseInfo_List.push_back(h);
        return h;
    }
    static HouseUpgradeBaseInfo Track(HouseUpgradeType t, std::vector<float> values, int maxLevel) {
        HouseUpgradeBaseInfo b;
        b.HouseUpgradeType = t;
        b.MaxLevel = maxLevel;
        b.ValueArr = std::move(values);
        for (size_t i = 0; i < b.ValueArr.size(); ++i) b.CostArr.push_back(IdleNum(static_cast<int>(100 * (i + 1))));
        return b;
    }
    UserHouseInfos map;
};

TEST_F(UserHouseInfoTest, RoomBeforeDiggingHasMaxLevelFiftyAndCountsNowhere) {
    auto h = Room(1, HouseType::HouseType_CG, false);
    h->CurHouseRentGold = std::make_shared<IdleNum>(500);
    EXPECT_EQ(h->MaxLevel(), 50);
    EXPECT_EQ(map.GetOpenHouseNum(1), 0);
    EXPECT_EQ(map.GetAllHouseRentGold(), IdleNum::zero);
    EXPECT_EQ(map.GetAllHouseRentGold(1), IdleNum::zero);
}

TEST_F(UserHouseInfoTest, SumsCoverOpenRoomsOfTheBranchOrMap) {
    auto a = Room(1, HouseType::HouseType_CG, true);
    auto b = Room(1, HouseType::HouseType_CG, true);
    auto c = Room(2, HouseType::HouseType_CG, true);
    Room(1, HouseType::HouseType_CG, false);
    a->CurHouseRentGold = std::make_shared<IdleNum>(100);
    b->CurHouseRentGold = std::make_shared<IdleNum>(20);
    c->CurHouseRentGold = std::make_shared<IdleNum>(3);
    a->CurLevel = 4;
    b->CurLevel = 2;
    EXPECT_EQ(map.GetOpenHouseNum(1), 2);
    EXPECT_EQ(map.GetOpenHouseTotalLevel(1), 6);
    EXPECT_EQ(map.GetAllHouseRentGold(1), IdleNum(120));
    EXPECT_EQ(map.GetAllHouseRentGold(), IdleNum(123));
    map.MapId = 1;
    EXPECT_EQ(map.GetHouseInfos(1).size(), 3u);
}

TEST_F(UserHouseInfoTest, TrackLevels) {
    UserHouseUpgradeInfo prob(Track(HouseUpgradeType::DiamondProbability, {0.1f, 0.15f, 0.18f}, 3));
    EXPECT_EQ(prob.CurLevel, 1);
    EXPECT_FLOAT_EQ(prob.CurValue, 0.1f);
    ASSERT_TRUE(prob.SetInfo(2, Track(HouseUpgradeType::DiamondProbability, {0.1f, 0.15f, 0.18f}, 3)));
    EXPECT_FLOAT_EQ(prob.CurValue, 0.15f);
    EXPECT_FLOAT_EQ(prob.NextUpdRate, 0.18f / 0.15f - 1.0f);
    EXPECT_EQ(*prob.NextCost, IdleNum(300));
    // At the top the next step stays as it was.
    ASSERT_TRUE(prob.SetInfo(3, Track(HouseUpgradeType::DiamondProbability, {0.1f, 0.15f, 0.18f}, 3)));
    EXPECT_FLOAT_EQ(prob.CurValue, 0.18f);
    EXPECT_FLOAT_EQ(prob.NextUpdRate, 0.18f / 0.15f - 1.0f);
    EXPECT_EQ(*prob.NextCost, IdleNum(300));

    UserHouseUpgradeInfo limit(Track(HouseUpgradeType::DiamondLimited, {2, 3, 5}, 3));
    ASSERT_TRUE(limit.SetInfo(2, Track(HouseUpgradeType::DiamondLimited, {2, 3, 5}, 3)));
    EXPECT_FLOAT_EQ(limit.NextUpdRate, 2.0f);
}

TEST_F(UserHouseInfoTest, TrackLevelsOutsideTheDataAreRefused) {
    auto base = Track(HouseUpgradeType::DiamondLimited, {2, 3}, 5);
    UserHouseUpgradeInfo t(base);
    for (int bad : {0, -1, 3, 1000000}) {
        EXPECT_FALSE(t.SetInfo(bad, base)) << bad;
        EXPECT_EQ(t.CurLevel, 1);
        EXPECT_FLOAT_EQ(t.CurValue, 2.0f);
    }
    // Level 2 exists but its next step does not: value set, next step kept.
    float rate = t.NextUpdRate;
    EXPECT_TRUE(t.SetInfo(2, base));
    EXPECT_FLOAT_EQ(t.CurValue, 3.0f);
    EXPECT_FLOAT_EQ(t.NextUpdRate, rate);
    EXPECT_GE(Errors(), 1);
}

TEST_F(UserHouseInfoTest, RentLengthShortensByTheRateRoundedToOneDecimal) {
    auto h = Room(1, HouseType::HouseType_CG, true);
    auto track = std::make_shared<UserHouseUpgradeInfo>();
    track->HouseUpgradeType = HouseUpgradeType::Movemont;
    track->MaxLevel = 4;
    track->CurLevel = 1;
    h->UserHouseUpgradeInfo_List.push_back(track);
    ASSERT_TRUE(h->SetMovemontInfo(1));
    EXPECT_FLOAT_EQ(track->CurValue, 60.0f);
    EXPECT_FLOAT_EQ(track->NextUpdRate, 0.1f);
    EXPECT_EQ(*track->NextCost, IdleNum(100));
    ASSERT_TRUE(h->SetMovemontInfo(3));
    EXPECT_FLOAT_EQ(track->CurValue, 48.6f); // 60 -> 54 -> 48.6
    EXPECT_EQ(track->CurLevel, 3);
    EXPECT_EQ(*track->NextCost, IdleNum(300));
    // (upgrade factor 2 x other rate 0.5) x (cost 300 + extra 20)
    EXPECT_EQ(*track->NextPrice, IdleNum(320));
    // Above the track's top: refused, room unchanged.
    EXPECT_FALSE(h->SetMovemontInfo(5));
    EXPECT_FALSE(h->SetMovemontInfo(0));
    EXPECT_EQ(track->CurLevel, 3);
    EXPECT_FLOAT_EQ(track->CurValue, 48.6f);
}

TEST_F(UserHouseInfoTest, RealPricesUseTheTypeOrTheBranchsDiamondEntry) {
    auto g = Room(1, HouseType::HouseType_CG, true);
    g->CurHouseUpgradeGold = std::make_shared<IdleNum>(10);
    g->NextHouseUpgradeGold = std::make_shared<IdleNum>(100);
    g->CurHouseRentGold = std::make_shared<IdleNum>(10);
    g->NextHouseRentGold = std::make_shared<IdleNum>(20);
    EXPECT_EQ(g->RealCurUpgradeGold(), IdleNum(60));   // 10 x (2 x 3)
    EXPECT_EQ(g->RealNextUpgradeGold(), IdleNum(600)); // 100 x 6
    EXPECT_EQ(g->RealCurRentGold(), IdleNum(60));      // 10 x (1.5 x 4)
    EXPECT_EQ(g->RealNextRentGold(), IdleNum(120));

    auto d1 = Room(1, HouseType::HouseType_RGY, true);
    auto d2 = Room(2, HouseType::HouseType_RGY, true);
    d1->CurHouseRentGold = std::make_shared<IdleNum>(10);
    d2->CurHouseRentGold = std::make_shared<IdleNum>(10);
    auto e1 = std::make_shared<UserDiamondHouseTypeInfo>(1, HouseType::HouseType_RGY);
    auto e2 = std::make_shared<UserDiamondHouseTypeInfo>(2, HouseType::HouseType_RGY);
    e1->Addition = 2.5f;
    e2->Addition = 0.5f;
    map.UserDiamondHouseTypeInfo_List = {e1, e2};
    EXPECT_EQ(d1->RealCurRentGold(), IdleNum(100)); // 10 x (2.5 x 4)
    EXPECT_EQ(d2->RealCurRentGold(), IdleNum(20));  // 10 x (0.5 x 4)
    EXPECT_EQ(map.GetUserDiamondHouseTypeInfo(2, HouseType::HouseType_RGY), e2.get());
}

TEST_F(UserHouseInfoTest, MissingRowsLogAndReadZero) {
    auto noEntry = Room(1, HouseType::HouseType_RGY, true); // diamond type, no researched entry
    noEntry->CurHouseRentGold = std::make_shared<IdleNum>(10);
    EXPECT_EQ(noEntry->RealCurRentGold(), IdleNum::zero);
    EXPECT_TRUE(LogContains("房间类型[HouseType_RGY]"));
    auto noType = Room(1, HouseType::HouseType_QJ, true);
    noType->CurHouseRentGold = std::make_shared<IdleNum>(10);
    EXPECT_EQ(noType->RealCurRentGold(), IdleNum::zero);
    auto noBranch = Room(9, HouseType::HouseType_CG, true);
    noBranch->NextHouseUpgradeGold = std::make_shared<IdleNum>(10);
    EXPECT_EQ(noBranch->RealNextUpgradeGold(), IdleNum::zero);
    EXPECT_FALSE(noBranch->SetMovemontInfo(1));
    EXPECT_GE(Errors(), 3);
}

} // namespace
