// The balance tool's run, short: ten game minutes of a fresh save played by the scripted player
// through the real game scene. The first room opens within two minutes and the second around the
// fifth, the CSV has one row a minute, and the chart is a well-formed SVG document with both
// curves and the rooms' marks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BalanceReport.h"
#include "BalanceRun.h"

namespace balance_test {
using namespace balance;
namespace {

// Whether every tag of the document is closed in order (comments, the declaration and
// self-closing tags aside) and the root is one <svg> element.
bool WellFormed(const std::string& doc, std::string& why) {
    std::vector<std::string> open;
    int roots = 0;
    size_t i = 0;
    while ((i = doc.find('<', i)) != std::string::npos) {
        const size_t end = doc.find('>', i);
        if (end == std::string::npos) return why = "a tag is not closed", false;
        std::string tag = doc.substr(i + 1, end - i - 1);
        i = end + 1;
        if (tag.empty()) return why = "an empty tag", false;
        if (tag[0] == '?' || tag[0] == '!') continue;
        if (tag.find('<') != std::string::npos) return why = "a '<' inside a tag", false;
        if (tag[0] == '/') {
            const std::string name = tag.substr(1);
            if (open.empty() || open.back() != name) return why = "</" + name + "> closes nothing open", false;
            open.pop_back();
            continue;
        }
        const std::string name = tag.substr(0, tag.find_first_of(" \n\t/"));
        if (open.empty()) ++roots;
        if (open.empty() && name != "svg") return why = "the root is <" + name + ">", false;
        if (tag.back() != '/') open.push_back(name);
    }
    if (!open.empty()) return why = "<" + open.back() + "> is never closed", false;
    if (roots != 1) return why = "not one root", false;
    // Text between tags has no bare ampersand.
    for (size_t a = doc.find('&'); a != std::string::npos; a = doc.find('&', a + 1))
        if (doc.compare(a, 4, "&lt;") && doc.compare(a, 4, "&gt;") && doc.compare(a, 5, "&amp;") &&
            doc.compare(a, 6, "&quot;"))
            return why = "a bare '&'", false;
    return true;
}

TEST(BalanceRunTest, TenMinutesOfAFreshSaveOpenTheFirstRoomWithinTwoMinutesAndWriteARowAMinute) {
    BalanceOptions options;
    options.hours = 10.0 / 60.0;
    options.seed = 7;
    options.frameStep = 0.25f;  // the coarsest frame the program takes: the game's timings do not depend on it
    int printed = 0;
    options.onMinute = [&](const MinuteRow&) { ++printed; };
    const BalanceResult r = RunBalance(options);
    ASSERT_TRUE(r.ok) << r.error;

    // One row a minute, in order, each printed as it was taken.
    ASSERT_EQ(r.rows.size(), 10u);
    for (size_t i = 0; i < r.rows.size(); ++i) EXPECT_EQ(r.rows[i].minute, static_cast<int>(i) + 1);
    EXPECT_EQ(printed, 10);

    // The first room of branch 1 opens within two minutes of the game scene's start, and earns.
    ASSERT_FALSE(r.openings.empty()) << Summary(r);
    EXPECT_EQ(r.openings.front().branchId, 1);
    EXPECT_EQ(r.openings.front().houseId, 1);
    EXPECT_LE(r.openings.front().seconds, 120.0) << Summary(r);
    // The second room around the fifth minute (the curve of the tables' README).
    ASSERT_GE(r.openings.size(), 2u) << Summary(r);
    EXPECT_EQ(r.openings[1].houseId, 2);
    EXPECT_GE(r.openings[1].seconds, 4 * 60.0) << Summary(r);
    EXPECT_LE(r.openings[1].seconds, 7 * 60.0) << Summary(r);
    EXPECT_GE(r.rows.back().roomsOpen, 1);
    EXPECT_GE(r.rows.back().ants, 3) << "the free first hires";
    double earned = 0;
    for (const MinuteRow& row : r.rows) earned += row.earned;
    EXPECT_GT(earned, 0.0) << "collected coins count as income";
    EXPECT_GT(r.coinTaps, 0);
    EXPECT_GT(r.hires, 0);

    // The CSV: a header and one line a minute, each with every column.
    const std::string csv = Csv(r.rows);
    std::istringstream lines(csv);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) all.push_back(line);
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(all[0], CsvHeader());
    const auto commas = [](const std::string& s) {
        const std::string head = s.substr(0, s.find('"'));
        return std::count(head.begin(), head.end(), ',');
    };
    for (size_t i = 1; i < all.size(); ++i) {
        EXPECT_EQ(all[i].rfind(std::to_string(i) + ",", 0), 0u) << all[i];
        EXPECT_EQ(commas(all[i]), commas(all[0])) << all[i];
    }

