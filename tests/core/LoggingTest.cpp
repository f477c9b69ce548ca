/*
 * Runs the log classes against a temporary folder and a clock the test sets, then compares the
 * resulting file with the expected text or size. Some tests go through NQDebug, from Start to
 * Teardown, and others hand records straight to a FileAppender. Records are queued, so a test
 * calls Flush, Close or Teardown before it reads the file. Failures that cannot go to the file are
 * checked in the captured stderr. The last test needs no file: it listens to the engine log for
 * what EidtorAppender passes on.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <optional>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "core/log/EidtorAppender.h"
#include "core/log/FileAppender.h"
#include "core/log/NQDebug.h"
#include "engine/base/Debug.h"
#include "engine/loop/RealClock.h"

namespace fs = std::filesystem;
using namespace NqLog;

namespace {

// A file that cannot be opened reads as an empty string, so a missing log shows up as a text
// mismatch.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// 2019-03-07 13:05:09.042 UTC
std::chrono::system_clock::time_point at(int hour, int minute) {
    using namespace std::chrono;
    // The constant is 13:05:09 UTC; taking off 13 h 5 min leaves 00:00:09 of that day, to which
    // the arguments are added. So at(0, 30) is 00:30:09.042.
    return system_clock::time_point(seconds(1551963909 - 13 * 3600 - 5 * 60 + hour * 3600 + minute * 60) +
                                    milliseconds(42));
}

// Gives each test its own folder, a settable clock and a silent console, and undoes these in
// TearDown.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Shared by all tests of the run, so no two get the same folder; the process id keeps
        // parallel runs apart.
        static int counter = 0;
        dir = fs::temp_directory_path() /
              ("tw_log_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(dir);
        // The expected stamps are in UTC, and tzset makes the C library take up the changed zone.
        setenv("TZ", "UTC", 1);
        tzset();
        // Reads the member at each call, so assigning to now moves the clock for the records that
        // follow.
        TesselEngine::RealClock::SetSource([this] { return now; });
        TesselEngine::Debug::SetConsoleEnabled(false);
    }
    void TearDown() override {
        // The source holds a pointer to this fixture and must be gone before the fixture is
        // destroyed.
        TesselEngine::RealClock::SetSource({});
        TesselEngine::Debug::SetConsoleEnabled(true);
        fs::remove_all(dir);
    }
    std::string logFile() const { return (dir / "Log" / "game.log").string(); }
    // Carries a fixed stamp, so a test can work out the exact bytes of a line from ToString plus a
    // newline.
    static LogData record(const std::string& info) {
        LogData d;
        d.LogTime = "2019-03-07 13:05:09,042";
        d.LogType = LogType::Log;
        d.LogTag = "Log";
        d.LogInfo = info;
        return d;
    }

    fs::path dir;
    std::chrono::system_clock::time_point now = at(13, 5);
};

TEST_F(LogTest, LinesCarryTimeTagAndMessage) {
    NQDebug debug;
    debug.Start(dir.string());
    debug.Warning("no room");
    // Half past midnight has to print as hour 00, and 13:30 below as 13, which a 12-hour format
    // would get wrong.
    now = at(0, 30);
    debug.Log("midnight");
    debug.Exception("", "at Dig()");
    // A thrown object leaves the message empty; its type name and text go on the line below, where
    // a trace would stand.
    debug.Exception(std::runtime_error("boom"));
    now = at(13, 30);
    debug.Error("after noon");
    debug.Assert("checked");
    debug.Appender()->Flush();
    EXPECT_EQ(readAll(logFile()),
              "[2019-03-07 13:05:09,042] [Warning] : no room\n"
              "[2019-03-07 00:30:09,042] [Log] : midnight\n"
              "[2019-03-07 00:30:09,042] [Exception] : \n"
              "at Dig()\n"
              "[2019-03-07 00:30:09,042] [Exception] : \n"
              "std::runtime_error: boom\n"
              "[2019-03-07 13:30:09,042] [Error] : after noon\n"
              "[2019-03-07 13:30:09,042] [Assert] : checked\n");
    debug.Teardown();
}

TEST_F(LogTest, EngineLogIsForwardedUntilTeardown) {
    NQDebug debug;
    debug.Start(dir.string());
    TesselEngine::Debug::LogWarning("from the engine");
    TesselEngine::Debug::LogException("crash", "frame 1\nframe 2");
    TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Log, "count {0}", 3);
    debug.Teardown();  // drains and closes
    // Teardown has ended the forwarding, so this line must be absent from the file.
    TesselEngine::Debug::LogError("after teardown");
    EXPECT_EQ(readAll(logFile()),
              "[2019-03-07 13:05:09,042] [Warning] : from the engine\n"
              "[2019-03-07 13:05:09,042] [Exception] : crash\n"
              "frame 1\nframe 2\n"
              "[2019-03-07 13:05:09,042] [Log] : count 3\n");
}

TEST_F(LogTest, FileFromAnEarlierRunIsAppendedTo) {
    // An ofstream does not create folders, so the parent has to exist before the old line is
    // written.
    fs::create_directories(dir / "Log");
    std::ofstream(logFile()) << "old line\n";
    NQDebug debug;
    debug.Start(dir.string());
    debug.Log("new");
    debug.Teardown();
    EXPECT_EQ(readAll(logFile()), "old line\n[2019-03-07 13:05:09,042] [Log] : new\n");
}

TEST_F(LogTest, FileIsEmptiedAfterTheRecordThatReachesTenMiB) {
    const std::string line = record("x").ToString() + "\n";
    const auto L = static_cast<std::uintmax_t>(line.size());
    fs::create_directories(dir / "Log");
    { std::ofstream(logFile()) << ""; }
    // Leaves room for one line up to one byte below the limit: MaxFileSize - 1 - L plus L is
    // MaxFileSize - 1. The next line then crosses it, without the test having to log ten MiB.
    fs::resize_file(logFile(), FileAppender::MaxFileSize - 1 - L);

    FileAppender sink(dir.string());
    sink.Log(record("x"));
    sink.Flush();
    EXPECT_EQ(fs::file_size(logFile()), static_cast<std::uintmax_t>(FileAppender::MaxFileSize - 1));  // one short: kept
    sink.Log(record("x"));
    sink.Flush();
    EXPECT_EQ(fs::file_size(logFile()), 0u);  // reached the limit: written, then emptied
    sink.Log(record("after"));
    sink.Flush();
    // An exact match also proves that writing restarts at offset 0; going on at the old position
    // would leave a gap of zero bytes in front.
    EXPECT_EQ(readAll(logFile()), record("after").ToString() + "\n");
    sink.Close();
}

TEST_F(LogTest, RecordsKeepQueueOrderAcrossBatchesAndCloseDrains) {
    std::string expected;
    {
        FileAppender sink(dir.string());
        for (int i = 0; i < 2000; ++i) {
            sink.Log(record(std::to_string(i)));
            expected += record(std::to_string(i)).ToString() + "\n";
        }
        sink.Close();  // no Flush: Close writes what is queued
        // Logging after Close must be harmless and leave no trace, so this record is not added to
        // expected.
        sink.Log(record("dropped"));
    }
    EXPECT_EQ(readAll(logFile()), expected);
}

TEST_F(LogTest, ManyThreadsMayLog) {
    FileAppender sink(dir.string());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i) sink.Log(record("t"));
        });
    // Joining first makes sure all 1000 records are queued before Flush is called.
    for (auto& th : threads) th.join();
    sink.Flush();
    // The order between threads is open, so the records are identical and the size is checked: 4 x
    // 250 lines, each one byte longer than its text for the newline.
    EXPECT_EQ(fs::file_size(logFile()), 1000u * (record("t").ToString().size() + 1));
}

TEST_F(LogTest, AShortDiskStopsTheLogWithOneLineSoTheSavesKeepRoom) {
    // Atomic, so the test can change it while the sink is alive even if the probe is called on
    // another thread.
    std::atomic<std::uint64_t> room{std::uint64_t{1} << 30};
    FileAppender::SetFreeSpaceProbeForTests([&](const std::string&) { return std::optional<std::uint64_t>(room.load()); });
    testing::internal::CaptureStderr();
    {
        FileAppender sink(dir.string());
        sink.Log(record("before"));
        sink.Flush();
        room = FileAppender::kMinFreeBytes - 1;
        for (int i = 0; i < 3; ++i) {
            sink.Log(record("dropped"));
            // Flushing inside the loop makes the sink meet the low space three separate times,
            // which must still give a single notice.
            sink.Flush();
        }
        room = FileAppender::kMinFreeBytes + 1;  // not yet enough room to go on
        sink.Log(record("dropped too"));
        sink.Flush();
        // Stopping and resuming have different thresholds: one byte above the minimum was not
        // enough, twice the minimum is. The gap keeps the log from switching on and off around one
        // value.
        room = 2 * FileAppender::kMinFreeBytes;
        sink.Log(record("after"));
        sink.Close();
    }
    // The probe is static and refers to the local room, so it has to be cleared before this test
    // returns.
    FileAppender::SetFreeSpaceProbeForTests({});
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string text = readAll(logFile());
    EXPECT_NE(text.find("before"), std::string::npos);
    EXPECT_EQ(text.find("dropped"), std::string::npos) << text;
    EXPECT_NE(text.find("after"), std::string::npos) << text;
    const std::string stops = "the log stops writing so the saves keep room";
    // Has to stop the test on failure: with npos, the search below would wrap round to position 0.
    ASSERT_NE(text.find(stops), std::string::npos) << text;
    EXPECT_EQ(text.find(stops, text.find(stops) + 1), std::string::npos) << "one line: " << text;
    // One byte under the minimum, given in whole KiB, rounds down to 16383.
    EXPECT_NE(text.find("16383 KiB free"), std::string::npos) << text;
    EXPECT_NE(err.find(stops), std::string::npos) << err;
}

TEST_F(LogTest, AnOddFileInPlaceOfTheLogIsMovedAsideAndANewLogBegins) {
    const struct {
        const char* name;
        void (*make)(const std::string& p);
    } kinds[] = {
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"directory", [](const std::string& p) { fs::create_directories(fs::path(p) / "x"); }},
        {"link to /dev/null", [](const std::string& p) { fs::create_symlink("/dev/null", p); }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        // Clears the .damaged entry of the previous kind, which would otherwise satisfy the check
        // for this one.
        fs::remove_all(dir);
        fs::create_directories(dir / "Log");
        k.make(logFile());
        testing::internal::CaptureStderr();
        {
            FileAppender sink(dir.string());  // a FIFO would block here for good
            sink.Log(record("kept"));
            sink.Close();
        }
        const std::string err = testing::internal::GetCapturedStderr();
        // symlink_status looks at the entry itself. A plain status would follow a link and judge
        // /dev/null instead.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(logFile())));
        EXPECT_TRUE(fs::exists(fs::symlink_status(logFile() + ".damaged")));
        EXPECT_NE(readAll(logFile()).find("kept"), std::string::npos);
        EXPECT_NE(err.find("moving it aside"), std::string::npos) << err;
    }
}

TEST_F(LogTest, UnwritableFolderIsReportedAndTheGameGoesOn) {
    fs::create_directories(dir);
    // A plain file of that name blocks creating the folder whatever rights the test runs with,
    // unlike a permission bit, which root ignores.
    std::ofstream(dir / "Log") << "a file where the folder should be";
    testing::internal::CaptureStderr();
    {
        NQDebug debug;
        debug.Start(dir.string());
        debug.Log("lost");
        debug.Log("lost too");
        debug.Appender()->Flush();
        debug.Teardown();
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("FileAppender: cannot"), std::string::npos);
    // Searches again from one past the first hit, so a second report for the second record would
    // be found.
    EXPECT_EQ(err.find("FileAppender: cannot", err.find("FileAppender: cannot") + 1), std::string::npos)
        << "reported once, not per record: " << err;
}

TEST(EidtorAppender, PassesMessagesByKindAndDropsAssertions) {
    TesselEngine::Debug::SetConsoleEnabled(false);
    std::vector<std::pair<TesselEngine::LogKind, std::string>> seen;
    int h = TesselEngine::Debug::AddLogListener(
        [&](const std::string& c, const std::string&, TesselEngine::LogKind k) { seen.emplace_back(k, c); });
    EidtorAppender sink;
    // An absent info or track is nullopt, which differs from the empty string used in the first
    // exception below.
    auto rec = [](LogType type, std::optional<std::string> info, std::optional<std::string> track = std::nullopt) {
        LogData d;
        d.LogTime = "t";
        d.LogType = type;
        d.LogTag = "tag";
        d.LogInfo = std::move(info);
        d.Track = std::move(track);
        return d;
    };
    sink.Log(rec(LogType::Assert, "hidden"));
    sink.Log(rec(LogType::Warning, "warn"));
    sink.Log(rec(LogType::Exception, "", "trace"));
    sink.Log(rec(LogType::Exception, "info", "trace2"));
    sink.Log(rec(LogType::Log, "plain"));
    // The listener writes to seen by reference, so it is removed before that goes out of scope.
    TesselEngine::Debug::RemoveLogListener(h);
    TesselEngine::Debug::SetConsoleEnabled(true);
    using K = TesselEngine::LogKind;
    // Exceptions arrive as errors, with info and track as separate messages and an empty info
    // skipped. So the four records that pass give five entries.
    std::vector<std::pair<K, std::string>> want{
        {K::Warning, "warn"}, {K::Error, "trace"}, {K::Error, "info"}, {K::Error, "trace2"}, {K::Log, "plain"}};
    EXPECT_EQ(seen, want);
}

} // namespace
