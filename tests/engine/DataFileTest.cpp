/*
 * Checks how data files are read when the path may hold something other than a modest regular
 * file. ReadDataFile answers with a status, the bytes and a reason; SetAsideOdd takes that reason,
 * renames the thing out of the way and logs one error. The kOdd table supplies one maker for each
 * odd kind, and a single test sends all of them through both steps. The fixture collects the error
 * lines and clears the process-wide hook for simulated open failures.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/base/Debug.h"
#include "engine/platform/DataFile.h"

using namespace TesselEngine;
namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// The odd things a data-folder file may have become; each makes one at `p`.
struct OddKind {
    const char* name;
    // A plain function pointer, so the makers must be lambdas without captures. Nothing may exist
    // at `p` yet, or mkfifo, create_symlink and bind would fail.
    void (*make)(const fs::path& p);
    // Matched as a substring of the reported reason.
    const char* why;  // part of the reason given
};

const OddKind kOdd[] = {
    {"directory", [](const fs::path& p) { fs::create_directories(p / "inside"); }, "a directory"},
    {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "a FIFO"},
    {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "a character device"},
    {"link to nothing", [](const fs::path& p) { fs::create_symlink(p.string() + ".nowhere", p); }, "a link to nothing"},
    {"too large", [](const fs::path& p) {
         writeFile(p, "");
         // 1 MiB against the 64-byte bound used by the tests.
         fs::resize_file(p, 1 << 20);  // sparse: no disk is used
     }, "too large (more than 64 bytes)"},
    {"socket", [](const fs::path& p) {
         const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un addr{};
         addr.sun_family = AF_UNIX;
         // sun_path is a short fixed array; a longer temporary path would be cut off and the
         // socket bound somewhere else.
         ASSERT_LT(p.string().size(), sizeof addr.sun_path);
         std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", p.c_str());
         // bind creates the socket's file, which stays in place after the descriptor is closed.
         ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
         ::close(s);
     }, "a socket"},
};

class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        handle_ = Debug::AddLogListener([this](const std::string& c, const std::string&, LogKind k) {
            if (k == LogKind::Error) errors_.push_back(c);
        });
    }
    void TearDown() override {
        // The hook would otherwise go on affecting reads in later tests, through a lambda whose
        // captures are gone.
        SetDataFileOpenFailureForTests({});
        Debug::RemoveLogListener(handle_);
        Debug::SetConsoleEnabled(true);
    }
    TempFolder dir_;
    std::vector<std::string> errors_;
    int handle_ = 0;
};

TEST_F(DataFileTest, RegularFilesAreReadWholeUpToTheBound) {
    const fs::path p = dir_.path() / "f";
    // Empty, one byte and exactly 64 bytes: the bound is inclusive, and an empty file is Ok, not
    // Missing.
    for (const std::string& text : {std::string(), std::string("x"), std::string(64, 'a')}) {
        writeFile(p, text);
        const DataFileRead r = ReadDataFile(p, 64);
        EXPECT_EQ(r.status, DataFileStatus::Ok) << text.size();
        EXPECT_EQ(r.bytes, text);
    }
    EXPECT_EQ(ReadDataFile(dir_.path() / "none", 64).status, DataFileStatus::Missing);
    // A link to a regular file is read as that file.
    fs::create_symlink(p, dir_.path() / "link");
    EXPECT_EQ(ReadDataFile(dir_.path() / "link", 64).bytes, std::string(64, 'a'));
}

TEST_F(DataFileTest, OddKindsAreRefusedWithoutBlockingAndSetAsideWithOneLine) {
    for (const OddKind& k : kOdd) {
        SCOPED_TRACE(k.name);
        errors_.clear();
        // The row's index gives each kind its own path, so a ".damaged" left by one row cannot
        // change the name used for the next.
        const fs::path p = dir_.path() / (std::string("odd-") + std::to_string(&k - kOdd));
        k.make(p);
        // Opening a FIFO that has no writer normally blocks, and /dev/zero never ends, so a plain
        // open and read would hang here.
        const DataFileRead r = ReadDataFile(p, 64);
        EXPECT_EQ(r.status, DataFileStatus::Odd);
        EXPECT_TRUE(r.bytes.empty());
        EXPECT_NE(r.why.find(k.why), std::string::npos) << r.why;
        std::string why;
        // The oversized file is still a regular file, and IsOddDataFile is given no size bound, so
        // only the read refuses it.
        EXPECT_EQ(IsOddDataFile(p, &why), k.name != std::string("too large"));

        EXPECT_TRUE(SetAsideOdd(p, "The test file", r.why));
        // symlink_status looks at the link itself. Following it would report the dangling link as
        // absent even if it had not been moved.
        EXPECT_FALSE(fs::exists(fs::symlink_status(p)));
        EXPECT_TRUE(fs::exists(fs::symlink_status(p.string() + ".damaged")));
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find("The test file " + p.string() + " is " + r.why), std::string::npos) << errors_[0];
        EXPECT_NE(errors_[0].find("moved to " + p.string() + ".damaged"), std::string::npos) << errors_[0];
    }
}

TEST_F(DataFileTest, AnOlderDamagedDirectoryIsNotInTheWay) {
    const fs::path p = dir_.path() / "f";
    fs::create_directories(p.string() + ".damaged/old");
    fs::create_directories(p);
    EXPECT_TRUE(SetAsideOdd(p, "The test file", "a directory"));
    // The older directory keeps its name and content; the new one takes the next free name,
    // ".damaged.1".
    EXPECT_TRUE(fs::is_directory(p.string() + ".damaged/old"));
    EXPECT_TRUE(fs::is_directory(p.string() + ".damaged.1"));
}

TEST_F(DataFileTest, AFileThatCannotBeOpenedIsUnreadableWithItsCause) {
    const fs::path p = dir_.path() / "f";
    writeFile(p, "kept");
    // The hook returns the errno to fail with, or 0 to let the open go ahead, so only `p` is
    // affected.
    SetDataFileOpenFailureForTests([&](const fs::path& path) { return path == p ? EACCES : 0; });
    const DataFileRead r = ReadDataFile(p, 64);
    EXPECT_EQ(r.status, DataFileStatus::Unreadable);
    EXPECT_EQ(r.why, std::strerror(EACCES));
    EXPECT_EQ(ReadDataFile(dir_.path() / "other", 64).status, DataFileStatus::Missing);
    if (::geteuid() != 0) {  // root reads a mode 000 file all the same
        // The simulated failure is removed so that the file's real permissions decide.
        SetDataFileOpenFailureForTests({});
        fs::permissions(p, fs::perms::none);
        EXPECT_EQ(ReadDataFile(p, 64).status, DataFileStatus::Unreadable);
    }
}

} // namespace
