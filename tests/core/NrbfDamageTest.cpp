/*
 * Feeds damaged save streams to NrbfReader and SaveCodec and checks that they are refused with a
 * reason instead of crashing the program. One small valid save is cut at each length and altered
 * at each byte, while streams built by hand with TestBytes break one rule at a time. The last two
 * tests start from streams that do read: one has extra bytes at its end, the other yields a graph
 * that the writer has to refuse.
 */
#include <gtest/gtest.h>

#include "NrbfTestBytes.h"
#include "SaveTestRecords.h"
#include "data/records/UserResInfo.h"

using Nq::Game::Data::UserResInfo;
using NQ::Core::Num::IdleNum;

namespace {

// Kept small because the tests read it again for each byte, yet it holds a nested object, a number
// and texts.
std::vector<uint8_t> SmallSave() {
    UserResInfo r;
    r.Gold = std::make_shared<IdleNum>(IdleNum(12345));
    r.Diamond = 50;
    r.LastModifyTime = "12/26/2026 10:14:56";
    r.LastLoadInfoTime = "";
    return SaveCodec::Write(r).bytes;
}

// reason is a part of the expected error text, so the full wording may change around it.
struct Damaged {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reason;
};

} // namespace

TEST(NrbfDamage, EveryTruncationFailsWithAReason) {
    auto bytes = SmallSave();
    ASSERT_TRUE(NrbfReader::Read(bytes).ok());
    // n stops one short of the full size, so even a stream that lacks only its last byte must
    // fail.
    for (size_t n = 0; n < bytes.size(); ++n) {
        // A view into bytes, not a copy: bytes must stay unchanged while cut is in use.
        std::span<const uint8_t> cut(bytes.data(), n);
        NrbfReadResult r = NrbfReader::Read(cut);
        EXPECT_FALSE(r.ok()) << n;
        EXPECT_FALSE(r.error.empty()) << n;
        auto doc = SaveCodec::Read<UserResInfo>(cut);
        EXPECT_FALSE(doc.ok()) << n;
    }
}

TEST(NrbfDamage, FlippedBytesNeverCrashAndFailuresSayWhy) {
    TesselEngine::Debug::SetConsoleEnabled(false); // skipped-member warnings are expected here
    auto bytes = SmallSave();
    int failures = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Flips the lowest bit, the highest bit and all bits; 0x0B becomes 0x0A, 0x8B and 0xF4.
        for (uint8_t mask : {0x01, 0x80, 0xFF}) {
            auto b = bytes;
            b[i] ^= mask;
            auto r = SaveCodec::Read<UserResInfo>(b);
            // A flip inside a text or number can still give a readable save, so success is allowed
            // and only failures must carry a reason.
            if (!r.ok()) {
                ++failures;
                EXPECT_FALSE(r.error.empty()) << i;
            }
        }
    }
    // The console switch is global, so it is turned back on for the tests that follow.
    TesselEngine::Debug::SetConsoleEnabled(true);
    EXPECT_GT(failures, 0);
}

