// The temporary files of atomic save writes: named after the writing process, and the ones a
// killed process left behind are removed only once that process is gone.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/save/SaveFile.h"

namespace fs = std::filesystem;

namespace {

fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void Put(const fs::path& p) { std::ofstream(p, std::ios::binary) << "half a save"; }

std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// The id of a process that has ended and been reaped.
pid_t DeadPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

} // namespace

TEST(SaveTempName, IsTheFileNameWithThisProcessIdAndTmp) {
    const fs::path path = fs::path("UserData") / "UserResInfo.bytes";
    EXPECT_EQ(SaveFile::TempPath(path), fs::path("UserData") / ("UserResInfo.bytes." + std::to_string(::getpid()) + ".tmp"));
}

TEST(SaveTempName, LeftoversOfDeadProcessesGoAndEverythingElseStays) {
    const fs::path dir = FreshDir("tw-save-temps");
    const std::string dead = std::to_string(DeadPid());
    const std::string live = std::to_string(::getppid());  // the test runner's parent is alive
    const std::string self = std::to_string(::getpid());
    struct Case {
        std::string name;
        bool removed;
    };
    const std::vector<Case> cases = {
        {"UserResInfo.bytes." + dead + ".tmp", true},
        {"UserBuildInfos_1.bytes." + dead + ".tmp", true},
        {"UserResInfo.bytes." + live + ".tmp", false},  // a live process may be writing it
        {"UserMapInfo.bytes." + self + ".tmp", false},  // our own write in progress
        {"UserResInfo.bytes", false},
        {"UserResInfo.bytes.tmp", false},  // no owner named: left as it is, never read
        {"UserResInfo.bytes.12x.tmp", false},
        {"UserResInfo.bytes.damaged-20260101T000000Z", false},
        {"notes.tmp", false},
    };
    for (const Case& c : cases) Put(dir / c.name);
    int expected = 0;
    for (const Case& c : cases) expected += c.removed ? 1 : 0;

    EXPECT_EQ(SaveFile::RemoveDeadTemps(dir), expected);
    const std::set<std::string> left = Names(dir);
    for (const Case& c : cases) EXPECT_EQ(left.count(c.name) == 0, c.removed) << c.name;
    EXPECT_EQ(SaveFile::RemoveDeadTemps(dir / "missing"), 0);
    fs::remove_all(dir);
}

TEST(SaveTempName, TwoProcessesWritingOneFileNeverShareATemporaryFile) {
    // A child writes the same file many times while this process does too: each write goes
    // through its own temporary name, so the file always reads back as one writer's whole bytes.
    const fs::path dir = FreshDir("tw-save-two-writers");
    const fs::path path = dir / "UserResInfo.bytes";
    const std::vector<uint8_t> ours(20000, 'a');
    const std::vector<uint8_t> theirs(30000, 'b');
    const pid_t child = ::fork();
    if (child == 0) {
        bool ok = true;
        for (int i = 0; i < 15; ++i) ok = SaveFile::Write(path, theirs) && ok;
        ::_exit(ok ? 0 : 1);
    }
    bool ok = true;
    for (int i = 0; i < 15; ++i) {
        ok = SaveFile::Write(path, ours) && ok;
        std::vector<uint8_t> back;
        ASSERT_TRUE(SaveFile::Read(path, back));
        EXPECT_TRUE(back == ours || back == theirs) << "mixed file of " << back.size() << " bytes";
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Names(dir), std::set<std::string>{"UserResInfo.bytes"});
    fs::remove_all(dir);
}
