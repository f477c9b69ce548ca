// Long carry and borrow chains, numbers longer than the common sizes, the display at
// every suffix boundary, and the JSON and save forms of such numbers.
#include <string>

#include <nlohmann/json.hpp>

#include "IdleNumTestSupport.h"
#include "core/num/IdleNumSave.h"
#include "core/num/IdleNumTools.h"
#include "core/save/SaveCodec.h"

using namespace idlenum_test;
using NQ::Core::Num::IdleNumTools;

namespace {

// value at every power from top down to 0.
Units Repeated(int value, int top) {
    // Holds top + 1 units: Repeated(999, 1) is {999,1},{999,0}, the number 999 999.
    Units u;
    for (int t = top; t >= 0; --t) u.emplace_back(value, t);
    return u;
}

// Sets NumList directly, with no carrying or checking, so the operators and the display meet the
// units just as written.
IdleNum FromUnits(const Units& units) {
    IdleNum n;
    n.NumList = units;
    return n;
}

class IdleNumEdgeForms : public IdleNumLogTest {};

TEST_F(IdleNumEdgeForms, CarriesRunThroughEveryUnit) {
    // A top of 38 to 41 gives lists of 39 to 42 units, so the lengths step across 40 one at a
    // time.
    for (int top : {0, 1, 38, 39, 40, 41, 63, 120}) {
        const IdleNum nines = FromUnits(Repeated(999, top));
        // Each 999 turns to 0 and carries 1, and the emptied powers must leave no units behind:
        // with top 1, 999 999 + 1 is just {1,2}.
        EXPECT_EQ((nines + IdleNum::one).NumList, (Units{{1, top + 1}})) << top;
        EXPECT_EQ((IdleNum::one + nines).NumList, (Units{{1, top + 1}})) << top;
        EXPECT_EQ((nines * 1).NumList, nines.NumList) << top;
        // 999...9 x 2 = 1 999...98
        Units doubled = Repeated(999, top + 1);
        // With top 0, 999 + 999 = 1998, which is {1,1},{998,0}. In longer runs each power in
        // between is 998 plus a carry, so it stays 999.
        doubled.front().value = 1;
        doubled.back().value = 998;
        EXPECT_EQ((nines + nines).NumList, doubled) << top;
        EXPECT_EQ((nines * 2).NumList, doubled) << top;
    }
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(IdleNumEdgeForms, BorrowsRunThroughEveryMissingPower) {
    for (int top : {1, 2, 39, 40, 41, 64, 150}) {
        const IdleNum power(1, top);
        // The list holds a single unit, so the borrow has to create the powers below it: 1000^2 -
        // 1 is {999,1},{999,0}.
        EXPECT_EQ((power - IdleNum::one).NumList, Repeated(999, top - 1)) << top;
        EXPECT_EQ((power - BaseNum(1, 0)).NumList, Repeated(999, top - 1)) << top;
        // 1000^top + 1 - 2 = 999...999 (top units)
        EXPECT_EQ((FromUnits({{1, top}, {1, 0}}) - IdleNum(2)).NumList, Repeated(999, top - 1)) << top;
        // Taking all but the lowest unit back: 999..9 - 999..8 = 1
        Units nearly = Repeated(999, top - 1);
        nearly.back().value = 998;
        EXPECT_EQ((FromUnits(Repeated(999, top - 1)) - FromUnits(nearly)).NumList, (Units{{1, 0}})) << top;
        // A difference of zero is the empty list, not a (0,0) unit.
        EXPECT_TRUE((power - power).NumList.empty()) << top;
        EXPECT_EQ(power - IdleNum::one + IdleNum::one, power) << top;
    }
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(IdleNumEdgeForms, ComparisonsOfLongNumbersDecideAtTheirLowestUnit) {
    for (int top : {5, 39, 40, 41, 80}) {
        const IdleNum a = FromUnits(Repeated(500, top));
        Units higher = Repeated(500, top);
        // The lists agree down to power 1, so a comparison that stopped early would call them
        // equal.
        higher.back().value = 501;
        const IdleNum b = FromUnits(higher);
        EXPECT_LT(a, b) << top;
        EXPECT_GT(b, a) << top;
        EXPECT_EQ(a, a.Clone()) << top;
        Units withZero = Repeated(500, top);
        withZero.back().value = 0;
        // Equality goes by value: a (0,0) at the end counts the same as no unit there.
        EXPECT_EQ(FromUnits(withZero), FromUnits(Units(withZero.begin(), withZero.end() - 1))) << top;
    }
}

TEST_F(IdleNumEdgeForms, DisplayAtEverySuffixBoundary) {
    EXPECT_EQ(IdleNum(99999).ToString(), "99999");
    EXPECT_EQ(IdleNum(100000).ToString(), "100K");
    EXPECT_EQ(FromUnits({{99, 1}, {999, 0}}).ToString(), "99999");
    for (int t = 1; t <= 112; ++t) {
        const auto name = IdleNumTools::GetName(t);
        // GetName has no name from 109 on, so the last four rounds expect the figure alone.
        const std::string suffix = name ? std::string(*name) : std::string();
        // 1 at power 1 is 1000, which is below 100 000 and shows as its digits, not as 1K.
        if (t >= 2) {
            EXPECT_EQ(IdleNum(1, t).ToString(), "1" + suffix) << t;
        }
        // Rounding up does not move the number to the next suffix: 999 951 gives 1000K, not 1M.
        EXPECT_EQ(FromUnits({{999, t}, {951, t - 1}}).ToString(), "1000" + suffix) << t;
        EXPECT_EQ(FromUnits({{999, t}, {950, t - 1}}).ToString(), "999.9" + suffix) << t;  // 0.95f lies below 0.95
        EXPECT_EQ(FromUnits({{999, t}, {949, t - 1}}).ToString(), "999.9" + suffix) << t;
        EXPECT_EQ(FromUnits({{100, t}, {50, t - 1}}).ToString(), "100.1" + suffix) << t;
        // The second unit is two powers down and must not supply the decimal; read as the next
        // power, its .999 would give 101.
        EXPECT_EQ(FromUnits({{100, t}, {999, t - 2}}).ToString(), "100" + suffix) << t;
        EXPECT_EQ(FromUnits({{100, t}, {999, t - 2}}).Type(), t) << t;
    }
}

TEST_F(IdleNumEdgeForms, LongAndOddListsSurviveJsonAndSaveAsWritten) {
    const Units lists[] = {
        Repeated(999, 60),
        Repeated(7, 39),
        {},
        {{0, 0}},
        {{5, 1}, {0, 0}},
        {{1000, 1}, {3, 3}, {-4, 0}},  // out of normal form: kept as written
    };
    for (const Units& units : lists) {
        const IdleNum n = FromUnits(units);
        const nlohmann::json j = n;
        EXPECT_EQ(j.get<IdleNum>().NumList, units) << j.dump();

        const NrbfWriteResult w = SaveCodec::Write(n);
        ASSERT_TRUE(w.ok()) << w.error;
        const auto read = SaveCodec::Read<IdleNum>(w.bytes);
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(read.document->NumList, units);
        // What was read computes as what was written.
        EXPECT_EQ(*read.document + IdleNum::one, n + IdleNum::one);
        // Writing what was read must give the same bytes, so a number does not drift over repeated
        // loads and saves.
        const NrbfWriteResult again = SaveCodec::Write(*read.document);
        EXPECT_EQ(again.bytes, w.bytes);
    }
    TakeErrors();
}

} // namespace