TEST(NrbfDamage, HostileCountsLengthsAndIdsFailCleanly) {
    const std::string lib(SaveLibrary::Game);
    std::vector<Damaged> cases;
    cases.push_back({"empty input", {}, "breaks off"});
    cases.push_back({"no header", TestBytes().U8(11).b, "no stream header"});
    cases.push_back({"version 2.0", TestBytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End().b, "unsupported version"});
    cases.push_back({"no root", TestBytes().Header().End().b, "root object 1 is missing"});
    cases.push_back(
        {"huge primitive array", TestBytes().Header().U8(15).I32(1).I32(0x7FFFFFFF).U8(8).End().b, "too many array elements"});
    // The null run claims to fill the whole array, so a few bytes ask for about two billion
    // elements. Comparing the count with the stream length would not be enough; a limit on
    // elements is needed.
    cases.push_back({"huge null run", TestBytes().Header().U8(16).I32(1).I32(0x7FFFFFFF).U8(14).I32(0x7FFFFFFF).End().b,
                     "too many array elements"});
    cases.push_back({"primitive array longer than the stream",
                     TestBytes().Header().U8(15).I32(1).I32(100000).U8(9).End().b, "breaks off"});
    // The array has 3 slots and the run covers 4.
    cases.push_back({"null run past the end", TestBytes().Header().U8(16).I32(1).I32(3).U8(13).U8(4).End().b,
                     "past the array end"});
    cases.push_back({"empty null run", TestBytes().Header().U8(16).I32(1).I32(3).U8(13).U8(0).End().b, "empty run"});
    cases.push_back({"negative length", TestBytes().Header().U8(17).I32(1).I32(-1).End().b, "negative array length"});
    // Three lengths of 65536 multiply to 2^48, which wraps to 0 in 32 bits, so the product needs a
    // wider type or a check at each step.
    cases.push_back({"huge rectangular array",
                     TestBytes().Header().U8(7).I32(1).U8(2).I32(3).I32(0x10000).I32(0x10000).I32(0x10000).U8(2).End().b,
                     "too many array elements"});
    cases.push_back({"rank 0", TestBytes().Header().U8(7).I32(1).U8(2).I32(0).U8(2).End().b, "bad array rank"});
    // Length prefixes carry 7 bits per byte, lowest first: 127 + 127 * 128 + 3 * 16384 = 65535
    // bytes announced, with none following.
    cases.push_back({"text longer than the stream", TestBytes().Header().U8(6).I32(1).U8s({0xFF, 0xFF, 0x03}).b,
                     "breaks off inside a text"});
    // Five 7-bit groups already cover a 32-bit length, so a prefix that goes on to a sixth byte is
    // refused.
    cases.push_back({"six-byte length prefix",
                     TestBytes().Header().U8(6).I32(1).U8s({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}).b,
                     "bad text length"});
    cases.push_back({"huge member count", TestBytes().Header().U8(4).I32(1).Str("X").I32(0x7FFFFFFF).b,
                     "bad member count"});
    cases.push_back({"unknown library", TestBytes().Header().U8(5).I32(1).Str("X").I32(0).I32(9).End().b,
                     "unknown library 9"});
    cases.push_back({"library twice", TestBytes().Header().Library(2, lib).Library(2, lib).End().b, "defined twice"});
    cases.push_back({"object id twice", TestBytes().Header().String(1, "a").String(1, "b").End().b, "defined twice"});
    cases.push_back({"object id 0", TestBytes().Header().String(0, "a").End().b, "object id 0"});
    cases.push_back({"reference to nothing",
                     TestBytes().Header().U8(16).I32(1).I32(1).Ref(5).End().b, "reference to unknown object 5"});
    cases.push_back({"ClassWithId of nothing", TestBytes().Header().U8(1).I32(1).I32(7).End().b, "unknown class record 7"});
    cases.push_back({"remoting record", TestBytes().Header().U8(21).b, "remoting records"});
    cases.push_back({"unknown record", TestBytes().Header().U8(30).b, "where an object was expected"});
    cases.push_back({"null at top level", TestBytes().Header().U8(10).End().b, "where an object was expected"});
    cases.push_back({"bad primitive type", TestBytes().Header().U8(15).I32(1).I32(1).U8(18).End().b, "bad primitive type"});
    cases.push_back({"bad member type", TestBytes().Header().U8(4).I32(1).Str("X").I32(1).Str("a").U8(9).End().b,
                     "bad member type"});
    cases.push_back({"null run in a class", TestBytes().Header().U8(4).I32(1).Str("X").I32(1).Str("a").U8(2).U8(13).U8(2).End().b,
                     "outside an array"});
    cases.push_back({"bad UTF-8 char", TestBytes().Header().U8(15).I32(1).I32(1).U8(3).U8(0xFF).End().b, "UTF-8"});
    {
        // Objects nested in place inside each other, far deeper than any save.
        TestBytes t;
        t.Header();
        // The id expression gives 1 for the first object, which is the root, and then -2, -3 and
        // so on down to -5000. Each object is the only member of the one before it, and the stream
        // needs no end record because reading stops earlier.
        for (int i = 0; i < 5000; ++i) t.U8(4).I32(-(i + 1) - (i == 0 ? -2 : 0)).Str("X").I32(1).Str("a").U8(2);
        cases.push_back({"deep nesting", t.b, "nested too deep"});
    }
    for (const auto& c : cases) {
        NrbfReadResult r = NrbfReader::Read(c.bytes);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.what << ": " << r.error;
    }
}

TEST(NrbfDamage, BytesAfterTheEndRecordAreIgnoredAndCounted) {
    auto bytes = SmallSave();
    size_t size = bytes.size();
    bytes.insert(bytes.end(), {1, 2, 3});
    NrbfReadResult r = NrbfReader::Read(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    // bytesRead stops right after the end record; the three added bytes show up only in
    // trailingBytes.
    EXPECT_EQ(r.bytesRead, size);
    EXPECT_EQ(r.trailingBytes, 3u);
}

TEST(NrbfDamage, ANestedValueThatHoldsItselfIsRefusedByTheWriter) {
    // An object array whose element, written in place, refers back to itself.
    auto bytes = TestBytes().Header().U8(16).I32(1).I32(1).U8(4).I32(-2).Str("X").I32(1).Str("self").U8(2).Ref(-2).End().b;
    NrbfReadResult r = NrbfReader::Read(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    // Reading works because the reference is just a link. The writer puts nested values in place,
    // so following self would go on forever without its depth limit.
    NrbfWriteResult w = NrbfWriter::Write(*r.graph);
    EXPECT_FALSE(w.ok());
    EXPECT_NE(w.error.find("too deep"), std::string::npos) << w.error;
}
