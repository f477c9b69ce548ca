// A player's private copy of the tunables table with a tunable at 0, below 0 or left out (and one
// with no rows at all) must not break a colony: for each tunable the game reads, a colony with
// three rooms open plays on for a minute of game time through the real game scene. A wait that
// comes out at 0 or less is taken as one second, with an error line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BalanceReport.h"
#include "BalanceRun.h"

#if defined(__SANITIZE_ADDRESS__)
#define TW_TUNABLES_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TW_TUNABLES_SANITIZED 1
#endif
#endif

namespace tunables_test {
namespace {

namespace fs = std::filesystem;
using namespace balance;
using nlohmann::json;

// Every tunable the game reads from the table.
const char* const kReadKeys[] = {
    "offline_ear_frequency",         "offline_reward_max",
    "Init_Have_Ant_Num",             "Max_Have_Ant_Num",
    "Begin_Add_Ant_Num_House_Id",    "lucky_chest_frequence",
    "WaiterAnt_DigStoneNum",         "WaiterAnt_BookNum",
    "Build_House_Ad_Reduce_Time",    "Build_House_Ad_Play_Max_Num",
    "Build_House_Diamond_Reduce_Time", "Build_House_Diamond_Reduce_Num",
    "auto_clean_frequence",          "double_profits_time",
    "auto_clean_time",               "auto_collect_times",
    "anto_pub_times",                "anto_pub_cd",
    "HireAdNum",                     "Merge_Ant_Reward",
    "Ad_House_Upgrade_Max_Count",    "Diamond_Change_Book_BookNum",
    "Diamond_Change_Book_DiamondNum", "random_affair_times",
    "random_affair_frequency_min",   "random_affair_frequency_max",
    "speed_ants1_interval_time",     "speed_ants1_disapper_time",
    "super_ants1_num",               "super_ants2_num",
    "super_ants1_show_time",         "super_ants2_show_time",
    "super_ants1_interval_time",     "super_ants2_interval_time",
};
// A wait before the next special-ant offer at 0 or less made the offer stop and show itself again
// without end in one frame; it is now floored with this error line.
constexpr const char* kFloorLine = "等待时间参数不大于0";

#ifdef TW_TUNABLES_SANITIZED
constexpr double kCaseSeconds = 15.0;  // the sanitizer build keeps the whole table short
#else
constexpr double kCaseSeconds = 60.0;
#endif
// A fresh save played this long has three rooms of branch 1 open (the offers start after two).
constexpr double kColonySeconds = 11 * 60.0;

json CommittedTable() {
    std::ifstream in(fs::path(TW_ASSETS_DIR) / "GameData/ParamsBaseInfos.json");
    return json::parse(in);
}

// The colony every case starts from, played once per process; its folder goes at exit.
struct Colony {
    fs::path root = fs::temp_directory_path() / ("tw-tunables-" + std::to_string(::getpid()));
    fs::path save = root / "colony";
    BalanceResult made;
    Colony() {
        fs::remove_all(root);
        fs::create_directories(root);
        BalanceOptions o;
        o.hours = kColonySeconds / 3600.0;
        o.seed = 3;
        o.frameStep = 0.25f;
        o.dataDir = save.string();
        made = RunBalance(o);
    }
    ~Colony() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};
const Colony& TheColony() {
    static Colony c;
    return c;
}

// A minute of the colony with this table as the player's private copy.
BalanceResult PlayOn(const json& table) {
    const Colony& c = TheColony();
    const fs::path dir = c.root / "case";
    fs::remove_all(dir);
    fs::copy(c.save, dir, fs::copy_options::recursive);
    BalanceOptions o;
    o.hours = kCaseSeconds / 3600.0;
    o.seed = 3;
    o.frameStep = 0.25f;
    o.dataDir = dir.string();
    o.resume = true;
    o.clockStartSeconds = kColonySeconds + 60.0;
    o.privateTables["ParamsBaseInfos"] = table.dump(1);
    return RunBalance(o);
}

bool Logged(const BalanceResult& r, const std::string& part) {
    return std::any_of(r.firstErrors.begin(), r.firstErrors.end(),
                       [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

// The kinds of broken row, each as a change to the row's value (false: the row is left out).
struct Breakage {
    const char* name;
    std::function<bool(json& value)> change;
};
const Breakage kBreakages[] = {
    {"= 0", [](json& v) { v = 0; return true; }},
    {"= -5", [](json& v) { v = -5; return true; }},
    {"left out", [](json&) { return false; }},
};

TEST(TunablesTable, EveryTunableTheGameReadsIsInTheCommittedTable) {
    const json table = CommittedTable();
    const auto& rows = table["ParamsBaseInfos_List"];
    for (const char* key : kReadKeys)
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const json& row) { return row["ParamKey"] == key; }))
            << key;
}

// One process plays the colony once and every case from it. The sanitizer build tries each
// tunable with one of the breakages in turn (all three kinds over the table), the normal build
// each with all three.
TEST(TunablesTable, AColonyPlaysOnWithEachTunableAtZeroBelowZeroOrLeftOutAndWithoutRows) {
    const Colony& c = TheColony();
    ASSERT_TRUE(c.made.ok) << c.made.error;
    ASSERT_FALSE(c.made.rows.empty());
    ASSERT_GE(c.made.rows.back().roomsOpen, 3) << Summary(c.made);
    const size_t minutes = static_cast<size_t>(kCaseSeconds / 60.0);

    {
        SCOPED_TRACE("the committed table");
        const BalanceResult r = PlayOn(CommittedTable());
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.rows.size(), minutes);
        EXPECT_FALSE(Logged(r, kFloorLine)) << Summary(r);
    }
    for (size_t n = 0; n < std::size(kReadKeys); ++n) {
        const char* key = kReadKeys[n];
        for (size_t b = 0; b < std::size(kBreakages); ++b) {
#ifdef TW_TUNABLES_SANITIZED
            if (b != n % std::size(kBreakages)) continue;
#endif
            const Breakage& breakage = kBreakages[b];
            SCOPED_TRACE(std::string(key) + " " + breakage.name);
            json table = CommittedTable();
            json& rows = table["ParamsBaseInfos_List"];
            for (auto it = rows.begin(); it != rows.end(); ++it)
                if ((*it)["ParamKey"] == key) {
                    if (!breakage.change((*it)["ParamValue"])) rows.erase(it);
                    break;
                }
            const BalanceResult r = PlayOn(table);
            ASSERT_TRUE(r.ok) << r.error;
            EXPECT_EQ(r.rows.size(), minutes) << "the whole time was played";
            // The first offer waits by the ant team's show time: its wait is floored.
            if (std::string(key) == "super_ants1_show_time") {
                EXPECT_TRUE(Logged(r, kFloorLine)) << Summary(r);
            }
        }
    }
    {
        SCOPED_TRACE("a table without rows");
        const BalanceResult r = PlayOn(json{{"ParamsBaseInfos_List", json::array()}});
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.rows.size(), minutes);
        EXPECT_TRUE(Logged(r, kFloorLine)) << Summary(r);
    }
}

}  // namespace
}  // namespace tunables_test
