/*
 * Tests the install's id, kept as one line in a device_id file, and the SystemInfo call that
 * serves it. LoadOrCreate returns the stored id when the file is well formed, and otherwise makes
 * a new one and writes it back; Read only looks. The tests compare the returned id with the bytes
 * on disk, and count directory entries to catch leftover temporary files. SystemInfo and Platform
 * keep static state, so their test resets them around its use.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "TempFolder.h"
#include "engine/base/Debug.h"
#include "engine/platform/DeviceIdStore.h"
#include "engine/platform/Platform.h"

using namespace TesselEngine;

namespace {

std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// A well-formed id: 32 lowercase hex digits. The table below derives its broken variants from it.
const std::string kGood = "0123456789abcdef0123456789abcdef";

} // namespace

TEST(DeviceIdStore, KeptAcrossLoads) {
    TempFolder tmp;
    const std::string first = DeviceIdStore::LoadOrCreate(tmp.path());
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
    EXPECT_EQ(fileText(tmp.path() / "device_id"), first + "\n");
    EXPECT_EQ(DeviceIdStore::LoadOrCreate(tmp.path()), first);
    // Nothing but the id file is left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tmp.path())) ++files;
    EXPECT_EQ(files, 1);
    // Another install gets another id.
    TempFolder other;
    EXPECT_NE(DeviceIdStore::LoadOrCreate(other.path()), first);
}

TEST(DeviceIdStore, CreatesTheFolder) {
    TempFolder tmp;
    const auto folder = tmp.path() / "new" / "data";
    const std::string id = DeviceIdStore::LoadOrCreate(folder);
    // The id returned must be the one stored, not just one made up for this call.
    EXPECT_EQ(DeviceIdStore::Read(folder), id);
}

// The parameter is the content of the file and whether it counts as a valid id.
class DeviceIdContent : public ::testing::TestWithParam<std::pair<std::string, bool>> {};

TEST_P(DeviceIdContent, KeptWhenWellFormedElseReplaced) {
    const auto& [content, kept] = GetParam();
    TempFolder tmp;
    writeFile(tmp.path() / "device_id", content);
    const std::string id = DeviceIdStore::LoadOrCreate(tmp.path());
    if (kept) {
        EXPECT_EQ(id, kGood);
    } else {
        // Replacement must give a new id, not a repaired form of the damaged one; the file is
        // rewritten to match what was returned.
        EXPECT_NE(id, kGood);
        EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
        EXPECT_EQ(fileText(tmp.path() / "device_id"), id + "\n");
    }
}

// Only the 32 digits with at most one final newline are kept. One digit short, upper case, a
// carriage return, a second line, double length and dashes all lead to a new id. The NUL row
// passes its length explicitly, as the string would otherwise end at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Table, DeviceIdContent,
    ::testing::Values(std::pair{kGood + "\n", true}, std::pair{kGood, true}, std::pair{std::string(), false},
                      std::pair{std::string("\n"), false}, std::pair{kGood.substr(1) + "\n", false},
                      std::pair{std::string("0123456789ABCDEF0123456789ABCDEF\n"), false},
                      std::pair{kGood + "\r\n", false}, std::pair{kGood + "\nmore", false},
                      std::pair{kGood + kGood, false}, std::pair{std::string("zz") + kGood.substr(2), false},
                      std::pair{std::string("01234567-89ab-cdef-0123-456789abcdef"), false},
                      std::pair{std::string("\0\0\0\0", 4), false}));

TEST(DeviceIdStore, UnwritableFolderStillGivesAnId) {
    TempFolder tmp;
    // A file where the data folder should be: nothing can be written there, not even as root.
    // (A folder in place of the id file itself is moved aside: see DataFileTest.)
    writeFile(tmp.path() / "blocker", "not a folder");
    const std::filesystem::path folder = tmp.path() / "blocker" / "data";
    Debug::SetConsoleEnabled(false);
    int warnings = 0;
    const int h = Debug::AddLogListener([&](const std::string&, const std::string&, LogKind k) {
        // The comparison adds 1 for a warning and 0 for other kinds.
        warnings += k == LogKind::Warning;
    });
    const std::string a = DeviceIdStore::LoadOrCreate(folder);
    // The second call finds nothing stored, so it makes another id and warns again, giving two
    // warnings in all.
    const std::string b = DeviceIdStore::LoadOrCreate(folder);
    Debug::RemoveLogListener(h);
    Debug::SetConsoleEnabled(true);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);  // nothing could be kept
    EXPECT_EQ(warnings, 2);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tmp.path())) ++entries;
    EXPECT_EQ(entries, 1);  // no temporary file left behind
}

TEST(SystemInfo, DeviceIdComesFromTheDataFolderAndIsKept) {
    TempFolder tmp;
    Platform::Reset();
    ASSERT_TRUE(Platform::Init(tmp.path().string()));
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(DeviceIdStore::Read(tmp.path()), id);
    // Forgets the id held in memory while the data folder stays set, so the next call has to get
    // it from the file.
    SystemInfo::Reset();  // as in a new run on the same data folder
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    EXPECT_EQ(SystemInfo::deviceName(), "Linux Desktop");
    EXPECT_EQ(SystemInfo::deviceModel(), "PC");
    // Values set explicitly take precedence over the defaults and over the stored id.
    SystemInfo::SetDeviceName("Bench");
    SystemInfo::SetDeviceUniqueIdentifier("fixed");
    EXPECT_EQ(SystemInfo::deviceName(), "Bench");
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "fixed");
    Platform::Reset();
}
