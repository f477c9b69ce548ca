// The pending-notification file: its exact little-endian layout, a round trip, and damaged
// files that read as no saved entries without reading out of bounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "services/notify/NotificationsFile.h"

namespace ServicesTests {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Subtitle and group get fixed values, so a test that needs other ones overwrites them afterwards.
// The two optionals are passed on as they come, which keeps "no id" distinct from id 0.
GameNotification Make(std::optional<int> id, std::string title, std::string body, std::optional<int> badge,
                      std::int64_t ticks) {
    GameNotification n;
    n.Id = id;
    n.Title = std::move(title);
    n.Body = std::move(body);
    n.Subtitle = "sub";
    n.Group = "game_channel0";
    n.BadgeNumber = badge;
    n.DeliveryTime = LocalDateTime::FromTicks(ticks);
    return n;
}

// Spreads the edge cases over three entries: multi-byte text, absent and negative ids and badges,
// empty strings, a text long enough for a two-byte length, and the smallest and largest tick
// values.
std::vector<GameNotification> Three() {
    return {Make(7, "蚁丘", "你的蚂蚁在想你！", std::nullopt, 638'530'164'000'000'000),
            Make(std::nullopt, "", std::string(200, 'x'), 3, 0),
            Make(-5, "Anthill", "", -1, LocalDateTime::kMaxTicks)};
}

// Takes ints so that a list can mix characters and values up to 0xff without narrowing errors;
// each is cut down to one byte.
void Append(Bytes& b, std::initializer_list<int> v) {
    for (int x : v) b.push_back(static_cast<std::uint8_t>(x));
}

// The id and the ticks have different values in each of their bytes, so a wrong byte order or a
// swapped byte changes the output.
TEST(NotificationsFileFormat, OneEntryIsWrittenInTheExactLayout) {
    GameNotification n = Make(0x01020304, "T", "Bo", 9, 0x0102030405060708);
    n.Subtitle = "";
    n.Group = "g";
    Bytes expected;
    Append(expected, {0, 1, 0, 0, 0});           // version, count 1
    Append(expected, {1, 0x04, 0x03, 0x02, 0x01});  // has id, id
    // Four strings in the order title, body, subtitle, group, each behind its length. The lone 0
    // is the emptied subtitle, which has no bytes after its length.
    Append(expected, {1, 'T', 2, 'B', 'o', 0, 1, 'g'});
    Append(expected, {1, 9, 0, 0, 0});  // has badge, badge
    Append(expected, {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01});
    EXPECT_EQ(NotificationsFile::Encode({n}), expected);
}

TEST(NotificationsFileFormat, LongTextsHaveAMultiByteLength) {
    const Bytes b = NotificationsFile::Encode({Make(std::nullopt, std::string(200, 'a'), "", std::nullopt, 0)});
    // version, count, has id 0, then the title's length 200 as 0xC8 0x01
    ASSERT_GT(b.size(), 8u);
    // Bytes 0 to 5 are the version, four count bytes and the id flag, so the length starts at 6.
    // It is stored seven bits at a time, lowest first: 200 is 72 + 128, giving 72 with the
    // continuation bit (0xC8), then 1.
    EXPECT_EQ(b[6], 0xC8);
    EXPECT_EQ(b[7], 0x01);
}

TEST(NotificationsFileFormat, ThreeEntriesReadBackAsWritten) {
    const auto list = Three();
    const auto back = NotificationsFile::Decode(NotificationsFile::Encode(list));
    // An assertion that ends the test, because the loop below dereferences the result and indexes
    // three entries.
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const GameNotification& a = list[i];
        const GameNotification& b = (*back)[i];
        EXPECT_EQ(a.Id, b.Id) << i;
        EXPECT_EQ(a.Title, b.Title) << i;
        EXPECT_EQ(a.Body, b.Body) << i;
        EXPECT_EQ(a.Subtitle, b.Subtitle) << i;
        EXPECT_EQ(a.Group, b.Group) << i;
        EXPECT_EQ(a.BadgeNumber, b.BadgeNumber) << i;
        EXPECT_EQ(a.DeliveryTime, b.DeliveryTime) << i;
    }
}

TEST(NotificationsFileFormat, AnotherVersionOrTrailingBytesAreDamaged) {
    const Bytes good = NotificationsFile::Encode(Three());
    ASSERT_TRUE(NotificationsFile::Decode(good));
    struct Case {
        const char* name;
        Bytes bytes;
        const char* why;
    };
    Bytes version9 = good, version255 = good, oneMore = good, entryMore = good;
    version9[0] = 9;
    version255[0] = 255;
    oneMore.push_back(0xff);
    const Bytes extra = NotificationsFile::Encode({Three()[0]});
    // Skips the five bytes of version and count, so one more complete entry follows while the
    // count still says 3. It must be refused although its bytes are well formed.
    entryMore.insert(entryMore.end(), extra.begin() + 5, extra.end());  // an entry past the count
    for (const Case& c : {Case{"version 9", version9, "an unknown version 9"},
                          Case{"version 255", version255, "an unknown version 255"},
                          Case{"one byte more", oneMore, "1 bytes past the last entry"},
                          Case{"an entry more", entryMore, "bytes past the last entry"}}) {
        std::string why;
        // Decode reports the reason through the optional second argument; the check looks for a
        // fragment, so the wording around it may vary.
        EXPECT_FALSE(NotificationsFile::Decode(c.bytes, &why)) << c.name;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
    }
}

TEST(NotificationsFileFormat, EveryCutShortFileIsDamaged) {
    const Bytes b = NotificationsFile::Encode(Three());
    // Tries each proper prefix, from no bytes up to one byte short. Cuts fall inside flags,
    // lengths, texts and numbers, and each has to be refused.
    for (std::size_t n = 0; n < b.size(); ++n) {
        const Bytes cut(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(NotificationsFile::Decode(cut)) << n;
    }
}

struct DamageCase {
    const char* name;
    Bytes bytes;
};
// Lets GoogleTest print the case name instead of the bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class NotificationsFileDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(NotificationsFileDamage, ReadsAsDamaged) {
    std::string why;
    EXPECT_FALSE(NotificationsFile::Decode(GetParam().bytes, &why));
    EXPECT_FALSE(why.empty());
}

// Builds the version byte 0 and a count in four bytes, lowest first. The count is made unsigned
// before shifting, so -1 becomes four 0xff bytes.
Bytes Head(std::int32_t count) {
    Bytes b{0};
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(count) >> (8 * i)));
    return b;
}
// Works on its own copy of the head, so the caller's bytes are untouched.
Bytes With(Bytes head, std::initializer_list<int> rest) {
    Append(head, rest);
    return head;
}
const Bytes kTicksZero{0, 0, 0, 0, 0, 0, 0, 0};
// Builds an entry without id or badge: flag 0, the given bytes, flag 0, then the ticks. The string
// bytes go in raw, so a case can state a false length; {0, 0, 0, 0} means four empty texts and
// gives 14 bytes.
Bytes Entry(std::initializer_list<int> strings, const Bytes& ticks = kTicksZero) {
    Bytes b{0};
    Append(b, strings);
    b.push_back(0);
    b.insert(b.end(), ticks.begin(), ticks.end());
    return b;
}
Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each case breaks one rule. Length 0x7f claims 127 bytes where 12 are left. HugeLength decodes to
// 4294967295, which would overflow careless bounds arithmetic. SixLengthBytes encodes a mere 0,
// but a 32-bit length fits in five bytes of seven bits. In the fifth byte 0x10 stands for bit 32,
// one too many. The calendar case is positive as a signed number, so only an upper limit catches
// it. IdCutShort has the id flag but two of the four id bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotificationsFileDamage,
    ::testing::Values(
        DamageCase{"Empty", {}}, DamageCase{"NegativeCount", Head(-1)},
        DamageCase{"SmallestIntCount", Head(INT32_MIN)}, DamageCase{"CountPastTheCap", Head(NotificationsFile::kMaxCount + 1)},
        DamageCase{"CountPastTheBytes", Cat(Head(1000), Entry({0, 0, 0, 0}))},
        DamageCase{"LengthPastTheBytesLeft", Cat(Head(1), Entry({0x7f, 0, 0, 0}))},
        DamageCase{"HugeLength", Cat(Head(1), Entry({0xff, 0xff, 0xff, 0xff, 0x0f, 0, 0, 0}))},
        DamageCase{"SixLengthBytes", Cat(Head(1), Entry({0x80, 0x80, 0x80, 0x80, 0x80, 0x00, 0, 0, 0}))},
        DamageCase{"FifthLengthBytePast32Bits", Cat(Head(1), Entry({0x80, 0x80, 0x80, 0x80, 0x10, 0, 0, 0}))},
        DamageCase{"NegativeTicks", Cat(Head(1), Entry({0, 0, 0, 0}, {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}))},
        DamageCase{"TicksPastTheCalendar",
                   Cat(Head(1), Entry({0, 0, 0, 0}, {0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0x2b}))},
        DamageCase{"IdCutShort", With(Head(1), {1, 7, 0})}),
    [](const auto& info) { return std::string(info.param.name); });

