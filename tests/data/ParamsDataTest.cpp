/*
 * Checks how integer and float parameters are read from a packaged ParamsBaseInfos document. Where
 * a test needs the document it writes it before the first read, because that read loads it and
 * builds the key map used from then on. The error log tells a real value from a zero that stands
 * for a missing or unusable one.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/tables/ParamsData.h"

using namespace Nq::Game::Data;

namespace {

class ParamsDataTest : public data_test::DataFolderTest {
protected:
    static ParamsData& Params() { return ModelDataRoot::Instance().GetData<ParamsData>(); }
};

TEST_F(ParamsDataTest, IntegerFormsAreAcceptedOthersReadAsZero) {
    // The key "int" comes twice, with 42 and 99; the table below expects 42, so the first entry
    // wins.
    WritePackaged("ParamsBaseInfos", R"({"ParamsBaseInfos_List": [
        {"ParamKey": "int", "ParamValue": 42},
        {"ParamKey": "neg", "ParamValue": -7},
        {"ParamKey": "float", "ParamValue": 60.0},
        {"ParamKey": "string", "ParamValue": "1800"},
        {"ParamKey": "string float", "ParamValue": " 30.0 "},
        {"ParamKey": "fraction", "ParamValue": 2.5},
        {"ParamKey": "text", "ParamValue": "ten"},
        {"ParamKey": "bool", "ParamValue": true},
        {"ParamKey": "huge", "ParamValue": 1e12},
        {"ParamKey": "list", "ParamValue": [1]},
        {"ParamKey": "empty", "ParamValue": ""},
        {"ParamKey": "int", "ParamValue": 99}]})");
    struct Case {
        const char* key;
        int value;
        bool logs;
    };
    // A value passes when it is a whole number, even as padded text: " 30.0 " gives 30. 2.5 has a
    // fraction and 1e12 exceeds a 32-bit int, so both give 0 and one error.
    const Case cases[] = {
        {"int", 42, false},   {"neg", -7, false},     {"float", 60, false},   {"string", 1800, false},
        {"string float", 30, false}, {"fraction", 0, true}, {"text", 0, true}, {"bool", 0, true},
        {"huge", 0, true},    {"list", 0, true},      {"empty", 0, true},
    };
    for (const Case& c : cases) {
        ClearLog();
        EXPECT_EQ(Params().GetIntParam(c.key), c.value) << c.key;
        EXPECT_EQ(Errors().size(), c.logs ? 1u : 0u) << c.key;
    }
    // The entry refused as an integer is still readable as a float.
    EXPECT_FLOAT_EQ(Params().GetFloatParam("fraction"), 2.5f);
}

TEST_F(ParamsDataTest, MissingKeyLogsAndTheMapIsBuiltOnce) {
    WritePackaged("ParamsBaseInfos", R"({"ParamsBaseInfos_List": [{"ParamKey": "a", "ParamValue": 1}]})");
    EXPECT_EQ(Params().GetIntParam("HireAdNum"), 0);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "获取参数信息错误 ： HireAdNum");
    // Later changes to the document are not seen: the map was built on first use.
    Params().GetInfo(-1)->ParamsBaseInfos_List.push_back({"HireAdNum", 5});
    EXPECT_EQ(Params().GetIntParam("HireAdNum"), 0);
    EXPECT_EQ(Params().GetIntParam("a"), 1);
}

TEST_F(ParamsDataTest, MissingDocumentReadsEveryKeyAsZero) {
    EXPECT_EQ(Params().GetIntParam("Init_Have_Ant_Num"), 0);
    EXPECT_EQ(Params().GetFloatParam("Init_Have_Ant_Num"), 0.0f);
    auto errors = Errors();
    // One failed load, then one error per read: the second read does not try the load again.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "DataManager LoadData filePath:GameData  fileName:ParamsBaseInfos failled");
    EXPECT_EQ(errors[1], "获取参数信息错误 ： Init_Have_Ant_Num");
}

} // namespace
