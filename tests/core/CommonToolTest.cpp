/*
 * Checks a set of static helpers: picking a row by weight, reading a colour from hex text,
 * deep-copying records and giving the display words of enum values. The pick is tested first with
 * fixed values and then with a seeded random generator, and the colour tests collect logged errors
 * through a listener. The copy tests change the copy, or compare pointers, and then look at the
 * source, because a shared pointer left in common would pass a plain comparison of values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tools/CommonTool.h"
#include "data/records/UserBranchTimeInfo.h"
#include "data/records/UserHouseInfos.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"

namespace {

using Nq::Game::Data::AntSkillType;
using Nq::Game::Data::UserHouseLevel;

// The shape of a random-event row as far as the pick needs it.
struct EventRow {
    int EventId = 0;
    int Weights = 0;
    std::string Info;
    // Lets the clone test compare whole lists of rows field by field.
    bool operator==(const EventRow&) const = default;
};

TEST(CommonToolPickTest, EachValueFallsInExactlyOneRowsShare) {
    const std::vector<EventRow> rows{{1, 1, "a"}, {2, 0, "b"}, {3, 3, "c"}};
    EXPECT_EQ(CommonTool::TotalWeight(rows), 4);
    // Shares are laid end to end over 0 to 3: the row of weight 1 takes 0, the row of weight 0
    // takes nothing, and the row of weight 3 takes 1, 2 and 3. The value 4 equals the total and
    // lies past the last share, so it gives null.
    const int expected[] = {1, 3, 3, 3};
    for (int r = 0; r < 4; ++r) {
        auto pick = CommonTool::PickByWeight(rows, r);
        ASSERT_NE(pick, nullptr) << r;
        EXPECT_EQ(pick->EventId, expected[r]) << r;
    }
    EXPECT_EQ(CommonTool::PickByWeight(rows, 4), nullptr);
}

TEST(CommonToolPickTest, NothingToChooseGivesNull) {
    EXPECT_EQ(CommonTool::RandomRandomEventBaseInfo(std::vector<EventRow>{}), nullptr);
    EXPECT_EQ(CommonTool::RandomRandomEventBaseInfo(std::vector<EventRow>{{1, 0, ""}, {2, 0, ""}}), nullptr);
    // The weights sum to -3, so nothing is picked even though the second row has a positive
    // weight.
    EXPECT_EQ(CommonTool::RandomRandomEventBaseInfo(std::vector<EventRow>{{1, -5, ""}, {2, 2, ""}}), nullptr);
}

TEST(CommonToolPickTest, RandomPickReturnsACopyAndNeverAZeroWeightRow) {
    // A fixed seed makes the counts below the same on each run.
    TesselEngine::Random::InitState(12345);
    std::vector<EventRow> rows{{1, 1, "a"}, {2, 0, "b"}, {3, 3, "c"}};
    int counts[4] = {};
    for (int i = 0; i < 400; ++i) {
        auto pick = CommonTool::RandomRandomEventBaseInfo(rows);
        ASSERT_NE(pick, nullptr);
        ASSERT_GE(pick->EventId, 1);
        ASSERT_LE(pick->EventId, 3);
        ++counts[pick->EventId];
        // Writes into the returned row each time round; the source rows still read "a" and "c" at
        // the end because the pick is a copy.
        pick->Info = "changed";
    }
    EXPECT_EQ(counts[2], 0);
    EXPECT_GT(counts[1], 0);
    // The weights are 1 and 3, so about 100 and 300 of the 400 draws are expected. The test asks
    // just for the order, not for exact counts.
    EXPECT_GT(counts[3], counts[1]);
    EXPECT_EQ(rows[0].Info, "a");
    EXPECT_EQ(rows[2].Info, "c");
}

class CommonToolColorTest : public ::testing::Test {
protected:
    void SetUp() override {
        TesselEngine::Debug::SetConsoleEnabled(false);
        // Keeps the text of errors and drops other kinds of log. The lambda captures this fixture,
        // so it must be removed before the fixture is destroyed.
        listener = TesselEngine::Debug::AddLogListener([this](const std::string& c, const std::string&,
                                                              TesselEngine::LogKind k) {
            if (k == TesselEngine::LogKind::Error) errors.push_back(c);
        });
    }
    void TearDown() override {
        TesselEngine::Debug::RemoveLogListener(listener);
        TesselEngine::Debug::SetConsoleEnabled(true);
    }
    std::vector<std::string> errors;
    int listener = 0;
};

TEST_F(CommonToolColorTest, ReadsRedGreenBlueAlphaWithZerosPutInFront) {
    // Text shorter than eight digits is filled with zeros in front, so "8" reads as 00000008 with
    // alpha 8, and "FF0000" as 00FF0000, which is green 255 with alpha 0. Longer text is cut after
    // eight: "11223344AA" ends with alpha 0x44, which is 68.
    struct Case {
        const char* text;
        int r, g, b, a;
    } cases[] = {
        {"FFFFFF80", 255, 255, 255, 128}, {"AB4444FF", 171, 68, 68, 255}, {"806969FF", 128, 105, 105, 255},
        {"5e474aff", 94, 71, 74, 255},    {"FFFFFF01", 255, 255, 255, 1},  {"8", 0, 0, 0, 8},
        {"FF0000", 0, 255, 0, 0},         {"11223344AA", 17, 34, 51, 68},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto col = CommonTool::ParseColorFromStringH(c.text);
        EXPECT_FLOAT_EQ(col.r, c.r / 255.0f);
        EXPECT_FLOAT_EQ(col.g, c.g / 255.0f);
        EXPECT_FLOAT_EQ(col.b, c.b / 255.0f);
        EXPECT_FLOAT_EQ(col.a, c.a / 255.0f);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(CommonToolColorTest, EmptyOrNonHexTextIsWhite) {
    EXPECT_EQ(CommonTool::ParseColorFromStringH(""), TesselEngine::Color::white());
    // Empty text gives white without an error, unlike the malformed texts below, which log one
    // each.
    EXPECT_TRUE(errors.empty());
    const char* bad[] = {"GG0000FF", "#FFFFFF", "FF FF FF", "-1", "12345678\xE4"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Cleared for each text, so the count below belongs to that text alone.
        errors.clear();
        const auto col = CommonTool::ParseColorFromStringH(text);
        // The stray byte is the ninth character and is not looked at, so this text reads as the
        // valid colour 12345678.
        if (std::string(text) == "12345678\xE4") {
            // Only the first eight characters count.
            EXPECT_FLOAT_EQ(col.r, 0x12 / 255.0f);
            EXPECT_TRUE(errors.empty());
            continue;
        }
        EXPECT_EQ(col, TesselEngine::Color::white());
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST(CommonToolCloneTest, DeepCopyOfAListOfRowsSharesNothing) {
    const std::vector<EventRow> source{{1, 1, "a"}, {2, 5, "b"}};
    auto copy = CommonTool::CloneBySerializable(source);
    EXPECT_EQ(copy, source);
    copy[0].Info = "changed";
    copy[1].Weights = 0;
    EXPECT_EQ(source[0].Info, "a");
    EXPECT_EQ(source[1].Weights, 5);
}

TEST(CommonToolCloneTest, CopiedBoostsShareNoTimerWithTheOriginal) {
    Nq::Game::Data::UserBranchTimeInfo source(2, 3);
    // The constructor has already created both timers, so they can be written through without a
    // null check.
    source.DoubleProfits->EndTime = 500;
    source.AutoPublicity->CoolingTime = "2026-03-10 10:00:00";
    auto copy = CommonTool::CloneBySerializable(source);
    EXPECT_EQ(copy.MapId, 2);
    EXPECT_EQ(copy.BranchId, 3);
    // The test does not set this flag; it comes from the constructor and has to survive the copy.
    EXPECT_TRUE(copy.isDoubleProfitsActive);
    EXPECT_EQ(copy.DoubleProfits->EndTime, 500);
    EXPECT_EQ(copy.AutoPublicity->CoolingTime, "2026-03-10 10:00:00");
    // Equal contents would also hold for a shared timer, so the pointers themselves are compared.
    EXPECT_NE(copy.DoubleProfits, source.DoubleProfits);
    copy.DoubleProfits->EndTime = 900;
    copy.AutoPublicity->IsCooling = true;
    EXPECT_EQ(source.DoubleProfits->EndTime, 500);
    EXPECT_FALSE(source.AutoPublicity->IsCooling);
}

TEST(CommonToolCloneTest, CopiedRoomsShareNoRoomNumberOrTrackWithTheOriginal) {
    using namespace Nq::Game::Data;
    UserHouseInfos source;
    source.MapId = 1;
    auto room = std::make_shared<UserHouseInfo>();
    room->BranchId = 1;
    room->CurHouseLevel = UserHouseLevel::UHL_BaiPei;
    *room->CurHouseRentGold = NQ::Core::Num::IdleNum(40);
    room->UserHouseUpgradeInfo_List.push_back(std::make_shared<UserHouseUpgradeInfo>());
    source.UserHouseInfo_List = {room, room}; // one room held twice stays one room in the copy

    auto copy = CommonTool::CloneBySerializable(source);
    ASSERT_EQ(copy.UserHouseInfo_List.size(), 2u);
    // The copy keeps the sharing inside the list: both entries point to one new room, not to two
    // separate ones.
    EXPECT_EQ(copy.UserHouseInfo_List[0], copy.UserHouseInfo_List[1]);
    EXPECT_NE(copy.UserHouseInfo_List[0], room);
    // The count goes by list entries, so the one room held twice counts as 2.
    EXPECT_EQ(copy.GetOpenHouseNum(1), 2);
    *copy.UserHouseInfo_List[0]->CurHouseRentGold = NQ::Core::Num::IdleNum(7);
    copy.UserHouseInfo_List[0]->UserHouseUpgradeInfo_List[0]->CurLevel = 9;
    // Closes the room in the copy. The source must still count 2 below, which it would not if the
    // room were shared.
    copy.UserHouseInfo_List[0]->CurHouseLevel = UserHouseLevel::UHL_None;
    EXPECT_EQ(*room->CurHouseRentGold, NQ::Core::Num::IdleNum(40));
    EXPECT_EQ(room->UserHouseUpgradeInfo_List[0]->CurLevel, 0);
    EXPECT_EQ(source.GetOpenHouseNum(1), 2);

    // A list of shared records is copied record by record.
    auto rooms = CommonTool::CloneBySerializable(source.UserHouseInfo_List);
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_NE(rooms[0], room);
    // The original room keeps level 1, the value it was created with.
    rooms[0]->CurLevel = 30;
    EXPECT_EQ(room->CurLevel, 1);
}

TEST(CommonToolWordsTest, DisplayWordsOfLevelsAndSkills) {
    // -1 is a real level with a word of its own, so the values outside are -2 and 4, and both give
    // empty text.
    struct LevelCase {
        int value;
        const char* text;
    } levels[] = {{-1, "默认"}, {0, "白胚"}, {1, "装修"}, {2, "精品"}, {3, "豪华"}, {4, ""}, {-2, ""}};
    for (const auto& c : levels)
        EXPECT_EQ(CommonTool::GetUserHouseLevel(static_cast<UserHouseLevel>(c.value)), c.text) << c.value;
    // Skills start at 0, so here -1 has no word, unlike in the level table.
    struct SkillCase {
        int value;
        const char* text;
    } skills[] = {{0, "普通"}, {1, "运输"}, {2, "挖土"}, {3, "锯木"}, {4, "凿石"}, {5, "游泳"}, {6, "防毒"}, {7, ""}, {-1, ""}};
    for (const auto& c : skills)
        EXPECT_EQ(CommonTool::GetAntSkillType(static_cast<AntSkillType>(c.value)), c.text) << c.value;
}

}  // namespace
