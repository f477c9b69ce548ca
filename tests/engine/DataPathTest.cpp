/*
 * Covers the choice of the data folder and its creation. DataPath::Resolve receives the argument,
 * the environment values and the working directory as parameters, so a table can check the
 * precedence without touching the real environment. A second test goes through Platform and
 * Application on a real temporary folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TempFolder.h"
#include "engine/loop/Application.h"
#include "engine/platform/DataPath.h"
#include "engine/platform/Platform.h"

using namespace TesselEngine;

namespace {

// One row of inputs and the path expected from them. For xdg and home, nullptr stands for an unset
// variable and "" for an empty one; both must fall through to the next choice.
struct PathCase {
    const char* arg;
    const char* xdg;
    const char* home;
    const char* cwd;
    const char* expected;
};

class DataPathResolve : public ::testing::TestWithParam<PathCase> {};

} // namespace

TEST_P(DataPathResolve, Table) {
    const auto& c = GetParam();
    EXPECT_EQ(DataPath::Resolve(c.arg, c.xdg, c.home, c.cwd), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DataPathResolve,
    ::testing::Values(
        // An explicit value wins over everything; relative values are taken from the working directory.
        PathCase{"/srv/tw", "/x", "/h", "/c", "/srv/tw"}, PathCase{"save", "/x", "/h", "/c", "/c/save"},
        PathCase{"save/", "/x", "/h", "/c", "/c/save"}, PathCase{"../d/./e//", "/x", "/h", "/c/w", "/c/d/e"},
        PathCase{"/", "/x", "/h", "/c", "/"},
        // Then XDG_DATA_HOME, only when absolute.
        PathCase{"", "/x/data", "/h", "/c", "/x/data/tunnelwork"},
        PathCase{"", "/x/data/", "/h", "/c", "/x/data/tunnelwork"},
        PathCase{"", "rel/data", "/h", "/c", "/h/.local/share/tunnelwork"},
        PathCase{"", "", "/h", "/c", "/h/.local/share/tunnelwork"},
        // Then HOME, then a folder in the working directory.
        PathCase{"", nullptr, "/h/", "/c", "/h/.local/share/tunnelwork"},
        PathCase{"", nullptr, nullptr, "/c", "/c/tunnelwork-data"},
        PathCase{"", nullptr, "", "/c", "/c/tunnelwork-data"},
        PathCase{"", nullptr, "relhome", "/c", "/c/tunnelwork-data"}));

TEST(DataPath, ExplicitFolderIsCreatedOnDemand) {
    TempFolder tmp;
    const auto wanted = tmp.path() / "a" / "b";
    // Both levels are missing, so the whole chain has to be created. The trailing slash must be
    // gone from the path reported below.
    ASSERT_TRUE(Platform::Init((wanted.string() + "/")));
    EXPECT_EQ(Application::persistentDataPath(), wanted.string());
    EXPECT_TRUE(std::filesystem::is_directory(wanted));

    // A file standing where the folder should be: reported, not thrown.
    const auto blocked = tmp.path() / "file";
    std::ofstream(blocked) << "x";
    // The parent is a regular file, so creating "sub" fails whatever the user's rights.
    EXPECT_FALSE(Application::SetPersistentDataPath((blocked / "sub").string()));
    Platform::Reset();
}
