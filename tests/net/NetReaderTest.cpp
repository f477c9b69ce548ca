/*
 * Checks how NetReader splits a received block into head fields and body, then decodes the body
 * value by value. Reads share one position, so each starts where the one before left it. Bad data
 * has two outcomes: a fallback value, often with a log line, or a NetReaderError for a negative
 * text count or a signed byte above 127. Nested records, the JSON form and gzip inflation are
 * covered too, the last with a size limit shared by the whole process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WireBytes.h"
#include "engine/base/Debug.h"
#include "net/wire/DefaultHeadFormater.h"
#include "net/wire/GzipCodec.h"
#include "net/wire/NetReader.h"
#include "net/wire/NetReaderError.h"

namespace {

using TesselEngine::Debug;

// Collects the log lines of one test.
class LogCapture {
public:
    // The listener holds this object's address, so the destructor must remove it before lines goes
    // away.
    LogCapture() {
        _h = Debug::AddLogListener([this](const std::string& m, const std::string&, TesselEngine::LogKind) {
            lines.push_back(m);
        });
    }
    ~LogCapture() { Debug::RemoveLogListener(_h); }
    bool Has(const std::string& s) const {
        for (const auto& l : lines) {
            if (l == s) return true;
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    int _h;
};

NetReader reader() { return NetReader(std::make_shared<DefaultHeadFormater>()); }

// The action id matters to tests that read the log: a failed getInt ends its line with it, as in
// getInt21002.
NetReader readerWithBody(const NetBytes& body, int actionId = 0) {
    NetReader r = reader();
    EXPECT_TRUE(r.pushNetStream(wire::block(0, 1, "", actionId, "", body), NetworkType::Socket,
                                ResponseContentType::Stream));
    return r;
}

// The smallest block is six four-byte fields: total length, status, rmId, description count,
// action id and time count.
TEST(NetReader, MinimalBlockOf24Bytes) {
    NetBytes b = wire::block(0, 0, "", 0, "");
    ASSERT_EQ(b.size(), 24u);
    NetReader r = reader();
    ASSERT_TRUE(r.pushNetStream(b, NetworkType::Http, ResponseContentType::Stream));
    EXPECT_TRUE(r.Success());
    EXPECT_TRUE(r.Buffer().empty());
}

TEST(NetReader, HeadFieldsInOrder) {
    NetReader r = reader();
    ASSERT_TRUE(r.pushNetStream(wire::block(7, 42, "bad thing", 21004, "2026-01-01", {1, 2, 3}), NetworkType::Http,
                                ResponseContentType::Stream));
    EXPECT_EQ(r.StatusCode(), 7);
    EXPECT_FALSE(r.Success());
    EXPECT_EQ(r.RmId(), 42);
    EXPECT_EQ(r.Description(), "bad thing");
    EXPECT_EQ(r.ActionId(), 21004);
    EXPECT_EQ(r.StrTime(), "2026-01-01");
    EXPECT_EQ(r.Buffer(), (NetBytes{1, 2, 3}));
}

// A count of -9 is taken like 0: the text is empty and the next field follows at once. readString
// on a body throws for a negative count instead.
TEST(NetReader, NegativeOrZeroHeadTextCountsConsumeOnlyTheCount) {
    NetBytes b;
    wire::i32(b, 24);
    wire::i32(b, 0);
    wire::i32(b, 5);
    wire::i32(b, -9); // description
    wire::i32(b, 17002);
    wire::i32(b, 0); // time
    NetReader r = reader();
    ASSERT_TRUE(r.pushNetStream(b, NetworkType::Http, ResponseContentType::Stream));
    EXPECT_EQ(r.Description(), "");
    EXPECT_EQ(r.ActionId(), 17002);
}

TEST(NetReader, BadBlocksGiveNoHead) {
    NetBytes good = wire::block(0, 3, "desc", 17002, "t", {9, 9});
    NetBytes longer = good;
    longer.push_back(0);
    NetBytes shortTotal = good;
    shortTotal[0] = static_cast<std::uint8_t>(shortTotal[0] - 1);
    // Right total length, but the description announces more bytes than there are.
    NetBytes overText;
    wire::i32(overText, 0);
    wire::i32(overText, 0);
    wire::i32(overText, 1);
    wire::i32(overText, 1000);
    wire::i32(overText, 0);
    overText[0] = static_cast<std::uint8_t>(overText.size());
    NetBytes tooShortForFields = wire::block(0, 0, "", 0, "");
    tooShortForFields.resize(20);
    tooShortForFields[0] = 20;
    // {4, 0, 0, 0} declares its own size correctly but has no fields behind it, and the last case
    // declares -1 when read as a signed int.
    const std::vector<NetBytes> cases = {{}, {1}, {4, 0, 0, 0}, longer, shortTotal, overText, tooShortForFields,
                                         {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        LogCapture log;
        NetReader r = reader();
        EXPECT_FALSE(r.pushNetStream(c, NetworkType::Socket, ResponseContentType::Stream)) << c.size();
        EXPECT_EQ(r.StatusCode(), 10000);
        EXPECT_EQ(r.ActionId(), 0);
        EXPECT_EQ(r.RmId(), 0);
        EXPECT_FALSE(r.Success());
        EXPECT_TRUE(log.Has(" Failed: NetReader's pushNetStream parse head error: buffer Length " +
                            std::to_string(c.size())));
    }
}

// Two bytes are too few for an int, so getInt gives 0 and leaves them for getShort, which takes 01
// 02 as 0x0201.
TEST(NetReader, ShortBodyLogsAndKeepsPosition) {
    LogCapture log;
    NetReader r = readerWithBody({1, 2}, 21002);
    EXPECT_EQ(r.getInt(), 0);
    EXPECT_EQ(r.Position(), 0u);
    EXPECT_TRUE(log.Has(" Failed: 长度越界 NetReader: getInt21002"));
    EXPECT_EQ(r.getShort(), 0x0201);
    EXPECT_EQ(r.getByte(), 0);
    EXPECT_EQ(r.getString(1), std::nullopt);
    EXPECT_EQ(r.readBytes(1), std::nullopt);
    EXPECT_EQ(r.getDateTime(), NetReader::MinDateTime());
}

// The bytes split into 01, FE FF, 00 00 01 00 and 00 00 80 3F, then a counted text. Position
// counts from the start of the body, without the head.
TEST(NetReader, LittleEndianReaders) {
    NetBytes body = {0x01, 0xFE, 0xFF, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x80, 0x3F};
    wire::str(body, "héllo");
    NetReader r = readerWithBody(body);
    EXPECT_EQ(r.getByte(), 1);
    EXPECT_EQ(r.getShort(), -2);
    EXPECT_EQ(r.ReverseInt(), 256) << "00 00 01 00 read big-endian";
    EXPECT_FLOAT_EQ(r.getFloat(), 1.0f);
    EXPECT_EQ(r.readString(), "héllo");
    EXPECT_EQ(r.Position(), r.Buffer().size());
}

TEST(NetReader, TextCounts) {
    NetBytes body;
    wire::i32(body, 0);
    wire::i32(body, -1);
    NetReader r = readerWithBody(body);
    EXPECT_EQ(r.readString(), "");
    EXPECT_THROW(r.readString(), NetReaderError);
}

// The count promises 2147483647 bytes and none follow, so it must be checked against what is left
// before memory is reserved.
TEST(NetReader, HugeCountDoesNotAllocate) {
    NetBytes body;
    wire::i32(body, 0x7FFFFFFF);
    NetReader r = readerWithBody(body);
    EXPECT_EQ(r.readString(), std::nullopt);
    NetReader r2 = readerWithBody(body);
    EXPECT_EQ(r2.readBytes(), std::nullopt);
}

// 0x80 is 128 as an unsigned byte; it is refused with an exception rather than wrapped to -128.
TEST(NetReader, SignedByteAboveRangeEndsDecoding) {
    NetReader r = readerWithBody({0x7F, 0x80});
    EXPECT_EQ(r.getSByte(), 127);
    EXPECT_THROW(r.getSByte(), NetReaderError);
}

// A record's size includes its own four bytes, so 8 leaves room for one int. The record stops the
// second getInt although the 6 is in the buffer, and unlike a read past the body's end it still
// moves on: 4 + 4 + 4 = 12.
TEST(NetReader, RecordOfEightHoldsOneInt) {
    NetBytes body;
    wire::i32(body, 8);
    wire::i32(body, 5);
    wire::i32(body, 6);
    LogCapture log;
    NetReader r = readerWithBody(body, 19804);
    EXPECT_TRUE(r.recordBegin());
    EXPECT_EQ(r.getInt(), 5);
    EXPECT_EQ(r.getInt(), 0);
    EXPECT_TRUE(log.Has(" Failed: 记录长度越界 NetReader: getInt19804"));
    EXPECT_EQ(r.Position(), 12u) << "the failed read has advanced";
}

TEST(NetReader, RecordEndSkipsTheRestAndCountsIntoTheParent) {
    NetBytes body;
    wire::i32(body, 20); // outer
    wire::i32(body, 12); // inner
    wire::i32(body, 1);
    wire::i32(body, 2); // unread by the caller
    wire::i32(body, 3); // last int of the outer record
    NetReader r = readerWithBody(body);
    ASSERT_TRUE(r.recordBegin());
    ASSERT_TRUE(r.recordBegin());
    EXPECT_EQ(r.getInt(), 1);
    // The inner record runs from 4 to 4 + 12 = 16, so closing it at position 12 jumps over the
    // unread 2.
    r.recordEnd();
    EXPECT_EQ(r.Position(), 16u);
    EXPECT_FALSE(r.CheckRecordSize(4)) << "outer: 4 + 4 + 8 read, 4 left";
    EXPECT_TRUE(r.CheckRecordSize(1));
    r.recordEnd();
    EXPECT_EQ(r.OpenRecords(), 0u);
}

// Sizes up to 4 hold nothing: recordBegin returns false, yet the record is open and has to be
// closed, and recordEnd never moves back for 0, 3 or -100. The largest size ends at 4 + 6 = 10,
// the end of the body.
TEST(NetReader, EmptyRecordAndHostileRecordSizes) {
    struct Case {
        int size;
        std::size_t endPos;
    } cases[] = {{4, 4}, {0, 4}, {-100, 4}, {3, 4}, {0x7FFFFFFF, 10}};
    for (const auto& c : cases) {
        NetBytes body;
        wire::i32(body, c.size);
        body.insert(body.end(), {1, 2, 3, 4, 5, 6});
        NetReader r = readerWithBody(body);
        EXPECT_EQ(r.recordBegin(), c.size > 4) << c.size;
        EXPECT_EQ(r.OpenRecords(), 1u);
        r.recordEnd();
        EXPECT_EQ(r.Position(), c.endPos) << c.size;
    }
}

TEST(NetReader, RecordBeginNeedsFourBytes) {
    LogCapture log;
    NetReader r = readerWithBody({1, 2, 3});
    EXPECT_FALSE(r.recordBegin());
    EXPECT_EQ(r.OpenRecords(), 0u);
    EXPECT_TRUE(log.Has(" Failed: 长度越界 NetReader: recordBegin "));
    r.recordEnd(); // nothing open: nothing happens
    EXPECT_EQ(r.Position(), 0u);
}

TEST(NetReader, RecordNumberAtTheEndIsZero) {
    LogCapture log;
    NetReader r = readerWithBody({9});
    EXPECT_EQ(r.getRecordNumber(), 9);
    EXPECT_EQ(r.getRecordNumber(), 0);
    EXPECT_FALSE(log.lines.empty());
}

TEST(NetReader, JsonForm) {
    const std::string json = R"({"StateCode":3,"StateDescription":"x","Data":{"a":5}})";
    NetReader r = reader();
    ASSERT_TRUE(r.pushNetStream(NetBytes(json.begin(), json.end()), NetworkType::Http, ResponseContentType::Json));
    EXPECT_EQ(r.StatusCode(), 3);
    EXPECT_EQ(r.Description(), "x");
    using IntMap = std::map<std::string, int>;
    EXPECT_EQ(r.readValue<IntMap>().at("a"), 5);
    // Valid JSON, but an array instead of an object. The reader is reused, so the earlier status 3
    // must give way to 10000.
    const std::string bad = "[1,2]";
    EXPECT_FALSE(r.pushNetStream(NetBytes(bad.begin(), bad.end()), NetworkType::Http, ResponseContentType::Json));
    EXPECT_EQ(r.StatusCode(), 10000);
}

// InflateSocketFrame gets no encoding name and has to tell from the bytes whether a frame is
// packed; InflateHttpBody goes by the exact name. Cutting five bytes or adding one fails the whole
// inflation, with no partial result.
TEST(NetReader, GzipRules) {
    NetBytes plain = wire::block(0, 2, "ok", 17002, "", {1, 2, 3});
    NetBytes gz = GzipCodec::Compress(plain);
    ASSERT_GE(gz.size(), 4u);
    EXPECT_EQ(NetBytes(gz.begin(), gz.begin() + 4), (NetBytes{0x1F, 0x8B, 0x08, 0x00}));
    EXPECT_EQ(NetReader::InflateSocketFrame(gz), plain);
    EXPECT_EQ(NetReader::InflateSocketFrame(plain), plain) << "a plain frame stays as it is";
    EXPECT_EQ(NetReader::InflateHttpBody(gz, "gzip"), plain);
    EXPECT_EQ(NetReader::InflateHttpBody(gz, "GZIP"), gz) << "only exactly gzip";
    NetBytes truncated(gz.begin(), gz.end() - 5);
    EXPECT_EQ(NetReader::InflateSocketFrame(truncated), std::nullopt);
    NetBytes trailing = gz;
    trailing.push_back(7);
    EXPECT_EQ(NetReader::Decompression(trailing), std::nullopt);
}

// The limit is inclusive: 65536 bytes pass at 65536 and fail at 65535. It is static, so the old
// value is put back for the tests that follow.
TEST(NetReader, GzipInflationIsCapped) {
    NetBytes big(64 * 1024, 'a');
    NetBytes gz = GzipCodec::Compress(big);
    const std::size_t old = GzipCodec::MaxInflatedBytes();
    EXPECT_EQ(old, 16u * 1024u * 1024u);
    GzipCodec::SetMaxInflatedBytes(64 * 1024 - 1);
    EXPECT_EQ(NetReader::Decompression(gz), std::nullopt);
    GzipCodec::SetMaxInflatedBytes(64 * 1024);
    EXPECT_EQ(NetReader::Decompression(gz), big);
    GzipCodec::SetMaxInflatedBytes(old);
}

// 86400 seconds are one day, hence the 24 hours after the epoch.
TEST(NetReader, UnixTimeIsLocal) {
    // The suite runs with TZ=UTC.
    NetBytes body;
    wire::i32(body, 86400);
    wire::i32(body, 0);
    NetReader r = readerWithBody(body);
    EXPECT_EQ(r.getDateTime(), NetReader::UnixEpochDateTime() + std::chrono::hours(24));
}

} // namespace
