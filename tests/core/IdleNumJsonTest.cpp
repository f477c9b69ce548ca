/*
 * Checks how IdleNum and BaseNum pass to and from JSON: units come back as written, absent members
 * take defaults, and wrong types give an empty number and one logged error instead of an
 * exception. Bad number texts run through both IdleNumFromJson, which reports failure in its
 * result, and get, which does not. TakeErrors resets the count as it reads it, so each check sees
 * just the errors since the one before.
 */
#include <nlohmann/json.hpp>

#include "IdleNumTestSupport.h"

using namespace idlenum_test;
using nlohmann::json;

namespace {

class IdleNumJson : public IdleNumLogTest {};

TEST_F(IdleNumJson, WritesTheUnitListAndReadsItBackUnchanged) {
    // Adding to zero leaves a trailing (0,0) unit here, and the JSON has to keep it.
    const IdleNum n = IdleNum::zero + IdleNum(5000);
    const json j = n;
    EXPECT_EQ(j, json::parse(R"({"NumList":[{"value":5,"type":1},{"value":0,"type":0}]})"));
    EXPECT_EQ(j.get<IdleNum>().NumList, n.NumList);
    EXPECT_EQ(json(IdleNum()).dump(), R"({"NumList":[]})");
    // Lists out of normal form are kept as written; arithmetic normalises them later.
    const IdleNum odd = json::parse(R"({"NumList":[{"value":1000,"type":1}]})").get<IdleNum>();
    EXPECT_EQ(odd.NumList, (Units{{1000, 1}}));
    // 1000 at power 1 equals 1 at power 2, although the stored lists differ.
    EXPECT_EQ(odd, IdleNum(1, 2));
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(IdleNumJson, AbsentMembersKeepDefaults) {
    struct Case {
        const char* text;
        Units units;
    };
    const Case cases[] = {
        {R"({})", {}},
        {R"(null)", {}},
        {R"({"NumList":null})", {}},
        {R"({"NumList":[{"value":5}]})", {{5, 0}}},
        {R"({"NumList":[{"type":2}]})", {{0, 2}}},
        {R"({"NumList":[{"value":3.0,"type":1,"extra":"x"}]})", {{3, 1}}},
        {R"({"Other":1,"NumList":[{"value":12,"type":0}]})", {{12, 0}}},
    };
    for (const Case& c : cases) {
        // Starts from 7 so that an old value left in place would show.
        IdleNum n(7);
        EXPECT_TRUE(IdleNumFromJson(json::parse(c.text), n)) << c.text;
        EXPECT_EQ(n.NumList, c.units) << c.text;
    }
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(IdleNumJson, WrongTypesAreLoggedAndGiveTheEmptyList) {
    const char* cases[] = {
        R"(5)",
        R"([{"value":1,"type":0}])",
        R"({"NumList":5})",
        R"({"NumList":{"value":1}})",
        R"({"NumList":[5]})",
        R"({"NumList":[{"value":"5","type":0}]})",
        R"({"NumList":[{"value":1,"type":true}]})",
        R"({"NumList":[{"value":1.5,"type":0}]})",
        R"({"NumList":[{"value":1e12,"type":0}]})",
        R"({"NumList":[{"value":3000000000,"type":0}]})",
        R"({"NumList":[{"value":1,"type":0},{"value":[],"type":0}]})",
    };
    for (const char* text : cases) {
        // The last text has a good first unit, yet the whole list is dropped; 3000000000 is
        // refused because it does not fit a 32-bit int.
        IdleNum n(7);
        EXPECT_FALSE(IdleNumFromJson(json::parse(text), n)) << text;
        EXPECT_TRUE(n.NumList.empty()) << text;
        EXPECT_EQ(TakeErrors(), 1) << text;
        IdleNum viaGet(7);
        EXPECT_NO_THROW(viaGet = json::parse(text).get<IdleNum>()) << text;
        EXPECT_TRUE(viaGet.NumList.empty()) << text;
        EXPECT_EQ(TakeErrors(), 1) << text;
    }
}

TEST_F(IdleNumJson, UnitOnItsOwn) {
    EXPECT_EQ(json(BaseNum(7, 3)), json::parse(R"({"value":7,"type":3})"));
    EXPECT_EQ(json::parse(R"({"value":7,"type":3})").get<BaseNum>(), BaseNum(7, 3));
    EXPECT_EQ(TakeErrors(), 0);
    // The bad value is the one error; the absent type adds none.
    EXPECT_EQ(json::parse(R"({"value":"7"})").get<BaseNum>(), BaseNum(0, 0));
    EXPECT_EQ(TakeErrors(), 1);
}

} // namespace