    // The chart.
    const std::string svg = Svg(r, options.hours);
    std::string why;
    EXPECT_TRUE(WellFormed(svg, why)) << why;
    size_t polylines = 0;
    for (size_t p = svg.find("<polyline"); p != std::string::npos; p = svg.find("<polyline", p + 1)) ++polylines;
    EXPECT_EQ(polylines, 2u) << "gold and income";
    EXPECT_NE(svg.find(">R1<"), std::string::npos) << "the first room's mark";
}

TEST(BalanceRunTest, TheChartCheckerRefusesBrokenDocuments) {
    std::string why;
    const struct {
        const char* doc;
        bool ok;
    } cases[] = {
        {"<svg><g/></svg>", true},
        {"<?xml version=\"1.0\"?>\n<svg a=\"1\"><text>a &amp; b</text></svg>", true},
        {"<svg><g></svg>", false},
        {"<svg></svg><svg></svg>", false},
        {"<svg><text>a & b</text></svg>", false},
        {"<g></g>", false},
    };
    for (const auto& c : cases) EXPECT_EQ(WellFormed(c.doc, why), c.ok) << c.doc;
}

TEST(BalanceRunTest, AGivenDataFolderIsEmptiedOnlyWhenItIsEmptyOrHoldsAnEarlierRun) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tw-balance-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    { std::ofstream(dir / "notes.txt") << "the player's own file\n"; }
    BalanceOptions options;
    options.hours = 1.0 / 60.0;
    options.frameStep = 0.25f;
    options.dataDir = dir.string();

    // A folder of something else is left alone.
    BalanceResult r = RunBalance(options);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("not empty"), std::string::npos) << r.error;
    EXPECT_TRUE(fs::exists(dir / "notes.txt"));

    // An empty one takes the run's save and keeps it.
    fs::remove(dir / "notes.txt");
    r = RunBalance(options);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.rows.size(), 1u);
    EXPECT_TRUE(fs::exists(dir / ".tunnelwork-balance"));
    EXPECT_TRUE(fs::exists(dir / "UserData")) << "the save of the run";

    // The folder of an earlier run is emptied for a fresh save.
    { std::ofstream(dir / "notes.txt") << "left by hand\n"; }
    r = RunBalance(options);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(fs::exists(dir / "notes.txt"));
    EXPECT_EQ(r.rows.size(), 1u);
    fs::remove_all(dir);
}

TEST(BalanceRunTest, ARunWithoutTimeRefusesToStart) {
    BalanceOptions options;
    options.hours = 0;
    const BalanceResult r = RunBalance(options);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.rows.empty());
}

}  // namespace
}  // namespace balance_test

namespace balance_test {
namespace {

// Two hours of a fresh save (one under the sanitizers), every rule of the scripted player on:
// the pop-up queue keeps showing windows to the end, the later features come into play, and no
// error the game logs comes back again and again.
TEST(BalanceRunTest, TwoHoursOfPlayKeepTheWindowsComingAndReachEveryFeatureOfThePlayer) {
#ifdef TW_SANITIZED
    constexpr double kHours = 1.0;
#else
    constexpr double kHours = 2.0;
#endif
    BalanceOptions options;
    options.hours = kHours;
    options.seed = 1;
    options.frameStep = 0.25f;
    const BalanceResult r = RunBalance(options);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.rows.size(), static_cast<size_t>(kHours * 60));

    // Windows are closed in every half hour, the last one included.
    const int halves = static_cast<int>(kHours * 2);
    std::vector<int> closed(static_cast<size_t>(halves), 0);
    for (double m : r.closedAt)
        if (m >= 0 && m < kHours * 60) ++closed[static_cast<size_t>(m / 30.0)];
    for (int h = 0; h < halves; ++h) EXPECT_GT(closed[static_cast<size_t>(h)], 0) << "half hour " << h << "\n" << Summary(r);

    // The features that come within the first hour on the committed tables.
    std::vector<std::string> played;
    for (const auto& [feature, minute] : r.firstPlayed) played.push_back(feature);
    for (const char* feature : {"merge", "daily diamonds", "guest level", "garden", "branch 2", "waiter training"})
        EXPECT_NE(std::find(played.begin(), played.end(), feature), played.end()) << feature << "\n" << Summary(r);
    EXPECT_GT(r.merges, 0);
    EXPECT_GT(r.trainings, 0);
    EXPECT_GT(r.gardenBuys, 0);
    EXPECT_GT(r.guestUpgrades, 0);

    // No error comes back again and again (a fresh save logs its missing stores as it starts).
    ASSERT_EQ(r.firstErrors.size(), r.firstErrorCounts.size());
    for (size_t i = 0; i < r.firstErrors.size(); ++i) EXPECT_LE(r.firstErrorCounts[i], 2) << r.firstErrors[i];
    EXPECT_LT(r.firstErrors.size(), 40u) << "more kinds of error than the run keeps";
}

}  // namespace
}  // namespace balance_test