class NotificationsFileDisk : public ServicesTest {
protected:
    // Puts raw bytes in place without going through Save, so a test can plant damage. The stream
    // closes on return, before the file is loaded.
    void Write(const Bytes& b) {
        std::ofstream out(file.path(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    // Must stay above file: members are initialised in declaration order, and file takes its path
    // from this one.
    TempFolder folder;
    NotificationsFile file{folder.path().string()};
};

TEST_F(NotificationsFileDisk, NoFileMeansNoSavedEntries) {
    // A missing file gives no value at all and logs no problem, whereas a damaged one gives an
    // empty list and a log line.
    EXPECT_FALSE(file.Load());
    EXPECT_TRUE(problems.empty());
}

TEST_F(NotificationsFileDisk, SavedListLoadsBackAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(file.Save(Three()));
    ASSERT_TRUE(file.Save({Three()[0]}));  // a shorter list replaces the longer one whole
    const auto back = file.Load();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), 1u);
    std::size_t files = 0;
    // Checks each name as well as the count, so a leftover temporary file would fail the test
    // twice over.
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
        ++files;
        EXPECT_EQ(e.path().filename(), "notifications.bin");
    }
    EXPECT_EQ(files, 1u);
}

TEST_F(NotificationsFileDisk, ADamagedFileReadsAsEmptyWithALogLine) {
    Bytes b = NotificationsFile::Encode(Three());
    // Cuts into the eight tick bytes of the last entry. The two complete entries before it are not
    // returned either: the file counts as a whole.
    b.resize(b.size() - 3);
    Write(b);
    const auto back = file.Load();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->empty());
    EXPECT_TRUE(Logged("is damaged"));
}

