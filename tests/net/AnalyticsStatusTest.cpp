// The analytics status read from the save stores: ants and snack-stand earnings add up over
// every map, rooms and branches describe the last map, and missing records add nothing.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "data/PersistStoreSupport.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserMapData.h"
#include "data/stores/UserSnackStandData.h"
#include "services/GameRecordSender.h"
#include "services/SaveStoreEventStatus.h"

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

namespace {

class AnalyticsStatusTest : public data_test::StoreFolderTest {
protected:
    void TearDown() override {
        GameRecordSender::SetStatusSource(nullptr);
        StoreFolderTest::TearDown();
    }

    // A map with its opened branches, `ants` owned ants, and per branch the levels of its rooms
    // and the snack stand's earnings (negative: no stand).
    struct Branch {
        int id;
        std::vector<UserHouseLevel> rooms;
        int snack;
    };
    void AddMap(int mapId, int ants, const std::vector<Branch>& branches) {
        auto map = std::make_shared<UserMapInfo>(mapId);
        auto houses = Root().GetData<UserAllHouseData>().GetInfo(mapId);
        auto stands = Root().GetData<UserSnackStandData>().GetInfo(mapId);
        for (const Branch& b : branches) {
            auto branch = std::make_shared<UserBanchInfo>();
            branch->MapId = mapId;
            branch->BranchId = b.id;
            map->CurOpenBranchs.push_back(branch);
            for (UserHouseLevel level : b.rooms) {
                auto room = std::make_shared<UserHouseInfo>();
                room->MapId = mapId;
                room->BranchId = b.id;
                room->CurHouseLevel = level;
                houses->UserHouseInfo_List.push_back(room);
            }
            if (b.snack >= 0) {
                auto stand = std::make_shared<UserSnackStandInfo>();
                stand->MapId = mapId;
                stand->BranchId = b.id;
                *stand->CurEarnings = IdleNum(b.snack);
                stands->UserSnackStandInfo_List.push_back(stand);
            }
        }
        auto antInfos = Root().GetData<UserAllAntData>().GetInfo(mapId);
        for (int i = 0; i < ants; ++i) antInfos->CurTotalAntInfoList.push_back(std::make_shared<NormalAntInfo>());
        Root().GetData<UserMapData>().GetInfo(-1)->UserMapInfo_List.push_back(map);
    }

    static EventSub Status() {
        EventSub s;
        SaveStoreEventStatus().Fill(s);
        return s;
    }
};

constexpr auto None = UserHouseLevel::UHL_None;
constexpr auto Bare = UserHouseLevel::UHL_BaiPei;
constexpr auto Fine = UserHouseLevel::UHL_JingPin;

TEST_F(AnalyticsStatusTest, CurrenciesMedalsAndMoneyComeFromTheirRecords) {
    auto res = Res().GetInfo(-1);
    *res->Gold = IdleNum(123456);
    res->Diamond = 40;
    res->MedalNum = 4;
    Root().GetData<UserData>().GetInfo(-1)->Money = 2.5f;
    const EventSub s = Status();
    EXPECT_EQ(s.Coins, IdleNum(123456).ToString());
    EXPECT_EQ(s.Diamond, 40);
    EXPECT_EQ(s.Stars, 4);
    EXPECT_FLOAT_EQ(s.Money, 2.5f);
    // No map yet: no array, nothing counted.
    EXPECT_FALSE(s.HasBranchRooms);
    EXPECT_EQ(s.Ants, 0);
    EXPECT_EQ(s.Branch, 0);
    EXPECT_EQ(s.Snack, "0");
}

TEST_F(AnalyticsStatusTest, TwoMapsAddUpAntsAndSnacksAndTheLastDescribesRoomsAndBranches) {
    AddMap(1, 3, {{1, {Bare, Fine, None}, 100}, {2, {Bare}, 20}});
    AddMap(2, 2, {{1, {Fine, Bare}, 50}, {2, {None, None}, -1}, {3, {}, 5}});
    const EventSub s = Status();
    EXPECT_EQ(s.Ants, 5);
    EXPECT_EQ(s.Snack, IdleNum(175).ToString());
    ASSERT_TRUE(s.HasBranchRooms);
    // Rooms below level 0 are not open: the second branch of map 2 counts 0.
    EXPECT_EQ(s.BranchRooms, (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(s.Branch, 3);
}

TEST_F(AnalyticsStatusTest, TheSenderCarriesTheStoresStatus) {
    AddMap(1, 1, {{1, {Bare}, 7}});
    GameRecordSender::SetStatusSource(std::make_shared<SaveStoreEventStatus>());
    const EventSub s = GameRecordSender::BuildStatus("Game_Enter");
    EXPECT_EQ(s.GameRecord, "Game_Enter");
    EXPECT_EQ(s.BranchRooms, std::vector<int>{1});
    EXPECT_EQ(s.Snack, "7");
    EXPECT_EQ(s.Coins, "0");
}

// A fresh save logs in before its map record exists: the first event's status still sends every
// member with its type, the rooms as an empty list of integers.
TEST_F(AnalyticsStatusTest, AFreshSavesFirstEventSendsAnEmptyRoomListNotNull) {
    GameRecordSender::SetStatusSource(std::make_shared<SaveStoreEventStatus>());
    const nlohmann::json j = nlohmann::json::parse(GameRecordSender::BuildStatus("Game_Enter").ToJson());
    ASSERT_TRUE(j["BranchRooms"].is_array()) << j.dump();
    EXPECT_TRUE(j["BranchRooms"].empty());
    EXPECT_TRUE(j["Branch"].is_number_integer());
    EXPECT_EQ(j["Branch"], 0);
    EXPECT_TRUE(j["Snack"].is_string());
    EXPECT_EQ(j["Snack"], "0");
    EXPECT_EQ(j["GameRecord"], "Game_Enter");

    // Once the map is there the list holds its branches' open rooms.
    AddMap(1, 1, {{1, {Bare, Bare}, 0}});
    const nlohmann::json later = nlohmann::json::parse(GameRecordSender::BuildStatus("Game_Exit").ToJson());
    EXPECT_EQ(later["BranchRooms"], nlohmann::json::array({2}));
}

} // namespace
