/*
 * Writes small JSON documents into a test data folder and checks how the table classes find rows
 * in them: duplicate keys, misses, filters, sorting and level indexes. A test first writes its
 * documents, then reads them through table objects taken from the shared ModelDataRoot. Logged
 * errors pile up in Errors(), so the tests check that it is empty before a deliberate logging miss
 * and then compare the exact count and text. The last test needs no documents, because it builds
 * its rows directly in memory.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/tables/AnimalData.h"
#include "data/tables/AntData.h"
#include "data/tables/EquationData.h"
#include "data/tables/GardenData.h"
#include "data/tables/HouseData.h"
#include "data/tables/HouseTypeData.h"
#include "data/tables/MapBranchData.h"
#include "data/tables/ShopData.h"
#include "data/tables/SnackStandData.h"

using namespace Nq::Game::Data;

namespace {

class TableLookupTest : public data_test::DataFolderTest {
protected:
    // T appears only in the return type, so the compiler cannot deduce it and callers must name
    // the table, as in Table<HouseData>().
    template <class T>
    T& Table() {
        return ModelDataRoot::Instance().GetData<T>();
    }
};

TEST_F(TableLookupTest, HouseRowsFirstMatchWinsAndMissesLogExactTexts) {
    // The first two rows share all their ids and differ only in HouseNameNo, so the value read
    // back tells which one was picked. The third row carries MapId 9 inside the document of map 1.
    WritePackaged("HouseBaseInfos_1", R"({
      "HouseBaseInfo_List": [
        {"MapId": 1, "BranchId": 1, "HouseId": 3, "HouseNameNo": 501},
        {"MapId": 1, "BranchId": 1, "HouseId": 3, "HouseNameNo": 502},
        {"MapId": 9, "BranchId": 1, "HouseId": 4, "HouseNameNo": 503}],
      "HouseBaseNumInfo_List": [
        {"MapId": 1, "BranchId": 1, "HouseNumId": 3, "BuildNeedTime": 30},
        {"MapId": 1, "BranchId": 2, "HouseNumId": 3, "BuildNeedTime": 99}]})");
    auto& houses = Table<HouseData>();
    ASSERT_NE(houses.GetHouseBaseInfo(1, 1, 3), nullptr);
    EXPECT_EQ(houses.GetHouseBaseInfo(1, 1, 3)->HouseNameNo, 501);
    // A row of another map inside the map's document is found by id but not by the filter.
    EXPECT_NE(houses.GetHouseBaseInfo(1, 1, 4), nullptr);
    // The list lookup compares each row's own map and branch: 501 and 502 stay, in document order,
    // while 503 drops out because of its MapId 9. Duplicates are kept here, unlike in the single
    // lookup.
    auto all = houses.GetAllHouseBaseInfo(1, 1);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->HouseNameNo, 501);
    EXPECT_EQ(all[1]->HouseNameNo, 502);
    // Numbers by opening order on the branch.
    ASSERT_NE(houses.GetHouseBaseNumInfo(1, 2, 3), nullptr);
    // Both number rows have HouseNumId 3, so only the branch separates them; a match that ignored
    // it would return the first row's 30.
    EXPECT_EQ(houses.GetHouseBaseNumInfo(1, 2, 3)->BuildNeedTime, 99);
    // Has to run before the misses below, so that the two errors counted there can come from them
    // alone.
    EXPECT_TRUE(Errors().empty());

    EXPECT_EQ(houses.GetHouseBaseInfo(1, 2, 7), nullptr);
    EXPECT_EQ(houses.GetHouseBaseNumInfo(1, 1, 8), nullptr);
    ASSERT_EQ(Errors().size(), 2u);
    // The texts are compared byte for byte, including spacing: this one has two spaces between its
    // bracketed fields, the next one has a single space.
    EXPECT_EQ(Errors()[0], "获取单个房间基础信息错误 ： 地图[1]  分店编号[2]  房间编号[7]");
    EXPECT_EQ(Errors()[1], "获取单个房间基础数值信息错误 ： 地图[1] 分店编号[1] 房间编号[8]");
}

TEST_F(TableLookupTest, TypeAndTrackMissesNameTheEnumMember) {
    WritePackaged("HouseTypeBaseInfos_1", R"({
      "HouseTypeBaseInfoList": [{"HouseType": 0, "Addition": 1.5}, {"HouseType": 0, "Addition": 9}],
      "HouseUpgradeBaseInfoList": [{"HouseUpgradeType": 1, "MaxLevel": 5}]})");
    auto& types = Table<HouseTypeData>();
    ASSERT_NE(types.GetHouseTypeBaseInfo(1, HouseType::HouseType_CG), nullptr);
    // Both rows have HouseType 0; the first gives 1.5 and the later 9 is ignored.
    EXPECT_FLOAT_EQ(types.GetHouseTypeBaseInfo(1, HouseType::HouseType_CG)->Addition, 1.5f);
    EXPECT_EQ(types.GetHouseUpgradeBaseInfo(1, HouseUpgradeType::Movemont)->MaxLevel, 5);
    // Comparing addresses proves that the call returns the document's own list and not a copy.
    EXPECT_EQ(&types.GetAllHouseTypeBaseInfo(1), &types.GetInfo(1)->HouseTypeBaseInfoList);

    EXPECT_EQ(types.GetHouseTypeBaseInfo(1, HouseType::HouseType_QJ), nullptr);
    EXPECT_EQ(types.GetHouseUpgradeBaseInfo(1, HouseUpgradeType::DiamondLimited), nullptr);
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_EQ(Errors()[0], "获取单种类型的房间信息错误 ： 地图[1] 房间类型[HouseType_QJ]");
    EXPECT_EQ(Errors()[1], "获取单种升级属性的房间信息错误 ： 地图[1] 房间升级属性类型[DiamondLimited]");
}

TEST_F(TableLookupTest, AnimalMissLogsAndSilentLookupsStaySilent) {
    WritePackaged("AnimalBaseInfos_1", R"({"AnimalBaseInfo_List": [{"AnimId": 4, "MaxLevel": 2}]})");
    WritePackaged("MapBranchInfos", R"({"MapBranchBaseInfo_List": [{"MapId": 1, "BranchId": 1}]})");
    WritePackaged("SnackStandInfos_1", R"({"MapId": 1, "SnackStandBaseInfo_List": [{"BranchId": 1}]})");
    EXPECT_EQ(Table<AnimalData>().GetAnimalBaseInfo(1, 4)->MaxLevel, 2);
    // These two misses return null without logging, unlike the animal miss further down, which
    // therefore comes after the empty check.
    EXPECT_EQ(Table<MapBranchData>().GetBranchBaseInfo(1, 2), nullptr);
    EXPECT_EQ(Table<SnackStandData>().GetSnackStandBaseInfo(1, 2), nullptr);
    EXPECT_NE(Table<SnackStandData>().GetSnackStandBaseInfo(1, 1), nullptr);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(Table<AnimalData>().GetAnimalBaseInfo(1, 5), nullptr);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "获取单个动物基础信息错误 ： 地图[1] 动物编号[5]");
}

TEST_F(TableLookupTest, BranchSortHappensOnceInPlace) {
    WritePackaged("MapBranchInfos", R"({"MapBranchBaseInfo_List": [
        {"SeqId": 3, "BranchId": 3}, {"SeqId": 1, "BranchId": 1}, {"SeqId": 2, "BranchId": 2}]})");
    auto& branches = Table<MapBranchData>();
    // Bound as a reference on purpose: the test later writes through it and compares its address,
    // which a copy would defeat.
    auto& sorted = branches.GetSortInfo();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].BranchId, 1);
    EXPECT_EQ(sorted[2].BranchId, 3);
    // Later changes are not re-sorted: the flag holds for the run.
    sorted[0].SeqId = 10;
    // With SeqId now 10, a second sort would move branch 1 to the end; finding it still first
    // shows that the order was left alone.
    EXPECT_EQ(&branches.GetSortInfo(), &sorted);
    EXPECT_EQ(branches.GetSortInfo()[0].BranchId, 1);
    // The sort reorders the loaded document itself, so code that reads the list through GetInfo
    // sees the new order too.
    EXPECT_EQ(&branches.GetInfo(-1)->MapBranchBaseInfo_List, &sorted);
}

TEST_F(TableLookupTest, AntShopGardenAndEquationEdgeCases) {
    WritePackaged("AntBaseInfos_1", R"({"AntEntity_List": [{"AntType": 0, "AntLv": 1, "AntPropertysList": []}],
        "AntWaiterEntity_List": [{"BranchId": 1, "WaiterAntType": 1}, {"BranchId": 2, "WaiterAntType": 1},
                                 {"BranchId": 1, "WaiterAntType": 2}]})");
    WritePackaged("ShopBaseInfos", R"({"PropBaseInfos": [{"PropId": 7}]})");
    WritePackaged("GardenBaseInfo_1", R"({"GardenItemBaseInfo_List": [{"ItemId": 1, "ItemType": 2},
        {"ItemId": 2, "ItemType": 0}, {"ItemId": 3, "ItemType": 2}], "GardenSeqBaseInfo_List": [{"SeqId": 5}]})");
    WritePackaged("EquationBaseInfos", R"({"EquationBaseInfos_List": [
        {"EquationKey": "AntUpdGold_Num<=3", "CoefficientKList": [1]},
        {"EquationKey": "AntUpdGold_Num<=3", "CoefficientKList": [2]}]})");
    auto& ants = Table<AntData>();
    // The row for level 1 exists with an empty property list, which gives a non-null pointer to an
    // empty list. Null is kept for a missing level, such as 2.
    ASSERT_NE(ants.GetPropByLv(1, AntType::Normal, 1), nullptr);
    EXPECT_TRUE(ants.GetPropByLv(1, AntType::Normal, 1)->empty());
    EXPECT_EQ(ants.GetPropByLv(1, AntType::Normal, 2), nullptr);
    EXPECT_EQ(ants.GetBranchAllAntWaiterEntity(1, 1).size(), 2u);
    EXPECT_NE(ants.GetAntWaiterEntity(1, 2, WaiterAntType::CollectMoney), nullptr);

    // The shop document has no gold list at all; the lookup still returns null, and the empty
    // error check further down shows it does so silently.
    EXPECT_EQ(Table<ShopData>().GetGoldBaseInfo(1), nullptr);
    // Row 7 does not mention IsUseImmediate, so true is the value a row has when the document
    // leaves the field out.
    EXPECT_TRUE(Table<ShopData>().GetPropBaseInfo(7)->IsUseImmediate);

    auto plants = Table<GardenData>().GetItemBaseInfoByType(1, GardenItemType::Plant);
    ASSERT_EQ(plants.size(), 2u);
    EXPECT_EQ(plants[1]->ItemId, 3);
    EXPECT_NE(Table<GardenData>().GetGardenSeqBaseInfo(1, 5), nullptr);

    auto& eq = Table<EquationData>();
    // The key appears twice and the first row wins, so the coefficient is 1 and not 2.
    EXPECT_FLOAT_EQ(eq.GetEquationBaseInfo("AntUpdGold_Num<=3")->CoefficientKList.at(0), 1.0f);
    EXPECT_TRUE(Errors().empty());
    // Keys are matched with case: the same text in lower case is a miss and is logged.
    EXPECT_EQ(eq.GetEquationBaseInfo("antupdgold_num<=3"), nullptr);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "获取公式信息错误 ： antupdgold_num<=3");
}

// Levels count from 1 and map to index level - 1. With two values, levels 1 and 2 are present,
// while 0 and 3 must give null rather than read outside the list.
TEST_F(TableLookupTest, LevelIndexedReadsAreBoundsChecked) {
    HouseUpgradeBaseInfo track;
    track.ValueArr = {0.1f, 0.2f};
    AnimalBaseInfo animal;
    animal.RentTips.resize(1);
    AntWaiterEntity waiter;
    waiter.WorkTime = {30};
    struct Case {
        bool present;
        bool expected;
    };
    // Lists left unfilled, such as the costs, give null even for level 1, and a negative level
    // like -5 must be refused before it is used as an index.
    const Case cases[] = {
        {track.GetValue(1) != nullptr, true},       {track.GetValue(2) != nullptr, true},
        {track.GetValue(3) != nullptr, false},      {track.GetValue(0) != nullptr, false},
        {track.GetCost(1) != nullptr, false},       {animal.GetRentTip(1) != nullptr, true},
        {animal.GetRentTip(2) != nullptr, false},   {animal.GetUpgradePiece(-5) != nullptr, false},
        {waiter.GetWorkTime(1) != nullptr, true},   {waiter.GetRestTime(1) != nullptr, false},
    };
    // The cases hold only booleans, so the index is printed to tell which one failed.
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].present, cases[i].expected) << "case " << i;
}

} // namespace