TEST_F(NotificationsFileDisk, AFileOfAnotherVersionReadsAsEmptyWithALogLine) {
    Bytes b = NotificationsFile::Encode(Three());
    // The first byte is the version, which Encode writes as 0; the rest of the file stays valid.
    b[0] = 1;
    Write(b);
    const auto back = file.Load();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->empty());
    EXPECT_TRUE(Logged("is damaged (an unknown version 1)"));
}

TEST_F(NotificationsFileDisk, AnOversizedFileIsNotReadAtAll) {
    // One byte over the limit. The log must say "too large" rather than "damaged", which shows
    // that the size check decides before decoding.
    Write(Bytes(NotificationsFile::kMaxFileBytes + 1, 0));
    const auto back = file.Load();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->empty());
    EXPECT_TRUE(Logged("too large"));
}

TEST_F(NotificationsFileDisk, AFolderThatCannotBeWrittenFailsTheSaveWithALogLine) {
    // The temporary stream creates and closes an ordinary file in one statement. No folder can
    // exist below a file, so the save fails whatever rights the user running the test has.
    std::ofstream(folder.path() / "blocker") << "a file where the folder would be";
    NotificationsFile nowhere((folder.path() / "blocker" / "deeper").string());
    EXPECT_FALSE(nowhere.Save(Three()));
    EXPECT_FALSE(problems.empty());
}

}  // namespace
}  // namespace ServicesTests
