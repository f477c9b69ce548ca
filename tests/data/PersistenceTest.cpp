/*
 * Checks the game tables that are kept as JSON. A private copy of a table is preferred to the
 * packaged one, a private copy that cannot be parsed or lacks a list is passed over, and a table
 * with no usable file comes out empty. Table objects come from ModelDataRoot and cache one
 * document per key, so a test that changes files after a read calls NewRun before reading again.
 * The captured log shows which file was used and why another was refused. The remaining tests
 * cover the conversion of single members, writing, and the file helper.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "DataTestSupport.h"
#include "data/persist/FileHelper.h"
#include "data/tables/EquationData.h"
#include "data/tables/GuideData.h"
#include "data/tables/HouseTypeData.h"
#include "data/tables/MapBranchData.h"
#include "data/tables/ParamsData.h"

using namespace Nq::Game::Data;
using NQ::Core::Num::BaseNum;
using NQ::Core::Num::IdleNum;

namespace {

class PersistenceTest : public data_test::DataFolderTest {
protected:
    // Looks the table up at each call instead of keeping a reference, because NewRun makes the
    // root forget its tables.
    static GuideData& Guides() { return ModelDataRoot::Instance().GetData<GuideData>(); }
    // A new run: the root forgets every table, files stay.
    static void NewRun() { ModelDataRoot::Instance().Clear(); }
    // Compares whole lines, so a message with a file path in it must be given with the full path.
    bool Logged(const std::string& text) const {
        return std::any_of(log_.begin(), log_.end(), [&](const data_test::LogLine& l) { return l.text == text; });
    }
};

TEST_F(PersistenceTest, FileNamesAndTheRootKeepOneObjectPerTable) {
    auto& a = ModelDataRoot::Instance().GetData<HouseTypeData>();
    auto& b = ModelDataRoot::Instance().GetData<HouseTypeData>();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.filePath, "GameData");
    EXPECT_EQ(a.GetRealFileName(2), "HouseTypeBaseInfos_2");
    EXPECT_EQ(Guides().GetRealFileName(-1), "GuideBaseInfos");
    EXPECT_EQ(ModelDataRoot::Instance().m_UserData_Dic.count("HouseTypeData"), 1u);
}

TEST_F(PersistenceTest, PrivateCopyTakesPrecedenceUntilDeleted) {
    WritePackaged("GuideBaseInfos", R"({"GuideBaseInfoList": [{"GuideId": 1}]})");
    WritePrivate("GuideBaseInfos", R"({"GuideBaseInfoList": [{"GuideId": 2}]})");
    EXPECT_NE(Guides().GetGuideBaseInfo(2), nullptr);
    // The private copy replaces the packaged table as a whole. Rows are not merged, so guide 1 is
    // not found.
    EXPECT_EQ(Guides().GetGuideBaseInfo(1), nullptr);
    const std::string file = PrivateFile("GuideBaseInfos").string();
    EXPECT_TRUE(Logged("[JsonSerializaed Load][TYPE]:Nq.Game.Data.GuideBaseInfos"));
    EXPECT_TRUE(Logged("[File]:" + file));

    std::filesystem::remove(file);
    // Removing the file is not enough, since the document already read would go on answering from
    // the cache.
    NewRun();
    EXPECT_NE(Guides().GetGuideBaseInfo(1), nullptr);
}

TEST_F(PersistenceTest, BrokenPrivateCopyFallsBackToPackagedTable) {
    WritePackaged("GuideBaseInfos", R"({"GuideBaseInfoList": [{"GuideId": 1}]})");
    // The list's closing bracket is missing, so the text does not parse.
    WritePrivate("GuideBaseInfos", R"({"GuideBaseInfoList": [{"GuideId": 2})");
    EXPECT_NE(Guides().GetGuideBaseInfo(1), nullptr);
    // The fallback succeeds, yet the refused copy is still reported once, with its path.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("not a JSON document"), std::string::npos);
    EXPECT_NE(Errors()[0].find(PrivateFile("GuideBaseInfos").string()), std::string::npos);
}

TEST_F(PersistenceTest, PrivateCopyOfTheWrongShapeFallsBackToPackagedTable) {
    const std::string packaged =
        R"({"EquationBaseInfos_List": [{"EquationKey": "AntBaseGold", "CoefficientKList": [100]}]})";
    WritePackaged("EquationBaseInfos", packaged);
    // Each text is a private copy, with a flag telling whether it is used in place of the packaged
    // table.
    const struct {
        const char* text;
        bool usesPrivate;
    } cases[] = {
        {R"({"EquationBaseInfos_List": 5})", false},
        {R"({"EquationBaseInfos_List": null})", false},
        {R"({"EquationBaseInfos_List": {"EquationKey": "AntBaseGold"}})", false},
        {R"({})", false},
        {R"({"Rows": []})", false},
        // Wrong types inside the rows keep their lenient handling: the copy is used.
        {R"({"EquationBaseInfos_List": [{"EquationKey": 5, "CoefficientKList": [1]}, 7]})", true},
        {R"({"EquationBaseInfos_List": []})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case needs an empty cache and an empty log, or the document and errors of the case
        // before would decide the result.
        NewRun();
        ClearLog();
        WritePrivate("EquationBaseInfos", c.text);
        // A row with this key can be found only through the packaged table, so a non-null row
        // means that the private copy was refused. In the used copies the key is a number or the
        // list is empty.
        const auto* row = ModelDataRoot::Instance().GetData<EquationData>().GetEquationBaseInfo("AntBaseGold");
        EXPECT_EQ(row != nullptr, !c.usesPrivate);
        const auto errors = Errors();
        const bool refused = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find("EquationBaseInfos_List is missing or not a list") != std::string::npos &&
                   e.find(PrivateFile("EquationBaseInfos").string()) != std::string::npos;
        });
        EXPECT_EQ(refused, !c.usesPrivate);
        // The packaged table is read, with its lines.
        EXPECT_EQ(Logged("[FileContent]:" + packaged), !c.usesPrivate);
    }
    // Every list of a table with several must be there.
    WritePackaged("HouseTypeBaseInfos_1", R"({"HouseTypeBaseInfoList": [{"HouseType": 1}], "HouseUpgradeBaseInfoList": []})");
    // This copy lacks HouseUpgradeBaseInfoList and is refused for that. The one row counted below
    // is the packaged one; the private list has none.
    WritePrivate("HouseTypeBaseInfos_1", R"({"HouseTypeBaseInfoList": []})");
    EXPECT_EQ(ModelDataRoot::Instance().GetData<HouseTypeData>().GetAllHouseTypeBaseInfo(1).size(), 1u);
}

TEST_F(PersistenceTest, OnlyJsonObjectsOfSaneDepthAreDocuments) {
    // This is well-formed JSON, refused for its 5000 levels of nesting, while the two levels of
    // [[1]] pass.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    // The refused texts include valid JSON whose top level is not an object, such as [] and 42,
    // and an object followed by more content.
    const struct {
        std::string text;
        bool ok;
    } cases[] = {
        {"{}", true},           {R"({"a": [[1]]})", true}, {"[]", false},     {"42", false},
        {"", false},            {"{\"a\": }", false},    {"{} {}", false},  {"{\"a\": " + deep + "}", false},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonSerializaed::ParseDocument(c.text).has_value(), c.ok) << c.text.substr(0, 20);
}

TEST_F(PersistenceTest, BrokenOrMissingPackagedTableGivesAnEmptyDocument) {
    WritePackaged("GuideBaseInfos", "[1, 2, 3]");
    EXPECT_TRUE(Guides().GetAllGuideBaseInfo().empty());
    auto errors = Errors();
    // An unusable file costs two errors: one from reading it, then the DataManager line at index
    // 1. The missing file further down gives just the second kind.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1], "DataManager LoadData filePath:GameData  fileName:GuideBaseInfos failled");

    ClearLog();
    auto& types = ModelDataRoot::Instance().GetData<HouseTypeData>();
    EXPECT_TRUE(types.GetAllHouseTypeBaseInfo(3).empty());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "DataManager LoadData filePath:GameData  fileName:HouseTypeBaseInfos_3 failled");
    // A missing file logs no load lines and is read only once per run.
    EXPECT_EQ(types.GetInfo(3), types.GetInfo(3));
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(PersistenceTest, MapKeysHoldIndependentDocuments) {
    WritePackaged("HouseTypeBaseInfos_1", R"({"HouseTypeBaseInfoList": [{"HouseType": 1}]})");
    auto& types = ModelDataRoot::Instance().GetData<HouseTypeData>();
    EXPECT_EQ(types.GetAllHouseTypeBaseInfo(1).size(), 1u);
    // Key 2 has no file and comes out empty. It must not borrow the rows of key 1.
    EXPECT_TRUE(types.GetAllHouseTypeBaseInfo(2).empty());
    EXPECT_NE(types.GetInfo(1), types.GetInfo(2));
}

TEST_F(PersistenceTest, SavedTableBecomesThePrivateCopyOfLaterRuns) {
    WritePackaged("GuideBaseInfos", R"({"GuideBaseInfoList": [{"GuideId": -153, "ClickPath": "a"}]})");
    auto doc = Guides().GetInfo(-1);
    // Changes the cached document in place. UpdateInfo and SaveDate then turn it into a private
    // file, and the packaged file stays as it was.
    doc->GuideBaseInfoList[0].ClickPath = "Canvas/Merge/Slot0";
    doc->GuideBaseInfoList[0].HighLightPathList = {"Canvas/Merge/Slot1"};
    Guides().UpdateInfo(doc, -1);
    Guides().UpdateInfo(nullptr, -1); // ignored
    Guides().SaveDate();
    ASSERT_TRUE(std::filesystem::exists(PrivateFile("GuideBaseInfos")));
    EXPECT_TRUE(Logged("[JsonSerializaed Save][TYPE]:Nq.Game.Data.GuideBaseInfos"));

    NewRun();
    const GuideBaseInfo* step = Guides().GetGuideBaseInfo(-153);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->ClickPath, "Canvas/Merge/Slot0");
    EXPECT_EQ(step->HighLightPathList, std::vector<std::string>{"Canvas/Merge/Slot1"});
    // ClickNum and TipType are absent from the packaged text, so these are defaults that must also
    // survive being saved and read back.
    EXPECT_EQ(step->ClickNum, 1);
    EXPECT_EQ(step->TipType, -1);
}

// A bad member costs that member alone, not its row or the table. Only the list entry that is no
// object at all is dropped, which leaves two rows of three.
TEST_F(PersistenceTest, AbsentNullAndWrongTypedMembersKeepDefaults) {
    WritePackaged("HouseTypeBaseInfos_1", R"({
      "HouseUpgradeBaseInfoList": null,
      "HouseTypeBaseInfoList": [
        {"HouseType": 2, "Addition": "fast", "UnlockMedalNum": 7.0, "Icon": 5,
         "GoldPrice": {"NumList": [{"value": 12, "type": 1}, {"value": 500, "type": 0}]},
         "UpdExtBaseValue": [{"NumList": []}, {"NumList": [{"value": 3, "type": 0}]}]},
        {"HouseType": "HouseType_PB", "GameResType": 1, "MinSpawnAnimTime": 1e300,
         "GoldPrice": {"NumList": [{"value": -4, "type": 0}]}, "UnlockMedalNum": 1e12},
        "not an object"]})");
    auto& types = ModelDataRoot::Instance().GetData<HouseTypeData>();
    const auto& rows = types.GetAllHouseTypeBaseInfo(1);
    ASSERT_EQ(rows.size(), 2u);
    // A null list inside the packaged table counts as empty and, unlike the wrong types below,
    // adds no warning.
    EXPECT_TRUE(types.GetAllHouseUpgradeBaseInfo(1).empty());

    EXPECT_EQ(rows[0].HouseType, HouseType::HouseType_PB);
    EXPECT_FLOAT_EQ(rows[0].Addition, 0.0f);
    // 7.0 is accepted for an integer because it has no fraction.
    EXPECT_EQ(rows[0].UnlockMedalNum, 7);
    // The number 5 is not turned into the text "5".
    EXPECT_EQ(rows[0].Icon, "");
    EXPECT_EQ(rows[0].GoldPrice.NumList, (std::vector<BaseNum>{{12, 1}, {500, 0}}));
    ASSERT_EQ(rows[0].UpdExtBaseValue.size(), 2u);
    EXPECT_EQ(rows[0].UpdExtBaseValue[1], IdleNum(3));

    // Enums are read from integers. The name "HouseType_PB" is not looked up, so the default
    // stays, while the 2 in the first row does give HouseType_PB.
    EXPECT_EQ(rows[1].HouseType, HouseType::HouseType_CG);
    EXPECT_EQ(rows[1].GameResType, GameResType::Diamond);
    // 1e300 does not fit a float, so the default is kept instead of infinity. In the same way 1e12
    // does not fit UnlockMedalNum below.
    EXPECT_FLOAT_EQ(rows[1].MinSpawnAnimTime, 0.0f);
    // One negative part makes the whole number fall back to zero.
    EXPECT_EQ(rows[1].GoldPrice, IdleNum::zero);
    EXPECT_EQ(rows[1].UnlockMedalNum, 0);
    // Addition, Icon, HouseType, MinSpawnAnimTime, GoldPrice, UnlockMedalNum, the bad row.
    ASSERT_EQ(Warnings().size(), 7u);
    // Addition is the first bad member in the text but the second warning, so warnings do not
    // follow the order of the text.
    EXPECT_NE(Warnings()[1].find("HouseTypeBaseInfo.Addition"), std::string::npos);
    EXPECT_NE(Warnings()[1].find("HouseTypeBaseInfos_1.json"), std::string::npos);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PersistenceTest, WrittenDocumentsUseIntegersForEnumsAndRoundTrip) {
    MapBranchInfos doc;
    MapBranchBaseInfo row;
    row.UnlockResType = GameResType::Medal;
    row.AnimUpdBaseGold = IdleNum(5500);
    doc.MapBranchBaseInfo_List.push_back(row);
    nlohmann::json j = doc;
    EXPECT_EQ(j["MapBranchBaseInfo_List"][0]["UnlockResType"], 2);
    // IsSorted is a member of the document in memory and has no place in the file.
    EXPECT_FALSE(j.contains("IsSorted"));
    MapBranchInfos back;
    // Fills an object that already exists, so a member missing from the JSON leaves the value that
    // was there.
    ReadFields(j, back);
    ASSERT_EQ(back.MapBranchBaseInfo_List.size(), 1u);
    EXPECT_EQ(back.MapBranchBaseInfo_List[0].AnimUpdBaseGold, IdleNum(5500));
    EXPECT_EQ(back.MapBranchBaseInfo_List[0].UnlockResType, GameResType::Medal);
}

TEST_F(PersistenceTest, FileHelperReadsWholeFilesAndCreatesFolders) {
    const std::string path = (root_ / "a" / "b" / "c").string();
    // A missing file gives no value, which a caller can tell from a file that is empty.
    EXPECT_FALSE(FileHelper::ReadFile(path, ".txt").has_value());
    ASSERT_TRUE(FileHelper::WriteFile("long content", path, ".txt"));
    ASSERT_TRUE(FileHelper::WriteFile("short", path, ".txt"));
    // The second, shorter write must replace the first completely, with no rest of "long content"
    // after it. Here the extension is part of the path instead of a separate argument.
    EXPECT_EQ(FileHelper::ReadFile(path + ".txt").value(), "short");
    // The path names a file, and it is the folder above it, x, that must exist afterwards.
    EXPECT_TRUE(FileHelper::CreateDirectory((root_ / "x" / "y.txt").string(), true));
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "x"));
}

} // namespace
